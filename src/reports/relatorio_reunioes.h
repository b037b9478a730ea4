#pragma once

#include "reports/relatorio_base.h"

/// The list of gatherings (small groups, Bible classes): under each
/// gathering's heading (code, name, address, days, time, head count) its
/// participants by name and type, and at the foot of the last page the
/// number of gatherings. A gathering without participants prints its heading only.
class RelatorioReunioes : public RelatorioBase {
public:
    /// rotuloGrupo goes before the gathering's name ("Pequeno Grupo:"),
    /// rotuloTotal before " = " and the count.
    RelatorioReunioes(int numero, const QString& rotuloGrupo, const QString& rotuloTotal);

    rel::Grupo* reuniao = nullptr;
    rel::Banda* detalhe = nullptr;
    rel::Texto* total = nullptr;
};
