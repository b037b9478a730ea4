// The browse, edit and lookup windows and the code field, on the professions register.
#include <functional>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDragEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

#include "data/sql.h"
#include "forms/campo_codigo.h"
#include "forms/edicao_declarada.h"
#include "secretaria/profissao.h"
#include "support/apoio.h"
#include "support/fixture.h"
#include "widgets/dialogos.h"
#include "widgets/grade.h"

namespace {

using apoio::enviados;
using apoio::ultimo;

// Exact statement the browse window sends to "mytudo" when first shown: church 1, active rows
// only, an empty pattern, name order and the first 100 rows. Several tests compare against it
// character for character, double spaces included, so a change to the default filter must be made
// here too.
const QString kListaPadrao = "select Codigo,descricao from profissao  where ( (igreja='1') and  (ativo='S') and "
                             "(descricao like '%%')) order by descricao ASC  limit 0,100";

/// The listed descriptions, joined by "|".
QString listadas(const JanelaFiltro& janela)
{
    // Reads column 1 (the description) of the grid's model row by row; an empty grid gives "",
    // which the title check at the end of the filter test counts as zero rows.
    QStringList r;
    const ModeloConsulta* m = janela.DBGrid1->modelo();
    for (int l = 0; l < m->rowCount(); ++l)
        r << m->data(m->index(l, 1)).toString();
    return r.join('|');
}

QString atual(const JanelaFiltro& janela)
{
    // The description of the record the window's query stands on, which is expected to follow the
    // row the grid shows selected.
    return janela.consulta().texto("descricao");
}

void profissao(const QString& codigo, const QString& descricao, const QString& ativo = "S", const QString& igreja = "1")
{
    // Writes the row straight into the database; with the defaults (active "S", church "1") it
    // appears in the default list, while either other value keeps it out.
    banco::insere(
        "profissao", { { "codigo", codigo }, { "descricao", descricao }, { "ativo", ativo }, { "igreja", igreja } });
}

void ativa(QWidget* janela)
{
    // A focus change only produces the focus-out that field exits rely on when the window is
    // active.
    janela->activateWindow();
    // An ASSERT failure here returns from this helper only, so the calling test carries on after
    // reporting it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(janela));
}

/// Leaves campo for proximo the way the user does (the field's exit runs).
void sai(QLineEdit* campo, QWidget* proximo)
{
    // Focusing campo first and then proximo makes campo lose focus, which is what runs its exit;
    // processa lets the events queued by that exit run before the caller checks results.
    ativa(campo->window());
    campo->setFocus(Qt::TabFocusReason);
    proximo->setFocus(Qt::TabFocusReason);
    tela::processa();
}

// Seeds four professions: codes 3 and 12 are active in church 1, 5 is inactive in church 1 and 7
// is active in church 2, so the default list is ENFERMEIRO|PEDREIRO.
class Profissoes : public TesteBanco {
protected:
    void SetUp() override
    {
        TesteBanco::SetUp();
        profissao("3", "ENFERMEIRO");
        profissao("12", "PEDREIRO");
        profissao("5", "PINTOR", "N");
        profissao("7", "ARQUITETO", "S", "2");
        // Empties the record of statements so the seeding inserts are not among the statements a
        // test inspects.
        data10->mysqldata.registro().clear();
    }

    /// The browse window with its edit window, shown (FormShow has run).
    using Telas = apoio::ListaEdicao<Tfrmprofissao, Tfrmcadprofissao>;
};

// ---------------------------------------------------------------------------
// Browse window

TEST_F(Profissoes, BackslashIsSearchedForItselfWhileWildcardsStayWildcards)
{
    // Each case pairs a match mode and typed text with the SQL fragment textoCasamento must
    // produce.
    struct Caso {
        Casamento casamento;
        QString texto, sql;
    };
    // In the C++ literals one typed backslash becomes four in a LIKE pattern and two with "=", so
    // the backslash stays a literal character in both; the % in "100%" is not escaped and stays a
    // wildcard, giving '%100%'.
    const std::vector<Caso> casos = {
        { Casamento::QualquerParte, "A\\B", " like '%A\\\\\\\\B%'" },
        { Casamento::NoInicio, "C:\\", " like 'C:\\\\\\\\%'" },
        { Casamento::NoFim, "100%", " like '%100%'" },
        { Casamento::Exato, "A\\B", " = 'A\\\\B'" },
        { Casamento::QualquerParte, "PEDR", " like '%PEDR%'" },
    };
    for (const Caso& c : casos)
        EXPECT_EQ(textoCasamento(c.casamento, c.texto), c.sql) << c.texto.toStdString();

    // Three names that differ only by a backslash, nothing, or an underscore after "C:", so one
    // search shows whether each is literal or a wildcard.
    profissao("30", "C:\\PASTA");
    profissao("31", "C:PASTA");
    profissao("32", "C_PASTA");
    Telas t;
    // pt1 is the "starts with" mode, as the filter test's "no INICIO" case also shows.
    t.lista.pt1->click();
    t.lista.Edit2->setText("C:\\");
    t.lista.BitBtn1->click();
    // "C:\" matches only the name that really contains a backslash, so the escaping reaches the
    // server intact.
    EXPECT_EQ(listadas(t.lista), "C:\\PASTA");
    t.lista.Edit2->setText("C_");
    t.lista.BitBtn1->click();
    EXPECT_EQ(listadas(t.lista), "C:PASTA|C:\\PASTA|C_PASTA") << "_ is still any one character";
}

TEST_F(Profissoes, TheRowActedOnIsAlwaysTheRowShownSelected)
{
    // The window is activated so the mouse clicks below reach the grid's viewport.
    Telas t;
    ativa(&t.lista);
    GradeConsulta* grade = t.lista.DBGrid1;
    // Row 1 in name order is PEDREIRO, which atual confirms through the query's current record.
    grade->selectRow(1);
    tela::processa();
    ASSERT_EQ(atual(t.lista), "PEDREIRO");
    // A click below the last row, then a Ctrl+click on the selected row.
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, QPoint(10, grade->viewport()->height() - 5));
    tela::processa();
    // The click on empty space below the two rows must leave row 1 selected.
    EXPECT_EQ(grade->selectionModel()->selectedRows().value(0).row(), 1);
    const QRect linha = grade->visualRect(grade->model()->index(1, 0));
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, Qt::ControlModifier, linha.center());
    tela::processa();
    // The Ctrl+click on the selected row must not leave the grid with no row selected either.
    EXPECT_EQ(grade->selectionModel()->selectedRows().value(0).row(), 1);
    // Deleting now must remove PEDREIRO, the row still shown selected, leaving only ENFERMEIRO
    // active in church 1.
    t.lista.excluir->click();
    EXPECT_EQ(banco::valor("select group_concat(descricao) from profissao where igreja=1 and ativo='S'"), "ENFERMEIRO");
}

