// Visits of friends to the church: what a save and a delete write (the
// visit, its requests, the friends' visitor flags), the "Período" filter,
// and a save cut by a lost server.
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "data/ambiente.h"
#include "forms/pecas.h"
#include "recepcao/visita.h"
#include "support/apoio.h"
#include "support/fixture.h"
#include "support/revezamento.h"
#include "widgets/campo_data.h"

using apoio::enviados;

namespace {

using Lista = apoio::ListaEdicao<Tfrmvisita, Tfrmcadvisita>;

class Visitas : public TesteBanco {
protected:
    void SetUp() override
    {
        TesteBanco::SetUp();
        for (const auto& [codigo, igreja, nome] : { std::tuple { "4", "1", "BRUNO" }, { "5", "1", "CÉLIA" },
                 { "6", "1", "DANIEL" }, { "8", "2", "CARLA DE OUTRA IGREJA" } })
            banco::insere("amigo", { { "codigo", codigo }, { "igreja", igreja }, { "nome", nome } });
        banco::insere("membro", { { "codigo", "3" }, { "igreja", "1" }, { "nome", "ANA" } });
        for (const auto& [codigo, nome] :
            { std::pair { "1", "ORAÇÃO" }, { "2", "VISITA" }, { "3", "ESTUDO" }, { "5", "ASA" } })
            banco::insere("solicitacao", { { "codigo", codigo }, { "igreja", "1" }, { "descricao", nome } });
        roteiro().limpa();
    }

    /// A visit of church 1 (its requests, when given, open).
    static void visita(const char* codigo, const char* amigo, const char* data, const QStringList& tipos = {})
    {
        banco::insere("visita",
            { { "codigo", codigo }, { "igreja", "1" }, { "amigo", amigo }, { "datamov", data },
                { "solicitacao", tipos.isEmpty() ? "N" : "S" } });
        for (const QString& t : tipos)
            banco::insere("visita_solicita",
                { { "igreja", "1" }, { "visita", codigo }, { "amigo", amigo }, { "solicitacao", t } });
    }

    static QString sinais(const char* amigo)
    {
        return banco::valor(QStringLiteral("select concat(visitante, interessado) from amigo where codigo=") + amigo);
    }

    static void marca(Tfrmcadvisita& v, const QStringList& codigos)
    {
        for (int i = 0; i < v.osolicita->lista->count(); ++i) {
            QListWidgetItem* item = v.osolicita->lista->item(i);
            item->setCheckState(codigos.contains(item->data(Qt::UserRole).toString()) ? Qt::Checked : Qt::Unchecked);
        }
    }

    static void escolhe(QWidget* grupo, const QString& texto)
    {
        for (QRadioButton* b : grupo->findChildren<QRadioButton*>())
            if (b->text() == texto)
                b->setChecked(true);
    }

