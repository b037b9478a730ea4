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

bool comando(const char* acao)
{
    return QProcess::execute(QStringLiteral(REDILON_FONTE "/tools/dbserver.sh"), { QString::fromLatin1(acao), pasta() })
        == 0;
}

} // namespace servidorProprio
