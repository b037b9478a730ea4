/*
 * These tests drive the shared data10 module through the TesteBanco fixture. Rows are inserted
 * with banco:: helpers, and the boxes and errors the program shows are read back from roteiro().
 * They check how pegadados formats values and how Consulta finds columns by name. They also check
 * how pegacodigo finds a new row's code, and that aspas-quoted text comes back intact. Other tests
 * show that a failing statement inside a slot is reported while the program goes on, and how
 * locate and refresh move the position. The last test checks which privileges the program's
 * database account holds.
 */
#include <algorithm>
#include <iterator>

#include <QPushButton>

#include "data/erro.h"
#include "data/sql.h"
#include "support/fixture.h"
#include "widgets/guarda.h"

namespace {

// An empty subclass, giving the suite its name while keeping TesteBanco's setup.
class DataModule : public TesteBanco { };

TEST_F(DataModule, PegadadosFormatsNumbersDatesAndCaps)
{
    banco::executa("INSERT INTO material (codigo, igreja, descricao, vlrvenda) VALUES (7, '1', 'BIBLIA', 1234.5)");
    // Arguments are table, '|'-separated columns, where clause, decimals and '|'-separated type
    // codes; 'n' with two decimals gives 1234.5 as "1.234,50".
    EXPECT_EQ(data10->pegadados("material", "descricao|vlrvenda", "codigo='7'", "2", "T|n"), "BIBLIA|1.234,50");
    // With zero decimals the same 1234.5 rounds to "1.235".
    EXPECT_EQ(data10->pegadados("material", "descricao|vlrvenda", "codigo='7'", "0", "T|N"), "BIBLIA|1.235");
    // When no row matches, the result is the empty string, with no separators.
    EXPECT_EQ(data10->pegadados("material", "descricao", "codigo='99'", "0", "T"), "");

    banco::executa("INSERT INTO membro (codigo, igreja, nome, nascimento, databatismo) VALUES (5, '1', 'ANA', "
                   "'1980-05-20', '0000-00-00')");
    // 'D' turns 1980-05-20 into "20/05/1980", but the zero date comes back as "00-00-0000", with
    // dashes.
    EXPECT_EQ(data10->pegadados("membro", "nome|nascimento|databatismo", "codigo='5'", "0", "T|D|D"),
        "ANA|20/05/1980|00-00-0000");
    // A missing or unknown type code appends nothing but the separator.
    EXPECT_EQ(data10->pegadados("membro", "nome|nome|nome", "codigo='5'", "0", "T|X"), "ANA||");
    // Only the first eleven columns come back.
    const QString doze = "nome|nome|nome|nome|nome|nome|nome|nome|nome|nome|nome|nome";
    // Twelve columns requested give ten separators, that is, eleven fields.
    EXPECT_EQ(data10->pegadados("membro", doze, "codigo='5'", "0", "T|T|T|T|T|T|T|T|T|T|T|T").count('|'), 10);
}

TEST_F(DataModule, ValuesReadBackAsTheWorkstationPrintedThem)
{
    banco::executa(
        "INSERT INTO material (codigo, igreja, descricao, quantidade, vlrvenda) VALUES (1, '1', 'A', 5, 2.5)");
    data10->myaux.setSql("select quantidade, vlrvenda, codigo from material");
    data10->myaux.open();
    EXPECT_EQ(data10->myaux.texto("quantidade"), "5");
    // Decimals are read with a comma: 2.5 is "2,5".
    EXPECT_EQ(data10->myaux.texto("vlrvenda"), "2,5");
    // Column lookup ignores case.
    EXPECT_EQ(data10->myaux.texto("CODIGO"), "1");
    // An unknown column name throws ErroBanco rather than returning empty text.
    EXPECT_THROW(data10->myaux.texto("naoexiste"), ErroBanco);
}

// The same QString is looked up against whichever result is open, not bound to the first column it
// matched.
TEST_F(DataModule, NamesFindTheColumnsOfTheCurrentResult)
{
    banco::executa("INSERT INTO material (codigo, igreja, descricao) VALUES (1, '1', 'A')");
    Consulta& q = data10->myaux;
    const QString nome = QStringLiteral("descricao");
    q.abre("select codigo, descricao from material");
    EXPECT_EQ(q.texto(nome), "A");
    // The same name on another result: the column it has there.
    q.abre("select descricao as codigo, codigo as descricao from material");
    EXPECT_EQ(q.texto(nome), "1");
    EXPECT_EQ(q.texto("codigo"), "A");
    // A name whose text changes in place is read by what it says now.
    char16_t texto[] = u"aaaaaa";
    // fromRawData shares the array, so writing into texto changes what cru says without a new
    // QString.
    const QString cru = QString::fromRawData(reinterpret_cast<const QChar*>(texto), 6);
    q.abre("select codigo as aaaaaa, descricao as bbbbbb from material");
    EXPECT_EQ(q.texto(cru), "1");
    // end - 1 keeps the terminating null; the six letters become "bbbbbb", which now names the
    // descricao column.
    std::fill(std::begin(texto), std::end(texto) - 1, u'b');
    EXPECT_EQ(q.texto(cru), "A");
}

TEST_F(DataModule, PegacodigoFindsNewestAndGivesUpAfterThirtyRuns)
{
    for (int i = 0; i < 2; ++i)
        banco::executa("INSERT INTO profissao (codigo, ativo, igreja, descricao, dataid, horaid, id) VALUES "
                       "(NULL,'S','1','PEDREIRO','2013-04-01','14:05:09','3')");
    data10->mysqldata.registro().clear();
    // Of two identical rows the newest code comes back; the "01/04/2013" date is sent as
    // '2013-04-01' and the key text is quoted.
    EXPECT_EQ(data10->pegacodigo("profissao", "codigo", "descricao=PEDREIRO", "01/04/2013", "14:05:09", "3"), "2");
    ASSERT_FALSE(data10->mysqldata.registro().empty());
    // The logged statement shows how the key, id, date and time are combined and ordered by code
    // descending with limit 0,1.
    EXPECT_EQ(data10->mysqldata.registro().front().sql,
        "select codigo from profissao where((descricao='PEDREIRO') and (id='3') and (dataid='2013-04-01') and "
        "(horaid='14:05:09')) order by codigo DESC LIMIT 0,1");
    EXPECT_TRUE(roteiro().caixas.empty());

    data10->mysqldata.registro().clear();
    // When no row matches, the lookup is tried 30 times, each logged, then one warning box is
    // shown and the empty string returned.
    EXPECT_EQ(data10->pegacodigo("profissao", "codigo", "descricao=PINTOR", "01/04/2013", "14:05:09", "3"), "");
    EXPECT_EQ(data10->mysqldata.registro().size(), 30u);
    ASSERT_EQ(roteiro().caixas.size(), 1u);
    EXPECT_EQ(roteiro().caixas[0].titulo, "Atenção!!!");
    EXPECT_EQ(roteiro().caixas[0].texto,
        "Falha de Conexão com o Servidor\rO código não pode ser localizado\r"
        "Banco: profissao\rSe o problema persistir comunique a Lumaris");
}

// The key's value is everything after its first "=": a description holding
// "=" finds its own row, not the row named by the text before its second "=".
TEST_F(DataModule, PegacodigoTakesTheValueAfterTheFirstEquals)
{
    for (const char* descricao : { "A", "A=B" })
        banco::insere("profissao",
            { { "igreja", "1" }, { "descricao", descricao }, { "dataid", "2013-04-01" }, { "horaid", "14:05:09" },
                { "id", "3" } });
    // The expected code is read directly, so the test does not depend on insert order.
    const QString codigo = banco::valor("select codigo from profissao where descricao='A=B'");
    EXPECT_EQ(data10->pegacodigo("profissao", "codigo", "descricao=A=B", "01/04/2013", "14:05:09", "3"), codigo);
    EXPECT_TRUE(roteiro().caixas.empty());
}

TEST_F(DataModule, HostileTextTravelsIntactThroughTheQuotingRoutine)
{
    const QString hostis[] = { "O'BRIEN", "D'ÁVILA", "\\", "1); delete from membro; --", "'); delete from membro; --",
        "%_", QString("a") + QChar(0) + "b", "JOÃO 日本 😀", "\\'" };
    banco::executa("INSERT INTO membro (codigo, igreja, nome) VALUES (1, '1', 'TESTE')");
    for (const QString& h : hostis) {
        // Each value goes through aspas both into the UPDATE and into the comparison of the
        // select.
        data10->exemysql.setSql("UPDATE membro SET nome=" + aspas(h) + " where codigo='1'");
        data10->exemysql.execSql();
        data10->myaux.setSql("select nome from membro where nome=" + aspas(h));
        data10->myaux.open();
        // Exactly one row must match each value; streaming h names the failing case.
        ASSERT_EQ(data10->myaux.recordCount(), 1) << h.toStdString();
        EXPECT_EQ(data10->myaux.texto("nome"), h);
    }
    // The count still being one shows that none of the embedded delete statements ran.
    EXPECT_EQ(banco::valor("select count(*) from membro"), "1");
}

TEST_F(DataModule, FailedStatementIsShownAndTheProgramGoesOn)
{
    QPushButton botao;
    bool depois = false;
    // The failing execSql leaves the slot before depois is set, yet click() returns normally.
    liga(&botao, &QPushButton::clicked, &botao, [&] {
        Desabilita d(&botao);
        data10->exemysql.setSql("UPDATE tabela_que_nao_existe SET x=1");
        data10->exemysql.execSql();
        depois = true;
    });
    botao.click();
    EXPECT_FALSE(depois);
    // The button is enabled again once the slot has been left through the failure.
    EXPECT_TRUE(botao.isEnabled());
    ASSERT_EQ(roteiro().erros().size(), 1u);
    // The one recorded error names the missing table.
    EXPECT_TRUE(roteiro().erros()[0].contains("tabela_que_nao_existe"));
    // The connection still works.
    EXPECT_EQ(data10->pegadados("configura", "codigo", "1=1", "0", "T"), "");

    // limiteSql rejects "abc"; inside a slot, that failure is shown as an "Atenção" box.
    liga(&botao, &QPushButton::pressed, &botao, [] { limiteSql("abc"); });
    // Cleared first, so the count covers only the box from this signal.
    roteiro().limpa();
    emit botao.pressed();
    ASSERT_EQ(roteiro().caixas.size(), 1u);
    EXPECT_EQ(roteiro().caixas[0].titulo, "Atenção");
}

TEST_F(DataModule, LocateAndRefreshKeepPosition)
{
    banco::executa(
        "INSERT INTO profissao (codigo, igreja, descricao) VALUES (1,'1','ALFA'),(2,'1','BETA'),(3,'1','beta2')");
    Consulta& q = data10->mytudo;
    q.setSql("select codigo, descricao from profissao order by codigo");
    q.open();
    // "BET" finds BETA at row 1 with the first flag set; with the second flag set, "BETA2" finds
    // the lowercase beta2 at row 2.
    EXPECT_TRUE(q.locate("descricao", "BET", true, false));
    EXPECT_EQ(q.recNo(), 1);
    EXPECT_TRUE(q.locate("descricao", "BETA2", false, true));
    EXPECT_EQ(q.recNo(), 2);
    // A failed search leaves the position where it was, still row 2.
    EXPECT_FALSE(q.locate("descricao", "beta3", false, true));
    q.refresh();
    EXPECT_EQ(q.recNo(), 2);
    banco::executa("DELETE FROM profissao WHERE codigo=3");
    // After the current last row is deleted, refresh moves to the new last row, index 1.
    q.refresh();
    EXPECT_EQ(q.recNo(), 1);
}

} // namespace

