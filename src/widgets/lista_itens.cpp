/*
 * Keeps a grid of item lines that always holds at least one row, and treats a blank first row as
 * an empty list. Every change made here first checks the value column, so a bad number throws
 * before the model is touched. Each change ends by emitting totalMudou with the new
 * money-formatted sum.
 */
#include "widgets/lista_itens.h"

#include <algorithm>

#include "data/texto.h"

namespace {
const QString kFormatoDinheiro = QStringLiteral("###,###,###,0.00");
}

ListaItens::ListaItens(std::vector<ColunaCodigo> colunas, int colunaValor, QWidget* parent)
    : GradeCodigo(parent)
    , m_colunaValor(colunaValor)
{
    defineColunas(std::move(colunas));
    defineNumeracaoVisivel(false);
    defineSelecaoLinhas(true);
    limpa();
}

bool ListaItens::linhaVazia(int linha) const
{
    const QStringList textos = modelo()->linha(linha);
    // A row is empty only when every cell trims to nothing; a row with no cells also counts as
    // empty, since std::all_of is true on an empty range.
    return std::all_of(textos.begin(), textos.end(), [](const QString& t) { return apara(t).isEmpty(); });
}

bool ListaItens::vazia() const
{
    return modelo()->rowCount() == 0 || linhaVazia(0);
}

void ListaItens::limpa()
{
    modelo()->limpaLinhas();
    modelo()->adicionaLinha();
    recalcula();
}

void ListaItens::conferValor(const QStringList& valores) const
{
    const QString valor = valores.value(m_colunaValor);
    // The result is discarded: the call serves only as the check on the value, and a blank value
    // skips it.
    if (!apara(valor).isEmpty())
        valornumero(valor);
}

int ListaItens::inclui(const QStringList& valores)
{
    conferValor(valores);
    int linha = 0;
    // The first row is reused only while it is blank, so the first item fills the placeholder and
    // gets index 0; later items are appended.
    if (vazia() && modelo()->rowCount() > 0)
        modelo()->defineLinha(0, valores);
    else
        linha = modelo()->adicionaLinha(valores);
    // A negative current column, as when no cell is current yet, is clamped to column 0.
    defineCelulaAtual(linha, std::max(0, colunaAtual()));
    recalcula();
    return linha;
}

void ListaItens::alteraAtual(const QStringList& valores)
{
    const int linha = linhaAtual();
    if (linha < 0)
        return;
    conferValor(valores);
    modelo()->defineLinha(linha, valores);
    recalcula();
}

void ListaItens::excluiAtual()
{
    const int linha = linhaAtual();
    if (linha < 0)
        return;
    const int coluna = std::max(0, colunaAtual());
    modelo()->removeLinha(linha);
    if (modelo()->rowCount() == 0)
        modelo()->adicionaLinha();
    // Example: removing index 2 of 3 rows leaves 2 rows, so the cursor goes to min(2, 1) = 1, the
    // new last row.
    defineCelulaAtual(std::min(linha, modelo()->rowCount() - 1), coluna);
    recalcula();
}

std::vector<QStringList> ListaItens::linhas() const
{
    std::vector<QStringList> resultado;
    for (int l = 0; l < modelo()->rowCount(); ++l)
        if (!linhaVazia(l))
            resultado.push_back(modelo()->linha(l));
    return resultado;
}

double ListaItens::total() const
{
    double soma = 0;
    for (int l = 0; l < modelo()->rowCount(); ++l) {
        const QString valor = modelo()->texto(l, m_colunaValor);
        if (!apara(valor).isEmpty())
            soma += valornumero(valor);
    }
    return soma;
}

QString ListaItens::totalTexto() const
{
    return formataNumero(total(), kFormatoDinheiro);
}

void ListaItens::recalcula()
{
    emit totalMudou(totalTexto());
}
