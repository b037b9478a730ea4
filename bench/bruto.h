#pragma once

// Bare Connector/C calls the benchmarks compare the data module with.
#include <cstdio>
#include <cstdlib>

#include <mysql.h>

#include <QByteArray>
#include <QString>

/// A bare connection to banco with the data module's options (character set,
/// SQL mode, time limits), so the figures compare the layers alone.
inline MYSQL* conectaBruto(const char* banco)
{
    MYSQL* m = mysql_init(nullptr);
    mysql_options(m, MYSQL_SET_CHARSET_NAME, "utf8mb4");
    mysql_options(m, MYSQL_INIT_COMMAND, "SET SESSION sql_mode='NO_ENGINE_SUBSTITUTION'");
    const unsigned conexao = 10, leitura = 120;
    mysql_options(m, MYSQL_OPT_CONNECT_TIMEOUT, &conexao);
    mysql_options(m, MYSQL_OPT_READ_TIMEOUT, &leitura);
    mysql_options(m, MYSQL_OPT_WRITE_TIMEOUT, &leitura);
    if (!mysql_real_connect(m, "localhost", "pradoweb_igreja", "redilon-demo", banco, 0, nullptr, 0)) {
        std::fprintf(stderr, "conexão: %s\n", mysql_error(m));
        std::exit(1);
    }
    return m;
}

/// Runs one statement and drops its result; a failure ends the program.
inline void bruto(MYSQL* m, const QString& sql)
{
    const QByteArray t = sql.toUtf8();
    if (mysql_real_query(m, t.constData(), static_cast<unsigned long>(t.size())) != 0) {
        std::fprintf(stderr, "%s\n", mysql_error(m));
        std::exit(1);
    }
    if (MYSQL_RES* r = mysql_store_result(m))
        mysql_free_result(r);
}
