// The weekly roll call of a class and the Sabbath School summary it opens.
#include <atomic>
#include <chrono>
#include <thread>

#include <mysql.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "app/principal.h"
#include "escola_sabatina/chamada.h"
#include "escola_sabatina/participa_classe.h"
#include "escola_sabatina/resumo_es.h"
#include "support/apoio.h"
#include "support/fixture.h"
#include "support/revezamento.h"
#include "widgets/grade_codigo.h"

// Texts read in the failure messages.
static void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

using apoio::enviados;

class Chamada : public TesteBanco {
protected:
    void SetUp() override
    {
        TesteBanco::SetUp();
        banco::insere("classe",
            { { "codigo", "3" }, { "igreja", "1" }, { "ativo", "S" }, { "numero", "2" }, { "descricao", "JOVENS" } });
        banco::insere("classe",
            { { "codigo", "4" }, { "igreja", "1" }, { "ativo", "S" }, { "numero", "1" }, { "descricao", "ADULTOS" } });
        banco::insere("classe",
            { { "codigo", "5" }, { "igreja", "2" }, { "ativo", "S" }, { "numero", "1" }, { "descricao", "OUTRA" } });
        for (auto [codigo, nome, classe, ativo] : { std::tuple { "1", "ANA", "3", "S" }, { "2", "BRUNO", "3", "S" },
                 { "3", "CARLA", "3", "S" }, { "4", "EVA", "3", "N" }, { "5", "DAVI", "1", "S" } })
            banco::insere("membro",
                { { "codigo", codigo }, { "nome", nome }, { "igreja", "1" }, { "classe", classe },
                    { "ativo", ativo } });
        banco::insere("aponta_perguntas",
            { { "ativo", "S" }, { "pergunta01", " Estudou a lição? " }, { "pergunta02", "Pequeno grupo?" },
                { "pergunta03", "Deu estudo?" }, { "cp01", "Lição" }, { "cp02", "PG" }, { "cp03", "Est." } });
        hoje(QDate(2015, 4, 18));
    }

    static void hoje(const QDate& d) { relogio::define(QDateTime(d, QTime(9, 30))); }

    /// The window shown on a quarter and a class, loaded.
    static void carrega(Tfrmchamadacompleta& j, const QString& trimestre, const QString& classe)
    {
        if (!j.isVisible()) {
            j.show();
            tela::processa();
        }
        j.ComboBox2->setCurrentText(trimestre);
        j.ComboBox1->setCurrentText(classe);
        j.BitBtn1->click();
    }

    static QString texto(GradeCodigo* g, int l, int c) { return g->modelo()->texto(l, c); }
    static QStringList coluna(GradeCodigo* g, int c)
    {
        QStringList r;
        for (int l = 0; l < g->modelo()->rowCount(); ++l)
            r << g->modelo()->texto(l, c);
        return r;
    }
    static QStringList rodape(GradeCodigo* g)
    {
        QStringList r;
        for (int c = 0; c < g->modelo()->columnCount(); ++c)
            r << g->modelo()->rodape(c);
        return r;
    }
    static void duploClique(GradeCodigo* g, int l, int c)
    {
        QTableView* v = g->visao();
        const QRect r = v->visualRect(g->modelo()->index(l, c));
        // A double click comes after the press of its first click.
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, r.center());
        tela::processa();
    }
    static QStringList marcas()
    {
        return banco::linhas("select aluno,dtchamada,presenca from chamada order by aluno,dtchamada");
    }
};

