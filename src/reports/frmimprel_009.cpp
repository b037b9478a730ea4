#include "reports/frmimprel_009.h"

Tfrmimprel_009::Tfrmimprel_009()
    : RelatorioBase(formularioRelatorio(9))
{
}