    /// Opens the visit of that code from the list and runs roteiro on it.
    static void edita(Lista& l, const char* codigo, std::function<void(Tfrmcadvisita*)> roteiro)
    {
        ASSERT_TRUE(l.lista.consulta().locate("codigo", codigo, false, true));
        tela::quandoAbrir<Tfrmcadvisita>("frmcadvisita", std::move(roteiro));
        l.lista.editar->click();
    }
};

// A new visit: the row, one open request per kind ticked (the visit's date
// and notes), the visitor's flags, in two exchanges; with nothing ticked,
// no request and the friend not interested.
TEST_F(Visitas, NewVisitWritesItsRequestsAndTheVisitorFlags)
{
    Lista l;
    tela::quandoAbrir<Tfrmcadvisita>("frmcadvisita", [](Tfrmcadvisita* j) {
        EXPECT_EQ(j->windowTitle(), "Inclusão de Visita");
        EXPECT_EQ(j->Edit1->text(), "0");
        EXPECT_EQ(j->dtvisita->text(), "01/04/2013");
        EXPECT_EQ(j->osolicita->lista->count(), 4);
        j->dtvisita->setText("30/03/2013");
        j->Edit2->setText("4");
        apoio::sai(j->Edit2, j->Edit6);
        EXPECT_EQ(j->Edit3->text(), "BRUNO");
        escolhe(j->RadioGroup2, "SIM");
        j->Edit4->setText("3");
        apoio::sai(j->Edit4, j->Edit6);
        j->Edit6->setText("trouxe a vizinha");
        marca(*j, { "1", "3", "5" });
        data10->mysqldata.registro().clear();
        const auto idas = data10->mysqldata.idas();
        j->BitBtn1->click();
        EXPECT_EQ(data10->mysqldata.idas() - idas, 2u) << "the visit, then its requests and flags with the commit";
        EXPECT_EQ(enviados("exemysql").value(0),
            "INSERT INTO visita (codigo, igreja, datamov, amigo, pvez, adventista, solicitacao, observacoes, membro, "
            "dataid, horaid, id) VALUES (NULL,'1','2013-03-30','4','S','S','S','TROUXE A VIZINHA','3','2013-04-01',"
            "'14:05:09','3')");
        EXPECT_EQ(j->Edit2->text(), "") << "cleared for the next visit";
        EXPECT_TRUE(j->osolicita->marcadas().isEmpty());
        EXPECT_EQ(j->campo("RadioGroup2")->valor(), "SIM") << "the choices stay as they were";

        j->Edit2->setText("5");
        j->BitBtn1->click();
        j->BitBtn2->click();
    });
    l.lista.incluir->click();
    EXPECT_EQ(banco::linhas("select visita, datamov, tipo, amigo, solicitacao, observacao, resposta from "
                            "visita_solicita order by codigo"),
        QStringList({ "1|2013-03-30|V|4|1|TROUXE A VIZINHA|N", "1|2013-03-30|V|4|3|TROUXE A VIZINHA|N",
            "1|2013-03-30|V|4|5|TROUXE A VIZINHA|N" }));
    EXPECT_EQ(banco::linhas("select codigo, amigo, solicitacao, adventista from visita order by codigo"),
        QStringList({ "1|4|S|S", "2|5|N|S" }));
    EXPECT_EQ(sinais("4"), "SS");
    EXPECT_EQ(sinais("5"), "SN");
    EXPECT_TRUE(l.lista.windowTitle().endsWith(" = 2"));
}

// Each request of a visit is due on the visit's date plus its kind's days to
// answer and starts its history in the save; a kind ticked on a later save
// starts its own, the others keep theirs as they were.
TEST_F(Visitas, RequestsAreDueByTheirKindAndStartTheirHistory)
{
    banco::executa("update solicitacao set prazo=7 where codigo=1; update solicitacao set prazo=3 where codigo=5");
    Lista l;
    tela::quandoAbrir<Tfrmcadvisita>("frmcadvisita", [](Tfrmcadvisita* j) {
        j->dtvisita->setText("30/03/2013");
        j->Edit2->setText("4");
        apoio::sai(j->Edit2, j->Edit6);
        marca(*j, { "1", "3", "5" });
        j->BitBtn1->click();
        j->BitBtn2->click();
    });
    l.lista.incluir->click();
    EXPECT_EQ(banco::linhas("select solicitacao, vencimento from visita_solicita order by codigo"),
        QStringList({ "1|2013-04-06", "3|2013-04-13", "5|2013-04-02" }));
    relogio::define(QDateTime(QDate(2013, 4, 2), QTime(8, 0, 0)));
    l.lista.BitBtn1->click();
    edita(l, "1", [](Tfrmcadvisita* j) {
        marca(*j, { "1", "2", "3", "5" });
        j->BitBtn1->click();
    });
    EXPECT_EQ(banco::linhas("select s.solicitacao, h.evento, h.dataid, h.id from solicita_historico h join "
                            "visita_solicita s on s.codigo=h.solicita order by h.codigo"),
        QStringList(
            { "1|ABERTA|2013-04-01|3", "3|ABERTA|2013-04-01|3", "5|ABERTA|2013-04-01|3", "2|ABERTA|2013-04-02|3" }));
}

// Re-saving keeps the rows of the kinds still ticked with their answers.
// The visitor's flags follow all of the friend's visits: a visit that asks
// for nothing leaves him interested while another one asked.
TEST_F(Visitas, ResavingKeepsAnsweredRequestsAndFlagsFollowAllVisits)
{
    visita("1", "4", "2013-03-02", { "1", "3" });
    visita("2", "4", "2013-03-09", { "2" });
    banco::executa("UPDATE visita_solicita SET resposta='S', dataresposta='2013-03-20', observacao='FEITO' "
                   "WHERE visita=1 AND solicitacao=3");
    Lista l;
    edita(l, "2", [](Tfrmcadvisita* j) {
        EXPECT_EQ(j->windowTitle(), "Alteração de Visita");
        EXPECT_EQ(j->Edit3->text(), "BRUNO");
        EXPECT_EQ(j->Edit4->text(), "") << "nobody came along";
        marca(*j, {});
        j->BitBtn1->click();
    });
    EXPECT_EQ(sinais("4"), "SS") << "visit 1 still asks for something";
    edita(l, "1", [](Tfrmcadvisita* j) {
        EXPECT_EQ(j->osolicita->marcadas(), QStringList({ "1", "3" }));
        marca(*j, { "3", "5" });
        j->BitBtn1->click();
    });
    EXPECT_EQ(banco::linhas("select visita, solicitacao, resposta, dataresposta, observacao from visita_solicita "
                            "order by codigo"),
        QStringList({ "1|3|S|2013-03-20|FEITO", "1|5|N|0000-00-00|" }));
    edita(l, "1", [](Tfrmcadvisita* j) {
        marca(*j, {});
        j->BitBtn1->click();
    });
    EXPECT_EQ(sinais("4"), "SN");
    EXPECT_EQ(banco::valor("select count(*) from visita_solicita"), "0");
}

// Changing the visitor, or deleting a visit, recomputes the former visitor's
// flags from the visits that remain to him.
TEST_F(Visitas, FormerVisitorKeepsFlagsOnlyWhileAnotherVisitNamesHim)
{
    struct Caso {
        const char* nome;
        bool outraVisita;
        const char* antes; // flags of friend 5 after visit 1 changed hands
    } casos[] = { { "with another visit", true, "SS" }, { "with no other visit", false, "NN" } };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        SetUp();
        visita("1", "5", "2013-03-02", { "1" });
        banco::executa("UPDATE amigo SET visitante='S', interessado='S' WHERE codigo=5");
        if (c.outraVisita)
            visita("2", "5", "2013-03-16", { "2" });
        Lista l;
        edita(l, "1", [](Tfrmcadvisita* j) {
            j->Edit2->setText("6");
            j->BitBtn1->click();
        });
        EXPECT_EQ(sinais("5"), c.antes);
        EXPECT_EQ(sinais("6"), "SS");
        EXPECT_EQ(banco::linhas("select amigo from visita_solicita where visita=1"), QStringList({ "5" }))
            << "the request stays the one who asked";

        ASSERT_TRUE(l.lista.consulta().locate("codigo", "1", false, true));
        roteiro().responde(true);
        l.lista.excluir->click();
        EXPECT_EQ(sinais("6"), "NN");
        EXPECT_EQ(banco::valor("select count(*) from visita_solicita where visita=1"), "0");
        EXPECT_EQ(banco::valor("select count(*) from visita where codigo=1"), "0");
    }
}

