/*
 * Lays out the report of members with no class: a ruled column-title row, a detail row per member
 * built from one table of title, column, width and alignment, and a summary with the count.
 */
#include "reports/frmimprel_010.h"

namespace {

constexpr double kAlturaLinha = 19;
constexpr double kTopoTexto = 3;
constexpr Qt::Alignment kCentro = Qt::AlignHCenter | Qt::AlignTop;
constexpr Qt::Alignment kEsquerda = Qt::AlignLeft | Qt::AlignTop;

} // namespace

Tfrmimprel_010::Tfrmimprel_010()
    : RelatorioBase(formularioRelatorio(10))
{
    cabecalhoColunas = &bandaCabecalhoColunas(kAlturaLinha);
    cabecalhoColunas->bordas = rel::borda::Topo | rel::borda::Base;
    detalhe = &bandaDetalhe(kAlturaLinha);
    detalhe->bordas = rel::borda::Base;

    poeColunas(*cabecalhoColunas, *detalhe,
        {
            { "Código", "codigo", 55, kCentro },
            { "Nome", "nome", 300, kEsquerda },
            { "Família", "nfamilia", 215, kEsquerda },
            { "Data Nasc.", "nascimento", 88, kCentro },
            { "Batizado", "batizado", 60, kCentro },
        },
        kTopoTexto);

    // The summary prints after the last row with no current row, so the count covers every row the
    // source holds.
    sumario = &bandaSumario(24);
    total = &sumario->figura(
        0, 6, 400, rel::conta(), QStringLiteral("Total de Membros não Matriculados = "), rel::fonteTexto(13, true));
    total->nome = QStringLiteral("total");
}
