#pragma once

#include "reports/relatorio_base.h"

/// "Relatório de Membros não Matriculados": active members in no Sabbath School class.
class Tfrmimprel_010 : public RelatorioBase {
public:
    Tfrmimprel_010();
};
