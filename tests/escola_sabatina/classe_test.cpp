// The classes register: its list and lookup statements, a new class always
// active, the code handed back in mode 3, a change and a delete, the members
// of a class through "&Alunos", the class code field and the menu items.
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/principal.h"
#include "escola_sabatina/classe.h"
#include "escola_sabatina/participa_classe.h"
#include "support/apoio.h"
#include "support/fixture.h"
#include "widgets/dialogos.h"

namespace {

using apoio::colunaGrade;
using apoio::enviados;
using apoio::ultimo;

// The fixture loads church 1 with two active classes (JOVENS numbered 10, ADULTOS numbered 2) and
// one inactive class (ANTIGA numbered 3), plus church 2's class OUTRA, which must never be listed.
// Each class gets senhaacesso "CL" followed by its number.
class Classes : public TesteBanco {
protected:
    void SetUp() override
    {
        TesteBanco::SetUp();
        for (auto [codigo, ativo, igreja, numero, descricao] : { std::tuple { "3", "S", "1", "10", "JOVENS" },
                 { "4", "S", "1", "2", "ADULTOS" }, { "5", "N", "1", "3", "ANTIGA" }, { "6", "S", "2", "1", "OUTRA" } })
            banco::insere("classe",
                { { "codigo", codigo }, { "ativo", ativo }, { "igreja", igreja }, { "numero", numero },
                    { "descricao", descricao }, { "datacad", "2012-02-03" },
                    { "senhaacesso", QStringLiteral("CL") + numero } });
        // ANA belongs to JOVENS and BRUNO to ADULTOS. Later tests use them to check member counts
        // and moves.
        for (auto [codigo, nome, classe] : { std::tuple { "1", "ANA", "3" }, { "2", "BRUNO", "4" } })
            banco::insere(
                "membro", { { "codigo", codigo }, { "nome", nome }, { "igreja", "1" }, { "classe", classe } });
        data10->mysqldata.registro().clear();
    }

    /// The list shown, the edit window behind it.
    struct Lista {
        // cad is declared before lista so that it already exists when lista is built with its
        // address.
        Tfrmcadclasse cad;
        Tfrmclasse lista { &cad };
        Lista()
        {
            lista.show();
            tela::processa();
        }
        // The assertion fails the calling test if no row has exactly this description.
        void seleciona(const QString& descricao)
        {
            ASSERT_TRUE(lista.consulta().locate("descricao", descricao, false, false));
        }
    };
};

// Returns true if any statement named myaxconecta was sent since the log was last cleared.
bool sondou()
{
    for (const auto& e : data10->mysqldata.registro())
        if (e.consulta == QLatin1String("myaxconecta"))
            return true;
    return false;
}

TEST_F(Classes, ListsTheChurchsClassesByNumberAndLooksUpOnlyActiveOnes)
{
    Lista t;
    // The list opens filtered to the church's active classes with an empty description pattern,
    // ordered by number, so ADULTOS (2) comes before JOVENS (10).
    EXPECT_EQ(ultimo("mytudo"),
        "select Codigo,descricao,numero from classe  where ( (igreja='1') and  (ativo='S') and (descricao like "
        "'%%')) order by numero,descricao ASC  limit 0,100");
    EXPECT_EQ(colunaGrade(t.lista.DBGrid1, 1), "ADULTOS|JOVENS");
    EXPECT_EQ(t.lista.windowTitle(), "Classes da Escola Sabatina = 2");
    EXPECT_FALSE(sondou()) << "the classes list filters without the connection check";

    // With these options and "3" typed, the filter is by number alone with no active flag, so the
    // inactive class ANTIGA (numero 3) is found.
    t.lista.a3->click();
    t.lista.op[2]->click();
    t.lista.pt4->click();
    tela::digita(t.lista.Edit2, "3");
    t.lista.BitBtn1->click();
    EXPECT_EQ(ultimo("mytudo"),
        "select Codigo,descricao,numero from classe  where ( (igreja='1') and (numero = '3')) order by numero ASC  "
        "limit 0,100");
    EXPECT_EQ(colunaGrade(t.lista.DBGrid1, 1), "ANTIGA");

    struct Caso {
        QString auxp;
        QString sql;
        QString ocod;
    };
    // ocod is the code the lookup returns. "JOV" matches JOVENS (3). An empty pattern takes the
    // first match by description, ADULTOS (4). ANTIGA is inactive, so nothing matches and the
    // result is "0".
    const std::vector<Caso> casos = {
        { "JOV", "(descricao like '%JOV%')) order by descricao ASC  limit 0,100", "3" },
        { "", "(descricao like '%%')) order by descricao ASC  limit 0,100", "4" },
        { "ANTIGA", "(descricao like '%ANTIGA%')) order by descricao ASC  limit 0,100", "0" },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.auxp.toStdString());
        Tfrmlocclasse loc;
        loc.auxp->setText(c.auxp);
        executaModal(&loc);
        EXPECT_EQ(ultimo("myprocura"),
            "select Codigo,descricao,numero,ativo from classe  where ( (igreja='1') and  (ativo='S') and " + c.sql);
        EXPECT_EQ(loc.ocod->text(), c.ocod);
    }
}

