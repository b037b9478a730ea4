// Access levels: the levels window, the tick tree of the main menu and what a
// saved level shows at the next login.
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "app/nivel.h"
#include "entrada.h"
#include "support/apoio.h"
#include "support/fixture.h"
#include "widgets/dialogos.h"
#include "widgets/grade.h"

namespace {

using apoio::enviados;

/// The paths of the ticked nodes, in tree order.
QStringList marcados(const Tfrmcadnivel& cad)
{
    // Only Qt::Checked counts, so a partially checked parent is left out and the list holds just
    // the nodes ticked themselves, in the order cad.nos() yields them.
    QStringList r;
    for (QTreeWidgetItem* no : cad.nos())
        if (no->checkState(0) == Qt::Checked)
            r << Tfrmcadnivel::caminho(no);
    return r;
}

// Linear search comparing each node's caminho with the path; when none matches it records a
// non-fatal gtest failure and returns nullptr, so the test is marked failed but keeps running.
QTreeWidgetItem* no(const Tfrmcadnivel& cad, const QString& caminho)
{
    for (QTreeWidgetItem* n : cad.nos())
        if (Tfrmcadnivel::caminho(n) == caminho)
            return n;
    ADD_FAILURE() << "sem nó " << caminho.toStdString();
    return nullptr;
}

/// A double click with the mouse on the node's text, in the order the system sends it.
void duploClique(Tfrmcadnivel& cad, const QString& caminho)
{
    QTreeWidgetItem* n = no(cad, caminho);
    ASSERT_NE(n, nullptr);
    // Scrolling first keeps the node inside the viewport; a node below the fold would give a
    // rectangle outside it and the clicks would land on nothing.
    cad.nivel->scrollToItem(n);
    // Mouse events go to the viewport, not the tree widget itself, because an item view takes its
    // mouse input there.
    QWidget* area = cad.nivel->viewport();
    // The centre of the item's rectangle falls on its text, so the click hits the node and not the
    // expand arrow at the left.
    const QPoint ponto = cad.nivel->visualItemRect(n).center();
    QTest::mouseClick(area, Qt::LeftButton, Qt::NoModifier, ponto);
    QTest::mouseDClick(area, Qt::LeftButton, Qt::NoModifier, ponto);
    QTest::mouseRelease(area, Qt::LeftButton, Qt::NoModifier, ponto);
}

// Database fixture that seeds three levels and one supervisor, and builds a menu bar that the
// Tfrmcadnivel windows in these tests take as their tree source.
class Niveis : public TesteBanco {
protected:
    void SetUp() override
    {
        TesteBanco::SetUp();
        entrada::preparaLogin();
        // Level 2 ticks "0", "0.4", "0.4.0" and "6.4"; level 3 belongs to church 2. Level 1 has an
        // empty string, yet the supervisor still opens item 7.2 in the first test, while
        // aplicaNivel on "" shows nothing, so its menu does not come from this string.
        banco::executa("INSERT INTO nivel (codigo, igreja, descricao, nivel) VALUES (1, 1, 'SUPERVISOR', ''),"
                       " (2, 1, 'SECRETARIA', '0*0.4*0.4.0*6.4*'), (3, 2, 'RECEPÇÃO', '1*1.0*');"
                       "INSERT INTO nupass (codigo, igreja, ativo, nome, senha, nivel) VALUES (1, 1, 'S', "
                       "'SUPERVISOR', 'ABC', 1)");
        // The tree in each Tfrmcadnivel mirrors this bar, one node per path including separators.
        montaMenu(&menu);
    }

    /// A user of church 1 with the level named descricao; returns the paths shown after signing in.
    QStringList entraComNivel(const QString& descricao)
    {
        // The level is found by its description, so the description must match exactly one row.
        const QString codigo = banco::valor("select codigo from nivel where descricao='" + descricao + "'");
        // Each call adds another USUARIO row; the overdue-requests test deletes the previous one
        // before each insert.
        banco::executa(
            "INSERT INTO nupass (igreja, ativo, nome, senha, nivel) VALUES (1, 'S', 'USUARIO', 'X', " + codigo + ")");
        QStringList vistos;
        // entra signs in and runs the callback while the main window is open; liberados returns
        // the menu paths left visible for this level.
        EXPECT_TRUE(
            entrada::entra("USUARIO", "X", [&](Tfrmprincipal* p) { vistos = entrada::liberados(p->MainMenu1); }));
        return vistos;
    }

