// The families and positions registers, the position link window, and the
// statements every membership register lists with.
#include <functional>
#include <memory>

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "secretaria/cargo.h"
#include "secretaria/familia.h"
#include "secretaria/membro.h"
#include "support/apoio.h"
#include "support/fixture.h"
#include "widgets/campos.h"
#include "widgets/dialogos.h"

using apoio::enviados;
using apoio::ultimo;

namespace {

class Cadastros : public TesteBanco { };

// Returns one column of the list window's grid as a single string. The tests compare it with
// '|'-separated values such as "FAMÍLIA B|FAMÍLIA A|FAMÍLIA C". Column 1 is the default and holds
// the description in those checks.
QString listadas(const JanelaFiltro& janela, int coluna = 1)
{
    return apoio::colunaGrade(janela.DBGrid1, coluna);
}

// ---------------------------------------------------------------------------
// The statements each register lists with, on showing

struct CasoLista {
    // Label passed to SCOPED_TRACE, so a failure names the register it came from.
    const char* nome;
    // Factory for the browse window, built fresh for each case.
    std::function<std::shared_ptr<JanelaFiltro>()> lista;
    // Factory for the lookup window, which is run modally after the browse window is shown.
    std::function<std::shared_ptr<JanelaFiltro>()> procura;
    // The exact text expected as the last "mytudo" statement once the browse window is shown.
    // Double spaces are part of it.
    QString sqlLista;
    // The exact text expected as the last "myprocura" statement after the lookup window has run.
    QString sqlProcura;
    // The title both windows are expected to carry: the register's name and its row count.
    QString legenda;
};

// The edit window is created first because the list window's constructor takes it. The deleter
// captures cad, so the edit window stays alive until the list window has been deleted. It is
// released only after that.
template <class Lista, class Edicao> std::function<std::shared_ptr<JanelaFiltro>()> browse()
{
    return [] {
        auto cad = std::make_shared<Edicao>();
        std::shared_ptr<Lista> lista(new Lista(cad.get()), [cad](Lista* l) { delete l; });
        return std::static_pointer_cast<JanelaFiltro>(lista);
    };
}

// Lookup windows take no edit window, so a plain make_shared is enough. It is cast to the common
// JanelaFiltro base.
template <class Procura> std::function<std::shared_ptr<JanelaFiltro>()> lookup()
{
    return [] { return std::static_pointer_cast<JanelaFiltro>(std::make_shared<Procura>()); };
}

TEST_F(Cadastros, EachRegisterListsItsChurchsActiveRowsWithItsOwnStatement)
{
    // Each kind of row has one outsider: family 2 belongs to church 2 and member BRUNO is
    // inactive. Only church '1' active rows count, so every title is expected to end in "= 1".
    banco::insere("familia", { { "codigo", "1" }, { "igreja", "1" }, { "descricao", "FAMÍLIA SOUZA" } });
    banco::insere("familia", { { "codigo", "2" }, { "igreja", "2" }, { "descricao", "FAMÍLIA ALVES" } });
    banco::insere("cargo", { { "codigo", "1" }, { "igreja", "1" }, { "descricao", "DIÁCONO" } });
    banco::insere("membro", { { "codigo", "1" }, { "igreja", "1" }, { "nome", "ANA" }, { "familia", "1" } });
    banco::insere(
        "membro", { { "codigo", "2" }, { "igreja", "1" }, { "nome", "BRUNO" }, { "familia", "1" }, { "ativo", "N" } });
    // Shared tail of the family and position statements. It filters on church '1' and active 'S'.
    // The empty search text becomes like '%%'. Rows are sorted by descricao and the first 100 are
    // taken.
    const QString padrao
        = "(igreja='1') and  (ativo='S') and (descricao like '%%')) order by descricao ASC  limit 0,100";
    // Families use the same column list for browse and lookup. The positions lookup adds ativo to
    // its columns. Members select from membro aliased a, left-joined to familia b, and filter on
    // a.nome.
    const std::vector<CasoLista> casos = {
        { "families", browse<Tfrmfamilia, Tfrmcadfamilia>(), lookup<Tfrmlocfamilia>(),
            "select Codigo,descricao,endereco,bairro,telefone,ativo from familia  where ( " + padrao,
            "select Codigo,descricao,endereco,bairro,telefone,ativo from familia  where ( " + padrao, "Famílias = 1" },
        { "positions", browse<Tfrmcargo, Tfrmcadcargo>(), lookup<Tfrmloccargo>(),
            "select Codigo,descricao from cargo  where ( " + padrao,
            "select Codigo,descricao,ativo from cargo  where ( " + padrao, "Cargos / Funções = 1" },
        { "members", browse<Tfrmmembro, Tfrmcadmembro>(), lookup<Tfrmlocmembro>(),
            "select a.Codigo,a.nome,a.celular,a.comercial,a.email,a.ativo, b.descricao,b.telefone  from membro a left "
            "join familia b on a.familia=b.codigo where ( (a.igreja='1') and  (a.ativo='S') and (a.nome like '%%')) "
            "order by a.nome ASC  limit 0,100",
            "select a.Codigo,a.nome,a.celular,a.comercial,a.email,a.ativo, b.descricao,b.telefone  from membro a left "
            "join familia b on a.familia=b.codigo where ( (a.igreja='1') and  (a.ativo='S') and (a.nome like '%%')) "
            "order by a.nome ASC  limit 0,100",
            "Membros = 1" },
    };
    for (const CasoLista& c : casos) {
        SCOPED_TRACE(c.nome);
        // Clears the statements recorded so far, so that ultimo sees only the statements of this
        // case.
        data10->mysqldata.registro().clear();
        auto lista = c.lista();
        lista->show();
        tela::processa();
        EXPECT_EQ(ultimo("mytudo"), c.sqlLista);
        EXPECT_EQ(lista->windowTitle(), c.legenda);
        auto procura = c.procura();
        // The lookup window is run as a modal dialog. Its statement must be recorded under
        // "myprocura" before the checks that follow.
        executaModal(procura.get());
        EXPECT_EQ(ultimo("myprocura"), c.sqlProcura);
        EXPECT_EQ(procura->windowTitle(), c.legenda);
        // Neither window may have raised an error box for this register.
        EXPECT_TRUE(roteiro().erros().empty());
    }
}

// ---------------------------------------------------------------------------
// Families

TEST_F(Cadastros, NewFamilyStartsAtTheChurchsPlaceAndStoresUntouchedMasksAsShown)
{
    Tfrmcadfamilia cad;
    Tfrmfamilia lista(&cad);
    lista.show();
    tela::processa();
    // The script is registered before incluir is clicked and runs when the dialog named
    // frmcadfamilia opens. It checks that neighbourhood, city and state start filled. It then
    // checks that saving with no name gives "Campo Obrigatório". A second save leaves the window
    // open with the name cleared and the city kept.
    tela::quandoAbrir<Tfrmcadfamilia>("frmcadfamilia", [](Tfrmcadfamilia* f) {
        EXPECT_EQ(f->windowTitle(), "Inclusão de Família");
        EXPECT_EQ(f->Edit5->text(), "CENTRO");
        EXPECT_EQ(f->Edit6->text(), "CAMPINAS");
        EXPECT_EQ(f->Edit7->text(), "SP");
        f->BitBtn1->click();
        EXPECT_EQ(roteiro().textos(), std::vector<QString>({ "Campo Obrigatório" }));
        tela::digita(f->Edit4, "família d'ávila");
        f->BitBtn1->click();
        EXPECT_TRUE(f->isVisible()) << "mode 1 stays open for the next family";
        EXPECT_EQ(f->Edit4->text(), "");
        EXPECT_EQ(f->Edit6->text(), "CAMPINAS");
    });
    lista.incluir->click();
    // One INSERT is sent. The name is upper-cased and its apostrophe is escaped as \'. Masks
    // nobody touched go in with their blanks and separators. The date, time and id values are the
    // same ones the position insert expects.
    EXPECT_EQ(enviados("exemysql"),
        QStringList({ "INSERT INTO familia (codigo, ativo, igreja, descricao, endereco, bairro, cep, cidade, "
                      "estado, telefone, dataid, horaid, id) VALUES (NULL,'S','1','FAMÍLIA D\\'ÁVILA','','CENTRO',"
                      "'     -   ','CAMPINAS','SP','(  )    -    ','2013-04-01','14:05:09','3')" }));
    // Read back from the table, the apostrophe is stored without the escape.
    EXPECT_EQ(banco::linhas("select descricao, bairro, cep, cidade, estado, telefone from familia"),
        QStringList({ "FAMÍLIA D'ÁVILA|CENTRO|     -   |CAMPINAS|SP|(  )    -    " }));
    // The list recounts after the insert.
    EXPECT_EQ(lista.windowTitle(), "Famílias = 1");
}

TEST_F(Cadastros, FamilyChangeLoadsEveryFieldAndWritesTheFullColumnList)
{
    // Every column is filled, so the change window can be checked field by field. dataid, horaid
    // and id are set to see whether the UPDATE touches them.
    banco::insere("familia",
        { { "codigo", "4" }, { "igreja", "1" }, { "descricao", "FAMÍLIA LIMA" }, { "endereco", "RUA A, 1" },
            { "bairro", "ZONA 05" }, { "cep", "87015-300" }, { "cidade", "MARINGÁ" }, { "estado", "PR" },
            { "telefone", "(44)3027-3303" }, { "dataid", "2012-02-03" }, { "horaid", "09:00:00" }, { "id", "8" } });
    Tfrmcadfamilia cad;
    Tfrmfamilia lista(&cad);
    lista.show();
    tela::processa();
    tela::quandoAbrir<Tfrmcadfamilia>("frmcadfamilia", [](Tfrmcadfamilia* f) {
        EXPECT_EQ(f->windowTitle(), "Alteração de Família");
        EXPECT_EQ(f->Edit1->text(), "4");
        EXPECT_EQ(f->Edit2->text(), "RUA A, 1");
        EXPECT_EQ(f->Edit5->text(), "ZONA 05");
        EXPECT_EQ(textoMascara(f->MaskEdit2), "87015-300");
        EXPECT_EQ(textoMascara(f->MaskEdit1), "(44)3027-3303");
        // The phone mask is cleared and ComboBox1 is moved to index 1. The UPDATE is expected to
        // carry telefone as the empty mask and ativo='N'.
        f->MaskEdit1->clear();
        f->ComboBox1->setCurrentIndex(1);
        f->BitBtn1->click();
        EXPECT_FALSE(f->isVisible());
    });
    lista.editar->click();
    // The row is loaded by code into mymostra before the window shows it.
    EXPECT_EQ(ultimo("mymostra"), "select * from familia where codigo='4'");
    EXPECT_EQ(ultimo("exemysql"),
        "UPDATE familia SET descricao='FAMÍLIA LIMA',ativo='N',endereco='RUA A, 1',"
        "bairro='ZONA 05',cep='87015-300',cidade='MARINGÁ',estado='PR',"
        "telefone='(  )    -    ' where codigo='4'");
    // The UPDATE's column list leaves out dataid, horaid and id, so their stored values survive.
    EXPECT_EQ(banco::linhas("select dataid, horaid, id from familia"), QStringList({ "2012-02-03|09:00:00|8" }));
    // The family is now inactive, so the active-only list counts 0.
    EXPECT_EQ(lista.windowTitle(), "Famílias = 0");
}

TEST_F(Cadastros, FamilySearchByPhonePrefixOrdersByPhoneThenName)
{
    // Families C and A share one phone number, so the name decides their order. D has another area
    // code and E holds only the empty mask. Both must be left out by the '(45)%' prefix.
    const std::vector<std::pair<QString, QString>> familias
        = { { "FAMÍLIA C", "(45)3000-0002" }, { "FAMÍLIA B", "(45)3000-0001" }, { "FAMÍLIA A", "(45)3000-0002" },
              { "FAMÍLIA D", "(44)3000-0001" }, { "FAMÍLIA E", "(  )    -    " } };
    for (const auto& [nome, fone] : familias)
        banco::insere("familia", { { "igreja", "1" }, { "descricao", nome }, { "telefone", fone } });
    Tfrmcadfamilia cad;
    Tfrmfamilia lista(&cad);
    lista.show();
    tela::processa();
    // Selects the search by phone before the prefix is typed. The statement below shows telefone
    // replacing descricao in both the filter and the sort.
    lista.op[1]->click();
    lista.pt1->click();
    tela::digita(lista.Edit2, "(45)");
    lista.BitBtn1->click();
    EXPECT_EQ(ultimo("mytudo"),
        "select Codigo,descricao,endereco,bairro,telefone,ativo from familia  where ( "
        "(igreja='1') and  (ativo='S') and (telefone like '(45)%')) order by telefone,descricao "
        "ASC  limit 0,100");
    // FAMÍLIA B (…0001) comes before A and C (…0002). A and C are then ordered by name.
    EXPECT_EQ(listadas(lista), "FAMÍLIA B|FAMÍLIA A|FAMÍLIA C");
    EXPECT_EQ(lista.windowTitle(), "Famílias = 3");
}

// ---------------------------------------------------------------------------
// Positions and the link window

TEST_F(Cadastros, PositionInsertedInModeThreeReturnsItsCode)
{
    // Code 4 already exists, so the new position is expected to get code 5.
    banco::insere("cargo", { { "codigo", "4" }, { "igreja", "1" }, { "descricao", "TESOUREIRO" } });
    Tfrmcadcargo cad;
    // Tag 3 is the mode under test here. In that mode the saved code is expected back in codcad
    // once the dialog returns.
    cad.setTag(3);
    tela::quandoAbrir<Tfrmcadcargo>("frmcadcargo", [](Tfrmcadcargo* c) {
        EXPECT_EQ(c->windowTitle(), "Inclusão de Cargo/Função");
        tela::digita(c->Edit4, "diácono");
        c->BitBtn1->click();
    });
    executaModal(&cad);
    EXPECT_EQ(enviados("exemysql"),
        QStringList({ "INSERT INTO cargo (codigo, ativo, igreja, descricao, dataid, horaid, "
                      "id) VALUES (NULL,'S','1','DIÁCONO','2013-04-01','14:05:09','3')" }));
    // The new code is read from the window after executaModal returns.
    EXPECT_EQ(cad.codcad->text(), "5");
}

TEST_F(Cadastros, LinkWindowRequiresAPositionAndInsertsTheLink)
{
    banco::insere("cargo", { { "codigo", "2" }, { "igreja", "1" }, { "descricao", "DIÁCONO" } });
    Tfrmligacargo liga;
    EXPECT_EQ(liga.objectName(), "frmligacargo");
    // The member code starts at "0" and hidden. The test sets member 7, the way a caller would
    // before opening the window.
    EXPECT_EQ(liga.cdmembro->text(), "0");
    EXPECT_FALSE(liga.cdmembro->isVisibleTo(&liga));
    liga.cdmembro->setText("7");
    tela::quandoAbrir<Tfrmligacargo>("frmligacargo", [](Tfrmligacargo* l) {
        EXPECT_EQ(l->windowTitle(), "Associa Cargo-Função a Membro");
        EXPECT_EQ(l->focusWidget(), l->Edit10);
        // Saving with no position gives "Campo Obrigatório" and keeps the window open.
        l->BitBtn1->click();
        EXPECT_EQ(roteiro().textos(), std::vector<QString>({ "Campo Obrigatório" }));
        EXPECT_TRUE(l->isVisible());
        l->Edit10->setText("2");
        // Focus leaves Edit10 for BitBtn1. That fills Edit11 with the description of position 2
        // before the save.
        apoio::sai(l->Edit10, l->BitBtn1);
        EXPECT_EQ(l->Edit11->text(), "DIÁCONO");
        l->BitBtn1->click();
        EXPECT_FALSE(l->isVisible());
    });
    executaModal(&liga);
    // The link row is inserted with a NULL code and the member and position as strings.
    EXPECT_EQ(ultimo("exemysql"), "INSERT INTO membro_funcao (codigo, membro, cargo) VALUES (NULL,'7','2')");
    EXPECT_EQ(banco::linhas("select membro, cargo from membro_funcao"), QStringList({ "7|2" }));
}

} // namespace