TEST_F(Profissoes, ShowingListsActiveProfessionsOfTheChurchInNameOrder)
{
    Telas t;
    // The object name is how quandoAbrir and janelasAbertas find this window.
    EXPECT_EQ(t.lista.objectName(), "frmprofissao");
    EXPECT_EQ(ultimo("mytudo"), kListaPadrao);
    EXPECT_EQ(listadas(t.lista), "ENFERMEIRO|PEDREIRO");
    // The title counts the rows listed: two active professions of church 1.
    EXPECT_EQ(t.lista.windowTitle(), "Profissões = 2");
    // The bold column is the ordering column, index 1 (descricao); after ordering by code it
    // becomes 0.
    EXPECT_EQ(t.lista.DBGrid1->modelo()->negrito(), 1);
    // Joining the four kept pieces with " order by " gives back the sent statement, so these
    // pieces are what a title click reuses later.
    EXPECT_EQ(t.lista.filtro() + " order by " + t.lista.ordem() + t.lista.direcao() + t.lista.limite(), kListaPadrao);
    EXPECT_EQ(t.lista.focusWidget(), t.lista.Edit2);
}

// One filter choice: nome labels the trace, escolhe sets the radio buttons and types, sql and
// listadas are the expected statement and rows.
struct CasoFiltro {
    const char* nome;
    std::function<void(Tfrmprofissao&)> escolhe;
    QString sql;
    QString listadas;
};

TEST_F(Profissoes, FilterStatementFollowsEveryChoice)
{
    const QString igreja = "select Codigo,descricao from profissao  where ( (igreja='1') and ";
    const std::vector<CasoFiltro> casos = {
        { "no INICIO",
            [](Tfrmprofissao& j) {
                j.pt1->click();
                tela::digita(j.Edit2, "PE");
            },
            igreja + " (ativo='S') and (descricao like 'PE%')) order by descricao ASC  limit 0,100", "PEDREIRO" },
        { "no FIM",
            [](Tfrmprofissao& j) {
                j.pt2->click();
                tela::digita(j.Edit2, "EIRO");
            },
            igreja + " (ativo='S') and (descricao like '%EIRO')) order by descricao ASC  limit 0,100",
            "ENFERMEIRO|PEDREIRO" },
        { "QUALQUER PARTE",
            [](Tfrmprofissao& j) {
                j.pt3->click();
                tela::digita(j.Edit2, "FER");
            },
            igreja + " (ativo='S') and (descricao like '%FER%')) order by descricao ASC  limit 0,100", "ENFERMEIRO" },
        { "por CÓDIGO, EXATO",
            [](Tfrmprofissao& j) {
                // op[1] searches by code; the statement then also orders by codigo, and pt4 makes
                // it an exact "=" match.
                j.op[1]->click();
                j.pt4->click();
                tela::digita(j.Edit2, "12");
            },
            igreja + " (ativo='S') and (codigo = '12')) order by codigo ASC  limit 0,100", "PEDREIRO" },
        { "NÃO", [](Tfrmprofissao& j) { j.a2->click(); },
            igreja + " (ativo='N') and (descricao like '%%')) order by descricao ASC  limit 0,100", "PINTOR" },
        { "TODOS", [](Tfrmprofissao& j) { j.a3->click(); },
            igreja + "(descricao like '%%')) order by descricao ASC  limit 0,100", "ENFERMEIRO|PEDREIRO|PINTOR" },
        { "another church's code",
            [](Tfrmprofissao& j) {
                // Code 7 exists but belongs to church 2, so even with every state chosen nothing
                // is listed and the title reads 0.
                j.a3->click();
                j.op[1]->click();
                j.pt4->click();
                tela::digita(j.Edit2, "7");
            },
            igreja + "(codigo = '7')) order by codigo ASC  limit 0,100", "" },
    };
    for (const CasoFiltro& c : casos) {
        SCOPED_TRACE(c.nome);
        // A fresh pair of windows per case, so no choice or focus carries over from the previous
        // one.
        Telas t;
        // Focus starts on the grid so the check that follows shows the choice itself moved focus
        // to the filter box.
        t.lista.DBGrid1->setFocus();
        c.escolhe(t.lista);
        EXPECT_EQ(t.lista.focusWidget(), t.lista.Edit2) << "a radio button focuses the filter box";
        t.lista.BitBtn1->click();
        EXPECT_EQ(ultimo("mytudo"), c.sql);
        EXPECT_EQ(listadas(t.lista), c.listadas);
        EXPECT_EQ(t.lista.windowTitle(),
            "Profissões = " + QString::number(c.listadas.isEmpty() ? 0 : c.listadas.count('|') + 1));
        // "&Filtrar" empties the filter box after running the filter.
        EXPECT_EQ(t.lista.Edit2->text(), "");
    }
}

