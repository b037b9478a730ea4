// Small groups and Bible classes: the meeting days as saved, the
// participants window (who may be added, the head count, the participation
// flags kept in step on every change and on deleting a gathering, all in one
// transaction), the church's rows only, the two reports and the menu.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/principal.h"
#include "forms/janela_procura.h"
#include "grupos/classebiblica.h"
#include "grupos/grupos.h"
#include "grupos/pequenogrupo.h"
#include "reports/frmimprel_004.h"
#include "reports/frmimprel_005.h"
#include "support/apoio.h"
#include "support/fixture.h"
#include "support/impressos.h"

// Lets googletest print a QString as quoted text in failure messages instead of raw bytes.
void PrintTo(const QString& texto, std::ostream* os)
{
    *os << '"' << texto.toStdString() << '"';
}
// Prints a list as bracketed items, e.g. [a] [b], so a failed comparison shows each item.
void PrintTo(const QStringList& lista, std::ostream* os)
{
    *os << '[' << lista.join(QStringLiteral("] [")).toStdString() << ']';
}

using apoio::colunaGrade;
using apoio::ultimo;

namespace {

// Each test starts from the TesteBanco database plus three members and three friends, one per
// code, with every flag cleared.
class Grupos : public TesteBanco {
protected:
    void SetUp() override
    {
        // The base SetUp must run first, so the rows below go into the database it prepares.
        TesteBanco::SetUp();
        // Members 1 and 2 and friends 1 and 2 of church 1; member 3 and friend 3 of church 2.
        for (auto [codigo, nome, igreja] :
            { std::tuple { "1", "ANA", "1" }, { "2", "BRUNO", "1" }, { "3", "CARLA", "2" } }) {
            // Members 1 and 2 belong to church 1 and member 3 to church 2; pg starts at "NÃO".
            banco::insere("membro",
                { { "codigo", codigo }, { "nome", nome }, { "igreja", igreja }, { "ativo", "S" }, { "pg", "NÃO" } });
            // Friends share the members' codes, so marcas can join the two tables on codigo; pg
            // and classe start at "N".
            banco::insere("amigo",
                { { "codigo", codigo }, { "nome", QString("AMIGO ") + nome }, { "igreja", igreja }, { "ativo", "S" },
                    { "pg", "N" }, { "classe", "N" } });
        }
    }

    // Writes a gathering straight into the table of r, small group or Bible class, with member 1
    // as the one responsible.
    static void reuniao(const Reuniao& r, const QString& codigo, const QString& descricao, const QString& igreja = "1",
        const QString& ativo = "S", const QString& numpessoas = "0")
    {
        banco::insere(r.entidade,
            { { "codigo", codigo }, { "descricao", descricao }, { "igreja", igreja }, { "ativo", ativo },
                { "membro", "1" }, { "numpessoas", numpessoas } });
    }

    // Writes a participant row: the gathering code goes in the column named after the entity, tipo
    // is "M" or "A" and codtipo the person's code.
    static void participa(const Reuniao& r, const QString& grupo, const QString& tipo, const QString& codigo)
    {
        banco::insere(r.participantes, { { r.entidade, grupo }, { "tipo", tipo }, { "codtipo", codigo } });
    }

    /// The flags: members' pg, friends' pg and classe, by code.
    static QStringList marcas()
    {
        // One "code|member pg|friend pg|friend classe" line per code, e.g. "1|NÃO|S|N" once friend
        // 1 joins a small group.
        return banco::linhas("select m.codigo, m.pg, a.pg, a.classe from membro m join amigo a on a.codigo=m.codigo "
                             "order by m.codigo");
    }

    /// The lookup that opens next answers with a code.
    static void escolhe(const QString& janela, const QString& codigo)
    {
        // The script fires when the named lookup opens, so escolhe must be called before the click
        // that opens it.
        tela::quandoAbrir<JanelaProcura>(janela, [codigo](JanelaProcura* loc) {
            // The lookup is ended with result 0 and the chosen code is left in ocod.
            loc->done(0);
            loc->ocod->setText(codigo);
        });
    }

    /// The participants window of a gathering, running script while it is open.
    template <class Participa> static void participantes(const QString& grupo, const std::function<void(Participa*)>& f)
    {
        // The window is built on the gathering's code before the script is registered and the
        // modal run starts, so f runs while it is open.
        Participa janela;
        janela.Edit1->setText(grupo);
        tela::quandoAbrir<Participa>(janela.objectName(), f);
        executaModal(&janela);
    }

