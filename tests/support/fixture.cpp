/*
 * Prepares every database test. The schema is rebuilt once per process, then each test gets empty
 * tables, a reconnected data module, cleared scripts and windows, a fixed clock and a fresh
 * church-1 session. Queries are discarded afterwards.
 */
#include "support/fixture.h"

#include <QDateTime>

namespace {
// Shared by every suite in the binary, so only the first suite rebuilds the schema.
bool g_esquemaPronto = false;
}

void TesteBanco::SetUpTestSuite()
{
    if (!g_esquemaPronto) {
        banco::recriaEsquema();
        g_esquemaPronto = true;
    }
}

void TesteBanco::SetUp()
{
    banco::esvazia();
    banco::conectaDataModule();
    data10->mysqldata.registro().clear();
    data10->mysqldata.defineRegistro(true);
    roteiro().limpa();
    tela::limpaJanelas();
    reiniciaEncerramento();
    relogio::define(QDateTime(QDate(2013, 4, 1), QTime(14, 5, 9)));
    Sessao& s = sessao();
    s = Sessao {};
    s.codusuario = QStringLiteral("3");
    s.nomeusuario = QStringLiteral("SECRETARIA");
    s.codigreja = QStringLiteral("1");
    s.nomeigreja = QStringLiteral("IGREJA CENTRAL");
    s.cidadeigreja = QStringLiteral("CAMPINAS");
    s.estadoigreja = QStringLiteral("SP");
    s.bairroigreja = QStringLiteral("CENTRO");
}

void TesteBanco::TearDown()
{
    for (Consulta* c : data10->consultas())
        c->descarta();
    relogio::define({});
}
