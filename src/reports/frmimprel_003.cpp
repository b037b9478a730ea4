#include "reports/frmimprel_003.h"

Tfrmimprel_003::Tfrmimprel_003()
    : RelatorioBase(formularioRelatorio(3))
{
}
