/*
 * Lays out the requests report: a column-title band ruled above and below, and a detail band ruled
 * below, both filled from one table of title, column, width and alignment. A summary band then
 * prints the count of requests.
 */
#include "reports/frmimprel_009.h"

namespace {

constexpr Qt::Alignment kCentro = Qt::AlignHCenter | Qt::AlignTop;
constexpr Qt::Alignment kEsquerda = Qt::AlignLeft | Qt::AlignTop;
constexpr double kAlturaLinha = 19;
constexpr double kTopoTexto = 3;

} // namespace

Tfrmimprel_009::Tfrmimprel_009()
    : RelatorioBase(formularioRelatorio(9))
{
    rel::Banda& titulos = bandaCabecalhoColunas(kAlturaLinha);
    titulos.bordas = rel::borda::Topo | rel::borda::Base;
    // Four pixels taller than the title row, giving each request a little room below its text.
    detalhe = &bandaDetalhe(kAlturaLinha + 4);
    detalhe->bordas = rel::borda::Base;
    poeColunas(titulos, *detalhe,
        {
            { "Mov.", "movimento", 50, kCentro },
            { "Solicitação", "solicitacao", 100, kEsquerda },
            { "Tipo", "tipo", 70, kEsquerda },
            { "Data", "data", 80, kCentro },
            { "Vencimento", "vencimento", 80, kCentro },
            { "Nome / Contato", "nome", 320, kEsquerda, true },
            { "Responsável", "responsavel", 140, kEsquerda, true },
            { "Observações", "observacoes", 207, kEsquerda, true },
        },
        kTopoTexto);
    rel::Banda& sumario = bandaSumario(26);
    // imprimeBanda moves this summary down to sit just above the page footer area of the last
    // page.
    sumario.noPeDaPagina = true;
    // The summary prints with no current row, so alcance gives the measure every row of the
    // source.
    total = &sumario.figura(
        0, 6, 400, rel::conta(), QStringLiteral("Total de Solicitações = "), rel::fonteTexto(13, true));
    total->nome = QStringLiteral("total");
}