TEST(ChamadaTexto, StatementsAsTheWindowSendsThem)
{
    const QDate d(2015, 4, 4);
    std::array<QString, 10> v;
    v.fill("0");
    v[0] = "12";
    v[1] = "";
    const std::pair<QString, QString> casos[] = {
        { sqlClassesChamada("1"),
            "select codigo,descricao,numero from classe where igreja='1' and ativo='S' and codigo<>'1' order by "
            "numero" },
        { sqlAlunosChamada("3"),
            "select a.codigo,a.nome from membro a where ((a.classe='3') and (a.ativo='S')) order by a.nome" },
        { sqlPresencaChamada("7", d),
            "select a.presenca,a.codigo from chamada a where ((a.aluno='7') and (a.dtchamada='2015-04-04')) limit "
            "0,1" },
        { sqlApontamentosChamada(d, "3"),
            "select a.* from apontamentos a where a.dtchamada='2015-04-04' and a.codclasse='3' limit 0,1" },
        { sqlCodigoChamada("7", d),
            "select a.codigo from chamada a where ((a.aluno='7') and (a.dtchamada='2015-04-04')) limit 0,1" },
        { sqlAtualizaChamada("P", "9"), "UPDATE chamada SET presenca='P' where codigo='9'" },
        { sqlInsereChamada("7", d, "F"),
            "INSERT INTO chamada (codigo, aluno, dtchamada, presenca, sincro) VALUES (NULL,'7','2015-04-04','F','N')" },
        { sqlCodigoApontamentos(d, "3"),
            "select a.codigo from apontamentos a where a.dtchamada='2015-04-04' and a.codclasse='3' limit 0,1" },
        { sqlAtualizaApontamentos(v, "2"),
            "UPDATE apontamentos SET "
            "p01='12',p02='',p03='0',p04='0',p05='0',p06='0',p07='0',p08='0',p09='0',p10='0' where codigo='2'" },
        { sqlInsereApontamentos("3", d, v),
            "INSERT INTO apontamentos (codigo, codclasse, dtchamada, p01,p02,p03,p04,p05,p06,p07,p08,p09,p10, sincro) "
            "VALUES (NULL,'3','2015-04-04','12','','0','0','0','0','0','0','0','0','N')" },
        { sqlAlunosResumo("1"),
            "select count(a.codigo) as nalunos,a.classe from membro a where igreja='1' and ativo='S' group by "
            "classe order by classe" },
        { sqlPresentesResumo(d),
            "select count(a.codigo) as nalunos,b.classe from chamada a, membro b where ( (a.aluno=b.codigo) and "
            "(a.dtchamada='2015-04-04') and (a.presenca='P')) group by b.classe order by b.classe" },
        { sqlApontamentosResumo(d),
            "select a.p01,a.p02,a.p03,a.p04,a.p05,a.p06,a.p07,a.p08,a.p09,a.p10,a.codclasse from apontamentos a "
            "where ( (a.dtchamada='2015-04-04'))"
            " order by a.codclasse" },
    };
    for (const auto& [feito, esperado] : casos)
        EXPECT_EQ(feito, esperado);
    EXPECT_EQ(sqlInsereChamada("7' or '1", d, "P"),
        "INSERT INTO chamada (codigo, aluno, dtchamada, presenca, sincro) VALUES (NULL,'7\\' or \\'1','2015-04-04',"
        "'P','N')");
}

TEST_F(Chamada, QuarterListFollowsTodayAndTheSabbathColumnsStopAtToday)
{
    struct Caso {
        QDate hoje;
        QString selecionado;
        int itens;
        QString periodo;
    };
    const Caso casos[] = {
        // The Sunday after the last Sabbath of 2 Trim. 2015 lies in no quarter.
        { { 2015, 6, 28 }, "1 Trim. 2015", 21, "03/01/2015 à 28/03/2015" },
        { { 2015, 7, 4 }, "3 Trim. 2015", 21, "04/07/2015 à 26/09/2015" },
        // The list goes on past 2020 through the quarter after today's.
        { { 2026, 12, 12 }, "4 Trim. 2026", 49, "19/09/2026 à 12/12/2026" },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.hoje.toString().toStdString());
        hoje(c.hoje);
        Tfrmchamadacompleta j;
        j.show();
        tela::processa();
        EXPECT_EQ(j.ComboBox2->currentText(), c.selecionado);
        ASSERT_EQ(j.ComboBox2->count(), c.itens);
        EXPECT_EQ(j.ComboBox2->itemText(20), "1 Trim. 2020");
        EXPECT_EQ(j.trimestres()[20].primeiro, QDate(2019, 12, 28));
        EXPECT_EQ(j.trimestres()[20].ultimo, QDate(2020, 3, 21));
        EXPECT_EQ(j.Label3->text(), "00/00/0000 à 00/00/0000");
        j.BitBtn1->click();
        EXPECT_EQ(j.Label3->text(), c.periodo);
        EXPECT_EQ(j.ComboBox1->itemText(0), "001 ADULTOS");
        EXPECT_EQ(j.ComboBox1->count(), 2);
    }

    hoje(QDate(2015, 4, 18));
    Tfrmchamadacompleta j;
    carrega(j, "2 Trim. 2015", "002 JOVENS");
    const ModeloGradeCodigo* m = j.NextGrid1->modelo();
    ASSERT_EQ(m->columnCount(), 5);
    EXPECT_EQ(m->titulo(0), "Aluno|Código");
    EXPECT_EQ(m->titulo(2), "Registro de Presença|Sáb 01;04/04/15");
    EXPECT_EQ(m->titulo(3), "Registro de Presença|Sáb 02;11/04/15");
    EXPECT_EQ(m->titulo(4), "Registro de Presença|Sáb 03;18/04/15");
    EXPECT_EQ(j.NextGrid2->modelo()->titulo(4), "Registro de Apontamentos|Sáb 03;18/04/15");
    EXPECT_EQ(coluna(j.NextGrid1, 1), QStringList({ "ANA", "BRUNO", "CARLA" }));
    EXPECT_EQ(coluna(j.NextGrid2, 1), QStringList({ "Estudou a lição?", "Pequeno grupo?", "Deu estudo?" }));
    EXPECT_EQ(dataDoTitulo(m->titulo(4)), QDate(2015, 4, 18));

    // A quarter still to come: only the fixed columns, and saving writes nothing.
    carrega(j, "3 Trim. 2015", "002 JOVENS");
    EXPECT_EQ(j.NextGrid1->modelo()->columnCount(), 2);
    j.BitBtn2->click();
    EXPECT_EQ(banco::valor("select count(*) from chamada"), "0");
    EXPECT_EQ(banco::valor("select count(*) from apontamentos"), "0");
}

