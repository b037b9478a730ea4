// Batches: a run of statements in one exchange, answers in order, the first
// refused statement stops the run and is named, a writing run in a transaction.
#include <QStringList>

#include "data/erro.h"
#include "support/fixture.h"

namespace {

class Lote : public TesteBanco {
protected:
    static Conexao& conexao() { return data10->mysqldata; }

    static void linhasIniciais()
    {
        banco::esvazia();
        banco::executa("INSERT INTO profissao (codigo, ativo, igreja, descricao, dataid) VALUES "
                       "(1,'S','1','ALFA','2013-04-01'),(2,'S','1','BETA','0000-00-00'),(3,'N','2',NULL,NULL)");
        banco::executa("INSERT INTO material (codigo, igreja, descricao, vlrvenda) VALUES (7,'1','BIBLIA',1234.5)");
    }

    /// Column names and every cell of a query, as a window would read them.
    static QStringList conteudo(const Consulta& q)
    {
        QStringList r;
        QStringList nomes;
        for (int c = 0; c < q.fieldCount(); ++c)
            nomes << q.fieldName(c);
        r << nomes.join('|');
        for (int l = 0; l < q.recordCount(); ++l) {
            QStringList celulas;
            for (int c = 0; c < q.fieldCount(); ++c)
                celulas << (q.nuloEm(l, c) ? QStringLiteral("<nulo>") : q.textoEm(l, c));
            r << celulas.join('|');
        }
        return r;
    }

    /// What a statement gives: its rows, affected rows and the new row's code.
    static QStringList resposta(const QString& sql, Conexao::Resposta&& r)
    {
        Consulta q(conexao(), "lote");
        const QString codigo = r.codigo;
        q.recebe(sql, std::move(r));
        return conteudo(q) << QString::number(q.linhasAfetadas()) << codigo;
    }

    static QStringList sozinho(const QString& sql)
    {
        Consulta q(conexao(), "sozinho");
        q.setSql(sql);
        q.open();
        return conteudo(q) << QString::number(q.linhasAfetadas()) << conexao().ultimoCodigo();
    }

