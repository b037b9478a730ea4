// Following the roll call through: the classes whose roll call of a Sabbath
// was never saved, and the students absent Sabbath after Sabbath with the
// message each teacher gets.
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include "app/menu.h"
#include "app/principal.h"
#include "escola_sabatina/ausentes.h"
#include "escola_sabatina/chamada.h"
#include "escola_sabatina/grafico.h"
#include "escola_sabatina/pendentes.h"
#include "escola_sabatina/resumo_es.h"
#include "support/apoio.h"
#include "support/fixture.h"
#include "support/impressos.h"
#include "support/mensageiro_teste.h"
#include "widgets/grade_codigo.h"

namespace {

// Collects the texts of column c from top to bottom. An empty grid gives an empty list, which the
// tests compare as such.
QStringList coluna(const GradeCodigo* g, int c)
{
    QStringList r;
    for (int l = 0; l < g->modelo()->rowCount(); ++l)
        r << g->modelo()->texto(l, c);
    return r;
}

// Church 1 has three active classes, numbered 1 to 3, and the inactive ANTIGA. Class 8, with its
// student EVA, belongs to church 2.
class Pendentes : public TesteBanco {
protected:
    void SetUp() override
    {
        TesteBanco::SetUp();
        banco::executa("INSERT INTO classe (codigo, ativo, igreja, numero, descricao, celular) VALUES "
                       "(3, 'S', 1, 1, 'MARIA SOUZA', '(44)9923-4504'), (4, 'S', 1, 2, 'JOSÉ PEREIRA', ''), "
                       "(5, 'S', 1, 3, 'JOVENS', ''), (6, 'N', 1, 4, 'ANTIGA', ''), "
                       "(8, 'S', 2, 1, 'DE OUTRA IGREJA', '(44)9000-0000')");
        banco::executa("INSERT INTO membro (codigo, nome, igreja, classe) VALUES (10, 'ANA', 1, 3), (11, 'BIA', 1, 4), "
                       "(20, 'EVA', 2, 8)");
        // A Sunday: the Sabbath of the list is the day before.
        relogio::define(QDateTime(QDate(2026, 12, 27), QTime(9, 0)));
    }
};

TEST_F(Pendentes, SavedClassesLeaveTheListOpenedOnesStayAndOtherChurchesNeverShow)
{
    const QDate sabado(2026, 12, 26);
    // sabadoDe moves a Sunday back one day and keeps a Saturday as it is. A Friday, the 25th, goes
    // back to the Saturday of the week before, the 19th.
    EXPECT_EQ(sabadoDe(QDate(2026, 12, 27)), sabado);
    EXPECT_EQ(sabadoDe(sabado), sabado);
    EXPECT_EQ(sabadoDe(QDate(2026, 12, 25)), QDate(2026, 12, 19));

    // JOSÉ's class saved for the Sabbath with a mark; MARIA's class only
    // opened (read, never saved); JOVENS saved without any change, for the
    // Sabbath before: still pending on this one.
    ChamadaLida jose = leChamada("4", { sabado });
    // One mark is saved for BIA (11) in JOSÉ's class, and the read result of that class is passed
    // back into the save.
    ASSERT_TRUE(gravaChamada("1", "4", { sabado }, 0, { { "11", 0, "P" } }, {}, jose));
    ChamadaLida maria = leChamada("3", { sabado });
    ChamadaLida jovens = leChamada("5", { sabado.addDays(-7) });
    ASSERT_TRUE(gravaChamada("1", "5", { sabado.addDays(-7) }, 0, {}, {}, jovens));
    // Both saves are logged with user 3 and the clock's time. The read of MARIA's class leaves no
    // row.
    EXPECT_EQ(banco::linhas("select classe, dtchamada, usuario, momento from chamada_gravada order by classe"),
        QStringList({ "4|2026-12-26|3|2026-12-27 09:00:00", "5|2026-12-19|3|2026-12-27 09:00:00" }));

    Tfrmchamadaspendentes j;
    // Counts round trips to the server, so the window's load can be shown to take exactly one.
    const unsigned long long idas = data10->mysqldata.idas();
    j.show();
    tela::processa();
    EXPECT_EQ(data10->mysqldata.idas() - idas, 1u) << "one exchange";
    EXPECT_EQ(j.ComboBox1->currentText(), "26/12/2026");
    // Two classes are pending: MARIA SOUZA, never saved, and JOVENS, last saved on the 19th.
    // JOSÉ's class is saved for the 26th, ANTIGA is inactive and class 8 belongs to church 2.
    EXPECT_EQ(j.windowTitle(), "Chamadas Pendentes (2)");
    EXPECT_EQ(coluna(j.NextGrid1, 2), QStringList({ "MARIA SOUZA", "JOVENS" }));
    EXPECT_EQ(coluna(j.NextGrid1, 3), QStringList({ "(44)9923-4504", "" }));
    // Column 4 shows the last saved Sabbath, or "nunca" when the class has none.
    EXPECT_EQ(coluna(j.NextGrid1, 4), QStringList({ "nunca", "19/12/2026" }));
    EXPECT_EQ(contaChamadasPendentes("1", sabado), 2);

    // Church 2 sees its own class only, through its own account too.
    EXPECT_EQ(contaChamadasPendentes("2", sabado), 1);
    banco::conectaComoIgreja("1");
    sessao().codigreja = "1";
    // After connecting with church 1's account and setting the session's church, a reload gives
    // class codes 3 and 5 again.
    j.carrega();
    EXPECT_EQ(coluna(j.NextGrid1, 0), QStringList({ "3", "5" }));

    // Double click opens the roll call on that class and quarter, loaded;
    // saving it there takes the class off the list.
    tela::quandoAbrir<Tfrmchamadacompleta>("frmchamadacompleta", [](Tfrmchamadacompleta* c) {
        // "001" is MARIA's class number 1 padded to three digits. 3 October 2026 is the first
        // Saturday of the quarter that holds 26 December.
        EXPECT_EQ(c->ComboBox1->currentText(), "001 MARIA SOUZA");
        EXPECT_EQ(c->primeiroSabado(), QDate(2026, 10, 3));
        EXPECT_TRUE(c->carregado());
        EXPECT_GT(c->NextGrid1->modelo()->rowCount(), 0);
        c->BitBtn2->click();
        c->close();
    });
    // Row 0 is MARIA's class. Once the roll call window closes, the list holds only JOVENS and the
    // title count drops to 1.
    j.NextGrid1DblClick(0, 0);
    EXPECT_EQ(coluna(j.NextGrid1, 0), QStringList({ "5" }));
    EXPECT_EQ(j.windowTitle(), "Chamadas Pendentes (1)");
}

TEST_F(Pendentes, TheStatusBarCountsThisSabbathOnlyForWhoOpensTheRollCall)
{
    // Nothing is saved in this test, so all three of church 1's active classes are pending for the
    // 26th, which gives 3.
    Tfrmprincipal p;
    somemenu(p.MainMenu1);
    aplicaNivel(p.MainMenu1, "2*2.2*");
    const unsigned long long idas = data10->mysqldata.idas();
    p.mostraPendentes();
    EXPECT_EQ(data10->mysqldata.idas() - idas, 1u);
    EXPECT_FALSE(p.painelPendentes->isHidden());
    EXPECT_EQ(p.painelPendentes->text(), "Chamadas pendentes: 3");

    somemenu(p.MainMenu1);
    // The level given here hides the panel, and the exchange counter stays where it was.
    aplicaNivel(p.MainMenu1, "2*2.0*");
    p.mostraPendentes();
    EXPECT_TRUE(p.painelPendentes->isHidden()) << "a level without the roll call";
    EXPECT_EQ(data10->mysqldata.idas() - idas, 1u) << "and nothing read for it";

    // After sign-in a level that opens both the roll call and the follow-up
    // of requests gets both counts from one exchange.
    banco::executa("INSERT INTO visita_solicita (igreja, datamov, resposta, vencimento) VALUES"
                   " (1, '2013-03-01', 'N', '2013-03-08'), (2, '2013-03-01', 'N', '2013-03-08')");
    somemenu(p.MainMenu1);
    aplicaNivel(p.MainMenu1, "2*2.2*3*3.4*");
    p.mostraContagens();
    // Both counts together add a single exchange, taking the total from 1 to 2.
    EXPECT_EQ(data10->mysqldata.idas() - idas, 2u);
    EXPECT_EQ(p.painelPendentes->text(), "Chamadas pendentes: 3");
    EXPECT_EQ(p.painelAtrasadas->text(), "Solicitações atrasadas: 1");
}

class Ausentes : public TesteBanco {
protected:
    void SetUp() override
    {
        TesteBanco::SetUp();
        // Settings are reset before the test messaging client is installed, so a setting changed
        // in one test does not carry into the next.
        MensageiroTeste::ajustes() = {};
        MensageiroTeste::instala();
        banco::executa("INSERT INTO classe (codigo, ativo, igreja, numero, descricao, celular) VALUES "
                       "(3, 'S', 1, 1, 'MARIA SOUZA', '(44)9923-4504'), (4, 'S', 1, 2, 'JOSÉ PEREIRA', ''), "
                       "(8, 'S', 2, 1, 'DE OUTRA IGREJA', '(44)9000-0000')");
        // Family 1's phone is what CARLA's message lists beside her own mobile.
        banco::executa("INSERT INTO familia (codigo, igreja, descricao, telefone) VALUES (1, 1, 'F', '(44)3222-2020')");
        banco::executa("INSERT INTO membro (codigo, nome, igreja, classe, familia, celular) VALUES "
                       "(10, 'ANA LIMA', 1, 3, 0, '(44)9911-0001'), (11, 'BRUNO COSTA', 1, 3, 0, '(44)9911-0002'), "
                       "(12, 'CARLA DIAS', 1, 3, 1, '(44)9923-4505'), (13, 'DAVI', 1, 3, 0, ''), "
                       "(14, 'EDU', 1, 3, 0, ''), (15, 'FABIO', 1, 4, 0, '(44)9911-0005'), "
                       "(20, 'ESTRANHO', 2, 8, 0, '(44)9111-1111')");
        // Marks per opened Sabbath (03, 10, 17, 24 and 31 of January):
        //   ANA    F F F P      the presence is the last: not absent
        //   BRUNO  F F J F      the justified absence ends the run: one
        //   CARLA  P F F F (P)  three up to the 24th; the 31st comes after
        //   DAVI   . . F F      joined on the 17th: two, with no phones
        //   EDU    . . . F      joined on the 24th: one
        //   FABIO  . . F F      two, in a class whose teacher has no mobile
        //   church 2's student is absent on every Sabbath.
        const char* marcas[][6] = {
            { "10", "F", "F", "F", "P", "" },
            { "11", "F", "F", "J", "F", "" },
            { "12", "P", "F", "F", "F", "P" },
            { "13", "", "", "F", "F", "" },
            { "14", "", "", "", "F", "" },
            { "15", "", "", "F", "F", "" },
            { "20", "F", "F", "F", "F", "F" },
        };
        // Mark k of each row is for 3 January plus 7·k days: the 3rd, 10th, 17th, 24th and 31st.
        // An empty mark writes no row, so a student has no rows for the Sabbaths before joining.
        const QDate primeiro(2026, 1, 3);
        for (const auto& linha : marcas)
            for (int k = 0; k < 5; ++k) {
                if (QString(linha[k + 1]).isEmpty())
                    continue;
                const QString aluno = linha[0];
                const bool outra = aluno == "20";
                // Student 20 goes in church 2's class 8, FABIO (15) in JOSÉ's class 4, and
                // everyone else in MARIA's class 3.
                const QString classe = outra ? "8" : aluno == "15" ? "4" : "3";
                banco::insere("lista_es",
                    { { "dtchama", primeiro.addDays(7 * k).toString("yyyy-MM-dd") }, { "aluno", aluno },
                        { "presenca", linha[k + 1] }, { "classe", classe }, { "igreja", outra ? "2" : "1" } });
            }
        // Saturday 24 January at noon. The window in the later tests lists the same three students
        // that leAusentes gives for that Sabbath with a run of 2.
        relogio::define(QDateTime(QDate(2026, 1, 24), QTime(12, 0)));
    }
    void TearDown() override
    {
        MensageiroTeste::instala(false);
        TesteBanco::TearDown();
    }
};

TEST_F(Ausentes, RunsOfOpenedSabbathsBrokenByPresenceOrJustificationAndCountedFromJoining)
{
    // Runs of at least 2 up to the 24th are CARLA with 3, DAVI with 2 and FABIO with 2. ANA was
    // present on the 24th, BRUNO's justification on the 17th leaves him 1, and EDU has 1. Classes
    // come in number order, MARIA's first.
    const auto lidas = ausentes::leAusentes("1", QDate(2026, 1, 24), 2);
    ASSERT_EQ(lidas.size(), 2u);
    QStringList vistos;
    for (const auto& c : lidas)
        for (const auto& a : c.alunos)
            vistos << c.descricao + ": " + a.nome + " " + QString::number(a.faltas) + " " + a.desde.toString("dd/MM")
                    + " " + a.ultima.toString("dd/MM");
    // desde is the run's first Sabbath, and ultima is the last presence before it. ultima is blank
    // for DAVI and FABIO, who were never marked present.
    EXPECT_EQ(vistos,
        QStringList(
            { "MARIA SOUZA: CARLA DIAS 3 10/01 03/01", "MARIA SOUZA: DAVI 2 17/01 ", "JOSÉ PEREIRA: FABIO 2 17/01 " }));

    // The letter-for-letter message: first names, Sabbaths missed, local
    // numbers in brackets, empty brackets without any.
    EXPECT_EQ(ausentes::mensagem(lidas[0], QDate(2026, 1, 24), 2),
        "Professor Maria Souza, Sáb. 24/01 Ausentes há 2 sábados ou mais: CARLA - 3 sáb. (9923-4505 - 3222-2020), "
        "DAVI - 2 sáb. ()");

    // A longer run asked for, an earlier Sabbath chosen, another church.
    const auto tres = ausentes::leAusentes("1", QDate(2026, 1, 24), 3);
    ASSERT_EQ(tres.size(), 1u);
    EXPECT_EQ(tres[0].alunos.size(), 1u);
    // Up to the 10th, ANA and BRUNO each have two absences while CARLA has one. FABIO has no marks
    // yet, so JOSÉ's class does not appear.
    const auto dia10 = ausentes::leAusentes("1", QDate(2026, 1, 10), 2);
    ASSERT_EQ(dia10.size(), 1u);
    ASSERT_EQ(dia10[0].alunos.size(), 2u);
    EXPECT_EQ(dia10[0].alunos[0].nome + "," + dia10[0].alunos[1].nome, "ANA LIMA,BRUNO COSTA");
    // Church 2's student is absent on all four Sabbaths up to the 24th.
    const auto outra = ausentes::leAusentes("2", QDate(2026, 1, 24), 2);
    ASSERT_EQ(outra.size(), 1u);
    EXPECT_EQ(outra[0].alunos.at(0).nome, "ESTRANHO");
}

TEST_F(Ausentes, EachTeacherGetsOneMessageWithItsStatusAndTheListPrints)
{
    Tfrmausentes j(nullptr);
    const unsigned long long idas = data10->mysqldata.idas();
    j.show();
    tela::processa();
    EXPECT_EQ(data10->mysqldata.idas() - idas, 1u) << "one exchange";
    EXPECT_EQ(j.SpinEdit1->value(), 2);
    EXPECT_EQ(coluna(j.NextGrid1, 2), QStringList({ "CARLA DIAS", "DAVI", "FABIO" }));
    // NextGrid2 has one row per teacher. MARIA's message is not yet sent, and JOSÉ's class has no
    // mobile to send to.
    EXPECT_EQ(coluna(j.NextGrid2, 3), QStringList({ "Não enviada", "Sem celular" }));

    MensageiroTeste* cliente = MensageiroTeste::ultimo();
    ASSERT_NE(cliente, nullptr);
    // Sending goes to MARIA's mobile with the text shown in row 0. The client's later report,
    // which names that text, turns "Enviando" into "Entregue".
    j.BitBtn2->click();
    ASSERT_EQ(cliente->enviadas.size(), 1u) << "the teacher without a mobile gets none";
    EXPECT_EQ(cliente->enviadas[0].first, "(44)9923-4504");
    EXPECT_EQ(cliente->enviadas[0].second, j.NextGrid2->modelo()->texto(0, 2));
    EXPECT_EQ(coluna(j.NextGrid2, 3), QStringList({ "Enviando", "Sem celular" }));
    cliente->informa(cliente->enviadas[0].second, ClienteMensagens::Status::Entregue);
    EXPECT_EQ(coluna(j.NextGrid2, 3), QStringList({ "Entregue", "Sem celular" }));

    // The printed list: the same students, class by class, with the count.
    RelatorioAusentes r;
    // The header is filled before prepara. The report then prints the students in class order,
    // with each class named once.
    r.preencheCabecalho();
    ASSERT_TRUE(r.prepara());
    EXPECT_EQ(apoio::impressos(r, "nome"), QStringList({ "CARLA DIAS", "DAVI", "FABIO" }));
    EXPECT_EQ(apoio::impressos(r, "dclasse"), QStringList({ "MARIA SOUZA", "JOSÉ PEREIRA" }));
}

TEST_F(Ausentes, AClientThatCannotStartLeavesEveryMessageUnsent)
{
    // Set after SetUp installed the client and before the window is made, so this window's client
    // fails to start.
    MensageiroTeste::ajustes().falhaAoIniciar = true;
    Tfrmausentes j(nullptr);
    j.show();
    tela::processa();
    j.BitBtn2->click();
    EXPECT_EQ(roteiro().textos().back(), "O programa de mensagens não está disponível");
    EXPECT_TRUE(MensageiroTeste::ultimo()->enviadas.empty());
    // MARIA's row is marked "Sem cliente", while JOSÉ's keeps "Sem celular".
    EXPECT_EQ(coluna(j.NextGrid2, 3), QStringList({ "Sem cliente", "Sem celular" }));
}

class Graficos : public TesteBanco {
protected:
    void SetUp() override
    {
        TesteBanco::SetUp();
        // VAZIA has no students. On 4 April ADULTOS has 2 of 3 present and JOVENS 1 of 2. On 11
        // April ADULTOS has 1 of 3 and JOVENS 1 of 2, since DINO's J does not count. The school
        // has 3, then 2, of 5.
        banco::executa("INSERT INTO classe (codigo, igreja, ativo, numero, descricao) VALUES "
                       "(3, 1, 'S', 1, 'ADULTOS'), (4, 1, 'S', 2, 'JOVENS'), (6, 1, 'S', 3, 'VAZIA')");
        banco::executa("INSERT INTO membro (codigo, nome, igreja, classe) VALUES (1, 'ANA', 1, 3), (2, 'BIA', 1, 3), "
                       "(3, 'CAIO', 1, 3), (4, 'DINO', 1, 4), (5, 'EVA', 1, 4)");
        banco::executa("INSERT INTO chamada (aluno, dtchamada, presenca) VALUES (1, '2015-04-04', 'P'), "
                       "(2, '2015-04-04', 'P'), (3, '2015-04-04', 'F'), (4, '2015-04-04', 'P'), "
                       "(1, '2015-04-11', 'P'), (4, '2015-04-11', 'J'), (5, '2015-04-11', 'P')");
        relogio::define(QDateTime(QDate(2015, 4, 12), QTime(9, 30)));
    }
};

TEST_F(Graficos, TheChartIsGivenTheSummarysPercentagesAndSavesAsPictureAndPdf)
{
    Tfrmchamadacompleta chamada;
    chamada.show();
    tela::processa();
    chamada.ComboBox2->setCurrentText("2 Trim. 2015");
    TfrmResumoES r;
    r.chamada = &chamada;
    r.show();
    tela::processa();

    QTemporaryDir pasta;
    std::vector<Grafico> vistos;
    tela::quandoAbrir<Tfrmgrafico>("frmgrafico", [&](Tfrmgrafico* g) {
        vistos = g->graficos();
        // A name without an extension is saved as frequencia.png, as checked below; the second
        // file is saved as PDF.
        roteiro().escolheArquivo(pasta.filePath("frequencia"));
        g->BitBtn2->click();
        roteiro().escolheArquivo(pasta.filePath("frequencia.pdf"));
        g->BitBtn3->click();
        g->close();
    });
    r.BitBtn2->click();
    ASSERT_EQ(vistos.size(), 1u);
    const Grafico& g = vistos[0];
    EXPECT_EQ(g.pontos, QStringList({ "04/04", "11/04" }));
    ASSERT_EQ(g.linhas.size(), 4u) << "three classes and the school";
    const ModeloGradeCodigo* m = r.NextGrid1->modelo();
    // Each class value times 3, rounded, is a count over 300, which goes through the summary's own
    // percentage function. The chart must therefore match the grid's cells: for ADULTOS on the
    // 4th, 200/3 × 3 gives 200.
    for (int l = 0; l < 3; ++l)
        for (int k = 1; k <= 2; ++k)
            EXPECT_EQ(percentualResumo(qRound64(g.linhas[size_t(l)].valores[size_t(k - 1)] * 3), 300),
                m->texto(l, colunaResumo(k, 0, 0) + 1))
                << g.linhas[size_t(l)].nome.toStdString() << " Sabbath " << k;
    EXPECT_EQ(g.linhas[0].nome, "001 ADULTOS");
    EXPECT_NEAR(g.linhas[0].valores[0], 200.0 / 3, 1e-9);
    EXPECT_TRUE(g.linhas[3].destaque);
    EXPECT_EQ(g.linhas[3].valores, std::vector<double>({ 60.0, 40.0 })) << "3 and 2 of 5 students";

    QFile png(pasta.filePath("frequencia.png"));
    ASSERT_TRUE(png.open(QIODevice::ReadOnly));
    // A PNG starts with one byte followed by the letters PNG, and a PDF starts with %PDF.
    EXPECT_TRUE(png.read(4).endsWith("PNG"));
    QFile pdf(pasta.filePath("frequencia.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));

    // A class's own chart: per Sabbath from its grid, per quarter its marks.
    chamada.ComboBox1->setCurrentIndex(0);
    chamada.BitBtn1->click();
    // Registered after BitBtn1 and before BitBtn6, so only the chart window opened by BitBtn6 is
    // caught.
    tela::quandoAbrir<Tfrmgrafico>("frmgrafico", [&](Tfrmgrafico* janela) {
        vistos = janela->graficos();
        janela->close();
    });
    chamada.BitBtn6->click();
    ASSERT_EQ(vistos.size(), 2u);
    // The first line is ADULTOS, and on the 11th it had 1 of 3 present.
    EXPECT_NEAR(vistos[0].linhas.at(0).valores.at(1), 100.0 / 3, 1e-9);
    EXPECT_EQ(vistos[1].pontos, QStringList({ "2T/15" })) << "1 Trim. 2015 has no marks";
    EXPECT_EQ(vistos[1].linhas.at(0).valores, std::vector<double>({ 75.0 })) << "3 of ADULTOS' 4 marks";
}

} // namespace
