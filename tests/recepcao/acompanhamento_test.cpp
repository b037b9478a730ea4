// The follow-up of requests (listing by kind and state, answering, printing)
// and the visitors report of a period.
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "data/ambiente.h"
#include "data/sessao.h"
#include "forms/janela_procura.h"
#include "recepcao/acompanhamento.h"
#include "recepcao/relatorio_visitantes.h"
#include "reports/frmimprel_001.h"
#include "reports/frmimprel_009.h"
#include "support/apoio.h"
#include "support/fixture.h"
#include "support/impressos.h"
#include "widgets/campo_data.h"
#include "widgets/grade_codigo.h"

namespace {

// Church 1 has friend 4 and member 3. Both are stored in visita_solicita.amigo, told apart by tipo
// "V" for a friend and "M" for a member. Requests 3 and 4 cover the cases the listing must leave
// out or group apart.
class Acompanhamento : public TesteBanco {
protected:
    void SetUp() override
    {
        TesteBanco::SetUp();
        // The friend has a residential phone and an address, and the member a commercial phone and
        // none. The "Nome" cell is built differently from each.
        banco::insere("amigo",
            { { "codigo", "4" }, { "igreja", "1" }, { "nome", "BRUNO" }, { "celular", "(19)9999-0001" },
                { "telefone", "(19)3333-0001" }, { "endereco", "RUA A, 1" }, { "bairro", "CENTRO" },
                { "email", "bruno@x.com" } });
        banco::insere("membro",
            { { "codigo", "3" }, { "igreja", "1" }, { "nome", "ANA" }, { "celular", "(19)9999-0002" },
                { "comercial", "(19)3333-0002" }, { "email", "ana@x.com" } });
        // Friend 4's prayer (open), member 3's prayer (answered), friend 4's
        // request of a kind the follow-up has no menu for, and church 2's.
        pedido("1", "1", "2013-03-01", "V", "4", "1", "N", "0000-00-00");
        pedido("2", "1", "2013-03-05", "M", "3", "1", "S", "2013-03-10");
        pedido("3", "1", "2013-03-08", "V", "4", "7", "N", "0000-00-00");
        pedido("4", "2", "2013-03-09", "V", "4", "1", "N", "0000-00-00");
        // The inserts above must not leave scripted answers or recorded texts behind: each test
        // starts with an empty script.
        roteiro().limpa();
    }

    // observacao is always "NOTA " plus the code, which is what the answer window is expected to
    // show, e.g. "NOTA 1".
    static void pedido(const char* codigo, const char* igreja, const char* data, const char* tipo, const char* quem,
        const char* solicitacao, const char* resposta, const char* dataresposta)
    {
        banco::insere("visita_solicita",
            { { "codigo", codigo }, { "igreja", igreja }, { "datamov", data }, { "tipo", tipo }, { "amigo", quem },
                { "solicitacao", solicitacao }, { "observacao", "NOTA " + QString(codigo) }, { "resposta", resposta },
                { "dataresposta", dataresposta } });
    }

    /// Column c of every row, joined by "|".
    static QString coluna(const Tfrmacompanha_solicita& j, int c)
    {
        QStringList r;
        // Rows are read in the model's order, which is newest first, so an expected "3|2|1" lists
        // requests by descending date.
        for (int l = 0; l < j.lista->modelo()->rowCount(); ++l)
            r << j.lista->modelo()->texto(l, c);
        return r.join('|');
    }
};

// Each tag lists one kind (tag 0 every kind, "Outro" for codes above 5),
// each choice one state, newest first, never another church's requests; the
// "Nome" cell words a member and a friend each its own way.
TEST_F(Acompanhamento, ListsTheChurchsRequestsByKindAndState)
{
    struct Caso {
        int tag;
        // Indexes the radio buttons below. Choice 0 is what a new window starts with, so it is
        // never clicked.
        int mostrar; // 0 ABERTO, 1 RESOLVIDOS, 2 TODOS
        const char* legenda;
        const char* movimentos;
        const char* tipos;
    } casos[] = {
        { 1, 0, "Oração = 1", "1", "Oração" },
        { 1, 1, "Oração = 1", "2", "Oração" },
        { 1, 2, "Oração = 2", "2|1", "Oração|Oração" },
        { 0, 2, "Solicitações Interessados = 3", "3|2|1", "Outro|Oração|Oração" },
        { 0, 0, "Solicitações Interessados = 2", "3|1", "Outro|Oração" },
        { 5, 2, "Solicitações de Assistência Social = 0", "", "" },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.legenda);
        Tfrmacompanha_solicita j(c.tag);
        j.show();
        tela::processa();
        QRadioButton* escolhas[] = { j.RadioButton1, j.RadioButton2, j.RadioButton3 };
        // Clicking a radio button re-reads the list. The title and columns checked next must
        // already reflect the new state.
        if (c.mostrar > 0)
            escolhas[c.mostrar]->click();
        EXPECT_EQ(j.windowTitle(), c.legenda);
        EXPECT_EQ(coluna(j, 0), c.movimentos);
        EXPECT_EQ(coluna(j, 1), c.tipos);
        j.hide();
    }

