// The students register: its own statements over the member's fields, the
// "Outros" rule, the address of the family (read by column), the positions tab and the list.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <string>

#include "data/data10.h"
#include "escola_sabatina/aluno.h"
#include "forms/janela_procura.h"
#include "secretaria/cargo.h"
#include "support/apoio.h"
#include "support/fixture.h"
#include "widgets/campos.h"
#include "widgets/dialogos.h"

using apoio::enviados;
using apoio::ultimo;
using namespace std::string_literals;

namespace {

// Family 1 supplies the address shown in the register, and class 3 is the class set on the
// student.
class Alunos : public TesteBanco {
protected:
    void SetUp() override
    {
        TesteBanco::SetUp();
        banco::insere("familia",
            // A "|" in the family's name must not shift its address lines.
            { { "codigo", "1" }, { "igreja", "1" }, { "descricao", "SOUZA | LIMA" }, { "endereco", "RUA A, 10" },
                { "bairro", "CENTRO" }, { "cep", "87000-000" }, { "cidade", "MARINGÁ" }, { "estado", "PR" } });
        banco::insere("classe", { { "codigo", "3" }, { "igreja", "1" }, { "descricao", "CLASSE 02" } });
        // Empties the record of sent statements, so each test sees only the statements its own
        // windows send.
        data10->mysqldata.registro().clear();
    }

