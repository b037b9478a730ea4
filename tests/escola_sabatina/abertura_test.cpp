// Opening a quarter and a Sabbath: the 13-Saturday rule, the Sabbath list with
// its open flags, opening strictly in order and all or nothing, reversing only
// the signed-in church's rows, and the menu items of the per-quarter windows.
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include "app/principal.h"
#include "escola_sabatina/abertura.h"
#include "support/apoio.h"
#include "support/fixture.h"
#include "widgets/campo_data.h"

namespace {

using apoio::enviados;

// In every case here the end date is a Friday: 03/01/2026, a Saturday, ends 03/04/2026 and holds
// thirteen Saturdays, while 07/01/2026, a Wednesday, ends on that same Friday and so holds only
// twelve.
TEST(Trimestre, ThirteenSaturdaysAfterTheFirstDay)
{
    struct Caso {
        QDate inicio;
        QDate fimEsperado;
        int sabados;
    };
    const Caso casos[] = {
        // Starting on a Saturday: that day and the next twelve.
        { QDate(2026, 1, 3), QDate(2026, 4, 3), 13 },
        // Starting on a Wednesday: twelve.
        { QDate(2026, 1, 7), QDate(2026, 4, 3), 12 },
        { QDate(2026, 12, 26), QDate(2027, 3, 26), 13 },
    };
    for (const Caso& c : casos) {
        // Labels a failure with the start date of the failing case.
        SCOPED_TRACE(c.inicio.toString(Qt::ISODate).toStdString());
        const QDate fim = dataFinalTrimestre(c.inicio);
        EXPECT_EQ(fim, c.fimEsperado);
        EXPECT_EQ(sabadosEntre(c.inicio, fim).size(), c.sabados);
    }
    // The string overload reads dd/MM/yyyy; the end 03/04/2026 is a Friday, so the last Saturday
    // listed is 28/03/2026.
    const QList<QDate> sabados = sabadosEntre(QStringLiteral("03/01/2026"), QStringLiteral("03/04/2026"));
    ASSERT_EQ(sabados.size(), 13);
    // The position is padded to two digits and followed by the date in dd/MM/yyyy after one space.
    EXPECT_EQ(itemSabado(1, sabados.first()), "01 03/01/2026");
    EXPECT_EQ(itemSabado(13, sabados.last()), "13 28/03/2026");
    // Dates that cannot be read, or a quarter that ends before it starts: no Sabbaths.
    EXPECT_TRUE(sabadosEntre(QString(), QStringLiteral("03/04/2026")).isEmpty());
    EXPECT_TRUE(sabadosEntre(QStringLiteral("03/04/2026"), QStringLiteral("03/01/2026")).isEmpty());
    // Neither 00/00/0000 nor 31/02/2026 is a real date, so there are no Sabbaths.
    EXPECT_TRUE(sabadosEntre(QStringLiteral("00/00/0000"), QStringLiteral("31/02/2026")).isEmpty());
    // The result is the last "|" field with its spaces dropped, so a "|" inside the description
    // does not cut the code short.
    EXPECT_EQ(codigoDoItem("01 CLASSE A|B | 17"), "17");
}

// Church 1 has an active quarter 2 to follow. Church 2's quarter 3 has the same dates, so the
// windows must ignore it.
class Abertura : public TesteBanco {
protected:
    void SetUp() override
    {
        TesteBanco::SetUp();
        // The spaces around ' Lição ' show that the question copied into the new quarter is
        // trimmed.
        banco::executa("INSERT INTO igreja (codigo, descricao, esp01, esp02, esp07, foco01, foco06) VALUES "
                       "(1, 'CENTRAL', ' Lição ', 'PG', 'Ofertas', 'Comunhão', 'Serviço'), (2, 'OUTRA', '', '', '', "
                       "'', '')");
        // Classes: 3 adult with two active students (and an inactive one), 4
        // adult without students, 5 a youth class, 6 inactive, 7 of church 2.
        banco::executa("INSERT INTO classe (codigo, ativo, igreja, numero, descricao, departamento) VALUES "
                       "(3, 'S', 1, 2, 'BETA', 'ADULTO'), (4, 'S', 1, 1, 'ALFA', 'ADULTO'), "
                       "(5, 'S', 1, 10, 'JOVENS', 'JOVEM'), (6, 'N', 1, 3, 'ANTIGA', 'ADULTO'), "
                       "(7, 'S', 2, 1, 'DE FORA', 'ADULTO')");
        banco::executa("INSERT INTO membro (codigo, nome, igreja, classe, ativo) VALUES "
                       "(10, 'ANA', 1, 3, 'S'), (11, 'BIA', 1, 3, 'S'), (12, 'CAIO', 1, 3, 'N'), "
                       "(13, 'DANI', 1, 5, 'S'), (14, 'EDU', 2, 7, 'S')");
        banco::executa("INSERT INTO trimestre (codigo, ativo, datai, dataf, descricao, igreja) VALUES "
                       "(1, 'N', '2025-10-04', '2026-01-02', '4 TRIMESTRE DE 2025', 1), "
                       "(2, 'S', '2026-01-03', '2026-04-03', '1 TRIMESTRE DE 2026', 1), "
                       "(3, 'S', '2026-01-03', '2026-04-03', 'DA OUTRA', 2)");
        // Empties the record of sent statements, so a test's checks see only what its own windows
        // send.
        data10->mysqldata.registro().clear();
    }

