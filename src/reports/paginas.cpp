/*
 * Looks up items on a prepared page and gathers them into lines of reading. The lookups scan the
 * item list in print order and return the first match. linhasDeLeitura sorts the chosen items by
 * top, groups items whose tops are close into one line, and then orders each line from left to
 * right.
 */
#include "reports/paginas.h"

#include <algorithm>

#include <QFontMetricsF>

namespace rel {

QStringList Pagina::textos() const
{
    QStringList lista;
    for (const Item& item : itens)
        if (item.tipo == Item::Tipo::Texto)
            lista << item.texto;
    return lista;
}

const Item* Pagina::texto(const QString& texto) const
{
    for (const Item& item : itens)
        if (item.tipo == Item::Tipo::Texto && item.texto == texto)
            return &item;
    return nullptr;
}

const Item* Pagina::elemento(const QString& nome) const
{
    for (const Item& item : itens)
        if (item.nome == nome)
            return &item;
    return nullptr;
}

// The font's full line height, unrounded; the report builder rounds it up where it sizes boxes.
double alturaLinha(const QFont& fonte)
{
    return QFontMetricsF(fonte).height();
}

std::vector<LinhaLeitura> linhasDeLeitura(const Pagina& pagina, const std::function<bool(const Item&)>& aceita)
{
    std::vector<const Item*> itens;
    // Rules are never part of a line of reading; the optional filter narrows the rest further.
    for (const Item& item : pagina.itens)
        if (item.tipo != Item::Tipo::Linha && (!aceita || aceita(item)))
            itens.push_back(&item);
    // The stable sort keeps print order among items with the same top.
    std::stable_sort(
        itens.begin(), itens.end(), [](const Item* a, const Item* b) { return a->area.top() < b->area.top(); });

    std::vector<LinhaLeitura> linhas;
    for (const Item* item : itens) {
        // An item joins the current line while its top lies in the upper half
        // of the line's first item: labels of one row differ by a pixel or two.
        if (!linhas.empty()) {
            LinhaLeitura& atual = linhas.back();
            const Item* primeiro = atual.itens.front();
            // The limit depends on the line's first item only. With a top of 100 and a height of
            // 19, items whose top is below 109.5 join that line. The floor of 1 lets zero-height
            // items still gather.
            if (item->area.top() < atual.topo + std::max(1.0, primeiro->area.height() / 2)) {
                atual.itens.push_back(item);
                // The line's base follows its lowest item, so tall items widen it.
                atual.base = std::max(atual.base, item->area.bottom());
                continue;
            }
        }
        linhas.push_back({ item->area.top(), item->area.bottom(), { item } });
    }
    // Within each line, items are sorted left to right, with ties keeping their print order.
    for (LinhaLeitura& linha : linhas)
        std::stable_sort(linha.itens.begin(), linha.itens.end(),
            [](const Item* a, const Item* b) { return a->area.left() < b->area.left(); });
    return linhas;
}

} // namespace rel