    QMenuBar menu;
};

TEST_F(Niveis, NewLevelSavedUntouchedGrantsTheWholeMenuAtTheNextLogin)
{
    QStringList arvore;
    // The handlers are registered before the trigger because each window opens modally inside the
    // call that opens it: 7.2 opens the list, and the list's incluir opens the edit window.
    ASSERT_TRUE(entrada::entra("SUPERVISOR", "ABC", [&](Tfrmprincipal* p) {
        tela::quandoAbrir("frmnivel", [](QDialog* d) { static_cast<Tfrmnivel*>(d)->incluir->click(); });
        tela::quandoAbrir<Tfrmcadnivel>("frmcadnivel", [&](Tfrmcadnivel* cad) {
            EXPECT_EQ(cad->windowTitle(), "Inclusão de Nível");
            // A new level shows code "0" until it is saved; the saved row below receives code 4,
            // after the three seeded levels.
            EXPECT_EQ(cad->Edit2->text(), "0");
            for (QTreeWidgetItem* n : cad->nos())
                arvore << n->text(0);
            // Typed in lower case but stored as "GERAL", so the field upper-cases what is typed.
            tela::digita(cad->Edit3, "geral");
            cad->BitBtn1->click();
        });
        p->item("7.2")->trigger();
    }));
    // The tree is the main menu, captions without "&", separators named.
    ASSERT_EQ(arvore.size(), entrada::todosCaminhos().size());
    EXPECT_EQ(arvore.mid(0, 3), QStringList({ "0 - Secretaria", "0.0 - Membros", "0.1 - Familia" }));
    EXPECT_EQ(arvore.at(entrada::todosCaminhos().indexOf("0.5")), "0.5 - - (Divisor de Menu)");
    EXPECT_EQ(arvore.at(entrada::todosCaminhos().indexOf("3.14.4.1")), "3.14.4.1 - Materiais Disponíveis");

    // Prepending puts the paths in reverse tree order, each followed by "*": after "0", "0.0",
    // "0.1" the string is "0.1*0.0*0*". A level saved with nothing unticked is expected to hold
    // this string.
    QString esperado;
    for (const QString& c : entrada::todosCaminhos())
        esperado.prepend(c + "*");
    // The church comes from the session of the signed-in supervisor, church 1.
    EXPECT_EQ(banco::linhas("select igreja, descricao, nivel from nivel where codigo=4"),
        QStringList({ "1|GERAL|" + esperado }));
    // A string naming every path shows the whole menu again.
    EXPECT_EQ(entraComNivel("GERAL"), entrada::todosCaminhos());
}

TEST_F(Niveis, LevelTickingOnlyTheMembersReportShowsItAndItsMenus)
{
    Tfrmcadnivel cad(&menu);
    // Tag 1 opens the window to include a level; tag 2, in the church test, opens it to edit the
    // current row.
    cad.tag = 1;
    tela::quandoAbrir<Tfrmcadnivel>("frmcadnivel", [](Tfrmcadnivel* c) {
        // desmarcar clears every tick, including the ones a new level starts with, as the
        // untouched save in the first test shows.
        c->desmarcar->click();
        EXPECT_TRUE(marcados(*c).isEmpty());
        // Only the leaf is ticked and only "0.4.0*" is stored; its menus "0" and "0.4" still
        // appear at login because showing a path also shows the menus above it.
        no(*c, "0.4.0")->setCheckState(0, Qt::Checked);
        tela::digita(c->Edit3, "RELATORIO");
        c->BitBtn1->click();
    });
    executaModal(&cad);
    EXPECT_EQ(banco::valor("select nivel from nivel where descricao='RELATORIO'"), "0.4.0*");
    EXPECT_EQ(entraComNivel("RELATORIO"), QStringList({ "0", "0.4", "0.4.0" }));
}

TEST_F(Niveis, ChangingLoadsTheTicksAndDoubleClickGivesTheWholeMenuTheNodeState)
{
    Tfrmcadnivel cad(&menu);
    Tfrmnivel lista(&cad);
    lista.show();
    tela::processa();
    // Typing in Edit1 searches the list as the text changes and moves the current row to the first
    // description starting with "SEC".
    tela::digita(lista.Edit1, "SEC");
    ASSERT_EQ(data10->mytudo.texto("descricao"), "SECRETARIA");
    // Clears what has been recorded so far, so that after editing, the statement check sees only
    // the UPDATE.
    data10->mysqldata.registro().clear();
    tela::quandoAbrir<Tfrmcadnivel>("frmcadnivel", [](Tfrmcadnivel* c) {
        EXPECT_EQ(c->windowTitle(), "Alteração de Nível");
        EXPECT_EQ(c->Edit2->text(), "2");
        EXPECT_EQ(c->Edit3->text(), "SECRETARIA");
        // The ticks loaded from level 2's stored string "0*0.4*0.4.0*6.4*", one node per path.
        EXPECT_EQ(marcados(*c).join(' '), "0 0.4 0.4.0 6.4");
        // Expanding every branch makes nodes such as 6.4 and 0.1 visible so they can be clicked.
        c->expande->click();
        // A ticked node ticks its whole top-level menu; an unticked one clears it.
        duploClique(*c, "6.4");
        duploClique(*c, "0.1");
        EXPECT_EQ(marcados(*c).join(' '), "6 6.0 6.1 6.2 6.3 6.4");
        c->BitBtn1->click();
    });
    lista.editar->click();
    // As with a new level, the saved string lists the ticked paths in reverse tree order, and the
    // code is compared as quoted text.
    EXPECT_EQ(enviados("exemysql"),
        QStringList({ "UPDATE nivel SET descricao='SECRETARIA',nivel='6.4*6.3*6.2*6.1*6.0*6*' where codigo='2'" }));
    // The title counts the rows listed for church 1: level 1 and level 2.
    EXPECT_EQ(lista.windowTitle(), "Níveis de Acesso = 2");
    EXPECT_EQ(data10->mytudo.texto("codigo"), "2") << "the edited level stays the current row";
}

TEST_F(Niveis, ListShowsTheChurchLevelsAndLevelOneAndGuardsDeletion)
{
    struct Caso {
        const char* igreja;
        QStringList codigos;
    } casos[] = { { "1", { "1", "2" } }, { "2", { "1", "3" } } };
    for (const Caso& c : casos) {
        sessao().codigreja = c.igreja;
        Tfrmcadnivel cad(&menu);
        Tfrmnivel lista(&cad);
        lista.show();
        tela::processa();
        // The list's own query must return the same rows as a direct select of the expected codes.
        EXPECT_EQ(banco::linhas(data10->mytudo.sql()),
            banco::linhas("select * from nivel where codigo in (" + c.codigos.join(',') + ")"));
        EXPECT_EQ(lista.windowTitle(), "Níveis de Acesso = 2");
        // Including keeps the list to the same levels.
        tela::quandoAbrir("frmcadnivel", [](QDialog* d) { static_cast<Tfrmcadnivel*>(d)->BitBtn2->click(); });
        lista.incluir->click();
        EXPECT_EQ(lista.DBGrid1->modelo()->rowCount(), 2) << c.igreja;
    }

    sessao().codigreja = "1";
    Tfrmcadnivel cad(&menu);
    Tfrmnivel lista(&cad);
    lista.show();
    tela::processa();
    roteiro().limpa();
    // Level 1 is refused before any confirmation is asked, with a single "Atenção" box.
    lista.excluir->click(); // level 1 is the first row
    EXPECT_EQ(roteiro().textos(), std::vector<QString> { "Nível Código = 1 NÃO pode ser Excluído" });
    EXPECT_EQ(roteiro().caixas.at(0).titulo, "Atenção");

    data10->mytudo.locate("codigo", "2", false, false);
    roteiro().limpa();
    // The confirmation is answered with Cancel, so the count stays at 3.
    roteiro().responde(false);
    lista.excluir->click();
    EXPECT_EQ(roteiro().caixas.at(0).tipo, Roteiro::Tipo::OkCancela);
    EXPECT_EQ(roteiro().caixas.at(0).titulo, "ATENÇÃO!!!");
    EXPECT_EQ(roteiro().caixas.at(0).texto, "Confirma Exclusão?");
    EXPECT_EQ(banco::valor("select count(*) from nivel"), "3");
    // The second click deletes. The refusal scripted earlier therefore served only the first
    // confirmation, and the record is cleared so only the DELETE is seen.
    data10->mysqldata.registro().clear();
    lista.excluir->click();
    EXPECT_EQ(enviados("exemysql"), QStringList({ "delete from nivel where codigo=2" }));
    // One row is left for church 1, so the title count drops to 1.
    EXPECT_EQ(lista.windowTitle(), "Níveis de Acesso = 1");
}

// Level 1 is listed by every church but belongs to church 1: another church's
// supervisor is refused at "&Editar" (and at "&Gravar", however the window was reached).
TEST_F(Niveis, OnlyItsOwnChurchChangesALevel)
{
    struct Caso {
        const char *igreja, *codigo;
        bool abre;
    } casos[] = { { "2", "1", false }, { "2", "3", true }, { "1", "1", true }, { "1", "2", true } };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string("church ") + c.igreja + ", level " + c.codigo);
        sessao().codigreja = c.igreja;
        roteiro().limpa();
        // Snapshot of every level row, compared afterwards to prove a refused case changed
        // nothing.
        const QStringList antes = banco::linhas("select * from nivel order by codigo");
        Tfrmcadnivel cad(&menu);
        Tfrmnivel lista(&cad);
        lista.show();
        tela::processa();
        ASSERT_TRUE(data10->mytudo.locate("codigo", c.codigo, false, false));
        bool aberta = false;
        tela::quandoAbrir("frmcadnivel", [&](QDialog* d) {
            aberta = true;
            auto* janela = static_cast<Tfrmcadnivel*>(d);
            janela->Edit3->setText("MUDADO");
            janela->BitBtn1->click();
        });
        lista.editar->click();
        // Closes any window left open so the next case starts with none.
        tela::limpaJanelas();
        EXPECT_EQ(aberta, c.abre);
        if (c.abre) {
            EXPECT_TRUE(roteiro().textos().empty());
            EXPECT_EQ(banco::valor(QStringLiteral("select descricao from nivel where codigo=") + c.codigo), "MUDADO");
            continue;
        }
        EXPECT_EQ(roteiro().textos(), std::vector<QString> { "Nível de outra igreja não pode ser alterado" });
        EXPECT_EQ(roteiro().caixas.at(0).titulo, "Atenção");
        EXPECT_EQ(banco::linhas("select * from nivel order by codigo"), antes);

