#include "reports/frmimprel_007.h"

Tfrmimprel_007::Tfrmimprel_007()
    : RelatorioBase(formularioRelatorio(7))
{
}
