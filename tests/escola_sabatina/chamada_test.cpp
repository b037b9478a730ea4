// The weekly roll call of a class and the Sabbath School summary it opens.
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include <mysql.h>

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "app/principal.h"
#include "escola_sabatina/abertura.h"
#include "escola_sabatina/chamada.h"
#include "escola_sabatina/participa_classe.h"
#include "escola_sabatina/resumo_es.h"
#include "forms/tamanhos.h"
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

// Church 1 has JOVENS (code 3, number 2) and ADULTOS (code 4, number 1); class 5 belongs to church
// 2. The clock sits on 18/04/2015, the third Sabbath of 2 Trim. 2015.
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
        // Member 4 is inactive and member 5 sits in class 1, which the class list excludes, so
        // JOVENS loads members 1 to 3. The last test moves member 5 in.
        for (auto [codigo, nome, classe, ativo] : { std::tuple { "1", "ANA", "3", "S" }, { "2", "BRUNO", "3", "S" },
                 { "3", "CARLA", "3", "S" }, { "4", "EVA", "3", "N" }, { "5", "DAVI", "1", "S" } })
            banco::insere("membro",
                { { "codigo", codigo }, { "nome", nome }, { "igreja", "1" }, { "classe", classe },
                    { "ativo", ativo } });
        // The padded first question shows trimmed in the answers grid. cp01 to cp03 are the short
        // labels used in the summary headings.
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

    // These helpers read the grid's model, not the view, so hidden or scrolled cells read the
    // same.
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
        // Delivers the queued events before the caller reads the cell.
        tela::processa();
    }
    static QStringList marcas()
    {
        // Each stored mark reads as "aluno|date|presence", in a fixed order so lists compare
        // directly.
        return banco::linhas("select aluno,dtchamada,presenca from chamada order by aluno,dtchamada");
    }
};

