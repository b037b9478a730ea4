// The two class reports: their queries letter for letter, the church's active
// members only, class 1 (no class) in both, the blank phone mask printed
// empty, the counts per class and in all, and an empty church.
#include "escola_sabatina/escola_sabatina.h"
#include "reports/frmimprel_002.h"
#include "reports/frmimprel_010.h"
#include "support/apoio.h"
#include "support/fixture.h"
#include "support/impressos.h"

using apoio::enviados;
using apoio::ultimo;

namespace {

// The expected classes query, compared letter for letter with what sqlRelatorioClasses("1")
// builds. Both joins are left joins, so a member whose family or class has no row still comes
// back. Rows are ordered by a.classe, the class code, then by name, and the report's groups follow
// that order.
const QString kClasses
    = "select a.Codigo,a.nome,a.celular,a.comercial,a.email,a.batizado,a.classe, b.descricao,b.telefone,  "
      "c.numero,c.descricao as dclasse from membro a left join familia b on a.familia=b.codigo left join classe c on "
      "a.classe=c.codigo where ( (a.igreja='1') and (a.ativo='S')) order by a.classe,a.nome";
// Expected query for the members not enrolled. Class codes '0' and '1' both count as no class, and
// the rows are ordered by name only, with no grouping column.
const QString kNaoMatriculados
    = "select a.codigo,a.ativo,a.nome,a.nascimento,a.estadocivil,a.batizado,b.descricao as nfamilia from membro a "
      "left join familia b on a.familia=b.codigo where ( (a.ativo='S') and (a.igreja='1') and (a.classe in "
      "('0','1'))) order by a.nome";

using apoio::impressos;
using apoio::porLinha;

// Each test seeds rows through banco::insere and then reads the reports' printed texts through the
// apoio helpers impressos and porLinha.
class RelatoriosClasses : public TesteBanco {
protected:
    // Seeds church 1 with two families and two classes, plus members chosen so that each filter in
    // the queries has a row to drop.
    void membros()
    {
        // Family 1's phone is the blank mask, which the classes report must print as an empty
        // string. Family 2 has a real number.
        banco::insere("familia",
            { { "codigo", "1" }, { "igreja", "1" }, { "descricao", "FAMÍLIA DA SILVA" },
                { "telefone", "(  )    -    " } });
        banco::insere("familia",
            { { "codigo", "2" }, { "igreja", "1" }, { "descricao", "FAMÍLIA SOUZA" },
                { "telefone", "(44)3025-1201" } });
        // Class 3 has numero 10 and class 4 has numero 2. The query orders by code, so JOVENS
        // (code 3) still comes before ADULTOS (code 4).
        banco::insere(
            "classe", { { "codigo", "3" }, { "igreja", "1" }, { "numero", "10" }, { "descricao", "JOVENS" } });
        banco::insere(
            "classe", { { "codigo", "4" }, { "igreja", "1" }, { "numero", "2" }, { "descricao", "ADULTOS" } });
        struct Membro {
            const char* codigo;
            const char* nome;
            const char* igreja;
            const char* classe;
            const char* ativo;
            const char* familia;
            const char* celular;
        };
        // DAVI is inactive and FABIO belongs to church 2, so both reports leave them out. EVA has
        // class 0 and family 0, which match no row, so her joined columns come back empty. Ordered
        // by class then name, the classes report gets EVA (0), BRUNO (1), ANA and GIL (3), then
        // CARLA (4).
        const Membro lista[] = {
            { "1", "ANA MARIA DA SILVA", "1", "3", "S", "1", "(44)9912-3401" },
            { "2", "BRUNO SOUZA", "1", "1", "S", "2", "(  )    -    " },
            { "3", "CARLA", "1", "4", "S", "2", "" },
            { "4", "DAVI", "1", "3", "N", "1", "" },
            { "5", "EVA", "1", "0", "S", "0", "" },
            { "6", "GIL", "1", "3", "S", "2", "" },
            { "7", "FABIO", "2", "1", "S", "0", "" },
        };
        for (const Membro& m : lista)
            banco::insere("membro",
                { { "codigo", m.codigo }, { "nome", m.nome }, { "igreja", m.igreja }, { "classe", m.classe },
                    { "ativo", m.ativo }, { "familia", m.familia }, { "celular", m.celular }, { "batizado", "SIM" } });
    }