        // The edit window opened on that row by any other way saves nothing either.
        roteiro().limpa();
        // Opening the edit window directly, with the current row still on level 1, skips the
        // list's editar guard; saving must still be refused.
        cad.tag = 2;
        tela::quandoAbrir<Tfrmcadnivel>("frmcadnivel", [](Tfrmcadnivel* janela) {
            janela->Edit3->setText("MUDADO");
            janela->BitBtn1->click();
        });
        executaModal(&cad);
        EXPECT_EQ(roteiro().textos(), std::vector<QString> { "Nível de outra igreja não pode ser alterado" });
        EXPECT_EQ(banco::linhas("select * from nivel order by codigo"), antes);
    }
}

// Its users would see no menu at all and drop out of the users list.
TEST_F(Niveis, LevelStillHeldByUsersIsNotDeleted)
{
    // User A (church 1, active) and user B (church 2, inactive) hold level 2; C holds level 3. The
    // refusal counts 2, so church and active flag do not matter.
    banco::executa("INSERT INTO nupass (igreja, ativo, nome, senha, nivel) VALUES (1, 'S', 'A', 'X', 2),"
                   " (2, 'N', 'B', 'X', 2), (1, 'S', 'C', 'X', 3)");
    Tfrmcadnivel cad(&menu);
    Tfrmnivel lista(&cad);
    lista.show();
    tela::processa();
    ASSERT_TRUE(data10->mytudo.locate("codigo", "2", false, false));
    lista.excluir->click();
    ASSERT_EQ(roteiro().textos(), std::vector<QString> { "Nível em uso por 2 usuários" });
    EXPECT_EQ(roteiro().caixas.at(0).titulo, "Atenção");
    EXPECT_EQ(banco::valor("select count(*) from nivel"), "3");

    // Once neither user holds level 2, deletion goes on to the confirmation, and the default
    // answer confirms it.
    banco::executa("DELETE FROM nupass WHERE nome in ('A','B')");
    roteiro().limpa();
    lista.excluir->click();
    EXPECT_EQ(roteiro().textos(), std::vector<QString> { "Confirma Exclusão?" });
    EXPECT_EQ(banco::valor("select count(*) from nivel"), "2");
}