TEST(ChamadaTexto, StatementsAsTheWindowSendsThem)
{
    const QDate d(2015, 4, 4);
    std::array<QString, 10> v;
    // Unset answers go out as '0'. v[1] shows that an empty answer goes out as ''.
    v.fill("0");
    v[0] = "12";
    v[1] = "";
    // The statements ending in "for update" lock the rows a save compares against.
    const std::pair<QString, QString> casos[] = {
        { sqlClassesChamada("1"),
            "select codigo,descricao,numero from classe where igreja='1' and ativo='S' and codigo<>'1' order by "
            "numero" },
        { sqlTrimestresChamada("1"), "select codigo,datai,dataf from trimestre where igreja='1' order by codigo" },
        { sqlAlunosChamada("3"),
            "select a.codigo,a.nome from membro a where ((a.classe='3') and (a.ativo='S')) order by a.nome" },
        { sqlPresencaChamada("7", d),
            "select a.presenca,a.codigo from chamada a where ((a.aluno='7') and (a.dtchamada='2015-04-04')) limit "
            "0,1" },
        { sqlApontamentosChamada(d, "3"),
            "select a.* from apontamentos a where a.dtchamada='2015-04-04' and a.codclasse='3' limit 0,1" },
        { sqlConfereChamada("7", d),
            "select a.presenca,a.codigo from chamada a where ((a.aluno='7') and (a.dtchamada='2015-04-04')) limit "
            "0,1 for update" },
        { sqlConfereApontamentos(d, "3"),
            "select a.* from apontamentos a where a.dtchamada='2015-04-04' and a.codclasse='3' limit 0,1 for update" },
        { sqlAtualizaChamada("P", "9"), "UPDATE chamada SET presenca='P' where codigo='9'" },
        { sqlInsereChamada("7", d, "F"),
            "INSERT INTO chamada (codigo, aluno, dtchamada, presenca, sincro) VALUES (NULL,'7','2015-04-04','F','N')" },
        { sqlAtualizaApontamentos({ { 1, "12" }, { 3, "" } }, "2"),
            "UPDATE apontamentos SET p01='12',p03='' where codigo='2'" },
        { sqlInsereApontamentos("3", d, v),
            "INSERT INTO apontamentos (codigo, codclasse, dtchamada, p01,p02,p03,p04,p05,p06,p07,p08,p09,p10, sincro) "
            "VALUES (NULL,'3','2015-04-04','12','','0','0','0','0','0','0','0','0','N')" },
        { sqlMarcasNaLista("1", d, { "7", "8" }),
            "UPDATE lista_es l JOIN chamada c ON c.aluno=l.aluno AND c.dtchamada=l.dtchama SET l.presenca=c.presenca "
            "WHERE l.igreja='1' AND l.dtchama='2015-04-04' AND l.aluno IN ('7','8')" },
        { sqlContaPresentes("1", "3", d),
            "UPDATE chamada_aponta a SET a.p01=(SELECT COUNT(*) FROM lista_es l WHERE l.chamada=a.chamada AND "
            "l.presenca='P'), a.numalunos=(SELECT COUNT(*) FROM lista_es l WHERE l.chamada=a.chamada) WHERE "
            "a.igreja='1' AND a.classe='3' AND a.datamov='2015-04-04'" },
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
    // A quote inside a value is escaped with a backslash, so "7' or '1" stays one string value.
    EXPECT_EQ(sqlInsereChamada("7' or '1", d, "P"),
        "INSERT INTO chamada (codigo, aluno, dtchamada, presenca, sincro) VALUES (NULL,'7\\' or \\'1','2015-04-04',"
        "'P','N')");
    // The student list of sqlCompletaLista is escaped the same way.
    EXPECT_TRUE(sqlCompletaLista("1", "3", d, { "7' or '1" }).contains("c.aluno IN ('7\\' or \\'1')"));
}

TEST(ChamadaTexto, ActivityAnswersAreWholeNumbersUpTo9999)
{
    // Surrounding spaces and leading zeros are dropped, and blank input gives an empty answer.
    // Signs, separators, letters, 10000 and above, and numbers too long for any integer all give a
    // null string.
    const std::pair<QString, QString> casos[] = { { "12", "12" }, { " 0042 ", "42" }, { "0", "0" }, { "9999", "9999" },
        { "", "" }, { "  ", "" }, { "10000", QString() }, { "-1", QString() }, { "+5", QString() },
        { "2,5", QString() }, { "1.000", QString() }, { "abc", QString() }, { "99999999999999999999", QString() } };
    for (const auto& [digitado, guardado] : casos) {
        SCOPED_TRACE(digitado.toStdString());
        EXPECT_EQ(respostaAtividade(digitado), guardado);
        // isNull tells "accepted as empty" from "refused", because QString() and "" compare equal.
        EXPECT_EQ(respostaAtividade(digitado).isNull(), guardado.isNull());
    }
}

TEST(ChamadaTexto, TheQuartersAreTheChurchsOwnAfter2020)
{
    // The church opened the quarters of 2026: the third from 04/07 to 02/10
    // (a Saturday), the fourth from 01/10 (a Thursday) to 01/01/2027, and
    // the fourth again, by mistake earlier, from 10/10.
    const std::vector<TrimestreIgreja> daIgreja { { "5", { 2026, 7, 4 }, { 2026, 10, 2 } },
        { "6", { 2026, 10, 10 }, { 2026, 12, 31 } }, { "7", { 2026, 10, 1 }, { 2027, 1, 1 } },
        { "8", { 2027, 1, 5 }, {} } };
    // Built for 27/12/2026: 21 quarters of 91 days, then 28 calendar quarters from 2 Trim. 2020 to
    // 1 Trim. 2027.
    const std::vector<TrimestreChamada> lista = trimestresChamada({ 2026, 12, 27 }, daIgreja);
    ASSERT_EQ(lista.size(), 21u + 28u) << "through 1 Trim. 2027";
    // Returns an empty TrimestreChamada when no item matches, so a missing quarter fails on its
    // dates.
    auto acha = [&](const QString& item) {
        for (const TrimestreChamada& t : lista)
            if (t.item() == item)
                return t;
        return TrimestreChamada {};
    };
    struct Caso {
        QString item;
        QDate primeiro, ultimo;
        QString codigo;
        size_t sabados;
    };
    // sabados counts Sabbaths up to 27/12/2026, not the whole quarter, which is why the future 1
    // Trim. 2027 gives 0. In 3 Trim. 2026 the 13th Sabbath is 26/09, because 03/10 is past dataf.
    // In 4 Trim., code 7's 01/10 leads to the first Saturday, 03/10.
    const Caso casos[] = {
        // The 21 quarters of 91 days stay as they were.
        { "1 Trim. 2015", { 2015, 1, 3 }, { 2015, 3, 28 }, "", 13 },
        { "1 Trim. 2020", { 2019, 12, 28 }, { 2020, 3, 21 }, "", 13 },
        // Not opened by the church: thirteen Sabbaths from the quarter's first Saturday.
        { "2 Trim. 2020", { 2020, 4, 4 }, { 2020, 6, 27 }, "", 13 },
        { "1 Trim. 2026", { 2026, 1, 3 }, { 2026, 3, 28 }, "", 13 },
        // Opened: its own Sabbaths, the one opened last when there are two.
        { "3 Trim. 2026", { 2026, 7, 4 }, { 2026, 9, 26 }, "5", 13 },
        { "4 Trim. 2026", { 2026, 10, 3 }, { 2026, 12, 26 }, "7", 13 },
        // A quarter whose dates hold no Sabbath counts as not opened.
        { "1 Trim. 2027", { 2027, 1, 2 }, { 2027, 3, 27 }, "", 0 },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.item.toStdString());
        const TrimestreChamada t = acha(c.item);
        EXPECT_EQ(t.primeiro, c.primeiro);
        EXPECT_EQ(t.ultimo, c.ultimo);
        EXPECT_EQ(t.codigo, c.codigo);
        EXPECT_EQ(t.sabadosAte({ 2026, 12, 27 }).size(), c.sabados);
    }
    // Index 20 is the last 91-day quarter and index 21 the first calendar one.
    EXPECT_EQ(lista[20].item(), "1 Trim. 2020");
    EXPECT_EQ(lista[21].item(), "2 Trim. 2020");

    // The quarter whose first Sabbath is the latest not after today.
    const std::pair<QDate, QString> hoje[] = {
        { { 2015, 6, 28 }, "2 Trim. 2015" }, // the Sunday after its 13th Sabbath
        { { 2015, 7, 4 }, "3 Trim. 2015" },
        { { 2020, 3, 27 }, "1 Trim. 2020" },
        { { 2020, 4, 3 }, "1 Trim. 2020" },
        { { 2026, 10, 2 }, "3 Trim. 2026" },
        { { 2026, 12, 27 }, "4 Trim. 2026" },
        { { 2014, 12, 1 }, "1 Trim. 2015" },
    };
    // trimestreAtual returns an index into the list. 02/10/2026 stays in 3 Trim. 2026 because 4
    // Trim.'s first Sabbath is 03/10. A day before every quarter gives index 0.
    for (const auto& [dia, item] : hoje)
        EXPECT_EQ(lista[size_t(trimestreAtual(lista, dia))].item(), item) << dia.toString().toStdString();
}

