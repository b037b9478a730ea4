#pragma once

#include "reports/relatorio_base.h"

/// "Relatório de Solicitações": the requests of the follow-up list, landscape.
class Tfrmimprel_009 : public RelatorioBase {
public:
    Tfrmimprel_009();
};
