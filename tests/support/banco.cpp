/*
 * Gives the tests a database of their own on a local server, through a root connection kept apart
 * from the program's data module. lado opens and reuses that connection, creating the database and
 * the program account's row rights on first use. roda sends multi-statement text over it after
 * stripping the client's DELIMITER lines, and the schema, demo, truncate and insert helpers all go
 * through roda. conectaDataModule and conectaComoIgreja then point data10's connection at the same
 * database, the second with a church's own account, which is cached per church code.
 */
#include "support/banco.h"

#include <cstdlib>
#include <stdexcept>

#include <mysql.h>

#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include "data/data10.h"
#include "data/sql.h"

namespace {

MYSQL* lado()
{
    // One connection for the whole binary. It is reused while mysql_ping answers and replaced when
    // the server went away.
    static MYSQL* m = nullptr;
    // A test that stopped and restarted the server gets a fresh connection.
    if (m && mysql_ping(m) == 0)
        return m;
    if (m)
        mysql_close(m);
    m = mysql_init(nullptr);
    mysql_options(m, MYSQL_SET_CHARSET_NAME, "utf8mb4");
    mysql_options(m, MYSQL_INIT_COMMAND, "SET SESSION sql_mode='NO_ENGINE_SUBSTITUTION'");
    // CLIENT_MULTI_STATEMENTS is what lets the creation text below and every text given to roda
    // carry several statements separated by ';'.
    if (!mysql_real_connect(m, "localhost", "root", "", nullptr, 0, nullptr, CLIENT_MULTI_STATEMENTS))
        throw std::runtime_error(std::string("servidor de teste indisponível: ") + mysql_error(m));
    // The program's account gets on this database what it has on its own: rows
    // only (the server script grants it nothing more).
    const QByteArray cria
        = QStringLiteral("CREATE DATABASE IF NOT EXISTS %1 CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci; USE %1;"
                         "GRANT SELECT, INSERT, UPDATE, DELETE ON %1.* TO 'pradoweb_igreja'@'localhost'")
              .arg(banco::nome())
              .toUtf8();
    if (mysql_query(m, cria.constData()) != 0)
        throw std::runtime_error(mysql_error(m));
    // Drains the remaining results of the three-statement text, so the connection is free for the
    // next query.
    while (mysql_next_result(m) == 0) { }
    return m;
}

// The command-line client's DELIMITER lines (around stored routines) are
// not SQL: over the client library the server splits the statements itself.
QByteArray semDelimitador(const QByteArray& sql)
{
    if (!sql.contains("DELIMITER"))
        return sql;
    QByteArray r, delimitador = ";";
    for (const QByteArray& linha : sql.split('\n')) {
        const QByteArray t = linha.trimmed();
        if (t.startsWith("DELIMITER ")) {
            // Skips the ten characters of "DELIMITER ". For example, "DELIMITER $$" makes "$$" the
            // delimiter, and a later line "END$$" is sent as "END;". "DELIMITER ;" lines are
            // dropped too.
            delimitador = t.mid(10).trimmed();
            continue;
        }
        // While the delimiter is ';', lines pass through unchanged. Lines ending in a custom
        // delimiter are sent trimmed, without their indentation.
        if (delimitador != ";" && t.endsWith(delimitador))
            r += t.chopped(delimitador.size()) + ";\n";
        else
            r += linha + '\n';
    }
    return r;
}

void roda(const QByteArray& textoOriginal)
{
    const QByteArray sql = semDelimitador(textoOriginal);
    MYSQL* m = lado();
    if (mysql_real_query(m, sql.constData(), static_cast<unsigned long>(sql.size())) != 0)
        throw std::runtime_error(std::string(mysql_error(m)) + "\n" + sql.left(300).toStdString());
    // Each statement of a multi-statement text yields its own result. Each one is freed and its
    // error checked before moving on.
    do {
        if (MYSQL_RES* r = mysql_store_result(m))
            mysql_free_result(r);
        if (mysql_errno(m))
            throw std::runtime_error(std::string(mysql_error(m)) + "\n" + sql.left(300).toStdString());
    } while (mysql_next_result(m) == 0);
    // mysql_next_result returns non-zero both at the end and on an error in a later statement, so
    // the error number is checked once more here.
    if (mysql_errno(m))
        throw std::runtime_error(std::string(mysql_error(m)));
}

} // namespace

