// Class 10: the teachers' messages naming the absent students with their
// numbers, the counts recomputed from the attendance rows, and the messaging
// client: started when it is not running, its failures swallowed, a delivered
// message moving on to the next class.
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include "escola_sabatina/classe10.h"
#include "support/apoio.h"
#include "support/fixture.h"
#include "support/mensageiro_teste.h"

namespace {

using apoio::enviados;

// The expected text shows how each absent student is written: only the first word of the name; the
// area code dropped from each number; a blank mask such as "(  )    -    " or an empty string
// counts as no number; mobile and home joined by " - "; and every entry followed by ", ",
// including the last. The teacher's name is trimmed and capitalised word by word.
TEST(MensagemClasse10, NamesTheAbsentWithTheirLocalNumbers)
{
    using classe10::Faltoso;
    // Each entry holds a name, a mobile number and a home number, in that order, as the comments
    // beside them show.
    const std::vector<Faltoso> faltosos = {
        { "ANA MARIA LIMA", "(44)9912-3401", "(  )    -    " }, // mobile only
        { "BRUNO COSTA", "(  )    -    ", "" }, // no number
        { "CARLA DIAS", "(44)9923-4505", "(44)3222-2020" }, // both
        { "DAVI", "", "3222-1010" }, // home only, without area code
    };
    // "10/10/2026" becomes "Sáb. 10/10" (day and month only). All four entries are counted,
    // including BRUNO, who has no number.
    EXPECT_EQ(classe10::mensagem("  MARIA APARECIDA SOUZA ", "10/10/2026", faltosos),
        "Professor Maria Aparecida Souza, Sáb. 10/10 Faltaram 4 Alunos: ANA (9912-3401), BRUNO, CARLA (9923-4505 - "
        "3222-2020), DAVI (3222-1010), ");
    // With no absent students the count is 0 and the text ends right after "Alunos: ".
    EXPECT_EQ(classe10::mensagem("JOSÉ", "03/01/2026", {}), "Professor José, Sáb. 03/01 Faltaram 0 Alunos: ");
}

// The fixture installs the messaging test client with default settings, then loads one church's
// attendance data plus rows from a second church (church 2) that must never appear.
class Classe10 : public TesteBanco {
protected:
    void SetUp() override
    {
        TesteBanco::SetUp();
        // Settings are reset before installing, so a value set by an earlier test, such as rodando
        // or falhaAoIniciar, does not carry over.
        MensageiroTeste::ajustes() = {};
        MensageiroTeste::instala();
        // Only classes 3 and 4 are active adult classes of church 1. Class 5 is a youth class,
        // class 6 is inactive and class 8 belongs to church 2.
        banco::executa("INSERT INTO classe (codigo, ativo, igreja, numero, descricao, departamento, celular) VALUES "
                       "(3, 'S', 1, 2, 'MARIA SOUZA', 'ADULTO', '(44)9923-4504'), "
                       "(4, 'S', 1, 1, 'JOSÉ PEREIRA', 'ADULTO', ''), (5, 'S', 1, 3, 'JOVENS', 'JOVEM', ''), "
                       "(6, 'N', 1, 4, 'ANTIGA', 'ADULTO', ''), (8, 'S', 2, 1, 'DE OUTRA IGREJA', 'ADULTO', "
                       "'(44)9000-0000')");
        banco::executa("INSERT INTO familia (codigo, igreja, descricao, telefone) VALUES (1, 1, 'F', '(44)3222-2020')");
        // In class 3, PAULO and ANA are absent on 03/01 and CARLOS is present. PAULO also has a
        // family phone, so his entry can carry two numbers.
        banco::executa("INSERT INTO membro (codigo, nome, igreja, classe, familia, celular) VALUES "
                       "(10, 'PAULO SOUZA', 1, 3, 1, '(44)9923-4505'), (11, 'ANA LIMA', 1, 3, 0, ''), "
                       "(12, 'CARLOS', 1, 3, 0, '(44)9900-0001'), (13, 'DORA', 1, 4, 0, ''), "
                       "(20, 'ESTRANHO', 2, 8, 0, '(44)9111-1111')");
        banco::executa("INSERT INTO trimestre (codigo, ativo, datai, dataf, descricao, igreja) VALUES "
                       "(2, 'S', '2026-01-03', '2026-04-03', '1 TRIMESTRE DE 2026', 1)");
        banco::executa("INSERT INTO lista_es (dtchama, aluno, presenca, contato, classe, trimestre, igreja) VALUES "
                       "('2026-01-03', 10, 'F', 'N', 3, 2, 1), ('2026-01-03', 11, 'F', 'S', 3, 2, 1), "
                       "('2026-01-03', 12, 'P', 'N', 3, 2, 1), ('2026-01-03', 13, 'P', 'N', 4, 2, 1), "
                       "('2026-01-10', 10, 'P', 'N', 3, 2, 1), ('2026-01-03', 20, 'F', 'N', 8, 9, 2)");
        banco::executa("INSERT INTO chamada_aponta (chamada, datamov, classe, trimestre, igreja) VALUES "
                       "(1, '2026-01-03', 3, 2, 1), (2, '2026-01-03', 4, 2, 1), (3, '2026-01-10', 3, 2, 1), "
                       "(4, '2026-01-03', 8, 9, 2)");
        // Church 1 opened its first two Sabbaths.
        banco::executa("INSERT INTO chamada_es (codigo, datamov, sabado, classe, trimestre, igreja) VALUES "
                       "(1, '2026-01-03', '01', 3, 2, 1), (2, '2026-01-03', '01', 4, 2, 1), "
                       "(3, '2026-01-10', '02', 3, 2, 1), (4, '2026-01-03', '01', 8, 9, 2)");
        // Clearing the query log means every enviados() check sees only the statements sent by the
        // test itself.
        data10->mysqldata.registro().clear();
    }
    // Uninstalling the client first ensures the next test does not find this test's client.
    void TearDown() override
    {
        MensageiroTeste::instala(false);
        TesteBanco::TearDown();
    }
};

// Passing the companion window's client links the two windows. The check on ultimo() below shows
// what the window did with that client when it was shown.
TEST_F(Classe10, ComposesTheMessagesOfEveryAdultClassOfTheChurch)
{
    Tfrmskype companheira;
    Tfrmclasse10 j(companheira.cliente.get());
    j.show();
    tela::processa();
    EXPECT_EQ(j.windowTitle(), "Classe 10");
    // Another church's adult class, its teacher and phone never show.
    EXPECT_EQ(apoio::colunaGrade(j.DBGrid1, 2), "JOSÉ PEREIRA|MARIA SOUZA");
    // The 13 entries match the Saturdays of the active quarter, from 03/01/2026 to 28/03/2026.
    ASSERT_EQ(j.ComboBox1->count(), 13);
    // The list starts on the latest opened Sabbath.
    EXPECT_EQ(j.ComboBox1->currentText(), "02 10/01/2026");
    // Index 0 is 03/01, the only Sabbath opened for both classes.
    j.ComboBox1->setCurrentIndex(0);
    // The client was not running: started and attached without waiting.
    MensageiroTeste* cliente = MensageiroTeste::ultimo();
    ASSERT_NE(cliente, nullptr);
    EXPECT_TRUE(cliente->iniciado());
    EXPECT_EQ(cliente->protocolo(), 5);
    EXPECT_FALSE(cliente->esperou());

    j.amensagem->setPlainText("velho");
    // Clicking twice must not add a second copy of the messages. Any old text in amensagem is
    // cleared.
    j.BitBtn1->click();
    // A second run replaces the text.
    j.BitBtn1->click();
    // The classes come in order of their numero field: JOSÉ PEREIRA (1) before MARIA SOUZA (2).
    // Each message is followed by two lines holding two spaces each. ANA has no number. PAULO
    // shows his mobile and then his family phone.
    EXPECT_EQ(j.Memo1->toPlainText(),
        "Professor José Pereira, Sáb. 03/01 Faltaram 0 Alunos: \n  \n  \n"
        "Professor Maria Souza, Sáb. 03/01 Faltaram 2 Alunos: ANA, PAULO (9923-4505 - 3222-2020), \n  \n  ");
    EXPECT_TRUE(j.amensagem->toPlainText().isEmpty());
    EXPECT_TRUE(j.BitBtn1->isEnabled());
    // Only the absent rows of the class and church are fetched, sorted by name, so ANA comes
    // before PAULO.
    EXPECT_EQ(enviados("myalunos").last(),
        "select a.presenca,b.nome,b.celular,c.telefone from lista_es a left join membro b on a.aluno=b.codigo left "
        "join familia c on b.familia=c.codigo where ( (a.dtchama='2026-01-03') and (a.classe='3') and "
        "(a.igreja='1') and (a.presenca='F')) order by b.nome");
    EXPECT_EQ(enviados("myclasse").last(),
        "select a.codigo,a.numero,a.descricao,a.celular from classe a where (a.ativo='S' and "
        "a.departamento='ADULTO' and a.igreja='1') order by a.numero");

    // A Sabbath not opened says so instead of naming nobody in every class.
    j.ComboBox1->setCurrentIndex(2);
    j.BitBtn1->click();
    EXPECT_EQ(j.Memo1->toPlainText(), "Sábado não aberto");

    // "&Processar" does nothing.
    data10->mysqldata.registro().clear();
    j.BitBtn3->click();
    EXPECT_TRUE(data10->mysqldata.registro().empty());
}

// BitBtn2 recounts chamada_aponta from lista_es for the chosen date, and only for the church's
// classes that were opened that day.
TEST_F(Classe10, CorrectsTheCountsOfTheChosenSabbathOfTheChurchOnly)
{
    Tfrmclasse10 j;
    j.show();
    tela::processa();
    j.ComboBox1->setCurrentIndex(0);
    j.BitBtn2->click();
    // The recount runs without showing any message.
    EXPECT_TRUE(roteiro().textos().empty());
    // Class 3 on 03/01 has one present student out of three rows, so p01=1 and numalunos=3. Class
    // 4 has one of one. The 10/01 row and church 2's row keep NULL.
    EXPECT_EQ(banco::linhas("select classe, datamov, p01, numalunos from chamada_aponta order by codigo"),
        (QStringList { "3|2026-01-03|1|3", "4|2026-01-03|1|1", "3|2026-01-10|NULL|NULL", "8|2026-01-03|NULL|NULL" }));
    EXPECT_TRUE(enviados("exemysql")
                    .contains("UPDATE chamada_aponta SET p01='1',numalunos='3' where classe='3' and "
                              "datamov='2026-01-03' and igreja='1'"));
    EXPECT_TRUE(enviados("myapresente")
                    .contains("select count(a.presenca) as nalunos from lista_es a where ( (a.dtchama='2026-01-03') "
                              "and (a.classe='3') and (a.igreja='1') "
                              "and (a.presenca='P'))"));

    // On a Sabbath not opened nothing is counted or written.
    data10->mysqldata.registro().clear();
    // Index 5 is 07/02, which has no chamada_es row.
    j.ComboBox1->setCurrentIndex(5);
    j.BitBtn2->click();
    EXPECT_EQ(j.Memo1->toPlainText(), "Sábado não aberto");
    EXPECT_TRUE(enviados("exemysql").isEmpty());
}

// The client reports status per message id. The window appends each status to amensagem and reacts
// only to a delivery.
TEST_F(Classe10, DeliveredMessagesEnableTheButtonAndMoveToTheNextClass)
{
    // With the client already running, the window uses it instead of starting it.
    MensageiroTeste::ajustes().rodando = true;
    Tfrmskype companheira;
    Tfrmclasse10 j(companheira.cliente.get());
    j.show();
    tela::processa();
    MensageiroTeste* cliente = MensageiroTeste::ultimo();
    ASSERT_NE(cliente, nullptr);
    EXPECT_FALSE(cliente->iniciado());
    EXPECT_EQ(data10->myclasse.recNo(), 0);

    j.BitBtn1->setEnabled(false);
    // "Sending" alone leaves the button disabled and the class cursor on record 0.
    cliente->informa("m1", ClienteMensagens::Status::Enviando);
    EXPECT_FALSE(j.BitBtn1->isEnabled());
    EXPECT_EQ(data10->myclasse.recNo(), 0);
    // After delivery the button is enabled again and myclasse moves to the next class, so the next
    // send goes to that class's teacher.
    cliente->informa("m1", ClienteMensagens::Status::Entregue);
    EXPECT_EQ(j.amensagem->toPlainText(), "Sending\nDelivered");
    EXPECT_TRUE(j.BitBtn1->isEnabled());
    EXPECT_EQ(data10->myclasse.recNo(), 1);
}

// A failure while starting the client raises no error. The Sabbath list still fills and both adult
// classes still load.
TEST_F(Classe10, AClientThatFailsOnShowIsIgnored)
{
    MensageiroTeste::ajustes().falhaAoIniciar = true;
    Tfrmclasse10 j;
    j.show();
    tela::processa();
    EXPECT_TRUE(roteiro().erros().empty());
    EXPECT_EQ(j.ComboBox1->count(), 13);
    EXPECT_EQ(data10->myclasse.recordCount(), 2);

    // With no client installed at all the window works the same.
    MensageiroTeste::instala(false);
    Tfrmclasse10 semCliente;
    semCliente.show();
    tela::processa();
    EXPECT_TRUE(roteiro().erros().empty());
    EXPECT_EQ(semCliente.ComboBox1->count(), 13);
}

} // namespace
