#pragma once

#include "reports/relatorio_base.h"

/// "Relatório de Visitantes": the visitors statistics of a period, boxes of counts in a second header band, no detail.
class Tfrmimprel_001 : public RelatorioBase {
public:
    Tfrmimprel_001();

    /// "Período de " + first date + " à " + last date, set by the caller.
    rel::Texto* periodo = nullptr;
};
