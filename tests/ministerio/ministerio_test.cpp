// Personal ministry on a real server: the instructors list (add through the
// member lookup, remove), pairs (refused saves and their messages, the pair
// check, derived texts and flags as stored, day boxes following their
// periods, a pair with studies kept), studies (no last lesson, course of
// another category), the conservation list and the pair report, every
// lookup limited to the signed-in church, and the menu items.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/principal.h"
#include "ministerio/conservacao.h"
#include "ministerio/dupla.h"
#include "ministerio/estudo.h"
#include "ministerio/instrutor.h"
#include "ministerio/ministerio.h"
#include "reports/frmimprel_003.h"
#include "secretaria/membro.h"
#include "support/apoio.h"
#include "support/fixture.h"
#include "support/impressos.h"
#include "widgets/campo_data.h"
#include "widgets/grade_codigo.h"

// Exercises the personal-ministry windows against a live database through gtest fixtures.
// Ministerio seeds members and pairs with direct inserts, and Duplas keeps one pair form open in
// mode 1 for each of its tests. Each test then drives the widgets through clicks, typed text and
// focus changes. Results are read back three ways: messages and questions captured by roteiro(),
// rows read with banco queries, and the last SQL text a dataset ran, through ultimo(). The PrintTo
// overloads let gtest print QString and QStringList values in failure output.
void PrintTo(const QString& texto, std::ostream* os)
{
    *os << '"' << texto.toStdString() << '"';
}
// Items are joined with "] [" inside outer brackets, so an empty list prints as [] and the list a,
// b prints as [a] [b].
void PrintTo(const QStringList& lista, std::ostream* os)
{
    *os << '[' << lista.join(QStringLiteral("] [")).toStdString() << ']';
}

using apoio::sai;
using apoio::ultimo;

