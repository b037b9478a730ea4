#pragma once

// The start and end of one benchmark run of the program's windows.
#include <cstdio>

#include "data/data10.h"
#include "support/roteiro.h"

/// Connects the data module to the benchmark's database: through the
/// socket (porta 0) or through the delaying relay listening on porta.
inline void conectaBanco(unsigned porta, const char* banco)
{
    data10->mysqldata.close();
    data10->mysqldata.host = porta ? QStringLiteral("127.0.0.1") : QStringLiteral("localhost");
    data10->mysqldata.porta = porta;
    data10->mysqldata.senha = QStringLiteral("redilon-demo");
    data10->mysqldata.banco = QString::fromLatin1(banco);
    data10->mysqldata.open();
}

/// Prints what the scripted dialogs found wrong and closes the connection;
/// true when nothing was wrong.
inline bool encerraRodada()
{
    for (const QString& e : roteiro().erros())
        std::fprintf(stderr, "erro: %s\n", qPrintable(e));
    const bool ok = roteiro().erros().empty();
    data10->mysqldata.close();
    return ok;
}
