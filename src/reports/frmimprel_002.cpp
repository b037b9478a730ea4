#include "reports/frmimprel_002.h"

Tfrmimprel_002::Tfrmimprel_002() : RelatorioBase(formularioRelatorio(2)) {}
