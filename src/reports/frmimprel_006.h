#pragma once

#include "reports/relatorio_base.h"

/// "Relatório de Estoque de Materiais": active materials by category with
/// quantity and prices, each category under its name and the column titles.
/// The numbers print as the query reads them, without fixed decimals ("1234,5").
class Tfrmimprel_006 : public RelatorioBase {
public:
    Tfrmimprel_006();

    rel::Grupo* categoria = nullptr;
    rel::Banda* detalhe = nullptr;
};