TEST_F(Classes, NewClassIsStoredActiveWhateverTheListAndTheWindowStaysOpen)
{
    Lista t;
    tela::quandoAbrir<Tfrmcadclasse>("frmcadclasse", [](Tfrmcadclasse* c) {
        EXPECT_EQ(c->windowTitle(), "Inclusão de Classe de Escola Sabatina");
        EXPECT_EQ(c->Edit1->text(), "0");
        EXPECT_EQ(c->datacad->text(), "01/04/2013");
        EXPECT_EQ(c->focusWidget(), c->datacad);
        c->BitBtn1->click();
        // Saving with an empty description shows the required-field message and moves focus to
        // Edit4.
        EXPECT_EQ(roteiro().textos(), std::vector<QString>({ "Campo Obrigatório" }));
        EXPECT_EQ(c->focusWidget(), c->Edit4);
        // The expected INSERT shows how typed text is stored: "1a2" becomes number 12, the
        // description and password are uppercased, and the row is stored with 'S' even though
        // index 1 was chosen in ComboBox1.
        tela::digita(c->Edit2, "1a2");
        tela::digita(c->Edit4, "primários");
        tela::digita(c->Edit3, "abc");
        c->ComboBox1->setCurrentIndex(1);
        // The department makes it an adult class (Class 10, the quarter's objectives).
        EXPECT_EQ(c->ComboBox2->currentIndex(), -1);
        QStringList itens;
        for (int i = 0; i < c->ComboBox2->count(); ++i)
            itens << c->ComboBox2->itemText(i);
        EXPECT_EQ(itens, QStringList({ "ADULTO", "JOVENS", "ADOLESCENTES", "JUNIORES", "CRIANÇAS" }));
        c->ComboBox2->setCurrentIndex(0);
        // After saving in mode 1 the window stays open and resets to a blank form: no department,
        // SIM, today's date and focus on the date field.
        c->BitBtn1->click();
        EXPECT_TRUE(c->isVisible()) << "mode 1 stays open for the next class";
        EXPECT_EQ(c->ComboBox2->currentIndex(), -1);
        EXPECT_EQ(c->Edit4->text(), "");
        EXPECT_EQ(c->Edit2->text(), "");
        EXPECT_EQ(c->ComboBox1->currentText(), "SIM");
        EXPECT_EQ(c->datacad->text(), "01/04/2013");
        EXPECT_EQ(c->focusWidget(), c->datacad);
        c->BitBtn2->click();
    });
    t.lista.incluir->click();
    EXPECT_EQ(enviados("exemysql"),
        QStringList({ "INSERT INTO classe (codigo, ativo, igreja, datacad, numero, descricao,senhaacesso, dataid, "
                      "horaid, id, departamento) VALUES (NULL,'S','1','2013-04-01','12','PRIMÁRIOS','ABC','2013-04-01',"
                      "'14:05:09','3','ADULTO')" }));
    EXPECT_EQ(
        banco::linhas("select ativo, igreja, numero, descricao, departamento from classe where descricao='PRIMÁRIOS'"),
        QStringList({ "S|1|12|PRIMÁRIOS|ADULTO" }));
    // The list is refreshed after the window closes, so its count goes from 2 to 3.
    EXPECT_EQ(t.lista.windowTitle(), "Classes da Escola Sabatina = 3");
}

// The pre-inserted row has the same description, date, time and id as the row the window will
// write. A lookup by those values would therefore return 20 instead of the new code.
TEST_F(Classes, ModeThreeReturnsTheCodeOfTheClassItInserted)
{
    // A class of the same name saved at the same moment by another user.
    banco::insere("classe",
        { { "codigo", "20" }, { "igreja", "1" }, { "descricao", "NOVA" }, { "dataid", "2013-04-01" },
            { "horaid", "14:05:09" }, { "id", "3" } });
    Tfrmcadclasse cad;
    cad.setTag(3);
    tela::quandoAbrir<Tfrmcadclasse>("frmcadclasse", [](Tfrmcadclasse* c) {
        tela::digita(c->Edit4, "nova");
        c->BitBtn1->click();
        EXPECT_FALSE(c->isVisible());
    });
    executaModal(&cad);
    const QString nova = banco::valor("select max(codigo) from classe where descricao='NOVA'");
    EXPECT_NE(nova, "20");
    EXPECT_EQ(cad.codcad->text(), nova);
}