TEST_F(Profissoes, TitleClickFlipsDirectionAndKeepsTheLastLimit)
{
    // A third active profession, so a limit of 2 visibly cuts the list.
    profissao("20", "ZELADOR");
    Telas t;
    // Limit 2 keeps the first two in name order, leaving ZELADOR out.
    t.lista.Edit3->setText("2");
    t.lista.BitBtn1->click();
    EXPECT_EQ(listadas(t.lista), "ENFERMEIRO|PEDREIRO");
    EXPECT_EQ(t.lista.windowTitle(), "Profissões = 2") << "the rows listed, not the rows in the table";

    // The limit typed after the last "&Filtrar" does not count.
    t.lista.Edit3->setText("50");
    const QString filtro = "select Codigo,descricao from profissao  where ( (igreja='1') and  (ativo='S') and "
                           "(descricao like '%%'))";
    // Title click on column 0 orders by Codigo DESC with the limit of the last filter (2), so the
    // rows are codes 20 and 12.
    emit t.lista.DBGrid1->tituloClicado(0);
    EXPECT_EQ(ultimo("mytudo"), filtro + " order by Codigo DESC  limit 0,2");
    EXPECT_EQ(listadas(t.lista), "ZELADOR|PEDREIRO");
    EXPECT_EQ(t.lista.DBGrid1->modelo()->negrito(), 0);
    emit t.lista.DBGrid1->tituloClicado(0);
    // Every click in this sequence flips the direction, even when the column changes: DESC, ASC,
    // then DESC for descricao.
    EXPECT_EQ(ultimo("mytudo"), filtro + " order by Codigo ASC  limit 0,2");
    emit t.lista.DBGrid1->tituloClicado(1);
    EXPECT_EQ(ultimo("mytudo"), filtro + " order by descricao DESC  limit 0,2");
    EXPECT_EQ(t.lista.windowTitle(), "Profissões = 2");
}

TEST_F(Profissoes, RowLimitThatIsNoNumberIsRefusedBeforeTheServer)
{
    Telas t;
    // Cleared after the window is shown, so its first statement does not count.
    data10->mysqldata.registro().clear();
    // "1O" ends in the letter O, not a zero.
    t.lista.Edit3->setText("1O");
    t.lista.BitBtn1->click();
    ASSERT_EQ(roteiro().caixas.size(), 1u);
    EXPECT_EQ(roteiro().caixas[0].titulo, "Atenção");
    EXPECT_TRUE(roteiro().caixas[0].texto.contains("1O"));
    EXPECT_TRUE(enviados("mytudo").isEmpty());
    // The query stays closed and the title drops to 0 rather than keeping the previous count.
    EXPECT_FALSE(data10->mytudo.isOpen());
    EXPECT_EQ(t.lista.windowTitle(), "Profissões = 0") << "no old count over an empty grid";
    // A title click orders the kept filter with the kept, valid limit.
    emit t.lista.DBGrid1->tituloClicado(0);
    // The refused limit is not kept: the title click uses the kept filter with the last valid
    // limit, 100.
    EXPECT_EQ(enviados("mytudo"),
        QStringList({ "select Codigo,descricao from profissao  where ( (igreja='1') and  "
                      "(ativo='S') and (descricao like '%%')) order by Codigo DESC  limit 0,100" }));
}

TEST_F(Profissoes, LocateBoxAndLimitBoxOnLeaving)
{
    // PEDAGOGO sorts between ENFERMEIRO and PEDREIRO, so the locate box has to pass a name sharing
    // its first letters.
    profissao("20", "PEDAGOGO");
    Telas t;
    ativa(&t.lista);
    t.lista.Edit1->setFocus();
    tela::digita(t.lista.Edit1, "PEDR");
    EXPECT_EQ(atual(t.lista), "PEDREIRO");
    // Rows in name order: 0 ENFERMEIRO, 1 PEDAGOGO, 2 PEDREIRO.
    EXPECT_EQ(t.lista.DBGrid1->currentIndex().row(), 2);

    t.lista.Edit1->setText("PED");
    t.lista.Edit3->setFocus(Qt::TabFocusReason);
    tela::processa();
    // Leaving the locate box empties it.
    EXPECT_EQ(t.lista.Edit1->text(), "");
    t.lista.Edit3->clear();
    t.lista.Edit2->setFocus(Qt::TabFocusReason);
    tela::processa();
    // Leaving the limit box empty puts the default 100 back.
    EXPECT_EQ(t.lista.Edit3->text(), "100");

    // Enter moves on from the filter box.
    t.lista.Edit2->setFocus();
    tela::tecla(t.lista.Edit2, Qt::Key_Return);
    // Enter in the filter box only moves focus to the "&Filtrar" button.
    EXPECT_EQ(QApplication::focusWidget(), t.lista.BitBtn1);
}

