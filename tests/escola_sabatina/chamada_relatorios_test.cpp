// The per-quarter reports: the roll-call sheet (its staging rows, the marks of
// each Sabbath, the blank lines, the Sabbath heads, two users apart) and the
// summary of the adult classes' counts with the sums per class and in all.
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "escola_sabatina/semperiodo.h"
#include "reports/frmimprel_008.h"
#include "reports/frmimprel_012.h"
#include "support/apoio.h"
#include "support/fixture.h"
#include "support/impressos.h"

namespace {

using apoio::enviados;
using apoio::ultimo;

using apoio::impressos;

class RelatoriosChamada : public TesteBanco {
protected:
    void SetUp() override
    {
        TesteBanco::SetUp();
        // On 20/01/2026 quarter 2 has reached its Sabbaths of 03/01, 10/01 and 17/01, while 24/01
        // is still ahead; that is why the sheet reads no mark for 24/01.
        relogio::define(QDateTime(QDate(2026, 1, 20), QTime(10, 0)));
        // Class 6 belongs to church 2 and so never appears in the lists. Class 4 is the only one
        // outside ADULTO, so the summary leaves it out. The numero column sets the list order: 1,
        // 2, 10.
        banco::executa("INSERT INTO classe (codigo, ativo, igreja, numero, descricao, departamento) VALUES "
                       "(3, 'S', 1, 2, 'MARIA DA SILVA', 'ADULTO'), (4, 'S', 1, 10, 'JOVENS', 'JOVEM'), "
                       "(5, 'S', 1, 1, 'ALFA', 'ADULTO'), (6, 'S', 2, 1, 'DE FORA', 'ADULTO')");
        // Quarter 2 is the one loaded. Its question texts feed the summary's "perguntas" block,
        // where the empty third and fourth slots print as "03 -" and "04 -". Quarter 3 belongs to
        // the other church.
        banco::executa("INSERT INTO trimestre (codigo, ativo, datai, dataf, descricao, pergunta01, pergunta02, "
                       "pergunta05, pergunta06, igreja) VALUES "
                       "(1, 'N', '2025-10-04', '2026-01-02', '4 TRIMESTRE DE 2025', '', '', '', '', 1), "
                       "(2, 'S', '2026-01-03', '2026-04-03', '1 TRIMESTRE DE 2026', 'Lição', 'PG', 'Literatura', "
                       "'Sexta', 1), (3, 'S', '2026-01-03', '2026-04-03', 'DA OUTRA', '', '', '', '', 2)");
        // Only the row with ativo 'S' supplies the sheet's question headings, "Estudou a lição?"
        // and "Sétima".
        banco::executa("INSERT INTO aponta_perguntas (ativo, pergunta01, pergunta07) VALUES ('N', 'VELHA', ''), "
                       "('S', 'Estudou a lição?', 'Sétima')");
        // Emptying the statement log lets enviados and ultimo see only the statements the test
        // itself causes.
        data10->mysqldata.registro().clear();
        // The sheet goes to the printer dialog: cancelled here.
        tela::quandoAbrir("QPrintDialog", [](QDialog* d) { d->reject(); });
    }

    /// The parameters window of a tag, shown, the class and quarter chosen by their codes.
    struct Janela {
        Tfrmsemperiodo j;
        // tag is set before show because the window picks its title, height and list contents from
        // the tag when it is shown.
        Janela(int tag, const QString& classe, const QString& trimestre)
        {
            j.tag = tag;
            j.show();
            // Lets the show events run, so both combo boxes are filled before the loops search
            // them.
            tela::processa();
            // Items end in "| code". Because the space is part of the suffix, "| 3" does not match
            // an item ending in "| 13".
            for (int i = 0; i < j.ComboBox1->count(); ++i)
                if (j.ComboBox1->itemText(i).endsWith("| " + classe))
                    j.ComboBox1->setCurrentIndex(i);
            for (int i = 0; i < j.ComboBox2->count(); ++i)
                if (j.ComboBox2->itemText(i).endsWith("| " + trimestre))
                    j.ComboBox2->setCurrentIndex(i);
        }
    };

