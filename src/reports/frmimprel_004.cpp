/*
 * Small groups report: the meetings report, given its own label and total title.
 */
#include "reports/frmimprel_004.h"

Tfrmimprel_004::Tfrmimprel_004()
    : RelatorioReunioes(4, QStringLiteral("Pequeno Grupo:"), QStringLiteral("Total de Pequenos Grupos"))
{
}
