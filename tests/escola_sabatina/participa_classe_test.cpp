// The members of a class: listed whatever their church, added only from the
// signed-in church (moving them out of another class), removed to class 1.
#include <QPushButton>

#include "escola_sabatina/participa_classe.h"
#include "forms/janela_procura.h"
#include "support/apoio.h"
#include "support/fixture.h"
#include "widgets/dialogos.h"

namespace {

using apoio::colunaGrade;
using apoio::ultimo;

// Class 3 starts with ANA of church 1 and CARLA of church 2. BRUNO, in class 4, is the member to
// move in, and DAVI of church 2 the one to turn away.
class ParticipaClasse : public TesteBanco {
protected:
    void SetUp() override
    {
        TesteBanco::SetUp();
        banco::insere("classe", { { "codigo", "3" }, { "igreja", "1" }, { "descricao", "JOVENS" } });
        banco::insere("classe", { { "codigo", "4" }, { "igreja", "1" }, { "descricao", "ADULTOS" } });
        for (auto [codigo, nome, igreja, classe] : { std::tuple { "1", "ANA", "1", "3" }, { "2", "BRUNO", "1", "4" },
                 { "3", "CARLA", "2", "3" }, { "4", "DAVI", "2", "1" } })
            banco::insere("membro",
                { { "codigo", codigo }, { "nome", nome }, { "igreja", igreja }, { "classe", classe },
                    { "ativo", "S" } });
        // Empties the data module's record once the fixture rows are in, leaving only what the
        // window does afterwards.
        data10->mysqldata.registro().clear();
    }

    /// The window on class 3, running script while it is open.
    static void abre(const std::function<void(Tfrmparticipa_classe*)>& script)
    {
        Tfrmparticipa_classe janela;
        // The description goes in padded with spaces, and the title checked below shows it
        // trimmed, as "JOVENS".
        janela.Edit1->setText("3");
        janela.Edit2->setText(" JOVENS ");
        // The script is registered before the modal run starts, so it runs inside that run, and
        // abre returns only after the window has closed.
        tela::quandoAbrir("frmparticipa_classe", [&](QDialog* d) { script(static_cast<Tfrmparticipa_classe*>(d)); });
        executaModal(&janela);
    }

    /// The member lookup answers with a code.
    static void escolhe(const QString& codigo)
    {
        // The lookup is closed with result 0 and its code field filled after that. The code "0" is
        // how the cases below stand for no member chosen.
        tela::quandoAbrir<JanelaProcura>("frmlocmembro", [codigo](JanelaProcura* loc) {
            loc->done(0);
            loc->ocod->setText(codigo);
        });
    }
};

TEST_F(ParticipaClasse, ListsTheClassAddsFromTheChurchAndRemovesToNoClass)
{
    abre([](Tfrmparticipa_classe* j) {
        // The listing filters on the class alone, with no church condition, and names come in
        // alphabetical order, so row 0 is ANA.
        EXPECT_EQ(ultimo("mypg"),
            "select a.codigo,a.nome,a.batizado,a.email,a.celular,a.familia,a.ativo,a.dataatualizacao"
            " from membro a where ((a.classe='3')) order by a.nome");
        EXPECT_EQ(j->windowTitle(), "Membros da Classe ES JOVENS = 2");
        EXPECT_EQ(colunaGrade(j->DBGrid1, 1), "ANA|CARLA") << "the class's list is not limited to the church";

        struct Caso {
            const char* nome;
            QString codigo;
            bool resposta;
            QString lista;
            std::vector<QString> textos;
        };
        // The cases share one open window and run in order. The first three must leave the list as
        // it was, and only the last moves BRUNO in, taking the title count from 2 to 3.
        const std::vector<Caso> casos = {
            { "another church's member is not added", "4", true, "ANA|CARLA", {} },
            { "no code chosen", "0", true, "ANA|CARLA", {} },
            { "answered No", "2", false, "ANA|CARLA", { "Deseja Incluir o membro:\rBRUNO\rna Classe da ES?" } },
            { "moved from another class", "2", true, "ANA|BRUNO|CARLA",
                { "Deseja Incluir o membro:\rBRUNO\rna Classe da ES?" } },
        };
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            // Cleared on each pass so that textos and caixas hold only the boxes raised by this
            // click.
            roteiro().limpa();
            escolhe(c.codigo);
            roteiro().responde(c.resposta);
            j->incluir.at(0)->click();
            EXPECT_EQ(colunaGrade(j->DBGrid1, 1), c.lista);
            EXPECT_EQ(roteiro().textos(), c.textos);
            for (const auto& caixa : roteiro().caixas)
                EXPECT_FALSE(caixa.padraoNao);
        }
        EXPECT_EQ(ultimo("exemysql"), "UPDATE membro SET classe='3' where codigo='2'");
        EXPECT_EQ(j->windowTitle(), "Membros da Classe ES JOVENS = 3");

        roteiro().limpa();
        j->DBGrid1->selectRow(0);
        j->excluir->click();
        EXPECT_EQ(roteiro().textos(), std::vector<QString> { "Deseja Excluir o Membro da Classe da ES?\rANA" });
        EXPECT_TRUE(roteiro().caixas.at(0).padraoNao) << "Enter keeps the student in the class";
        // Removal puts the member in class 1 rather than clearing the class.
        EXPECT_EQ(ultimo("exemysql"), "UPDATE membro SET classe='1' where codigo='1'");
        EXPECT_EQ(colunaGrade(j->DBGrid1, 1), "BRUNO|CARLA");
        EXPECT_TRUE(j->excluir->isEnabled());
    });
    // Read after the window has closed: DAVI, who was turned away, is still in class 1, and
    // BRUNO's old class 4 is gone.
    EXPECT_EQ(banco::linhas("select codigo, classe from membro order by codigo"),
        QStringList({ "1|1", "2|3", "3|3", "4|1" }));
}

} // namespace
