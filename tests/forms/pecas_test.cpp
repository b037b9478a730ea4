// The declared pieces of an edit window, on two registers described here as a
// register of the system would be: stock entries (item lines, the stock kept
// by the lines, a delete of several statements) and visits (ticked request
// kinds as child rows).
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "data/sessao.h"
#include "data/sql.h"
#include "data/texto.h"
#include "forms/janela_lista.h"
#include "forms/pecas.h"
#include "forms/registro.h"
#include "support/apoio.h"
#include "support/fixture.h"
#include "support/janelas.h"
#include "widgets/lista_itens.h"

namespace {

// ---------------------------------------------------------------------------
// Stock entries: a header, its lines, the stock of each line's material.

QString quantidadeSql(const QString& texto)
{
    // Trims the field text, then passes it through valorsql and numeroSql so it goes into SQL as a
    // bare number; in the tests "3" is written as 3 and "10,00" as 10.00.
    return numeroSql(valorsql(apara(texto)));
}

// Defines the item lines of an entry. Each line has four columns, filled from Edit5, Edit6, Edit7
// and Edit9 in that order. Column 3 (Total R$) is summed into Edit8. A line without Edit6 (the
// material) is refused with "Campo Obrigatório". For example, lines of 10,00 and 4,50 give 14,50.
const DefItens& itensEntrada()
{
    static const DefItens itens {
        .lugar = { .linha = 7, .largura = 2 },
        .colunas = { { "Quant.", 100 }, { "Material", 120 }, { "Descrição", 400 }, { "Total R$", 150 } },
        .colunaValor = 3,
        .compoe = { "Edit5", "Edit6", "Edit7", "Edit9" },
        .exigido = "Edit6",
        .lugarBotao = { .linha = 6 },
        .total = "Edit8",
        .sqlLinhas =
            [](const QString& c) {
                // The left join keeps a line whose material row is missing, with an empty
                // description. Ordering by the line code keeps the lines in the order they were
                // stored.
                return "select a.quantidade,a.material,b.descricao,a.vlrtotal from material_entrada_item a left join "
                       "material b on a.material=b.codigo where a.entrada="
                    + aspas(c) + " order by a.codigo";
            },
        .linhaLida =
            [](const Consulta& l) {
                // The quantity as typed: a decimal comma, no thousands.
                return QStringList { QString::number(l.texto("quantidade").toDouble()).replace('.', ','),
                    l.texto("material"), l.texto("descricao"),
                    formataNumero(l.texto("vlrtotal").toDouble(), "###,###,###,0.00") };
            },
        .sqlGuardadas
        = [](const QString& c) { return "select * from material_entrada_item where entrada=" + aspas(c); },
        .estorno =
            [](const Consulta& l) {
                // Takes a stored line back out of stock when the entry changes or is deleted. It
                // reads the stored quantity, which is already numeric, so it does not go through
                // quantidadeSql. A stored line of 4 of material 1 takes a stock of 9 down to 5.
                return QStringList { "UPDATE material SET quantidade=quantidade-" + numeroSql(l.texto("quantidade"))
                    + " WHERE codigo=" + aspas(l.texto("material")) };
            },
        .apagaLinhas = [](const QString& c) { return "delete from material_entrada_item where entrada=" + aspas(c); },
        .gravaLinha =
            [](const QString& c, const QStringList& l) {
                // Each window line becomes two statements: the line row, then the stock increase.
                // l[2], the description, is shown but not written. The line "3","1",…,"10,00"
                // gives (NULL,'1',3,'1',10.00) and quantidade=quantidade+3 for material 1.
                return QStringList {
                    "INSERT INTO material_entrada_item  (codigo, entrada, quantidade, material, vlrtotal) VALUES (NULL,"
                        + aspas(c) + "," + quantidadeSql(l[0]) + "," + aspas(apara(l[1])) + "," + quantidadeSql(l[3])
                        + ")",
                    "UPDATE material SET quantidade=quantidade+" + quantidadeSql(l[0])
                        + " WHERE codigo=" + aspas(apara(l[1])),
                };
            },
    };
    // The static local is built on the first call, and every later call returns that same
    // definition.
    return itens;
}

// The register of entries. Its delete comes from exclusaoComItens over the same item definition,
// so a delete first takes the lines back out of stock, then deletes the lines and the header; the
// delete test below checks that this happens together or not at all.
const Cadastro& cadastroEntrada()
{
    static const Cadastro entradas {
        .entidade = "material_entrada",
        .tabela = "material_entrada",
        .titulo = "Entrada de Materiais",
        .legenda = "Entrada de Materiais",
        .inicio = "select a.Codigo,a.datamov,a.vlrtotal,a.descricao from material_entrada a",
        .colunaIgreja = "a.igreja",
        .ativo = { .existe = false },
        .buscas = { { "por DESCRIÇÃO", "(a.descricao", "a.descricao" } },
        .colunas = { { "Codigo", "Código" }, { "descricao", "Descrição" }, { "vlrtotal", "Total R$" } },
        .perguntaExcluir = "Deseja excluir a Entrada de Materiais?",
        .exclusao = exclusaoComItens(
            itensEntrada(), [](const QString& c) { return "delete from material_entrada where codigo=" + aspas(c); }),
        .inclusao = "Inclusão de Entrada de Material",
        .alteracao = "Alteração de Entrada de Material",
        .tamanhoEdicao = { 800, 500 },
    };
    return entradas;
}

// The header fields come first. Edit5 to Edit9 compose one line and have no column, except Edit8,
// the running total, which is written as vlrtotal. escrita.colunas follows the order of the INSERT
// after igreja. auditoria() supplies the dataid, horaid and id values seen at the end of the
// expected INSERT.
const Edicao& edicaoEntrada()
{
    static const Edicao entrada {
        .campos = {
            { "Edit1", "Código", Codigo(), "codigo", {}, {}, { .linha = 0 } },
            { "Edit2", "Data", Data(), "datamov", {}, {}, { .linha = 0, .coluna = 1 }, Origem::Hoje },
            { "Edit3", "Descrição", Texto(), "descricao", {}, "Campo Obrigatório", { .linha = 1, .largura = 2 } },
            { "Memo1", "Observações", Memo(), "observacoes", {}, {}, { .linha = 2, .largura = 2 } },
            { "Edit8", "Valor R$", Dinheiro(), "vlrtotal", "0,00", {}, { .linha = 3 } },
            // The line being composed: no column of the header.
            { "Edit5", "Quantidade", Texto(), {}, "1", {}, { .linha = 4 } },
            { "Edit6", "Cód.Material", Texto(), {}, {}, {}, { .linha = 4, .coluna = 1 } },
            { "Edit7", "Descrição Material", Texto(), {}, {}, {}, { .linha = 5 } },
            { "Edit9", "Total R$", Dinheiro(), {}, "0,00", {}, { .linha = 5, .coluna = 1 } },
        },
        .escrita = {
            .insercao = "INSERT INTO material_entrada (codigo, igreja, datamov, descricao, vlrtotal, observacoes, "
                        "dataid, horaid, id) VALUES (NULL,",
            .alteracao = "UPDATE material_entrada SET ",
            .colunas = { "datamov", "descricao", "vlrtotal", "observacoes" },
            .nomeados = auditoria(),
        },
        .foco = "Edit2",
        .pecas = { itens(itensEntrada()) },
    };
    return entrada;
}

// The entry edit window, built wholly from the declarations above.
class Tfrmcadentrada : public EdicaoDeclarada {
public:
    Tfrmcadentrada()
        : EdicaoDeclarada(cadastroEntrada(), edicaoEntrada(), nullptr)
    {
    }
    // A default member initializer runs after the EdicaoDeclarada constructor, so this lookup sees
    // the children that constructor created.
    PecaItens* itens = findChild<PecaItens*>();
};

// The list window of entries, parameterized by the register function and using the base
// constructors.
class Tfrmentrada : public ListaDe<cadastroEntrada> {
    using ListaDe::ListaDe;
};

// ---------------------------------------------------------------------------
// Visits: the kinds of request ticked on a visit are its child rows.

const Edicao& edicaoVisita()
{
    // The solicitacao column has no field. Its value is the named value "solicitacao", which
    // Tfrmcadvisita::valorCalculado answers. The ticked request kinds are stored as
    // visita_solicita rows through the marcas piece.
    static const Edicao visita {
        .campos = {
            { "Edit1", "Código", Codigo(), "codigo", {}, {}, { .linha = 0 } },
            { "Edit2", "Data Visita", Data(), "datamov", {}, {}, { .linha = 0, .coluna = 1 }, Origem::Hoje },
            { "Edit3", "Cód.Amigo", Texto(), "amigo", {}, "Campo Obrigatório", { .linha = 1 } },
            { "Edit4", "Observações", Texto(), "observacoes", {}, {}, { .linha = 3, .largura = 2 } },
        },
        .escrita = {
            .insercao = "INSERT INTO visita (codigo, igreja, datamov, amigo, solicitacao, observacoes, dataid, horaid, "
                        "id) VALUES (NULL,",
            .alteracao = "UPDATE visita SET ",
            .colunas = { "datamov", "amigo", "solicitacao", "observacoes" },
            .nomeados = auditoria({ { "solicitacao", calculado("solicitacao") } }),
        },
        .foco = "Edit2",
        .pecas = { marcas({
            .nome = "osolicita",
            .lugar = { .linha = 2, .largura = 2 },
            .rotulo = "Solicitações",
            .sqlOpcoes =
                [] {
                    // Offers only the active kinds of the signed-in church, in code order.
                    // sessao() is read each time the options are loaded, so the list follows the
                    // church signed in at that moment.
                    return "select solicitacao.codigo,solicitacao.descricao from solicitacao where ( (igreja="
                        + aspas(sessao().codigreja) + ") and (ativo=" + aspas("S") + ")) order by solicitacao.codigo";
                },
            .sqlMarcadas =
                [](const QString& c) { return "select solicitacao from visita_solicita where visita=" + aspas(c); },
            .colunaMarcada = "solicitacao",
            .insere =
                [](const EdicaoDeclarada& j, const QString& c, const QString& tipo) {
                    // Writes one child row per newly ticked kind. It copies the visit date
                    // (Edit2), the friend (Edit3) and the notes (Edit4) from the window, and fixes
                    // tipo 'V' and resposta 'N'. The test expects "1|12|1|V|N".
                    return "INSERT INTO visita_solicita (codigo, igreja, datamov, tipo, visita, amigo, solicitacao, "
                           "observacao, resposta) VALUES (NULL,"
                        + aspas(sessao().codigreja) + "," + aspas(j.valorDe(doCampo("Edit2")).texto) + ","
                        + aspas("V") + "," + aspas(c) + "," + aspas(j.valorDe(doCampo("Edit3")).texto) + ","
                        + aspas(tipo) + "," + aspas(j.valorDe(doCampo("Edit4")).texto) + "," + aspas("N") + ")";
                },
            .apaga =
                [](const QString& c, const QString& tipo) {
                    // Deletes only the row of one unticked kind. The rows of kinds still ticked
                    // are left alone, so an answer already given to them survives.
                    return "delete from visita_solicita where visita=" + aspas(c) + " and solicitacao=" + aspas(tipo);
                },
        }) },
    };
    return visita;
}

// The register of visits, searched and initially ordered by code. It sets no delete of its own
// here.
const Cadastro& cadastroVisita()
{
    static const Cadastro visitas {
        .entidade = "visita",
        .tabela = "visita",
        .legenda = "Relação de Visitas",
        .inicio = "select a.Codigo,a.datamov,a.amigo from visita a",
        .colunaIgreja = "a.igreja",
        .ativo = { .existe = false },
        .buscas = { { "por CÓDIGO", "(a.codigo", "a.codigo" } },
        .colunas = { { "Codigo", "Código" }, { "datamov", "Data" } },
        .ordemInicial = "a.codigo",
        .inclusao = "Inclusão de Visita",
        .alteracao = "Alteração de Visita",
        .tamanhoEdicao = { 661, 400 },
    };
    return visitas;
}

// The list window of visits.
class Tfrmvisita : public ListaDe<cadastroVisita> {
    using ListaDe::ListaDe;
};

// The visit edit window. Its only addition is the calculated value of solicitacao.
class Tfrmcadvisita : public EdicaoDeclarada {
public:
    Tfrmcadvisita()
        : EdicaoDeclarada(cadastroVisita(), edicaoVisita(), nullptr)
    {
    }
    // Found after the base constructor has built the marcas piece. valorCalculado depends on this
    // pointer.
    PecaMarcas* marcas = findChild<PecaMarcas*>();

protected:
    // 'S' when at least one kind is ticked.
    ValorSql valorCalculado(const QString& nome) const override
    {
        // "S" if any kind is ticked, otherwise "N". The tests read "S" after ticking two kinds and
        // "N" after unticking all of them.
        if (nome == "solicitacao")
            return { marcas->marcadas().isEmpty() ? "N" : "S" };
        // Any other name is left to the base class.
        return EdicaoDeclarada::valorCalculado(nome);
    }
};

// ---------------------------------------------------------------------------

class Pecas : public TesteBanco {
protected:
    // Material 1 starts with 5 in stock. Material 2 takes the column default, which the tests
    // later read as 0. Four active request kinds are added for church 1.
    void SetUp() override
    {
        TesteBanco::SetUp();
        banco::insere(
            "material", { { "codigo", "1" }, { "igreja", "1" }, { "descricao", "LIÇÃO" }, { "quantidade", "5" } });
        banco::insere("material", { { "codigo", "2" }, { "igreja", "1" }, { "descricao", "BÍBLIA" } });
        for (const auto& [codigo, nome] :
            { std::pair { "1", "ORAÇÃO" }, { "2", "VISITA" }, { "3", "ESTUDO" }, { "4", "ESTUDO ONLINE" } })
            banco::insere("solicitacao", { { "codigo", codigo }, { "igreja", "1" }, { "descricao", nome } });
        // Clears the messages recorded while setting up, so each test sees only its own boxes.
        roteiro().limpa();
    }