    Tfrmacompanha_solicita j(1);
    j.show();
    tela::processa();
    j.RadioButton3->click();
    EXPECT_EQ(coluna(j, 2), "05/03/2013|01/03/2013");
    EXPECT_EQ(coluna(j, 3), "MEMBRO|AMIGO");
    EXPECT_EQ(
        j.lista->modelo()->texto(0, 4), "ANA\r\nFone Cel. (19)9999-0002 Fone Com. (19)3333-0002\r\nana@x.com\r\n ");
    EXPECT_EQ(j.lista->modelo()->texto(1, 4),
        "BRUNO\r\nFone Cel. (19)9999-0001 Fone Res. (19)3333-0001\r\nbruno@x.com\r\nRUA A, 1 CENTRO");
    // Only an answered request shows "Data: " with its answer date. Request 1's "0000-00-00"
    // leaves the cell empty rather than printing a zero date.
    EXPECT_EQ(coluna(j, 5), "Data: 10/03/2013\r\n|") << "no answer date, no line";
    const auto fundo
        = [&](int l) { return j.lista->modelo()->data(j.lista->modelo()->index(l, 0), Qt::BackgroundRole); };
    // The background of the first column tells the state: green for the answered request 2, red
    // for the open request 1.
    EXPECT_EQ(fundo(0).value<QColor>(), QColor(0, 128, 0));
    EXPECT_EQ(fundo(1).value<QColor>(), QColor(255, 0, 0));
    j.hide();
}

// "SIM" without a date closes the request today; "NÃO" reopens it and drops
// any date typed. The list is read again: the answered request leaves "ABERTO".
TEST_F(Acompanhamento, AnsweringClosesOrReopensARequest)
{
    Tfrmacompanha_solicita j(1);
    j.show();
    tela::processa();
    // Under ABERTO only request 1 is open in kind 1, so row 0 is the one answered below.
    ASSERT_EQ(coluna(j, 0), "1");
    j.lista->defineCelulaAtual(0, 0);
    // The handler is registered before the click that opens the answer window. It runs when that
    // window appears and saves from inside it.
    tela::quandoAbrir<Tfrmcadacompanha>("frmcadacompanha", [](Tfrmcadacompanha* r) {
        EXPECT_EQ(r->windowTitle(), "Resposta de Acompanhamento");
        EXPECT_EQ(r->Edit1->text(), "1");
        EXPECT_EQ(r->ComboBox1->currentText(), "NÃO");
        EXPECT_EQ(r->Memo1->toPlainText(), "NOTA 1");
        // "SIM" with no date typed stores today's date (2013-04-01 here). The note's outer blanks
        // are trimmed before saving, so the row reads "ORAMOS NO CULTO".
        r->ComboBox1->setCurrentText("SIM");
        r->Memo1->setPlainText("  ORAMOS NO CULTO  ");
        r->BitBtn1->click();
    });
    j.BitBtn2->click();
    EXPECT_EQ(banco::linhas("select resposta, dataresposta, observacao from visita_solicita where codigo=1"),
        QStringList({ "S|2013-04-01|ORAMOS NO CULTO" }));
    // After saving, the list is read again under ABERTO, and the answered request no longer
    // counts.
    EXPECT_EQ(j.windowTitle(), "Oração = 0");

    j.RadioButton2->click();
    ASSERT_EQ(coluna(j, 0), "2|1");
    j.lista->defineCelulaAtual(0, 0);
    tela::quandoAbrir<Tfrmcadacompanha>("frmcadacompanha", [](Tfrmcadacompanha* r) {
        // The window loads request 2's stored answer date. Choosing "NÃO" then saves "0000-00-00"
        // regardless of the date shown.
        EXPECT_EQ(r->DateEdit1->text(), "10/03/2013");
        r->ComboBox1->setCurrentText("NÃO");
        r->BitBtn1->click();
    });
    j.BitBtn2->click();
    EXPECT_EQ(banco::linhas("select resposta, dataresposta from visita_solicita where codigo=2"),
        QStringList({ "N|0000-00-00" }));
    // Reopened request 2 leaves RESOLVIDOS, and only request 1 (answered above) remains.
    EXPECT_EQ(coluna(j, 0), "1");
    j.hide();
}

