#include "data/conexao.h"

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

Conexao::~Conexao() { close(); }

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
    if (!mysql_real_connect(m, h.constData(), u.constData(), s.constData(), b.isEmpty() ? nullptr : b.constData(),
                            0, nullptr, 0)) {
        const QString msg = QString::fromUtf8(mysql_error(m));
        const unsigned cod = mysql_errno(m);
        mysql_close(m);
        throw ErroBanco(msg, {}, cod);
    }
    m_mysql = m;
}

void Conexao::close()
{
    if (!m_mysql)
        return;
    mysql_close(m_mysql);
    m_mysql = nullptr;
    if (aoFechar)
        aoFechar();
}

st_mysql_res* Conexao::executa(const QString& sql, const QString& consulta)
{
    if (m_registra)
        m_log.push_back({consulta, sql});
    if (!m_mysql)
        throw ErroBanco(QStringLiteral("Sem conexão com o servidor de banco de dados"), sql);
    const QByteArray texto = sql.toUtf8();
    if (mysql_real_query(m_mysql, texto.constData(), static_cast<unsigned long>(texto.size())) != 0)
        throw ErroBanco(QString::fromUtf8(mysql_error(m_mysql)), sql, mysql_errno(m_mysql));
    MYSQL_RES* res = mysql_store_result(m_mysql);
    if (!res && mysql_field_count(m_mysql) != 0)
        throw ErroBanco(QString::fromUtf8(mysql_error(m_mysql)), sql, mysql_errno(m_mysql));
    return res;
}

unsigned long long Conexao::linhasAfetadas() const
{
    return m_mysql ? mysql_affected_rows(m_mysql) : 0;
}