    // Adds an active member of church 1 in the given class. The values are pasted into the SQL
    // text as given.
    static void aluno(const QString& codigo, const QString& nome, const QString& classe)
    {
        banco::executa("INSERT INTO membro (codigo, nome, igreja, classe, ativo) VALUES (" + codigo + ", '" + nome
            + "', 1, " + classe + ", 'S')");
    }
    // Adds one lista_es mark, always for class 3, quarter 2 and church 1.
    static void marca(const QString& aluno, const QString& data, const QString& presenca, const QString& contato)
    {
        banco::executa("INSERT INTO lista_es (dtchama, aluno, presenca, contato, classe, trimestre, igreja) VALUES ('"
            + data + "', " + aluno + ", '" + presenca + "', '" + contato + "', 3, 2, 1)");
    }
};

TEST_F(RelatoriosChamada, ListsAndCaptionsFollowTheTag)
{
    Janela sheet(1, "3", "2");
    EXPECT_EQ(sheet.j.windowTitle(), "ES Chamada e Apontamentos");
    // Tag 1 also shows the "Processar Faltas" choice (ComboBox3), and its window is 320 high
    // against 270 for tag 2.
    EXPECT_EQ(sheet.j.height(), 320);
    EXPECT_TRUE(sheet.j.ComboBox3->isVisible());
    EXPECT_EQ(sheet.j.ComboBox3->currentText(), "NÃO");
    QStringList itens;
    for (int i = 0; i < sheet.j.ComboBox1->count(); ++i)
        itens << sheet.j.ComboBox1->itemText(i);
    // Sorted by class number. Class 6 of church 2 is absent.
    EXPECT_EQ(itens, (QStringList { "01 ALFA | 5", "02 MARIA DA SILVA | 3", "10 JOVENS | 4" }));
    EXPECT_EQ(sheet.j.ComboBox2->itemText(0), "1 TRIMESTRE DE 2026 | 2");
    EXPECT_EQ(sheet.j.ComboBox2->count(), 2);

    Janela resumo(2, "0", "2");
    EXPECT_EQ(resumo.j.windowTitle(), "Resumo de Apontamentos");
    EXPECT_EQ(resumo.j.height(), 270);
    EXPECT_FALSE(resumo.j.ComboBox3->isVisible());
    EXPECT_EQ(resumo.j.ComboBox1->itemText(0), "TODAS AS CLASSES | 0");
    // QRect::bottom() is the last pixel row of the quarter box, so bottom()+1 is the first row
    // below it; the button starts 42 pixels lower.
    EXPECT_EQ(resumo.j.BitBtn1->y(), resumo.j.ComboBox2->geometry().bottom() + 1 + 42);
}

TEST_F(RelatoriosChamada, SheetMarksEachSabbathAndKeepsOtherUsersRows)
{
    aluno("10", "ANA LIMA", "3");
    aluno("11", "BRUNO COSTA", "3");
    aluno("12", "CARLA DIAS", "3");
    // Student 10 is present on 03/01, absent with contact on 10/01 and absent without contact on
    // 17/01. The 24/01 row lies after today and is never read.
    marca("10", "2026-01-03", "P", "N");
    marca("10", "2026-01-10", "F", "S");
    marca("10", "2026-01-17", "F", "N");
    marca("10", "2026-01-24", "P", "N"); // still to come on 20/01
    // Two rows for student 11 on the same date. The read orders by presenca desc and takes one
    // row, so 'P' wins over 'F'.
    marca("11", "2026-01-03", "F", "N");
    marca("11", "2026-01-03", "P", "N");
    // The row of user 5 must survive the run. User 3's old row "ANTIGA" must be replaced.
    banco::executa("INSERT INTO relatorio_chamada (nome, usuario, s01) VALUES ('DE OUTRO', 5, 'P'), "
                   "('ANTIGA', 3, 'P')");

    struct Caso {
        const char* processar;
        QStringList marcas;
    };
    // With processing on, a present mark prints as "P" and an absence prints as "F" followed by
    // the contact flag in lower case ("Fs", "Fn"). With processing off, every mark cell stays
    // empty.
    const Caso casos[] = {
        { "SIM", { "Ana Lima (0010)|P|Fs|Fn|", "Bruno Costa (0011)|P|||", "Carla Dias (0012)||||", "ZZZZZZZZZZ||||" } },
        { "NÃO", { "Ana Lima (0010)||||", "Bruno Costa (0011)||||", "Carla Dias (0012)||||", "ZZZZZZZZZZ||||" } },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.processar);
        Janela t(1, "3", "2");
        t.j.ComboBox3->setCurrentText(QString::fromUtf8(c.processar));
        // Clearing the log in each case makes .last() below refer to this run. It also means the
        // final check on "mypresente" covers only the "NÃO" run.
        data10->mysqldata.registro().clear();
        t.j.BitBtn1->click();
        EXPECT_TRUE(roteiro().erros().empty());
        // The print dialog is the last window opened, and the fixture rejects it.
        EXPECT_EQ(tela::janelasAbertas().last(), "QPrintDialog");
        EXPECT_TRUE(t.j.BitBtn1->isEnabled());
        EXPECT_EQ(t.j.Label4->text(), "Progresso");
        EXPECT_EQ(banco::linhas("select nome,s01,s02,s03,s04 from relatorio_chamada where usuario=3 order by codigo")
                      .mid(0, 4),
            c.marcas);
        // Three students plus twelve "ZZZZZZZZZZ" filler rows make 15. The filler name sorts after
        // every real name under "order by classe,nome".
        EXPECT_EQ(banco::valor("select count(*) from relatorio_chamada where usuario=3"), "15");
        EXPECT_EQ(banco::linhas("select nome from relatorio_chamada where usuario=5"), QStringList { "DE OUTRO" });
        // Filler rows carry the class, its printed label and the church, so they group with the
        // class's students.
        EXPECT_EQ(banco::valor("select concat(classe,'/',dclasse,'/',igreja) from relatorio_chamada where "
                               "nome='ZZZZZZZZZZ' limit 1"),
            "3/02 MARIA/1");
        EXPECT_EQ(ultimo("mytudo"), "select * from relatorio_chamada where usuario='3' order by classe,nome");
        EXPECT_EQ(enviados("myaluno").last(),
            "select a.codigo,a.nome,a.classe,b.numero,b.descricao from membro a left join classe b on "
            "a.classe=b.codigo where ( (a.igreja='1') and (a.ativo='S') and (a.classe>1) and (a.classe='3')) order "
            "by a.classe,a.nome");
    }
    // Without "Processar Faltas" no mark is read.
    EXPECT_TRUE(enviados("mypresente").isEmpty());
}