// ---------------------------------------------------------------------------
// Edit window through the browse window

TEST_F(Profissoes, IncludeInModeOneSavesAndStaysOpenForTheNext)
{
    Telas t;
    // The callback runs when the edit window opens from the "incluir" click below; its checks
    // therefore run inside that click.
    tela::quandoAbrir<Tfrmcadprofissao>("frmcadprofissao", [](Tfrmcadprofissao* cad) {
        // Tag 1 is the include mode reached from the browse window, which keeps the window open
        // after each save.
        EXPECT_EQ(cad->tag(), 1);
        EXPECT_EQ(cad->windowTitle(), "Inclusão de Profissão");
        EXPECT_EQ(cad->Edit1->text(), "0");
        // The date and time shown are the ones written as dataid and horaid in the INSERT checked
        // after the click.
        EXPECT_EQ(cad->adataID->text(), "01/04/2013");
        EXPECT_EQ(cad->ahoraID->text(), "14:05:09");
        EXPECT_FALSE(cad->adataID->isVisible() || cad->ahoraID->isVisible() || cad->codcad->isVisible());

        cad->BitBtn1->click(); // empty description
        ASSERT_EQ(roteiro().caixas.size(), 1u);
        EXPECT_EQ(roteiro().caixas[0].titulo, "Atenção");
        EXPECT_EQ(roteiro().caixas[0].texto, "Campo Obrigatório");
        // A missing description is refused before any statement is sent.
        EXPECT_TRUE(enviados("exemysql").isEmpty());

        // The state chosen is not used on include: the INSERT below still writes 'S'.
        cad->ComboBox1->setCurrentIndex(1); // ignored: a new profession is active
        EXPECT_EQ(cad->linhaStatus->text(), "");
        // Typed in lower case, written in upper case in the INSERT.
        tela::digita(cad->Edit4, "pedreiro");
        cad->BitBtn1->click();
        EXPECT_TRUE(cad->isVisible());
        EXPECT_EQ(cad->Edit4->text(), "");
        // Cleared for the next record, the window says the last one went in, and its code.
        EXPECT_EQ(cad->linhaStatus->text(), "Gravado: código " + banco::valor("select max(codigo) from profissao"));
        EXPECT_EQ(cad->ComboBox1->currentText(), "SIM");
        tela::digita(cad->Edit4, "PINTOR DE PAREDE");
        cad->BitBtn1->click();
        EXPECT_TRUE(cad->isVisible());
    });
    t.lista.incluir->click();
    const QStringList ins = enviados("exemysql");
    // Two saves, two INSERTs; the refused empty save sent none.
    ASSERT_EQ(ins.size(), 2);
    EXPECT_EQ(ins[0],
        "INSERT INTO profissao (codigo, ativo, igreja, descricao, dataid, horaid, id) "
        "VALUES (NULL,'S','1','PEDREIRO','2013-04-01','14:05:09','3')");
    EXPECT_EQ(banco::linhas("select descricao, ativo, igreja, id from profissao where codigo > 12 order by codigo"),
        QStringList({ "PEDREIRO|S|1|3", "PINTOR DE PAREDE|S|1|3" }));
    // The list is read again after the window closes; the duplicate name PEDREIRO is accepted and
    // listed twice.
    EXPECT_EQ(listadas(t.lista), "ENFERMEIRO|PEDREIRO|PEDREIRO|PINTOR DE PAREDE");
    EXPECT_EQ(t.lista.windowTitle(), "Profissões = 4");
}

