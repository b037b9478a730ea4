/*
 * Builds the page frame that all twelve report forms share. A static table describes each form by
 * its title, query, orientation and header height. Helpers give the print time stamp, the page
 * number text and the header picture. RelatorioBase's constructor lays out the header band
 * (picture, title, church, time stamp) and the footer band (page number). A form then calls
 * preencheCabecalho and afterwards visualiza or imprimeDireto; both call prepara first and stop if
 * it fails. poeColunas and grupoComColunas let subclasses lay table columns side by side and open
 * grouped tables.
 */
#include "reports/relatorio_base.h"

#include <QPainter>
#include <QPainterPath>
#include <QtGlobal>

#include "data/ambiente.h"
#include "data/data10.h"
#include "data/interacao.h"
#include "data/sessao.h"
#include "reports/fonte_dados.h"
#include "reports/visualiza.h"
#include "widgets/dialogos.h"

namespace {

// Sizes and offsets of the frame. The footer height, the widths of the page number and time stamp
// labels (both set against the band's right edge), and the left x of the title and church labels.
constexpr double alturaRodape = 32;
constexpr double larguraNumeroPagina = 97;
constexpr double larguraCarimbo = 181;
constexpr double esquerdaTitulo = 99;

/// Draws the header picture; used when the installed picture cannot be read.
QImage desenhaEmblema()
{
    // Builds a fresh 80×64 picture on each call; imagemCabecalho caches the result, so in practice
    // this runs at most once.
    QImage imagem(80, 64, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor azul(31, 58, 107);
    p.setPen(QPen(azul, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(1, 1, 78, 62), 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(azul);
    QPainterPath igreja;
    igreja.moveTo(22, 30);
    igreja.lineTo(40, 16);
    igreja.lineTo(58, 30);
    igreja.closeSubpath();
    p.drawPath(igreja);
    p.drawRect(QRectF(26, 30, 28, 22));
    p.drawRect(QRectF(38.5, 5, 3, 11));
    p.drawRect(QRectF(35, 8, 10, 3));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(36, 38, 8, 14), 4, 4);
    p.setBrush(azul);
    p.drawRect(QRectF(12, 52, 56, 4));
    return imagem;
}

} // namespace

// The table is a function-local static, built on the first call and kept for the program's life.
// RelatorioBase stores a reference into it, so those references never dangle. Each entry's numero
// is its position plus one, which is what formularioRelatorio relies on. The header height is 77
// for every form except 8 (72) and 12 (107).
const std::array<FormularioRelatorio, 12>& formulariosRelatorio()
{
    using C = ConsultaRelatorio;
    constexpr auto retrato = QPageLayout::Portrait;
    constexpr auto paisagem = QPageLayout::Landscape;
    static const std::array<FormularioRelatorio, 12> formularios { {
        { 1, QStringLiteral("Relatório de Visitantes"), C::Mytudo, retrato, 77 },
        { 2, QStringLiteral("Relatório de Alunos por Classe ES"), C::Mytudo, retrato, 77 },
        { 3, QStringLiteral("Relatório de Duplas Missionárias"), C::Myimp, retrato, 77 },
        { 4, QStringLiteral("Relatório de Pequenos Grupos"), C::Myimp, retrato, 77 },
        { 5, QStringLiteral("Relatório de Classes Bíblicas"), C::Myimp, retrato, 77 },
        { 6, QStringLiteral("Relatório de Estoque de Materiais"), C::Myimp, retrato, 77 },
        { 7, QStringLiteral("Materiais Disponíveis"), C::Myimp, retrato, 77 },
        { 8, QStringLiteral("Chamada e Apontamentos"), C::Mytudo, retrato, 72 },
        { 9, QStringLiteral("Relatório de Solicitações"), C::Myimp, paisagem, 77 },
        { 10, QStringLiteral("Relatório de Membros não Matriculados"), C::Myimp, retrato, 77 },
        { 11, QStringLiteral("Relatório de Membros Cadastrados"), C::Myimp, paisagem, 77 },
        { 12, QStringLiteral("Resumo de Apontamentos"), C::Myimp, retrato, 107 },
    } };
    return formularios;
}

const FormularioRelatorio& formularioRelatorio(int numero)
{
    // The assert only fires in debug builds. In release, qBound clamps the number instead: 0 gives
    // form 1 and 13 gives form 12.
    Q_ASSERT(numero >= 1 && numero <= 12);
    return formulariosRelatorio()[static_cast<size_t>(qBound(1, numero, 12) - 1)];
}

QString carimboImpressao(const QDateTime& momento)
{
    // Two-digit day, month and year separated by slashes, then the 24-hour time as hours:minutes.
    return QStringLiteral("Impresso em ") + momento.date().toString(QStringLiteral("dd/MM/yy")) + QStringLiteral(" às ")
        + momento.time().toString(QStringLiteral("HH:mm"));
}

QString carimboImpressao()
{
    return carimboImpressao(relogio::agora());
}

QString textoPagina(int numero)
{
    // The field width is a minimum, so 7 gives "Página 007" and 1234 gives "Página 1234".
    return QStringLiteral("Página ") + QStringLiteral("%1").arg(numero, 3, 10, QLatin1Char('0'));
}

QImage imagemCabecalho()
{
    // The resource is read once, under C++ static initialisation. If it is missing or unreadable,
    // the drawn emblem is used for the rest of the run.
    static const QImage imagem = [] {
        QImage lida(QStringLiteral(":/relatorio.jpg"));
        return lida.isNull() ? desenhaEmblema() : lida;
    }();
    return imagem;
}

RelatorioBase::RelatorioBase(const FormularioRelatorio& formulario)
    : rel::Relatorio(formulario.orientacao)
    , m_formulario(formulario)
{
    nomeDocumento = formulario.titulo;
    const double largura = larguraBanda();

    // The form's own header height decides how much room the header band has for extra labels that
    // subclasses add.
    cabecalho = &bandaCabecalhoPagina(formulario.alturaCabecalho);
    RLImage1 = &cabecalho->imagem(0, 0, imagemCabecalho());
    RLImage1->nome = QStringLiteral("RLImage1");
    // The title takes the space between the picture and the time stamp, less an 8-unit gap. With a
    // band width of 718 that is 718 − 181 − 99 − 8 = 430.
    const double larguraTitulo = largura - larguraCarimbo - esquerdaTitulo - 8;
    titulo = &cabecalho->rotulo(
        esquerdaTitulo, 9, larguraTitulo, QStringLiteral("Titulo do Relatório"), rel::fonteTexto(15, true));
    titulo->nome = QStringLiteral("titulo");
    empresa = &cabecalho->rotulo(esquerdaTitulo, 31, larguraTitulo, QStringLiteral("Sua Igreja"));
    empresa->nome = QStringLiteral("empresa");
    // The text here is a placeholder that preencheCabecalho replaces. The label is right-aligned
    // against the band's right edge.
    adataimp = &cabecalho->rotulo(largura - larguraCarimbo, 8, larguraCarimbo,
        QStringLiteral("Impresso em 10/10/2010 às 14:30"), rel::fonteTexto(11, true));
    adataimp->nome = QStringLiteral("adataimp");
    adataimp->alinhamento = Qt::AlignRight | Qt::AlignTop;

    rodape = &bandaRodapePagina(alturaRodape);
    rodape->bordas = rel::borda::Topo;
    numeroPagina = &rodape->rotulo(largura - larguraNumeroPagina, 8, larguraNumeroPagina, QString());
    numeroPagina->nome = QStringLiteral("numeroPagina");
    numeroPagina->alinhamento = Qt::AlignRight | Qt::AlignTop;
    // The text is computed as each page is printed, from paginaAtual, so every page gets its own
    // number. The lambda captures this, so it must not run after the report is gone.
    numeroPagina->antesImprimir = [this](QString& texto) { texto = textoPagina(paginaAtual()); };

    // A data source is attached only when the data module exists. In that case consulta() is not
    // null here; otherwise the report has no source.
    if (data10)
        defineFonte(std::make_unique<rel::FonteConsulta>(*consulta()));
}

Consulta* RelatorioBase::consulta() const
{
    if (!data10)
        return nullptr;
    // Mytudo selects data10->mytudo; every other value selects myimp.
    return m_formulario.consulta == ConsultaRelatorio::Mytudo ? &data10->mytudo : &data10->myimp;
}

void RelatorioBase::preencheCabecalho(const QString& textoTitulo)
{
    titulo->texto = textoTitulo;
    // The stamp is taken when the header is filled, not when the report is built, so it shows the
    // moment of printing.
    adataimp->texto = carimboImpressao();
    empresa->texto = sessao().nomeigreja;
}

void RelatorioBase::preencheCabecalho()
{
    preencheCabecalho(m_formulario.titulo);
}

void RelatorioBase::visualiza(QWidget* pai)
{
    if (!prepara())
        return;
    // The preview holds a reference to paginas(); it is shown maximised and blocks until it
    // closes.
    rel::VisualizaRelatorio janela(paginas(), pai);
    janela.setWindowState(janela.windowState() | Qt::WindowMaximized);
    executaModal(&janela);
}

rel::ResultadoImpressao RelatorioBase::imprimeDireto(QWidget* pai)
{
    // When prepara fails, the caller gets Cancelado, the same result as a dismissed printer
    // dialog.
    if (!prepara())
        return rel::ResultadoImpressao::Cancelado;
    const rel::ResultadoImpressao resultado = rel::imprimeComDialogo(paginas(), pai);
    // Only Falhou produces a message; Cancelado returns silently.
    if (resultado == rel::ResultadoImpressao::Falhou)
        interacao().informa(QStringLiteral("Atenção"), QStringLiteral("Não foi possível imprimir o relatório."));
    return resultado;
}

void RelatorioBase::poeColunas(
    rel::Banda& cabecalhos, rel::Banda& detalhe, std::initializer_list<ColunaTabela> colunas, double topo)
{
    // Columns are packed from x = 0 with no gaps. For widths 560 and 158, the first starts at 0
    // and the second at 560, ending at 718.
    double x = 0;
    for (const ColunaTabela& c : colunas) {
        const QString campo = QString::fromLatin1(c.campo);
        cabecalhos.rotulo(x, topo, c.largura, QString::fromUtf8(c.titulo), rel::fonteTexto(12, true)).alinhamento
            = c.alinhamento;
        // quebra chooses a memo field, which wraps long values, instead of a single-line field.
        rel::Texto& valor
            = c.quebra ? detalhe.campoMemo(x, topo, c.largura, campo) : detalhe.campo(x, topo, c.largura, campo);
        // The value element is named after its query column, so it can be found by that name
        // later.
        valor.nome = campo;
        valor.alinhamento = c.alinhamento;
        x += c.largura;
    }
}

rel::Grupo& RelatorioBase::grupoComColunas(const QString& campo, const QString& rotulo, const QString& nomeRotulo,
    std::initializer_list<ColunaTabela> colunas, rel::Banda*& detalhe)
{
    constexpr double kAlturaRotulo = 26;
    constexpr double kAlturaLinha = 19;
    constexpr double kTopoTexto = 3;
    // The group breaks whenever the value of campo changes. The bold label band is created first,
    // so it is the group's front() header; RelatorioReunioes relies on that order.
    rel::Grupo& g = grupo(campo);
    g.cabecalho(kAlturaRotulo).campo(0, 6, 718, rotulo, rel::fonteTexto(13, true)).nome = nomeRotulo;
    rel::Banda& titulos = g.cabecalho(kAlturaLinha);
    titulos.bordas = rel::borda::Topo | rel::borda::Base;
    // A new detail band is handed back through the reference parameter. Each row gets a bottom
    // rule, which closes the table under the heads' double rule.
    detalhe = &bandaDetalhe(kAlturaLinha);
    detalhe->bordas = rel::borda::Base;
    poeColunas(titulos, *detalhe, colunas, kTopoTexto);
    return g;
}
