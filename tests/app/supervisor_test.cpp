// Supervisor's tools: password change and the maintenance routines.
#include <QLineEdit>
#include <QPushButton>

#include <QAction>
#include <QLabel>

#include "app/manutencao.h"
#include "app/mudasenha.h"
#include "entrada.h"
#include "support/apoio.h"
#include "support/fixture.h"
#include "widgets/dialogos.h"

namespace {

// Adds user 3, SECRETARIA, with password ABC and nivel 1, which every test below changes or signs
// in with.
class MudaSenha : public TesteBanco {
protected:
    void SetUp() override
    {
        TesteBanco::SetUp();
        banco::insere("nupass",
            { { "codigo", "3" }, { "igreja", "1" }, { "ativo", "S" }, { "nome", "SECRETARIA" }, { "senha", "ABC" },
                { "nivel", "1" } });
    }
    // The handler must be registered before executaModal, because the dialog blocks until closed.
    // It fills the current, new and confirmation fields in that order and confirms.
    void tenta(const QString& atual, const QString& nova, const QString& confirma)
    {
        Tfrmmudasenha janela;
        tela::quandoAbrir("frmmudasenha", [&](QDialog*) {
            tela::digita(janela.Edit2, atual);
            tela::digita(janela.Edit3, nova);
            tela::digita(janela.Edit4, confirma);
            janela.BitBtn1->click();
        });
        executaModal(&janela);
    }
};

TEST_F(MudaSenha, ChecksInOrderAndWritesOnlyOnSuccess)
{
    // The cases are listed in the order the window checks them. An empty current password fails
    // first. A new password of one space counts as empty. Then a wrong current password fails,
    // then a confirmation mismatch. Each case gives exactly one box and leaves ABC stored.
    struct Caso {
        const char *atual, *nova, *confirma, *mensagem;
    } casos[] = {
        { "", "X", "X", "Campo Obrigatório" },
        { "ABC", " ", "X", "Campo Obrigatório" },
        { "ABD", "NOVA", "NOVA", "Senha Inválida" },
        { "ABC", "NOVA", "NOVO", "Nova Senha diferente da Confirmação" },
    };
    for (const auto& c : casos) {
        roteiro().limpa();
        tenta(c.atual, c.nova, c.confirma);
        ASSERT_EQ(roteiro().caixas.size(), 1u) << c.mensagem;
        EXPECT_EQ(roteiro().caixas[0].texto, QString(c.mensagem));
        EXPECT_EQ(banco::valor("select senha from nupass where codigo=3"), "ABC");
    }
    roteiro().limpa();
    // Lower-case input is accepted against ABC, and the new password is stored upper-cased, as
    // NOVA.
    tenta("abc", "nova", "nova");
    EXPECT_EQ(roteiro().textos(), std::vector<QString> { "Senha Alterada com Sucesso!" });
    EXPECT_EQ(banco::valor("select senha from nupass where codigo=3"), "NOVA");
}

// Goes through the real sign-in. The window opened from menu path 6.4 must show the signed-in
// user's name. After the change, the old password is refused at the next sign-in with its message,
// and the new one is accepted.
TEST_F(MudaSenha, NewPasswordCountsFromTheNextLogin)
{
    entrada::preparaLogin();
    ASSERT_TRUE(entrada::entra("SECRETARIA", "ABC", [](Tfrmprincipal* p) {
        tela::quandoAbrir<Tfrmmudasenha>("frmmudasenha", [](Tfrmmudasenha* j) {
            EXPECT_EQ(j->Edit1->text(), "SECRETARIA");
            tela::digita(j->Edit2, "abc");
            tela::digita(j->Edit3, "nova");
            tela::digita(j->Edit4, "nova");
            j->BitBtn1->click();
        });
        p->item("6.4")->trigger();
    }));
    EXPECT_EQ(roteiro().textos(), std::vector<QString> { "Senha Alterada com Sucesso!" });
    roteiro().limpa();
    EXPECT_FALSE(entrada::entra("SECRETARIA", "ABC"));
    EXPECT_EQ(roteiro().textos(), std::vector<QString> { "Usuário ou Senha Incorreta" });
    EXPECT_TRUE(entrada::entra("SECRETARIA", "NOVA"));
}

class Manutencao : public TesteBanco { };

// p01 becomes the number of 'P' rows in lista_es for each header of trimestre 6. Header 1 has two
// P, so 2. Header 2 has only F, so 0. Header 3 is trimestre 5 and keeps 9. The second run gives
// the same values, and each run asks first and then reports Concluído.
TEST_F(Manutencao, CorrigeRecountsPresentPeopleOfQuarterSix)
{
    // One header per class and date (a unique key): the two of 13/04 are of two classes.
    banco::executa("INSERT INTO chamada_es (codigo, datamov, trimestre, classe) VALUES "
                   "(1,'2013-04-06',6,3),(2,'2013-04-13',6,3),(3,'2013-04-13',5,4)");
    banco::executa(
        "INSERT INTO lista_es (chamada, presenca, trimestre) VALUES (1,'P',6),(1,'P',6),(1,'F',6),(2,'F',6),(3,'P',5)");
    banco::executa("INSERT INTO chamada_aponta (codigo, chamada, p01) VALUES (1,1,9),(2,2,9),(3,3,9)");
    for (int vez = 0; vez < 2; ++vez) {
        corrige();
        EXPECT_EQ(banco::linhas("select chamada, p01 from chamada_aponta order by chamada"),
            QStringList({ "1|2", "2|0", "3|9" }));
    }
    const QString pergunta = "Deseja executar a correção?";
    EXPECT_EQ(roteiro().textos(), (std::vector<QString> { pergunta, "Concluído", pergunta, "Concluído" }));
    // The question is of the yes/no kind. Here the default answer lets the routine proceed; the No
    // case is tested separately below.
    EXPECT_EQ(roteiro().caixas[0].tipo, Roteiro::Tipo::SimNao);
}

// The trigger refuses the update of header 2. Header 1, rewritten first, must also keep 9, so the
// rewrite is all or nothing. Exactly one error is shown, carrying the server's text, and Concluído
// never appears.
TEST_F(Manutencao, ARefusedRowLeavesEveryCountAsItWas)
{
    banco::executa("INSERT INTO chamada_es (codigo, datamov, trimestre) VALUES (1,'2013-04-06',6),(2,'2013-04-13',6)");
    banco::executa("INSERT INTO lista_es (chamada, presenca, trimestre) VALUES (1,'P',6),(2,'P',6)");
    banco::executa("INSERT INTO chamada_aponta (codigo, chamada, p01) VALUES (1,1,9),(2,2,9)");
    // The second row is refused by the server after the first was rewritten.
    banco::executa("CREATE TRIGGER recusa BEFORE UPDATE ON chamada_aponta FOR EACH ROW "
                   "BEGIN IF NEW.chamada = 2 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT='recusado'; END IF; END");
    Tfrmprincipal p;
    p.show();
    tela::processa();
    p.item("7.3")->trigger();
    banco::executa("DROP TRIGGER recusa");
    EXPECT_EQ(banco::linhas("select chamada, p01 from chamada_aponta order by chamada"), QStringList({ "1|9", "2|9" }));
    ASSERT_EQ(roteiro().erros().size(), 1u);
    EXPECT_TRUE(roteiro().erros()[0].contains("recusado"));
    EXPECT_EQ(roteiro().textos().front(), "Deseja executar a correção?");
    for (const QString& t : roteiro().textos())
        EXPECT_NE(t, "Concluído");
}

// Row 1's date matches sabado 10, so it gets codsabado 10. Row 2 keeps its 77. The callback
// receives one running total per row processed ("Total = 1", "Total = 2"), and both runs give
// identical results.
TEST_F(Manutencao, Corrige02LinksSabbathsAndCountsTheRest)
{
    banco::executa("INSERT INTO sabado (codigo, datamov) VALUES (10,'2013-04-06')");
    banco::executa(
        "INSERT INTO chamada_aponta (codigo, datamov, codsabado) VALUES (1,'2013-04-06',NULL),(2,'2013-04-10',77)");
    QStringList totais;
    for (int vez = 0; vez < 2; ++vez) {
        roteiro().limpa();
        corrige02([&](const QString& t) { totais << t; });
        EXPECT_EQ(banco::linhas("select codigo, codsabado from chamada_aponta order by codigo"),
            QStringList({ "1|10", "2|77" }));
        EXPECT_EQ(roteiro().textos(),
            (std::vector<QString> { "Deseja executar a correção?", "Sabados Encontrados = 1\rSabados Criados = 1\r" }));
    }
    EXPECT_EQ(totais, QStringList({ "Total = 1", "Total = 2", "Total = 1", "Total = 2" }));
}

// Run from menu path 7.4, the totals go to painel[0]. With three rows and no sabado, the last
// total is 3, none are found and three are created.
TEST_F(Manutencao, Corrige02FromTheMenuLeavesTheLastTotalInTheStatusBar)
{
    banco::executa(
        "INSERT INTO chamada_aponta (codigo, datamov) VALUES (1,'2013-04-06'),(2,'2013-04-13'),(3,'2013-04-20')");
    Tfrmprincipal p;
    p.show();
    tela::processa();
    p.item("7.4")->trigger();
    EXPECT_EQ(p.painel[0]->text(), "Total = 3");
    EXPECT_EQ(roteiro().textos(),
        (std::vector<QString> { "Deseja executar a correção?", "Sabados Encontrados = 0\rSabados Criados = 3\r" }));
}

// Both touch every church's rows: answered No, they write nothing and say nothing more.
TEST_F(Manutencao, AnsweredNoNeitherRoutineWritesAnything)
{
    banco::executa("INSERT INTO chamada_es (codigo, datamov, trimestre) VALUES (1,'2013-04-06',6)");
    banco::executa("INSERT INTO lista_es (chamada, presenca, trimestre) VALUES (1,'P',6)");
    banco::executa("INSERT INTO sabado (codigo, datamov) VALUES (10,'2013-04-06')");
    banco::executa("INSERT INTO chamada_aponta (codigo, chamada, datamov, p01) VALUES (1,1,'2013-04-06',9)");
    // A snapshot of every row, compared after each refused routine.
    const QStringList antes = banco::linhas("select * from chamada_aponta");
    Tfrmprincipal p;
    p.show();
    tela::processa();
    for (const char* caminho : { "7.3", "7.4" }) {
        SCOPED_TRACE(caminho);
        roteiro().limpa();
        data10->mysqldata.registro().clear();
        // The next yes/no question is answered No.
        roteiro().responde(false);
        p.item(caminho)->trigger();
        ASSERT_EQ(roteiro().caixas.size(), 1u);
        EXPECT_EQ(roteiro().caixas[0].tipo, Roteiro::Tipo::SimNao);
        EXPECT_EQ(roteiro().caixas[0].titulo, "Atenção");
        EXPECT_EQ(roteiro().caixas[0].texto, "Deseja executar a correção?");
        // Nothing may be sent through myimp or exemysql once the answer is No.
        EXPECT_TRUE(apoio::enviados("myimp").isEmpty());
        EXPECT_TRUE(apoio::enviados("exemysql").isEmpty());
        EXPECT_EQ(banco::linhas("select * from chamada_aponta"), antes);
    }
}

} // namespace
