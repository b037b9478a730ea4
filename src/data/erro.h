#pragma once

#include <stdexcept>

#include <QString>

/// A statement the server refused, or a connection that failed. Carries the
/// server's message and the statement that was sent.
class ErroBanco : public std::runtime_error {
public:
    ErroBanco(const QString& mensagem, const QString& sql = {}, unsigned codigo = 0);
    const QString& mensagem() const noexcept { return m_mensagem; }
    const QString& sql() const noexcept { return m_sql; }
    unsigned codigo() const noexcept { return m_codigo; }

private:
    QString m_mensagem;
    QString m_sql;
    unsigned m_codigo;
};

/// Names a unique key of our own and what the user is told when a write
/// breaks it: two workstations can pass a window's check at the same moment,
/// and the key refuses the second. Registering a key again replaces its text.
void registraChaveUnica(const QString& chave, const QString& mensagem);
/// The text registered for the key a duplicate-entry refusal names; "" for
/// any other failure or key.
QString mensagemChaveUnica(const ErroBanco& erro);

/// Why a write failed, in words for the user: the registered text of a
/// unique key, a lost connection, another workstation writing the same rows
/// at the same moment, or the server's refusal with its own message.
QString motivoFalha(const ErroBanco& erro);

/// Input refused before anything reached the server (a row limit that is not
/// a number, an amount with letters). The text is shown to the user as is.
class EntradaInvalida : public std::runtime_error {
public:
    explicit EntradaInvalida(const QString& mensagem);
    const QString& mensagem() const noexcept { return m_mensagem; }

private:
    QString m_mensagem;
};