TEST_F(Chamada, QuarterListFollowsTodayAndTheSabbathColumnsStopAtToday)
{
    // A church quarter of fourteen Sabbaths: the roll call and the summary show them all.
    banco::insere("trimestre",
        { { "codigo", "4" }, { "ativo", "S" }, { "igreja", "1" }, { "datai", "2026-10-03" },
            { "dataf", "2027-01-08" } });
    banco::insere("trimestre",
        { { "codigo", "5" }, { "ativo", "S" }, { "igreja", "2" }, { "datai", "2026-10-10" },
            { "dataf", "2027-01-08" } });
    struct Caso {
        QDate hoje;
        QString selecionado;
        int itens;
        QString escolhido; ///< chosen before loading ("": the one selected)
        QString periodo;
        int sabados;
    };
    // itens is the list length. It is 21 while today falls in the 91-day years; on 03/01/2027 it
    // reaches 50, running through 2 Trim. 2027, the quarter after today's. The period label shows
    // the first and last Sabbath, not dataf.
    const Caso casos[] = {
        // The Sunday after the last Sabbath of 2 Trim. 2015: the quarter just ended.
        { { 2015, 6, 28 }, "2 Trim. 2015", 21, "", "04/04/2015 à 27/06/2015", 13 },
        { { 2015, 7, 4 }, "3 Trim. 2015", 21, "", "04/07/2015 à 26/09/2015", 1 },
        // Past 2020 the church's quarters, through the one after today's.
        { { 2027, 1, 3 }, "1 Trim. 2027", 50, "4 Trim. 2026", "03/10/2026 à 02/01/2027", 14 },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.hoje.toString().toStdString());
        hoje(c.hoje);
        // A fresh window in each case, so its lists are built under that day's clock.
        Tfrmchamadacompleta j;
        j.show();
        tela::processa();
        EXPECT_EQ(j.ComboBox2->currentText(), c.selecionado);
        ASSERT_EQ(j.ComboBox2->count(), c.itens);
        EXPECT_EQ(j.ComboBox2->itemText(20), "1 Trim. 2020");
        // Until BitBtn1 loads, the period label holds this placeholder.
        EXPECT_EQ(j.Label3->text(), "00/00/0000 à 00/00/0000");
        if (!c.escolhido.isEmpty())
            j.ComboBox2->setCurrentText(c.escolhido);
        j.BitBtn1->click();
        EXPECT_EQ(j.Label3->text(), c.periodo);
        // Two fixed columns (code and name) plus one per Sabbath reached.
        EXPECT_EQ(j.NextGrid1->modelo()->columnCount(), 2 + c.sabados);
        EXPECT_EQ(j.ComboBox1->itemText(0), "001 ADULTOS");
        // Class 5 of church 2 and class 1 are absent.
        EXPECT_EQ(j.ComboBox1->count(), 2);
        bool visto = false;
        // The summary opened by BitBtn4 uses the same quarter: 3 fixed columns plus 8 per Sabbath.
        tela::quandoAbrir("frmResumoES", [&](QDialog* d) {
            visto = true;
            EXPECT_EQ(static_cast<TfrmResumoES*>(d)->NextGrid1->modelo()->columnCount(), 3 + c.sabados * 8);
        });
        j.BitBtn4->click();
        EXPECT_TRUE(visto);
    }

    hoje(QDate(2015, 4, 18));
    Tfrmchamadacompleta j;
    carrega(j, "2 Trim. 2015", "002 JOVENS");
    const ModeloGradeCodigo* m = j.NextGrid1->modelo();
    ASSERT_EQ(m->columnCount(), 5);
    // '|' splits the title into header rows, and ';' separates the Sabbath number from the date
    // that dataDoTitulo reads back.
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
    // The second member already has a stored 'J' on 04/04, which loads into his cell.
    banco::insere("chamada", { { "aluno", "2" }, { "dtchamada", "2015-04-04" }, { "presenca", "J" } });
    Tfrmchamadacompleta j;
    j.show();
    tela::processa();
    // idas counts round trips to the server. Loading must take at most two, even though it sends
    // nine presence reads (3 students × 3 Sabbaths).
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
    // A double click on a code or name cell leaves it unchanged.
    j.NextGrid1DblClick(0, 1);
    EXPECT_EQ(texto(g, 0, 1), "ANA");

    // The keyboard alone: each mark moves on to the next student.
    g->visao()->setFocus();
    // Starting at (0,3), each accepted key fills the cell and moves down one row. A space writes a
    // blank.
    g->defineCelulaAtual(0, 3);
    for (char k : { 'p', 'J', ' ' })
        QTest::keyClick(g->visao(), k);
    EXPECT_EQ(coluna(g, 3), QStringList({ "P", "J", " " }));
    // From the last row, Right and then Up twice put the cursor on (0,4).
    QTest::keyClick(g->visao(), Qt::Key_Right);
    QTest::keyClick(g->visao(), Qt::Key_Up);
    QTest::keyClick(g->visao(), Qt::Key_Up);
    // 'x' is not a mark and fills nothing. The other keys give P, P and F.
    for (char k : { 'P', 'p', 'x', 'f' })
        QTest::keyClick(g->visao(), k);
    EXPECT_EQ(coluna(g, 4), QStringList({ "P", "P", "F" }));
    // The footer counts P per Sabbath column: 0 for 04/04 (F, J, blank), 1 for 11/04, 2 for 18/04.
    EXPECT_EQ(rodape(g), QStringList({ "", "", "0", "1", "2" })) << "only P counts";

    // Activity answers through the input box; a cancelled box keeps the cell.
    GradeCodigo* a = j.NextGrid2;
    // digitaEntrada queues the text that the next input box returns.
    roteiro().digitaEntrada("12");
    duploClique(a, 0, 2);
    a->visao()->setFocus();
    a->defineCelulaAtual(2, 3);
    // 'a' on (2,3) takes the queued "5". 'A' then opens a third box with nothing queued; that box
    // is cancelled and changes no cell.
    roteiro().digitaEntrada("5");
    QTest::keyClick(a->visao(), 'a');
    QTest::keyClick(a->visao(), 'A');
    ASSERT_EQ(roteiro().caixas.size(), 3u);
    // The box title is "Apontamento" with the Sabbath's date, and its text is the question.
    EXPECT_EQ(roteiro().caixas[0].titulo, "Apontamento 04/04/15");
    EXPECT_EQ(roteiro().caixas[0].texto, "Estudou a lição?");
    EXPECT_EQ(roteiro().caixas[1].titulo, "Apontamento 11/04/15");
    EXPECT_EQ(texto(a, 0, 2), "12");
    EXPECT_EQ(texto(a, 2, 3), "5");

    // Only what changed is written: a cell loaded blank and left blank (or
    // set to a blank) is not, nor a Sabbath whose answers nobody touched.
    const QStringList esperadas { "1|2015-04-04|F", "1|2015-04-11|P", "1|2015-04-18|P", "2|2015-04-04|J",
        "2|2015-04-11|J", "2|2015-04-18|P", "3|2015-04-18|F" };
    // The second save of the same state must succeed while writing nothing.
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
        EXPECT_FALSE(j.alterado());
        EXPECT_EQ(marcas(), esperadas);
        // The 04/04 row has p01 12 and the 11/04 row has p03 5. Unset answers are '0', and the
        // untouched 18/04 gets no row.
        EXPECT_EQ(banco::linhas("select codclasse,dtchamada,p01,p02,p03,p04,p05,p06,p07,p08,p09,p10 from "
                                "apontamentos order by dtchamada"),
            QStringList({ "3|2015-04-04|12|||0|0|0|0|0|0|0", "3|2015-04-11|||5|0|0|0|0|0|0|0" }));
        const QStringList escritas
            = enviados("exemysql").filter(QRegularExpression("^(INSERT INTO|UPDATE) (chamada|apontamentos) "));
        // The first save makes six chamada inserts (3 + 2 + 1 per row) plus two apontamentos
        // inserts, 8 in all.
        EXPECT_EQ(escritas.size(), vez == 1 ? 8 : 0) << "the second save has nothing new to write";
    }
    EXPECT_EQ(banco::valor("select sincro from chamada where aluno=3 limit 1"), "N");

    // A mark stored and then cleared is stored as F; an answer changed goes alone.
    j.NextGrid1KeyPress(1, 2, " ");
    roteiro().digitaEntrada("7");
    j.NextGrid2DblClick(1, 2);
    data10->mysqldata.registro().clear();
    j.BitBtn2->click();
    EXPECT_EQ(banco::valor("select presenca from chamada where aluno=2 and dtchamada='2015-04-04'"), "F");
    EXPECT_TRUE(enviados("exemysql").contains("UPDATE apontamentos SET p02='7' where codigo='1'"));
    EXPECT_EQ(
        banco::valor("select concat_ws(',',p01,p02,p03) from apontamentos where dtchamada='2015-04-04'"), "12,7,");

    // Reopened: the same marks and answers.
    Tfrmchamadacompleta outra;
    carrega(outra, "2 Trim. 2015", "002 JOVENS");
    // The third row's 11/04 space was never stored, so it comes back empty, and the footers match
    // those above.
    EXPECT_EQ(coluna(outra.NextGrid1, 3), QStringList({ "P", "J", "" }));
    EXPECT_EQ(coluna(outra.NextGrid2, 2), QStringList({ "12", "7", "" }));
    EXPECT_EQ(rodape(outra.NextGrid1), QStringList({ "", "", "0", "1", "2" }));
}

