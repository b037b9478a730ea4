#pragma once

#include <initializer_list>

#include <array>

#include <QDateTime>
#include <QImage>
#include <QPageLayout>
#include <QString>

#include "reports/desenho.h"
#include "reports/relatorio.h"

class Consulta;
class QWidget;

/// The shared query a report form prints.
enum class ConsultaRelatorio { Myimp, Mytudo };

/// What tells the twelve report forms apart in the common frame.
struct FormularioRelatorio {
    int numero;
    QString titulo;
    ConsultaRelatorio consulta;
    QPageLayout::Orientation orientacao;
    /// Height of the header band.
    double alturaCabecalho;
};

/// The report forms Tfrmimprel_001 … Tfrmimprel_012, in order.
const std::array<FormularioRelatorio, 12>& formulariosRelatorio();
/// The form of a number from 1 to 12.
const FormularioRelatorio& formularioRelatorio(int numero);

/// "Impresso em dd/mm/yy às hh:mm".
QString carimboImpressao(const QDateTime& momento);
/// The time stamp of now, by the program's clock.
QString carimboImpressao();
/// "Página " and the number padded with zeros to three digits.
QString textoPagina(int numero);
/// The picture at the top left of every report.
QImage imagemCabecalho();

/// A column of a tabular report: its head, the query column printed under it,
/// its width, its alignment, and whether a long value wraps.
struct ColunaTabela {
    const char* titulo;
    const char* campo;
    double largura;
    Qt::Alignment alinhamento;
    bool quebra = false;
};

/// The page frame every report form shares: the header with the picture, the
/// title, the church and the time stamp on every page, and the footer with the
/// page number. Report forms add their own bands to it; the header band is
/// open to further labels.
class RelatorioBase : public rel::Relatorio {
public:
    explicit RelatorioBase(const FormularioRelatorio& formulario);

    const FormularioRelatorio& formulario() const noexcept { return m_formulario; }
    /// The data module's query this form prints; nullptr before the data module exists.
    Consulta* consulta() const;

    rel::Banda* cabecalho = nullptr;
    rel::Banda* rodape = nullptr;
    rel::Imagem* RLImage1 = nullptr;
    rel::Texto* titulo = nullptr;
    rel::Texto* empresa = nullptr;
    rel::Texto* adataimp = nullptr;
    rel::Texto* numeroPagina = nullptr;

    /// Step 4 of the calling sequence: the title, the time stamp of now and the
    /// signed-in church's name.
    void preencheCabecalho(const QString& textoTitulo);
    /// The same with the form's own title.
    void preencheCabecalho();

    /// Prepares the pages and shows them in the modal preview.
    void visualiza(QWidget* pai = nullptr);
    /// Prepares the pages and prints them after the printer dialog, without preview.
    rel::ResultadoImpressao imprimeDireto(QWidget* pai = nullptr);

protected:
    /// Lays the columns side by side: each head (bold) in the column heads band,
    /// each value (named by its column) in the detail band, both at topo.
    static void poeColunas(
        rel::Banda& cabecalhos, rel::Banda& detalhe, std::initializer_list<ColunaTabela> colunas, double topo);
    /// A table grouped by the column campo: each group opens with the value of
    /// rotulo in bold (its element named nomeRotulo) and the column heads
    /// between rules; the rows follow in the detail band, which detalhe receives.
    rel::Grupo& grupoComColunas(const QString& campo, const QString& rotulo, const QString& nomeRotulo,
        std::initializer_list<ColunaTabela> colunas, rel::Banda*& detalhe);

private:
    const FormularioRelatorio& m_formulario;
};
