// Stock entries and issues: the line composer, the exact statements of a
// save, a change and a delete with the relative stock updates, all in one
// transaction; refused input writing nothing; two workstations moving the
// same materials; the server lost in the middle of a save.
#include <atomic>
#include <chrono>
#include <thread>

#include <mysql.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "data/erro.h"
#include "data/sql.h"
#include "materiais/entrada.h"
#include "materiais/saida.h"
#include "support/apoio.h"
#include "support/fixture.h"
#include "widgets/campo_numero.h"
#include "widgets/lista_itens.h"

void PrintTo(const QString& texto, std::ostream* os)
{
    *os << '"' << texto.toStdString() << '"';
}
void PrintTo(const QStringList& lista, std::ostream* os)
{
    *os << '[' << lista.join(QStringLiteral("] [")).toStdString() << ']';
}

using apoio::enviados;
using apoio::sai;

namespace {

/// The statements of the last exchanges, but the connection probe and the list read again.
QStringList escritas()
{
    QStringList r;
    for (const auto& e : data10->mysqldata.registro())
        if (e.consulta != "myaxconecta" && e.consulta != "mytudo")
            r << e.sql;
    return r;
}

using Entradas = apoio::ListaEdicao<Tfrmmaterial_entrada, Tfrmcadmaterial_entrada>;
using Saidas = apoio::ListaEdicao<Tfrmmaterial_saida, Tfrmcadmaterial_saida>;

class Movimentos : public TesteBanco {
protected:
    /// Church 1: materials 1 (5 on hand) and 2 (2 on hand), member 4;
    /// church 2: material 3 and member 5.
    void SetUp() override
    {
        TesteBanco::SetUp();
        material("1", "LIÇÃO", "5", "1", "2.00", "2.50");
        material("2", "BÍBLIA", "2", "1", "30.00", "45.00");
        material("3", "DA OUTRA IGREJA", "0", "2", "1.00", "1.00");
        banco::insere("membro", { { "codigo", "4" }, { "igreja", "1" }, { "nome", "MARIA" }, { "ativo", "S" } });
        banco::insere("membro", { { "codigo", "5" }, { "igreja", "2" }, { "nome", "JOANA" }, { "ativo", "S" } });
        roteiro().limpa();
    }
    static void material(const QString& codigo, const QString& descricao, const QString& quantidade,
        const QString& igreja, const QString& compra, const QString& venda)
    {
        banco::insere("material",
            { { "codigo", codigo }, { "igreja", igreja }, { "descricao", descricao }, { "categoria", "1" },
                { "quantidade", quantidade }, { "vlrcompra", compra }, { "vlrvenda", venda } });
    }
    static QString estoque()
    {
        return banco::linhas("select quantidade from material where igreja=1 order by codigo").join(' ');
    }
    /// A window of mode 1, shown and active.
    template <class J> static void abre(J& j)
    {
        j.setTag(1);
        j.show();
        tela::processa();
        apoio::ativa(&j);
    }
    /// Composes a line as the user does (typing, leaving each field), then "&Incluir".
    static void compoe(JanelaMovimento& j, const QString& quantidade, const QString& material, const QString& total)
    {
        digita(j.Edit5, quantidade, j.Edit6);
        digita(j.Edit6, material, j.Edit10);
        if (!total.isEmpty())
            digita(j.Edit9, total, j.BitBtn3);
        j.BitBtn3->click();
    }
    static void digita(QLineEdit* campo, const QString& texto, QWidget* proximo)
    {
        campo->setFocus(Qt::TabFocusReason);
        campo->selectAll();
        campo->del();
        tela::digita(campo, texto);
        sai(campo, proximo);
    }
};

// ---------------------------------------------------------------------------
// Numbers of a line

TEST(Movimento, QuantitiesAndAmountsOnlyReachSqlAsNumbers)
{
    struct Caso {
        const char* digitado;
        const char* normal;
        const char* sql; ///< empty: refused
    } casos[] = {
        { "3", "3", "3" },
        { "2,5", "2,5", "2.5" },
        { "2.5", "2,5", "" },
        { "0", "1", "" },
        { "", "1", "" },
        { " ", "1", "" },
        { "-3", "1", "" },
        { "1;DROP", "1", "" },
        { "0,000", "1", "" },
        { "1234,125", "1234,125", "1234.125" },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        EXPECT_EQ(normalizaQuantidade(c.digitado), c.normal);
        if (QString(c.sql).isEmpty())
            EXPECT_THROW(quantidadeSql(c.digitado), EntradaInvalida);
        else
            EXPECT_EQ(quantidadeSql(c.digitado), c.sql);
    }
    EXPECT_EQ(dinheiroSql("1.234,50"), "1234.50");
    EXPECT_THROW(dinheiroSql("10,00) --"), EntradaInvalida);
    EXPECT_EQ(custoUnitario("10,00", "3"), "3.33");
    EXPECT_EQ(custoUnitario("1.000,00", "2,5"), "400.00");
    EXPECT_EQ(quantidadeLida(4), "4");
    EXPECT_EQ(quantidadeLida(1234.5), "1234,5") << "read back without thousands, as typed";
}

// ---------------------------------------------------------------------------
// The line composer

TEST_F(Movimentos, ComposerProposesThePriceAndComputesUnitAndTotalBothWays)
{
    Tfrmcadmaterial_entrada e;
    abre(e);
    // The quantity: empty, zero or no number becomes 1 on leaving.
    for (const char* q : { "0", "" }) {
        digita(e.Edit5, q, e.Edit6);
        EXPECT_EQ(e.Edit5->text(), "1") << q;
    }
    // The material: its name and purchase price; the total is quantity times price.
    digita(e.Edit5, "3", e.Edit6);
    digita(e.Edit6, "1", e.Edit10);
    EXPECT_EQ(
        QStringList({ e.Edit7->text(), e.Edit10->text(), e.Edit9->text() }), QStringList({ "LIÇÃO", "2,00", "6,00" }));
    // A price typed with a point shows in money form; the total follows it.
    digita(e.Edit10, "12.5", e.Edit9);
    EXPECT_EQ(QStringList({ e.Edit10->text(), e.Edit9->text() }), QStringList({ "12,50", "37,50" }));
    // A total typed gives the unit price.
    digita(e.Edit9, "10", e.BitBtn3);
    EXPECT_EQ(QStringList({ e.Edit10->text(), e.Edit9->text() }), QStringList({ "3,33", "10,00" }));
    // Passing through a field unchanged computes nothing.
    sai(e.Edit5, e.Edit10);
    sai(e.Edit10, e.Edit9);
    EXPECT_EQ(e.Edit9->text(), "10,00");
    e.BitBtn3->click();
    EXPECT_EQ(e.DBGrid1->linhas(), std::vector<QStringList>({ { "3", "1", "LIÇÃO", "10,00" } }));
    EXPECT_EQ(e.Edit8->text(), "10,00");
    EXPECT_EQ(QStringList({ e.Edit5->text(), e.Edit6->text(), e.Edit7->text(), e.Edit10->text(), e.Edit9->text() }),
        QStringList({ "1", "", "", "0,00", "0,00" }));
    EXPECT_EQ(QApplication::focusWidget(), e.Edit5);
    tela::digita(e.Edit5, "4");
    EXPECT_EQ(e.Edit5->text(), "4") << "the next quantity is typed over the default";

    // An issue proposes the sale price.
    Tfrmcadmaterial_saida s;
    abre(s);
    digita(s.Edit5, "4", s.Edit6);
    digita(s.Edit6, "1", s.Edit10);
    EXPECT_EQ(QStringList({ s.Edit10->text(), s.Edit9->text() }), QStringList({ "2,50", "10,00" }));
    EXPECT_TRUE(roteiro().textos().empty());
    e.marcaGravado();
    s.marcaGravado();
}

// A code not found in the church (another church's, unknown, letters left
// after the lookup) makes no line; nor does an empty code.
TEST_F(Movimentos, AMaterialNotOfTheChurchMakesNoLine)
{
    Tfrmcadmaterial_saida s;
    abre(s);
    struct Caso {
        const char* codigo;
        std::vector<QString> mensagens;
    } casos[] = {
        { "3", { "Código não encontrado", "Código não encontrado" } },
        { "99", { "Código não encontrado", "Código não encontrado" } },
        { "", { "Campo Obrigatório" } },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        roteiro().limpa();
        s.Edit9->setText("5,00");
        compoe(s, "2", c.codigo, {});
        EXPECT_EQ(roteiro().textos(), c.mensagens) << "on leaving, then on \"&Incluir\"";
        EXPECT_EQ(QStringList({ s.Edit7->text(), s.Edit10->text() }), QStringList({ "", "0,00" }));
        EXPECT_TRUE(s.DBGrid1->vazia());
        s.Edit6->clear();
    }
    // Typed without leaving the field, the code is read on "&Incluir".
    roteiro().limpa();
    s.Edit6->setText("3");
    s.BitBtn3->click();
    EXPECT_EQ(roteiro().textos(), std::vector<QString>({ "Código não encontrado" }));
    EXPECT_TRUE(s.DBGrid1->vazia());
    s.Edit6->setText("2");
    s.BitBtn3->click();
    EXPECT_EQ(s.DBGrid1->linhas().size(), 1u);
    s.marcaGravado();
}

// ---------------------------------------------------------------------------
// Entries

// 3 units worth 10,00: the line stores 3 and 10.00, the stock gains 3 and the
// purchase price becomes 3.33; a second line of the same material adds too and
// its price is the one that stays. The header goes alone (its code is needed),
// then the lines and the stock with the commit.
TEST_F(Movimentos, NewEntryWritesHeaderLinesAndStockInTwoExchanges)
{
    Tfrmcadmaterial_entrada e;
    abre(e);
    EXPECT_EQ(e.windowTitle(), "Inclusão de Entrada de Material");
    digita(e.Edit3, "remessa da associação", e.Memo1);
    e.Memo1->setPlainText("  Quarto trimestre.  ");
    compoe(e, "3", "1", "10,00");
    compoe(e, "2", "1", "5,00");
    compoe(e, "1", "2", "");
    EXPECT_EQ(e.Edit8->text(), "45,00");

    data10->mysqldata.registro().clear();
    const auto idas = data10->mysqldata.idas();
    e.BitBtn1->click();
    EXPECT_EQ(data10->mysqldata.idas() - idas, 2u);
    EXPECT_EQ(enviados("exemysql"),
        QStringList(
            { "INSERT INTO material_entrada (codigo, igreja, datamov, descricao, vlrtotal, observacoes, dataid, "
              "horaid, id) VALUES (NULL,'1','2013-04-01','REMESSA DA ASSOCIAÇÃO',45.00,'Quarto trimestre.',"
              "'2013-04-01','14:05:09','3')",
                "INSERT INTO material_entrada_item  (codigo, entrada, quantidade, material, vlrtotal) VALUES "
                "(NULL,'1',3,'1',10.00)",
                "UPDATE material SET quantidade=quantidade+3,vlrcompra=3.33 WHERE codigo='1'",
                "INSERT INTO material_entrada_item  (codigo, entrada, quantidade, material, vlrtotal) VALUES "
                "(NULL,'1',2,'1',5.00)",
                "UPDATE material SET quantidade=quantidade+2,vlrcompra=2.50 WHERE codigo='1'",
                "INSERT INTO material_entrada_item  (codigo, entrada, quantidade, material, vlrtotal) VALUES "
                "(NULL,'1',1,'2',30.00)",
                "UPDATE material SET quantidade=quantidade+1,vlrcompra=30.00 WHERE codigo='2'" }));
    EXPECT_EQ(banco::linhas("select quantidade, vlrcompra from material where igreja=1 order by codigo"),
        QStringList({ "10.000|2.50", "3.000|30.00" }));
    EXPECT_EQ(
        banco::linhas("select entrada, quantidade, material, vlrtotal from material_entrada_item order by codigo"),
        QStringList({ "1|3.000|1|10.00", "1|2.000|1|5.00", "1|1.000|2|30.00" }));
    EXPECT_TRUE(roteiro().textos().empty());
    EXPECT_TRUE(e.DBGrid1->vazia()) << "cleared for the next entry";
    EXPECT_EQ(e.linhaStatus->text(), "Gravado: código 1");
}

// Opened from the list with its lines in two exchanges at most; saved
// unchanged it leaves the stock as it was, in the Part's order: the header,
// the stored lines read (locked), each taken back, deleted, written anew.
// Deleting an entry of 5 with 2 on hand leaves -3, the purchase price stays.
TEST_F(Movimentos, ChangedAndDeletedEntryKeepTheStockEqualToTheLines)
{
    banco::insere("material_entrada",
        { { "codigo", "7" }, { "igreja", "1" }, { "descricao", "COMPRA" }, { "datamov", "2013-03-30" },
            { "vlrtotal", "12.5" } });
    banco::insere("material_entrada_item",
        { { "entrada", "7" }, { "quantidade", "5" }, { "material", "1" }, { "vlrtotal", "12.5" } });
    banco::executa("UPDATE material SET quantidade=2 WHERE codigo=1");
    Entradas t;
    EXPECT_EQ(apoio::ultimo("mytudo"),
        "select a.Codigo,a.datamov,a.vlrtotal,a.descricao from material_entrada a where ( (a.igreja='1') and "
        "(a.descricao like '%%')) order by a.descricao ASC  limit 0,100");
    EXPECT_EQ(t.lista.windowTitle(), "Entrada de Materiais = 1");
    EXPECT_EQ(apoio::colunaGrade(t.lista.DBGrid1, 3), "12,50");

    unsigned long long idasAbrir = data10->mysqldata.idas();
    tela::quandoAbrir<Tfrmcadmaterial_entrada>("frmcadmaterial_entrada", [&](Tfrmcadmaterial_entrada* j) {
        idasAbrir = data10->mysqldata.idas() - idasAbrir;
        EXPECT_EQ(j->windowTitle(), "Alteração de Entrada de Material");
        EXPECT_EQ(j->DBGrid1->linhas(), std::vector<QStringList>({ { "5", "1", "LIÇÃO", "12,50" } }));
        EXPECT_EQ(QStringList({ j->Edit1->text(), j->Edit2->text(), j->Edit3->text(), j->Edit8->text() }),
            QStringList({ "7", "30/03/2013", "COMPRA", "12,50" }));
        data10->mysqldata.registro().clear();
        const auto idas = data10->mysqldata.idas();
        j->BitBtn1->click();
        EXPECT_EQ(data10->mysqldata.idas() - idas, 2u) << "the header and the stored lines, then the rest";
        EXPECT_EQ(escritas(),
            QStringList({ "UPDATE material_entrada SET datamov='2013-03-30',descricao='COMPRA',vlrtotal=12.50,"
                          "observacoes='' where codigo='7'",
                "select * from material_entrada_item where entrada='7' for update",
                "UPDATE material SET quantidade=quantidade-5.000 WHERE codigo='1'",
                "delete from material_entrada_item where entrada='7'",
                "INSERT INTO material_entrada_item  (codigo, entrada, quantidade, material, vlrtotal) VALUES "
                "(NULL,'7',5,'1',12.50)",
                "UPDATE material SET quantidade=quantidade+5,vlrcompra=2.50 WHERE codigo='1'" }));
    });
    t.lista.editar->click();
    EXPECT_EQ(idasAbrir, 1u) << "the row with its lines and their names";
    EXPECT_EQ(estoque(), "2.000 2.000");

    data10->mysqldata.registro().clear();
    t.lista.excluir->click();
    EXPECT_EQ(roteiro().textos(), std::vector<QString>({ "Deseja excluir a Entrada de Materiais?" }));
    EXPECT_EQ(escritas(),
        QStringList({ "select * from material_entrada_item where entrada='7' for update",
            "UPDATE material SET quantidade=quantidade-5.000 WHERE codigo='1'",
            "delete from material_entrada_item where entrada='7'", "delete from material_entrada where codigo='7'" }));
    EXPECT_EQ(estoque(), "-3.000 2.000");
    EXPECT_EQ(banco::valor("select vlrcompra from material where codigo=1"), "2.50");
    EXPECT_EQ(t.lista.windowTitle(), "Entrada de Materiais = 0");
    // With nothing listed, the entry's delete asks nothing.
    roteiro().limpa();
    t.lista.excluir->click();
    EXPECT_TRUE(roteiro().textos().empty());
}

// The only line removed ("Excluir Material", confirmed) leaves the empty
// list: the save says so. A line that is no number stops the save before
// anything is sent.
TEST_F(Movimentos, SaveWithoutLinesOrWithALineThatIsNoNumberWritesNothing)
{
    Tfrmcadmaterial_entrada e;
    abre(e);
    e.Edit3->setText("DOAÇÃO");
    compoe(e, "2", "1", "4,00");
    e.DBGrid1->setFocus();
    roteiro().limpa();
    tela::tecla(e.DBGrid1, Qt::Key_Delete);
    EXPECT_EQ(roteiro().textos(), std::vector<QString>({ "Confirma Exclusão?" }));
    EXPECT_TRUE(e.DBGrid1->vazia());
    EXPECT_EQ(e.Edit8->text(), "0,00");
    roteiro().limpa();
    e.BitBtn1->click();
    EXPECT_EQ(roteiro().textos(), std::vector<QString>({ "Nenhum Item Lançado" }));
    EXPECT_EQ(QApplication::focusWidget(), e.Edit5);

    e.DBGrid1->inclui({ "2", "1", "LIÇÃO", "4,00" });
    e.DBGrid1->inclui({ "DOIS", "2", "BÍBLIA", "4,00" });
    roteiro().limpa();
    data10->mysqldata.registro().clear();
    e.BitBtn1->click();
    ASSERT_EQ(roteiro().textos().size(), 1u);
    EXPECT_TRUE(roteiro().textos()[0].startsWith("Quantidade inválida: \"DOIS\""))
        << roteiro().textos()[0].toStdString();
    EXPECT_TRUE(enviados("exemysql").isEmpty());
    EXPECT_EQ(banco::valor("select count(*) from material_entrada"), "0");
    EXPECT_EQ(estoque(), "5.000 2.000");
    e.marcaGravado();
}

// ---------------------------------------------------------------------------
// Issues

// An issue of 7 with 5 on hand is saved and leaves -2; the list shows nothing
// paid and the balance equal to the total, after re-sorting too; deleting the
// issue brings the stock back to 5. A recipient of another church stops the save.
TEST_F(Movimentos, IssueTakesFromStockBelowZeroAndItsDeleteGivesItBack)
{
    Saidas t;
    EXPECT_EQ(apoio::ultimo("mytudo"),
        "select a.Codigo,a.datamov,a.vlrtotal,a.vlrpago,(a.vlrtotal-a.vlrpago) as vlrsaldo,b.nome from material_saida "
        "a left join membro b on a.membro=b.codigo where ( (a.igreja='1') and (b.nome like '%%')) order by b.nome ASC "
        " limit 0,100");
    tela::quandoAbrir<Tfrmcadmaterial_saida>("frmcadmaterial_saida", [](Tfrmcadmaterial_saida* s) {
        EXPECT_EQ(s->windowTitle(), "Inclusão de Saída de Material");
        s->Edit3->setText("5");
        compoe(*s, "7", "1", "");
        roteiro().limpa();
        s->BitBtn1->click();
        EXPECT_EQ(roteiro().textos(), std::vector<QString>({ "Código não encontrado" }));
        EXPECT_EQ(banco::valor("select count(*) from material_saida"), "0");

        digita(s->Edit3, "4", s->Memo1);
        EXPECT_EQ(s->Edit4->text(), "MARIA");
        data10->mysqldata.registro().clear();
        s->BitBtn1->click();
        EXPECT_EQ(enviados("exemysql"),
            QStringList(
                { "INSERT INTO material_saida (codigo, igreja, datamov, membro, vlrtotal, vlrpago, observacoes, "
                  "dataid, horaid, id) VALUES (NULL,'1','2013-04-01','4',17.50,0.00,'','2013-04-01','14:05:09',"
                  "'3')",
                    "INSERT INTO material_saida_item  (codigo, saida, quantidade, material, vlrtotal) VALUES "
                    "(NULL,'1',7,'1',17.50)",
                    "UPDATE material SET quantidade=quantidade-7 WHERE codigo='1'" }));
        s->BitBtn2->click();
    });
    t.lista.incluir->click();
    EXPECT_EQ(estoque(), "-2.000 2.000");
    EXPECT_EQ(banco::valor("select vlrvenda from material where codigo=1"), "2.50") << "prices untouched";
    for (int titulo : { -1, 0 }) {
        if (titulo >= 0)
            emit t.lista.DBGrid1->tituloClicado(titulo);
        EXPECT_EQ(t.lista.windowTitle(), "Saída de Materiais = 1");
        EXPECT_EQ(QStringList({ apoio::colunaGrade(t.lista.DBGrid1, 2), apoio::colunaGrade(t.lista.DBGrid1, 3),
                      apoio::colunaGrade(t.lista.DBGrid1, 4), apoio::colunaGrade(t.lista.DBGrid1, 5) }),
            QStringList({ "MARIA", "17,50", "0,00", "17,50" }));
    }

    // Opened: the member's name and the lines, in two exchanges.
    unsigned long long idas = data10->mysqldata.idas();
    tela::quandoAbrir<Tfrmcadmaterial_saida>("frmcadmaterial_saida", [&](Tfrmcadmaterial_saida* s) {
        idas = data10->mysqldata.idas() - idas;
        EXPECT_EQ(QStringList({ s->Edit3->text(), s->Edit4->text() }), QStringList({ "4", "MARIA" }));
        EXPECT_EQ(s->DBGrid1->linhas(), std::vector<QStringList>({ { "7", "1", "LIÇÃO", "17,50" } }));
        s->BitBtn2->click();
    });
    t.lista.editar->click();
    EXPECT_EQ(idas, 2u);

    roteiro().limpa();
    t.lista.excluir->click();
    EXPECT_EQ(estoque(), "5.000 2.000");
    EXPECT_EQ(banco::valor("select count(*) from material_saida_item"), "0");
    // With nothing listed, the issue's delete still asks, then does nothing.
    t.lista.excluir->click();
    EXPECT_EQ(roteiro().textos(),
        std::vector<QString>({ "Deseja excluir a Saída de Materiais?", "Deseja excluir a Saída de Materiais?" }));
}

// ---------------------------------------------------------------------------
// Two workstations, a lost server

MYSQL* outraEstacao()
{
    MYSQL* m = mysql_init(nullptr);
    const QByteArray nome = banco::nome().toUtf8();
    if (!mysql_real_connect(m, "localhost", "root", "", nome.constData(), 0, nullptr, 0))
        ADD_FAILURE() << mysql_error(m);
    mysql_set_character_set(m, "utf8mb4");
    return m;
}

bool roda(MYSQL* m, const QString& sql)
{
    const QByteArray b = sql.toUtf8();
    if (mysql_real_query(m, b.constData(), static_cast<unsigned long>(b.size())) != 0)
        return false;
    if (MYSQL_RES* r = mysql_store_result(m))
        mysql_free_result(r);
    return true;
}

// One workstation saves entries through the window while another saves
// issues of the same materials with the same statements; then both delete
// the same entry at once. The quantities on hand end equal to the lines.
TEST_F(Movimentos, TwoWorkstationsMovingTheSameMaterialsKeepTheStockEqualToTheLines)
{
    constexpr int kVezes = 12;
    std::atomic<bool> falhou { false };
    std::thread outra([&] {
        MYSQL* m = outraEstacao();
        for (int i = 0; i < kVezes; ++i) {
            bool ok = roda(m, "START TRANSACTION")
                && roda(m,
                    "INSERT INTO material_saida (codigo, igreja, datamov, membro, vlrtotal, vlrpago) VALUES "
                    "(NULL,'1','2013-04-01','4',0,0)");
            const QString codigo = QString::number(mysql_insert_id(m));
            for (const QStringList& linha :
                { QStringList { "1", "1", "", "2,50" }, QStringList { "2", "2", "", "90,00" } })
                for (const QString& sql : sqlGravaLinha(movimentoSaida(), codigo, linha))
                    ok = ok && roda(m, sql);
            falhou = falhou || !ok || !roda(m, "COMMIT");
        }
        mysql_close(m);
        mysql_thread_end();
    });
    Tfrmcadmaterial_entrada e;
    abre(e);
    for (int i = 0; i < kVezes; ++i) {
        e.Edit3->setText("REMESSA");
        compoe(e, "2", "1", "4,00");
        compoe(e, "3", "2", "90,00");
        e.BitBtn1->click();
    }
    outra.join();
    EXPECT_FALSE(falhou);
    EXPECT_TRUE(roteiro().erros().empty());
    const char* somas = "select m.quantidade - (m.codigo=1)*5 - (m.codigo=2)*2 - "
                        "coalesce((select sum(quantidade) from material_entrada_item where material=m.codigo),0) + "
                        "coalesce((select sum(quantidade) from material_saida_item where material=m.codigo),0) "
                        "from material m where m.igreja=1 order by m.codigo";
    EXPECT_EQ(banco::linhas(somas), QStringList({ "0.000", "0.000" }));
    EXPECT_EQ(estoque(), QString("%1.000 %2.000").arg(5 + kVezes).arg(2 + kVezes));

    // Both delete entry 1 (2 and 3 units): the other holds its lines until it
    // commits; this one then finds none left to take back.
    std::atomic<bool> pronta { false };
    std::thread apaga([&] {
        MYSQL* m = outraEstacao();
        bool ok = roda(m, "START TRANSACTION");
        QStringList sql { sqlLinhasGuardadas(movimentoEntrada(), "1") };
        sql << sqlEstorno(movimentoEntrada(), 2, "1") << sqlEstorno(movimentoEntrada(), 3, "2")
            << sqlApagaLinhas(movimentoEntrada(), "1") << sqlApagaCabecalho(movimentoEntrada(), "1");
        for (const QString& s : sql)
            ok = ok && roda(m, s);
        pronta = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        falhou = !ok || !roda(m, "COMMIT");
        mysql_close(m);
        mysql_thread_end();
    });
    while (!pronta)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    excluiVarias(cadastroEntrada().exclusao, "1");
    apaga.join();
    EXPECT_FALSE(falhou);
    EXPECT_EQ(banco::linhas(somas), QStringList({ "0.000", "0.000" }));
    e.marcaGravado();
}

// The connection killed while the 20-line save waits on the stock: no line,
// no header, every quantity as it was, and no success shown.
TEST_F(Movimentos, AServerLostInTheMiddleOfASaveLeavesEveryQuantityAsItWas)
{
    Tfrmcadmaterial_saida s;
    abre(s);
    s.Edit3->setText("4");
    for (int i = 0; i < 20; ++i)
        s.DBGrid1->inclui({ QString::number(i + 1), i % 2 ? "1" : "2", "", "1,00" });
    const QString antes = estoque();

    // Another session holds the materials' rows: the stock updates wait, and
    // that session kills the program's connection then.
    std::atomic<bool> travada { false };
    std::atomic<bool> matou { false };
    std::thread outra([&] {
        MYSQL* m = outraEstacao();
        if (roda(m, "START TRANSACTION") && roda(m, "SELECT * FROM material FOR UPDATE")) {
            travada = true;
            for (int i = 0; i < 400 && !matou; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(25));
                if (mysql_query(m,
                        "select id from information_schema.processlist where user='pradoweb_igreja' "
                        "and info like 'UPDATE material %'")
                    != 0)
                    break;
                MYSQL_RES* r = mysql_store_result(m);
                if (MYSQL_ROW linha = r ? mysql_fetch_row(r) : nullptr)
                    matou = roda(m, QStringLiteral("KILL CONNECTION ") + linha[0]);
                if (r)
                    mysql_free_result(r);
            }
            roda(m, "ROLLBACK");
        }
        travada = true;
        mysql_close(m);
        mysql_thread_end();
    });
    while (!travada)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    s.BitBtn1->click();
    outra.join();
    ASSERT_TRUE(matou);
    EXPECT_FALSE(roteiro().erros().empty());
    EXPECT_TRUE(s.linhaStatus->text().isEmpty()) << "no success shown";
    EXPECT_EQ(s.DBGrid1->linhas().size(), 20u) << "the lines stay for another try";
    EXPECT_EQ(estoque(), antes);
    EXPECT_EQ(banco::valor("select count(*) from material_saida"), "0");
    EXPECT_EQ(banco::valor("select count(*) from material_saida_item"), "0");
    s.marcaGravado();
}

} // namespace
