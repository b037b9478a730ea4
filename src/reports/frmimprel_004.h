#pragma once

#include "reports/relatorio_base.h"

/// "Relatório de Pequenos Grupos": the active small groups with their participants.
class Tfrmimprel_004 : public RelatorioBase {
public:
    Tfrmimprel_004();
};
