#pragma once

#include "reports/relatorio_base.h"

/// "Relatório de Classes Bíblicas": the active Bible classes with their participants.
class Tfrmimprel_005 : public RelatorioBase {
public:
    Tfrmimprel_005();
};
