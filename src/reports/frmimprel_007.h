#pragma once

#include "reports/relatorio_base.h"

/// "Materiais Disponíveis": active materials in stock by category with their
/// sale price in money form, each category under its name and the column titles.
class Tfrmimprel_007 : public RelatorioBase {
public:
    Tfrmimprel_007();

    rel::Grupo* categoria = nullptr;
    rel::Banda* detalhe = nullptr;
};
