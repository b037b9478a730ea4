// Users: the list with its "Mostrar" group, the supervisor's guards, the edit
// window's checks and a new user signing in.
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/usuario.h"
#include "entrada.h"
#include "support/apoio.h"
#include "support/fixture.h"
#include "widgets/dialogos.h"
#include "widgets/grade.h"

namespace {

using apoio::enviados;

// Fixed head of every listing query this file expects under "mytudo". The inner join with nivel
// drops any user whose level has no row, and only church 1 is kept. Each test appends its own
// filter, order and limit.
const QString kInicio
    = "select nupass.Codigo,nupass.nome,nivel.descricao as dnivel ,IF(nupass.ativo='N','NÃO','SIM') as mativo"
      " from nupass,nivel  where  (nupass.igreja='1') and (nupass.nivel=nivel.codigo) and ";

/// The listed rows, columns joined by "|".
QStringList listadas(const Tfrmusuario& lista)
{
    // Reads the grid's model row by row and joins the cells with "|". Each row then compares as
    // one string, for example "3|SECRETARIA|SECRETARIA|SIM".
    QStringList r;
    const ModeloConsulta* m = lista.DBGrid1->modelo();
    for (int l = 0; l < m->rowCount(); ++l) {
        QStringList colunas;
        for (int c = 0; c < m->columnCount(); ++c)
            colunas << m->data(m->index(l, c)).toString();
        r << colunas.join('|');
    }
    return r;
}

// Collects the combo box's texts in display order, so the offered levels compare as one list.
QStringList itens(const QComboBox* c)
{
    QStringList r;
    for (int i = 0; i < c->count(); ++i)
        r << c->itemText(i);
    return r;
}

class Usuarios : public TesteBanco {
protected:
    void SetUp() override
    {
        TesteBanco::SetUp();
        // Seeds one user per rule the tests check. User 4 belongs to church 2, user 5 is inactive
        // ('N'), user 6 has level 9, which has no nivel row, user 7 has an empty ativo flag, and
        // user 8 is in church 1 but holds level 3, which belongs to church 2. Levels 1 and 2 are
        // church 1's own.
        banco::executa("INSERT INTO nivel (codigo, igreja, descricao, nivel) VALUES (1, 1, 'SUPERVISOR', ''),"
                       " (2, 1, 'SECRETARIA', '0*0.0*'), (3, 2, 'RECEPÇÃO', '1*');"
                       "INSERT INTO nupass (codigo, igreja, ativo, nome, senha, nivel) VALUES"
                       " (1, 1, 'S', 'SUPERVISOR', 'ABC', 1), (3, 1, 'S', 'SECRETARIA', 'ABC', 2),"
                       " (4, 2, 'S', 'RECEPCAO', 'ABC', 3), (5, 1, 'N', 'ESTAGIARIO', 'ABC', 2),"
                       " (6, 1, 'S', 'ORFAO', 'ABC', 9), (7, 1, '', 'ANTIGO', 'ABC', 2),"
                       " (8, 1, 'S', 'EMPRESTADO', 'ABC', 3)");
        // Empties the record held by data10->mysqldata after seeding, so each test starts with
        // that record empty.
        data10->mysqldata.registro().clear();
    }