// The class's own department, MISTA, is not one of the five standard entries. It is added to the
// combo box (6 items) and written back unchanged.
TEST_F(Classes, ChangeWritesTheChosenFlagAndDepartmentAndDeleteLeavesTheMembersCode)
{
    // A department of its own, kept as it was when the class is saved.
    banco::executa("UPDATE classe SET departamento='MISTA' WHERE codigo=4");
    Lista t;
    t.seleciona("ADULTOS");
    tela::quandoAbrir<Tfrmcadclasse>("frmcadclasse", [](Tfrmcadclasse* c) {
        EXPECT_EQ(c->windowTitle(), "Alteração de Classe de Escola Sabatina");
        EXPECT_EQ(c->Edit1->text(), "4");
        EXPECT_EQ(c->datacad->text(), "03/02/2012");
        EXPECT_EQ(c->Edit2->text(), "2");
        EXPECT_EQ(c->Edit3->text(), "CL2");
        EXPECT_EQ(c->ComboBox1->currentText(), "SIM");
        EXPECT_EQ(c->ComboBox2->currentText(), "MISTA");
        EXPECT_EQ(c->ComboBox2->count(), 6);
        c->ComboBox1->setCurrentIndex(1);
        c->BitBtn1->click();
        EXPECT_FALSE(c->isVisible());
    });
    t.lista.editar->click();
    EXPECT_EQ(ultimo("mymostra"), "select * from classe where codigo='4'");
    // Index 1 of ComboBox1 stores ativo='N'. ADULTOS then leaves the active list, which is why the
    // title shows 1.
    EXPECT_EQ(ultimo("exemysql"),
        "UPDATE classe SET descricao='ADULTOS',senhaacesso='CL2',datacad='2012-02-03',numero='2',ativo='N',"
        "departamento='MISTA' where codigo='4'");
    EXPECT_EQ(t.lista.windowTitle(), "Classes da Escola Sabatina = 1");

    roteiro().limpa();
    t.seleciona("JOVENS");
    t.lista.excluir->click();
    EXPECT_EQ(roteiro().textos(), std::vector<QString>({ "Deseja excluir a Classe?" }));
    EXPECT_TRUE(roteiro().caixas.front().padraoNao) << "a delete answers No to Enter";
    // The delete removes only the class row. ANA's membro row still points to class 3.
    EXPECT_EQ(ultimo("exemysql"), "delete from classe where codigo='3'");
    EXPECT_EQ(t.lista.windowTitle(), "Classes da Escola Sabatina = 0");
    EXPECT_EQ(banco::valor("select classe from membro where codigo=1"), "3");
}

// Leaving asks only when something changed, and Enter keeps the window.
TEST_F(Classes, LeavingAChangedClassAsksWithNoAsTheDefault)
{
    // The first edit changes nothing, so leaving closes the window without asking.
    Lista t;
    t.seleciona("ADULTOS");
    tela::quandoAbrir<Tfrmcadclasse>("frmcadclasse", [](Tfrmcadclasse* c) {
        c->BitBtn2->click();
        EXPECT_FALSE(c->isVisible());
        EXPECT_TRUE(roteiro().caixas.empty());
    });
    t.lista.editar->click();

    tela::quandoAbrir<Tfrmcadclasse>("frmcadclasse", [](Tfrmcadclasse* c) {
        // Changing the department makes the form dirty. Answering No to the question keeps the
        // window open.
        c->ComboBox2->setCurrentIndex(1);
        roteiro().responde(false);
        c->BitBtn2->click();
        ASSERT_EQ(roteiro().caixas.size(), 1u);
        EXPECT_EQ(roteiro().caixas.front().texto, "Deseja SAIR sem Gravar?");
        EXPECT_TRUE(roteiro().caixas.front().padraoNao);
        EXPECT_TRUE(c->isVisible());
        c->BitBtn2->click();
        EXPECT_FALSE(c->isVisible());
    });
    t.lista.editar->click();
    // Nothing was saved, so class 4 keeps its empty department.
    EXPECT_EQ(banco::valor("select departamento from classe where codigo=4"), "");
}