// Printing writes the rows shown into the user's own buffer and reads them
// back: another user's rows stay as they were and never print; an empty
// list prints its total of 0.
TEST_F(Acompanhamento, PrintingUsesOnlyTheUsersBuffer)
{
    // A row under id 9 stands for another user's buffer. This test writes under id 3, and the last
    // check proves row 99 survives every print.
    banco::insere("rel_solicitacoes", { { "movimento", "99" }, { "id", "9" } });
    struct Caso {
        int tag;
        QStringList movimentos;
        const char* total;
    } casos[] = { { 1, { "1" }, "Total de Solicitações = 1" }, { 5, {}, "Total de Solicitações = 0" },
        { 0, { "3", "1" }, "Total de Solicitações = 2" } };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.total);
        Tfrmacompanha_solicita j(c.tag);
        j.show();
        tela::processa();
        // The preview dialog is closed as soon as it opens, so BitBtn3's click returns and the
        // buffer can be checked.
        tela::quandoAbrir("VisualizaRelatorio", [](QDialog* d) { d->close(); });
        j.BitBtn3->click();
        // The count under id 3 equals this case's rows alone, so each print replaces what the
        // previous case wrote instead of adding to it.
        EXPECT_EQ(
            banco::valor("select count(*) from rel_solicitacoes where id=3"), QString::number(c.movimentos.size()));
        // relatorio builds the report object again over the buffer just written. Turning off the
        // progress display lets prepara run without a window.
        std::unique_ptr<Tfrmimprel_009> r = j.relatorio();
        r->mostraProgresso = false;
        ASSERT_TRUE(r->prepara());
        EXPECT_EQ(apoio::impressos(*r, "movimento"), c.movimentos);
        EXPECT_EQ(apoio::impressos(*r, "total"), QStringList({ c.total }));
        j.hide();
    }
    EXPECT_EQ(banco::linhas("select movimento from rel_solicitacoes where id=9"), QStringList({ "99" }));
    // The buffer keeps the same multi-line "Nome" text the list shows, so the printout matches the
    // screen.
    EXPECT_EQ(banco::linhas("select nome from rel_solicitacoes where id=3 and movimento=1"),
        QStringList({ "BRUNO\r\nFone Cel. (19)9999-0001 Fone Res. (19)3333-0001\r\nbruno@x.com\r\nRUA A, 1 CENTRO" }));
}

// ---------------------------------------------------------------------------
// Due dates, the responsible member, history and the overdue list

class Prazos : public Acompanhamento {
protected:
    // Every request falls due 7 days after its date, e.g. request 1 on 2013-03-08. Member 6
    // belongs to church 2 and must never be offered. nupass 3 supplies the name SECRETARIA that
    // the history shows for its rows with id 3.
    void SetUp() override
    {
        Acompanhamento::SetUp();
        banco::executa("update visita_solicita set vencimento=datamov + interval 7 day");
        banco::insere("membro", { { "codigo", "5" }, { "igreja", "1" }, { "nome", "CARLOS" } });
        banco::insere("membro", { { "codigo", "6" }, { "igreja", "2" }, { "nome", "DE OUTRA IGREJA" } });
        banco::insere("nupass", { { "codigo", "3" }, { "igreja", "1" }, { "nome", "SECRETARIA" } });
    }

