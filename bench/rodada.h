#pragma once

// The start and end of one benchmark run of the program's windows.
#include <cstdio>
#include <memory>

#include <QCoreApplication>
#include <QProcess>

#include "data/data10.h"
#include "support/banco.h"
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

/// One run in this process, at the delay its argument gives, with a data
/// module of its own; the exit status of the benchmark's child.
template <typename Roda> int rodaUmAtraso(const char* argumento, Roda roda)
{
    auto modulo = std::make_unique<Tdata10>();
    data10 = modulo.get();
    return roda(QString::fromLocal8Bit(argumento).toInt()) ? 0 : 1;
}

/// Runs this benchmark again once per delay, each run a process of its own
/// (a fresh connection and cache); true when every run ended well.
template <std::size_t N> bool rodaCadaAtraso(const int (&atrasos)[N])
{
    bool ok = true;
    for (const int atraso : atrasos) {
        QProcess filho;
        filho.setProcessChannelMode(QProcess::ForwardedChannels);
        filho.start(QCoreApplication::applicationFilePath(), { QString::number(atraso) });
        ok = filho.waitForFinished(-1) && filho.exitStatus() == QProcess::NormalExit && filho.exitCode() == 0 && ok;
    }
    return ok;
}

/// What follows the application in a benchmark's main: run as a child, the
/// run at the delay its argument gives; otherwise its database made afresh
/// (prepara fills it and prints the title) and one child run per delay.
template <std::size_t N, typename Roda, typename Prepara>
int rodaBenchmark(int argc, char** argv, const char* banco, const int (&atrasos)[N], Roda roda, Prepara prepara)
{
    if (argc > 1)
        return rodaUmAtraso(argv[1], roda);
    qputenv("REDILON_TESTE_BANCO", banco);
    banco::recriaEsquema();
    prepara();
    std::fflush(stdout);
    return rodaCadaAtraso(atrasos) ? 0 : 1;
}
