#pragma once

#include "reports/relatorio_base.h"

/// "Relatório de Membros não Matriculados": active members in no Sabbath
/// School class, with how many were listed.
class Tfrmimprel_010 : public RelatorioBase {
public:
    Tfrmimprel_010();

    rel::Banda* cabecalhoColunas = nullptr;
    rel::Banda* detalhe = nullptr;
    rel::Banda* sumario = nullptr;
    /// "Total de Membros não Matriculados", printed with " = " and the count.
    rel::Texto* total = nullptr;
};