TEST_F(Profissoes, EditChangesTheRecordAndRepositionsOnIt)
{
    profissao("20", "ZELADOR");
    Telas t;
    // Record 1 in name order (ENFERMEIRO, PEDREIRO, ZELADOR) is PEDREIRO, code 12.
    data10->mytudo.setRecNo(1); // PEDREIRO, code 12
    tela::quandoAbrir<Tfrmcadprofissao>("frmcadprofissao", [](Tfrmcadprofissao* cad) {
        EXPECT_EQ(cad->tag(), 2);
        EXPECT_EQ(cad->windowTitle(), "Alteração de Profissão");
        EXPECT_EQ(cad->Edit1->text(), "12");
        EXPECT_EQ(cad->Edit4->text(), "PEDREIRO");
        EXPECT_EQ(cad->ComboBox1->currentText(), "SIM");
        cad->Edit4->setText("ALFAIATE");
        cad->BitBtn1->click();
        EXPECT_FALSE(cad->isVisible());
    });
    t.lista.editar->click();
    // The edit window loads the record by its code, not from the grid row.
    EXPECT_EQ(ultimo("mymostra"), "select * from profissao where codigo='12'");
    // The UPDATE writes the description and state, keyed by code.
    EXPECT_EQ(ultimo("exemysql"), "UPDATE profissao SET descricao='ALFAIATE',ativo='S' where codigo='12'");
    EXPECT_EQ(listadas(t.lista), "ALFAIATE|ENFERMEIRO|ZELADOR");
    // After the save the list is read again and the current row is put on the edited code, even
    // though ALFAIATE has moved to the top.
    EXPECT_EQ(atual(t.lista), "ALFAIATE");
    EXPECT_EQ(t.lista.codigoEditado(), "12");

    // A double click opens the current row as well; "NÃO" takes it out of the active list.
    data10->mytudo.setRecNo(2);
    tela::quandoAbrir<Tfrmcadprofissao>("frmcadprofissao", [](Tfrmcadprofissao* cad) {
        EXPECT_EQ(cad->Edit4->text(), "ZELADOR");
        // Index 1 of the state list is "NÃO", written as ativo='N', so the row leaves the active
        // list.
        cad->ComboBox1->setCurrentIndex(1);
        cad->BitBtn1->click();
    });
    const QRect linha = t.lista.DBGrid1->visualRect(t.lista.DBGrid1->model()->index(2, 1));
    QTest::mouseDClick(t.lista.DBGrid1->viewport(), Qt::LeftButton, {}, linha.center());
    EXPECT_EQ(ultimo("exemysql"), "UPDATE profissao SET descricao='ZELADOR',ativo='N' where codigo='20'");
    EXPECT_EQ(listadas(t.lista), "ALFAIATE|ENFERMEIRO");
    EXPECT_EQ(t.lista.windowTitle(), "Profissões = 2");

    // Enter on a row edits it; Esc in the grid closes the list.
    data10->mytudo.setRecNo(0);
    bool aberta = false;
    tela::quandoAbrir<Tfrmcadprofissao>("frmcadprofissao", [&](Tfrmcadprofissao* cad) {
        aberta = true;
        EXPECT_EQ(cad->Edit4->text(), "ALFAIATE");
        // BitBtn2 closes the edit window without saving; the list stays open.
        cad->BitBtn2->click();
    });
    t.lista.show();
    QTest::keyClick(t.lista.DBGrid1, Qt::Key_Return);
    EXPECT_TRUE(aberta);
    EXPECT_TRUE(t.lista.isVisible());
    QTest::keyClick(t.lista.DBGrid1, Qt::Key_Escape);
    // Esc in the grid hides the browse window.
    EXPECT_FALSE(t.lista.isVisible());

    // "&Sair" writes nothing.
    tela::quandoAbrir<Tfrmcadprofissao>("frmcadprofissao", [](Tfrmcadprofissao* cad) {
        cad->Edit4->setText("OUTRA");
        cad->BitBtn2->click();
    });
    data10->mysqldata.registro().clear();
    // The edit button still opens the edit window with the list hidden; leaving with "&Sair" sends
    // nothing.
    t.lista.editar->click();
    EXPECT_TRUE(enviados("exemysql").isEmpty());
}

TEST_F(Profissoes, DeleteAsksAndEmptyListDoesNothing)
{
    Telas t;
    data10->mytudo.setRecNo(1);
    // Only the first question is answered no; the second click's question is answered yes, as the
    // delete checked below shows.
    roteiro().responde(false);
    t.lista.excluir->click();
    EXPECT_TRUE(enviados("exemysql").isEmpty());
    t.lista.excluir->click();
    ASSERT_EQ(roteiro().caixas.size(), 2u);
    EXPECT_EQ(roteiro().caixas[1].titulo, "Atenção");
    EXPECT_EQ(roteiro().caixas[1].texto, "Deseja excluir a Profissão?");
    // The delete is keyed by the code of the current record, 12.
    EXPECT_EQ(enviados("exemysql"), QStringList({ "delete from profissao where codigo='12'" }));
    EXPECT_EQ(listadas(t.lista), "ENFERMEIRO");
    EXPECT_EQ(t.lista.windowTitle(), "Profissões = 1");
    EXPECT_TRUE(t.lista.excluir->isEnabled());

    // With nothing listed: the question is still asked, nothing is deleted, nothing opens.
    tela::digita(t.lista.Edit2, "NADA");
    t.lista.BitBtn1->click();
    ASSERT_EQ(t.lista.windowTitle(), "Profissões = 0");
    data10->mysqldata.registro().clear();
    t.lista.excluir->click();
    // With nothing listed the question is still asked, one more box, but the delete sends nothing.
    EXPECT_EQ(roteiro().caixas.size(), 3u);
    EXPECT_TRUE(t.lista.excluir->isEnabled());
    t.lista.editar->click();
    emit t.lista.DBGrid1->duploClique();
    // Neither the edit button nor a double click opens a window on an empty list.
    EXPECT_TRUE(tela::janelasAbertas().isEmpty());
    EXPECT_TRUE(enviados("exemysql").isEmpty());
    EXPECT_TRUE(enviados("mymostra").isEmpty());
}

