#include "reports/frmimprel_005.h"

Tfrmimprel_005::Tfrmimprel_005()
    : RelatorioBase(formularioRelatorio(5))
{
}
