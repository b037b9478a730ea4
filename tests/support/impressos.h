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

/// What each detail row printed in one column, row by row ("" where the row
/// printed nothing there). Rows are told apart by where their chave element prints.
inline QStringList porLinha(
    const rel::Relatorio& relatorio, const QString& coluna, const QString& chave = QStringLiteral("nome"))
{
    QStringList r;
    for (const rel::Pagina& p : relatorio.paginas().paginas)
        for (const rel::Item& linha : p.itens) {
            if (linha.nome != chave)
                continue;
            QString valor;
            for (const rel::Item& i : p.itens)
                if (i.nome == coluna && qAbs(i.area.top() - linha.area.top()) < 1)
                    valor = i.texto;
            r << valor;
        }
    return r;
}

} // namespace apoio