TEST_F(RelatoriosChamada, SheetReadsMarksOnlyUpToToday)
{
    aluno("10", "ANA LIMA", "3");
    Janela t(1, "3", "2");
    // Index 0 is the choice that processes marks, unlike the default "NÃO".
    t.j.ComboBox3->setCurrentIndex(0);
    t.j.BitBtn1->click();
    // There is one read per student and per Sabbath up to 20/01: three dates, and none for 24/01.
    EXPECT_EQ(enviados("mypresente"),
        (QStringList { "select a.presenca,a.contato,a.dtchama from lista_es a where ( (a.aluno='10') and "
                       "(a.dtchama='2026-01-03'))order by a.presenca desc limit 0,1",
            "select a.presenca,a.contato,a.dtchama from lista_es a where ( (a.aluno='10') and "
            "(a.dtchama='2026-01-10'))order by a.presenca desc limit 0,1",
            "select a.presenca,a.contato,a.dtchama from lista_es a where ( (a.aluno='10') and "
            "(a.dtchama='2026-01-17'))order by a.presenca desc limit 0,1" }));
}

TEST_F(RelatoriosChamada, TwentyStudentsGiveTwentyOneLinesUnderTheSabbathHeads)
{
    // Twenty students "ALUNO A" to "ALUNO T", codes 100 to 119, all in class 4.
    for (int i = 0; i < 20; ++i)
        aluno(QString::number(100 + i), QStringLiteral("ALUNO %1").arg(QChar('A' + i)), "4");
    Janela t(1, "4", "2");
    t.j.BitBtn1->click();
    // Twenty students leave room for just one blank line, giving 21 rows, against 3 + 12 in the
    // case above.
    EXPECT_EQ(banco::valor("select count(*) from relatorio_chamada where usuario=3"), "21");

    // The report object is prepared directly, without the progress display, so its printed fields
    // can be read back.
    auto relatorio = t.j.relatorioChamada();
    relatorio->mostraProgresso = false;
    ASSERT_TRUE(relatorio->prepara());
    QStringList numeros;
    for (int i = 1; i <= 21; ++i)
        numeros << QString::number(i);
    EXPECT_EQ(impressos(*relatorio, "numero"), numeros);
    // The blank line prints its number and no name.
    const QStringList nomes = impressos(*relatorio, "nome");
    ASSERT_EQ(nomes.size(), 20);
    // Names print in title case with the code in brackets.
    EXPECT_EQ(nomes.first(), "Aluno a (0100)");
    EXPECT_EQ(nomes.last(), "Aluno t (0119)");
    EXPECT_EQ(impressos(*relatorio, "grupoDescricao").value(0), "10 JOVENS");
    // A quarter of 13 Sabbaths: the 14th and 15th heads print blank.
    EXPECT_EQ(impressos(*relatorio, "s01").value(0), "01 03/01");
    EXPECT_EQ(impressos(*relatorio, "s13").value(0), "13 28/03");
    EXPECT_EQ(impressos(*relatorio, "s14").value(0), "");
    EXPECT_EQ(impressos(*relatorio, "s15").value(0), "");
    EXPECT_EQ(impressos(*relatorio, "pergunta01").value(0), "Estudou a lição?");
    EXPECT_EQ(impressos(*relatorio, "pergunta07").value(0), "Sétima");
    EXPECT_EQ(impressos(*relatorio, "meta06").value(0), "06 ");
    EXPECT_EQ(impressos(*relatorio, "titulo").value(0), "Chamada e Apontamentos");
    // The Sabbath heads on the first page are printed turned 90 degrees.
    const rel::Item* cabeca = relatorio->paginas().paginas.at(0).elemento("s02");
    ASSERT_NE(cabeca, nullptr);
    EXPECT_EQ(cabeca->rotacao, 90);
}

