#pragma once

#include "reports/relatorio_base.h"

/// "Relatório de Solicitações": the requests of the follow-up list, landscape,
/// in the order listed; the name with its contacts and the notes take as many
/// lines as they need; the count of requests at the foot of the last page.
class Tfrmimprel_009 : public RelatorioBase {
public:
    Tfrmimprel_009();

    rel::Banda* detalhe = nullptr;
    /// "Total de Solicitações = N".
    rel::Texto* total = nullptr;
};
