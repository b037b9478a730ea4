#include "reports/frmimprel_006.h"

Tfrmimprel_006::Tfrmimprel_006()
    : RelatorioBase(formularioRelatorio(6))
{
}
