#pragma once

#include "reports/relatorio_base.h"

/// "Relatório de Duplas Missionárias": the active missionary pairs with their Bible studies.
class Tfrmimprel_003 : public RelatorioBase {
public:
    Tfrmimprel_003();
};