    /// The member lookup answers with a code.
    static void escolhe(const QString& codigo)
    {
        // done(0) closes the lookup with the rejected code. The caller takes the chosen member
        // from ocod, not from the dialog's result.
        tela::quandoAbrir<JanelaProcura>("frmlocmembro", [codigo](JanelaProcura* loc) {
            loc->done(0);
            loc->ocod->setText(codigo);
        });
    }

    /// Answers the request shown in the list's row with resposta and notes.
    static void responde(Tfrmacompanha_solicita& j, int linha, const QString& resposta, const QString& nota)
    {
        // The row selected here decides which request BitBtn2 opens in the answer window.
        j.lista->defineCelulaAtual(linha, 0);
        tela::quandoAbrir<Tfrmcadacompanha>("frmcadacompanha", [=](Tfrmcadacompanha* r) {
            r->ComboBox1->setCurrentText(resposta);
            r->Memo1->setPlainText(nota);
            r->BitBtn1->click();
        });
        j.BitBtn2->click();
    }
};

// "ATRASADOS": open and due before today, the longest overdue first with its
// days late; answered it leaves, reopened (still late) it comes back.
TEST_F(Prazos, OverdueListFollowsAnswersAndReopenings)
{
    // Request 3 (other kind) due 2013-03-15; 1 (prayer) due 2013-03-08; a
    // third one not yet due; another church's overdue one never listed.
    pedido("5", "1", "2013-03-30", "V", "4", "1", "N", "0000-00-00");
    // Request 5 falls due after today (2013-04-01), so it is open but not late.
    banco::executa("update visita_solicita set vencimento='2013-04-06' where codigo=5");
    Tfrmacompanha_solicita j(0);
    j.show();
    tela::processa();
    j.RadioButton4->click();
    EXPECT_EQ(coluna(j, 0), "1|3");
    EXPECT_EQ(coluna(j, 6), "08/03/2013|15/03/2013");
    // Days late are counted from the due date to today: 08/03 to 01/04 is 24 days and 15/03 to
    // 01/04 is 17. Church 2's request 4, due 16/03, never appears.
    EXPECT_EQ(coluna(j, 7), "24|17");
    EXPECT_EQ(j.windowTitle(), "Solicitações Interessados = 2");

    responde(j, 0, "SIM", "NOTA 1");
    EXPECT_EQ(coluna(j, 0), "3") << "answered late, it leaves";
    j.RadioButton3->click();
    EXPECT_EQ(coluna(j, 7), "|17||") << "only the open late ones count days";

    j.RadioButton2->click();
    ASSERT_EQ(coluna(j, 0), "2|1");
    // Row 1 under RESOLVIDOS is request 1. Reopening it with "NÃO" puts it back in ATRASADOS,
    // since its due date is still past.
    responde(j, 1, "NÃO", "NOTA 1");
    j.RadioButton4->click();
    EXPECT_EQ(coluna(j, 0), "1|3") << "reopened and late, it comes back";
    j.hide();
}

// "&Atribuir" gives the request to a member of the church found in the
// member lookup, after a question; the "Responsável" filter then lists the
// member's requests, or those of nobody.
TEST_F(Prazos, GivingARequestToAMemberAndFilteringByIt)
{
    Tfrmacompanha_solicita j(0);
    j.show();
    tela::processa();
    ASSERT_EQ(coluna(j, 0), "3|1");
    j.lista->defineCelulaAtual(1, 0);
    // Member 6 comes first and is refused without a question. Only member 5's turn asks, and the
    // scripted yes answers that single question.
    for (const char* membro : { "6", "5" }) {
        escolhe(membro);
        roteiro().responde(true);
        j.BitBtn5->click();
    }
    EXPECT_EQ(roteiro().textos(), std::vector<QString>({ "Atribuir a solicitação 1 a:\rCARLOS?" }))
        << "a member of another church is never offered";
    EXPECT_EQ(
        banco::linhas("select codigo, responsavel from visita_solicita where responsavel<>0"), QStringList({ "1|5" }));
    // Column 8 holds the responsible member's name and stays empty for request 3, which has none.
    EXPECT_EQ(coluna(j, 8), "|CARLOS");

    // Picking a combo entry alone does not filter. BitBtn1 reads the list again with the chosen
    // responsible member.
    const auto filtra = [&](const QString& quem) {
        j.ComboBox1->setCurrentIndex(j.ComboBox1->findText(quem));
        j.BitBtn1->click();
        return coluna(j, 0);
    };
    EXPECT_EQ(filtra("CARLOS"), "1");
    EXPECT_EQ(filtra("SEM RESPONSÁVEL"), "3");
    EXPECT_EQ(filtra("TODOS"), "3|1");
    j.hide();
}