TEST_F(Chamada, MarksByMouseAndKeyboardAreSavedOncePerStudentAndDate)
{
    banco::insere("chamada", { { "aluno", "2" }, { "dtchamada", "2015-04-04" }, { "presenca", "J" } });
    Tfrmchamadacompleta j;
    j.show();
    tela::processa();
    unsigned long long idas = data10->mysqldata.idas();
    carrega(j, "2 Trim. 2015", "002 JOVENS");
    EXPECT_LE(data10->mysqldata.idas() - idas, 2u) << "loading is two exchanges";
    EXPECT_EQ(enviados("myapresente").size(), 9);
    GradeCodigo* g = j.NextGrid1;
    EXPECT_EQ(coluna(g, 2), QStringList({ "", "J", "" }));

    // Double click cycles: empty, F, P, J, F; the fixed columns ignore it.
    QStringList vistos;
    for (int i = 0; i < 4; ++i) {
        duploClique(g, 0, 2);
        vistos << texto(g, 0, 2);
    }
    EXPECT_EQ(vistos, QStringList({ "F", "P", "J", "F" }));
    j.NextGrid1DblClick(0, 1);
    EXPECT_EQ(texto(g, 0, 1), "ANA");

    // The keyboard alone: each mark moves on to the next student.
    g->visao()->setFocus();
    g->defineCelulaAtual(0, 3);
    for (char k : { 'p', 'J', ' ' })
        QTest::keyClick(g->visao(), k);
    EXPECT_EQ(coluna(g, 3), QStringList({ "P", "J", " " }));
    QTest::keyClick(g->visao(), Qt::Key_Right);
    QTest::keyClick(g->visao(), Qt::Key_Up);
    QTest::keyClick(g->visao(), Qt::Key_Up);
    for (char k : { 'P', 'p', 'x', 'f' })
        QTest::keyClick(g->visao(), k);
    EXPECT_EQ(coluna(g, 4), QStringList({ "P", "P", "F" }));
    EXPECT_EQ(rodape(g), QStringList({ "", "", "0", "1", "2" })) << "only P counts";

    // Activity answers through the input box; a cancelled box keeps the cell.
    GradeCodigo* a = j.NextGrid2;
    roteiro().digitaEntrada("12");
    duploClique(a, 0, 2);
    a->visao()->setFocus();
    a->defineCelulaAtual(2, 3);
    roteiro().digitaEntrada("5");
    QTest::keyClick(a->visao(), 'a');
    QTest::keyClick(a->visao(), 'A');
    ASSERT_EQ(roteiro().caixas.size(), 3u);
    EXPECT_EQ(roteiro().caixas[0].titulo, "Apontamento 04/04/15");
    EXPECT_EQ(roteiro().caixas[0].texto, "Estudou a lição?");
    EXPECT_EQ(roteiro().caixas[1].titulo, "Apontamento 11/04/15");
    EXPECT_EQ(texto(a, 0, 2), "12");
    EXPECT_EQ(texto(a, 2, 3), "5");

    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        roteiro().limpa();
        data10->mysqldata.registro().clear();
        idas = data10->mysqldata.idas();
        j.BitBtn2->click();
        EXPECT_EQ(roteiro().textos(), std::vector<QString> { "Concluído com Sucesso" });
        EXPECT_LE(data10->mysqldata.idas() - idas, 2u) << "reads, then writes with the commit";
        EXPECT_TRUE(j.BitBtn2->isEnabled());
        EXPECT_TRUE(j.gravado());
        // Blank and a space are stored as F; one row per student and date.
        EXPECT_EQ(marcas(),
            QStringList({ "1|2015-04-04|F", "1|2015-04-11|P", "1|2015-04-18|P", "2|2015-04-04|J", "2|2015-04-11|J",
                "2|2015-04-18|P", "3|2015-04-04|F", "3|2015-04-11|F", "3|2015-04-18|F" }));
        EXPECT_EQ(banco::linhas("select codclasse,dtchamada,p01,p02,p03,p04,p05,p06,p07,p08,p09,p10 from "
                                "apontamentos order by dtchamada"),
            QStringList({ "3|2015-04-04|12|||0|0|0|0|0|0|0", "3|2015-04-11|||5|0|0|0|0|0|0|0",
                "3|2015-04-18||||0|0|0|0|0|0|0" }));
    }
    EXPECT_TRUE(enviados("exemysql").contains("UPDATE chamada SET presenca='J' where codigo='1'"));
    EXPECT_EQ(banco::valor("select sincro from chamada where aluno=3 limit 1"), "N");

    // Reopened: the same marks and answers.
    Tfrmchamadacompleta outra;
    carrega(outra, "2 Trim. 2015", "002 JOVENS");
    EXPECT_EQ(coluna(outra.NextGrid1, 3), QStringList({ "P", "J", "F" }));
    EXPECT_EQ(coluna(outra.NextGrid2, 2), QStringList({ "12", "", "" }));
    EXPECT_EQ(rodape(outra.NextGrid1), QStringList({ "", "", "0", "1", "2" }));
}

