#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

// The prepared pages of a report: every page as a list of positioned texts,
// lines and pictures. Preview, printer and exports all draw from this model,
// so what the user sees is what every output gets.

namespace rel {

/// Page units: pixels at 96 per inch, from the paper's top-left corner.
inline constexpr double pontosPorPolegada = 96.0;

enum class TipoBanda : std::uint8_t {
    CabecalhoPagina,
    Titulo,
    CabecalhoColunas,
    CabecalhoGrupo,
    Detalhe,
    RodapeGrupo,
    Sumario,
    RodapePagina,
};

/// What a printed text stands for, so that spreadsheets get numbers and dates
/// and not their pictures. Known from the report's fields, never guessed.
enum class TipoValor : std::uint8_t {
    Texto,
    /// A count or a code: a whole number.
    Inteiro,
    /// A number with its decimals (not money).
    Decimal,
    /// Money: two decimals.
    Dinheiro,
    /// A date, printed dd/mm/yyyy.
    Data,
};

struct Item {
    enum class Tipo : std::uint8_t { Texto, Linha, Imagem };

    // The members are laid out large to small: a preview of a thousand pages
    // keeps a few hundred thousand of these.

    /// The box on the page. A line runs from its top-left to its bottom-right corner.
    QRectF area;
    /// Lines of a wrapped text are separated by '\n'.
    QString texto;
    QImage imagem;
    /// The name of the element that printed it, when the element has one.
    QString nome;
    QFont fonte;
    QColor cor = Qt::black;
    double espessura = 1.0;
    Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignTop;
    /// 0, or 90 for a text that reads upwards.
    std::int16_t rotacao = 0;
    Tipo tipo = Tipo::Texto;
    TipoBanda banda = TipoBanda::Detalhe;
    /// What the text stands for (a text printed from a number or a date).
    TipoValor tipoValor = TipoValor::Texto;
};

struct Pagina {
    std::vector<Item> itens;

    /// The texts of the page in the order they were printed.
    QStringList textos() const;
    /// The first text item that reads exactly texto; nullptr when none does.
    const Item* texto(const QString& texto) const;
    /// The first item printed by the element named nome.
    const Item* elemento(const QString& nome) const;
};

struct Paginas {
    QSizeF tamanho { 794, 1123 };
    QPageLayout::Orientation orientacao = QPageLayout::Portrait;
    /// Document name for the printer queue and the exported files.
    QString titulo;
    std::vector<Pagina> paginas;

    int quantidade() const { return static_cast<int>(paginas.size()); }
};

/// Height of one line of text in the given font, in page units.
double alturaLinha(const QFont& fonte);

/// A line of reading: texts and pictures whose tops sit on the same level,
/// left to right.
struct LinhaLeitura {
    double topo = 0;
    double base = 0;
    std::vector<const Item*> itens;
};

/// Gathers the accepted texts and pictures of a page into lines of reading,
/// top to bottom. Used by the exports that have no free positioning.
std::vector<LinhaLeitura> linhasDeLeitura(const Pagina& pagina, const std::function<bool(const Item&)>& aceita = {});

} // namespace rel