TEST(CabecalhoSabado, NumberDateAndTheTwoLastColumns)
{
    const QStringList doze = { "03/01/2026", "10/01/2026", "17/01/2026", "24/01/2026", "31/01/2026", "07/02/2026",
        "14/02/2026", "21/02/2026", "28/02/2026", "07/03/2026", "14/03/2026", "21/03/2026" };
    // With twelve dates, head 12 prints its number and dd/MM, head 13 prints its number only, and
    // head 14 prints kCabecalhoVazio.
    EXPECT_EQ(cabecalhoSabado(12, doze), "12 21/03");
    EXPECT_EQ(cabecalhoSabado(13, doze), "13");
    EXPECT_EQ(cabecalhoSabado(14, doze), kCabecalhoVazio);
    QStringList quinze = doze;
    quinze << "28/03/2026"
           << "04/04/2026"
           << "11/04/2026";
    // With fifteen dates, heads 14 and 15 print the full date and no number.
    EXPECT_EQ(cabecalhoSabado(14, quinze), "04/04/2026");
    EXPECT_EQ(cabecalhoSabado(15, quinze), "11/04/2026");
    // Blank lines shrink as students grow: 0 gives 15, 13 gives 2, 14 gives 1.
    EXPECT_EQ(semperiodo::linhasEmBranco(0), 15);
    EXPECT_EQ(semperiodo::linhasEmBranco(13), 2);
    EXPECT_EQ(semperiodo::linhasEmBranco(14), 1);
    EXPECT_EQ(semperiodo::nomeNaFolha("JOSÉ DA SILVA", "12345"), "José da Silva (12345)");
}