    // Adds two helpers to the list window (lista) and edit window (cad) that apoio::ListaEdicao
    // provides. Edit actions work on the list's current row.
    struct Telas : apoio::ListaEdicao<Tfrmusuario, Tfrmcadusuario> {
        /// Makes the user named nome the current row.
        void posiciona(const QString& nome)
        {
            lista.Edit1->setText(nome);
            // Stops the test if typing the name did not land on that row. Otherwise the later
            // button clicks would act on some other user.
            ASSERT_EQ(lista.consulta().texto("nome"), nome);
        }
        /// Opens the user named nome for editing; script runs in the edit window.
        void edita(const QString& nome, const std::function<void(Tfrmcadusuario&)>& script)
        {
            posiciona(nome);
            // The handler is registered before the click that opens the window, and it runs the
            // script there. The cast relies on the window opened under "frmcadusuario" being a
            // Tfrmcadusuario.
            tela::quandoAbrir("frmcadusuario", [script](QDialog* d) { script(*static_cast<Tfrmcadusuario*>(d)); });
            lista.editar->click();
        }
    };
};

TEST_F(Usuarios, ShowingListsActiveUsersOfTheChurchWhoseLevelExists)
{
    Telas t;
    // Showing the list sends one query: active users only, an empty name pattern, ordered by name,
    // first 100 rows.
    EXPECT_EQ(enviados("mytudo"),
        QStringList(
            { kInicio + "(nupass.ativo<>'N') and nupass.nome like '%%' order by nupass.nome ASC  limit 0,100" }));
    // A user of another church, an inactive one and one whose level is gone are left out.
    EXPECT_EQ(listadas(t.lista),
        QStringList({ "7|ANTIGO|SECRETARIA|SIM", "8|EMPRESTADO|RECEPÇÃO|SIM", "3|SECRETARIA|SECRETARIA|SIM",
            "1|SUPERVISOR|SUPERVISOR|SIM" }));
    // The title carries the row count: the four listed rows give 4.
    EXPECT_EQ(t.lista.windowTitle(), "Usuários = 4");
    EXPECT_EQ(t.lista.DBGrid1->modelo()->negrito(), 1);
    // The edit window's levels: the church's own and level 1.
    EXPECT_EQ(itens(t.cad.edit4), QStringList({ "1 | SUPERVISOR", "2 | SECRETARIA" }));
}

TEST_F(Usuarios, MostrarRerunsTheFilterAndTheOrderStaysTheLastTitleClicked)
{
    Telas t;
    // a2 lists only inactive users; a3 then lists all of them. The count becomes 5 because another
    // church's user and the one without a level are still left out.
    t.lista.a2->click();
    EXPECT_EQ(listadas(t.lista), QStringList({ "5|ESTAGIARIO|SECRETARIA|NÃO" }));
    t.lista.a3->click();
    EXPECT_EQ(t.lista.windowTitle(), "Usuários = 5");
    EXPECT_EQ(enviados("mytudo").last(), kInicio + "nupass.nome like '%%' order by nupass.nome ASC  limit 0,100");

    // A click on the first column's title reorders the list by code, highest first, so user 8
    // leads.
    emit t.lista.DBGrid1->tituloClicado(0);
    EXPECT_EQ(listadas(t.lista).first(), "8|EMPRESTADO|RECEPÇÃO|SIM");
    t.lista.op[1]->click();
    t.lista.pt4->click();
    tela::digita(t.lista.Edit2, "3");
    t.lista.BitBtn1->click();
    // The code filter (op[1], pt4, value 3) keeps "Codigo DESC" from the earlier title click, not
    // the default name order.
    EXPECT_EQ(enviados("mytudo").last(), kInicio + "nupass.codigo = '3' order by Codigo DESC  limit 0,100");
    EXPECT_EQ(listadas(t.lista), QStringList({ "3|SECRETARIA|SECRETARIA|SIM" }));
}

TEST_F(Usuarios, DeleteRefusesTheSupervisorAndAsksForAnyOther)
{
    Telas t;
    t.posiciona("SUPERVISOR");
    t.lista.excluir->click();
    // For the supervisor a single warning box appears and no yes/no question is asked.
    ASSERT_EQ(roteiro().caixas.size(), 1u) << "no question for the supervisor";
    EXPECT_EQ(roteiro().caixas[0].titulo, "ATENÇÃO!!!");
    EXPECT_EQ(roteiro().caixas[0].texto, "Usuário SUPERVIDOR não pode ser excluído");

    t.posiciona("SECRETARIA");
    roteiro().limpa();
    // Scripts the next question's answer as No. The first click below must then send no delete.
    roteiro().responde(false);
    t.lista.excluir->click();
    ASSERT_EQ(roteiro().caixas.size(), 1u);
    EXPECT_EQ(roteiro().caixas[0].tipo, Roteiro::Tipo::SimNao);
    EXPECT_EQ(roteiro().caixas[0].titulo, "ATENÇÃO!!!");
    EXPECT_EQ(roteiro().caixas[0].texto, "Confirma Exclusão?");
    EXPECT_TRUE(enviados("exemysql").isEmpty());
    // This second click goes through: one delete by code is sent, and of codes 1 and 3 only the
    // supervisor remains.
    t.lista.excluir->click();
    EXPECT_EQ(enviados("exemysql"), QStringList({ "delete from nupass where codigo=3" }));
    EXPECT_EQ(banco::valor("select count(*) from nupass where codigo in (1,3)"), "1");
    // The list is run again after the delete, so the title falls from 4 to 3.
    EXPECT_EQ(t.lista.windowTitle(), "Usuários = 3");
    EXPECT_TRUE(t.lista.excluir->isEnabled());
}

TEST_F(Usuarios, SupervisorSavedAsInactiveStaysActive)
{
    Telas t;
    t.edita("SUPERVISOR", [](Tfrmcadusuario& c) {
        EXPECT_EQ(c.windowTitle(), "Alteração de Usuário");
        EXPECT_EQ(c.Edit1->text(), "1");
        EXPECT_EQ(c.Edit3->text(), "ABC");
        EXPECT_EQ(c.Edit5->text(), "ABC");
        EXPECT_EQ(c.edit4->currentText(), "1 | SUPERVISOR");
        c.ComboBox4->setCurrentText("NÃO");
        c.BitBtn1->click();
    });
    EXPECT_EQ(enviados("exemysql"),
        QStringList({ "UPDATE nupass SET Nome='SUPERVISOR', ativo='S', Senha='ABC', Nivel='1' WHERE Codigo=1" }));
    EXPECT_EQ(banco::valor("select ativo from nupass where codigo=1"), "S");

    // Any other user is saved as the list says; an empty flag reads as active.
    t.edita("ANTIGO", [](Tfrmcadusuario& c) {
        EXPECT_EQ(c.ComboBox4->currentText(), "SIM");
        c.ComboBox4->setCurrentText("NÃO");
        c.BitBtn1->click();
    });
    EXPECT_EQ(banco::valor("select ativo from nupass where codigo=7"), "N");
}

TEST_F(Usuarios, RefusedSavesWriteNothingAndKeepTheWindowOpen)
{
    // Each case fills the new-user window. It names the one message expected and the objectName of
    // the field that must get the focus.
    struct Caso {
        const char* nome;
        std::function<void(Tfrmcadusuario&)> preenche;
        QString mensagem;
        const char* foco;
    };
    const std::vector<Caso> casos = {
        { "empty login",
            [](Tfrmcadusuario& c) {
                tela::digita(c.Edit3, "X");
                tela::digita(c.Edit5, "X");
            },
            "Campo Obrigatório.", "Edit2" },
        { "passwords differ",
            [](Tfrmcadusuario& c) {
                tela::digita(c.Edit2, "JOSE");
                tela::digita(c.Edit3, "X");
                tela::digita(c.Edit5, "Y");
            },
            "Senhas não conferem.", "Edit3" },
        // A new user gets no level proposed: saved untouched, the level is missing.
        { "no level", [](Tfrmcadusuario& c) { tela::digita(c.Edit2, "JOSE"); }, "Campo Obrigatório.", "edit4" },
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        roteiro().limpa();
        // Each case builds fresh windows after clearing the message record, so messages and
        // statements do not carry over between cases.
        Telas t;
        bool aberta = false;
        tela::quandoAbrir("frmcadusuario", [&](QDialog* d) {
            auto& c = *static_cast<Tfrmcadusuario*>(d);
            caso.preenche(c);
            c.BitBtn1->click();
            // Save is clicked inside the window. Staying visible and moving the focus to the
            // offending field is how a refusal shows.
            aberta = c.isVisible();
            EXPECT_EQ(c.focusWidget()->objectName(), caso.foco);
        });
        t.lista.incluir->click();
        EXPECT_TRUE(aberta);
        EXPECT_EQ(roteiro().textos(), std::vector<QString> { caso.mensagem });
        EXPECT_EQ(roteiro().caixas.at(0).titulo, "Atenção!");
        EXPECT_TRUE(enviados("exemysql").isEmpty());
    }

    // A user holding another church's level shows no level and keeps his own until one is chosen.
    roteiro().limpa();
    Telas t;
    t.edita("EMPRESTADO", [](Tfrmcadusuario& c) {
        // Level 3 belongs to church 2 and is not among the offered levels (1 and 2), so nothing is
        // selected. Saving is refused and the stored level stays 3.
        EXPECT_EQ(c.edit4->currentIndex(), -1);
        c.BitBtn1->click();
        EXPECT_TRUE(c.isVisible());
    });
    EXPECT_EQ(roteiro().textos(), std::vector<QString> { "Campo Obrigatório." });
    EXPECT_EQ(banco::valor("select nivel from nupass where codigo=8"), "3");
}

// The sign-in finds a user by login alone, in any church: a login held by
// another user is refused; a user keeps his own.
TEST_F(Usuarios, LoginHeldByAnotherUserIsRefused)
{
    struct Caso {
        // A null editado means the case adds a new user; otherwise it edits the named user.
        const char* editado; // nullptr: "&Incluir"
        const char* login;
        bool recusado;
    } casos[] = {
        { nullptr, "SECRETARIA", true },
        { nullptr, "RECEPCAO", true }, // a user of church 2
        { nullptr, "orfao ", true }, // the sign-in's "nome=" ignores trailing blanks
        { "ANTIGO", "ESTAGIARIO", true }, // an inactive user still holds his login
        { "SECRETARIA", "SECRETARIA", false },
        { nullptr, "NOVO", false },
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.editado ? caso.editado : "new") + " -> " + caso.login);
        roteiro().limpa();
        // The record is cleared per case because each case counts its own exemysql statements.
        data10->mysqldata.registro().clear();
        // Snapshot of nupass, used to prove that a refused save changes no row.
        const QStringList antes = banco::linhas("select * from nupass order by codigo");
        Telas t;
        bool aberta = false;
        auto preenche = [&](Tfrmcadusuario& c) {
            // Editing prefills the login, so it is cleared before typing. Otherwise the new text
            // would be added to the old one.
            c.Edit2->clear();
            tela::digita(c.Edit2, caso.login);
            tela::digita(c.Edit3, "X");
            tela::digita(c.Edit5, "X");
            // Index 1 is "2 | SECRETARIA", as the level list in the first test shows.
            c.edit4->setCurrentIndex(1);
            c.BitBtn1->click();
            aberta = c.isVisible();
            if (aberta) {
                EXPECT_EQ(c.focusWidget(), c.Edit2);
            }
        };
        if (caso.editado) {
            t.edita(caso.editado, preenche);
        } else {
            tela::quandoAbrir("frmcadusuario", [&](QDialog* d) { preenche(*static_cast<Tfrmcadusuario*>(d)); });
            t.lista.incluir->click();
        }
        // The window stays open exactly in the refused cases. An accepted save closes it and sends
        // one statement.
        EXPECT_EQ(aberta, caso.recusado);
        if (caso.recusado) {
            ASSERT_EQ(roteiro().textos(), std::vector<QString> { "Login já cadastrado" });
            EXPECT_EQ(roteiro().caixas.at(0).titulo, "Atenção!");
            EXPECT_TRUE(enviados("exemysql").isEmpty());
            EXPECT_EQ(banco::linhas("select * from nupass order by codigo"), antes);
        } else {
            EXPECT_TRUE(roteiro().textos().empty());
            EXPECT_EQ(enviados("exemysql").size(), 1);
        }
    }
}

