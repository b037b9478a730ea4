#include "reports/frmimprel_010.h"

Tfrmimprel_010::Tfrmimprel_010() : RelatorioBase(formularioRelatorio(10)) {}
