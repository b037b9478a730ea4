#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include "reports/fonte_dados.h"
#include "reports/paginas.h"

// The banded report engine. A report is a list of bands (page header, title,
// column header, group header and footer, detail, summary, page footer), each
// holding elements placed in band coordinates. Preparing the report walks the
// rows of its data source and lays the bands out on pages, producing the
// prepared pages that preview, printer and exports draw.

namespace rel {

/// Paper margin on every side: 10 mm.
inline constexpr double margemPagina = 38.0;

/// The report font: Arial's metric twin at a size in pixels (13 pixels is 10 points).
QFont fonteTexto(double pixels = 13, bool negrito = false);

/// Sides of a band or element that carry a line.
namespace borda {
enum : unsigned {
    Nenhuma = 0,
    Topo = 1,
    Base = 2,
    Esquerda = 4,
    Direita = 8,
    Todas = Topo | Base | Esquerda | Direita,
};
} // namespace borda

class Relatorio;

/// A figure the engine computes from the rows it holds: how many rows (or
/// distinct values of a column), or the sum of a column, over the rows that
/// pass the filter within the reach of the element's band. A group's header
/// and footer reach the group's rows; a detail band, its group's rows up to
/// the one printed (a running count); every other band, all the rows.
struct Medida {
    enum class Tipo { Conta, Soma };
    Tipo tipo = Tipo::Conta;
    /// Soma: the column added up (a number, or 0 for another text); Conta:
    /// when given, its distinct values are counted instead of the rows.
    QString coluna {};
    /// The rows that count; all when unset.
    std::function<bool(const FonteDados& fonte, int linha)> filtro {};
};
/// The rows.
Medida conta();
/// The distinct values of a column.
Medida contaDistintos(const QString& coluna);
/// The sum of a column.
Medida soma(const QString& coluna);
/// The same figure over the rows whose column holds one of the values.
Medida onde(Medida medida, const QString& coluna, const QStringList& valores);

/// A sum or count as a report prints it when given no mask: a whole number
/// bare, other numbers with two decimals after a comma.
QString textoFigura(double valor);
/// A number as a report reads it from a column: digits with a point or a
/// comma; 0 for an empty or other text.
double numeroDaColuna(const QString& texto);

/// Something printed by a band, placed in the band's coordinates.
class Elemento {
public:
    enum class Tipo { Texto, Linha, Imagem };

    virtual ~Elemento() = default;
    Tipo tipo() const noexcept { return m_tipo; }

    /// Lets callers and tests find the element (`titulo`, `adataimp`, ...).
    QString nome;
    QRectF area;
    unsigned bordas = borda::Nenhuma;
    /// The element's height follows the band when a multi-line text makes it grow
    /// (vertical rules, bordered cells).
    bool esticaComBanda = false;
    bool visivel = true;

protected:
    explicit Elemento(Tipo tipo)
        : m_tipo(tipo)
    {
    }

private:
    friend class Relatorio;
    Tipo m_tipo;
    int m_indiceColuna = -1;
};

/// A label, a data-bound text or a multi-line memo.
class Texto final : public Elemento {
public:
    Texto()
        : Elemento(Tipo::Texto)
    {
    }

    /// Design text; ignored when the element reads a column.
    QString texto;
    /// Column of the data source whose value at the current row is printed.
    QString coluna;
    QFont fonte = fonteTexto();
    Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignTop;
    /// Word-wrapped over as many lines as it needs; the band grows to hold them.
    bool multiLinha = false;
    /// 0, or 90 for a text that reads upwards.
    int rotacao = 0;
    QColor cor = Qt::black;
    /// What the printed value is, for the spreadsheets. Left as Texto, an
    /// element that reads a column takes the column's own type.
    TipoValor tipoValor = TipoValor::Texto;
    /// A figure computed by the engine, printed after the design text.
    std::optional<Medida> medida;
    /// With medida: the figure is its share of this one, in per cent (0 when this one is 0).
    std::optional<Medida> sobre;
    /// The figure's mask for formataNumero; empty: textoFigura.
    QString formato;
    /// Runs just before the element prints, with the text about to be printed
    /// (the design text or the column's value, and the figure). What it
    /// leaves there is printed.
    std::function<void(QString& texto)> antesImprimir;
};

class Linha final : public Elemento {
public:
    Linha()
        : Elemento(Tipo::Linha)
    {
    }