namespace banco {

QString nome()
{
    const char* n = std::getenv("REDILON_TESTE_BANCO");
    // An unset or empty variable gives the default name, so parallel binaries can be kept apart by
    // setting it.
    return n && *n ? QString::fromLatin1(n) : QStringLiteral("t_redilon");
}

void recriaEsquema()
{
    QFile f(QStringLiteral(REDILON_FONTE "/db/schema.sql"));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("db/schema.sql não encontrado");
    // Foreign-key checks are off for this session, so the file's statements run in its own order
    // whatever the tables reference.
    roda("SET FOREIGN_KEY_CHECKS=0;" + f.readAll());
}

// The tables of db/schema.sql, read once (no catalogue query: the test server
// runs many binaries at once and its catalogue queries are the slow, fragile part).
QStringList tabelasEsquema()
{
    // Filled on the first call and kept for the run. A file with no CREATE TABLE leaves it empty,
    // so the file is read again on each call.
    static QStringList tabelas;
    if (tabelas.isEmpty()) {
        QFile f(QStringLiteral(REDILON_FONTE "/db/schema.sql"));
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error("db/schema.sql não encontrado");
        static const QRegularExpression re(
            QStringLiteral("CREATE TABLE\\s+`?(\\w+)"), QRegularExpression::CaseInsensitiveOption);
        auto it = re.globalMatch(QString::fromUtf8(f.readAll()));
        while (it.hasNext())
            tabelas << it.next().captured(1);
    }
    return tabelas;
}

// All the TRUNCATEs go in one multi-statement round trip. An empty table list sends nothing.
void esvazia()
{
    QString sql;
    for (const QString& t : tabelasEsquema())
        sql += QStringLiteral("TRUNCATE TABLE `%1`;").arg(t);
    if (!sql.isEmpty())
        roda(sql.toUtf8());
}

void executa(const QString& sql)
{
    roda(sql.toUtf8());
}

QStringList linhas(const QString& sql)
{
    MYSQL* m = lado();
    const QByteArray t = sql.toUtf8();
    if (mysql_real_query(m, t.constData(), static_cast<unsigned long>(t.size())) != 0)
        throw std::runtime_error(std::string(mysql_error(m)) + "\n" + t.toStdString());
    QStringList r;
    MYSQL_RES* res = mysql_store_result(m);
    // A statement with no result set, such as an UPDATE, gives an empty list rather than an error.
    if (!res)
        return r;
    const unsigned n = mysql_num_fields(res);
    while (MYSQL_ROW row = mysql_fetch_row(res)) {
        const unsigned long* tam = mysql_fetch_lengths(res);
        QStringList cols;
        for (unsigned i = 0; i < n; ++i)
            cols << (row[i] ? QString::fromUtf8(row[i], static_cast<qsizetype>(tam[i])) : QStringLiteral("NULL"));
        r << cols.join(QLatin1Char('|'));
    }
    mysql_free_result(res);
    return r;
}

QString valor(const QString& sql)
{
    const QStringList r = linhas(sql);
    // Only the first column of the first row. No rows gives an empty string.
    return r.isEmpty() ? QString() : r.first().section(QLatin1Char('|'), 0, 0);
}

long long insere(const QString& tabela, std::initializer_list<std::pair<QString, QString>> colunas)
{
    QStringList nomes, valores;
    for (const auto& [c, v] : colunas) {
        nomes << c;
        valores << aspas(v);
    }
    roda(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabela, nomes.join(','), valores.join(',')).toUtf8());
    // The id is read on the same side connection roda just used, so it is the auto-increment value
    // of this INSERT. It is 0 for a table without one.
    return static_cast<long long>(mysql_insert_id(lado()));
}

void conectaDataModule()
{
    // Called first so the database and the account's grants exist before the data module logs in
    // with that account.
    lado(); // the database and the account's rights on it
    if (!data10)
        data10 = new Tdata10;
    data10->mysqldata.close();
    data10->mysqldata.host = QStringLiteral("localhost");
    data10->mysqldata.usuario = QStringLiteral("pradoweb_igreja");
    data10->mysqldata.porta = 0;
    data10->mysqldata.senha = QStringLiteral("redilon-demo");
    data10->mysqldata.banco = nome();
    // The shared account writes as on an older database: the check as a block.
    data10->mysqldata.guardaPorProcedimento = false;
    data10->mysqldata.open();
}

void conectaComoIgreja(const QString& igreja)
{
    static QHash<QString, QString> acessos;
    // The code is normalised through toInt, so "01" and "1" share one cache entry. Text that is
    // not a number becomes "0".
    const QString codigo = QString::number(igreja.toInt());
    if (!acessos.contains(codigo)) {
        // prepara_igreja runs against a church row; when none exists, one is inserted for the call
        // and deleted after it.
        const bool emprestada = valor("SELECT COUNT(*) FROM igreja WHERE codigo=" + codigo) == QLatin1String("0");
        if (emprestada)
            executa("INSERT INTO igreja (codigo) VALUES (" + codigo + ")");
        executa("CALL prepara_igreja(" + codigo + ", 'localhost')");
        if (emprestada)
            executa("DELETE FROM igreja WHERE codigo=" + codigo);
        // Stores the account row as a ready VALUES list (church, then the quoted user, password
        // and database), so it can be re-inserted without calling the procedure again.
        acessos.insert(codigo,
            valor("SELECT CONCAT_WS(',', igreja, QUOTE(usuario), QUOTE(senha), QUOTE(banco)) FROM acesso_igreja "
                  "WHERE igreja="
                + codigo));
    }
    // INSERT IGNORE puts the row back after esvazia truncated acesso_igreja, and does nothing when
    // it is still there.
    executa("INSERT IGNORE INTO acesso_igreja VALUES (" + acessos.value(codigo) + ")");
    const QStringList conta
        = linhas("SELECT usuario, senha, banco FROM acesso_igreja WHERE igreja=" + codigo).value(0).split('|');
    Conexao& c = data10->mysqldata;
    // The connection is closed before its fields change, so open() logs in with the church's
    // account, not the previous one.
    c.close();
    c.usuario = conta.value(0);
    c.senha = conta.value(1);
    c.banco = conta.value(2);
    // As the sign-in finds it: the church's database has its write check.
    c.guardaPorProcedimento = true;
    c.open();
}

void carregaDemo()
{
    QFile f(QStringLiteral(REDILON_FONTE "/db/demo.sql"));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("db/demo.sql não encontrado");
    // Goes through roda, so any DELIMITER blocks in the demo file are handled like the schema's.
    roda(f.readAll());
}

} // namespace banco