// Every change is a history row, in order, with the user, the date and the
// time and the request's state after it; the answer window shows them.
TEST_F(Prazos, HistoryKeepsEveryChangeInOrder)
{
    Tfrmacompanha_solicita j(1);
    j.show();
    tela::processa();
    j.RadioButton3->click();
    ASSERT_EQ(coluna(j, 0), "2|1");
    // The assignment happens at the fixture's clock (2013-04-01 14:05:09), which gives the first
    // history row its date and time.
    escolhe("5");
    roteiro().responde(true);
    j.lista->defineCelulaAtual(1, 0);
    j.BitBtn5->click();
    // Answering "SIM" with no date takes the date from this clock, so the answer date becomes
    // 2013-04-02.
    relogio::define(QDateTime(QDate(2013, 4, 2), QTime(9, 0, 0)));
    responde(j, 1, "SIM", "ORAMOS");
    relogio::define(QDateTime(QDate(2013, 4, 3), QTime(10, 30, 0)));
    // Same answer with a new note: the event is OBSERVAÇÃO and the answer date stays 2013-04-02.
    responde(j, 1, "SIM", "ORAMOS DE NOVO");
    // "NÃO" reopens the request: the event is REABERTA and the answer date is cleared to
    // 0000-00-00.
    responde(j, 1, "NÃO", "ORAMOS DE NOVO");
    // Saving exactly the same answer and note again writes no history row, so four rows remain.
    responde(j, 1, "NÃO", "ORAMOS DE NOVO") /* nothing changed: no row */;
    EXPECT_EQ(banco::linhas("select evento, resposta, dataresposta, observacao, responsavel, dataid, horaid, id"
                            " from solicita_historico where solicita=1 order by codigo"),
        QStringList({ "ATRIBUÍDA|N|0000-00-00|NOTA 1|5|2013-04-01|14:05:09|3",
            "RESPONDIDA|S|2013-04-02|ORAMOS|5|2013-04-02|09:00:00|3",
            "OBSERVAÇÃO|S|2013-04-02|ORAMOS DE NOVO|5|2013-04-03|10:30:00|3",
            "REABERTA|N|0000-00-00|ORAMOS DE NOVO|5|2013-04-03|10:30:00|3" }));

    j.lista->defineCelulaAtual(1, 0);
    tela::quandoAbrir<Tfrmcadacompanha>("frmcadacompanha", [](Tfrmcadacompanha* r) {
        // The grid shows row 1 (RESPONDIDA) as date, time, user name, event, answer with its date,
        // responsible and note. A reopened row shows "NÃO" with no date.
        const ModeloGradeCodigo* h = r->historico->modelo();
        ASSERT_EQ(h->rowCount(), 4);
        EXPECT_EQ(QStringList({ h->texto(1, 0), h->texto(1, 1), h->texto(1, 2), h->texto(1, 3), h->texto(1, 4),
                      h->texto(1, 5), h->texto(1, 6) }),
            QStringList(
                { "02/04/2013", "09:00:00", "SECRETARIA", "RESPONDIDA", "SIM 02/04/2013", "CARLOS", "ORAMOS" }));
        EXPECT_EQ(h->texto(3, 4), "NÃO");
        // Rejecting closes the answer window without saving, so viewing the history adds no row.
        r->reject();
    });
    j.BitBtn2->click();
    j.hide();
}