TEST_F(Usuarios, NewUserSignsInWithTheStoredUpperCasePassword)
{
    entrada::preparaLogin();
    {
        Telas t;
        tela::quandoAbrir("frmcadusuario", [](QDialog* d) {
            auto& c = *static_cast<Tfrmcadusuario*>(d);
            // A new user starts with code 0, active, no level and the focus on the login.
            EXPECT_EQ(c.windowTitle(), "Inclusão de Usuário");
            EXPECT_EQ(c.Edit1->text(), "0");
            EXPECT_EQ(c.ComboBox4->currentText(), "SIM");
            EXPECT_EQ(c.edit4->currentIndex(), -1) << "no level proposed";
            EXPECT_EQ(c.focusWidget(), c.Edit2);
            tela::digita(c.Edit2, "joao");
            tela::digita(c.Edit3, "segredo");
            tela::digita(c.Edit5, "segredo");
            c.edit4->setCurrentIndex(1);
            c.BitBtn1->click();
            EXPECT_FALSE(c.isVisible()) << "a new user closes the window";
        });
        t.lista.incluir->click();
        // The lower-case login and password typed are stored in upper case. Level index 1 is
        // stored as '2', the church as '1', and the code is left to the database.
        EXPECT_EQ(enviados("exemysql"),
            QStringList({ "INSERT INTO nupass (Codigo, igreja, ativo, Nome, Senha, Nivel ) VALUES (NULL, "
                          "'1','S','JOAO','SEGREDO','2')" }));
        // The list runs again after the insert, so its count grows from 4 to 5.
        EXPECT_EQ(t.lista.windowTitle(), "Usuários = 5");
    }
    QStringList vistos;
    EXPECT_TRUE(
        entrada::entra("JOAO", "segredo", [&](Tfrmprincipal* p) { vistos = entrada::liberados(p->MainMenu1); }));
    EXPECT_EQ(vistos, QStringList({ "0", "0.0" }));
}