    double espessura = 1.0;
    QColor cor = Qt::black;
};

/// A picture: a fixed one, or the bytes of a column decoded at each row.
class Imagem final : public Elemento {
public:
    Imagem()
        : Elemento(Tipo::Imagem)
    {
    }

    QImage imagem;
    QString coluna;
    /// Scales the picture into its area keeping its proportions; otherwise the
    /// picture prints at its own size.
    bool ajusta = false;
};

class Banda {
public:
    Banda(TipoBanda tipo, double alturaDesenho)
        : altura(alturaDesenho)
        , m_tipo(tipo)
    {
    }
    Banda(const Banda&) = delete;
    Banda& operator=(const Banda&) = delete;

    TipoBanda tipo() const noexcept { return m_tipo; }

    /// Design height; multi-line texts may make a printed band taller.
    double altura;
    unsigned bordas = borda::Nenhuma;
    bool visivel = true;
    /// Summary bands only: printed at the foot of the last page, just above the
    /// page footer, instead of right after the last row.
    bool noPeDaPagina = false;
    /// Runs before the band prints; clearing imprime leaves this occurrence out.
    std::function<void(bool& imprime)> antesImprimir;
    /// Runs after the band has printed.
    std::function<void()> depoisImprimir;

    Texto& rotulo(double x, double y, double largura, const QString& texto, const QFont& fonte = fonteTexto());
    Texto& campo(double x, double y, double largura, const QString& coluna, const QFont& fonte = fonteTexto());
    /// A static multi-line text that grows the band.
    Texto& memo(double x, double y, double largura, const QString& texto, const QFont& fonte = fonteTexto());
    /// A data-bound multi-line text that grows the band.
    Texto& campoMemo(double x, double y, double largura, const QString& coluna, const QFont& fonte = fonteTexto());
    /// A figure computed from the rows (see Medida), after the text prefixo.
    Texto& figura(double x, double y, double largura, const Medida& medida, const QString& prefixo = {},
        const QFont& fonte = fonteTexto());
    Linha& linha(double x1, double y1, double x2, double y2);
    /// A picture at its own size.
    Imagem& imagem(double x, double y, const QImage& imagem);
    /// A picture read from a column, scaled into the box.
    Imagem& campoImagem(double x, double y, double largura, double alturaCaixa, const QString& coluna);

    Elemento* elemento(const QString& nome) const;
    Texto* texto(const QString& nome) const;
    const std::vector<std::unique_ptr<Elemento>>& elementos() const noexcept { return m_elementos; }

private:
    friend class Grupo;
    friend class Relatorio;
    template <class T> T& adiciona();

    TipoBanda m_tipo;
    int m_grupo = -1; ///< the group whose header or footer it is
    std::vector<std::unique_ptr<Elemento>> m_elementos;
};

/// Rows with the same value in a column, with bands before and after them.
class Grupo {
public:
    explicit Grupo(QString colunaQuebra)
        : coluna(std::move(colunaQuebra))
    {
    }
    Grupo(const Grupo&) = delete;
    Grupo& operator=(const Grupo&) = delete;

    QString coluna;
    /// Each group after the first starts on a new page.
    bool novaPagina = false;

    Banda& cabecalho(double altura);
    Banda& rodape(double altura);
    const std::vector<std::unique_ptr<Banda>>& cabecalhos() const noexcept { return m_cabecalhos; }
    const std::vector<std::unique_ptr<Banda>>& rodapes() const noexcept { return m_rodapes; }

private:
    friend class Relatorio;
    std::vector<std::unique_ptr<Banda>> m_cabecalhos;
    std::vector<std::unique_ptr<Banda>> m_rodapes;
    int m_indiceColuna = -1;
    int m_indice = 0; ///< its place among the report's groups
};

class Relatorio {
public:
    explicit Relatorio(QPageLayout::Orientation orientacao = QPageLayout::Portrait);
    virtual ~Relatorio();
    Relatorio(const Relatorio&) = delete;
    Relatorio& operator=(const Relatorio&) = delete;