    using Telas = apoio::ListaEdicao<Tfrmaluno, Tfrmcadaluno>;
};

// The wishes are written as the register's own statements, "Outros" by its
// text whatever its box shows; a change goes back as the UPDATE of the list.
TEST_F(Alunos, InsertAndUpdateAreTheRegistersOwnAndOutrosCountsByItsText)
{
    Telas t;
    // Runs when the register window opens from the list's include button.
    tela::quandoAbrir<Tfrmcadaluno>("frmcadaluno", [](Tfrmcadaluno* a) {
        EXPECT_EQ(a->windowTitle(), "Inclusão de Aluno");
        // Typed in lower case and stored in upper case, as the INSERT shows.
        tela::digita(a->Edit4, "ana lima");
        a->Edit5->setText("1");
        // Leaving the family field fills the address labels from family 1.
        apoio::sai(a->Edit5, a->Edit8);
        EXPECT_EQ(a->endereco[0]->text(), "Endereço: RUA A, 10");
        EXPECT_EQ(a->endereco[1]->text(), "Bairro: CENTRO");
        EXPECT_EQ(a->endereco[2]->text(), "CEP: 87000-000");
        EXPECT_EQ(a->endereco[4]->text(), "Estado: PR");
        a->Edit10->setText("3");
        a->g[0]->setChecked(true);
        // g[0] to g[10] map to gostaria01 to gostaria11. g[10] is left off, yet gostaria11 is
        // written as 'S' because the "Outros" text is not blank.
        a->g[9]->setChecked(true);
        a->g[10]->setChecked(false);
        tela::digita(a->eoutros, " cantar ");
        a->BitBtn1->click();
        // An inclusion keeps the window open and clears it for the next student.
        EXPECT_EQ(a->endereco[0]->text(), "Endereço:") << "cleared for the next student";
        EXPECT_FALSE(a->g[0]->isChecked());
    });
    t.lista.incluir->click();
    // Exactly one statement is sent for the inclusion.
    ASSERT_EQ(enviados("exemysql").size(), 1);
    // Empty dates go out as '0000-00-00' and empty phones as the bare mask. The "Outros" text is
    // upper-cased with its spaces kept.
    EXPECT_EQ(ultimo("exemysql").toStdString(),
        "INSERT INTO membro (codigo, ativo, instrutor, igreja ,nome, nascimento, familia, estadocivil, celular, "
        "comercial, email, profissao, gostaria01,gostaria02,gostaria03,gostaria04,gostaria05,gostaria06,gostaria07,"
        "gostaria08,gostaria09,gostaria10,gostaria11,gostariaoutros, dataatualizacao,batizado, databatismo, carta, "
        "observacoes, sexo, genitor, anp, classe, dataid, horaid, id) VALUES (NULL,'S','NÃO','1','ANA LIMA',"
        "'0000-00-00','1','SOLTEIRO','(  )    -    ','(  )    -    ','','','S','N','N','N','N','N','N','N','N','S',"
        "'S',' CANTAR ','2013-04-01','SIM','0000-00-00','','','MASCULINO','SIM','','3','2013-04-01','14:05:09','3')"s);
    EXPECT_EQ(
        banco::linhas("select gostaria01, gostaria10, gostaria11, classe from membro"), QStringList({ "S|S|S|3" }));

    // Box on, text blank: 'N'; shown from the row: the box follows the text.
    banco::executa("UPDATE membro SET gostariaoutros='' WHERE codigo=1");
    t.lista.BitBtn1Click();
    tela::quandoAbrir<Tfrmcadaluno>("frmcadaluno", [](Tfrmcadaluno* a) {
        EXPECT_EQ(a->windowTitle(), "Alteração de Aluno");
        EXPECT_TRUE(a->g[0]->isChecked());
        // Shown from the row, the "Outros" box follows the now blank text and is off.
        EXPECT_FALSE(a->g[10]->isChecked());
        // The family name is shown whole, "|" included.
        EXPECT_EQ(a->Edit6->text(), "SOUZA | LIMA");
        EXPECT_EQ(a->endereco[0]->text(), "Endereço: RUA A, 10");
        EXPECT_EQ(a->endereco[3]->text(), "Cidade: MARINGÁ");
        EXPECT_EQ(a->Edit11->text(), "CLASSE 02");
        // Box on but text blank: gostaria11 goes out as 'N'.
        a->g[10]->setChecked(true);
        a->BitBtn1->click();
    });
    t.lista.editar->click();
    // The change goes back as the list's own UPDATE, in its own column order, keyed by the
    // student's code.
    EXPECT_EQ(ultimo("exemysql").toStdString(),
        "UPDATE membro SET gostaria01='S',gostaria02='N',gostaria03='N',gostaria04='N',gostaria05='N',"
        "gostaria06='N',gostaria07='N',gostaria08='N',gostaria09='N',gostaria10='S',gostaria11='N',"
        "gostariaoutros='',dataatualizacao='2013-04-01',ativo='S',instrutor='NÃO',nome='ANA LIMA',"
        "nascimento='0000-00-00',familia='1',estadocivil='SOLTEIRO',celular='(  )    -    ',"
        "comercial='(  )    -    ',email='',profissao='',batizado='SIM',databatismo='0000-00-00',carta='',"
        "observacoes='',sexo='MASCULINO',genitor='SIM',classe='3',anp='' where codigo='1'"s);
}

// Letters in the class field open the class lookup with them as its search.
TEST_F(Alunos, LettersInTheClassFieldOpenTheClassLookup)
{
    banco::insere("classe", { { "codigo", "4" }, { "igreja", "1" }, { "descricao", "JOVENS" }, { "ativo", "S" } });
    Tfrmcadaluno cad;
    tela::quandoAbrir<Tfrmcadaluno>("frmcadaluno", [](Tfrmcadaluno* a) {
        // Tab 1 holds the class field.
        a->PageControl1->setCurrentIndex(1);
        tela::quandoAbrir("frmlocclasse", [](QDialog* l) {
            auto* loc = static_cast<JanelaProcura*>(l);
            // The search text arrives upper-cased and without the trailing space.
            EXPECT_EQ(loc->auxp->text(), "JOV");
            EXPECT_EQ(apoio::colunaGrade(loc->DBGrid1, 1), "JOVENS");
        });
        a->Edit10->setFocus();
        tela::digita(a->Edit10, "jov ");
        apoio::sai(a->Edit10, a->g[0]);
        // The field ends with the code of the class found, 4.
        EXPECT_EQ(a->Edit10->text(), "4");
        a->BitBtn2->click();
    });
    // Running the register modally is what makes the handler above run.
    executaModal(&cad);
    // Both windows were opened: first the register, then the lookup.
    EXPECT_EQ(tela::janelasAbertas(), QStringList({ "frmcadaluno", "frmlocclasse" }));
}

// Saved from the positions tab, the student is inserted once; the later
// "&Gravar" writes what was changed since.
TEST_F(Alunos, SavedFromThePositionsTabThenGravarUpdates)
{
    banco::insere("cargo", { { "codigo", "2" }, { "igreja", "1" }, { "descricao", "DIÁCONO" } });
    Telas t;
    tela::quandoAbrir<Tfrmcadaluno>("frmcadaluno", [](Tfrmcadaluno* a) {
        tela::digita(a->Edit4, "ANA");
        a->Edit5->setText("1");
        a->PageControl1->setCurrentIndex(3);
        tela::quandoAbrir("frmligacargo", [](QDialog* l) {
            auto* liga = static_cast<Tfrmligacargo*>(l);
            liga->Edit10->setText("2");
            liga->BitBtn1->click();
        });
        // Adding a position needs the student's code, so this saves the student first and fills
        // Edit1 with code 1.
        a->cargos.BitBtn5->click();
        EXPECT_EQ(a->Edit1->text(), "1");
        EXPECT_EQ(apoio::colunaGrade(a->cargos.DBGrid2, 1), "DIÁCONO");
        a->PageControl1->setCurrentIndex(0);
        tela::digita(a->Edit4, " LIMA");
        // The name changed after that first save goes out as an update of the same row.
        a->BitBtn1->click();
    });
    t.lista.incluir->click();
    // Exactly one member row, with the name changed after the position was added.
    EXPECT_EQ(banco::linhas("select codigo, nome from membro"), QStringList({ "1|ANA LIMA" }));
    EXPECT_EQ(banco::linhas("select membro, cargo from membro_funcao"), QStringList({ "1|2" }));
}

// The list: the church's students with their class, no delete, F4 inactivates.
TEST_F(Alunos, ListHasNoDeleteAndF4Inactivates)
{
    banco::insere(
        "membro", { { "codigo", "5" }, { "igreja", "1" }, { "nome", "BRUNO" }, { "familia", "1" }, { "classe", "3" } });
    // CARLA belongs to church 2 and must not be counted in the list.
    banco::insere("membro", { { "codigo", "6" }, { "igreja", "2" }, { "nome", "CARLA" }, { "familia", "1" } });
    Telas t;
    EXPECT_EQ(t.lista.windowTitle(), "Alunos da Escola Sabatina = 1");
    EXPECT_FALSE(t.lista.excluir->isVisible());
    // The class column shows the class code, 3.
    EXPECT_EQ(apoio::colunaGrade(t.lista.DBGrid1, 3), "3");
    t.lista.DBGrid1->setFocus();
    // F4 asks first and then sets ativo to 'N'. The title count drops to 0, so the inactivated
    // student leaves the list.
    tela::tecla(t.lista.DBGrid1, Qt::Key_F4);
    EXPECT_EQ(roteiro().textos(), std::vector<QString>({ "Deseja Inativar o Membro?\rBRUNO" }));
    EXPECT_EQ(banco::valor("select ativo from membro where codigo=5"), "N");
    EXPECT_EQ(t.lista.windowTitle(), "Alunos da Escola Sabatina = 0");
}

} // namespace