TEST_F(Profissoes, QuoteInDescriptionIsSavedListedAndSearchedIntact)
{
    Telas t;
    tela::quandoAbrir<Tfrmcadprofissao>("frmcadprofissao", [](Tfrmcadprofissao* cad) {
        // The quote must be kept through include, listing and search.
        tela::digita(cad->Edit4, "MESTRE D'OBRAS");
        cad->BitBtn1->click();
    });
    t.lista.incluir->click();
    // The next code after 12 is 13.
    EXPECT_EQ(banco::valor("select descricao from profissao where codigo=13"), "MESTRE D'OBRAS");
    EXPECT_EQ(listadas(t.lista), "ENFERMEIRO|MESTRE D'OBRAS|PEDREIRO");

    tela::digita(t.lista.Edit2, "D'OB");
    t.lista.BitBtn1->click();
    EXPECT_EQ(listadas(t.lista), "MESTRE D'OBRAS");
    // Searching with a quote in the pattern raises no error.
    EXPECT_TRUE(roteiro().erros().empty());

    // The filtered list holds only this record, so the first row is it.
    data10->mytudo.first();
    tela::quandoAbrir<Tfrmcadprofissao>("frmcadprofissao", [](Tfrmcadprofissao* cad) {
        EXPECT_EQ(cad->Edit4->text(), "MESTRE D'OBRAS");
        cad->Edit4->setText("CAIXA D'ÁGUA");
        cad->BitBtn1->click();
    });
    t.lista.editar->click();
    EXPECT_EQ(banco::valor("select descricao from profissao where codigo=13"), "CAIXA D'ÁGUA");
}

// ---------------------------------------------------------------------------
// Lookup window

TEST_F(Profissoes, LookupListsOnlyActiveRecordsAndHandsBackTheCurrentCode)
{
    // The lookup window built without being shown yet.
    Tfrmlocprofissao loc;
    EXPECT_EQ(loc.objectName(), "frmlocprofissao");
    // ocod holds the returned code; it starts at "0".
    EXPECT_EQ(loc.ocod->text(), "0");
    // The lookup has no state group, so only active rows can be listed.
    EXPECT_EQ(loc.a1, nullptr) << "no active group";
    // auxp carries the search text in; the statement shows it upper-cased and matched anywhere
    // ('%R%').
    loc.auxp->setText("r");
    tela::quandoAbrir<Tfrmlocprofissao>("frmlocprofissao", [](Tfrmlocprofissao* l) {
        EXPECT_EQ(listadas(*l), "ENFERMEIRO|PEDREIRO");
        EXPECT_EQ(l->windowTitle(), "Profissões = 2");
        // Opening the lookup runs its filter without a "myaxconecta" statement.
        EXPECT_TRUE(enviados("myaxconecta").isEmpty()) << "the lookup filters without the connection check";
        l->DBGrid1->setCurrentIndex(l->DBGrid1->model()->index(1, 0));
        // Return on row 1 (PEDREIRO) closes the lookup and hands back its code.
        tela::tecla(l->DBGrid1, Qt::Key_Return);
        EXPECT_FALSE(l->isVisible());
    });
    executaModal(&loc);
    EXPECT_EQ(enviados("myprocura"),
        QStringList({ "select Codigo,descricao,ativo from profissao  where ( (igreja='1') and  (ativo='S') and "
                      "(descricao like '%R%')) order by descricao ASC  limit 0,100" }));
    EXPECT_EQ(loc.ocod->text(), "12");
    // The lookup's query is closed once the window is gone.
    EXPECT_FALSE(data10->myprocura.isOpen());
}

TEST_F(Profissoes, LookupClosedAnyWaySelectsTheCurrentRowOrZero)
{
    // Each case: the search text, how the window is closed, and the code it must hand back.
    struct Caso {
        const char* nome;
        QString auxp;
        std::function<void(Tfrmlocprofissao*)> fecha;
        QString ocod;
    };
    // Whichever way it closes, the code of the current row comes back: "NADA" lists nothing and
    // gives "0"; no text leaves ENFERMEIRO (3) first; "PED" lists only PEDREIRO (12).
    const std::vector<Caso> casos = {
        { "Esc in the grid, empty list", "NADA", [](Tfrmlocprofissao* l) { tela::tecla(l->DBGrid1, Qt::Key_Escape); },
            "0" },
        { "the button", "", [](Tfrmlocprofissao* l) { l->sair->click(); }, "3" },
        { "the close box", "PED", [](Tfrmlocprofissao* l) { l->close(); }, "12" },
        { "Esc outside the grid", "", [](Tfrmlocprofissao* l) { tela::tecla(l->Edit2, Qt::Key_Escape); }, "3" },
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Tfrmlocprofissao loc;
        loc.auxp->setText(c.auxp);
        tela::quandoAbrir<Tfrmlocprofissao>("frmlocprofissao", [&c](Tfrmlocprofissao* l) {
            EXPECT_EQ(l->Edit2->text(), "") << "emptied by the filter";
            c.fecha(l);
            EXPECT_FALSE(l->isVisible());
        });
        executaModal(&loc);
        EXPECT_EQ(loc.ocod->text(), c.ocod);
    }
}

// ---------------------------------------------------------------------------
// Code field of another window

class CampoProfissao : public Profissoes {
protected:
    // Declared before the line edits so it exists when they are parented to it; the dialog owns
    // them.
    QDialog janela;
    QLineEdit* Edit8 = new QLineEdit(&janela);
    QLineEdit* Edit7 = new QLineEdit(&janela);
    // A third field that only takes focus, so leaving Edit8 runs its exit.
    QLineEdit* outro = new QLineEdit(&janela);
    CampoCodigo* campo = nullptr;

    void SetUp() override
    {
        Profissoes::SetUp();
        janela.setObjectName("frmteste");
        auto* l = new QVBoxLayout(&janela);
        for (QWidget* w : { Edit8, Edit7, outro })
            l->addWidget(w);
        // Edit7 only shows the name for the code typed in Edit8.
        Edit7->setReadOnly(true);
        // Binds the code field to the name field with the profession lookup rules.
        campo = new CampoCodigo(Edit8, Edit7, campoProfissao());
        janela.show();
        // Shown and active so focus moves in the tests deliver real focus-out events.
        ativa(&janela);
    }
};