    // The stock of each material in code order, space separated. After the first test it is "8.000
    // 2.000": 5+3 and 0+2.
    static QString estoque() { return banco::linhas("select quantidade from material order by codigo").join(' '); }

    /// Composes a line and adds it.
    static void compoe(Tfrmcadentrada& e, const QString& quantidade, const QString& material, const QString& total)
    {
        // Fills the quantity, material and total of the line being composed. The description
        // (Edit7) is left as it is.
        e.controle<QLineEdit>("Edit5")->setText(quantidade);
        e.controle<QLineEdit>("Edit6")->setText(material);
        e.controle<QLineEdit>("Edit9")->setText(total);
        // Adds the composed line through the piece's own button, as a user would.
        e.itens->incluir->click();
    }

    // Sets the ticks to exactly the given codes, matched against each item's UserRole data. Every
    // other item is unticked, so an empty list clears all ticks.
    static void marca(Tfrmcadvisita& v, const QStringList& codigos)
    {
        for (int i = 0; i < v.marcas->lista->count(); ++i) {
            QListWidgetItem* item = v.marcas->lista->item(i);
            item->setCheckState(codigos.contains(item->data(Qt::UserRole).toString()) ? Qt::Checked : Qt::Unchecked);
        }
    }
};

// A new entry: the header alone (its code is needed), then the lines, the
// stock and the commit; no line, no description: nothing is written.
TEST_F(Pecas, NewEntryWritesHeaderThenLinesAndStockInOneTransaction)
{
    Tfrmcadentrada e;
    // Mode 1: after a save the window clears for the next entry instead of closing.
    e.setTag(1);
    e.show();
    tela::processa();
    e.controle<QLineEdit>("Edit3")->setText("DOAÇÃO");
    // There are no lines yet, so the save stops with a message and writes nothing.
    e.BitBtn1->click();
    EXPECT_EQ(roteiro().textos(), std::vector<QString> { "Nenhum Item Lançado" });

    roteiro().limpa();
    // The material is empty, so the line is refused and no line is added.
    compoe(e, "3", "", "10,00");
    EXPECT_EQ(roteiro().textos(), std::vector<QString> { "Campo Obrigatório" }) << "a line needs its material";
    compoe(e, "3", "1", "10,00");
    compoe(e, "2", "2", "4,50");
    // 10,00 + 4,50 shown with a decimal comma.
    EXPECT_EQ(e.controle<QLineEdit>("Edit8")->text(), "14,50");
    EXPECT_EQ(e.controle<QLineEdit>("Edit5")->text(), "1") << "the composing fields start again";
    EXPECT_EQ(e.controle<QLineEdit>("Edit6")->text(), "");

    // Clears the statement log so enviados lists only this save.
    data10->mysqldata.registro().clear();
    const auto idas = data10->mysqldata.idas();
    e.BitBtn1->click();
    // Two round trips. The header insert goes alone because its new code is needed by the lines;
    // the lines, stock updates and commit follow in a second trip.
    EXPECT_EQ(data10->mysqldata.idas() - idas, 2u);
    EXPECT_EQ(apoio::enviados("exemysql"),
        QStringList(
            { "INSERT INTO material_entrada (codigo, igreja, datamov, descricao, vlrtotal, observacoes, dataid, "
              "horaid, id) VALUES (NULL,'1','2013-04-01','DOAÇÃO',14.50,'','2013-04-01','14:05:09','3')",
                "INSERT INTO material_entrada_item  (codigo, entrada, quantidade, material, vlrtotal) VALUES "
                "(NULL,'1',3,'1',10.00)",
                "UPDATE material SET quantidade=quantidade+3 WHERE codigo='1'",
                "INSERT INTO material_entrada_item  (codigo, entrada, quantidade, material, vlrtotal) VALUES "
                "(NULL,'1',2,'2',4.50)",
                "UPDATE material SET quantidade=quantidade+2 WHERE codigo='2'" }));
    // Material 1: 5+3=8. Material 2: 0+2=2.
    EXPECT_EQ(estoque(), "8.000 2.000");
    EXPECT_TRUE(e.itens->lista->vazia()) << "mode 1 clears for the next entry";
    EXPECT_EQ(e.controle<QLineEdit>("Edit8")->text(), "0,00");
}

// Opened from the list, the lines come with the row; a change takes the
// stored lines back out of stock (read inside the save's transaction) and
// writes the window's lines; saving unchanged leaves the stock as it was.
// The delete takes the lines back, then deletes lines and header, together.
TEST_F(Pecas, ChangedAndDeletedEntryKeepsTheStockEqualToItsLines)
{
    // Entry 7 has one stored line of 4 of material 1. The stock is set to 9, so each case can show
    // whether the stored line was taken out and written back.
    banco::insere("material_entrada", { { "codigo", "7" }, { "igreja", "1" }, { "descricao", "COMPRA" } });
    banco::insere("material_entrada_item",
        { { "entrada", "7" }, { "quantidade", "4" }, { "material", "1" }, { "vlrtotal", "8" } });
    banco::executa("UPDATE material SET quantidade=9 WHERE codigo=1");
    apoio::ListaEdicao<Tfrmentrada, Tfrmcadentrada> l;

    struct Caso {
        const char* nome;
        std::function<void(Tfrmcadentrada&)> muda;
        const char* estoque;
    } casos[] = {
        { "unchanged", [](Tfrmcadentrada&) {}, "9.000 0.000" },
        { "a line removed, another added",
            [](Tfrmcadentrada& j) {
                // Removes the stored line, then adds 6 of material 2. Expected stock: 9−4=5 for
                // material 1 and 0+6=6 for material 2.
                j.itens->excluiLinha();
                compoe(j, "6", "2", "12,00");
            },
            "5.000 6.000" },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        tela::quandoAbrir<Tfrmcadentrada>("frmcadmaterial_entrada", [&](Tfrmcadentrada* j) {
            EXPECT_EQ(j->itens->lista->linhas(), std::vector<QStringList>({ { "4", "1", "LIÇÃO", "8,00" } }))
                << "read with the row";
            c.muda(*j);
            // Counted around this save only. The stored lines are read in one trip inside the
            // transaction, and all writes go in a second trip.
            const auto idas = data10->mysqldata.idas();
            j->BitBtn1->click();
            EXPECT_EQ(data10->mysqldata.idas() - idas, 2u) << "the stored lines, then the writes";
        });
        // Editing opens the window, which runs the callback registered above, saves and returns.
        l.lista.editar->click();
        EXPECT_EQ(estoque(), c.estoque);
    }

    // A delete refused half-way leaves everything as it was.
    banco::executa("CREATE TRIGGER recusa BEFORE DELETE ON material_entrada FOR EACH ROW "
                   "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT='recusada'");
    l.lista.excluir->click();
    EXPECT_EQ(estoque(), "5.000 6.000");
    EXPECT_EQ(banco::valor("select count(*) from material_entrada_item"), "1");
    banco::executa("DROP TRIGGER recusa");

    l.lista.excluir->click();
    // The stored line of 6 of material 2 is taken back: 6−6=0. Material 1 keeps its 5.
    EXPECT_EQ(estoque(), "5.000 0.000");
    EXPECT_EQ(banco::valor("select count(*) from material_entrada_item"), "0");
    EXPECT_EQ(banco::valor("select count(*) from material_entrada"), "0");
}

// Ticked kinds become child rows; a change keeps the rows of the kinds still
// ticked (with their answers), deletes those unticked, adds the new ones.
TEST_F(Pecas, TickedKindsAreChildRowsAndAChangeKeepsThoseStillTicked)
{
    apoio::ListaEdicao<Tfrmvisita, Tfrmcadvisita> l;
    tela::quandoAbrir<Tfrmcadvisita>("frmcadvisita", [](Tfrmcadvisita* j) {
        EXPECT_EQ(j->marcas->lista->count(), 4);
        j->controle<QLineEdit>("Edit3")->setText("12");
        marca(*j, { "1", "3" });
        j->BitBtn1->click();
    });
    // Inserting ticks kinds 1 and 3 and gives visit 1 two child rows.
    l.lista.incluir->click();
    EXPECT_EQ(banco::linhas("select visita, amigo, solicitacao, tipo, resposta from visita_solicita order by codigo"),
        QStringList({ "1|12|1|V|N", "1|12|3|V|N" }));
    EXPECT_EQ(banco::valor("select solicitacao from visita"), "S");
    // Gives kind 3 an answer, so the next change can show that its row is kept rather than written
    // again.
    banco::executa("UPDATE visita_solicita SET resposta='S' WHERE solicitacao=3");

    tela::quandoAbrir<Tfrmcadvisita>("frmcadvisita", [](Tfrmcadvisita* j) {
        EXPECT_EQ(j->marcas->marcadas(), QStringList({ "1", "3" })) << "read with the row";
        // A row as loaded counts as unchanged; only the new ticks mark it changed.
        EXPECT_FALSE(j->alterado());
        marca(*j, { "3", "4" });
        EXPECT_TRUE(j->alterado());
        j->BitBtn1->click();
    });
    l.lista.editar->click();
    // Kind 1 is deleted. Kind 3 keeps its row (code 2) with answer S. Kind 4 gets a new row (code
    // 3).
    EXPECT_EQ(banco::linhas("select codigo, solicitacao, resposta from visita_solicita order by codigo"),
        QStringList({ "2|3|S", "3|4|N" }));

    tela::quandoAbrir<Tfrmcadvisita>("frmcadvisita", [](Tfrmcadvisita* j) {
        // All kinds unticked: every child row is deleted and the visit's solicitacao becomes "N".
        marca(*j, {});
        j->BitBtn1->click();
    });
    l.lista.editar->click();
    EXPECT_EQ(banco::valor("select count(*) from visita_solicita"), "0");
    EXPECT_EQ(banco::valor("select solicitacao from visita"), "N");
}

// Every declared edit window of the system writes each column of its INSERT
// and UPDATE from a field or a named value.
TEST_F(Pecas, EveryDeclaredWindowHasAValueForEachColumnItWrites)
{
    // Starts from empty tables and loads the demo data, so every registered window opens against
    // the same rows.
    banco::esvazia();
    banco::carregaDemo();
    int vistas = 0;
    for (const EntradaJanela& e : janelasRegistradas()) {
        // Only edit windows ("frmcad…") in mode 1 are checked.
        if (!e.nome.startsWith("frmcad") || !e.nome.endsWith("modo 1"))
            continue;
        const JanelaAberta aberta = e.abre();
        if (const auto* j = qobject_cast<const EdicaoDeclarada*>(aberta.janela)) {
            SCOPED_TRACE(e.nome.toStdString());
            // colunasSemValor lists each written column that has neither a field nor a named
            // value; any name listed fails the test.
            EXPECT_EQ(colunasSemValor(j->descricao().escrita, j->descricao().campos), QStringList());
            ++vistas;
        }
    }
    // A minimum count, so a filter that matched no window cannot pass the test by checking
    // nothing.
    EXPECT_GE(vistas, 7);
}

} // namespace
