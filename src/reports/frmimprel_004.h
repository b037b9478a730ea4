#pragma once

#include "reports/relatorio_reunioes.h"

/// "Relatório de Pequenos Grupos": the active small groups with their participants.
class Tfrmimprel_004 : public RelatorioReunioes {
public:
    Tfrmimprel_004();
};
