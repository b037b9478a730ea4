#include "reports/frmimprel_011.h"

Tfrmimprel_011::Tfrmimprel_011() : RelatorioBase(formularioRelatorio(11)) {}