// Two workstations registering the same login at the same moment: both pass
// the window's check; the second INSERT is refused by the key, nothing of it is
// written, and its user reads the check's own message, not the server's.
TEST_F(Usuarios, SameLoginSavedByTwoWorkstationsAtOnceKeepsOneUser)
{
    struct OutraEstacao : Tfrmcadusuario {
        // Runs the real check, then inserts a JOAO for church 2 before returning its result. The
        // window's check passes, but its INSERT meets a row already holding that login.
        bool confere() override
        {
            const bool passou = Tfrmcadusuario::confere();
            banco::executa("INSERT INTO nupass (igreja, ativo, nome, senha, nivel) VALUES (2, 'S', 'JOAO', 'X', 3)");
            return passou;
        }
    };
    OutraEstacao cad;
    // The list gets this subclass as its edit window, so clicking incluir opens it.
    Tfrmusuario lista { &cad };
    lista.show();
    // Lets the shown list finish its work before the message record is cleared, so only the save's
    // messages are counted.
    tela::processa();
    roteiro().limpa();
    bool aberta = false;
    tela::quandoAbrir("frmcadusuario", [&](QDialog* d) {
        auto& c = *static_cast<Tfrmcadusuario*>(d);
        tela::digita(c.Edit2, "joao");
        tela::digita(c.Edit3, "segredo");
        tela::digita(c.Edit5, "segredo");
        c.edit4->setCurrentIndex(1);
        c.BitBtn1->click();
        aberta = c.isVisible();
    });
    lista.incluir->click();
    EXPECT_TRUE(aberta) << "what was typed stays on screen";
    EXPECT_EQ(roteiro().textos(), std::vector<QString> { "Login já cadastrado" });
    // Only the other station's row (church 2, password X) holds the login; nothing typed in this
    // window was written.
    EXPECT_EQ(banco::linhas("select igreja, senha from nupass where nome='JOAO'"), QStringList { "2|X" });
}

