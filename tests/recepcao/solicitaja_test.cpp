// The direct requests of members and friends and the visit registrations:
// the person field (member or friend by the "Membro" choice), the check list
// of the church's request kinds, and what each "&Gravar" writes.
#include <array>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "forms/campo_codigo.h"
#include "recepcao/amigo.h"
#include "recepcao/campo_pessoa.h"
#include "recepcao/historico_solicitacao.h"
#include "recepcao/lista_solicitacoes.h"
#include "recepcao/solicitaja.h"
#include "recepcao/visitacaomp.h"
#include "secretaria/membro.h"
#include "support/apoio.h"
#include "support/fixture.h"
#include "widgets/campo_data.h"

using apoio::enviados;

namespace {

// The fixture seeds data that must stay out of church 1's screens: member 9, friend 8 and kind 6
// belong to church 2, and kind 4 is inactive.
class Solicitacoes : public TesteBanco {
protected:
    void SetUp() override
    {
        TesteBanco::SetUp();
        banco::insere("membro", { { "codigo", "3" }, { "igreja", "1" }, { "nome", "ANA" } });
        banco::insere("membro", { { "codigo", "7" }, { "igreja", "1" }, { "nome", "JOSÉ" } });
        banco::insere("membro", { { "codigo", "9" }, { "igreja", "2" }, { "nome", "PEDRO DE OUTRA IGREJA" } });
        banco::insere("amigo", { { "codigo", "4" }, { "igreja", "1" }, { "nome", "BRUNO" } });
        banco::insere("amigo", { { "codigo", "8" }, { "igreja", "2" }, { "nome", "CARLA DE OUTRA IGREJA" } });
        // Each row is codigo, igreja, ativo, descricao. Only kinds 1, 2, 3 and 5 are active in
        // church 1, so the check list is expected to hold exactly those, in that order.
        const std::vector<std::array<const char*, 4>> tipos
            = { { "1", "1", "S", "ORAÇÃO" }, { "2", "1", "S", "VISITA" }, { "3", "1", "S", "ESTUDO" },
                  { "4", "1", "N", "INATIVO" }, { "5", "1", "S", "ASA" }, { "6", "2", "S", "DE OUTRA IGREJA" } };
        for (const auto& [codigo, igreja, ativo, descricao] : tipos)
            banco::insere("solicitacao",
                { { "codigo", codigo }, { "igreja", igreja }, { "ativo", ativo }, { "descricao", descricao } });
        // Days to answer: prayer 7, assistance 3, the others the default 14.
        banco::executa("update solicitacao set prazo=7 where codigo=1; update solicitacao set prazo=3 where codigo=5");
    }
};

// Finds a group's radio button by its caption. When no button has that caption, it records a test
// failure and returns null.
QRadioButton* escolha(QWidget* grupo, const QString& texto)
{
    for (QRadioButton* b : grupo->findChildren<QRadioButton*>())
        if (b->text() == texto)
            return b;
    ADD_FAILURE() << "sem " << texto.toStdString();
    return nullptr;
}

QStringList textos(const QListWidget* lista)
{
    QStringList r;
    for (int i = 0; i < lista->count(); ++i)
        r << lista->item(i)->text();
    return r;
}

// Ticks rows by their position in the list, not by kind code. With the list ORAÇÃO, VISITA,
// ESTUDO, ASA, the positions { 0, 2, 3 } tick kinds 1, 3 and 5.
void marca(QListWidget* lista, std::initializer_list<int> linhas)
{
    for (int i : linhas)
        lista->item(i)->setCheckState(Qt::Checked);
}

TEST_F(Solicitacoes, EachKindTickedBecomesOneOpenRequestOfTheMemberOrFriend)
{
    struct Caso {
        bool membro;
        QString codigo, nome, tipo;
    };
    // The friend case writes tipo "V" and the member case writes tipo "M". Each case picks a code
    // that exists in church 1 for that kind of person.
    for (const Caso& c : { Caso { false, "4", "BRUNO", "V" }, Caso { true, "3", "ANA", "M" } }) {
        SCOPED_TRACE(c.tipo.toStdString());
        // SetUp runs again so each case starts from the seeded rows alone. The exact three-row
        // checks below depend on that.
        SetUp();
        Tfrmsolicitaja j;
        j.show();
        tela::processa();
        EXPECT_EQ(j.windowTitle(), "Solicitação de Membros e Amigos");
        EXPECT_EQ(j.Edit1->text(), "0");
        EXPECT_EQ(j.dtsolicita->text(), "01/04/2013");
        EXPECT_TRUE(escolha(j.RadioGroup1, "NÃO")->isChecked());
        EXPECT_EQ(textos(j.osolicita), QStringList({ "ORAÇÃO", "VISITA", "ESTUDO", "ASA" }));
        // acopia holds the kind codes behind the rows, so the row texts can be checked against
        // their codes.
        EXPECT_EQ(j.osolicita->acopia(), QStringList({ "1", "2", "3", "5" }));
        if (c.membro)
            escolha(j.RadioGroup1, "SIM")->click();
        j.dtsolicita->setText("05/04/2013");
        j.Edit2->setText(c.codigo);
        // Leaving the code field looks the person up and fills the name field.
        apoio::sai(j.Edit2, j.Memo1);
        EXPECT_EQ(j.Edit3->text(), c.nome);
        marca(j.osolicita, { 0, 2, 3 });
        j.Memo1->setPlainText("  PELA FAMÍLIA D'ELE  ");
        // Clearing the log and noting the exchange count makes both the statement list and the
        // count cover only this save.
        data10->mysqldata.registro().clear();
        const auto idas = data10->mysqldata.idas();
        j.BitBtn1->click();
        EXPECT_EQ(data10->mysqldata.idas() - idas, 1u) << "the requests and the commit in one exchange";
        QStringList esperado;
        // Each ticked kind expects three statements in order: its insert, then the due-date update
        // and the history insert. The notes arrive trimmed of their outer spaces, with the quote
        // escaped as D\'ELE.
        for (const char* tipo : { "1", "3", "5" })
            esperado << "INSERT INTO visita_solicita (codigo, igreja, datamov, tipo, amigo, solicitacao, observacao, "
                        "resposta) VALUES (NULL,'1','2013-04-05','"
                    + c.tipo + "','" + c.codigo + "','" + QString(tipo) + "','PELA FAMÍLIA D\\'ELE','N')"
                     << sqlVencimentoDaInclusao() << sqlHistoricoDaInclusao();
        EXPECT_EQ(enviados("exemysql"), esperado);
        // Each due date is the request date plus the kind's days to answer. From 2013-04-05, kind
        // 1 adds 7 days (2013-04-12), kind 3 adds the default 14 (2013-04-19) and kind 5 adds 3
        // (2013-04-08).
        EXPECT_EQ(banco::linhas("select igreja, datamov, tipo, amigo, solicitacao, observacao, resposta, dataresposta,"
                                " visita, vencimento from visita_solicita order by codigo"),
            QStringList({ "1|2013-04-05|" + c.tipo + "|" + c.codigo
                    + "|1|PELA FAMÍLIA D'ELE|N|0000-00-00|NULL|2013-04-12",
                "1|2013-04-05|" + c.tipo + "|" + c.codigo + "|3|PELA FAMÍLIA D'ELE|N|0000-00-00|NULL|2013-04-19",
                "1|2013-04-05|" + c.tipo + "|" + c.codigo + "|5|PELA FAMÍLIA D'ELE|N|0000-00-00|NULL|2013-04-08" }));
        // The join keeps only history rows whose solicita matches an existing request, and the
        // comparison column then reads 1. Three ABERTA rows therefore mean one history row per
        // request.
        EXPECT_EQ(banco::linhas("select h.evento, h.solicita=s.codigo, h.id from solicita_historico h join "
                                "visita_solicita s on s.codigo=h.solicita order by h.codigo"),
            QStringList({ "ABERTA|1|3", "ABERTA|1|3", "ABERTA|1|3" }))
            << "each request starts its history";
        EXPECT_TRUE(j.linhaStatus->text().endsWith(banco::valor("select max(codigo) from visita_solicita")))
            << "the code told is the last request's";
        // Cleared for the next person.
        EXPECT_TRUE(j.isVisible());
        EXPECT_EQ(j.Edit2->text(), "");
        EXPECT_EQ(j.Edit3->text(), "");
        // The date goes back to the opening day, not to the date typed for the save.
        EXPECT_EQ(j.dtsolicita->text(), "01/04/2013");
        EXPECT_TRUE(escolha(j.RadioGroup1, "NÃO")->isChecked());
        EXPECT_TRUE(j.osolicita->marcados().isEmpty());
        EXPECT_EQ(j.Memo1->toPlainText(), "");
        EXPECT_EQ(banco::linhas("select visitante, interessado from amigo where codigo=4"), QStringList({ "N|N" }))
            << "the person's own record is not changed";
        j.hide();
    }
}

// The checks run in a fixed order: date, then person, then kinds. Each click stops at the first
// missing item, moves the focus there and shows one message. Three clicks therefore give the three
// messages in that order.
TEST_F(Solicitacoes, MissingDatePersonOrKindWritesNothing)
{
    Tfrmsolicitaja j;
    j.show();
    tela::processa();
    j.dtsolicita->clear();
    j.BitBtn1->click();
    EXPECT_EQ(j.focusWidget(), j.dtsolicita);
    j.dtsolicita->setText("05/04/2013");
    j.BitBtn1->click();
    EXPECT_EQ(j.focusWidget(), j.Edit2);
    j.Edit2->setText("4");
    j.BitBtn1->click();
    EXPECT_EQ(j.focusWidget(), j.osolicita);
    EXPECT_EQ(
        roteiro().textos(), std::vector<QString>({ "Campo Obrigatório", "Campo Obrigatório", "Nada foi Solicitado!" }));
    EXPECT_EQ(banco::valor("select count(*) from visita_solicita"), "0");
}

// Switching the choice empties the code: a friend's code never stays to be
// saved as a member's. The field then opens the member windows.
TEST_F(Solicitacoes, SwitchingMembroEmptiesTheCodeAndPointsTheFieldAtTheMembers)
{
    // Friend 4 is first resolved to BRUNO, so the later emptying clearly comes from the switch
    // itself.
    Tfrmsolicitaja j;
    j.show();
    tela::processa();
    j.Edit2->setText("4");
    apoio::sai(j.Edit2, j.Memo1);
    EXPECT_EQ(j.Edit3->text(), "BRUNO");
    escolha(j.RadioGroup1, "SIM")->click();
    EXPECT_EQ(j.Edit2->text(), "");
    EXPECT_EQ(j.Edit3->text(), "");
    EXPECT_EQ(j.focusWidget(), j.Edit2);
    // After the switch, the person field reports tipo "M" and its actions are relabelled for
    // members.
    EXPECT_EQ(j.pessoa()->tipo(), "M");
    EXPECT_EQ(j.pessoa()->campo()->acaoCadastrar()->text(), "Cadastrar");
    EXPECT_EQ(j.pessoa()->campo()->acaoLocalizar()->text(), "Procurar");
    // A typed name opens the member lookup filtered on it.
    tela::quandoAbrir<Tfrmlocmembro>("frmlocmembro", [](Tfrmlocmembro* p) { EXPECT_EQ(p->auxp->text(), "ANA"); });
    tela::digita(j.Edit2, "ana");
    apoio::sai(j.Edit2, j.Memo1);
    EXPECT_EQ(j.Edit2->text(), "3");
    apoio::sai(j.Edit2, j.Memo1);
    EXPECT_EQ(j.Edit3->text(), "ANA");
    escolha(j.RadioGroup1, "NÃO")->click();
    EXPECT_EQ(j.Edit2->text(), "");
    // "Cadastrar" (Insert) registers a friend on the spot and takes back the code.
    tela::quandoAbrir<Tfrmcadamigo>("frmcadamigo", [](Tfrmcadamigo* f) {
        EXPECT_EQ(f->tag(), 3);
        tela::digita(f->Edit2, "novo amigo");
        f->BitBtn1->click();
    });
    // The Insert key fires the field's "Cadastrar" action.
    tela::tecla(j.Edit2, Qt::Key_Insert);
    EXPECT_EQ(j.Edit2->text(), banco::valor("select codigo from amigo where nome='NOVO AMIGO'"));
    // A friend registered this way is active, and every other flag is left N.
    EXPECT_EQ(banco::linhas("select ativo, visitante, interessado, estudante, classe, pg from amigo where "
                            "nome='NOVO AMIGO'"),
        QStringList({ "S|N|N|N|N|N" }));
}

// Codes are looked up in the signed-in church only, and a code not found
// there stops the save (it is never written with no name behind it).
TEST_F(Solicitacoes, CodeOfAnotherChurchStopsTheSave)
{
    // The cases are member 9 and friend 8, both of church 2, and code 4 taken as a member. Code 4
    // is a friend of church 1, but no member has that code, so it is not found either.
    for (const auto& [membro, codigo] :
        { std::pair { true, "9" }, std::pair { false, "8" }, std::pair { true, "4" } }) {
        SCOPED_TRACE(codigo);
        SetUp();
        Tfrmsolicitaja j;
        j.show();
        tela::processa();
        if (membro)
            escolha(j.RadioGroup1, "SIM")->click();
        j.Edit2->setText(codigo);
        // A kind is ticked so that the code check is the only thing left that can stop the save.
        marca(j.osolicita, { 0 });
        j.BitBtn1->click();
        EXPECT_EQ(roteiro().textos(), std::vector<QString>({ "Código não encontrado" }));
        EXPECT_EQ(j.focusWidget(), j.Edit2);
        EXPECT_EQ(banco::valor("select count(*) from visita_solicita"), "0");
        j.hide();
    }
}

// The requests of one "&Gravar" are written together or not at all.
TEST_F(Solicitacoes, ARequestRefusedByTheServerLeavesNoneOfTheOthers)
{
    // The trigger refuses only kind 3. Kinds 1 and 2 reach the server before the refusal, so the
    // zero count below shows they were undone too.
    banco::executa("create trigger recusa_estudo before insert on visita_solicita for each row "
                   "begin if new.solicitacao = 3 then signal sqlstate '45000' set message_text = 'recusado'; "
                   "end if; end");
    Tfrmsolicitaja j;
    j.show();
    tela::processa();
    j.Edit2->setText("4");
    marca(j.osolicita, { 0, 1, 2 });
    j.BitBtn1->click();
    banco::executa("drop trigger recusa_estudo");
    EXPECT_FALSE(roteiro().erros().empty());
    EXPECT_EQ(banco::valor("select count(*) from visita_solicita"), "0");
    // The form keeps the person and the ticks, so the user can retry without typing again.
    EXPECT_EQ(j.Edit2->text(), "4") << "not cleared as if saved";
    EXPECT_EQ(j.osolicita->marcados(), QStringList({ "1", "2", "3" }));
}

// ---------------------------------------------------------------------------
// Visit registration

TEST_F(Solicitacoes, VisitRegisteredFromEitherMenuDiffersOnlyInWhoRegistered)
{
    // Tag 1 and tag 2 are the two menu entries. Tag 1 writes tipoquem "P" and tag 2 writes "M".
    // SetUp is not rerun here, so the two visits pile up as codes 1 and 2.
    for (int tag : { 1, 2 }) {
        Tfrmvisitacaomp j(tag);
        j.show();
        tela::processa();
        EXPECT_EQ(j.windowTitle(), "Visita à Membros e Amigos");
        EXPECT_EQ(j.objectName(), "frmvisitacaomp");
        escolha(j.RadioGroup1, "SIM")->click();
        j.dtvisita->setText("02/04/2013");
        j.Edit2->setText("3");
        j.Edit4->setText("7");
        j.Memo1->setPlainText(" ORAMOS JUNTOS ");
        // Messages are cleared so the confirmation is the only text expected from this save.
        roteiro().limpa();
        data10->mysqldata.registro().clear();
        j.BitBtn1->click();
        EXPECT_EQ(roteiro().textos(), std::vector<QString>({ "Visita Registrada" }));
        // The notes are written trimmed. Codtipo holds the visited person (member 3), and codquem
        // holds the visiting member 7.
        EXPECT_EQ(enviados("exemysql"),
            QStringList({ "INSERT INTO visitacaomp (codigo, igreja, datamov, tipo, codtipo, tipoquem, codquem, "
                          "observacao) VALUES (NULL,'1','2013-04-02','M','3','"
                + QString(tag == 1 ? "P" : "M") + "','7','ORAMOS JUNTOS')" }));
        EXPECT_TRUE(j.isVisible());
        EXPECT_EQ(j.Edit2->text(), "");
        EXPECT_EQ(j.Edit4->text(), "");
        EXPECT_TRUE(escolha(j.RadioGroup1, "NÃO")->isChecked());
        j.hide();
    }
    EXPECT_EQ(banco::linhas("select codigo, igreja, datamov, tipo, codtipo, tipoquem, codquem, observacao from "
                            "visitacaomp order by codigo"),
        QStringList({ "1|1|2013-04-02|M|3|P|7|ORAMOS JUNTOS", "2|1|2013-04-02|M|3|M|7|ORAMOS JUNTOS" }));
}

// The checks run in order: date, person, then visiting member. Member 9 belongs to church 2, so it
// gives "Código não encontrado" and the focus stays on that field.
TEST_F(Solicitacoes, VisitRegistrationRequiresDatePersonAndAVisitingMemberOfTheChurch)
{
    Tfrmvisitacaomp j(1);
    j.show();
    tela::processa();
    j.dtvisita->clear();
    j.BitBtn1->click();
    EXPECT_EQ(j.focusWidget(), j.dtvisita);
    j.dtvisita->setText("02/04/2013");
    j.BitBtn1->click();
    EXPECT_EQ(j.focusWidget(), j.Edit2);
    j.Edit2->setText("4");
    j.BitBtn1->click();
    EXPECT_EQ(j.focusWidget(), j.Edit4);
    j.Edit4->setText("9");
    j.BitBtn1->click();
    EXPECT_EQ(j.focusWidget(), j.Edit4);
    EXPECT_EQ(roteiro().textos(),
        std::vector<QString>(
            { "Campo Obrigatório", "Campo Obrigatório", "Campo Obrigatório", "Código não encontrado" }));
    EXPECT_EQ(banco::valor("select count(*) from visitacaomp"), "0");
    j.Edit4->setText("7");
    j.BitBtn1->click();
    // The choice was left at NÃO, so person 4 is saved as a friend ("V"). Tag 1 gives tipoquem
    // "P".
    EXPECT_EQ(banco::linhas("select tipo, codtipo, tipoquem, codquem from visitacaomp"), QStringList({ "V|4|P|7" }));
}

} // namespace
