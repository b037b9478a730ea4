#pragma once

// The end of one benchmark run of the program's windows.
#include <cstdio>

#include "data/data10.h"
#include "support/roteiro.h"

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