TEST_F(CampoProfissao, CodeShowsTheNameOfTheChurchsProfessionOnly)
{
    Edit8->setText("12");
    sai(Edit8, outro);
    EXPECT_EQ(Edit7->text(), "PEDREIRO");
    // The name is looked up by code and church 1 together, one row at most.
    EXPECT_EQ(ultimo("myinfo"), "select descricao from profissao where (codigo='12' and igreja='1') limit 0,1");
    EXPECT_TRUE(roteiro().caixas.empty());

    // Code 7 belongs to church 2, so it is reported as not found even though the row exists.
    Edit8->setText("7"); // church 2
    sai(Edit8, outro);
    EXPECT_EQ(Edit7->text(), "");
    ASSERT_EQ(roteiro().caixas.size(), 1u);
    EXPECT_EQ(roteiro().caixas[0].titulo, "Atenção");
    EXPECT_EQ(roteiro().caixas[0].texto, "Código não encontrado");
    // Focus returns to the code field after the warning.
    EXPECT_EQ(janela.focusWidget(), Edit8);

    Edit8->clear();
    data10->mysqldata.registro().clear();
    sai(Edit8, outro);
    // An empty code sends no statement and opens no window.
    EXPECT_TRUE(data10->mysqldata.registro().empty());
    EXPECT_TRUE(tela::janelasAbertas().isEmpty());
}

TEST_F(CampoProfissao, LettersOpenTheLookupFilteredByThem)
{
    // Letters in the code open the lookup with only the letters, upper-cased, as search text;
    // "ped12 " becomes "PED".
    tela::quandoAbrir<Tfrmlocprofissao>("frmlocprofissao", [](Tfrmlocprofissao* l) {
        EXPECT_EQ(l->auxp->text(), "PED");
        EXPECT_EQ(listadas(*l), "PEDREIRO");
    });
    Edit8->setText("ped12 ");
    sai(Edit8, outro);
    EXPECT_EQ(tela::janelasAbertas(), QStringList({ "frmlocprofissao" }));
    EXPECT_EQ(ultimo("myprocura"),
        "select Codigo,descricao,ativo from profissao  where ( (igreja='1') and  (ativo='S') and "
        "(descricao like '%PED%')) order by descricao ASC  limit 0,100");
    // The lookup's single row, PEDREIRO, hands back 12, and focus stays on the code field.
    EXPECT_EQ(Edit8->text(), "12");
    EXPECT_EQ(janela.focusWidget(), Edit8);
    // The first exit only replaced the text with a code; a second exit is needed to show the name.
    sai(Edit8, outro);
    EXPECT_EQ(Edit7->text(), "PEDREIRO");

    // Nothing found: the lookup hands back "0", which the field then reports.
    Edit8->setText("XYZ");
    sai(Edit8, outro);
    // An empty lookup hands back "0" without a warning.
    EXPECT_EQ(Edit8->text(), "0");
    EXPECT_TRUE(roteiro().caixas.empty());
    sai(Edit8, outro);
    EXPECT_EQ(Edit7->text(), "");
    // Only this second exit reports the code "0", with one warning.
    ASSERT_EQ(roteiro().textos(), std::vector<QString>({ "Código não encontrado" }));
    EXPECT_EQ(janela.focusWidget(), Edit8);
}

