#pragma once

#include "reports/relatorio_base.h"

/// "Relatório de Membros Cadastrados": every member of the church, landscape.
class Tfrmimprel_011 : public RelatorioBase {
public:
    Tfrmimprel_011();
};