    /// A Sabbath open for a church: its header row.
    static void abre(const QString& data, const QString& igreja = "1", const QString& classe = "3")
    {
        // The open check runs on datamov and igreja, as the query checked in the opening test
        // shows, so the fixed sabado '01' need not match the date.
        banco::executa("INSERT INTO chamada_es (datamov, sabado, classe, trimestre, igreja) VALUES ('" + data
            + "', '01', " + classe + ", 2, " + igreja + ")");
    }

    static QString conta(const QString& tabela, const QString& condicao = "1")
    {
        // Returns the count as text. The default condition "1" counts every row.
        return banco::valor("select count(*) from " + tabela + " where " + condicao);
    }
};

TEST_F(Abertura, QuarterWindowProposesTheNextQuarterAndOpensItInOneGo)
{
    Tfrmabretrimestre j;
    j.show();
    tela::processa();
    EXPECT_EQ(j.windowTitle(), "Abertura de Trimestre");
    // The labels describe quarter 2, the active quarter of church 1, and not church 2's quarter 3.
    EXPECT_EQ(j.Label1->text(), "Código    = 2");
    EXPECT_EQ(j.Label2->text(), "Descrição = 1 TRIMESTRE DE 2026");
    EXPECT_EQ(j.Label3->text(), "Início    = 03/01/2026");
    EXPECT_EQ(j.Label4->text(), "Término   = 03/04/2026");
    // The proposed start is the day after 03/04/2026. The end 03/07/2026 is 91 days after
    // 04/04/2026 minus one, the Friday before the fourteenth Saturday.
    EXPECT_EQ(j.DateEdit1->text(), "04/04/2026");
    EXPECT_EQ(j.DateEdit2->text(), "03/07/2026");
    // The quarter's own number and year.
    EXPECT_EQ(j.Edit1->text(), "2 TRIMESTRE DE 2026");

    data10->mysqldata.registro().clear();
    j.BitBtn1->click();
    EXPECT_EQ(roteiro().textos(), (std::vector<QString> { "Deseja Abrir Novo Trimestre?", "Concluido com Sucesso!" }));
    // The current quarter is closed only while it is still active, and then the new one is
    // inserted with church 1's esp and foco texts as its questions. Next comes one objective row
    // per class, with class 4 (number 1) before class 3 (number 2). Class 5 (youth), class 6
    // (inactive) and class 7 (church 2) get none. The new quarter takes code 4.
    EXPECT_EQ(enviados("exemysql"),
        (QStringList { "UPDATE trimestre SET ativo='N' where codigo='2' and ativo='S'",
            "INSERT INTO trimestre (codigo, ativo, datai, dataf, descricao, "
            "pergunta01,pergunta02,pergunta03,pergunta04,pergunta05,pergunta06,pergunta07,"
            "foco01,foco02,foco03,foco04,foco05,foco06,igreja) VALUES (NULL,'S','2026-04-04','2026-07-03','2 "
            "TRIMESTRE DE 2026','Lição','PG','','','','','Ofertas','Comunhão','','','','','Serviço','1')",
            "INSERT INTO trimestre_objetivo (codigo, classe, trimestre, igreja) VALUES (NULL,'4','4','1')",
            "INSERT INTO trimestre_objetivo (codigo, classe, trimestre, igreja) VALUES (NULL,'3','4','1')" }));
    EXPECT_EQ(banco::linhas("select codigo, ativo, igreja from trimestre order by codigo"),
        (QStringList { "1|N|1", "2|N|1", "3|S|2", "4|S|1" }));
    // On success the window closes.
    EXPECT_FALSE(j.isVisible());
}

TEST_F(Abertura, QuarterRefusesBadDatesAndStartsAChurchWithoutQuarter)
{
    struct Caso {
        const char* inicial;
        const char* final;
    };
    // 05/04/2026 is a Sunday and 10/04/2026 a Friday, so that span has no Saturday. 04/04 to 13/07
    // is 100 days apart, against 90 for the proposed end.
    for (const Caso c :
        { Caso { "", "03/07/2026" }, Caso { "04/04/2026", "31/02/2026" }, Caso { "04/04/2026", "03/04/2026" },
            // A year the calendar field refuses, more than 100 days, no Saturday.
            Caso { "04/04/0999", "03/07/0999" }, Caso { "04/04/2026", "13/07/2026" },
            Caso { "05/04/2026", "10/04/2026" } }) {
        SCOPED_TRACE(std::string(c.inicial) + " " + c.final);
        // Each case starts from an empty message record, so exactly one message is expected.
        roteiro().limpa();
        Tfrmabretrimestre j;
        j.show();
        tela::processa();
        j.DateEdit1->setText(c.inicial);
        j.DateEdit2->setText(c.final);
        j.BitBtn1->click();
        EXPECT_EQ(roteiro().textos(), (std::vector<QString> { "Data Inválida" }));
        // Still only the three fixture quarters: nothing was written.
        EXPECT_EQ(conta("trimestre"), "3");
    }

    // "Data Final" and the proposed name follow "Data Inicial"; a name the
    // user wrote stays.
    {
        Tfrmabretrimestre j;
        j.show();
        tela::processa();
        // A start of 26/12/2026 is proposed as 1 TRIMESTRE DE 2027, the year the quarter mostly
        // falls in, not 2026.
        j.DateEdit1->setText("26/12/2026");
        EXPECT_EQ(j.DateEdit2->text(), "26/03/2027");
        EXPECT_EQ(j.Edit1->text(), "1 TRIMESTRE DE 2027");
        // Once the user has typed a name, later start changes still move the end date but leave
        // the name alone.
        j.Edit1->setText("TRIMESTRE ESPECIAL");
        j.DateEdit1->setText("03/10/2026");
        EXPECT_EQ(j.DateEdit2->text(), "01/01/2027");
        EXPECT_EQ(j.Edit1->text(), "TRIMESTRE ESPECIAL");
    }

    // A church that never had a quarter opens its first one.
    banco::executa("DELETE FROM trimestre WHERE igreja=1");
    roteiro().limpa();
    Tfrmabretrimestre j;
    j.show();
    tela::processa();
    EXPECT_TRUE(j.isVisible());
    // With no previous quarter, the code is blank and the start is 01/04/2013 rather than the day
    // after some end date.
    EXPECT_EQ(j.Label1->text(), "Código    = ");
    EXPECT_EQ(j.DateEdit1->text(), "01/04/2013");
    data10->mysqldata.registro().clear();
    j.BitBtn1->click();
    EXPECT_EQ(roteiro().textos().back(), "Concluido com Sucesso!");
    // There is no quarter to close, so the first statement is the INSERT.
    EXPECT_FALSE(enviados("exemysql").first().startsWith("UPDATE"));
    EXPECT_EQ(banco::linhas("select datai, dataf, ativo from trimestre where igreja=1"),
        (QStringList { "2013-04-01|2013-06-28|S" }));
}

// Church 2's header for 17/01 must not mark 17/01 as open for church 1.
TEST_F(Abertura, SabbathListShowsOpenFlagsThatClicksCannotChangeAndOpensOnlyInOrder)
{
    abre("2026-01-03");
    abre("2026-01-10");
    abre("2026-01-17", "2");
    Tfrmabresabado j;
    j.show();
    tela::processa();
    EXPECT_EQ(j.Edit1->text(), "1 TRIMESTRE DE 2026");
    EXPECT_EQ(j.Memo1->toPlainText(), "Feliz Sábado!");
    // Church 1's active classes in number order (1, 2, 10). The youth class 5 is included here,
    // unlike in the quarter objectives.
    EXPECT_EQ(j.classes(), (QStringList { "4", "3", "5" }));
    ASSERT_EQ(j.CheckListBox1->count(), 13);
    EXPECT_EQ(j.CheckListBox1->item(0)->text(), "01 03/01/2026");
    EXPECT_EQ(j.abertos(),
        (std::vector<bool> {
            true, true, false, false, false, false, false, false, false, false, false, false, false }));
    // The current row is the first closed Sabbath, and the banner names the last open one.
    EXPECT_EQ(j.CheckListBox1->currentRow(), 2);
    EXPECT_EQ(j.Panel1->text(), "Sábado Aberto = 02 10/01/2026");

    // A click on a check box puts the open flag back.
    QListWidgetItem* quarto = j.CheckListBox1->item(3);
    // The check boxes only display the open flags: each click is put back to the flag at once.
    quarto->setCheckState(Qt::Checked);
    EXPECT_EQ(quarto->checkState(), Qt::Unchecked);
    j.CheckListBox1->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(j.CheckListBox1->item(0)->checkState(), Qt::Checked);

    // Row 3 (24/01) is refused because row 2 (17/01) is still closed, and row 1 because 10/01 is
    // already open.
    for (auto [linha, mensagem] : { std::pair { 3, "Sábado anterior Fechado" }, { 1, "Sábado já Aberto" } }) {
        roteiro().limpa();
        j.CheckListBox1->setCurrentRow(linha);
        j.BitBtn1->click();
        EXPECT_EQ(roteiro().textos(), (std::vector<QString> { mensagem }));
    }
    // The refusals wrote nothing: only the three fixture headers remain.
    EXPECT_EQ(conta("chamada_es"), "3");
    EXPECT_EQ(conta("lista_es"), "0");
    // A refusal leaves the button usable.
    EXPECT_TRUE(j.BitBtn1->isEnabled());
}

TEST_F(Abertura, OpeningWritesEveryClassAndItsStudentsWithTheRollCallsMarksInOneTransaction)
{
    abre("2026-01-03");
    // The roll call was saved for that Sabbath before it was opened: ANA
    // present, DANI justified; BIA has no mark; marks of other dates do not count.
    banco::executa("INSERT INTO chamada (codigo, aluno, dtchamada, presenca) VALUES "
                   "(2, 10, '2026-01-10', 'P'), (3, 13, '2026-01-10', 'J'), (4, 11, '2026-01-03', 'P')");
    Tfrmabresabado j;
    j.show();
    tela::processa();
    // With 03/01 open, the next Sabbath offered is 10/01.
    ASSERT_EQ(j.CheckListBox1->currentRow(), 1);
    EXPECT_TRUE(enviados("myfsab").contains(
        "select codigo from chamada_es  where ( (datamov='2026-01-03') and (igreja='1')) limit 0,1"));
    // The saved message is trimmed at both ends but keeps its inner line break.
    j.Memo1->setPlainText("  Feliz Sábado!\nCulto às 9h  ");
    data10->mysqldata.registro().clear();
    // Counts round trips to the server, so the click must add exactly two whatever the number of
    // classes.
    const unsigned long long idas = data10->mysqldata.idas();
    j.BitBtn1->click();
    EXPECT_EQ(roteiro().textos(), (std::vector<QString> { "Concluido com Sucesso!" }));
    // However many classes: the headers and students in one exchange, every
    // class's rows and the commit in the next.
    EXPECT_EQ(data10->mysqldata.idas() - idas, 2u);
    EXPECT_FALSE(j.isVisible());
    EXPECT_FALSE(j.BitBtn1->isEnabled());
    EXPECT_EQ(j.ProgressBar1->maximum(), 2);

    const QString recados = "Feliz Sábado!\nCulto às 9h";
    // One header per class, in the order of classes(). Sabbath '02' is the position of 10/01 in
    // the quarter's list.
    EXPECT_EQ(banco::linhas("select classe, sabado, datamov, recados, trimestre, igreja from chamada_es where "
                            "datamov='2026-01-10' order by codigo"),
        (QStringList { "4|02|2026-01-10|" + recados + "|2|1", "3|02|2026-01-10|" + recados + "|2|1",
            "5|02|2026-01-10|" + recados + "|2|1" }));
    // Each class's count row and student rows carry its own roll-call code.
    // The count rows hold the present students and the list's size.
    EXPECT_EQ(banco::linhas("select a.classe, a.sabado, a.p01, a.numalunos from chamada_aponta a join chamada_es c on "
                            "a.chamada=c.codigo and a.classe=c.classe and a.datamov=c.datamov order by a.codigo"),
        (QStringList { "4|02|0|0", "3|02|1|2", "5|02|0|1" }));
    // BIA has no mark for 10/01, so she gets F; her P of 03/01 is not used. Class 4 adds no rows.
    EXPECT_EQ(banco::linhas("select l.aluno, l.presenca, l.contato, l.classe from lista_es l join chamada_es c on "
                            "l.chamada=c.codigo and l.classe=c.classe order by l.aluno"),
        (QStringList { "10|P|N|3", "11|F|N|3", "13|J|N|5" }));

    // The code of class 3's header, which its count row and its student rows must carry.
    const QString chamada = banco::valor("select codigo from chamada_es where classe=3 and datamov='2026-01-10'");
    const QStringList exe = enviados("exemysql");
    EXPECT_TRUE(exe.contains("INSERT INTO chamada_es (codigo, datamov, sabado, classe, recados, trimestre, igreja) "
                             "VALUES (NULL,'2026-01-10','02','3','Feliz Sábado!\nCulto às 9h','2','1')"));
    EXPECT_TRUE(exe.contains("INSERT INTO chamada_aponta (codigo, chamada, datamov, sabado, classe, trimestre, "
                             "igreja, p01, numalunos) VALUES (NULL,'"
        + chamada + "','2026-01-10','02','3','2','1','1','2')"));
    EXPECT_TRUE(exe.contains("INSERT INTO lista_es (codigo, dtchama, sabado, aluno, presenca, contato, chamada, "
                             "classe, trimestre, igreja) VALUES (NULL,'2026-01-10','02','10','P','N','"
        + chamada + "','3','2','1')"));
    // For each active student it takes the latest mark for that date by code (order by c.codigo
    // desc, limit 1).
    EXPECT_TRUE(enviados("myalunos")
                    .contains("select codigo,(select c.presenca from chamada c where (c.aluno=membro.codigo) and "
                              "(c.dtchamada='2026-01-10') order by c.codigo desc limit 0,1) as presenca from membro  "
                              "where ( (classe='3') and (igreja='1') and (ativo='S'))"));
}

TEST_F(Abertura, AFailurePartWayLeavesNothingOfTheOpeningAndTheWindowReadyAgain)
{
    // Class 5 is last in the class order, so the failure comes after the rows for classes 4 and 3
    // have been sent.
    banco::executa("CREATE TRIGGER falha_lista BEFORE INSERT ON lista_es FOR EACH ROW "
                   "IF NEW.classe = 5 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'disco cheio'; END IF");
    Tfrmabresabado j;
    j.show();
    tela::processa();
    j.BitBtn1->click();
    tela::processa();
    // The trigger is dropped before the retry below, which must succeed.
    banco::executa("DROP TRIGGER falha_lista");
    // Said in words, and the window is ready for another try.
    EXPECT_EQ(
        roteiro().textos(), (std::vector<QString> { "O servidor recusou a gravação: disco cheio\rNada foi gravado." }));
    // The refusal is shown as a message, and nothing is recorded in erros.
    EXPECT_TRUE(roteiro().erros().empty());
    EXPECT_TRUE(j.isVisible());
    EXPECT_TRUE(j.BitBtn1->isEnabled());
    EXPECT_EQ(j.ProgressBar1->value(), 0);
    EXPECT_EQ(j.ProgressBar2->value(), 0);
    // Nothing of the classes written before the failure is left.
    for (const char* tabela : { "chamada_es", "chamada_aponta", "lista_es" })
        EXPECT_EQ(conta(tabela), "0") << tabela;
    roteiro().limpa();
    j.BitBtn1->click();
    EXPECT_EQ(roteiro().textos(), (std::vector<QString> { "Concluido com Sucesso!" }));
    // The retry writes all three student rows: ANA, BIA and DANI.
    EXPECT_EQ(conta("lista_es"), "3");
}

TEST_F(Abertura, ARollCallWithoutCodeStopsTheOpening)
{
    // A header table that hands out no code for its rows.
    banco::executa("ALTER TABLE chamada_es MODIFY codigo INT NULL, DROP PRIMARY KEY");
    Tfrmabresabado j;
    j.show();
    tela::processa();
    j.BitBtn1->click();
    tela::processa();
    // Counted before the cleanup below empties the table.
    const QString cabecalhos = conta("chamada_es");
    banco::executa("DELETE FROM chamada_es");
    // The key is put back, which needs the table empty, so the schema is whole again.
    banco::executa("ALTER TABLE chamada_es MODIFY codigo INT NOT NULL AUTO_INCREMENT, ADD PRIMARY KEY (codigo)");
    ASSERT_EQ(roteiro().textos().size(), 1u);
    EXPECT_TRUE(roteiro().textos().front().contains("O sábado não foi aberto"));
    EXPECT_EQ(cabecalhos, "0");
    EXPECT_EQ(conta("chamada_aponta"), "0");
    EXPECT_EQ(conta("lista_es"), "0");
}

TEST_F(Abertura, ReversingOnlyTheLastOpenSabbathWarnsOfItsMarksAndRebuildsTheList)
{
    // Gives header/count/student row counts for one church as "h/a/l".
    auto linhas = [](const QString& igreja) {
        return conta("chamada_es", "igreja=" + igreja) + "/" + conta("chamada_aponta", "igreja=" + igreja) + "/"
            + conta("lista_es", "igreja=" + igreja);
    };
    // Church 2 opens its first Sabbath, church 1 its first two.
    sessao().codigreja = "2";
    {
        // Church 2 has one class (7) with one student (EDU), so its first Sabbath writes 1/1/1.
        Tfrmabresabado j;
        j.show();
        tela::processa();
        j.BitBtn1->click();
    }
    sessao().codigreja = "1";
    // Each new window offers the next closed Sabbath, so the two runs open 03/01 and 10/01. Each
    // run writes three classes, and the three students, ANA, BIA and DANI, span classes 3 and 5.
    for (int i = 0; i < 2; ++i) {
        Tfrmabresabado j;
        j.show();
        tela::processa();
        j.BitBtn1->click();
    }
    ASSERT_EQ(linhas("1"), "6/6/6");
    ASSERT_EQ(linhas("2"), "1/1/1");

    Tfrmabresabado j;
    j.show();
    tela::processa();
    // Not the last open Sabbath, or one not open: refused.
    for (int linha : { 0, 2 }) {
        roteiro().limpa();
        j.CheckListBox1->setCurrentRow(linha);
        j.Estornar1->trigger();
        EXPECT_EQ(roteiro().textos(), (std::vector<QString> { "Só o último Sábado aberto pode ser estornado." }));
    }
    EXPECT_EQ(linhas("1"), "6/6/6");

    // The last one: the question names the marks that go, and No is its default.
    j.CheckListBox1->setCurrentRow(1);
    roteiro().limpa();
    roteiro().responde(false);
    // Answered No: nothing is removed.
    j.Estornar1->trigger();
    EXPECT_EQ(linhas("1"), "6/6/6");
    j.Estornar1->trigger();
    // The three marks are the three student rows of church 1 for 10/01.
    const QString pergunta = "Deseja Estornar Sábado?\r10/01/2026\rCom ele serão apagadas 3 marcas de chamada.";
    EXPECT_EQ(roteiro().textos(), (std::vector<QString> { pergunta, pergunta }));
    ASSERT_EQ(roteiro().caixas.size(), 2u);
    // No is the default button of the question.
    EXPECT_TRUE(roteiro().caixas.front().padraoNao);
    EXPECT_EQ(linhas("1"), "3/3/3");
    EXPECT_EQ(conta("chamada_es", "igreja=1 and datamov='2026-01-10'"), "0");
    // Church 2's rows are untouched, even though they fall on a date that church 1 also had open.
    EXPECT_EQ(linhas("2"), "1/1/1");
    // The list, its flags and the banner read again: Sabbath 02 is next to open.
    EXPECT_EQ(j.CheckListBox1->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(j.abertos().front(), true);
    EXPECT_EQ(j.abertos().at(1), false);
    // 10/01 is again the next Sabbath to open.
    EXPECT_EQ(j.CheckListBox1->currentRow(), 1);
    EXPECT_EQ(j.Panel1->text(), "Sábado Aberto = 01 03/01/2026");
}

TEST_F(Abertura, TheSameSabbathOrQuarterOpenedTwiceIsRefused)
{
    // Two workstations show the same next Sabbath; the first opens it.
    Tfrmabresabado primeira;
    Tfrmabresabado segunda;
    // Both windows read the list before either opens, so both offer 03/01.
    for (Tfrmabresabado* j : { &primeira, &segunda }) {
        j->show();
        tela::processa();
    }
    primeira.BitBtn1->click();
    ASSERT_EQ(conta("chamada_es"), "3");
    roteiro().limpa();
    segunda.BitBtn1->click();
    // The second window's whole write is undone, so the counts stay at the first window's 3/3/3.
    EXPECT_EQ(roteiro().textos(), (std::vector<QString> { "Sábado já Aberto\rNada foi gravado." }));
    EXPECT_EQ(conta("chamada_es") + "/" + conta("chamada_aponta") + "/" + conta("lista_es"), "3/3/3");
    // Its list now shows the Sabbath open and offers the next one.
    EXPECT_EQ(segunda.CheckListBox1->item(0)->checkState(), Qt::Checked);
    // After the refusal, the second window reads the list again and moves on to 10/01.
    EXPECT_EQ(segunda.CheckListBox1->currentRow(), 1);
    EXPECT_TRUE(segunda.BitBtn1->isEnabled());
    // The key holds whatever the window believes.
    EXPECT_THROW(banco::executa("INSERT INTO chamada_es (datamov, classe, igreja) VALUES ('2026-01-03', 3, 1)"),
        std::runtime_error);

    // Two workstations open the next quarter: the second finds it changed.
    Tfrmabretrimestre a;
    Tfrmabretrimestre b;
    for (Tfrmabretrimestre* j : { &a, &b }) {
        j->show();
        tela::processa();
    }
    // a closes quarter 2 and opens quarter 4. b still proposes its quarter from quarter 2.
    a.BitBtn1->click();
    roteiro().limpa();
    b.BitBtn1->click();
    EXPECT_EQ(roteiro().textos(),
        (std::vector<QString> {
            "Deseja Abrir Novo Trimestre?", "Trimestre alterado em outra estação\rNada foi gravado." }));
    EXPECT_TRUE(b.BitBtn1->isEnabled());
    EXPECT_EQ(banco::linhas("select codigo, ativo from trimestre where igreja=1 order by codigo"),
        (QStringList { "1|N", "2|N", "4|S" }));
    // Only a's two objective rows exist.
    EXPECT_EQ(conta("trimestre_objetivo"), "2");

    // A church without a quarter whose first one another workstation opened meanwhile.
    banco::executa("DELETE FROM trimestre WHERE igreja=1");
    Tfrmabretrimestre c;
    c.show();
    tela::processa();
    // Another station opens church 1's first quarter after c has read that there is none.
    banco::executa("INSERT INTO trimestre (ativo, datai, dataf, igreja) VALUES ('S', '2013-04-01', '2013-06-28', 1)");
    roteiro().limpa();
    c.BitBtn1->click();
    EXPECT_EQ(roteiro().textos().back(), "Trimestre alterado em outra estação\rNada foi gravado.");
    // Only the row inserted by the other station is there.
    EXPECT_EQ(conta("trimestre", "igreja=1"), "1");
}

TEST_F(Abertura, WithoutActiveQuarterTheSabbathWindowClosesAtOnce)
{
    banco::executa("UPDATE trimestre SET ativo='N'");
    Tfrmabresabado j;
    j.show();
    tela::processa();
    // With no active quarter, the window closes without any message.
    EXPECT_FALSE(j.isVisible());
    EXPECT_TRUE(roteiro().textos().empty());
}

TEST_F(Abertura, MenuItemsOpenTheWindows)
{
    Tfrmprincipal p;
    p.show();
    tela::processa();
    // 2.4.1 and 2.4.4 open the same window.
    for (const auto& [caminho, janela] :
        std::vector<std::pair<QString, QString>> { { "2.4.1", "frmsemperiodo" }, { "2.4.4", "frmsemperiodo" },
            { "2.6", "frmabresabado" }, { "2.7", "frmabretrimestre" }, { "2.9", "frmclasse10" } }) {
        SCOPED_TRACE(caminho.toStdString());
        // Clears the record of opened windows, so each path shows only its own.
        tela::limpaJanelas();
        p.item(caminho)->trigger();
        EXPECT_EQ(tela::janelasAbertas(), QStringList { janela });
    }
    EXPECT_TRUE(roteiro().erros().empty());
}

} // namespace
