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
    /// The column the server named (a text longer than its column); "" when none.
    const QString& coluna() const noexcept { return m_coluna; }
    ErroBanco& comColuna(const QString& coluna)
    {
        m_coluna = coluna;
        return *this;
    }

private:
    QString m_mensagem;
    QString m_sql;
    unsigned m_codigo;
    QString m_coluna;
};

/// Names a unique key of our own and what the user is told when a write
/// breaks it: two workstations can pass a window's check at the same moment,
/// and the key refuses the second. Registering a key again replaces its text.
void registraChaveUnica(const QString& chave, const QString& mensagem);
/// The text registered for the key a duplicate-entry refusal names; "" for
/// any other failure or key.
QString mensagemChaveUnica(const ErroBanco& erro);
/// Code of a statement refused because a text did not fit its column.
inline constexpr unsigned kErroTextoMaior = 1406;
/// What a text longer than its column reports (the window adds the field's label).
inline const QString kTextoMaior = QStringLiteral("Texto maior do que o campo comporta");
/// What a save lost with the connection reports once nothing of it remains.
inline const QString kGravacaoNaoConcluida = QStringLiteral("A gravação não foi concluída. Nada foi gravado.");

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