    // The report reads from the Consulta opened here, so the query must run before prepara.
    // Because this ASSERT_TRUE sits in a helper, a failure returns only from the helper and not
    // from the test.
    template <class Relatorio> static void prepara(Relatorio& relatorio, Consulta& consulta, const QString& sql)
    {
        consulta.abre(sql);
        relatorio.mostraProgresso = false;
        relatorio.preencheCabecalho();
        ASSERT_TRUE(relatorio.prepara());
    }
};

TEST_F(RelatoriosClasses, ClassesAndStudentsGroupsTheChurchsActiveMembersByClass)
{
    membros();
    EXPECT_EQ(sqlRelatorioClasses("1").toStdString(), kClasses.toStdString());
    Tfrmimprel_002 relatorio;
    prepara(relatorio, data10->mytudo, sqlRelatorioClasses("1"));
    // grupoClasse prints once per distinct class code, so codes 0 and 1 each make their own group.
    EXPECT_EQ(impressos(relatorio, "grupoClasse"), QStringList({ "0", "1", "3", "4" }))
        << "no class (0 and 1) make groups like any class";
    // Only codes 3 and 4 have a classe row, so only two group descriptions are printed.
    EXPECT_EQ(impressos(relatorio, "grupoDescricao"), QStringList({ "JOVENS", "ADULTOS" }));
    // The stored names are upper case, and this report prints them in title case.
    EXPECT_EQ(
        impressos(relatorio, "nome"), QStringList({ "Eva", "Bruno Souza", "Ana Maria da Silva", "Gil", "Carla" }));
    // porLinha gives one entry per detail row. EVA's family 0 joins nothing, which leaves her
    // entry empty.
    EXPECT_EQ(porLinha(relatorio, "descricao"),
        QStringList({ "", "Família Souza", "Família da Silva", "Família Souza", "Família Souza" }));
    EXPECT_EQ(
        porLinha(relatorio, "telefone"), QStringList({ "", "(44)3025-1201", "", "(44)3025-1201", "(44)3025-1201" }))
        << "the blank mask prints empty";
    EXPECT_EQ(porLinha(relatorio, "celular"), QStringList({ "", "", "(44)9912-3401", "", "" }));
    // The counts per class are 1 (EVA), 1 (BRUNO), 2 (ANA and GIL, with the inactive DAVI not
    // counted) and 1 (CARLA).
    EXPECT_EQ(impressos(relatorio, "totalAlunos"),
        QStringList({ "Total de Alunos = 1", "Total de Alunos = 1", "Total de Alunos = 2", "Total de Alunos = 1" }));
    // The column headings and the title are checked on the first page only.
    const QStringList textos = relatorio.paginas().paginas[0].textos();
    for (const char* t : { "Relatório de Alunos por Classe ES", "Código", "Nome", "Família", "Fone Res.", "Celular",
             "Batizado", "Código:", "Classe:" })
        EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t;
}

TEST_F(RelatoriosClasses, MembersNotEnrolledListsClassCodesZeroAndOneAndCountsThem)
{
    membros();
    EXPECT_EQ(sqlRelatorioNaoMatriculados("1").toStdString(), kNaoMatriculados.toStdString());
    Tfrmimprel_010 relatorio;
    prepara(relatorio, data10->myimp, sqlRelatorioNaoMatriculados("1"));
    // Unlike the classes report, this report prints names exactly as stored.
    EXPECT_EQ(impressos(relatorio, "nome"), QStringList({ "BRUNO SOUZA", "EVA" }));
    EXPECT_EQ(porLinha(relatorio, "nfamilia"), QStringList({ "FAMÍLIA SOUZA", "" }));
    EXPECT_EQ(impressos(relatorio, "total"), QStringList({ "Total de Membros não Matriculados = 2" }));
    // A second prepara must reset the counter. If it kept counting, the total would read 4.
    ASSERT_TRUE(relatorio.prepara());
    EXPECT_EQ(impressos(relatorio, "total"), QStringList({ "Total de Membros não Matriculados = 2" }))
        << "counted from 0 again";
}

TEST_F(RelatoriosClasses, ChurchWithoutMembersGetsTheFrameAndZero)
{
    // The only member belongs to church 2, so both church-1 queries return no rows.
    banco::insere("membro", { { "codigo", "7" }, { "nome", "FABIO" }, { "igreja", "2" }, { "classe", "1" } });
    Tfrmimprel_002 classes;
    prepara(classes, data10->mytudo, sqlRelatorioClasses("1"));
    Tfrmimprel_010 naoMatriculados;
    prepara(naoMatriculados, data10->myimp, sqlRelatorioNaoMatriculados("1"));
    for (const rel::Relatorio* r : std::initializer_list<const rel::Relatorio*> { &classes, &naoMatriculados }) {
        // Even with no rows, each report still makes one page carrying the frame.
        ASSERT_EQ(r->paginas().quantidade(), 1);
        EXPECT_TRUE(impressos(*r, "nome").isEmpty());
        const QStringList textos = r->paginas().paginas[0].textos();
        for (const char* t : { "IGREJA CENTRAL", "Impresso em 01/04/13 às 14:05", "Página 001" })
            EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t;
    }
    // The classes report prints no total without a group. The other report prints its summary with
    // 0.
    EXPECT_TRUE(impressos(classes, "totalAlunos").isEmpty());
    EXPECT_EQ(impressos(naoMatriculados, "total"), QStringList({ "Total de Membros não Matriculados = 0" }));
}

// "Classes e Alunos" checks the connection first; "Membros não Matriculados" does not.
TEST_F(RelatoriosClasses, MenuHandlersOpenThePreviewOnTheChurchsQuery)
{
    // sonda says whether the handler is expected to send something to myaxconecta. consulta names
    // the query whose last SQL is checked.
    struct Caso {
        const char* nome;
        void (*abre)(QWidget*);
        QString consulta;
        QString sql;
        bool sonda;
    };
    const Caso casos[] = {
        { "classes", abreRelatorioClasses, "mytudo", kClasses, true },
        { "not enrolled", abreRelatorioNaoMatriculados, "myimp", kNaoMatriculados, false },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Open windows and recorded statements are cleared before each case, so one handler's
        // results can't count for the next.
        tela::limpaJanelas();
        data10->mysqldata.registro().clear();
        c.abre(nullptr);
        EXPECT_EQ(tela::janelasAbertas(), QStringList({ "VisualizaRelatorio" }));
        EXPECT_EQ(ultimo(c.consulta).toStdString(), c.sql.toStdString());
        EXPECT_EQ(!enviados("myaxconecta").isEmpty(), c.sonda);
    }
    // After both handlers have run, the script must have recorded no errors.
    EXPECT_TRUE(roteiro().erros().empty());
}

} // namespace
