#pragma once

#include "reports/relatorio_base.h"

/// "Relatório de Duplas Missionárias": the active missionary pairs of the
/// church, each under its code, name, fields of work and availability, with
/// one line per Bible study it gives (an empty line when it gives none), and
/// the number of pairs at the foot of the last page.
class Tfrmimprel_003 : public RelatorioBase {
public:
    Tfrmimprel_003();

    rel::Grupo* dupla = nullptr;
    rel::Banda* detalhe = nullptr;
    rel::Texto* total = nullptr;
};