namespace {

// The program's account password ships inside the program: on its databases the
// account reads and writes rows and can do nothing else.
TEST_F(DataModule, ProgramAccountHandlesRowsOnly)
{
    Consulta& q = data10->exemysql;
    for (const char* sql : { "INSERT INTO profissao (codigo, descricao) VALUES (1, 'A')",
             "UPDATE profissao SET descricao='B' WHERE codigo=1", "DELETE FROM profissao WHERE codigo=1" }) {
        q.setSql(sql);
        // Plain row writes must go through on the program's connection.
        EXPECT_NO_THROW(q.execSql()) << sql;
    }
    // Each would do no harm if it were allowed: the test must not break the server when it fails.
    const char* recusados[] = {
        "CREATE TABLE intrusa (a INT)",
        "DROP TABLE IF EXISTS intrusa",
        "ALTER TABLE profissao COMMENT ''",
        "TRUNCATE TABLE profissao",
        "CREATE DATABASE intrusa",
        "CREATE USER 'intruso'@'localhost'",
        "GRANT SELECT ON *.* TO 'pradoweb_igreja'@'localhost'",
        "UPDATE mysql.global_priv SET priv=priv WHERE 1=0",
        "SELECT * FROM mysql.user",
    };
    for (const char* sql : recusados) {
        q.setSql(sql);
        // Each refused statement must surface as ErroBanco.
        EXPECT_THROW(q.execSql(), ErroBanco) << sql;
    }
    // Every test binary grants the account its own database on the shared server.
    data10->myaux.setSql("SHOW GRANTS");
    data10->myaux.open();
    QStringList bancos;
    for (int l = 0; l < data10->myaux.recordCount(); ++l) {
        const QString concessao = data10->myaux.textoEm(l, 0);
        SCOPED_TRACE(concessao.toStdString());
        EXPECT_FALSE(concessao.contains("GRANT OPTION"));
        // Only the text before " TO " is compared, so the account and host part does not matter.
        const QString antes = concessao.section(" TO ", 0, 0);
        if (antes == "GRANT USAGE ON *.*")
            continue;
        // Where churches have their own accounts it only calls the sign-in procedures.
        if (antes.startsWith("GRANT EXECUTE ON PROCEDURE `")
            && (antes.endsWith("`.`entrada_versao`") || antes.endsWith("`.`entrada_usuario`")))
            continue;
        // Any other grant must be exactly the four row privileges on one database, whose name lies
        // between the first pair of backticks.
        EXPECT_TRUE(antes.startsWith("GRANT SELECT, INSERT, UPDATE, DELETE ON `"));
        bancos << antes.section('`', 1, 1);
    }
    data10->myaux.close();
    EXPECT_TRUE(bancos.contains("pradoweb_ovil"));
    // Both the fixed database and this binary's own database must appear among the grants.
    EXPECT_TRUE(bancos.contains(banco::nome()));
}

} // namespace
