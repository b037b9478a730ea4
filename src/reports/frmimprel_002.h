#pragma once

#include "reports/relatorio_base.h"

/// "Relatório de Alunos por Classe ES": active members class by class.
class Tfrmimprel_002 : public RelatorioBase {
public:
    Tfrmimprel_002();
};
