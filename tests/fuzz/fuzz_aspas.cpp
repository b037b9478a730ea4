// Fuzz target: any text placed between quotes by the quoting routine comes
// back from the server exactly as it went (needs the private server through
// MYSQL_UNIX_PORT).
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <QString>

#include "data/conexao.h"
#include "data/consulta.h"
#include "data/erro.h"
#include "data/sql.h"

namespace {
Conexao& conexao()
{
    static Conexao c;
    if (!c.isOpen()) {
        c.host = QStringLiteral("localhost");
        c.usuario = QStringLiteral("pradoweb_igreja");
        c.senha = QStringLiteral("redilon-demo");
        c.banco = QStringLiteral("pradoweb_ovil");
        c.open();
    }
    return c;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    const QString t = QString::fromUtf8(reinterpret_cast<const char*>(dados), static_cast<qsizetype>(tamanho));
    static Consulta q(conexao(), QStringLiteral("fuzz"));
    q.setSql(QStringLiteral("select ") + aspas(t) + QStringLiteral(" as v"));
    try {
        q.open();
    } catch (const ErroBanco& e) {
        std::fprintf(stderr, "recusado pelo servidor: %s\n", qUtf8Printable(e.mensagem()));
        std::abort();
    }
    if (q.texto(QStringLiteral("v")) != t) {
        std::fprintf(stderr, "voltou diferente\n");
        std::abort();
    }
    q.close();
    return 0;
}