    /// "&Membro" (0) or "&Amigo" (1) choosing codigo, answering Yes.
    static void inclui(JanelaParticipantes* j, size_t botao, const QString& codigo)
    {
        // Button 0 chooses through the member lookup, any other through the friend lookup.
        escolhe(botao == 0 ? "frmlocmembro" : "frmlocamigo", codigo);
        // The Yes answer is queued before the click because the confirmation is asked during it.
        roteiro().responde(true);
        j->incluir.at(botao)->click();
    }

    /// "E&xcluir" on the row of that name, answering Yes.
    static void exclui(JanelaParticipantes* j, const QString& nome)
    {
        // ASSERT_TRUE in a void helper only returns from the helper; the calling test goes on.
        ASSERT_TRUE(data10->mypg.locate("onome", nome, false, false)) << nome.toStdString();
        // Selecting the grid row at the dataset's record number makes excluir act on that person.
        j->DBGrid1->selectRow(data10->mypg.recNo());
        roteiro().responde(true);
        j->excluir->click();
    }

    static QString numpessoas(const Reuniao& r, const QString& grupo)
    {
        // Reads the stored head count from the table, not a count of participant rows.
        return banco::valor("select numpessoas from " + r.entidade + " where codigo=" + grupo);
    }
};

// ---------------------------------------------------------------------------
// The edit window

TEST_F(Grupos, SavedGroupKeepsTheTickedDaysAsColumnsAndAsText)
{
    // One case per set of ticked days.
    struct Caso {
        const char* nome;
        std::vector<int> dias; ///< 0 = Sunday
        QString texto;
        QString colunas; ///< dom … sab
    };
    // texto joins the day names from Sunday on with spaces; colunas gives 1 or 0 for each day
    // column.
    const std::vector<Caso> casos = {
        { "Tuesday and Saturday", { 2, 6 }, "Terça Sábado", "0|0|1|0|0|0|1" },
        { "no day", {}, "", "0|0|0|0|0|0|0" },
        { "every day", { 0, 1, 2, 3, 4, 5, 6 }, "Domingo Segunda Terça Quarta Quinta Sexta Sábado", "1|1|1|1|1|1|1" },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case starts from an empty table so the single expected row is this case's.
        banco::executa("delete from pequenogrupo");
        apoio::ListaEdicao<Tfrmpequenogrupo, Tfrmcadpequenogrupo> j;
        tela::quandoAbrir<Tfrmcadpequenogrupo>("frmcadpequenogrupo", [&c](Tfrmcadpequenogrupo* f) {
            EXPECT_EQ(f->windowTitle(), "Inclusão de Pequeno Grupo");
            f->Edit2->setText("1");
            f->Edit4->setText("ESPERANÇA");
            // dias is indexed from 0 for Sunday, so { 2, 6 } ticks Tuesday and Saturday.
            for (int d : c.dias)
                f->dias.at(static_cast<size_t>(d))->setChecked(true);
            f->BitBtn1->click();
            f->BitBtn2->click();
        });
        j.lista.incluir->click();
        // concat_ws joins with '|', so the first case expects "Terça Sábado|0|0|1|0|0|0|1|1|0":
        // text, seven day columns, church 1 and head count 0.
        EXPECT_EQ(banco::linhas("select descricaodia, concat_ws('|', dom, seg, ter, qua, qui, sex, sab), igreja, "
                                "numpessoas from pequenogrupo"),
            QStringList({ c.texto + "|" + c.colunas + "|1|0" }));
    }

    // Changing the group loads the boxes and writes the days again.
    apoio::ListaEdicao<Tfrmpequenogrupo, Tfrmcadpequenogrupo> j;
    // After the loop the table holds only the every-day group, so all seven boxes open ticked.
    tela::quandoAbrir<Tfrmcadpequenogrupo>("frmcadpequenogrupo", [](Tfrmcadpequenogrupo* f) {
        EXPECT_EQ(f->windowTitle(), "Alteração de Pequeno Grupo");
        EXPECT_EQ(f->Edit3->text(), "ANA");
        for (QCheckBox* d : f->dias)
            EXPECT_TRUE(d->isChecked());
        // Unticking 0 (Sunday) and 4 (Thursday) must leave "Segunda Terça Quarta Sexta Sábado".
        f->dias[0]->setChecked(false);
        f->dias[4]->setChecked(false);
        f->BitBtn1->click();
    });
    j.lista.editar->click();
    EXPECT_EQ(banco::valor("select descricaodia from pequenogrupo"), "Segunda Terça Quarta Sexta Sábado");
}

TEST_F(Grupos, ResponsibleMemberMustBeOfTheChurch)
{
    apoio::ListaEdicao<Tfrmclassebiblica, Tfrmcadclassebiblica> j;
    tela::quandoAbrir<Tfrmcadclassebiblica>("frmcadclassebiblica", [](Tfrmcadclassebiblica* f) {
        EXPECT_EQ(f->windowTitle(), "Inclusão de Classe Bíblica");
        f->Edit4->setText("DANIEL");
        // The first save, with no responsible member, must stop with "Campo Obrigatório".
        f->BitBtn1->click();
        // Member 3 exists but belongs to church 2, so the second save must stop with "Código não
        // encontrado".
        f->Edit2->setText("3"); // church 2's member
        f->BitBtn1->click();
        EXPECT_EQ(roteiro().textos(), std::vector<QString>({ "Campo Obrigatório", "Código não encontrado" }));
        // Hiding the window ends the edit without a save, so the count below must stay 0.
        f->hide();
    });
    j.lista.incluir->click();
    EXPECT_EQ(banco::valor("select count(*) from classebiblica"), "0");
}

// ---------------------------------------------------------------------------
// Participants

TEST_F(Grupos, SmallGroupParticipantsKeepTheHeadCountAndTheFlags)
{
    reuniao(pequenoGrupo(), "1", "ESPERANÇA");
    reuniao(pequenoGrupo(), "2", "FÉ");
    participantes<Tfrmparticipa_pg>("1", [](Tfrmparticipa_pg* j) {
        // The title carries the head count, 0 before anyone is added.
        EXPECT_EQ(j->windowTitle(), "Membros do Pequeno Grupo = 0");
        inclui(j, 1, "1");
        EXPECT_EQ(
            roteiro().textos(), std::vector<QString>({ "Deseja Incluir o Amigo:\rAMIGO ANA\rno Pequeno Grupo?" }));
        inclui(j, 0, "2");
        // Friend 3 is of church 2, so no row is added and the count stays 2.
        inclui(j, 1, "3"); // church 2's friend: not added
        // Member 2 (added second) is listed before friend 1: members come first.
        EXPECT_EQ(colunaGrade(j->DBGrid1, 3), "BRUNO|AMIGO ANA") << "members first";
        EXPECT_EQ(colunaGrade(j->DBGrid1, 1), "Membro|Amigo");
        EXPECT_EQ(j->windowTitle(), "Membros do Pequeno Grupo = 2");

        roteiro().limpa();
        // Adding friend 1 again is refused with "Já participa deste grupo" and the count does not
        // change.
        inclui(j, 1, "1");
        EXPECT_EQ(roteiro().textos(), std::vector<QString>({ "Já participa deste grupo" }));
        EXPECT_EQ(j->windowTitle(), "Membros do Pequeno Grupo = 2");
    });
    EXPECT_EQ(numpessoas(pequenoGrupo(), "1"), "2");
    EXPECT_EQ(banco::valor("select count(*) from participa_pg"), "2");
    // Member 2 got pg "SIM" and friend 1 pg "S"; classe is left at "N".
    EXPECT_EQ(marcas(), QStringList({ "1|NÃO|S|N", "2|SIM|N|N", "3|NÃO|N|N" }));

    // The friend in a second group keeps the flag until leaving both.
    participantes<Tfrmparticipa_pg>("2", [](Tfrmparticipa_pg* j) { inclui(j, 1, "1"); });
    // Friend 1 is now in groups 1 and 2.
    participantes<Tfrmparticipa_pg>("1", [](Tfrmparticipa_pg* j) {
        roteiro().limpa();
        exclui(j, "AMIGO ANA");
        EXPECT_EQ(roteiro().textos(), std::vector<QString>({ "Deseja Excluir o Membro do Pequeno Grupo?\rAMIGO ANA" }));
        exclui(j, "BRUNO");
        EXPECT_EQ(j->windowTitle(), "Membros do Pequeno Grupo = 0");
    });
    EXPECT_EQ(numpessoas(pequenoGrupo(), "1"), "0");
    // Member 2 left his only group and is cleared; friend 1 keeps "S" because group 2 still holds
    // him.
    EXPECT_EQ(marcas(), QStringList({ "1|NÃO|S|N", "2|NÃO|N|N", "3|NÃO|N|N" }));
    participantes<Tfrmparticipa_pg>("2", [](Tfrmparticipa_pg* j) { exclui(j, "AMIGO ANA"); });
    // Once friend 1 leaves group 2 too, no group holds him and his pg flag is cleared.
    EXPECT_EQ(marcas(), QStringList({ "1|NÃO|N|N", "2|NÃO|N|N", "3|NÃO|N|N" }));
    EXPECT_TRUE(roteiro().erros().empty());
}

TEST_F(Grupos, BibleClassMarksFriendsOnlyAndLeavesTheSmallGroupFlag)
{
    reuniao(classeBiblica(), "1", "DANIEL");
    // Friend 1's pg is set first to show that the Bible class never touches it.
    banco::executa("update amigo set pg='S' where codigo=1");
    // A snapshot of member 2's whole row, compared afterwards to show members are left as they
    // were.
    const QStringList membroAntes = banco::linhas("select * from membro where codigo=2");
    participantes<Tfrmparticipa_cb>("1", [](Tfrmparticipa_cb* j) {
        inclui(j, 0, "2");
        inclui(j, 1, "1");
        EXPECT_EQ(roteiro().textos(),
            std::vector<QString>({ "Deseja Incluir o membro:\rBRUNO\rna Classe Bíblica?",
                "Deseja Incluir o Amigo:\rAMIGO ANA\rna Classe Bíblica?" }));
        EXPECT_EQ(j->windowTitle(), "Membros da Classe Bíblica = 2");
    });
    EXPECT_EQ(banco::linhas("select * from membro where codigo=2"), membroAntes) << "a member gets no flag";
    // Friend 1 keeps pg "S" and gets classe "S".
    EXPECT_EQ(marcas(), QStringList({ "1|NÃO|S|S", "2|NÃO|N|N", "3|NÃO|N|N" }));
    EXPECT_EQ(numpessoas(classeBiblica(), "1"), "2");

    participantes<Tfrmparticipa_cb>("1", [](Tfrmparticipa_cb* j) {
        roteiro().limpa();
        exclui(j, "AMIGO ANA");
        EXPECT_EQ(
            roteiro().textos(), std::vector<QString>({ "Deseja Excluir o Membro da Classe Bíblica?\rAMIGO ANA" }));
        exclui(j, "BRUNO");
    });
    // Leaving the class clears classe only; pg stays "S".
    EXPECT_EQ(marcas(), QStringList({ "1|NÃO|S|N", "2|NÃO|N|N", "3|NÃO|N|N" }));
    EXPECT_EQ(banco::linhas("select * from membro where codigo=2"), membroAntes);
    EXPECT_EQ(numpessoas(classeBiblica(), "1"), "0");
}

// A change refused halfway leaves the rows, the flags and the count as they were.
TEST_F(Grupos, ARefusedChangeWritesNothing)
{
    // Group 1 starts with a stored count of 1 and friend 2 as its only participant.
    reuniao(pequenoGrupo(), "1", "ESPERANÇA", "1", "S", "1");
    participa(pequenoGrupo(), "1", "A", "2");
    // Friend 2's flag matches the participant row, so any change to it would show below.
    banco::executa("update amigo set pg='S' where codigo=2");
    // The trigger makes every update of pequenogrupo fail; the head count is written on each add
    // and delete, so both changes below hit it.
    banco::executa("create trigger recusa_contagem before update on pequenogrupo for each row "
                   "signal sqlstate '45000' set message_text = 'recusado'");
    participantes<Tfrmparticipa_pg>("1", [](Tfrmparticipa_pg* j) {
        inclui(j, 1, "1");
        exclui(j, "AMIGO BRUNO");
        // The grid still shows only friend 2: the refused add left no row and the refused delete
        // removed none.
        EXPECT_EQ(colunaGrade(j->DBGrid1, 3), "AMIGO BRUNO");
    });
    banco::executa("drop trigger recusa_contagem");
    // One error report for each refused change.
    EXPECT_EQ(roteiro().erros().size(), 2u);
    // Participant rows, flags and count all stay as before, so each change was undone as one unit.
    EXPECT_EQ(banco::linhas("select tipo, codtipo from participa_pg"), QStringList({ "A|2" }));
    EXPECT_EQ(marcas(), QStringList({ "1|NÃO|N|N", "2|NÃO|S|N", "3|NÃO|N|N" }));
    EXPECT_EQ(numpessoas(pequenoGrupo(), "1"), "1");
}

// ---------------------------------------------------------------------------
// Deleting a gathering

TEST_F(Grupos, DeletingAGatheringClearsTheFlagsOfWhoIsInNoOtherOne)
{
    struct Caso {
        // A reference to the object returned by pequenoGrupo() or classeBiblica(); the address
        // comparison below relies on each returning the same object every call.
        const Reuniao& r;
        QString pergunta;
        QStringList marcas;
    };
    // Member 2 and friend 2 are in gathering 1 only, so only their flag of that kind is cleared:
    // pg for small groups, friend classe for Bible classes, member pg staying "SIM" there.
    const std::vector<Caso> casos = {
        // Member 1 and friend 1 are also in gathering 2; church 2's people keep what they had.
        { pequenoGrupo(), "Deseja excluir o Pequeno Grupo?", { "1|SIM|S|S", "2|NÃO|N|S", "3|SIM|S|S" } },
        { classeBiblica(), "Deseja excluir a Classe Bíblica?", { "1|SIM|S|S", "2|SIM|S|N", "3|SIM|S|S" } },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.r.entidade.toStdString());
        // All flags are set first, so only the ones the delete clears differ from "SIM" or "S".
        banco::executa("update membro set pg='SIM'");
        banco::executa("update amigo set pg='S', classe='S'");
        // The database is shared by both cases, so each empties the gathering and participant
        // tables first.
        for (const QString& tabela : { c.r.entidade, c.r.participantes })
            banco::executa("delete from " + tabela);
        reuniao(c.r, "1", "APAGADO");
        reuniao(c.r, "2", "FICA");
        for (auto [tipo, codigo] : { std::pair { "M", "1" }, { "M", "2" }, { "A", "1" }, { "A", "2" } })
            participa(c.r, "1", tipo, codigo);
        participa(c.r, "2", "M", "1");
        participa(c.r, "2", "A", "1");
        std::unique_ptr<JanelaLista> lista;
        std::unique_ptr<JanelaEdicao> cad;
        if (&c.r == &pequenoGrupo()) {
            cad = std::make_unique<Tfrmcadpequenogrupo>();
            lista = std::make_unique<Tfrmpequenogrupo>(cad.get());
        } else {
            cad = std::make_unique<Tfrmcadclassebiblica>();
            lista = std::make_unique<Tfrmclassebiblica>(cad.get());
        }
        // Showing the list and running events lets its query fill mytudo before the row is looked
        // up.
        lista->show();
        tela::processa();
        // Moving mytudo to gathering 1 makes excluir act on it.
        ASSERT_TRUE(data10->mytudo.locate("descricao", "APAGADO", false, false));
        roteiro().limpa();
        roteiro().responde(true);
        lista->excluir->click();
        EXPECT_EQ(roteiro().textos(), std::vector<QString>({ c.pergunta }));
        EXPECT_EQ(marcas(), c.marcas);
        // Ordering by tipo descending puts "M" before "A", so the rows of gathering 2 come out as
        // member 1 then friend 1.
        EXPECT_EQ(banco::linhas(
                      "select " + c.r.entidade + ", tipo, codtipo from " + c.r.participantes + " order by tipo desc"),
            QStringList({ "2|M|1", "2|A|1" }));
        EXPECT_EQ(banco::linhas("select descricao from " + c.r.entidade), QStringList({ "FICA" }));
    }
}