// The friend and the member are looked up in the signed-in church; a code
// of another church, or none, stops the save.
TEST_F(Visitas, MissingOrForeignCodesStopTheSave)
{
    struct Caso {
        const char* data;
        const char* amigo;
        const char* membro;
        const char* mensagem;
    } casos[] = {
        { "", "4", "", "Campo Obrigatório" },
        { "02/03/2013", "", "", "Campo Obrigatório" },
        { "02/03/2013", "8", "", "Código não encontrado" },
        { "02/03/2013", "4", "9", "Código não encontrado" },
    };
    Tfrmcadvisita j;
    j.setTag(1);
    j.show();
    tela::processa();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.amigo);
        roteiro().limpa();
        j.dtvisita->setText(c.data);
        j.Edit2->setText(c.amigo);
        j.Edit4->setText(c.membro);
        j.BitBtn1->click();
        EXPECT_EQ(roteiro().textos(), std::vector<QString>({ c.mensagem }));
    }
    EXPECT_EQ(banco::valor("select count(*) from visita"), "0");
    j.hide();
}

// "Período" bounds both days in; unticked, every date is listed.
TEST_F(Visitas, PeriodFilterIncludesBothBounds)
{
    visita("1", "4", "2013-02-28");
    visita("2", "5", "2013-03-01");
    visita("3", "6", "2013-03-31");
    visita("4", "4", "2013-04-01");
    Lista l;
    EXPECT_EQ(l.lista.DateEdit1->text(), "01/04/2013");
    EXPECT_EQ(l.lista.DateEdit2->text(), "01/04/2013");
    l.lista.op[2]->setChecked(true);
    l.lista.BitBtn1->click();
    EXPECT_EQ(apoio::colunaGrade(l.lista.DBGrid1, 0), "1|2|3|4");
    l.lista.CheckBox1->setChecked(true);
    l.lista.DateEdit1->setText("01/03/2013");
    l.lista.DateEdit2->setText("31/03/2013");
    l.lista.op[2]->setChecked(true);
    l.lista.BitBtn1->click();
    EXPECT_EQ(apoio::colunaGrade(l.lista.DBGrid1, 0), "2|3");
    EXPECT_EQ(l.lista.windowTitle(), "Relação de Visitas = 2");
    EXPECT_TRUE(l.lista.consulta().sql().contains(
        " where ( (a.igreja='1') and (a.datamov>='2013-03-01') and (a.datamov<='2013-03-31') and (a.codigo like"))
        << l.lista.consulta().sql().toStdString();
}

// The server lost between the visit's row and its requests: the
// transaction is gone with it, nothing stays written, the window keeps
// what was typed.
TEST_F(Visitas, AServerLostInTheMiddleOfASaveWritesNothing)
{
    Revezamento link;
    conectaPeloRevezamento(link);
    Tfrmcadvisita j;
    j.setTag(1);
    j.show();
    tela::processa();
    j.Edit2->setText("4");
    marca(j, { "1", "2", "3" });
    link.perdePedido("INSERT INTO visita_solicita");
    j.BitBtn1->click();
    EXPECT_EQ(link.perdas(), 1);
    EXPECT_FALSE(roteiro().erros().empty());
    EXPECT_EQ(banco::valor("select count(*) from visita"), "0");
    EXPECT_EQ(banco::valor("select count(*) from visita_solicita"), "0");
    EXPECT_EQ(sinais("4"), "NN");
    EXPECT_EQ(j.Edit2->text(), "4");
    EXPECT_EQ(j.osolicita->marcadas(), QStringList({ "1", "2", "3" }));
    j.hide();
}

} // namespace