// A member moved between classes leaves the first class's list.
TEST_F(Classes, StudentsButtonShowsTheSelectedClassesMembers)
{
    Lista t;
    t.seleciona("JOVENS");
    // The members window opens with the class's code and name, and shows its single member in the
    // title.
    tela::quandoAbrir<Tfrmparticipa_classe>("frmparticipa_classe", [](Tfrmparticipa_classe* p) {
        EXPECT_EQ(p->Edit1->text(), "3");
        EXPECT_EQ(p->Edit2->text(), "JOVENS");
        EXPECT_EQ(p->windowTitle(), "Membros da Classe ES JOVENS = 1");
        tela::quandoAbrir("frmlocmembro", [](QDialog* l) {
            // The lookup is closed and then given code 2 (BRUNO). The members window reads ocod
            // after the dialog returns.
            auto* loc = static_cast<JanelaProcura*>(l);
            loc->done(0);
            loc->ocod->setText("2");
        });
        roteiro().responde(true);
        // With the confirmation answered Yes, BRUNO is moved into JOVENS and the grid lists both
        // members by name.
        p->incluir.at(0)->click();
        EXPECT_EQ(colunaGrade(p->DBGrid1, 1), "ANA|BRUNO");
    });
    t.lista.alunos->click();

    t.seleciona("ADULTOS");
    // BRUNO's move leaves ADULTOS with no members.
    tela::quandoAbrir<Tfrmparticipa_classe>("frmparticipa_classe",
        [](Tfrmparticipa_classe* p) { EXPECT_EQ(p->windowTitle(), "Membros da Classe ES ADULTOS = 0"); });
    t.lista.alunos->click();
    // Each click opens a new members window, so both windows are still open.
    EXPECT_EQ(tela::janelasAbertas().count("frmparticipa_classe"), 2);
}

// The class field of a window below this area (the member's) names only the
// table; the windows installed for it open from its menu.
TEST_F(Classes, ClassCodeFieldsLookUpAndRegisterClasses)
{
    instalaJanelasClasse();
    // The full campoClasseES configuration and a table-only configuration with the same texts must
    // behave the same.
    const std::vector<std::pair<const char*, ConfigCampoCodigo>> casos = {
        { "campoClasseES", campoClasseES() },
        { "table only",
            { .tabela = "classe", .textoCadastrar = "Cadastrar Classe ES", .textoLocalizar = "Localizar Classe ES" } },
    };
    for (const auto& caso : casos) {
        const QString nome = QString::fromLatin1(caso.first);
        SCOPED_TRACE(caso.first);
        QDialog janela;
        auto* codigo = new QLineEdit(&janela);
        auto* descricao = new QLineEdit(&janela);
        auto* campo = new CampoCodigo(codigo, descricao, caso.second);

        tela::quandoAbrir("frmlocclasse",
            [](QDialog* l) { EXPECT_EQ(colunaGrade(static_cast<JanelaProcura*>(l)->DBGrid1, 1), "JOVENS"); });
        // On leaving the field, "JOV" opens the lookup, which shows only JOVENS, and puts its code
        // 3 in the field. Leaving again with a code fills the description.
        codigo->setText("JOV");
        campo->sai();
        EXPECT_EQ(codigo->text(), "3");
        campo->sai();
        EXPECT_EQ(descricao->text(), "JOVENS");

        tela::quandoAbrir<Tfrmcadclasse>("frmcadclasse", [nome](Tfrmcadclasse* c) {
            EXPECT_EQ(c->tag(), 3);
            tela::digita(c->Edit4, nome);
            c->BitBtn1->click();
        });
        // Registering opens the class window in mode 3. The field takes back the code of the class
        // just inserted, which is named after the case.
        campo->cadastra();
        EXPECT_EQ(codigo->text(), banco::valor("select codigo from classe where descricao='" + nome.toUpper() + "'"));
        EXPECT_EQ(campo->acaoCadastrar()->text(), "Cadastrar Classe ES");
        EXPECT_EQ(campo->acaoLocalizar()->text(), "Localizar Classe ES");
    }
}

TEST_F(Classes, MenuItemsOpenTheClassesTheStudentsAndTheReports)
{
    Tfrmprincipal p;
    p.show();
    tela::processa();
    // Each menu path maps to the windows it must open. limpaJanelas runs before each trigger, so
    // only that item's windows are counted.
    const std::vector<std::pair<QString, QStringList>> casos = {
        { "2.1", { "frmclasse" } },
        { "2.4.0", { "VisualizaRelatorio" } },
        { "2.4.2", { "VisualizaRelatorio" } },
        { "2.0", { "frmaluno" } },
    };
    for (const auto& [caminho, janelas] : casos) {
        SCOPED_TRACE(caminho.toStdString());
        tela::limpaJanelas();
        p.item(caminho)->trigger();
        EXPECT_EQ(tela::janelasAbertas(), janelas);
    }
    EXPECT_TRUE(roteiro().erros().empty());
}

} // namespace