    QPageLayout::Orientation orientacao() const noexcept { return m_orientacao; }
    void defineOrientacao(QPageLayout::Orientation orientacao) { m_orientacao = orientacao; }
    /// A4 in page units: 794 × 1123, or 1123 × 794 in landscape.
    QSizeF tamanhoPagina() const;
    /// 718 in portrait, 1047 in landscape.
    double larguraBanda() const;

    /// Name of the document in the printer queue and the suggested file name.
    QString nomeDocumento;

    Banda& bandaCabecalhoPagina(double altura);
    /// Printed once, on the first page below the page header.
    Banda& bandaTitulo(double altura);
    /// Printed on every page below the page header (and title).
    Banda& bandaCabecalhoColunas(double altura);
    Banda& bandaDetalhe(double altura);
    Banda& bandaSumario(double altura);
    Banda& bandaRodapePagina(double altura);
    /// A group breaking on coluna, nested inside the groups added before it.
    Grupo& grupo(const QString& coluna);

    /// Runs at the start of every preparation (counters are reset here).
    std::function<void()> antesImprimir;

    /// The rows to print; the report does not own them.
    void defineFonte(const FonteDados* fonte);
    void defineFonte(std::unique_ptr<FonteDados> fonte);
    const FonteDados* fonteDados() const noexcept { return m_fonte; }

    /// While preparing: the row being printed (-1 outside rows), the page number from 1.
    int linhaAtual() const noexcept { return m_linha; }
    int paginaAtual() const noexcept { return static_cast<int>(m_paginas.paginas.size()); }
    /// A column's value at the current row; empty outside rows or for an unknown column.
    QString valor(const QString& coluna) const;

    /// Shows a progress window when preparing takes more than a moment.
    bool mostraProgresso = true;
    /// Lays the bands out on pages. False when the user cancelled a long
    /// preparation (the pages are then empty) or a preparation is already running.
    bool prepara();
    const Paginas& paginas() const noexcept { return m_paginas; }

    Elemento* elemento(const QString& nome) const;
    Texto* texto(const QString& nome) const;

protected:
    /// Runs at the start of every preparation, before antesImprimir.
    virtual void inicioPreparacao() { }

private:
    class Progresso;
    struct Pronto;

    std::vector<std::unique_ptr<Banda>>& bandas(TipoBanda tipo);
    Banda& adicionaBanda(TipoBanda tipo, double altura);
    template <class F> void paraCadaBanda(F&& f) const;
    void resolveColunas();
    QString chaveGrupo(const Grupo& grupo, int linha) const;
    /// The rows a figure of the band reaches, [first, last).
    std::pair<int, int> alcance(const Banda& banda) const;
    double calcula(const Medida& medida, std::pair<int, int> linhas) const;
    void abrePagina();
    void fechaPagina();
    void novaPagina();
    void reservaCabecalhosGrupo(size_t desde);
    void abreGrupo(Grupo& grupo);
    void fechaGrupos(size_t desde);
    void imprimeBanda(Banda& banda);
    std::vector<Pronto> preparaElementos(const Banda& banda) const;
    static double alturaImpressa(const Banda& banda, const std::vector<Pronto>& prontos);
    bool divideBanda(const Banda& banda, std::vector<Pronto>& prontos, double& altura);
    void emiteBanda(const Banda& banda, const std::vector<Pronto>& prontos, double altura);
    void emiteBordas(const QRectF& area, unsigned bordas, TipoBanda tipo);

    QPageLayout::Orientation m_orientacao;
    std::array<std::vector<std::unique_ptr<Banda>>, 8> m_bandas;
    std::vector<std::unique_ptr<Grupo>> m_grupos;
    const FonteDados* m_fonte = nullptr;
    std::unique_ptr<FonteDados> m_fontePropria;

    // Preparation state.
    Paginas m_paginas;
    int m_linha = -1;
    std::vector<int> m_inicios; ///< the first row of each group open
    double m_y = 0;
    double m_limite = 0;
    bool m_corpoNaPagina = false;
    bool m_preparando = false;
};

/// Breaks a text into the lines it takes in a box of the given width.
QStringList quebraLinhas(const QString& texto, const QFont& fonte, double largura);

} // namespace rel
