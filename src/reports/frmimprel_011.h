#pragma once

#include "reports/relatorio_base.h"

/// "Relatório de Membros Cadastrados": every member of the church, landscape,
/// with the total of members listed at the end.
class Tfrmimprel_011 : public RelatorioBase {
public:
    Tfrmimprel_011();

    rel::Banda* cabecalhoColunas = nullptr;
    rel::Banda* detalhe = nullptr;
    rel::Banda* sumario = nullptr;
    /// "Total de Membros", printed with " = " and the count.
    rel::Texto* total = nullptr;
};

/// The printed age from the server's value: whole years (a fraction is cut,
/// never rounded up), empty for no value or one above 200 (no real date of birth).
QString textoIdade(const QString& valor);