// Signed in through the church's own account the window's check sees only the
// church's users: another church's login is refused by the key, with the same words.
TEST_F(Usuarios, AnotherChurchsLoginIsRefusedThroughTheChurchsAccount)
{
    // Under church 1's account the window's check cannot see church 2's RECEPCAO. The refusal has
    // to come from the key, and the rows must be unchanged.
    banco::conectaComoIgreja("1");
    const QStringList antes = banco::linhas("select * from nupass order by codigo");
    Tfrmcadusuario cad;
    Tfrmusuario lista { &cad };
    lista.show();
    tela::processa();
    roteiro().limpa();
    bool aberta = false;
    tela::quandoAbrir("frmcadusuario", [&](QDialog* d) {
        auto& c = *static_cast<Tfrmcadusuario*>(d);
        tela::digita(c.Edit2, "RECEPCAO");
        tela::digita(c.Edit3, "X");
        tela::digita(c.Edit5, "X");
        c.edit4->setCurrentIndex(1);
        c.BitBtn1->click();
        aberta = c.isVisible();
    });
    lista.incluir->click();
    EXPECT_TRUE(aberta);
    EXPECT_EQ(roteiro().textos(), std::vector<QString> { "Login já cadastrado" });
    EXPECT_EQ(banco::linhas("select * from nupass order by codigo"), antes);
}

} // namespace
