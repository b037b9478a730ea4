#pragma once

#include "reports/relatorio_base.h"

/// "Chamada e Apontamentos": the roll-call sheet of a class for a quarter, printed without preview.
class Tfrmimprel_008 : public RelatorioBase {
public:
    Tfrmimprel_008();
};