TEST_F(RelatoriosChamada, SummarySumsTheAdultClassesOfTheQuarter)
{
    // chamada_es and chamada_aponta of quarter 2 (and one of quarter 1, one of a youth class).
    banco::executa("INSERT INTO chamada_es (codigo, datamov, classe, trimestre, igreja) VALUES "
                   "(1, '2026-01-03', 3, 2, 1), (2, '2026-01-10', 3, 2, 1), (3, '2026-01-03', 5, 2, 1), "
                   "(4, '2026-01-03', 4, 2, 1), (5, '2025-12-27', 3, 1, 1)");
    // Traced: class 3 has p01 5+4=9 and class 5 has 3, total 12. For p02, 2 plus NULL gives 2 and
    // NULL alone gives 0. For p06, 1 and 7 give a total of 8. Class 4's 9s and quarter 1's 8s
    // never appear.
    banco::executa("INSERT INTO chamada_aponta (chamada, datamov, classe, trimestre, igreja, p01, p02, p06) VALUES "
                   "(1, '2026-01-03', 3, 2, 1, 5, 2, 1), (2, '2026-01-10', 3, 2, 1, 4, NULL, NULL), "
                   "(3, '2026-01-03', 5, 2, 1, 3, NULL, 7), (4, '2026-01-03', 4, 2, 1, 9, 9, 9), "
                   "(5, '2025-12-27', 3, 1, 1, 8, 8, 8)");
    Janela t(2, "0", "2");
    t.j.BitBtn1->click();
    // The summary goes to a preview window rather than to the print dialog.
    EXPECT_EQ(tela::janelasAbertas(), QStringList { "VisualizaRelatorio" });
    EXPECT_EQ(ultimo("myimp"),
        "select a.codigo,a.descricao,b.datamov,c.p01,c.p02,c.p03,c.p04,c.p05,c.p06 from classe a left join "
        "chamada_es b on a.codigo=b.classe left join chamada_aponta c on b.codigo=c.chamada where ( (a.ativo='S') "
        "and (a.departamento='ADULTO') and (b.trimestre='2')) order by a.codigo,b.datamov");
    // The quarter row supplies the question texts of the "perguntas" block.
    EXPECT_EQ(ultimo("myaux"), "select a.* from trimestre a where ( (a.codigo='2')) limit 0,1");

    auto relatorio = t.j.relatorioResumo();
    relatorio->mostraProgresso = false;
    ASSERT_TRUE(relatorio->prepara());
    EXPECT_EQ(impressos(*relatorio, "grupoCodigo"), (QStringList { "3", "5" }));
    // The first count is the students present.
    EXPECT_EQ(impressos(*relatorio, "titulo01"), (QStringList { "Presentes", "Presentes" }));
    EXPECT_EQ(impressos(*relatorio, "titulo02"), (QStringList { "Perg.02", "Perg.02" }));
    EXPECT_EQ(impressos(*relatorio, "datamov"), (QStringList { "03/01/2026", "10/01/2026", "03/01/2026" }));
    EXPECT_EQ(impressos(*relatorio, "soma01"), (QStringList { "9", "3" }));
    EXPECT_EQ(impressos(*relatorio, "soma02"), (QStringList { "2", "0" }));
    EXPECT_EQ(impressos(*relatorio, "soma06"), (QStringList { "1", "7" }));
    EXPECT_EQ(impressos(*relatorio, "total01"), QStringList { "12" });
    EXPECT_EQ(impressos(*relatorio, "total06"), QStringList { "8" });
    EXPECT_EQ(
        impressos(*relatorio, "perguntas").value(0), "Apontamentos:\n01 - Lição\n02 - PG\n03 -\n04 -\n05 - Literatura");

    // One class only.
    Janela uma(2, "5", "2");
    uma.j.BitBtn1->click();
    // Choosing a class adds (a.codigo='5') to the filter, so only class 5's count of 3 is left.
    EXPECT_TRUE(ultimo("myimp").endsWith("and (b.trimestre='2') and (a.codigo='5')) order by a.codigo,b.datamov"));
    auto soUma = uma.j.relatorioResumo();
    soUma->mostraProgresso = false;
    ASSERT_TRUE(soUma->prepara());
    EXPECT_EQ(impressos(*soUma, "total01"), QStringList { "3" });
}

} // namespace
