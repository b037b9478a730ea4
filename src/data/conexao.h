#pragma once

#include <functional>
#include <vector>

#include <QHash>
#include <QString>

struct st_mysql;
struct st_mysql_res;

/// The one connection to the server, over MariaDB Connector/C. The socket and
/// port are left to the client library (MYSQL_UNIX_PORT and its defaults).
class Conexao {
public:
    struct Registro {
        QString consulta;
        QString sql;
        /// Rows an UPDATE matched (changed or not) or a write affected; -1 for reads.
        long long linhas = -1;
    };

    Conexao() = default;
    ~Conexao();
    Conexao(const Conexao&) = delete;
    Conexao& operator=(const Conexao&) = delete;

    QString host;
    QString usuario;
    QString senha;
    QString banco;

    /// Opens the connection; throws ErroBanco with the server's message on failure.
    void open();
    /// Closes it; queries keep nothing that needs it afterwards.
    void close();
    bool isOpen() const noexcept { return m_mysql != nullptr; }

    /// Sends one statement. Returns the stored result of a SELECT (the caller
    /// frees it with mysql_free_result), nullptr for statements without rows.
    /// Throws ErroBanco carrying the server's message and the statement.
    st_mysql_res* executa(const QString& sql, const QString& consulta);
    unsigned long long linhasAfetadas() const;
    /// Rows the last write matched (an UPDATE counts rows found even when unchanged).
    long long linhasEncontradas() const;
    /// The code the server gave the last row this connection inserted ("" when none).
    QString ultimoCodigo() const;

    /// Exchanges with the server so far (statements, commits, connections):
    /// what the benchmarks count as round trips.
    unsigned long long idas() const noexcept { return m_idas; }

    // Transactions, driven by Transacao. Nested guards join the outer one.
    void iniciaTransacao();
    void confirmaTransacao();
    void desfazTransacao() noexcept;
    bool emTransacao() const noexcept { return m_profundidade > 0; }

    /// Width in characters of each text column of a table (names in lower
    /// case), from the metadata of an empty result: no catalogue query.
    /// Throws ErroBanco; a name that is not a plain identifier is refused.
    QHash<QString, int> largurasTexto(const QString& tabela);

    /// Statement log (off by default): every statement sent, with its query's name.
    void defineRegistro(bool ligado) { m_registra = ligado; }
    std::vector<Registro>& registro() { return m_log; }

    /// Called whenever the connection closes, so the queries can let go of their rows.
    std::function<void()> aoFechar;

    st_mysql* handle() const noexcept { return m_mysql; }

private:
    void verificaTransacao(const QString& sql) const;

    st_mysql* m_mysql = nullptr;
    bool m_registra = false;
    unsigned long long m_idas = 0;
    int m_profundidade = 0;
    // The connection closed while a transaction was open: what was written
    // before is gone, so nothing more may be sent until the guard ends.
    bool m_transacaoPerdida = false;
    // An inner guard ended without confirming: the outer one must not commit.
    bool m_desfazer = false;
    std::vector<Registro> m_log;
};

/// One unit of writing: begins a transaction, commits on confirma(), rolls
/// back in the destructor when the save did not reach its end (an exception,
/// a lost connection, an early return). Guards inside another join it.
class Transacao {
public:
    explicit Transacao(Conexao& conexao);
    ~Transacao();
    Transacao(const Transacao&) = delete;
    Transacao& operator=(const Transacao&) = delete;
    /// Commits (the outermost guard); throws ErroBanco when the server refuses.
    void confirma();

private:
    Conexao& m_conexao;
    bool m_encerrada = false;
};
