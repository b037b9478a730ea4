#include "reports/frmimprel_008.h"

Tfrmimprel_008::Tfrmimprel_008() : RelatorioBase(formularioRelatorio(8)) {}