// ---------------------------------------------------------------------------
// Lists and reports

TEST_F(Grupos, ListShowsTheChurchsGroupsWithTheResponsibleMember)
{
    // Of the three groups only the first is of church 1 and active, so the title counts 1.
    reuniao(pequenoGrupo(), "1", "ESPERANÇA", "1", "S", "4");
    reuniao(pequenoGrupo(), "2", "DA OUTRA IGREJA", "2");
    reuniao(pequenoGrupo(), "3", "PARADO", "1", "N");
    apoio::ListaEdicao<Tfrmpequenogrupo, Tfrmcadpequenogrupo> j;
    EXPECT_EQ(ultimo("mytudo"),
        "select a.Codigo,a.descricao,a.endereco,a.descricaodia,a.horario,a.numpessoas, b.nome,c.telefone  from "
        "pequenogrupo a left join membro b on a.membro=b.codigo left join familia c on b.familia=c.codigo where ( "
        "(a.igreja='1') and  (a.ativo='S') and (b.nome like '%%')) order by b.nome ASC  limit 0,100");
    EXPECT_EQ(j.lista.windowTitle(), "Pequenos Grupos = 1");
    // Columns 2, 1 and 5 are description, stored head count and the responsible member's name.
    EXPECT_EQ(
        colunaGrade(j.lista.DBGrid1, 2) + "/" + colunaGrade(j.lista.DBGrid1, 1) + "/" + colunaGrade(j.lista.DBGrid1, 5),
        "ESPERANÇA/4/ANA");
}

