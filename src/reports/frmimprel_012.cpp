#include "reports/frmimprel_012.h"

Tfrmimprel_012::Tfrmimprel_012() : RelatorioBase(formularioRelatorio(12)) {}