TEST_F(CampoProfissao, PopupRegistersAndLooksUp)
{
    // The field's popup holds three actions.
    ASSERT_EQ(campo->menu()->actions().size(), 3);
    EXPECT_EQ(campo->acaoCadastrar()->text(), "Cadastrar Profissão");
    EXPECT_EQ(campo->acaoCadastrar()->shortcut(), QKeySequence(Qt::Key_Insert));
    EXPECT_EQ(campo->acaoLocalizar()->text(), "Localizar Profissão");
    EXPECT_EQ(campo->acaoLocalizar()->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(campo->acaoSair()->text(), "Sair");

    // Insert: the edit window in mode 3 returns the new code.
    tela::quandoAbrir<Tfrmcadprofissao>("frmcadprofissao", [](Tfrmcadprofissao* cad) {
        // Tag 3 is the include mode started from a code field: the window closes after saving and
        // returns the new code.
        EXPECT_EQ(cad->tag(), 3);
        EXPECT_EQ(cad->windowTitle(), "Inclusão de Profissão");
        tela::digita(cad->Edit4, "MESTRE D'OBRAS");
        cad->BitBtn1->click();
        EXPECT_FALSE(cad->isVisible());
    });
    Edit8->setFocus();
    tela::tecla(Edit8, Qt::Key_Insert);
    // The new record's code, 13, is written into the field.
    EXPECT_EQ(Edit8->text(), "13");
    EXPECT_EQ(banco::valor("select descricao from profissao where codigo=13"), "MESTRE D'OBRAS");
    EXPECT_TRUE(enviados("myucodigo").isEmpty()) << "the new code comes from the connection";
    sai(Edit8, outro);
    EXPECT_EQ(Edit7->text(), "MESTRE D'OBRAS");

    // Leaving the edit window without saving empties the field.
    campo->acaoCadastrar()->trigger();
    EXPECT_EQ(Edit8->text(), "");

    // F2: the lookup without a search text.
    tela::quandoAbrir<Tfrmlocprofissao>("frmlocprofissao", [](Tfrmlocprofissao* l) {
        EXPECT_EQ(l->auxp->text(), "");
        EXPECT_EQ(listadas(*l), "ENFERMEIRO|MESTRE D'OBRAS|PEDREIRO");
    });
    ativa(&janela);
    Edit8->setFocus();
    tela::tecla(Edit8, Qt::Key_F2);
    // No search text lists every active profession; ENFERMEIRO is current on closing, so its code
    // 3 comes back.
    EXPECT_EQ(Edit8->text(), "3");
    // Every window opened in this test, in order: both edit windows and the lookup.
    EXPECT_EQ(tela::janelasAbertas(), QStringList({ "frmcadprofissao", "frmcadprofissao", "frmlocprofissao" }));
}

// ---------------------------------------------------------------------------
// Declared edit window: a list filled at run time and a value the window computes

/// A window whose level list is filled by the caller and whose "marca" is the
/// name's first letter, asked of the window by name.
class EdicaoComLista : public EdicaoDeclarada {
public:
    // Built once on first call; the reference given to the base class stays valid for the
    // program's lifetime.
    static const Edicao& edicao()
    {
        // Field Edit2 writes nome and the code list edit4 writes nivel; after them, marca is taken
        // from the window by name through valorCalculado.
        static const Edicao e {
            .campos = { { "Edit2", "Nome", Texto(), "nome" }, { "edit4", "Nível", ListaCodigos(), "nivel" } },
            .escrita = { .insercao = "INSERT INTO t (codigo, nome, nivel, marca) VALUES (NULL, ",
                .alteracao = "UPDATE t SET ",
                .colunas = { "nivel", " marca" },
                .nomeados = { { "marca", calculado("marca") } },
                .chave = " WHERE Codigo=",
                .escreveChave = [](const QString& c) { return inteiroSql(c, "Código"); } },
            .foco = "Edit2",
        };
        return e;
    }
    EdicaoComLista()
        : EdicaoDeclarada(cadastroProfissao(), edicao(), nullptr)
    {
    }

protected:
    // "marca" is the first letter of the name field: "JOSE" gives "J", an empty name gives "". Any
    // other name goes to the base class, which gives empty text for an unknown one.
    ValorSql valorCalculado(const QString& nome) const override
    {
        if (nome == "marca")
            return { campo("Edit2")->valor().left(1) };
        return EdicaoDeclarada::valorCalculado(nome);
    }
};

TEST(EdicaoDeclarada, RuntimeListShowsTheStoredCodeAndWritesTheCode)
{
    EdicaoComLista janela;
    auto* nivel = janela.controle<QComboBox>("edit4");
    CampoEdicao* campo = janela.campo("edit4");
    ASSERT_NE(nivel, nullptr);
    // Items read "code | label"; the code before the bar is what the field stores and writes.
    campo->defineItens({ "1 | SUPERVISOR", "12 | SECRETARIA" });
    janela.limpar();
    // Clearing for a new record selects no item, and the field counts as empty.
    EXPECT_EQ(nivel->currentIndex(), -1) << "a new record gets no item";
    EXPECT_TRUE(campo->vazio());

    struct Caso {
        const char* guardado;
        int item;
        const char* valor;
    } casos[] = { { "12", 1, "12" }, { " 1 ", 0, "1" }, { "2", -1, "" }, { "", -1, "" } };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.guardado);
        // Setting "1" first shows each stored value replaces the previous choice instead of
        // keeping it when it does not match.
        campo->defineValor("1");
        campo->defineValor(c.guardado);
        EXPECT_EQ(nivel->currentIndex(), c.item);
        EXPECT_EQ(campo->valor(), c.valor);
    }

    // Filled again, the list keeps the chosen code wherever it now is, or shows none.
    campo->defineValor("12");
    campo->defineItens({ "12 | SECRETARIA", "13 | TESOURARIA" });
    // Refilling the list keeps code 12 selected at its new index 0.
    EXPECT_EQ(nivel->currentIndex(), 0);
    campo->defineItens({ "13 | TESOURARIA" });
    // With 12 gone from the list, no item is shown.
    EXPECT_EQ(nivel->currentIndex(), -1);
}

TEST(EdicaoDeclarada, ComputedValuesComeFromTheWindowAndTheKeyAsItsWriterWritesIt)
{
    EdicaoComLista janela;
    janela.campo("edit4")->defineItens({ "13 | TESOURARIA" });
    // Code 13 is chosen from a list holding only that item.
    janela.campo("edit4")->defineValor("13");
    janela.controle<QLineEdit>("Edit2")->setText("JOSE");
    const auto valor = [&](const Fonte& f) { return janela.valorDe(f); };
    const Escrita& e = EdicaoComLista::edicao().escrita;
    const auto& campos = EdicaoComLista::edicao().campos;
    EXPECT_EQ(
        sqlInclusao(e, campos, valor), "INSERT INTO t (codigo, nome, nivel, marca) VALUES (NULL, 'JOSE','13','J')");
    EXPECT_EQ(sqlAlteracao(e, campos, valor, "7"), "UPDATE t SET nivel='13', marca='J' WHERE Codigo=7");
    // A computed name the window does not know gives empty text.
    EXPECT_TRUE(janela.valorDe(calculado("outro")).texto.isEmpty());
}

} // namespace
