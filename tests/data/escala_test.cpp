// On a conference's database the windows' statements read through indexes:
// none scans a table of more than 10,000 rows, as the program runs them (the
// shared database) and as a church's account runs them (its views). The
// generated conference itself: the same seed gives the same rows, and each
// church's history hangs together.
#include <gtest/gtest.h>

#include <QStringList>

#include "data/sessao.h"
#include "support/acoes_escala.h"
#include "support/banco.h"
#include "support/conferencia.h"

namespace {

constexpr long long kGrande = 10000;

/// The plan lines of sql that read a large table whole (a scan of the table
/// or of a whole index), as "table type rows".
QStringList varreduras(const QString& sql)
{
    QStringList r;
    for (const QString& linha : banco::linhas("EXPLAIN " + sql)) {
        // id|select_type|table|type|possible_keys|key|key_len|ref|rows|Extra
        const QStringList c = linha.split(QLatin1Char('|'));
        const QString tipo = c.value(3);
        if ((tipo == QLatin1String("ALL") || tipo == QLatin1String("index")) && c.value(8).toLongLong() > kGrande)
            r << QStringLiteral("%1 %2 %3").arg(c.value(2), tipo, c.value(8));
    }
    return r;
}

class Escala : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        banco::recriaEsquema();
        banco::esvazia();
        banco::carregaDemo();
        conferencia::Tamanho t;
        t.igrejas = 10;
        t.anos = 1;
        conferencia::gera(t);
        banco::executa("ANALYZE TABLE " + banco::tabelasEsquema().join(QLatin1Char(',')));
        banco::executa(QStringLiteral("CALL prepara_igreja(1, 'localhost')"));
        s_visoes = new QString(banco::valor(QStringLiteral("SELECT banco FROM acesso_igreja WHERE igreja=1")));
    }
    static void TearDownTestSuite()
    {
        banco::executa("USE " + banco::nome());
        delete s_visoes;
        s_visoes = nullptr;
    }
    void SetUp() override { sessao().codigreja = QStringLiteral("1"); }

    /// Every scan of a large table by the actions' statements, run in banco.
    static QStringList varredurasDasAcoes(const QString& nomeBanco)
    {
        banco::executa("USE `" + nomeBanco + "`");
        QStringList r;
        for (const escala::Acao& acao : escala::acoes({}))
            for (const QStringList& troca : acao.trocas)
                for (const QString& sql : troca)
                    for (const QString& v : varreduras(sql))
                        r << QStringLiteral("%1: %2\n    %3").arg(acao.nome, v, sql);
        banco::executa("USE " + banco::nome());
        return r;
    }
    static QString* s_visoes;
};
QString* Escala::s_visoes = nullptr;

TEST_F(Escala, NenhumaInstrucaoDasJanelasVarreTabelaGrande)
{
    // The size makes the check bite: the roll-call tables are large, and a
    // statement without a usable index is caught on them.
    for (const char* tabela : { "lista_es", "chamada" })
        ASSERT_GT(banco::valor(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabela))).toLongLong(),
            5 * kGrande)
            << tabela;
    EXPECT_FALSE(varreduras(QStringLiteral("select count(*) from lista_es where contato='S'")).isEmpty());

    for (const QString& nomeBanco : { banco::nome(), *s_visoes }) {
        const QStringList v = varredurasDasAcoes(nomeBanco);
        EXPECT_TRUE(v.isEmpty()) << qPrintable(nomeBanco) << "\n" << qPrintable(v.join(QLatin1Char('\n')));
    }
}

TEST_F(Escala, CadaIgrejaTemSuaHistoriaCompleta)
{
    // Ten churches beside the demo's two, each 300 members in 10 classes
    // opened on 52 Sabbaths, every roll-call row under a header of its church,
    // class and date, every student in a class of the same church.
    EXPECT_EQ(banco::linhas("SELECT COUNT(*), COUNT(DISTINCT igreja) FROM membro WHERE igreja > 2"),
        QStringList { "3000|10" });
    EXPECT_EQ(banco::valor("SELECT COUNT(*) FROM chamada_es WHERE igreja > 2"), "5200");
    EXPECT_EQ(banco::valor("SELECT COUNT(*) FROM lista_es l LEFT JOIN chamada_es e ON e.codigo = l.chamada "
                           "WHERE l.igreja > 2 AND (e.codigo IS NULL OR e.igreja <> l.igreja OR e.classe <> l.classe "
                           "OR e.datamov <> l.dtchama)"),
        "0");
    EXPECT_EQ(banco::valor("SELECT COUNT(*) FROM membro m JOIN classe c ON c.codigo = m.classe "
                           "WHERE m.igreja > 2 AND c.igreja <> m.igreja"),
        "0");
    // About five visits a week, each with two requests.
    EXPECT_EQ(banco::valor("SELECT COUNT(*) FROM visita WHERE igreja > 2"), "2600");
    EXPECT_EQ(banco::valor("SELECT COUNT(*) FROM visita_solicita WHERE igreja > 2"), "5200");
}

TEST(Conferencia, AMesmaSementeDaAsMesmasLinhas)
{
    const QString outro = banco::nome() + QStringLiteral("_semente");
    banco::executa(QStringLiteral("CREATE DATABASE IF NOT EXISTS `%1`; USE `%1`").arg(outro));
    banco::recriaEsquema();
    conferencia::Tamanho t;
    t.igrejas = 2;
    t.anos = 1;
    t.membros = 30;
    t.classes = 3;
    const QString tabelas = QStringLiteral("membro, familia, lista_es, amigo, visita, visita_solicita, estudo");
    auto somas = [&](unsigned semente) {
        banco::esvazia();
        t.semente = semente;
        conferencia::gera(t);
        return banco::linhas("CHECKSUM TABLE " + tabelas);
    };
    const QStringList primeira = somas(7);
    EXPECT_EQ(somas(7), primeira);
    EXPECT_NE(somas(8), primeira);
    banco::executa(QStringLiteral("DROP DATABASE `%1`; USE %2").arg(outro, banco::nome()));
}

} // namespace
