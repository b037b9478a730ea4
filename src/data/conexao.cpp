#include "data/conexao.h"

#include <cstdlib>
#include <string_view>

#include <mysql.h>

#include "data/erro.h"

namespace {
// The statements write codes as quoted text ('' for an empty code), dates as
// '0000-00-00' for "no date" and decimals bare, as a MySQL 5 server accepted
// them. MariaDB's default strict mode refuses '' in a number or date column;
// NO_ENGINE_SUBSTITUTION alone accepts them (with a warning), and leaving
// NO_ZERO_DATE out keeps '0000-00-00' storable. Set on every (re)connection.
constexpr const char* kModoSessao = "SET SESSION sql_mode='NO_ENGINE_SUBSTITUTION'";
constexpr unsigned kTempoConexao = 10;
constexpr unsigned kTempoLeitura = 120;
} // namespace

Conexao::~Conexao()
{
    close();
}

void Conexao::open()
{
    if (m_mysql)
        return;
    MYSQL* m = mysql_init(nullptr);
    if (!m)
        throw ErroBanco(QStringLiteral("Memória insuficiente para a conexão"));
    mysql_options(m, MYSQL_SET_CHARSET_NAME, "utf8mb4");
    mysql_options(m, MYSQL_INIT_COMMAND, kModoSessao);
    mysql_options(m, MYSQL_OPT_CONNECT_TIMEOUT, &kTempoConexao);
    mysql_options(m, MYSQL_OPT_READ_TIMEOUT, &kTempoLeitura);
    mysql_options(m, MYSQL_OPT_WRITE_TIMEOUT, &kTempoLeitura);
    const QByteArray h = host.toUtf8(), u = usuario.toUtf8(), s = senha.toUtf8(), b = banco.toUtf8();
    if (!mysql_real_connect(
            m, h.constData(), u.constData(), s.constData(), b.isEmpty() ? nullptr : b.constData(), 0, nullptr, 0)) {
        const QString msg = QString::fromUtf8(mysql_error(m));
        const unsigned cod = mysql_errno(m);
        mysql_close(m);
        throw ErroBanco(msg, {}, cod);
    }
    ++m_idas;
    m_mysql = m;
}

void Conexao::close()
{
    if (!m_mysql)
        return;
    mysql_close(m_mysql);
    m_mysql = nullptr;
    if (m_profundidade > 0)
        m_transacaoPerdida = true;
    if (aoFechar)
        aoFechar();
}

st_mysql_res* Conexao::executa(const QString& sql, const QString& consulta)
{
    if (m_registra)
        m_log.push_back({ consulta, sql });
    if (!m_mysql)
        throw ErroBanco(QStringLiteral("Sem conexão com o servidor de banco de dados"), sql);
    verificaTransacao(sql);
    const QByteArray texto = sql.toUtf8();
    ++m_idas;
    if (mysql_real_query(m_mysql, texto.constData(), static_cast<unsigned long>(texto.size())) != 0)
        throw ErroBanco(QString::fromUtf8(mysql_error(m_mysql)), sql, mysql_errno(m_mysql));
    MYSQL_RES* res = mysql_store_result(m_mysql);
    if (!res && mysql_field_count(m_mysql) != 0)
        throw ErroBanco(QString::fromUtf8(mysql_error(m_mysql)), sql, mysql_errno(m_mysql));
    if (m_registra && !res)
        m_log.back().linhas = linhasEncontradas();
    return res;
}

QHash<QString, int> Conexao::largurasTexto(const QString& tabela)
{
    for (const QChar c : tabela)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('_'))
            throw ErroBanco(QStringLiteral("Nome de tabela inválido: ") + tabela);
    MYSQL_RES* res
        = executa(QStringLiteral("select * from ") + tabela + QStringLiteral(" limit 0"), QStringLiteral("mytamanhos"));
    QHash<QString, int> larguras;
    if (!res)
        return larguras;
    MY_CHARSET_INFO cs {};
    mysql_get_character_set_info(m_mysql, &cs);
    const unsigned porCaractere = cs.mbmaxlen > 0 ? cs.mbmaxlen : 1;
    constexpr unsigned kBinario = 63;
    const unsigned n = mysql_num_fields(res);
    for (unsigned i = 0; i < n; ++i) {
        const MYSQL_FIELD* f = mysql_fetch_field_direct(res, i);
        const bool texto = f->type == MYSQL_TYPE_VAR_STRING || f->type == MYSQL_TYPE_STRING
            || f->type == MYSQL_TYPE_VARCHAR || f->type == MYSQL_TYPE_BLOB;
        if (!texto || f->charsetnr == kBinario)
            continue;
        larguras.insert(QString::fromUtf8(f->name).toLower(), static_cast<int>(f->length / porCaractere));
    }
    mysql_free_result(res);
    return larguras;
}