// The answer and its history row are one transaction: when the history row
// is refused after the answer's UPDATE ran, neither stays.
TEST_F(Prazos, AFailureBetweenTheAnswerAndItsHistoryLeavesNeither)
{
    // The trigger fails every history insert after the answer's UPDATE has run. It is dropped
    // right after this one answer, so nothing else in the test meets it.
    banco::executa("CREATE TRIGGER recusa_historico BEFORE INSERT ON solicita_historico FOR EACH ROW"
                   " SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT='recusado'");
    Tfrmacompanha_solicita j(1);
    j.show();
    tela::processa();
    responde(j, 0, "SIM", "ORAMOS");
    banco::executa("DROP TRIGGER recusa_historico");
    // The script must record an error message, never a success.
    EXPECT_FALSE(roteiro().erros().empty()) << "the failure is shown, never a success";
    // The request keeps its open state, empty date and first note, so the UPDATE was rolled back
    // with the failed insert.
    EXPECT_EQ(banco::linhas("select resposta, dataresposta, observacao from visita_solicita where codigo=1"),
        QStringList({ "N|0000-00-00|NOTA 1" }));
    EXPECT_EQ(banco::valor("select count(*) from solicita_historico"), "0");
    j.hide();
}

// The printed list carries each request's due date and responsible member.
TEST_F(Prazos, PrintedListCarriesDueDateAndResponsible)
{
    // Member 5 is set directly in the table, without going through the assign button.
    banco::executa("update visita_solicita set responsavel=5 where codigo=1");
    Tfrmacompanha_solicita j(1);
    j.show();
    tela::processa();
    tela::quandoAbrir("VisualizaRelatorio", [](QDialog* d) { d->close(); });
    j.BitBtn3->click();
    std::unique_ptr<Tfrmimprel_009> r = j.relatorio();
    r->mostraProgresso = false;
    ASSERT_TRUE(r->prepara());
    // Request 1 dated 2013-03-01 plus the fixture's 7 days prints 08/03/2013.
    EXPECT_EQ(apoio::impressos(*r, "vencimento"), QStringList({ "08/03/2013" }));
    EXPECT_EQ(apoio::impressos(*r, "responsavel"), QStringList({ "CARLOS" }));
    j.hide();
}

// ---------------------------------------------------------------------------
// Visitors report

class RelatorioVisitantes : public TesteBanco {
protected:
    void SetUp() override
    {
        TesteBanco::SetUp();
        // Two visitors named alike, one from a city spelt otherwise.
        for (const auto& [codigo, nome, sexo, cidade, faixa] :
            { std::tuple { "4", "ANA", "FEMININO", "CAMPINAS", "JOVEM" },
                { "5", "ANA", "FEMININO", "CAMPINAS", "ADULTO" },
                { "6", "CARLOS", "MASCULINO", "CAMPINA", "CRIANÇA" } })
            banco::insere("amigo",
                { { "codigo", codigo }, { "igreja", "1" }, { "nome", nome }, { "sexo", sexo }, { "cidade", cidade },
                    { "faixa", faixa } });
        // Ana (4) three times: Saturday, Sunday, Wednesday (Adventist on the last).
        visita("2013-03-02", "4", "S", "N", "S", "3");
        visita("2013-03-03", "4", "N", "N", "N", "0");
        visita("2013-03-06", "4", "N", "S", "N", "0");
        visita("2013-03-09", "5", "S", "N", "N", "0");
        visita("2013-03-11", "6", "S", "N", "S", "3");
        // Falls in April, outside every period tested, so visitor 6 counts once from the March
        // visit only.
        visita("2013-04-02", "6", "N", "N", "N", "0");
        // Church 2's visit on a March date must never be counted.
        banco::insere("visita", { { "igreja", "2" }, { "datamov", "2013-03-09" }, { "amigo", "9" } });
    }

    static void visita(const char* data, const char* amigo, const char* pvez, const char* adventista,
        const char* solicitacao, const char* membro)
    {
        banco::insere("visita",
            { { "igreja", "1" }, { "datamov", data }, { "amigo", amigo }, { "pvez", pvez },
                { "adventista", adventista }, { "solicitacao", solicitacao }, { "membro", membro } });
    }

    /// The count and percentage of each line, as printed.
    static QStringList figuras(const Tfrmimprel_001& r, const QStringList& nomes)
    {
        QStringList t;
        for (const QString& n : nomes) {
            const QStringList p = apoio::impressos(r, n + "P");
            // A line with no percentage field prints its count alone, as "visitantes" and
            // "visitas" do.
            t << apoio::impressos(r, n).join(',') + (p.isEmpty() ? QString() : ' ' + p.join(','));
        }
        return t;
    }
};