TEST_F(Chamada, OnAnOpenedSabbathTheSaveMarksTheSabbathsListAndCounts)
{
    // 11/04/2015 opened for the church: JOVENS's header and counts, ANA and
    // BRUNO listed absent (CARLA joined the class afterwards). Another
    // church opened the same date; its rows are not ours.
    banco::insere("chamada_es",
        { { "codigo", "20" }, { "datamov", "2015-04-11" }, { "sabado", "02" }, { "classe", "3" }, { "trimestre", "7" },
            { "igreja", "1" } });
    // JOVENS's counts row for 11/04. The row for chamada 30 belongs to church 2 and must keep p01
    // 9 and numalunos NULL.
    banco::insere("chamada_aponta",
        { { "chamada", "20" }, { "datamov", "2015-04-11" }, { "sabado", "02" }, { "classe", "3" }, { "trimestre", "7" },
            { "igreja", "1" }, { "p01", "0" }, { "numalunos", "2" } });
    banco::insere("chamada_aponta",
        { { "chamada", "30" }, { "datamov", "2015-04-11" }, { "classe", "5" }, { "igreja", "2" }, { "p01", "9" } });
    for (auto [aluno, chamada, igreja] : { std::tuple { "1", "20", "1" }, { "2", "20", "1" }, { "1", "30", "2" } })
        banco::insere("lista_es",
            { { "dtchama", "2015-04-11" }, { "sabado", "02" }, { "aluno", aluno }, { "presenca", "F" },
                { "contato", "N" }, { "chamada", chamada }, { "classe", igreja == QString("1") ? "3" : "5" },
                { "trimestre", "7" }, { "igreja", igreja } });
    auto lista = [] {
        return banco::linhas("select igreja,aluno,dtchama,sabado,presenca,contato,chamada,classe,trimestre from "
                             "lista_es order by igreja,aluno,dtchama");
    };
    auto contagens = [] { return banco::linhas("select igreja,p01,numalunos from chamada_aponta order by igreja"); };

    Tfrmchamadacompleta j;
    carrega(j, "2 Trim. 2015", "002 JOVENS");
    // Marks in column 3 (11/04): P, J, P.
    for (auto [linha, marca] : { std::pair { 0, "p" }, { 1, "j" }, { 2, "p" } })
        j.NextGrid1KeyPress(linha, 3, marca);
    j.NextGrid1KeyPress(0, 2, "p"); // 04/04 was not opened: nothing of it in the list
    j.BitBtn2->click();
    // The two listed rows take their marks, the third student gets a row with the Sabbath's header
    // values, and church 2's row stays F.
    EXPECT_EQ(lista(),
        QStringList({ "1|1|2015-04-11|02|P|N|20|3|7", "1|2|2015-04-11|02|J|N|20|3|7", "1|3|2015-04-11|02|P|N|20|3|7",
            "2|1|2015-04-11|02|F|N|30|5|7" }));
    // JOVENS: p01 counts the 2 P marks out of numalunos 3.
    EXPECT_EQ(contagens(), QStringList({ "1|2|3", "2|9|NULL" }));

    // A later save follows; when its last statement fails nothing of it stays.
    j.NextGrid1KeyPress(0, 3, "f");
    // The trigger makes the final counts update fail, so the whole save rolls back: chamada and
    // lista_es keep P, and the window stays changed.
    banco::executa("CREATE TRIGGER recusa_contagem BEFORE UPDATE ON chamada_aponta FOR EACH ROW "
                   "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'recusada'");
    roteiro().limpa();
    j.BitBtn2->click();
    banco::executa("DROP TRIGGER recusa_contagem");
    EXPECT_FALSE(roteiro().erros().empty());
    EXPECT_EQ(banco::valor("select presenca from chamada where aluno=1 and dtchamada='2015-04-11'"), "P");
    EXPECT_EQ(banco::valor("select presenca from lista_es where aluno=1 and igreja=1"), "P");
    EXPECT_TRUE(j.alterado());
    // With the trigger dropped, the retried save writes the F and counts 1 present of 3.
    j.BitBtn2->click();
    EXPECT_EQ(banco::valor("select presenca from lista_es where aluno=1 and igreja=1"), "F");
    EXPECT_EQ(contagens(), QStringList({ "1|1|3", "2|9|NULL" }));
}

