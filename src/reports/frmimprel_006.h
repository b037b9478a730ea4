#pragma once

#include "reports/relatorio_base.h"

/// "Relatório de Estoque de Materiais": active materials by category with quantity and prices.
class Tfrmimprel_006 : public RelatorioBase {
public:
    Tfrmimprel_006();
};
