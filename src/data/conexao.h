#pragma once

#include <functional>
#include <memory>
#include <optional>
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
    /// TCP port; 0 leaves it to the client library. The program never sets it
    /// (the benchmarks reach the server through a relay with it).
    unsigned porta = 0;
    /// A connection to another machine always travels encrypted (TLS), the
    /// server's certificate checked against ca (a PEM file; empty: the
    /// system's authorities) and the host name; a server without TLS or with
    /// a certificate that does not verify is refused. This asks the same of a
    /// connection to this machine (tests).
    bool exigeCriptografia = false;
    QString ca;
    /// Each write is followed by the check that turns a text cut short into
    /// an error: the church database's procedure guarda_texto when the sign-in
    /// found it there, otherwise the same check as a block the server compiles
    /// each time (older databases, the shared account).
    bool guardaPorProcedimento = false;

    /// Opens the connection; throws ErroBanco with the server's message on failure.
    void open();
    /// Closes it; queries keep nothing that needs it afterwards.
    void close();
    bool isOpen() const noexcept { return m_mysql != nullptr; }
    /// The open connection travels encrypted.
    bool segura() const noexcept;

    /// Sends one statement (with the probe and the begin of a transaction in
    /// front when they are due). Returns the stored result of a SELECT (the
    /// caller frees it with mysql_free_result), nullptr for statements without
    /// rows. Throws ErroBanco carrying the server's message and the statement.
    st_mysql_res* executa(const QString& sql, const QString& consulta);
    /// Calls a stored procedure (a CALL statement) in one exchange of its own
    /// and returns the rows of its first answer by column name (NULL as a
    /// null string). Throws ErroBanco carrying the server's code.
    std::vector<QHash<QString, QString>> chama(const QString& sql, const QString& consulta);
    /// Rows the last statement sent affected.
    unsigned long long linhasAfetadas() const noexcept { return m_afetadas; }
    /// The code the server gave the row the last statement sent inserted ("" when none).
    QString ultimoCodigo() const { return m_codigo; }

    /// Exchanges with the server so far (statements, commits, connections):
    /// what the benchmarks count as round trips.
    unsigned long long idas() const noexcept { return m_idas; }

    // Transactions, driven by Transacao. Nested guards join the outer one.
    // The begin travels in front of the transaction's first exchange; a
    // transaction that sent nothing ends without a word to the server.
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

    // Batches: a run of statements sent in one exchange with the server.

    /// One statement of a batch and the name of the query it is sent for (statement log).
    struct Comando {
        QString sql;
        QString consulta;
    };
    struct LiberaLinhas {
        void operator()(st_mysql_res* linhas) const noexcept;
    };
    /// What one statement of a batch gave back.
    struct Resposta {
        /// The stored rows of a statement that returns rows; null for writes.
        std::unique_ptr<st_mysql_res, LiberaLinhas> linhas;
        /// Affected rows of a write (rows read, for a SELECT).
        unsigned long long afetadas = 0;
        /// The code the server gave the row a write inserted ("" when none).
        QString codigo;
    };

    /// Sends the statements in one exchange and returns their answers in
    /// order. Each text reaches the server as given; a text holding more than
    /// one statement (a ';' outside quotes and comments) or an unfinished
    /// quote is refused before anything is sent. A run that writes outside a
    /// transaction travels between its own begin and commit, in the same
    /// exchange: a failure leaves nothing of it written. The first statement
    /// the server refuses stops the run and throws ErroBanco carrying that
    /// statement; the connection stays usable. Inside a transaction a failed
    /// run dooms it: the guard's confirma() refuses to commit half of it.
    /// Counts as one exchange in idas(); each statement goes to the log.
    /// With Fecho::Confirma the commit of the (outermost) transaction rides at
    /// the end of the run: its guard's confirma() then has nothing left to send.
    enum class Fecho { Segue, Confirma };
    std::vector<Resposta> enviaLote(const std::vector<Comando>& comandos, Fecho fecho = Fecho::Segue);

    // The connection probe. It costs no exchange of its own: once asked for,
    // it travels first in the next exchange, whatever that carries.

    /// The probe goes first in the next exchange (once, however often asked).
    void pedeSonda(const Comando& sonda);
    bool sondaPendente() const noexcept { return m_sonda.has_value(); }
    /// Sends a pending probe now, alone (the keep-alive); nothing when none is due.
    void enviaSonda();
    /// The markers older than a day are cleared in front of the next exchange
    /// (the sign-in asks for it once): no exchange of its own.
    void pedeLimpezaDasMarcas() { m_limpaMarcas = true; }

    /// Runs when an exchange led by the probe failed because the connection
    /// was already gone (nothing of it reached the server), after the
    /// connection was closed: reopens it (true) or gives up (false). The
    /// exchange is then sent again, once.
    std::function<bool()> reconecta;

private:
    /// What one exchange carried and how it ended.
    struct Envio {
        /// The probe led and found the connection gone: nothing of it ran.
        bool perdidaAntes = false;
        /// The connection went before the whole answer came back.
        bool perdida = false;
        /// It carried the commit, with the marker in front of it.
        bool confirma = false;
        /// It carried the begin as well: the whole transaction.
        bool inteira = false;
        QString marca;
    };

    /// Sends the statements in one exchange, with the pending probe first and
    /// the begin and commit the transaction needs. A lost answer: a commit's
    /// marker is looked for after reconnecting (found: done; absent: a whole
    /// transaction goes once more, anything else is reported); an exchange the
    /// probe found the connection gone for is sent again once; a transaction
    /// begun in an earlier exchange is reported lost. comentarios: which texts
    /// end in a line comment. propria: a writing run outside a transaction gets its own.
    std::vector<Resposta> troca(
        const std::vector<Comando>& comandos, const std::vector<bool>& comentarios, bool propria, Fecho fecho);
    std::vector<Resposta> trocaUmaVez(const std::vector<Comando>& comandos, const std::vector<bool>& comentarios,
        bool propria, Fecho fecho, Envio& envio);
    /// After reconnecting: whether the marker is stored (the transaction that
    /// wrote it was committed). Found, the answers of the lost exchange as far
    /// as they can be had: its reads sent again in the same exchange as the
    /// question, the code of its last insert; nothing when absent.
    std::optional<std::vector<Resposta>> procuraMarca(
        const QString& marca, const std::vector<Comando>& comandos, const std::vector<bool>& comentarios);
    /// The transaction's state forgotten: it ended on the server, one way or the other.
    void esqueceTransacao() noexcept;
    void verificaTransacao(const QString& sql) const;
    /// Reads and drops whatever answers of a run are still pending.
    void descartaRespostas() noexcept;
    /// Rows the current answer's write matched (an UPDATE counts rows found even when unchanged).
    long long linhasEncontradas() const;

    st_mysql* m_mysql = nullptr;
    bool m_registra = false;
    unsigned long long m_idas = 0;
    int m_profundidade = 0;
    // The connection closed while a transaction was open: what was written
    // before is gone, so nothing more may be sent until the guard ends.
    bool m_transacaoPerdida = false;
    // An inner guard ended without confirming: the outer one must not commit.
    bool m_desfazer = false;
    // The transaction's begin has not been sent yet.
    bool m_inicioPendente = false;
    std::optional<Comando> m_sonda;
    bool m_limpaMarcas = false;
    unsigned long long m_afetadas = 0;
    QString m_codigo;
    std::vector<Registro> m_log;
};

/// Clears the markers older than a day (sent by the sign-in).
QString sqlLimpaMarcas();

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
