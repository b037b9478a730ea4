// Two workstations writing the same table in the same second.
#include <memory>

#include "support/fixture.h"
#include "data/sql.h"

namespace {

class DuasEstacoes : public TesteBanco {};

TEST_F(DuasEstacoes, EachFindsTheCodeOfItsOwnRow)
{
    auto outra = std::make_unique<Tdata10>();
    outra->mysqldata.host = data10->mysqldata.host;
    outra->mysqldata.senha = data10->mysqldata.senha;
    outra->mysqldata.banco = data10->mysqldata.banco;
    outra->mysqldata.open();

    auto insere = [](Tdata10& dm, const QString& usuario) {
        dm.exemysql.setSql("INSERT INTO profissao (codigo, ativo, igreja, descricao, dataid, horaid, id) VALUES (NULL,'S','1',"
                           + aspas("PEDREIRO") + ",'2013-04-01','14:05:09'," + aspas(usuario) + ")");
        dm.exemysql.execSql();
    };
    // Interleaved: 3 inserts, then 4, then 3 again, each finding its code right away.
    insere(*data10, "3");
    insere(*outra, "4");
    const QString deOutra = outra->pegacodigo("profissao", "codigo", "descricao=PEDREIRO", "01/04/2013", "14:05:09", "4");
    const QString deTres = data10->pegacodigo("profissao", "codigo", "descricao=PEDREIRO", "01/04/2013", "14:05:09", "3");
    EXPECT_EQ(banco::valor("select id from profissao where codigo=" + deTres), "3");
    EXPECT_EQ(banco::valor("select id from profissao where codigo=" + deOutra), "4");
    EXPECT_NE(deTres, deOutra);
    EXPECT_TRUE(roteiro().caixas.empty());
}

} // namespace
