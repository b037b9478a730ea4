/*
 * Holds the installed Interacao behind interacao(), starting with a console fallback that writes
 * every message to stderr and answers at once: a Yes/No question with its default button,
 * OK/Cancel with OK, an input box as cancelled, a file dialog as empty. defineInteracao only swaps
 * the pointer, so a layer must stay alive while it is installed.
 */
#include "data/interacao.h"

#include <cstdio>

namespace {

class InteracaoConsole final : public Interacao {
public:
    void informa(const QString& titulo, const QString& texto) override
    {
        std::fprintf(stderr, "[%s] %s\n", qUtf8Printable(titulo), qUtf8Printable(texto));
    }
    bool perguntaSimNao(const QString& titulo, const QString& texto, Padrao padrao) override
    {
        informa(titulo, texto);
        return padrao == Padrao::Sim;
    }
    bool perguntaOkCancela(const QString& titulo, const QString& texto) override
    {
        informa(titulo, texto);
        return true;
    }
    bool entrada(const QString&, const QString&, QString&, const OpcoesEntrada&) override { return false; }
    QString salvarArquivo(const QString&, const QString&, const QString&, QString*) override { return {}; }
    QString abrirArquivo(const QString&, const QString&) override { return {}; }
    void erro(const QString& texto) override { informa(QStringLiteral("Erro"), texto); }
};

InteracaoConsole g_console;
Interacao* g_atual = &g_console;

} // namespace

Interacao& interacao()
{
    return *g_atual;
}

void defineInteracao(Interacao* nova)
{
    // Null brings back the console, so interacao() never dereferences a null pointer.
    g_atual = nova ? nova : &g_console;
}