TEST_F(Chamada, TheSaveWritesWhatWasLoadedAndAnotherChoiceAsksFirst)
{
    Tfrmchamadacompleta j;
    carrega(j, "2 Trim. 2015", "002 JOVENS");
    j.NextGrid1KeyPress(0, 2, "p");
    roteiro().digitaEntrada("12");
    j.NextGrid2DblClick(0, 2);

    // Another class or quarter with the marks unsaved: Não keeps them and the choice.
    roteiro().limpa();
    // Three No answers are queued, one each for the class change, the quarter change and BitBtn3.
    // Each box defaults to No.
    roteiro().responde(false);
    roteiro().responde(false);
    roteiro().responde(false);
    j.ComboBox1->setCurrentText("001 ADULTOS");
    j.ComboBox2->setCurrentText("1 Trim. 2015");
    j.BitBtn3->click();
    EXPECT_EQ(roteiro().textos(), std::vector<QString>(3, "Deseja SAIR sem Gravar?"));
    for (const auto& c : roteiro().caixas)
        EXPECT_TRUE(c.padraoNao);
    EXPECT_TRUE(tela::janelasAbertas().isEmpty()) << "the class's members wait for the save";
    EXPECT_EQ(j.ComboBox1->currentText(), "002 JOVENS");
    EXPECT_EQ(j.ComboBox2->currentText(), "2 Trim. 2015");
    EXPECT_EQ(j.Label3->text(), "04/04/2015 à 27/06/2015");
    EXPECT_EQ(texto(j.NextGrid1, 0, 2), "P");

    // Whatever the lists show, the save writes the class and quarter loaded.
    {
        // The blocker changes the shown class without its signal, so nothing asks or reloads. The
        // save still writes class 3, the class loaded.
        const QSignalBlocker calado(j.ComboBox1);
        j.ComboBox1->setCurrentText("001 ADULTOS");
    }
    j.BitBtn2->click();
    EXPECT_EQ(marcas(), QStringList({ "1|2015-04-04|P" }));
    EXPECT_EQ(banco::linhas("select codclasse,dtchamada,p01 from apontamentos"), QStringList({ "3|2015-04-04|12" }));

    // Nothing unsaved: another choice loads at once; with changes, Sim loads it too.
    roteiro().limpa();
    // With nothing unsaved, switching away and back reloads at once: ADULTOS has no members,
    // JOVENS its three, and no box appears.
    j.ComboBox1->setCurrentText("002 JOVENS");
    j.ComboBox1->setCurrentText("001 ADULTOS");
    EXPECT_EQ(j.NextGrid1->modelo()->rowCount(), 0);
    j.ComboBox1->setCurrentText("002 JOVENS");
    EXPECT_EQ(coluna(j.NextGrid1, 1), QStringList({ "ANA", "BRUNO", "CARLA" }));
    EXPECT_TRUE(roteiro().caixas.empty());
    j.NextGrid1KeyPress(1, 2, "f");
    // This box is answered Sim. The unsaved F is dropped and 1 Trim. 2015 loads 13 Sabbaths plus 2
    // columns.
    j.ComboBox2->setCurrentText("1 Trim. 2015");
    EXPECT_EQ(roteiro().textos(), std::vector<QString> { "Deseja SAIR sem Gravar?" });
    EXPECT_EQ(j.NextGrid1->modelo()->columnCount(), 15);
    EXPECT_EQ(j.Label3->text(), "03/01/2015 à 28/03/2015");
    EXPECT_FALSE(j.alterado());
    EXPECT_EQ(marcas(), QStringList({ "1|2015-04-04|P" }));
}

