// Categories and materials: their lists with the numbers in display form after
// every query, the number fields (decimal comma, display forms, what is
// written), the quantity on hand never typed nor written, the category code
// field, the delete refused while something names the row, the two stock
// reports and the menu items that open all of them.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/menu.h"
#include "app/principal.h"
#include "materiais/materiais.h"
#include "materiais/material.h"
#include "materiais/material_tipo.h"
#include "reports/frmimprel_006.h"
#include "reports/frmimprel_007.h"
#include "support/apoio.h"
#include "support/fixture.h"

// Readable failures: texts as they are, lists one item after the other.
void PrintTo(const QString& texto, std::ostream* os)
{
    *os << '"' << texto.toStdString() << '"';
}
// Prints a list as bracketed items so a failed comparison shows each item apart.
void PrintTo(const QStringList& lista, std::ostream* os)
{
    *os << '[' << lista.join(QStringLiteral("] [")).toStdString() << ']';
}

using apoio::enviados;
using apoio::sai;
using apoio::ultimo;

namespace {

// Each test starts from the TesteBanco database; the helpers below add categories and materials.
class Materiais : public TesteBanco {
protected:
    /// Church 1: categories 1 (CURSOS) and 2 (LIVROS); church 2: category 3.
    void categorias()
    {
        // Categories 1 and 2 belong to church 1; category 3 belongs to church 2 and must never be
        // offered there.
        banco::insere("material_tipo", { { "codigo", "1" }, { "igreja", "1" }, { "descricao", "CURSOS" } });
        banco::insere("material_tipo", { { "codigo", "2" }, { "igreja", "1" }, { "descricao", "LIVROS" } });
        banco::insere("material_tipo", { { "codigo", "3" }, { "igreja", "2" }, { "descricao", "OUTRA IGREJA" } });
    }
    // Writes a material straight into the table; quantity and price are given as the database
    // takes them, with a decimal point.
    void material(const QString& codigo, const QString& descricao, const QString& categoria, const QString& quantidade,
        const QString& vlrvenda, const QString& igreja = "1", const QString& ativo = "S")
    {
        banco::insere("material",
            { { "codigo", codigo }, { "igreja", igreja }, { "ativo", ativo }, { "descricao", descricao },
                { "categoria", categoria }, { "quantidade", quantidade }, { "vlrvenda", vlrvenda } });
    }
};

using ListaMateriais = apoio::ListaEdicao<Tfrmmaterial, Tfrmcadmaterial>;
using ListaCategorias = apoio::ListaEdicao<Tfrmmaterial_tipo, Tfrmcadmaterial_tipo>;

// ---------------------------------------------------------------------------
// Lists

TEST_F(Materiais, ListsReadTheChurchsRowsAndShowNumbersInDisplayFormAfterEveryQuery)
{
    categorias();
    // Quantity -1234 and price 1234.5 test thousands separators and the decimal comma.
    material("1", "BÍBLIA", "2", "-1234", "1234.5");
    material("2", "CURSO ESPERANÇA", "1", "30", "0");
    // Category 9 does not exist, so the left join gives an empty category name rather than
    // dropping the row.
    material("3", "LIVRO SEM CATEGORIA", "9", "2.6", "-0.75");
    // Church 2's material must not be listed, so the title counts 3.
    material("4", "DE OUTRA IGREJA", "3", "5", "1", "2");
    ListaMateriais t;
    EXPECT_EQ(ultimo("mytudo"),
        "select a.Codigo,a.descricao,a.quantidade,a.vlrvenda,b.descricao as ncategoria from material a left join "
        "material_tipo b on a.categoria=b.codigo  where ( (a.igreja='1') and  (a.ativo='S') and (a.descricao like "
        "'%%')) order by a.descricao ASC  limit 0,100");
    EXPECT_EQ(t.lista.windowTitle(), "Materiais = 3");
    const auto colunas = [&] {
        return QStringList { apoio::colunaGrade(t.lista.DBGrid1, 1), apoio::colunaGrade(t.lista.DBGrid1, 2),
            apoio::colunaGrade(t.lista.DBGrid1, 3), apoio::colunaGrade(t.lista.DBGrid1, 4) };
    };
    // Quantities show with a thousands point and no decimals (2.6 becomes 3); prices with two
    // decimals and a comma, e.g. 1234.5 becomes 1.234,50.
    EXPECT_EQ(colunas(),
        QStringList(
            { "BÍBLIA|CURSO ESPERANÇA|LIVRO SEM CATEGORIA", "LIVROS|CURSOS|", "-1.234|30|3", "1.234,50|0,00|-0,75" }));
    const ModeloConsulta* m = t.lista.DBGrid1->modelo();
    EXPECT_EQ(m->headerData(3, Qt::Horizontal).toString(), "Quantidade");
    // Quantity is centred and price right-aligned, read from the grid's model.
    EXPECT_EQ(m->data(m->index(0, 3), Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask,
        Qt::AlignHCenter);
    EXPECT_EQ(m->headerData(4, Qt::Horizontal).toString(), "Valor R$");
    EXPECT_EQ(m->data(m->index(0, 4), Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask,
        Qt::AlignRight);

    // Re-sorted by quantity, and by the description (not ambiguous with the category's).
    emit t.lista.DBGrid1->tituloClicado(3);
    // After the re-query the quantities still read in display form, not as stored.
    EXPECT_EQ(colunas()[2], "30|3|-1.234");
    // Sorting by the description must name a.descricao, since the joined category also has a
    // descricao.
    emit t.lista.DBGrid1->tituloClicado(1);
    EXPECT_EQ(colunas()[3], "1.234,50|0,00|-0,75");
    EXPECT_TRUE(roteiro().erros().empty());

    // The lookup: same statement on myprocura, with the "Ativo" group.
    Tfrmlocmaterial procura;
    executaModal(&procura);
    // The lookup must send the same statement the list sent first, before its re-sorts.
    EXPECT_EQ(ultimo("myprocura"), enviados("mytudo").first());
    EXPECT_EQ(procura.windowTitle(), "Materiais = 3");
    // a3 is the "Ativo" group, which the lookup must have.
    EXPECT_NE(procura.a3, nullptr);
}

TEST_F(Materiais, CategoryListsAndLookupReadTheChurchsCategories)
{
    categorias();
    // Inactive category 4 of church 1 is left out, so the title counts 2.
    banco::insere(
        "material_tipo", { { "codigo", "4" }, { "igreja", "1" }, { "ativo", "N" }, { "descricao", "INATIVA" } });
    ListaCategorias t;
    EXPECT_EQ(ultimo("mytudo"),
        "select Codigo,descricao from material_tipo  where ( (igreja='1') and  (ativo='S') and (descricao like "
        "'%%')) order by descricao ASC  limit 0,100");
    EXPECT_EQ(t.lista.windowTitle(), "Categorias  = 2");
    Tfrmlocmaterial_tipo procura;
    tela::quandoAbrir<Tfrmlocmaterial_tipo>("frmlocmaterial_tipo",
        [](Tfrmlocmaterial_tipo* l) { EXPECT_EQ(apoio::colunaGrade(l->DBGrid1, 1), "CURSOS|LIVROS"); });
    executaModal(&procura);
    // The lookup's statement also reads ativo, unlike the list's.
    EXPECT_EQ(ultimo("myprocura"),
        "select Codigo,descricao,ativo from material_tipo  where ( (igreja='1') and  (ativo='S') and (descricao like "
        "'%%')) order by descricao ASC  limit 0,100");
}

// ---------------------------------------------------------------------------
// The material edit window

TEST_F(Materiais, NumberFieldsTakeTheDecimalCommaAndShowTheirDisplayFormOnLeaving)
{
    Tfrmcadmaterial cad;
    // Tag 1 opens the window for a new material.
    cad.setTag(1);
    cad.show();
    tela::processa();
    struct Caso {
        CampoNumero* campo;
        const char* digitado;
        const char* visto; ///< while typing
        const char* aoSair;
    };
    // Edit8 and Edit7 take up to two decimals after a comma, a typed point showing as a comma;
    // Edit6 takes integers of up to nine digits; an empty or lone "-" field becomes zero on
    // leaving.
    const Caso casos[] = {
        { cad.Edit8, "12.5", "12,5", "12,50" }, { cad.Edit8, "1234,5", "1234,5", "1.234,50" },
        { cad.Edit8, "1234567,891", "1234567,89", "1.234.567,89" }, // a third decimal is refused
        { cad.Edit8, "12a,5,3", "12,53", "12,53" }, // letters and a second comma refused
        { cad.Edit7, "-", "-", "0,00" }, { cad.Edit7, "", "", "0,00" }, { cad.Edit6, "", "", "0" },
        { cad.Edit6, "2500", "2500", "2.500" },
        { cad.Edit6, "1234567890", "123456789", "123.456.789" }, // nine digits at most
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        // Focusing, selecting all and deleting clears the previous case's text before typing.
        c.campo->setFocus();
        c.campo->selectAll();
        c.campo->del();
        tela::digita(c.campo, c.digitado);
        EXPECT_EQ(c.campo->text(), c.visto);
        // Leaving for Edit2 is what turns the typed text into its display form.
        sai(c.campo, cad.Edit2);
        EXPECT_EQ(c.campo->text(), c.aoSair);
    }
    cad.marcaGravado();
}

TEST_F(Materiais, NewMaterialStartsAtZeroAndWritesThePricesBare)
{
    categorias();
    Tfrmcadmaterial cad;
    cad.setTag(1);
    cad.show();
    tela::processa();
    EXPECT_EQ(cad.windowTitle(), "Inclusão de Material");
    EXPECT_EQ(
        QStringList({ cad.Edit1->text(), cad.Edit5->text(), cad.Edit6->text(), cad.Edit7->text(), cad.Edit8->text() }),
        QStringList({ "0", "0", "0", "0,00", "0,00" }));
    EXPECT_TRUE(cad.Edit5->isReadOnly()) << "the quantity on hand is shown, never typed";

    // Description, then the category: each required in turn; nothing written.
    cad.BitBtn1->click();
    tela::digita(cad.Edit2, "bíblia de estudo");
    cad.BitBtn1->click();
    EXPECT_EQ(roteiro().textos(), std::vector<QString>({ "Campo Obrigatório", "Campo Obrigatório" }));
    EXPECT_EQ(QApplication::focusWidget(), cad.Edit3);

    // The price typed with a point, saved without leaving the field.
    cad.Edit3->setText("2");
    cad.Edit8->setFocus();
    cad.Edit8->selectAll();
    // Typed as "12.5" and shown as "12,5"; the save below comes while focus is still in the field.
    tela::digita(cad.Edit8, "12.5");
    roteiro().limpa();
    // Clearing the record of sent statements leaves only this save's statements in enviados.
    data10->mysqldata.registro().clear();
    cad.BitBtn1->click();
    EXPECT_TRUE(roteiro().textos().empty());
    // Quantity goes in as '0' and the prices bare, with a point: 12,5 is written as 12.50.
    EXPECT_EQ(enviados("exemysql"),
        QStringList(
            { "INSERT INTO material (codigo, ativo, igreja, descricao, categoria, quantidade, minimo, vlrcompra, "
              "vlrvenda, dataid, horaid, id) VALUES (NULL,'S','1','BÍBLIA DE ESTUDO','2','0',0,0.00,12.50,"
              "'2013-04-01','14:05:09','3')" }));
    EXPECT_EQ(banco::linhas("select descricao, categoria, quantidade, minimo, vlrcompra, vlrvenda from material"),
        QStringList({ "BÍBLIA DE ESTUDO|2|0.000|0|0.00|12.50" }));
    EXPECT_TRUE(cad.isVisible()) << "mode 1 stays open for the next material";
    // The price field is back to 0,00 for the next material.
    EXPECT_EQ(cad.Edit8->text(), "0,00");
}

TEST_F(Materiais, ChangeShowsTheStoredNumbersAndNeverWritesTheQuantity)
{
    categorias();
    banco::insere("material",
        { { "codigo", "7" }, { "igreja", "1" }, { "descricao", "COMENTÁRIO" }, { "categoria", "2" },
            { "quantidade", "-3" }, { "minimo", "1234" }, { "vlrcompra", "980" }, { "vlrvenda", "1234.5" } });
    ListaMateriais t;
    tela::quandoAbrir<Tfrmcadmaterial>("frmcadmaterial", [](Tfrmcadmaterial* cad) {
        EXPECT_EQ(cad->windowTitle(), "Alteração de Material");
        // The stored numbers come back in display form: minimum 1234 as "1.234", prices as
        // "980,00" and "1.234,50".
        EXPECT_EQ(QStringList({ cad->Edit1->text(), cad->Edit3->text(), cad->Edit4->text(), cad->Edit5->text(),
                      cad->Edit6->text(), cad->Edit7->text(), cad->Edit8->text() }),
            QStringList({ "7", "2", "LIVROS", "-3", "1.234", "980,00", "1.234,50" }));
        // Another workstation moves stock while the window is open.
        banco::executa("UPDATE material SET quantidade=quantidade+10 where codigo=7");
        cad->Edit2->setText("COMENTÁRIO BÍBLICO");
        // Index 1 of the combo writes ativo='N', as the expected statement shows.
        cad->ComboBox1->setCurrentIndex(1);
        cad->BitBtn1->click();
        // In change mode the window closes after a save.
        EXPECT_FALSE(cad->isVisible());
    });
    t.lista.editar->click();
    EXPECT_EQ(ultimo("exemysql"),
        "UPDATE material SET descricao='COMENTÁRIO BÍBLICO',categoria='2',minimo=1234,vlrcompra=980.00,"
        "vlrvenda=1234.50,ativo='N' where codigo='7'");
    EXPECT_EQ(banco::valor("select quantidade from material where codigo=7"), "7.000");
}

TEST_F(Materiais, CategoryCodeFieldNamesOnlyTheChurchsCategoriesAndRegistersNewOnes)
{
    categorias();
    Tfrmcadmaterial cad;
    cad.setTag(1);
    cad.show();
    tela::processa();
    apoio::ativa(&cad);
    struct Caso {
        const char* codigo;
        const char* nome;
        std::vector<QString> mensagens;
    };
    // Code 2 names LIVROS; code 3 belongs to church 2 and 99 does not exist, both answered with
    // "Código não encontrado" and an empty name.
    for (const Caso& c : { Caso { "2", "LIVROS", {} }, Caso { "3", "", { "Código não encontrado" } },
             Caso { "99", "", { "Código não encontrado" } } }) {
        SCOPED_TRACE(c.codigo);
        roteiro().limpa();
        cad.Edit3->setText(c.codigo);
        sai(cad.Edit3, cad.Edit6);
        EXPECT_EQ(cad.Edit4->text(), c.nome);
        EXPECT_EQ(roteiro().textos(), c.mensagens);
    }
    // Another church's category stops the save too.
    cad.Edit2->setText("LIVRO");
    cad.Edit3->setText("3");
    roteiro().limpa();
    // The save checks the category again, so church 2's code stops it and nothing is written.
    cad.BitBtn1->click();
    EXPECT_EQ(roteiro().textos(), std::vector<QString>({ "Código não encontrado" }));
    EXPECT_EQ(banco::valor("select count(*) from material"), "0");

    // Insert: the category window in mode 3 hands back the new code.
    tela::quandoAbrir<Tfrmcadmaterial_tipo>("frmcadmaterial_tipo", [](Tfrmcadmaterial_tipo* c) {
        // Insert on the code field opens the category window with tag 3.
        EXPECT_EQ(c->tag(), 3);
        EXPECT_EQ(c->windowTitle(), "Inclusão de Categoria");
        tela::digita(c->Edit4, "folhetos");
        c->BitBtn1->click();
    });
    apoio::ativa(&cad);
    cad.Edit3->setFocus();
    tela::tecla(cad.Edit3, Qt::Key_Insert);
    // The new code is read from the table, so the test does not depend on its value.
    const QString nova = banco::valor("select codigo from material_tipo where descricao='FOLHETOS' and igreja=1");
    EXPECT_EQ(cad.Edit3->text(), nova);
    sai(cad.Edit3, cad.Edit6);
    EXPECT_EQ(cad.Edit4->text(), "FOLHETOS");
    cad.marcaGravado();
}

// ---------------------------------------------------------------------------
// Deleting

TEST_F(Materiais, RowsStillNamedAreNotDeletedAndFreeOnesAre)
{
    categorias();
    material("1", "USADO NA ENTRADA", "1", "0", "0");
    material("2", "USADO NA SAIDA", "1", "0", "0");
    material("3", "CURSO DE UM ESTUDO", "1", "0", "0");
    material("4", "LIVRE", "1", "0", "0");
    // Material 1 is named by an entry item, material 2 by an exit item and material 3 by an estudo
    // row; only material 4 is named by none.
    banco::insere("material_entrada_item", { { "entrada", "1" }, { "material", "1" }, { "quantidade", "1" } });
    banco::insere("material_saida_item", { { "saida", "1" }, { "material", "2" }, { "quantidade", "1" } });
    banco::insere("estudo", { { "igreja", "1" }, { "estudo", "3" } });
    {
        ListaMateriais t;
        for (const char* descricao : { "CURSO DE UM ESTUDO", "LIVRE", "USADO NA ENTRADA", "USADO NA SAIDA" }) {
            SCOPED_TRACE(descricao);
            roteiro().limpa();
            data10->mytudo.locate("descricao", descricao, false, false);
            // idas counts round trips to the server; each delete click must cost exactly one.
            const auto idas = data10->mysqldata.idas();
            t.lista.excluir->click();
            EXPECT_EQ(data10->mysqldata.idas() - idas, 1u) << "the delete with the list read again";
            // Only LIVRE is deleted; each named material gets the extra "Material em uso;
            // inative-o".
            const bool livre = QString(descricao) == "LIVRE";
            EXPECT_EQ(roteiro().textos(),
                livre ? std::vector<QString>({ "Deseja excluir o Material?" })
                      : std::vector<QString>({ "Deseja excluir o Material?", "Material em uso; inative-o" }));
        }
        EXPECT_EQ(banco::linhas("select codigo from material order by codigo"), QStringList({ "1", "2", "3" }));
    }
    ListaCategorias c;
    roteiro().limpa();
    // The list starts on CURSOS, which materials 1 to 3 still name.
    c.lista.excluir->click(); // CURSOS, named by the materials
    EXPECT_EQ(
        roteiro().textos(), std::vector<QString>({ "Deseja excluir a Categoria?", "Categoria em uso; inative-a" }));
    // No material names LIVROS, so it is deleted and church 1 is left with one category.
    data10->mytudo.locate("descricao", "LIVROS", false, false);
    c.lista.excluir->click();
    EXPECT_EQ(banco::linhas("select codigo from material_tipo order by codigo"), QStringList({ "1", "3" }));
    EXPECT_EQ(c.lista.windowTitle(), "Categorias  = 1");
}

// ---------------------------------------------------------------------------
// Reports

/// What the detail rows printed: code, then each other column, per row.
QStringList linhasImpressas(const rel::Relatorio& relatorio, const QStringList& colunas)
{
    QStringList r;
    // Walks every printed page in order.
    for (const rel::Pagina& p : relatorio.paginas().paginas)
        for (const rel::Item& codigo : p.itens) {
            // A category heading is recorded as "[name]" before the rows that follow it.
            if (codigo.nome == QLatin1String("grupoCategoria"))
                r << "[" + codigo.texto + "]";
            // Each detail row is keyed by its codigo item; any other item is looked up from there.
            if (codigo.nome != QLatin1String("codigo"))
                continue;
            QStringList linha { codigo.texto };
            for (const QString& coluna : colunas)
                for (const rel::Item& i : p.itens)
                    if (i.nome == coluna && qAbs(i.area.top() - codigo.area.top()) < 1)
                        linha << i.texto;
            r << linha.join('|');
        }
    return r;
}

TEST_F(Materiais, StockReportsListTheChurchsActiveMaterialsByCategory)
{
    categorias();
    // Material 4 is inactive and material 5 of church 2, so neither may print.
    material("1", "BÍBLIA", "2", "5", "1234.5");
    material("2", "SEM ESTOQUE", "2", "0", "3");
    material("3", "NEGATIVO", "1", "-2", "0");
    material("4", "INATIVO", "1", "9", "1", "1", "N");
    material("5", "DA OUTRA IGREJA", "3", "9", "1", "2");
    material("6", "CURSO", "1", "2.5", "0");
    data10->mysqldata.registro().clear();

    data10->myimp.abre(sqlRelatorioEstoque("1"));
    EXPECT_EQ(ultimo("myimp"),
        "select a.codigo,a.descricao,a.categoria,a.quantidade,a.vlrcompra,a.vlrvenda, b.descricao as dcategoria from "
        "material a left join material_tipo b on a.categoria=b.codigo where ( (a.igreja='1') and (a.ativo='S')) "
        "order by a.categoria,a.descricao");
    Tfrmimprel_006 estoque;
    estoque.mostraProgresso = false;
    estoque.preencheCabecalho();
    ASSERT_TRUE(estoque.prepara());
    // Rows are grouped by category code, then description; numbers print as read, 2.5 as 2,5 and
    // an unset purchase price as 0.
    EXPECT_EQ(linhasImpressas(estoque, { "descricao", "quantidade", "vlrcompra", "vlrvenda" }),
        QStringList({ "[CURSOS]", "6|CURSO|2,5|0|0", "3|NEGATIVO|-2|0|0", "[LIVROS]", "1|BÍBLIA|5|0|1234,5",
            "2|SEM ESTOQUE|0|0|3" }))
        << "the numbers as read, without fixed decimals";
    EXPECT_EQ(estoque.titulo->texto, "Relatório de Estoque de Materiais");

    // This statement adds quantidade>0, so NEGATIVO and SEM ESTOQUE drop out.
    data10->myimp.abre(sqlRelatorioDisponiveis("1"));
    EXPECT_EQ(ultimo("myimp"),
        "select a.codigo,a.descricao,a.categoria,a.quantidade,a.vlrvenda, b.descricao as dcategoria from material a "
        "left join material_tipo b on a.categoria=b.codigo where ( (a.igreja='1') and (a.ativo='S') and "
        "(a.quantidade>0)) order by a.categoria,a.descricao");
    Tfrmimprel_007 disponiveis;
    disponiveis.mostraProgresso = false;
    disponiveis.preencheCabecalho();
    ASSERT_TRUE(disponiveis.prepara());
    // Prices here print with two decimals, 1234.5 as 1.234,50.
    EXPECT_EQ(linhasImpressas(disponiveis, { "descricao", "vlrvenda" }),
        QStringList({ "[CURSOS]", "6|CURSO|0,00", "[LIVROS]", "1|BÍBLIA|1.234,50" }));
    EXPECT_EQ(disponiveis.titulo->texto, "Materiais Disponíveis");
}

// ---------------------------------------------------------------------------
// The menu

TEST_F(Materiais, MenuItemsOpenTheRegistersAndTheReports)
{
    Tfrmprincipal p;
    p.show();
    tela::processa();
    // Each menu path must open exactly the window with that object name; both stock reports open a
    // VisualizaRelatorio.
    for (const auto& [caminho, janela] : std::vector<std::pair<QString, QString>> { { "3.14.0", "frmmaterial_saida" },
             { "3.14.1", "frmmaterial_entrada" }, { "3.14.2", "frmmaterial" }, { "3.14.3", "frmmaterial_tipo" },
             { "3.14.4.0", "VisualizaRelatorio" }, { "3.14.4.1", "VisualizaRelatorio" } }) {
        SCOPED_TRACE(caminho.toStdString());
        // Closing every window first means only the item's own window is counted.
        tela::limpaJanelas();
        p.item(caminho)->trigger();
        EXPECT_EQ(tela::janelasAbertas(), QStringList { janela });
    }
    EXPECT_TRUE(roteiro().erros().empty());

    // A level that grants the entries only.
    somemenu(p.MainMenu1);
    // After somemenu, the level "3.14.1*" must grant 3.14.1 and leave 3.14.0 locked.
    aplicaNivel(p.MainMenu1, "3.14.1*");
    EXPECT_TRUE(itemLiberado(p.MainMenu1, "3.14.1"));
    EXPECT_FALSE(itemLiberado(p.MainMenu1, "3.14.0"));
}

} // namespace
