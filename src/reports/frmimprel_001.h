#pragma once

#include <QString>

#include "reports/relatorio_base.h"

/// "Relatório de Visitantes": the visitors statistics of a period. The rows
/// are the period's visits, one each, with the visitor's code, city, sex and
/// age band; every count and percentage of the boxes is a figure the report
/// computes from them (visitors are distinct friend codes). No detail band.
class Tfrmimprel_001 : public RelatorioBase {
public:
    /// cidade: the church's city, the "Localidade" box's first line.
    explicit Tfrmimprel_001(const QString& cidade = {});

    /// "Período de " + first date + " à " + last date, set by the caller.
    rel::Texto* periodo = nullptr;
    /// "Estatísticas - Perfil (" + the filter + ")", set by the caller.
    rel::Texto* estatisticas = nullptr;
    rel::Banda* caixas = nullptr;
};
