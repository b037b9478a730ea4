#pragma once

#include "reports/relatorio_reunioes.h"

/// "Relatório de Classes Bíblicas": the active Bible classes with their participants.
class Tfrmimprel_005 : public RelatorioReunioes {
public:
    Tfrmimprel_005();
};
