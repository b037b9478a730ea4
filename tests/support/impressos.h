#pragma once

// Reading what a prepared report printed.
#include <QString>
#include <QStringList>

#include "reports/relatorio.h"

namespace apoio {

/// The texts printed by the elements named nome, on every page, in order.
inline QStringList impressos(const rel::Relatorio& relatorio, const QString& nome)
{
    QStringList r;
    for (const rel::Pagina& p : relatorio.paginas().paginas)
        for (const rel::Item& i : p.itens)
            if (i.nome == nome)
                r << i.texto;
    return r;
}

} // namespace apoio
