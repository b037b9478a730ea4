#pragma once

#include "reports/relatorio_base.h"

/// "Resumo de Apontamentos": activity counts of the adult classes per Sabbath of a quarter.
class Tfrmimprel_012 : public RelatorioBase {
public:
    Tfrmimprel_012();
};
