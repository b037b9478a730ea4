/*
 * Scripted answers for the program's dialogs. Each call appends a Caixa to caixas. Questions then
 * pop from m_respostas (true when it is empty), input boxes from m_entradas, and save and open
 * dialogs from the shared m_arquivos. roteiro() returns the single instance, and limpa empties it
 * between tests.
 */
#include "support/roteiro.h"

void Roteiro::informa(const QString& titulo, const QString& texto)
{
    caixas.push_back({ Tipo::Informa, titulo, texto });
    // aoMostrar runs only for information boxes, not for questions, inputs or errors.
    if (aoMostrar)
        aoMostrar(caixas.back());
}

bool Roteiro::perguntaSimNao(const QString& titulo, const QString& texto, Padrao padrao)
{
    // padraoNao only records the default. An empty queue answers true even when the default is No.
    caixas.push_back({ Tipo::SimNao, titulo, texto, padrao == Padrao::Nao });
    if (m_respostas.empty())
        return true;
    const bool r = m_respostas.front();
    m_respostas.pop_front();
    return r;
}

bool Roteiro::perguntaOkCancela(const QString& titulo, const QString& texto)
{
    caixas.push_back({ Tipo::OkCancela, titulo, texto });
    if (m_respostas.empty())
        return true;
    const bool r = m_respostas.front();
    m_respostas.pop_front();
    return r;
}

bool Roteiro::entrada(const QString& titulo, const QString& rotulo, QString& valor, const OpcoesEntrada& opcoes)
{
    caixas.push_back({ Tipo::Entrada, titulo, rotulo, false, valor });
    while (!m_entradas.empty()) {
        const QString digitado = m_entradas.front();
        m_entradas.pop_front();
        // Queued texts are tried in turn. For example, if the first of two texts is refused, the
        // refusal is recorded as an Informa box titled "Atenção" and the second is accepted. valor
        // changes only on acceptance.
        const QString recusa = opcoes.confere ? opcoes.confere(digitado) : QString();
        if (recusa.isEmpty()) {
            valor = digitado;
            return true;
        }
        caixas.push_back({ Tipo::Informa, QStringLiteral("Atenção"), recusa });
    }
    return false;
}

QString Roteiro::salvarArquivo(const QString& titulo, const QString&, const QString&, QString* filtroEscolhido)
{
    caixas.push_back({ Tipo::Salvar, titulo, {} });
    if (m_arquivos.empty())
        return {};
    // Save and open share one queue, so a file queued for a save can be taken by an open.
    auto [caminho, filtro] = m_arquivos.front();
    m_arquivos.pop_front();
    if (filtroEscolhido)
        *filtroEscolhido = filtro;
    return caminho;
}

QString Roteiro::abrirArquivo(const QString& titulo, const QString&)
{
    caixas.push_back({ Tipo::Abrir, titulo, {} });
    if (m_arquivos.empty())
        return {};
    const QString caminho = m_arquivos.front().first;
    m_arquivos.pop_front();
    return caminho;
}

void Roteiro::erro(const QString& texto)
{
    caixas.push_back({ Tipo::Erro, QStringLiteral("Erro"), texto });
}

std::vector<QString> Roteiro::textos() const
{
    std::vector<QString> r;
    for (const auto& c : caixas)
        r.push_back(c.texto);
    return r;
}

std::vector<QString> Roteiro::erros() const
{
    std::vector<QString> r;
    for (const auto& c : caixas)
        if (c.tipo == Tipo::Erro)
            r.push_back(c.texto);
    return r;
}

void Roteiro::limpa()
{
    caixas.clear();
    aoMostrar = nullptr;
    m_respostas.clear();
    m_entradas.clear();
    m_arquivos.clear();
}

Roteiro& roteiro()
{
    static Roteiro r;
    return r;
}
