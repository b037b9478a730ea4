// The members report: its query, the age as the server computes it, the
// church's rows only and the total, checked on the prepared pages.
#include <QDialog>

#include "reports/frmimprel_011.h"
#include "secretaria/secretaria.h"
#include "support/apoio.h"
#include "support/fixture.h"
#include "support/impressos.h"

using apoio::ultimo;

namespace {

const QString kConsulta
    = "select a.codigo,a.ativo,a.nome,a.nascimento,a.estadocivil,a.batizado,a.classe,b.descricao as nfamilia,"
      "c.descricao as dclasse, TIMESTAMPDIFF(YEAR,a.nascimento,now()) AS idade from membro a left join familia b on "
      "a.familia=b.codigo left join classe c on a.classe=c.codigo where "
      "( (a.igreja='1')) order by a.batizado,a.nome";

using apoio::impressos;
using apoio::porLinha;

class RelatorioMembros : public TesteBanco {
protected:
    /// Runs the report's query with the server's clock at dia and prepares the pages.
    void prepara(Tfrmimprel_011& relatorio, const QString& dia)
    {
        Consulta& exemysql = data10->exemysql;
        exemysql.setSql("SET timestamp=UNIX_TIMESTAMP('" + dia + " 10:00:00')");
        exemysql.execSql();
        Consulta& myimp = data10->myimp;
        myimp.close();
        myimp.setSql(sqlRelatorioMembros(sessao().codigreja));
        myimp.open();
        relatorio.mostraProgresso = false;
        relatorio.preencheCabecalho("Relatório de Membros Cadastrados");
        ASSERT_TRUE(relatorio.prepara());
    }

    void TearDown() override
    {
        data10->exemysql.setSql("SET timestamp=DEFAULT");
        data10->exemysql.execSql();
        TesteBanco::TearDown();
    }
};

TEST_F(RelatorioMembros, AgeInCompletedYearsOnTheServersDate)
{
    banco::insere("familia", { { "codigo", "1" }, { "igreja", "1" }, { "descricao", "FAMÍLIA SOUZA" } });
    banco::insere("classe", { { "codigo", "3" }, { "igreja", "1" }, { "descricao", "CLASSE 02" } });
    banco::insere("membro",
        { { "codigo", "1" }, { "igreja", "1" }, { "nome", "ANA" }, { "nascimento", "1980-05-20" },
            { "batizado", "SIM" }, { "familia", "1" }, { "classe", "3" } });
    banco::insere("membro",
        { { "codigo", "2" }, { "igreja", "1" }, { "nome", "BRUNO" }, { "batizado", "NÃO" }, { "ativo", "N" },
            { "classe", "1" } });
    banco::insere("membro",
        { { "codigo", "4" }, { "igreja", "1" }, { "nome", "DANI" }, { "nascimento", "1980-01-31" },
            { "batizado", "SIM" } });
    banco::insere(
        "membro", { { "codigo", "3" }, { "igreja", "2" }, { "nome", "CARLOS" }, { "nascimento", "1970-01-01" } });

    struct Caso {
        QString dia;
        QStringList idades; ///< BRUNO, ANA, DANI
    };
    const std::vector<Caso> casos = {
        { "2013-12-15", { "", "33", "33" } }, { "2013-05-15", { "", "32", "33" } },
        { "2013-02-01", { "", "32", "33" } }, // a birthday passed the day before
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.dia.toStdString());
        Tfrmimprel_011 relatorio;
        prepara(relatorio, c.dia);
        EXPECT_EQ(data10->myimp.sql().toStdString(), kConsulta.toStdString());
        EXPECT_EQ(impressos(relatorio, "nome"), QStringList({ "BRUNO", "ANA", "DANI" }))
            << "not baptised first, each group by name; no other church";
        EXPECT_EQ(porLinha(relatorio, "idade"), c.idades);
        EXPECT_EQ(porLinha(relatorio, "nascimento"), QStringList({ "", "20/05/1980", "31/01/1980" }));
        EXPECT_EQ(porLinha(relatorio, "ativo"), QStringList({ "N", "S", "S" }));
        EXPECT_EQ(porLinha(relatorio, "nfamilia"), QStringList({ "", "FAMÍLIA SOUZA", "" }));
        EXPECT_EQ(porLinha(relatorio, "dclasse"), QStringList({ "", "CLASSE 02", "" }));
        EXPECT_EQ(impressos(relatorio, "total"), QStringList({ "Total de Membros = 3" }));
    }
}

TEST_F(RelatorioMembros, ChurchWithoutMembersGetsTheFrameHeadersAndZero)
{
    banco::insere("membro", { { "codigo", "3" }, { "igreja", "2" }, { "nome", "CARLOS" } });
    Tfrmimprel_011 relatorio;
    prepara(relatorio, "2013-04-01");
    ASSERT_EQ(relatorio.paginas().quantidade(), 1);
    EXPECT_EQ(relatorio.paginas().orientacao, QPageLayout::Landscape);
    const QStringList textos = relatorio.paginas().paginas[0].textos();
    for (const char* t : { "Relatório de Membros Cadastrados", "IGREJA CENTRAL", "Impresso em 01/04/13 às 14:05",
             "Código", "Ativo", "Nome", "Família", "Data Nasc.", "Idade", "Batizado", "Classe", "Escola Sabatina",
             "Total de Membros = 0", "Página 001" })
        EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t;
    EXPECT_TRUE(impressos(relatorio, "nome").isEmpty());

    // Prepared again, the count starts from 0 once more.
    ASSERT_TRUE(relatorio.prepara());
    EXPECT_EQ(impressos(relatorio, "total"), QStringList({ "Total de Membros = 0" }));
}

TEST_F(RelatorioMembros, MenuOpensThePreviewOnTheChurchsQuery)
{
    abreRelatorioMembros(nullptr);
    EXPECT_EQ(tela::janelasAbertas(), QStringList({ "VisualizaRelatorio" }));
    EXPECT_EQ(ultimo("myimp").toStdString(), kConsulta.toStdString());
    EXPECT_TRUE(roteiro().erros().empty());
}

TEST(IdadeImpressa, WholeYearsAndEmptyAboveTwoHundred)
{
    const std::vector<std::pair<QString, QString>> casos = {
        { "33,0605", "33" },
        { "32,9958", "32" },
        { "0,05", "0" },
        { "-0,5", "0" },
        { "200", "200" },
        { "200,01", "" },
        { "2013,1215", "" },
        { "", "" },
        { "NULL", "" },
    };
    for (const auto& [valor, esperado] : casos)
        EXPECT_EQ(textoIdade(valor), esperado) << valor.toStdString();
}

} // namespace