namespace {

const QString kNaoEncontrado = QStringLiteral("Código não Encontrado");

// The fixture runs the base database setup and then sets the session's codigoestudo to "1". Its
// static helpers insert rows directly, so each test states all the data it relies on.
class Ministerio : public TesteBanco {
protected:
    void SetUp() override
    {
        TesteBanco::SetUp();
        sessao().codigoestudo = "1";
    }
    // By default the helper makes an active instructor of church 1. The instructor flag is stored
    // as the text "SIM" or "NÃO", not as a boolean.
    static void membro(const QString& codigo, const QString& nome, const QString& instrutor = "SIM",
        const QString& igreja = "1", const QString& ativo = "S")
    {
        banco::insere("membro",
            { { "codigo", codigo }, { "nome", nome }, { "instrutor", instrutor }, { "igreja", igreja },
                { "ativo", ativo } });
    }
    /// Church 1: instructors 11, 12, 13; 14 inactive instructor; 15 not an
    /// instructor. Church 2: instructor 21.
    static void instrutores()
    {
        membro("11", "JOSÉ CARLOS PEREIRA");
        membro("12", "CLÁUDIA REGINA COSTA");
        membro("13", "DANIEL FERREIRA LIMA");
        membro("14", "INATIVO DA SILVA", "SIM", "1", "N");
        membro("15", "MARIA SOUZA", "NÃO");
        membro("21", "PEDRO ALVES", "SIM", "2");
    }
    // Every pair inserted here gets the same disponivel "| Seg - M" and descricaoop "Estudo". The
    // third instructor is empty unless given.
    static void dupla(const QString& codigo, const QString& descricao, const QString& i1, const QString& i2,
        const QString& igreja = "1", const QString& ativo = "S", const QString& i3 = "")
    {
        banco::insere("dupla",
            { { "codigo", codigo }, { "descricao", descricao }, { "instrutor1", i1 }, { "instrutor2", i2 },
                { "instrutor3", i3 }, { "igreja", igreja }, { "ativo", ativo }, { "disponivel", "| Seg - M" },
                { "descricaoop", "Estudo" } });
    }
    // The table name is concatenated into the SQL, so pass only fixed table names. The count comes
    // back as text, which is why tests compare it with "0".
    static QString conta(const QString& tabela) { return banco::valor("select count(*) from " + tabela); }
};

// ---------------------------------------------------------------------------
// Instructors

TEST_F(Ministerio, InstructorsListAddsThroughTheMemberLookupAndRemoves)
{
    instrutores();
    Tfrminstrutor lista;
    lista.show();
    tela::processa();
    // The query keeps church 1, active members and instructor='SIM'. That drops member 14
    // (inactive), 15 (not an instructor) and 21 (church 2), leaving the three names below in name
    // order.
    EXPECT_EQ(ultimo("mytudo"),
        "select a.Codigo,a.nome,a.celular,a.comercial,a.email,a.ativo, b.descricao,b.telefone  from membro a left "
        "join familia b on a.familia=b.codigo where ( (a.igreja='1') and  (a.ativo='S') and  (a.instrutor='SIM') and "
        "(a.nome like '%%')) order by a.nome ASC  limit 0,100");
    EXPECT_EQ(apoio::colunaGrade(lista.DBGrid1, 1), "CLÁUDIA REGINA COSTA|DANIEL FERREIRA LIMA|JOSÉ CARLOS PEREIRA");
    EXPECT_EQ(lista.windowTitle(), "Ministério Visitação - Instrutor = 3");
    EXPECT_TRUE(lista.editar->isHidden());

    // A member of the church is added after the question; the lookup closed
    // without a choice (nothing listed) adds nothing and asks nothing.
    struct Caso {
        const char* filtro;
        std::vector<QString> perguntas;
        const char* contagem;
    };
    // The cases run in order on the same list. MARIA finds member 15, asks once and raises the
    // count from 3 to 4. NINGUÉM matches no member, so nothing is chosen and the count stays at
    // the 4 left by the first case.
    for (const Caso& c :
        { Caso { "MARIA", { "Deseja Incluir o membro:\rMARIA SOUZA\rna lista do Ministério da Visitação?" }, "4" },
            Caso { "NINGUÉM", {}, "4" } }) {
        SCOPED_TRACE(c.filtro);
        roteiro().limpa();
        // The handler runs when the lookup window opens. It types the filter, runs the search and
        // closes the window, so the list receives whatever row the search left current.
        tela::quandoAbrir<Tfrmlocmembro>("frmlocmembro", [c](Tfrmlocmembro* l) {
            l->Edit2->setText(c.filtro);
            l->BitBtn1Click();
            l->sairClick();
        });
        lista.incluir->click();
        EXPECT_EQ(roteiro().textos(), c.perguntas);
        EXPECT_EQ(lista.windowTitle(), QStringLiteral("Ministério Visitação - Instrutor = ") + c.contagem);
    }
    // Adding a member to the list sets the existing member's flag rather than creating a row.
    EXPECT_EQ(banco::valor("select instrutor from membro where codigo=15"), "SIM");

    // "&Retirar" on the selected row.
    roteiro().limpa();
    // Moves the list's current row to member 11, which is the row "&Retirar" acts on.
    lista.consulta().locate("codigo", "11", false, true);
    lista.retirar->click();
    EXPECT_EQ(roteiro().textos(),
        std::vector<QString>(
            { "Deseja RETIRAR o membro:\rJOSÉ CARLOS PEREIRA\rda lista do Ministério da Visitação?" }));
    // Removal only flips the flag to "NÃO"; the member row stays. The count therefore goes from 4
    // back to 3.
    EXPECT_EQ(banco::valor("select instrutor from membro where codigo=11"), "NÃO");
    EXPECT_EQ(lista.windowTitle(), "Ministério Visitação - Instrutor = 3");

    // The lookup lists the same members.
    Tfrmlocinstrutor procura;
    tela::quandoAbrir<Tfrmlocinstrutor>("frmlocinstrutor", [](Tfrmlocinstrutor* l) {
        // 11 has been removed and 15 added, so the lookup now shows 12, 13 and 15 in name order.
        EXPECT_EQ(apoio::colunaGrade(l->DBGrid1, 1), "CLÁUDIA REGINA COSTA|DANIEL FERREIRA LIMA|MARIA SOUZA");
        EXPECT_EQ(l->windowTitle(), "Ministério da Visitação - Instrutor = 3");
    });
    executaModal(&procura);
    EXPECT_TRUE(roteiro().erros().empty());
}

// ---------------------------------------------------------------------------
// Pairs

class Duplas : public Ministerio {
protected:
    // Each test gets the fixture's instructors and the pair form open in mode 1. The form is
    // activated so the focus changes the tests assert on happen in this window.
    void SetUp() override
    {
        Ministerio::SetUp();
        instrutores();
        cad.setTag(1);
        cad.show();
        tela::processa();
        apoio::ativa(&cad);
    }
    void TearDown() override
    {
        // The form is marked as saved before the base teardown runs.
        cad.marcaGravado();
        Ministerio::TearDown();
    }
    Tfrmcaddupla cad;
};

TEST_F(Duplas, RefusedSavesShowTheirMessageAndWriteNothing)
{
    struct Caso {
        const char* nome;
        const char* i1;
        const char* i2;
        const char* i3;
        const char* mensagem;
        // Pointer to the form field that must hold focus after the refusal, read back through
        // cad.*(c.foco).
        QLineEdit* Tfrmcaddupla::*foco;
    };
    // " 12" against "12" is reported as equal, so the codes are compared without the leading
    // blank. Member 14 is inactive and 21 belongs to church 2. 15 is refused in the third slot, so
    // focus goes to Edit6.
    for (const Caso& c : {
             Caso { "instrutor 1 vazio", "", "12", "", "Campo Obrigatório!", &Tfrmcaddupla::Edit2 },
             Caso { "instrutor 2 vazio", "11", "", "", "Campo Obrigatório!", &Tfrmcaddupla::Edit4 },
             Caso { "iguais com branco", " 12", "12", "", "Instrutor 01 e Instrutor 02 são Iguais!",
                 &Tfrmcaddupla::Edit4 },
             Caso { "instrutor inativo", "11", "14", "", "Código não Encontrado", &Tfrmcaddupla::Edit4 },
             Caso { "instrutor da igreja 2", "21", "12", "", "Código não Encontrado", &Tfrmcaddupla::Edit2 },
             Caso { "membro que não é instrutor", "11", "12", "15", "Código não Encontrado", &Tfrmcaddupla::Edit6 },
             Caso { "código inexistente", "11", "99", "", "Código não Encontrado", &Tfrmcaddupla::Edit4 },
         }) {
        SCOPED_TRACE(c.nome);
        // Resets the form between cases so one case's fields cannot leak into the next.
        cad.limpar();
        cad.Edit2->setText(c.i1);
        cad.Edit4->setText(c.i2);
        cad.Edit6->setText(c.i3);
        roteiro().limpa();
        cad.BitBtn1->click();
        EXPECT_EQ(roteiro().textos(), std::vector<QString>({ c.mensagem }));
        EXPECT_EQ(QApplication::focusWidget(), cad.*(c.foco));
        // After a refusal the save button is usable again, and the zero count shows no partial row
        // was written.
        EXPECT_TRUE(cad.BitBtn1->isEnabled());
        EXPECT_EQ(conta("dupla"), "0");
    }
}

TEST_F(Duplas, SavedPairStoresItsDerivedTextsAndFlags)
{
    // Codes left one by one, as typed: the names come beside them.
    cad.Edit2->setText("11");
    // sai moves focus from one field to the next, which runs the exit check that fills the name
    // beside the code.
    sai(cad.Edit2, cad.Edit4);
    cad.Edit4->setText("12");
    sai(cad.Edit4, cad.Edit6);
    cad.Edit6->setText("13");
    sai(cad.Edit6, cad.Memo1);
    EXPECT_EQ(cad.Edit3->text(), "JOSÉ CARLOS PEREIRA");
    EXPECT_EQ(cad.Edit7->text(), "DANIEL FERREIRA LIMA");
    // Options 1 and 3 are stored as op1=1 and op3=1. Their labels are joined into descricaoop as
    // "Estudo - Literatura".
    cad.op[0]->click();
    cad.op[2]->click();
    // Sunday morning and night, Wednesday afternoon; a click on Monday alone changes nothing.
    cad.turnos[0][0]->click();
    cad.turnos[0][2]->click();
    cad.turnos[3][1]->click();
    // Clicking a day box whose day has no period ticked leaves it clear.
    cad.dias[1]->click();
    EXPECT_TRUE(cad.dias[0]->isChecked());
    EXPECT_FALSE(cad.dias[1]->isChecked());
    EXPECT_TRUE(cad.dias[3]->isChecked());
    cad.turnos[0][0]->click();
    cad.turnos[0][2]->click();
    cad.dias[0]->click();
    EXPECT_FALSE(cad.dias[0]->isChecked()) << "its periods cleared, the day box stays clear";
    cad.turnos[0][0]->click();
    cad.turnos[0][2]->click();
    roteiro().limpa();
    cad.BitBtn1->click();
    EXPECT_TRUE(roteiro().textos().empty());
    // The description keeps each instructor's first and last name, so JOSÉ CARLOS PEREIRA becomes
    // JOSÉ PEREIRA, and joins them with " - ". The disponivel text starts with "| " and lists each
    // ticked day with its periods.
    EXPECT_EQ(banco::linhas("select ativo,igreja,datacad,disponivel,descricao,instrutor1,instrutor2,instrutor3,"
                            "op1,op2,op3,op4,op5,descricaoop,id from dupla"),
        QStringList({ "S|1|2013-04-01|| Dom - M  N | Qua - T|JOSÉ PEREIRA - CLÁUDIA COSTA - DANIEL LIMA|11|12|13|1|0|1|"
                      "0|0|Estudo - Literatura|3" }));
    // The groups are day boxes, mornings, afternoons and nights, Sunday first. Sunday and
    // Wednesday are ticked, Sunday morning and night, and Wednesday afternoon.
    EXPECT_EQ(banco::valor("select concat(dom,seg,ter,qua,qui,sex,sab,'/',d01m,d02m,d03m,d04m,d05m,d06m,d07m,'/',"
                           "d01t,d02t,d03t,d04t,d05t,d06t,d07t,'/',d01n,d02n,d03n,d04n,d05n,d06n,d07n) from dupla"),
        "SNNSNNN/SNNNNNN/NNNSNNN/SNNNNNN");
    EXPECT_EQ(cad.Edit1->text(), "0") << "cleared for the next pair";

    // A pair with no substitute, no field of work and no period.
    cad.Edit2->setText("12");
    cad.Edit4->setText("13");
    cad.BitBtn1->click();
    EXPECT_EQ(banco::valor("select concat_ws(';',descricao,instrutor3,concat(op1,op2,op3,op4,op5),descricaoop,"
                           "disponivel,concat(dom,seg,ter,qua,qui,sex,sab,d01m,d07t,d07n)) from dupla where codigo=2"),
        "CLÁUDIA COSTA - DANIEL LIMA;;00000;;;NNNNNNNNNN");
}

TEST_F(Duplas, PairCheckWarnsOnlyForTheFirstTwoInstructorsOfAnyPair)
{
    // Pair 1 is inactive and holds 13 only as its third instructor. The warnings below still fire
    // for 11 and 12, so inactive pairs count. Nothing is said for a third instructor.
    dupla("1", "JOSÉ PEREIRA - CLÁUDIA COSTA", "11", "12", "1", "N", "13");
    struct Caso {
        const char* codigo;
        std::vector<QString> mensagens;
    };
    for (const Caso& c : {
             Caso { "11",
                 { "Membro: JOSÉ CARLOS PEREIRA\rjá pertence a uma dupla missionária!\rCód. 1\rJOSÉ PEREIRA - "
                   "CLÁUDIA COSTA" } },
             Caso { "12",
                 { "Membro: CLÁUDIA REGINA COSTA\rjá pertence a uma dupla missionária!\rCód. 1\rJOSÉ "
                   "PEREIRA - CLÁUDIA COSTA" } },
             Caso { "13", {} },
         }) {
        SCOPED_TRACE(c.codigo);
        roteiro().limpa();
        cad.Edit4->setText(c.codigo);
        sai(cad.Edit4, cad.Edit6);
        EXPECT_EQ(roteiro().textos(), c.mensagens);
        EXPECT_EQ(cad.Edit4->text(), c.codigo) << "a warning only";
    }

    // Editing the pair itself: its own first instructor draws the warning too,
    // and the stored boxes come back with their days.
    banco::executa("update dupla set ativo='S', op2='1', d05t='S', qui='S' where codigo=1");
    // The edit form in mode 2 loads its fields from the row opened in mymostra.
    data10->mymostra.abre("select * from dupla where codigo='1'");
    Tfrmcaddupla edicao;
    edicao.setTag(2);
    edicao.show();
    tela::processa();
    EXPECT_EQ(edicao.Edit3->text(), "JOSÉ CARLOS PEREIRA");
    EXPECT_EQ(edicao.Edit7->text(), "DANIEL FERREIRA LIMA");
    EXPECT_TRUE(edicao.op[1]->isChecked());
    // Index 4 with period 1 is Thursday afternoon, stored as d05t.
    EXPECT_TRUE(edicao.turnos[4][1]->isChecked());
    EXPECT_TRUE(edicao.dias[4]->isChecked());
    apoio::ativa(&edicao);
    roteiro().limpa();
    // Leaving Edit2, which holds 11, warns even though pair 1 is the pair being edited.
    sai(edicao.Edit2, edicao.Edit4);
    ASSERT_EQ(roteiro().textos().size(), 1u);
    EXPECT_TRUE(roteiro().textos()[0].endsWith("Cód. 1\rJOSÉ PEREIRA - CLÁUDIA COSTA"));
    edicao.marcaGravado();
}

TEST_F(Duplas, PairNamedByStudiesIsNotDeletedAndLookupListsTheChurchsActivePairs)
{
    // Only pair 1 is named by a study. Pair 3 is inactive and pair 4 belongs to church 2, so the
    // lookup leaves both out.
    dupla("1", "COM ESTUDO", "11", "12");
    dupla("2", "SEM ESTUDO", "12", "13");
    dupla("3", "INATIVA", "11", "13", "1", "N");
    dupla("4", "DA IGREJA 2", "21", "21", "2");
    banco::insere("estudo", { { "codigo", "1" }, { "igreja", "1" }, { "dupla", "1" } });

    Tfrmlocdupla procura;
    tela::quandoAbrir<Tfrmlocdupla>("frmlocdupla", [](Tfrmlocdupla* l) {
        EXPECT_EQ(apoio::colunaGrade(l->DBGrid1, 1), "COM ESTUDO|SEM ESTUDO");
        EXPECT_EQ(l->windowTitle(), "Duplas Missionárias = 2");
    });
    executaModal(&procura);

    apoio::ListaEdicao<Tfrmdupla, Tfrmcaddupla> t;
    EXPECT_EQ(t.lista.windowTitle(), "Duplas Missionárias = 2");
    for (const char* codigo : { "1", "2" }) {
        // The record is cleared on each pass, so the texts checked after the loop come from the
        // pass on pair 2 alone.
        roteiro().limpa();
        t.lista.consulta().locate("codigo", codigo, false, true);
        t.lista.excluir->click();
    }
    EXPECT_EQ(roteiro().textos(), std::vector<QString>({ "Deseja excluir a Dupla Missionária?" }))
        << "the second question only: the first answer's refusal is the next message";
    // Pair 1, named by a study, survives and pair 2 is deleted. The inactive and other-church
    // pairs are untouched.
    EXPECT_EQ(banco::linhas("select codigo from dupla order by codigo"), QStringList({ "1", "3", "4" }));
}

// ---------------------------------------------------------------------------
// Studies

TEST_F(Ministerio, StudyWithoutLastLessonAndCodesOfTheChurchOnly)
{
    instrutores();
    dupla("1", "JOSÉ PEREIRA - CLÁUDIA COSTA", "11", "12");
    dupla("2", "DA IGREJA 2", "21", "21", "2");
    banco::insere("amigo", { { "codigo", "1" }, { "igreja", "1" }, { "nome", "ADRIANA MOREIRA" } });
    banco::insere("amigo", { { "codigo", "2" }, { "igreja", "2" }, { "nome", "MÁRCIA VIEIRA" } });
    banco::insere("material", { { "codigo", "1" }, { "igreja", "1" }, { "categoria", "1" }, { "descricao", "CURSO" } });
    banco::insere("material", { { "codigo", "2" }, { "igreja", "1" }, { "categoria", "2" }, { "descricao", "LIVRO" } });
    banco::insere(
        "material", { { "codigo", "3" }, { "igreja", "2" }, { "categoria", "1" }, { "descricao", "OUTRA IGREJA" } });

    Tfrmcadestudo cad;
    cad.setTag(1);
    cad.show();
    tela::processa();
    apoio::ativa(&cad);
    EXPECT_EQ(cad.Edit8->text(), "0");
    struct Caso {
        QLineEdit* Tfrmcadestudo::*campo;
        const char* codigo;
        const char* mensagem;
    };
    // Friend 2 and pair 2 belong to church 2. Course 2 has category 2, and course 3 belongs to
    // church 2. The message text differs in case between fields and is matched exactly.
    for (const Caso& c : { Caso { &Tfrmcadestudo::Edit2, "2", "Código não encontrado" },
             Caso { &Tfrmcadestudo::Edit4, "2", "Código não encontrado" },
             Caso { &Tfrmcadestudo::Edit6, "2", "Código não Encontrado" },
             Caso { &Tfrmcadestudo::Edit6, "3", "Código não Encontrado" } }) {
        SCOPED_TRACE(c.codigo);
        roteiro().limpa();
        (cad.*(c.campo))->setText(c.codigo);
        // Leaving the field runs its check. The field is then cleared so the next case starts from
        // empty fields.
        sai(cad.*(c.campo), cad.Edit8);
        EXPECT_EQ(roteiro().textos(), std::vector<QString>({ c.mensagem }));
        (cad.*(c.campo))->clear();
    }
    // The course of another category stops the save too.
    cad.Edit2->setText("1");
    cad.Edit4->setText("1");
    cad.Edit6->setText("2");
    roteiro().limpa();
    cad.BitBtn1->click();
    EXPECT_EQ(roteiro().textos(), std::vector<QString>({ "Código não Encontrado" }));
    EXPECT_EQ(conta("estudo"), "0");

    // "Incluir Dupla" (Insert): the pair window in mode 3 hands back the new pair.
    tela::quandoAbrir<Tfrmcaddupla>("frmcaddupla", [](Tfrmcaddupla* d) {
        EXPECT_EQ(d->tag(), 3);
        EXPECT_EQ(d->windowTitle(), "Inclusão de Dupla Missionária");
        d->Edit2->setText("12");
        d->Edit4->setText("13");
        d->BitBtn1->click();
    });
    apoio::ativa(&cad);
    cad.Edit4->setFocus();
    // Insert in the pair field opens the pair form. The new pair's code comes back into Edit4, the
    // only pair whose first instructor is 12.
    tela::tecla(cad.Edit4, Qt::Key_Insert);
    EXPECT_EQ(cad.Edit4->text(), banco::valor("select codigo from dupla where instrutor1=12"));
    sai(cad.Edit4, cad.Edit8);
    EXPECT_EQ(cad.Edit5->text(), "CLÁUDIA COSTA - DANIEL LIMA");

    cad.Edit6->setText("1");
    cad.BitBtn1->click();
    // The pair is 3 because pairs 1 and 2 already existed. No lesson gives licao 0 and a zero
    // visit date.
    EXPECT_EQ(banco::linhas("select ativo,igreja,datainicio,amigo,dupla,estudo,licao,datavisita,id from estudo"),
        QStringList({ "S|1|2013-04-01|1|3|1|0|0000-00-00|3" }));

    // The course lookup offers the church's Bible-study courses only.
    Tfrmlocestudob cursos;
    tela::quandoAbrir<Tfrmlocestudob>("frmlocestudob", [](Tfrmlocestudob* l) {
        EXPECT_EQ(apoio::colunaGrade(l->DBGrid1, 1), "CURSO");
        EXPECT_EQ(l->windowTitle(), "Estudos Bíblicos = 1");
    });
    executaModal(&cursos);
    // The filter on church 1, category 1 and active leaves course 2 (category 2) and course 3
    // (church 2) out.
    EXPECT_EQ(ultimo("myprocura"),
        "select Codigo,descricao,ativo from material  where ( (igreja='1') and  (categoria='1') and  (ativo='S') and "
        "(descricao like '%%')) order by descricao ASC  limit 0,100");

    // The list shows the student and the pair's name.
    apoio::ListaEdicao<Tfrmestudo, Tfrmcadestudo> t;
    EXPECT_EQ(apoio::colunaGrade(t.lista.DBGrid1, 1), "ADRIANA MOREIRA");
    EXPECT_EQ(apoio::colunaGrade(t.lista.DBGrid1, 3), "CLÁUDIA COSTA - DANIEL LIMA");
    cad.marcaGravado();
}

// ---------------------------------------------------------------------------
// Conservation

TEST_F(Ministerio, ConservationListsTheChurchsRecentlyBaptizedMembers)
{
    // Church 1 keeps new members on the list for 90 days after baptism.
    banco::insere("igreja", { { "codigo", "1" }, { "descricao", "CENTRAL" }, { "dias_conservacao", "90" } });
    const QDate hoje(2013, 4, 1);
    auto membroBatizado = [&](const QString& codigo, const QString& nome, int dias, const QString& nascimento,
                              const QString& batizado = "SIM", const QString& igreja = "1") {
        banco::insere("membro",
            { { "codigo", codigo }, { "nome", nome }, { "igreja", igreja }, { "batizado", batizado },
                { "databatismo", hoje.addDays(-dias).toString("yyyy-MM-dd") }, { "nascimento", nascimento } });
    };
    // Against 2013-04-01, 90 days is in and 91 is out. Member 3, at 61 days, is in with no birth
    // date. The unbaptized member and the church-2 member are out.
    membroBatizado("1", "NOVENTA DIAS", 90, "1980-03-01");
    membroBatizado("2", "NOVENTA E UM", 91, "1980-04-01");
    membroBatizado("3", "SESSENTA E UM", 61, "0000-00-00");
    membroBatizado("4", "NÃO BATIZADO", 10, "1980-04-01", "NÃO");
    membroBatizado("5", "DA IGREJA 2", 10, "1980-04-01", "SIM", "2");
    // Member 3 is on both calls, so the last presence shown is the later date, 30/03/2013.
    banco::insere("chamada_es", { { "codigo", "1" }, { "datamov", "2013-03-23" } });
    banco::insere("chamada_es", { { "codigo", "2" }, { "datamov", "2013-03-30" } });
    banco::insere("lista_es", { { "aluno", "3" }, { "chamada", "1" } });
    banco::insere("lista_es", { { "aluno", "3" }, { "chamada", "2" } });

    Tfrmconservacao janela;
    // The query counter is read before the window opens, so the difference below counts only the
    // window's own queries.
    const auto idas = data10->mysqldata.idas();
    janela.show();
    tela::processa();
    const ModeloGradeCodigo* m = janela.grade->modelo();
    ASSERT_EQ(m->rowCount(), 2);
    EXPECT_EQ(janela.windowTitle(), "Membros = 2");
    EXPECT_EQ(m->texto(0, 0), "1");
    // 2013-04-01 minus 90 days is 2013-01-01. A birth on 1980-03-01 gives 33 years on that day.
    EXPECT_EQ(m->texto(0, 2), "01/01/2013\r\n2 meses");
    EXPECT_EQ(m->texto(0, 3), "01/03/1980\r\n33 anos");
    EXPECT_TRUE(m->texto(0, 5).contains("Última Presença ES: Nenhuma Anotação\r\n"));
    EXPECT_EQ(m->texto(1, 0), "3");
    // 2013-04-01 minus 61 days is 2013-01-30.
    EXPECT_EQ(m->texto(1, 2), "30/01/2013\r\n2 meses");
    EXPECT_EQ(m->texto(1, 3), "") << "no birth date: listed with an empty age";
    EXPECT_TRUE(m->texto(1, 5).contains("Última Presença ES: 30/03/2013\r\n"));
    EXPECT_EQ(m->data(m->index(0, 0), Qt::BackgroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_EQ(data10->mysqldata.idas() - idas, 2u) << "the period, then the list";

    // Searching by family; a church without a row of its own lists from today.
    janela.Edit2->setText("NOVENTA");
    // Only member 1 matches the text, and the search box is emptied after the search.
    janela.BitBtn1->click();
    EXPECT_EQ(m->rowCount(), 1);
    EXPECT_EQ(janela.Edit2->text(), "");
    // With the church row gone, the search lists nobody, and the title says the church has no
    // conservation days.
    banco::executa("delete from igreja");
    janela.BitBtn1->click();
    EXPECT_EQ(m->rowCount(), 0);
    EXPECT_TRUE(janela.windowTitle().startsWith("Membros = 0  (igreja sem dias de conservação"));
    EXPECT_TRUE(roteiro().erros().empty());
}

// ---------------------------------------------------------------------------
// The report

TEST_F(Ministerio, PairReportGroupsStudiesUnderEachActivePairAndCountsPairs)
{
    instrutores();
    // Studies 1 to 3 belong to pair 1. Study 4 belongs to the inactive pair 3 and study 5 to the
    // church-2 pair 4, so neither appears in the report.
    dupla("1", "B DUPLA COM TRÊS", "11", "12");
    dupla("2", "A DUPLA SEM ESTUDOS", "12", "13");
    dupla("3", "C INATIVA", "11", "13", "1", "N");
    dupla("4", "D DA IGREJA 2", "21", "21", "2");
    for (const char* amigo : { "1", "2", "3" })
        banco::insere(
            "amigo", { { "codigo", amigo }, { "igreja", "1" }, { "nome", QStringLiteral("ALUNO %1").arg(amigo) } });
    for (const auto& [codigo, dupla, amigo] : std::vector<std::tuple<QString, QString, QString>> {
             { "1", "1", "1" }, { "2", "1", "2" }, { "3", "1", "3" }, { "4", "3", "1" }, { "5", "4", "2" } })
        banco::insere("estudo", { { "codigo", codigo }, { "igreja", "1" }, { "dupla", dupla }, { "amigo", amigo } });
    // Clears the recorded queries, so the query checked next comes from this open alone.
    data10->mysqldata.registro().clear();

    data10->myimp.abre(sqlRelatorioDuplas("1"));
    // The left join keeps pair 2 without studies. Ordering by nomes puts "A DUPLA…" first, hence
    // the codes 2 and then 1 below.
    EXPECT_EQ(ultimo("myimp"),
        "select a.codigo,a.descricao as nomes,a.descricaoop,a.disponivel,b.amigo,b.estudo,b.licao,b.ativo,b.estudo,"
        "b.licao,b.datavisita,c.nome,c.faixa,c.telefone,d.descricao as omaterial from dupla a left join estudo b on "
        "b.dupla=a.codigo left join amigo c on b.amigo=c.codigo left join material d on b.estudo=d.codigo where ( "
        "(a.igreja='1') and (a.ativo='S')) order by nomes,a.codigo,b.codigo");
    Tfrmimprel_003 r;
    r.mostraProgresso = false;
    r.preencheCabecalho();
    // prepara must succeed before the printed values can be read.
    ASSERT_TRUE(r.prepara());
    EXPECT_EQ(r.titulo->texto, "Relatório de Duplas Missionárias");
    EXPECT_EQ(apoio::impressos(r, "nomes"), QStringList({ "A DUPLA SEM ESTUDOS", "B DUPLA COM TRÊS" }));
    EXPECT_EQ(apoio::impressos(r, "codigo"), QStringList({ "2", "1" })) << "each pair's header once";
    EXPECT_EQ(apoio::impressos(r, "nome"), QStringList({ "ALUNO 1", "ALUNO 2", "ALUNO 3" }));
    // The total counts pairs (2), not joined rows. The join gives 4 rows: 1 for pair 2 and 3 for
    // pair 1.
    EXPECT_EQ(apoio::impressos(r, "total"), QStringList({ "Total de Duplas Missionárias = 2" }));
}

// ---------------------------------------------------------------------------
// The menu

TEST_F(Ministerio, MenuItemsOpenTheWindowsAndTheReport)
{
    Tfrmprincipal p;
    p.show();
    tela::processa();
    for (const auto& [caminho, janela] :
        std::vector<std::pair<QString, QString>> { { "3.0.0", "frmestudo" }, { "3.3", "frmconservacao" },
            { "3.6", "frminstrutor" }, { "3.7", "frmdupla" }, { "3.16.0", "VisualizaRelatorio" } }) {
        SCOPED_TRACE(caminho.toStdString());
        // Open windows are cleared before each item, so the check sees only the window that item
        // opened.
        tela::limpaJanelas();
        p.item(caminho)->trigger();
        EXPECT_EQ(tela::janelasAbertas(), QStringList { janela });
    }
    EXPECT_TRUE(roteiro().erros().empty());
}

} // namespace
