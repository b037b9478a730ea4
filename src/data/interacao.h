#pragma once

#include <functional>

#include <QString>

/// The one way the program talks to the user through message boxes. The window
/// layer installs the real boxes; tests install a scripted responder.
class Interacao {
public:
    /// The button of a Yes/No question that Enter presses.
    enum class Padrao { Sim, Nao };

    virtual ~Interacao() = default;
    /// Message box with a single OK button.
    virtual void informa(const QString& titulo, const QString& texto) = 0;
    /// Yes/No question; true for "Sim".
    virtual bool perguntaSimNao(const QString& titulo, const QString& texto, Padrao padrao) = 0;
    /// OK/Cancel question; true for OK.
    virtual bool perguntaOkCancela(const QString& titulo, const QString& texto) = 0;
    /// How an input box treats what is typed.
    struct OpcoesEntrada {
        /// The message for a text that cannot be taken ("" when it can): the
        /// box shows it and stays open.
        std::function<QString(const QString&)> confere {};
        /// The text given goes on being typed (the cursor after it, nothing selected).
        bool continua = false;
    };
    /// Input box; returns false when cancelled, otherwise the typed text in valor.
    virtual bool entrada(const QString& titulo, const QString& rotulo, QString& valor, const OpcoesEntrada& opcoes) = 0;
    /// File-save dialog; empty when cancelled. filtroEscolhido receives the chosen filter.
    virtual QString salvarArquivo(
        const QString& titulo, const QString& nomeSugerido, const QString& filtros, QString* filtroEscolhido)
        = 0;
    /// File-open dialog; empty when cancelled.
    virtual QString abrirArquivo(const QString& titulo, const QString& filtros) = 0;
    /// The program's error message for a failure that ended a handler.
    virtual void erro(const QString& texto) = 0;
};

/// The installed layer (a console fallback until the window layer installs its own).
Interacao& interacao();
/// Installs a layer; nullptr restores the fallback. The caller keeps ownership.
void defineInteracao(Interacao* nova);

inline void aviso(const QString& titulo, const QString& texto)
{
    interacao().informa(titulo, texto);
}
inline bool pergunta(const QString& titulo, const QString& texto)
{
    return interacao().perguntaSimNao(titulo, texto, Interacao::Padrao::Sim);
}
/// A question whose Yes discards or deletes something: Enter answers No.
inline bool perguntaNao(const QString& titulo, const QString& texto)
{
    return interacao().perguntaSimNao(titulo, texto, Interacao::Padrao::Nao);
}