TEST_F(Chamada, TwoWorkstationsOnOneClassLoseNoMark)
{
    Tfrmchamadacompleta primeira, segunda;
    carrega(primeira, "2 Trim. 2015", "002 JOVENS");
    carrega(segunda, "2 Trim. 2015", "002 JOVENS");

    // Different cells, the same answer row begun by both: both kept.
    primeira.NextGrid1KeyPress(0, 2, "p");
    roteiro().digitaEntrada("12");
    primeira.NextGrid2DblClick(0, 2);
    primeira.BitBtn2->click();
    segunda.NextGrid1KeyPress(1, 2, "j");
    roteiro().digitaEntrada("3");
    segunda.NextGrid2DblClick(1, 2);
    roteiro().limpa();
    segunda.BitBtn2->click();
    EXPECT_EQ(roteiro().textos(), std::vector<QString> { "Concluído com Sucesso" });
    EXPECT_EQ(marcas(), QStringList({ "1|2015-04-04|P", "2|2015-04-04|J" }));
    EXPECT_EQ(banco::linhas("select p01,p02 from apontamentos"), QStringList({ "12|3" }));

    // The same cell changed on both: the later save stops, writing nothing.
    const QString conflito = "A chamada desta classe foi alterada em outra estação. Recarregue.";
    struct Caso {
        const char* nome;
        std::function<void(Tfrmchamadacompleta&)> muda;
    };
    // Each case changes a cell on the first station and saves it, then changes the same cell on
    // the second, which loaded before that save.
    const Caso casos[] = {
        { "a mark", [](Tfrmchamadacompleta& j) { j.NextGrid1KeyPress(0, 2, "f"); } },
        { "a mark loaded blank", [](Tfrmchamadacompleta& j) { j.NextGrid1KeyPress(2, 3, "j"); } },
        { "an answer",
            [](Tfrmchamadacompleta& j) {
                roteiro().digitaEntrada("40");
                j.NextGrid2DblClick(0, 2);
            } },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Both stations reload, so each case compares against the state the previous case left.
        carrega(primeira, "2 Trim. 2015", "002 JOVENS");
        carrega(segunda, "2 Trim. 2015", "002 JOVENS");
        c.muda(primeira);
        primeira.BitBtn2->click();
        const QStringList guardadas = marcas();
        const QStringList respostas = banco::linhas("select p01,p02,p03 from apontamentos");
        c.muda(segunda);
        segunda.NextGrid1KeyPress(2, 4, "p"); // a cell nobody else touched goes nowhere either
        roteiro().limpa();
        // While the user reads the message no row is held any more.
        roteiro().aoMostrar = [](const Roteiro::Caixa&) {
            EXPECT_NO_THROW(banco::executa("SET SESSION innodb_lock_wait_timeout=1; UPDATE chamada SET sincro=sincro; "
                                           "UPDATE apontamentos SET sincro=sincro"));
        };
        segunda.BitBtn2->click();
        EXPECT_EQ(roteiro().textos(), std::vector<QString> { conflito });
        EXPECT_EQ(marcas(), guardadas);
        EXPECT_EQ(banco::linhas("select p01,p02,p03 from apontamentos"), respostas);
        EXPECT_TRUE(segunda.alterado());
    }
    // A workstation compares with what it saved itself: a later change elsewhere still stops it.
    roteiro().limpa();
    // The first station saves 18/04 F for the second row, and the second station loads and saves P
    // over it. The first station, whose last saved value is F, now tries J and is stopped, so the
    // stored P stays.
    carrega(primeira, "2 Trim. 2015", "002 JOVENS");
    primeira.NextGrid1KeyPress(1, 4, "f");
    primeira.BitBtn2->click();
    carrega(segunda, "2 Trim. 2015", "002 JOVENS");
    segunda.NextGrid1KeyPress(1, 4, "p");
    segunda.BitBtn2->click();
    primeira.NextGrid1KeyPress(1, 4, "j");
    roteiro().limpa();
    primeira.BitBtn2->click();
    EXPECT_EQ(roteiro().textos(), std::vector<QString> { conflito });
    EXPECT_EQ(banco::valor("select presenca from chamada where aluno=2 and dtchamada='2015-04-18'"), "P");

    // Reloaded, the second workstation sees the first one's marks and saves its own.
    roteiro().limpa();
    carrega(segunda, "2 Trim. 2015", "002 JOVENS");
    // Column 3 (11/04) shows the J set on the third row in the "a mark loaded blank" case.
    EXPECT_EQ(coluna(segunda.NextGrid1, 3), QStringList({ "", "", "J" }));
    segunda.NextGrid1KeyPress(2, 4, "p");
    segunda.BitBtn2->click();
    EXPECT_EQ(roteiro().textos().back(), "Concluído com Sucesso");
    EXPECT_EQ(banco::valor("select presenca from chamada where aluno=3 and dtchamada='2015-04-18'"), "P");
}