TEST_F(Grupos, ReportsPrintTheChurchsActiveGatheringsWithTheirParticipants)
{
    struct Caso {
        const Reuniao& r;
        // Builds the report type of this case.
        std::function<std::unique_ptr<RelatorioReunioes>()> cria;
        QString total;
    };
    const std::vector<Caso> casos = {
        { pequenoGrupo(), [] { return std::make_unique<Tfrmimprel_004>(); }, "Total de Pequenos Grupos = 3" },
        { classeBiblica(), [] { return std::make_unique<Tfrmimprel_005>(); }, "Total de Classes Bíblicas = 3" },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.r.entidade.toStdString());
        // Five gatherings: only the active ones of church 1 (codes 1, 2 and 3) should print,
        // ordered by description.
        reuniao(c.r, "1", "VAZIO", "1", "S", "0");
        // Count 7 against two participant rows: the report prints the stored count.
        reuniao(c.r, "2", "ESPERANÇA", "1", "S", "7"); // the stored count, not the lines
        reuniao(c.r, "3", "CAMINHO", "1", "S", "1");
        reuniao(c.r, "4", "INATIVO", "1", "N", "1");
        reuniao(c.r, "5", "DA OUTRA IGREJA", "2", "S", "1");
        participa(c.r, "2", "M", "1");
        participa(c.r, "2", "A", "2");
        participa(c.r, "3", "A", "1");
        participa(c.r, "4", "A", "1");
        participa(c.r, "5", "M", "3");
        // The report reads the rows from myimp, so the statement is opened before the report is
        // built and prepared.
        data10->myimp.abre(sqlRelatorioReunioes(c.r, "1"));
        std::unique_ptr<RelatorioReunioes> rel = c.cria();
        // No progress display while the report is prepared in the test.
        rel->mostraProgresso = false;
        rel->preencheCabecalho();
        ASSERT_TRUE(rel->prepara());
        EXPECT_EQ(apoio::impressos(*rel, "grupoDescricao"), QStringList({ "CAMINHO", "ESPERANÇA", "VAZIO" }));
        EXPECT_EQ(apoio::impressos(*rel, "grupoPessoas"), QStringList({ "1", "7", "0" }));
        // Friend 1 under CAMINHO, then member 1 and friend 2 under ESPERANÇA; VAZIO and the
        // inactive or other church's gatherings print no line.
        EXPECT_EQ(apoio::impressos(*rel, "onome"), QStringList({ "AMIGO ANA", "ANA", "AMIGO BRUNO" }))
            << "no line for the gathering without participants";
        // The type word follows tipo: "A" prints AMIGO and "M" prints MEMBRO.
        EXPECT_EQ(apoio::impressos(*rel, "otipo"), QStringList({ "AMIGO", "MEMBRO", "AMIGO" }));
        // The total counts the three printed gatherings, including the empty one.
        EXPECT_EQ(apoio::impressos(*rel, "total"), QStringList({ c.total }));
    }
}

TEST_F(Grupos, MenuItemsOpenTheRegistersAndTheReports)
{
    Tfrmprincipal p;
    p.show();
    tela::processa();
    // Each menu path must open exactly the window with that object name; both reports open a
    // VisualizaRelatorio.
    for (const auto& [caminho, janela] : std::vector<std::pair<QString, QString>> { { "3.1", "frmclassebiblica" },
             { "3.2", "frmpequenogrupo" }, { "3.16.1", "VisualizaRelatorio" }, { "3.16.2", "VisualizaRelatorio" } }) {
        SCOPED_TRACE(caminho.toStdString());
        // Closing every window first means only the item's own window is counted.
        tela::limpaJanelas();
        p.item(caminho)->trigger();
        EXPECT_EQ(tela::janelasAbertas(), QStringList { janela });
    }
    EXPECT_TRUE(roteiro().erros().empty());
}

} // namespace