TEST_F(Niveis, SavingWithoutADescriptionKeepsTheWindowOpenAndWritesNothing)
{
    Tfrmcadnivel cad(&menu);
    cad.tag = 1;
    bool aberta = false;
    // BitBtn1 is clicked with Edit3 empty. The window must stay visible with focus returned to the
    // description field.
    tela::quandoAbrir<Tfrmcadnivel>("frmcadnivel", [&](Tfrmcadnivel* c) {
        c->BitBtn1->click();
        aberta = c->isVisible();
        EXPECT_EQ(c->focusWidget(), c->Edit3);
    });
    executaModal(&cad);
    EXPECT_TRUE(aberta);
    ASSERT_EQ(roteiro().caixas.size(), 1u);
    EXPECT_EQ(roteiro().caixas[0].titulo, "ATENÇÃO!!!");
    EXPECT_EQ(roteiro().caixas[0].texto, "Campo Obrigatório!");
    // Still the three seeded levels: nothing was inserted.
    EXPECT_EQ(banco::valor("select count(*) from nivel"), "3");
}

// The status bar counts the church's overdue requests for a level that opens
// the follow-up of requests, and shows nothing to one that does not.
TEST_F(Niveis, OverdueRequestsInTheStatusBarOnlyForLevelsThatFollowThemUp)
{
    // Level ORAÇÃO ticks 3.4, and SECRETARIA does not. Of the four requests, one is answered and
    // one belongs to church 2. Of church 1's two unanswered requests, only one is expected in the
    // count, which depends on their due dates.
    banco::executa("INSERT INTO nivel (codigo, igreja, descricao, nivel) VALUES (4, 1, 'ORAÇÃO', '3*3.4*');"
                   "INSERT INTO visita_solicita (igreja, datamov, resposta, vencimento) VALUES"
                   " (1, '2013-03-01', 'N', '2013-03-08'), (1, '2013-03-01', 'S', '2013-03-08'),"
                   " (1, '2013-03-30', 'N', '2013-04-06'), (2, '2013-03-01', 'N', '2013-03-08')");
    struct Caso {
        const char* nivel;
        bool mostra;
    } casos[] = { { "ORAÇÃO", true }, { "SECRETARIA", false } };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nivel);
        // Removing the previous case's USUARIO keeps exactly one row with that name for this
        // sign-in.
        banco::executa("DELETE FROM nupass WHERE nome='USUARIO'");
        QString texto;
        bool visivel = false;
        const QString codigo
            = banco::valor(QStringLiteral("select codigo from nivel where descricao='") + c.nivel + "'");
        banco::executa(
            "INSERT INTO nupass (igreja, ativo, nome, senha, nivel) VALUES (1, 'S', 'USUARIO', 'X', " + codigo + ")");
        EXPECT_TRUE(entrada::entra("USUARIO", "X", [&](Tfrmprincipal* p) {
            // isHidden reflects an explicit hide of the panel itself, whatever the visibility of
            // its parents.
            visivel = !p->painelAtrasadas->isHidden();
            texto = p->painelAtrasadas->text();
        }));
        EXPECT_EQ(visivel, c.mostra);
        if (c.mostra) {
            EXPECT_EQ(texto, "Solicitações atrasadas: 1");
        }
    }
}

} // namespace