TEST_F(Chamada, AnswersAreWholeNumbersTypedFromTheKeyboard)
{
    Tfrmchamadacompleta j;
    carrega(j, "2 Trim. 2015", "002 JOVENS");
    GradeCodigo* a = j.NextGrid2;
    a->visao()->setFocus();
    a->defineCelulaAtual(0, 3);

    // A digit opens the box with itself; what is not a count keeps the box open.
    for (const char* t : { "7x", "10000", "-1", " 0075 " })
        roteiro().digitaEntrada(t);
    QTest::keyClick(a->visao(), '7');
    EXPECT_EQ(roteiro().textos(),
        std::vector<QString>({ "Estudou a lição?", "Valor inválido", "Valor inválido", "Valor inválido" }));
    // The box opens prefilled with the digit typed.
    EXPECT_EQ(roteiro().caixas[0].valor, "7");
    EXPECT_EQ(texto(a, 0, 3), "75");
    EXPECT_EQ(a->visao()->currentIndex().row(), 1) << "confirmed, on to the next question";

    // "A" opens the answer as it stands; an empty answer is taken, a cancelled box keeps the cell.
    roteiro().limpa();
    // The empty reply empties the cell. Then "abc" on the next row is refused, and with nothing
    // more queued that cell stays empty.
    roteiro().digitaEntrada("");
    a->defineCelulaAtual(0, 3);
    QTest::keyClick(a->visao(), 'a');
    EXPECT_EQ(roteiro().caixas.at(0).valor, "75");
    EXPECT_EQ(texto(a, 0, 3), "");
    roteiro().digitaEntrada("abc");
    QTest::keyClick(a->visao(), '3');
    EXPECT_EQ(texto(a, 1, 3), "");
    EXPECT_EQ(roteiro().textos().back(), "Valor inválido");
}

TEST_F(Chamada, TheNotesOfASabbathHoldNoMoreThanTheirColumn)
{
    // The limit is the recados column width. The memo counts UTF-8 bytes against it, so "É" (two
    // bytes) is refused one byte short of the limit.
    const int limite = largurasColunas("chamada_es").value("recados");
    ASSERT_GT(limite, 1000);
    Tfrmabresabado j;
    QPlainTextEdit* memo = j.Memo1;
    memo->setPlainText(QString(limite - 1, 'A'));
    memo->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo, "É"); // two bytes: one too many
    EXPECT_EQ(memo->toPlainText().size(), limite - 1);
    // 'B' fills the last byte, and 'C' is refused.
    QTest::keyClick(memo, 'B');
    QTest::keyClick(memo, 'C');
    const QString cheio = memo->toPlainText();
    EXPECT_EQ(cheio.size(), limite);
    EXPECT_TRUE(cheio.endsWith("AB"));
    memo->selectAll();
    memo->insertPlainText(QString(limite + 1, 'X'));
    EXPECT_EQ(memo->toPlainText(), cheio) << "a paste too long is refused whole";
    // What the memo takes the column keeps whole.
    banco::executa("INSERT INTO chamada_es (recados) VALUES ('" + cheio + "')");
    EXPECT_EQ(banco::valor("select length(recados) from chamada_es"), QString::number(limite));
}