    static std::vector<Conexao::Comando> comandos(const QStringList& sqls)
    {
        std::vector<Conexao::Comando> r;
        for (const QString& s : sqls)
            r.push_back({ s, "exemysql" });
        return r;
    }
};

TEST_F(Lote, AnswersComeBackInOrderEachAsTheStatementGivesAlone)
{
    const QStringList sqls = {
        "select codigo, descricao, dataid from profissao order by codigo",
        "select codigo from profissao where codigo='99'",
        "select descricao, vlrvenda from material",
        "select 'a;b' as t, \"c;'d\" as u, 'it''s; \\'x' as v",
        "select count(*) as n from profissao -- the total; of rows",
        "INSERT INTO profissao (codigo, ativo, igreja, descricao) VALUES (NULL,'S','1','GAMA')",
        "UPDATE profissao SET ativo='N' where igreja='1' and descricao<>'GAMA'",
        "select codigo, ativo, descricao from profissao where igreja='1' order by codigo",
        "DELETE FROM profissao where codigo='3'",
        "UPDATE profissao SET ativo='N' where codigo='99'",
        "select count(*) as n from profissao",
    };

    linhasIniciais();
    std::vector<QStringList> esperado;
    for (const QString& s : sqls)
        esperado.push_back(sozinho(s));

    linhasIniciais();
    conexao().registro().clear();
    const auto idas = conexao().idas();
    std::vector<Conexao::Resposta> respostas = conexao().enviaLote(comandos(sqls));
    EXPECT_EQ(conexao().idas() - idas, 1u);
    ASSERT_EQ(respostas.size(), static_cast<size_t>(sqls.size()));
    for (qsizetype i = 0; i < sqls.size(); ++i)
        EXPECT_EQ(resposta(sqls[i], std::move(respostas[static_cast<size_t>(i)])), esperado[static_cast<size_t>(i)])
            << sqls[i].toStdString();

    // Each statement in the log as given, in order; the run's own begin and commit are not statements of the caller.
    QStringList registrados;
    for (const auto& e : conexao().registro())
        registrados << e.sql;
    EXPECT_EQ(registrados, sqls);
    // Committed: another connection sees the writes.
    EXPECT_EQ(
        banco::linhas("select codigo, ativo from profissao order by codigo"), QStringList({ "1|N", "2|N", "4|S" }));
}

TEST_F(Lote, TheFirstRefusedStatementStopsTheRunIsNamedAndNothingIsWritten)
{
    const QString escritaRuim = "UPDATE tabela_que_nao_existe SET x=1";
    const QString leituraRuim = "select x from tabela_que_nao_existe";
    const QString marca = "select @depois := 1 as d";
    const QStringList escritas = { "INSERT INTO profissao (codigo, igreja, descricao) VALUES (NULL,'1','A')",
        "UPDATE profissao SET descricao='B'",
        "INSERT INTO material (codigo, igreja, descricao) VALUES (NULL,'1','C')" };
    const QStringList leituras
        = { "select count(*) from profissao", "select descricao from material", "select codigo from profissao" };

    struct Caso {
        const char* nome;
        QStringList sqls;
        QString ruim;
        int posicaoRuim;
        unsigned idas; // the run, and the rollback of a run that writes
    };
    const Caso casos[] = {
        { "writes, the first refused", escritas, escritaRuim, 0, 2 },
        { "writes, one in the middle refused", escritas, escritaRuim, 1, 2 },
        { "writes, the last refused", escritas, escritaRuim, 3, 2 },
        { "writes, a read among them refused", escritas, leituraRuim, 2, 2 },
        { "reads, one in the middle refused", leituras, leituraRuim, 1, 1 },
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        QStringList sqls = caso.sqls;
        sqls.insert(caso.posicaoRuim, caso.ruim);
        sqls << marca;
        conexao().executa("SET @depois = 0", "exemysql");
        const auto idas = conexao().idas();
        try {
            conexao().enviaLote(comandos(sqls));
            ADD_FAILURE() << "the run went through";
        } catch (const ErroBanco& e) {
            EXPECT_EQ(e.sql(), caso.ruim);
            EXPECT_TRUE(e.mensagem().contains("tabela_que_nao_existe")) << e.mensagem().toStdString();
        }
        EXPECT_EQ(conexao().idas() - idas, caso.idas);
        EXPECT_EQ(banco::valor("select count(*) from profissao"), "0");
        EXPECT_EQ(banco::valor("select count(*) from material"), "0");

        // Nothing after the refused statement ran, and the connection answers
        // at once, alone and in a run.
        Consulta q(conexao(), "myaux");
        q.setSql("select @depois as d");
        q.open();
        EXPECT_EQ(q.texto("d"), "0");
        const auto depois = conexao().enviaLote(comandos({ "select 1 as um", "select 2 as dois" }));
        EXPECT_EQ(depois.size(), 2u);
    }
}

TEST_F(Lote, InsideATransactionAFailedRunLetsNothingCommit)
{
    {
        Transacao t(conexao());
        data10->exemysql.setSql("INSERT INTO profissao (codigo, igreja, descricao) VALUES (NULL,'1','ANTES')");
        data10->exemysql.execSql();
        // The caller swallows the failure and tries to confirm the save anyway.
        EXPECT_THROW(
            conexao().enviaLote(comandos({ "INSERT INTO profissao (codigo, igreja, descricao) VALUES (NULL,'1','A')",
                "UPDATE tabela_que_nao_existe SET x=1" })),
            ErroBanco);
        EXPECT_THROW(t.confirma(), ErroBanco);
    }
    EXPECT_EQ(banco::valor("select count(*) from profissao"), "0");

    // A run inside a transaction that reaches its end commits with it.
    {
        Transacao t(conexao());
        conexao().enviaLote(comandos({ "INSERT INTO profissao (codigo, igreja, descricao) VALUES (NULL,'1','A')",
            "INSERT INTO profissao (codigo, igreja, descricao) VALUES (NULL,'1','B')" }));
        EXPECT_EQ(banco::valor("select count(*) from profissao"), "0") << "not before the commit";
        t.confirma();
    }
    EXPECT_EQ(banco::valor("select count(*) from profissao"), "2");
}

TEST_F(Lote, ATextWithMoreThanOneStatementIsRefusedBeforeAnythingIsSent)
{
    // Batches join statements with ';': one text must stay one statement, or
    // the answers would be paired with the wrong statements (an unfinished
    // quote would swallow the next ones). A single statement with a second
    // one after a ';' is refused too, now that the connection takes several;
    // the others go to the server, which refuses them as before.
    banco::executa("INSERT INTO profissao (codigo, igreja, descricao) VALUES (1,'1','ALFA')");
    const char* recusados[] = { "select 1; select 2", "UPDATE profissao SET descricao='x'; DELETE FROM profissao",
        "select 'sem fim", "select 1 /* sem fim", "select 1;", "", "   ", "-- só um comentário" };
    for (const char* sql : recusados) {
        SCOPED_TRACE(sql);
        conexao().registro().clear();
        const auto idas = conexao().idas();
        EXPECT_THROW(conexao().enviaLote(comandos({ "select 1", sql })), ErroBanco);
        if (QString(sql).contains(';')) {
            EXPECT_THROW(conexao().executa(sql, "exemysql"), ErroBanco);
        }
        EXPECT_EQ(conexao().idas(), idas);
        EXPECT_TRUE(conexao().registro().empty());
    }
    EXPECT_EQ(banco::linhas("select codigo, descricao from profissao"), QStringList({ "1|ALFA" }));
}

TEST_F(Lote, TheDataModuleHandsEachQueryItsAnswer)
{
    banco::executa("INSERT INTO profissao (codigo, igreja, descricao) VALUES (1,'1','ALFA'),(2,'1','BETA')");
    data10->myfoto.setSql("select 1 as velho");
    data10->myfoto.open();
    conexao().registro().clear();
    const auto idas = conexao().idas();
    data10->enviaLote({ { &data10->myaxconecta, data10->myaxconecta.sql() },
        { &data10->mymostra, "select * from profissao where codigo='2'" },
        { &data10->myfoto, "select codigo from fotos where cod_tipo='2'" },
        { &data10->exemysql, "UPDATE profissao SET ativo='N' where igreja='1'" } });
    EXPECT_EQ(conexao().idas() - idas, 1u);
    EXPECT_TRUE(data10->mymostra.isOpen());
    EXPECT_EQ(data10->mymostra.recNo(), 0);
    EXPECT_EQ(data10->mymostra.texto("descricao"), "BETA");
    EXPECT_EQ(data10->mymostra.sql(), "select * from profissao where codigo='2'");
    EXPECT_TRUE(data10->myfoto.isEmpty());
    EXPECT_EQ(data10->myfoto.fieldName(0), "codigo");
    EXPECT_EQ(data10->exemysql.linhasAfetadas(), 2u);
    QStringList consultas;
    for (const auto& e : conexao().registro())
        consultas << e.consulta;
    EXPECT_EQ(consultas, QStringList({ "myaxconecta", "mymostra", "myfoto", "exemysql" }));
}

} // namespace
