/*
 * Locates and drives a private test server. Its folder comes from REDILON_TESTE_SERVIDOR (empty
 * when unset) and its socket lives inside it. comando runs the script and returns true only on
 * exit code 0.
 */
#include "support/servidor.h"

#include <cstdlib>

#include <QProcess>

namespace servidorProprio {

QString pasta()
{
    const char* p = std::getenv("REDILON_TESTE_SERVIDOR");
    return p ? QString::fromLocal8Bit(p) : QString();
}

QString socket()
{
    return pasta() + QStringLiteral("/mysqld.sock");
}

bool comando(const char* acao, const QStringList& opcoes)
{
    QStringList args { QString::fromLatin1(acao), pasta() };
    if (!opcoes.isEmpty())
        args << QStringLiteral("-") << opcoes;
    return QProcess::execute(QStringLiteral(REDILON_FONTE "/tools/dbserver.sh"), args) == 0;
}

} // namespace servidorProprio