/// Kills the program's connection while it waits on the server inside a save.
class Assassino {
public:
    // matou and m_alvo are declared before m_fio, so both are initialised before the thread starts
    // reading them.
    explicit Assassino(unsigned long alvo)
        : m_alvo(alvo)
        , m_fio([this] { roda(); })
    {
    }
    // The destructor waits for the thread, so leaving the scope blocks until the kill happens or
    // the 500 polls (about ten seconds) run out.
    ~Assassino() { m_fio.join(); }
    std::atomic<bool> matou { false };

private:
    void roda()
    {
        MYSQL* m = mysql_init(nullptr);
        // Connects as root on localhost. If that fails, the thread ends and matou stays false.
        if (!mysql_real_connect(m, "localhost", "root", "", nullptr, 0, nullptr, 0)) {
            mysql_close(m);
            return;
        }
        // The target's connection shows 'User sleep' while the trigger's SLEEP(5) runs.
        const QByteArray espera = QStringLiteral("select count(*) from information_schema.processlist where id=%1 "
                                                 "and state='User sleep'")
                                      .arg(m_alvo)
                                      .toUtf8();
        // Polls every 20 ms, up to 500 times, and stops once it has killed.
        for (int i = 0; i < 500 && !matou; ++i) {
            if (mysql_query(m, espera.constData()) == 0) {
                MYSQL_RES* r = mysql_store_result(m);
                // A null result or null row counts as not found.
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

TEST_F(Chamada, LeavingAsksOnlyWhenSomethingChangedAndALostServerLeavesTheStoredMarks)
{
    // Loaded and left alone: closing asks nothing.
    {
        Tfrmchamadacompleta j;
        carrega(j, "2 Trim. 2015", "002 JOVENS");
        j.close();
        EXPECT_FALSE(j.isVisible());
        EXPECT_TRUE(roteiro().caixas.empty());
    }
    Tfrmchamadacompleta j;
    carrega(j, "2 Trim. 2015", "002 JOVENS");
    // A double click on the first student's empty 04/04 cell gives F.
    j.NextGrid1DblClick(0, 2);
    j.BitBtn2->click();
    const QStringList antes = marcas();
    ASSERT_EQ(antes, QStringList({ "1|2015-04-04|F" }));

    // Closing right after the save asks nothing; after a change it asks, Enter saying Não.
    roteiro().limpa();
    j.close();
    EXPECT_FALSE(j.isVisible());
    EXPECT_TRUE(roteiro().caixas.empty());
    j.show();
    j.NextGrid1KeyPress(1, 2, "p");
    // No keeps the window open. The box defaults to No, so Enter gives No as well.
    roteiro().responde(false);
    j.close();
    ASSERT_EQ(roteiro().textos(), std::vector<QString> { "Deseja SAIR sem Gravar?" });
    EXPECT_TRUE(roteiro().caixas[0].padraoNao);
    EXPECT_TRUE(j.isVisible());

    // The server goes away while the writes are on their way.
    banco::executa("CREATE TRIGGER espera_chamada BEFORE INSERT ON chamada FOR EACH ROW SET @x = SLEEP(5)");
    roteiro().limpa();
    {
        // The target is the program's own connection id.
        Assassino assassino(mysql_thread_id(data10->mysqldata.handle()));
        j.BitBtn2->click();
        tela::processa();
        EXPECT_TRUE(assassino.matou);
    }
    banco::executa("DROP TRIGGER espera_chamada");
    // The save fails: an error shows, no success message appears, the button comes back and the
    // stored marks are unchanged.
    EXPECT_FALSE(roteiro().erros().empty());
    for (const QString& t : roteiro().textos())
        EXPECT_NE(t, "Concluído com Sucesso");
    EXPECT_TRUE(j.BitBtn2->isEnabled());
    EXPECT_EQ(marcas(), antes);

    // Still not saved: leaving asks; Yes closes.
    roteiro().limpa();
    // This box is answered Yes, and the window closes.
    j.close();
    EXPECT_EQ(roteiro().textos(), std::vector<QString> { "Deseja SAIR sem Gravar?" });
    EXPECT_FALSE(j.isVisible());
}

// The link loses the save's last exchange (writes, marker, commit): when the
// server ran it, the marker found after reconnecting makes it a success, shown
// once and stored once; when it never arrived, nothing is stored and it is said.
TEST_F(Chamada, ASaveWhoseLastExchangeIsLostIsSettledByItsMarker)
{
    // The program's connection runs through the relay, so single exchanges can be dropped.
    Revezamento link;
    conectaPeloRevezamento(link);
    Tfrmchamadacompleta j;
    carrega(j, "2 Trim. 2015", "002 JOVENS");
    j.NextGrid1DblClick(0, 2);

    // The server runs the COMMIT but its reply is lost. After reconnecting, the save finds its
    // marker, reports success once and stores the mark once.
    link.perdeResposta("COMMIT");
    roteiro().limpa();
    j.BitBtn2->click();
    EXPECT_EQ(link.perdas(), 1);
    EXPECT_EQ(roteiro().textos(), std::vector<QString> { "Concluído com Sucesso" });
    EXPECT_TRUE(j.gravado());
    // Only the changed cell is written, once; untouched answers write nothing.
    EXPECT_EQ(marcas().size(), 1);
    EXPECT_EQ(banco::valor("select count(*) from apontamentos"), "0");

    j.NextGrid1KeyPress(1, 2, "p");
    const QStringList antes = marcas();
    // This time the COMMIT never reaches the server. The error is the only message shown, and the
    // second mark stays unstored.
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
    // With every class inactive the class list is empty, so loading, saving and BitBtn3 do
    // nothing.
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
    // By 14/04/2015 two Sabbaths have been reached, so the summary has 3 + 2×8 = 19 columns.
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
    // p01 4 gives 50% of 8. "2,5" is not whole, so it gives 0% and adds nothing to the footer.
    // "1.000" counts as 1000, which is 12.500% of 8 students and a footer of 1000.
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
        // colunaResumo(2, 0, 3) lands on 11, the presence count of Sabbath 02, as titulo(11)
        // shows.
        EXPECT_EQ(colunaResumo(2, 0, 3), 11);
        ASSERT_EQ(m->rowCount(), 2);
        // Rows follow the class number, so ADULTOS (001) comes before JOVENS. Column 2 is the
        // class size, 8 and 3.
        EXPECT_EQ(m->linha(0).mid(0, 3), QStringList({ "4", "001 ADULTOS", "8" }));
        EXPECT_EQ(m->linha(0).mid(11), QStringList({ "6", "75%", "4", "50%", "2,5", "0%", "1.000", "12.500%" }));
        EXPECT_EQ(m->linha(0).mid(3, 8), QStringList({ "0", "0%", "0", "0%", "0", "0%", "0", "0%" }));
        EXPECT_EQ(m->linha(1).mid(0, 3), QStringList({ "3", "002 JOVENS", "3" }));
        EXPECT_EQ(m->linha(1).mid(11), QStringList({ "0", "0%", "0", "0%", "0", "0%", "0", "0%" }));
        // Footers sum the counts (11 students, 6 present). Percent columns have no footer.
        EXPECT_EQ(m->rodape(2), "11");
        EXPECT_EQ(m->rodape(11), "6");
        EXPECT_EQ(m->rodape(12), "");
        EXPECT_EQ(m->rodape(15), "0") << "a count that is not whole adds nothing";
        EXPECT_EQ(m->rodape(17), "1000");
        // Church 1 has 12 active members, of whom the listed classes hold 11; the one left over is
        // member 5 in class 1.
        EXPECT_EQ(r->Label1->text(), "Membros não Matriculados = 1");
    });
    const unsigned long long idas = data10->mysqldata.idas();
    j.BitBtn4->click();
    EXPECT_TRUE(visto);
    // The whole summary arrives in at most one exchange.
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
    // Menu item 2.2 and toolbar button JvSpeedItem3 each open the roll-call window.
    p.item("2.2")->trigger();
    p.findChild<QToolButton*>("JvSpeedItem3")->click();
    EXPECT_EQ(tela::janelasAbertas(), QStringList({ "frmchamadacompleta", "frmchamadacompleta" }));
    // An item hidden by the user's level: the button does nothing.
    tela::limpaJanelas();
    // The button follows the menu item's visibility.
    p.item("2.2")->setVisible(false);
    p.findChild<QToolButton*>("JvSpeedItem3")->click();
    EXPECT_TRUE(tela::janelasAbertas().isEmpty());

    // "&Alunos" shows the class's members only once loaded, and loads again after.
    Tfrmchamadacompleta j;
    j.show();
    tela::processa();
    j.ComboBox1->setCurrentText("002 JOVENS");
    // Before a load, BitBtn3 loads the chosen class instead of opening the members window.
    j.BitBtn3->click();
    EXPECT_TRUE(tela::janelasAbertas().isEmpty());
    EXPECT_TRUE(j.carregado());
    // The members window receives the class code and label. Moving member 5 into class 3 there
    // shows in the grid once the window closes.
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
