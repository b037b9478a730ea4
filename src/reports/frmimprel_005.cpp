/*
 * Bible classes report: the meetings report, given its own label and total title.
 */
#include "reports/frmimprel_005.h"

Tfrmimprel_005::Tfrmimprel_005()
    : RelatorioReunioes(5, QStringLiteral("Classe Bíblica:"), QStringLiteral("Total de Classes Bíblicas"))
{
}
