// Two workstations writing the same table in the same second.
#include <memory>

#include "data/sql.h"
#include "support/fixture.h"

namespace {

class DuasEstacoes : public TesteBanco {
protected:
    /// A second workstation's data module, on the same database.
    static std::unique_ptr<Tdata10> outraEstacao()
    {
        auto outra = std::make_unique<Tdata10>();
        outra->mysqldata.host = data10->mysqldata.host;
        outra->mysqldata.senha = data10->mysqldata.senha;
        outra->mysqldata.banco = data10->mysqldata.banco;
        outra->mysqldata.open();
        return outra;
    }
};

TEST_F(DuasEstacoes, EachFindsTheCodeOfItsOwnRow)
{
    auto outra = outraEstacao();

    auto insere = [](Tdata10& dm, const QString& usuario) {
        dm.exemysql.setSql(
            "INSERT INTO profissao (codigo, ativo, igreja, descricao, dataid, horaid, id) VALUES (NULL,'S','1',"
            + aspas("PEDREIRO") + ",'2013-04-01','14:05:09'," + aspas(usuario) + ")");
        dm.exemysql.execSql();
    };
    // Interleaved: 3 inserts, then 4, then 3 again, each finding its code right away.
    insere(*data10, "3");
    insere(*outra, "4");
    const QString deOutra
        = outra->pegacodigo("profissao", "codigo", "descricao=PEDREIRO", "01/04/2013", "14:05:09", "4");
    const QString deTres
        = data10->pegacodigo("profissao", "codigo", "descricao=PEDREIRO", "01/04/2013", "14:05:09", "3");
    EXPECT_EQ(banco::valor("select id from profissao where codigo=" + deTres), "3");
    EXPECT_EQ(banco::valor("select id from profissao where codigo=" + deOutra), "4");
    EXPECT_NE(deTres, deOutra);
    EXPECT_TRUE(roteiro().caixas.empty());
}

// The same user signed in at two workstations, same key, same second: the
// search by user, date and time cannot tell the rows apart; the server's
// insert id of each connection can. A key text with "=" or a leading blank
// (never found by the search) comes back too.
TEST_F(DuasEstacoes, SameUserSameSecondEachGetsItsOwnRowFromTheConnection)
{
    auto outra = outraEstacao();
    for (const QString& descricao : { QStringLiteral("A=B"), QStringLiteral(" PEDREIRO") }) {
        auto insere = [&](Tdata10& dm) {
            dm.exemysql.setSql("INSERT INTO profissao (codigo, ativo, igreja, descricao, dataid, horaid, id) VALUES "
                               "(NULL,'S','1',"
                + aspas(descricao) + ",'2013-04-01','14:05:09','3')");
            dm.exemysql.execSql();
            return dm.mysqldata.ultimoCodigo();
        };
        const QString deUma = insere(*data10);
        const QString daOutra = insere(*outra);
        ASSERT_FALSE(deUma.isEmpty());
        EXPECT_NE(deUma, daOutra);
        EXPECT_EQ(banco::valor("select count(*) from profissao where codigo in (" + deUma + "," + daOutra
                      + ") and descricao=" + aspas(descricao)),
            "2");
        // What the search of old finds for the first one: the other workstation's row, or nothing.
        EXPECT_NE(
            data10->pegacodigo("profissao", "codigo", "descricao=" + descricao, "01/04/2013", "14:05:09", "3"), deUma);
    }
    roteiro().limpa();
}

} // namespace