/// Kills the program's connection while it waits on the server inside a save.
class Assassino {
public:
    explicit Assassino(unsigned long alvo)
        : m_alvo(alvo)
        , m_fio([this] { roda(); })
    {
    }
    ~Assassino() { m_fio.join(); }
    std::atomic<bool> matou { false };

private:
    void roda()
    {
        MYSQL* m = mysql_init(nullptr);
        if (!mysql_real_connect(m, "localhost", "root", "", nullptr, 0, nullptr, 0)) {
            mysql_close(m);
            return;
        }
        const QByteArray espera = QStringLiteral("select count(*) from information_schema.processlist where id=%1 "
                                                 "and state='User sleep'")
                                      .arg(m_alvo)
                                      .toUtf8();
        for (int i = 0; i < 500 && !matou; ++i) {
            if (mysql_query(m, espera.constData()) == 0) {
                MYSQL_RES* r = mysql_store_result(m);
                MYSQL_ROW linha = r ? mysql_fetch_row(r) : nullptr;
                const bool achou = linha && QByteArray(linha[0]) != "0";
                if (r)
                    mysql_free_result(r);
                if (achou) {
                    mysql_query(m, QStringLiteral("KILL %1").arg(m_alvo).toUtf8().constData());
                    matou = true;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        mysql_close(m);
    }
    unsigned long m_alvo;
    std::thread m_fio;
};

TEST_F(Chamada, ChangesAfterASaveAskAgainAndALostServerLeavesTheStoredMarks)
{
    Tfrmchamadacompleta j;
    carrega(j, "2 Trim. 2015", "002 JOVENS");
    j.NextGrid1DblClick(0, 2);
    j.BitBtn2->click();
    const QStringList antes = marcas();
    ASSERT_EQ(antes.size(), 9);

    // Closing right after the save asks nothing; after a change it asks.
    j.NextGrid1KeyPress(1, 2, "p");
    roteiro().limpa();
    roteiro().responde(false);
    j.close();
    EXPECT_EQ(roteiro().textos(), std::vector<QString> { "Deseja SAIR sem Gravar?" });
    EXPECT_TRUE(j.isVisible());

    // The server goes away while the writes are on their way.
    banco::executa("CREATE TRIGGER espera_apontamento BEFORE UPDATE ON apontamentos FOR EACH ROW SET @x = SLEEP(5)");
    roteiro().limpa();
    {
        Assassino assassino(mysql_thread_id(data10->mysqldata.handle()));
        j.BitBtn2->click();
        tela::processa();
        EXPECT_TRUE(assassino.matou);
    }
    banco::executa("DROP TRIGGER espera_apontamento");
    EXPECT_FALSE(roteiro().erros().empty());
    for (const QString& t : roteiro().textos())
        EXPECT_NE(t, "Concluído com Sucesso");
    EXPECT_TRUE(j.BitBtn2->isEnabled());
    EXPECT_EQ(marcas(), antes);
    EXPECT_EQ(banco::linhas("select p01 from apontamentos"), QStringList({ "", "", "" }));

    // Still not saved: leaving asks; Yes closes.
    roteiro().limpa();
    j.close();
    EXPECT_EQ(roteiro().textos(), std::vector<QString> { "Deseja SAIR sem Gravar?" });
    EXPECT_FALSE(j.isVisible());
}

// The link loses the save's last exchange (writes, marker, commit): when the
// server ran it, the marker found after reconnecting makes it a success, shown
// once and stored once; when it never arrived, nothing is stored and it is said.
TEST_F(Chamada, ASaveWhoseLastExchangeIsLostIsSettledByItsMarker)
{
    Revezamento link;
    conectaPeloRevezamento(link);
    Tfrmchamadacompleta j;
    carrega(j, "2 Trim. 2015", "002 JOVENS");
    j.NextGrid1DblClick(0, 2);

    link.perdeResposta("COMMIT");
    roteiro().limpa();
    j.BitBtn2->click();
    EXPECT_EQ(link.perdas(), 1);
    EXPECT_EQ(roteiro().textos(), std::vector<QString> { "Concluído com Sucesso" });
    EXPECT_TRUE(j.gravado());
    EXPECT_EQ(marcas().size(), 9);
    EXPECT_EQ(banco::valor("select count(*) from apontamentos"), "3");

    j.NextGrid1KeyPress(1, 2, "p");
    const QStringList antes = marcas();
    link.perdePedido("COMMIT");
    roteiro().limpa();
    j.BitBtn2->click();
    EXPECT_EQ(link.perdas(), 2);
    EXPECT_EQ(roteiro().erros(), std::vector<QString> { "A gravação não foi concluída. Nada foi gravado." });
    EXPECT_EQ(roteiro().textos().size(), 1u);
    EXPECT_FALSE(j.gravado());
    EXPECT_EQ(marcas(), antes);
}

TEST_F(Chamada, NoClassListedLeavesTheButtonsInert)
{
    banco::executa("UPDATE classe SET ativo='N'");
    Tfrmchamadacompleta j;
    carrega(j, "2 Trim. 2015", "");
    j.BitBtn2->click();
    j.BitBtn3->click();
    EXPECT_FALSE(j.carregado());
    EXPECT_TRUE(tela::janelasAbertas().isEmpty());
    EXPECT_TRUE(roteiro().caixas.empty());
}

TEST_F(Chamada, SummaryCountsAndPercentagesPerClassAndSabbath)
{
    hoje(QDate(2015, 4, 14));
    // ADULTOS: eight students, six present on the second Sabbath.
    for (int i = 10; i < 18; ++i) {
        banco::insere("membro",
            { { "codigo", QString::number(i) }, { "nome", "ALUNO" }, { "igreja", "1" }, { "classe", "4" },
                { "ativo", "S" } });
        banco::insere("chamada",
            { { "aluno", QString::number(i) }, { "dtchamada", "2015-04-11" },
                { "presenca", i < 16 ? "P" : (i == 16 ? "J" : "F") } });
    }
    banco::insere("apontamentos",
        { { "codclasse", "4" }, { "dtchamada", "2015-04-11" }, { "p01", "4" }, { "p02", "2,5" }, { "p03", "1.000" } });

    Tfrmchamadacompleta j;
    j.show();
    tela::processa();
    j.ComboBox2->setCurrentText("2 Trim. 2015");
    bool visto = false;
    tela::quandoAbrir("frmResumoES", [&](QDialog* d) {
        visto = true;
        auto* r = static_cast<TfrmResumoES*>(d);
        const ModeloGradeCodigo* m = r->NextGrid1->modelo();
        ASSERT_EQ(m->columnCount(), 19);
        EXPECT_EQ(m->titulo(3), "Sáb 01 04/04/15|Presença|Num.");
        EXPECT_EQ(m->titulo(6), "Sáb 01 04/04/15|Lição|Per%");
        EXPECT_EQ(m->titulo(11), "Sáb 02 11/04/15|Presença|Num.");
        EXPECT_EQ(colunaResumo(2, 0, 3), 11);
        ASSERT_EQ(m->rowCount(), 2);
        EXPECT_EQ(m->linha(0).mid(0, 3), QStringList({ "4", "001 ADULTOS", "8" }));
        EXPECT_EQ(m->linha(0).mid(11), QStringList({ "6", "75%", "4", "50%", "2,5", "0%", "1.000", "12.500%" }));
        EXPECT_EQ(m->linha(0).mid(3, 8), QStringList({ "0", "0%", "0", "0%", "0", "0%", "0", "0%" }));
        EXPECT_EQ(m->linha(1).mid(0, 3), QStringList({ "3", "002 JOVENS", "3" }));
        EXPECT_EQ(m->linha(1).mid(11), QStringList({ "0", "0%", "0", "0%", "0", "0%", "0", "0%" }));
        EXPECT_EQ(m->rodape(2), "11");
        EXPECT_EQ(m->rodape(11), "6");
        EXPECT_EQ(m->rodape(12), "");
        EXPECT_EQ(m->rodape(15), "0") << "a count that is not whole adds nothing";
        EXPECT_EQ(m->rodape(17), "1000");
        EXPECT_EQ(r->Label1->text(), "Membros não Matriculados = 1");
    });
    const unsigned long long idas = data10->mysqldata.idas();
    j.BitBtn4->click();
    EXPECT_TRUE(visto);
    EXPECT_LE(data10->mysqldata.idas() - idas, 1u);
    EXPECT_TRUE(roteiro().erros().empty());
}

} // namespace

namespace {

TEST_F(Chamada, OpenedFromTheMenuAndTheToolBarAndOpensTheClassMembers)
{
    Tfrmprincipal p;
    p.show();
    tela::processa();
    p.item("2.2")->trigger();
    p.findChild<QToolButton*>("JvSpeedItem3")->click();
    EXPECT_EQ(tela::janelasAbertas(), QStringList({ "frmchamadacompleta", "frmchamadacompleta" }));
    // An item hidden by the user's level: the button does nothing.
    tela::limpaJanelas();
    p.item("2.2")->setVisible(false);
    p.findChild<QToolButton*>("JvSpeedItem3")->click();
    EXPECT_TRUE(tela::janelasAbertas().isEmpty());

    // "&Alunos" shows the class's members only once loaded, and loads again after.
    Tfrmchamadacompleta j;
    j.show();
    tela::processa();
    j.ComboBox1->setCurrentText("002 JOVENS");
    j.BitBtn3->click();
    EXPECT_TRUE(tela::janelasAbertas().isEmpty());
    EXPECT_TRUE(j.carregado());
    tela::quandoAbrir("frmparticipa_classe", [](QDialog* d) {
        auto* c = static_cast<Tfrmparticipa_classe*>(d);
        EXPECT_EQ(c->Edit1->text(), "3");
        EXPECT_EQ(c->Edit2->text(), "002 JOVENS");
        banco::executa("UPDATE membro SET classe=3 WHERE codigo=5");
    });
    j.BitBtn3->click();
    EXPECT_EQ(tela::janelasAbertas(), QStringList({ "frmparticipa_classe" }));
    EXPECT_EQ(coluna(j.NextGrid1, 1), QStringList({ "ANA", "BRUNO", "CARLA", "DAVI" }));
    EXPECT_TRUE(roteiro().erros().empty());
}

} // namespace