TEST_F(RelatorioVisitantes, CountsVisitorsOnceAndVisitsEachTime)
{
    const QStringList nomes { "visitantes", "visitas", "cidade", "outrasCidades", "acompanhado", "nenhum", "sabado",
        "domingo", "quarta", "outrosDias", "homens", "mulheres", "primeira", "retorno", "solicitou", "naoSolicitou",
        "criancas", "adolescentes", "jovens", "adultos", "adventistas", "amigos" };
    struct Caso {
        int filtro;
        const char* inicio;
        const char* fim;
        QStringList esperado;
    } casos[] = {
        { 0, "01/03/2013", "31/03/2013",
            { "3", "5", "2 66,7%", "1 33,3%", "2 40,0%", "3 60,0%", "2 40,0%", "1 20,0%", "1 20,0%", "1 20,0%",
                "1 33,3%", "2 66,7%", "3 60,0%", "2 40,0%", "2 40,0%", "3 60,0%", "1 33,3%", "0 0,0%", "1 33,3%",
                "1 33,3%", "1 33,3%", "2 66,7%" } },
        { 1, "01/03/2013", "31/03/2013",
            { "3", "4", "2 66,7%", "1 33,3%", "2 50,0%", "2 50,0%", "2 50,0%", "1 25,0%", "0 0,0%", "1 25,0%",
                "1 33,3%", "2 66,7%", "3 75,0%", "1 25,0%", "2 50,0%", "2 50,0%", "1 33,3%", "0 0,0%", "1 33,3%",
                "1 33,3%", "0 0,0%", "3 100,0%" } },
        { 2, "01/03/2013", "31/03/2013",
            { "1", "1", "1 100,0%", "0 0,0%", "0 0,0%", "1 100,0%", "0 0,0%", "0 0,0%", "1 100,0%", "0 0,0%", "0 0,0%",
                "1 100,0%", "0 0,0%", "1 100,0%", "0 0,0%", "1 100,0%", "0 0,0%", "0 0,0%", "1 100,0%", "0 0,0%",
                "1 100,0%", "0 0,0%" } },
        { 0, "01/01/2013", "31/01/2013",
            { "0", "0", "0 0,0%", "0 0,0%", "0 0,0%", "0 0,0%", "0 0,0%", "0 0,0%", "0 0,0%", "0 0,0%", "0 0,0%",
                "0 0,0%", "0 0,0%", "0 0,0%", "0 0,0%", "0 0,0%", "0 0,0%", "0 0,0%", "0 0,0%", "0 0,0%", "0 0,0%",
                "0 0,0%" } },
    };
    Tfrmperiodo j;
    j.show();
    tela::processa();
    // Both dates open on today's date.
    EXPECT_EQ(j.DateEdit1->text(), "01/04/2013");
    EXPECT_EQ(j.DateEdit2->text(), "01/04/2013");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.filtro);
        SCOPED_TRACE(c.inicio);
        j.DateEdit1->setText(c.inicio);
        j.DateEdit2->setText(c.fim);
        j.ComboBox1->setCurrentIndex(c.filtro);
        data10->mysqldata.registro().clear();
        // Building the report must take exactly one exchange with the server, whatever the filter.
        const auto idas = data10->mysqldata.idas();
        std::unique_ptr<Tfrmimprel_001> r = j.relatorio();
        EXPECT_EQ(data10->mysqldata.idas() - idas, 1u);
        r->mostraProgresso = false;
        ASSERT_TRUE(r->prepara());
        EXPECT_EQ(figuras(*r, nomes), c.esperado);
        EXPECT_EQ(apoio::impressos(*r, "periodo"), QStringList({ "Período de " + QString(c.inicio) + " à " + c.fim }));
        EXPECT_EQ(apoio::impressos(*r, "estatisticas"),
            QStringList({ "Estatísticas - Perfil (" + j.ComboBox1->currentText() + ")" }));
        // The city label stays CAMPINAS in every case, even where no visitor from there is
        // counted. CAMPINA counts as another city.
        EXPECT_EQ(apoio::impressos(*r, "cidadeRotulo"), QStringList({ "CAMPINAS" }));
    }
    j.hide();
}

} // namespace