unsigned long long Conexao::linhasAfetadas() const
{
    return m_mysql ? mysql_affected_rows(m_mysql) : 0;
}

long long Conexao::linhasEncontradas() const
{
    if (!m_mysql)
        return -1;
    // An UPDATE reports "Rows matched: N  Changed: M  Warnings: W".
    if (const char* info = mysql_info(m_mysql)) {
        const std::string_view texto(info);
        const std::string_view rotulo = "Rows matched: ";
        if (texto.substr(0, rotulo.size()) == rotulo)
            return std::strtoll(info + rotulo.size(), nullptr, 10);
    }
    return static_cast<long long>(mysql_affected_rows(m_mysql));
}

QString Conexao::ultimoCodigo() const
{
    if (!m_mysql)
        return {};
    const unsigned long long id = mysql_insert_id(m_mysql);
    return id == 0 ? QString() : QString::number(id);
}

void Conexao::verificaTransacao(const QString& sql) const
{
    // Reads (the connection probe among them) are harmless; a write would
    // land outside the transaction that the lost connection took with it.
    if (m_transacaoPerdida && !sql.trimmed().startsWith(QLatin1String("select"), Qt::CaseInsensitive))
        throw ErroBanco(QStringLiteral("A conexão com o servidor caiu durante a gravação; nada foi gravado."), sql);
}

void Conexao::iniciaTransacao()
{
    if (m_profundidade++ > 0)
        return;
    m_transacaoPerdida = false;
    m_desfazer = false;
    const QString sql = QStringLiteral("START TRANSACTION");
    try {
        if (!m_mysql)
            throw ErroBanco(QStringLiteral("Sem conexão com o servidor de banco de dados"), sql);
        ++m_idas;
        if (mysql_real_query(m_mysql, "START TRANSACTION", 17) != 0)
            throw ErroBanco(QString::fromUtf8(mysql_error(m_mysql)), sql, mysql_errno(m_mysql));
    } catch (...) {
        m_profundidade = 0;
        throw;
    }
}

void Conexao::confirmaTransacao()
{
    if (m_profundidade <= 0)
        return;
    if (m_profundidade > 1) {
        --m_profundidade;
        return;
    }
    const QString sql = QStringLiteral("COMMIT");
    if (m_transacaoPerdida)
        throw ErroBanco(QStringLiteral("A conexão com o servidor caiu durante a gravação; nada foi gravado."), sql);
    if (m_desfazer)
        throw ErroBanco(QStringLiteral("A gravação foi interrompida; nada foi gravado."), sql);
    if (!m_mysql)
        throw ErroBanco(QStringLiteral("Sem conexão com o servidor de banco de dados"), sql);
    ++m_idas;
    if (mysql_commit(m_mysql) != 0)
        throw ErroBanco(QString::fromUtf8(mysql_error(m_mysql)), sql, mysql_errno(m_mysql));
    m_profundidade = 0;
}

void Conexao::desfazTransacao() noexcept
{
    if (m_profundidade <= 0)
        return;
    if (--m_profundidade > 0) {
        m_desfazer = true;
        return;
    }
    if (m_mysql && !m_transacaoPerdida) {
        ++m_idas;
        mysql_rollback(m_mysql);
    }
    m_transacaoPerdida = false;
    m_desfazer = false;
}

Transacao::Transacao(Conexao& conexao)
    : m_conexao(conexao)
{
    m_conexao.iniciaTransacao();
}

Transacao::~Transacao()
{
    if (!m_encerrada)
        m_conexao.desfazTransacao();
}

void Transacao::confirma()
{
    m_conexao.confirmaTransacao();
    m_encerrada = true;
}
