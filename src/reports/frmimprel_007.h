#pragma once

#include "reports/relatorio_base.h"

/// "Materiais Disponíveis": active materials in stock by category with their sale price.
class Tfrmimprel_007 : public RelatorioBase {
public:
    Tfrmimprel_007();
};
