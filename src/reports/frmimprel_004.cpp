#include "reports/frmimprel_004.h"

Tfrmimprel_004::Tfrmimprel_004()
    : RelatorioBase(formularioRelatorio(4))
{
}
