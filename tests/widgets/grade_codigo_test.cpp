// Grids filled by code: merged multi-level titles, cells, keys, the footer,
// the two views kept in step, and the item lines of a movement window.
#include <vector>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "data/erro.h"
#include "support/tela.h"
#include "widgets/cabecalho_niveis.h"
#include "widgets/grade_codigo.h"
#include "widgets/lista_itens.h"

// Cells read in the failure messages.
static void PrintTo(const CelulaTitulo& c, std::ostream* os)
{
    *os << "{nivel " << c.nivel << ", coluna " << c.coluna << ", colunas " << c.colunas << ", niveis " << c.niveis
        << ", \"" << c.texto.toStdString() << "\"}";
}

namespace {

using Celulas = std::vector<CelulaTitulo>;

// mesclaTitulos splits each title on '|' into levels and returns the cells {nivel, coluna,
// colunas, niveis, texto} ordered by level, then column; neighbours merge only when they share the
// text and the same parent cell.
TEST(MesclaTitulos, TitlesToMergedCells)
{
    struct Caso {
        const char* nome;
        QStringList titulos;
        Celulas celulas;
    };
    // In the summary case "Nº" has one part while the others have three, so it is one cell
    // spanning niveis 3; "Código" has two parts, so its last part covers levels 1 and 2.
    const std::vector<Caso> casos = {
        { "no columns", {}, {} },
        { "one level: equal neighbours merge, equal texts apart do not", { "A", "A", "B", "A" },
            { { 0, 0, 2, 1, "A" }, { 0, 2, 1, 1, "B" }, { 0, 3, 1, 1, "A" } } },
        { "roll call: two levels, ';' breaks the line",
            { "Aluno|Código", "Aluno|Nome", "Registro de Presença|Sáb 01;04/04/15",
                "Registro de Presença|Sáb 02;11/04/15" },
            { { 0, 0, 2, 1, "Aluno" }, { 0, 2, 2, 1, "Registro de Presença" }, { 1, 0, 1, 1, "Código" },
                { 1, 1, 1, 1, "Nome" }, { 1, 2, 1, 1, "Sáb 01\n04/04/15" }, { 1, 3, 1, 1, "Sáb 02\n11/04/15" } } },
        { "summary: a short title fills the levels below it; groups never cross their parent",
            { "Nº", "Classe|Código", "Classe|Alunos", "Sáb 01|Presença|Num.", "Sáb 01|Presença|Per%",
                "Sáb 02|Presença|Num.", "Sáb 02|Presença|Per%", "Sáb 02|Estudo|Num." },
            { { 0, 0, 1, 3, "Nº" }, { 0, 1, 2, 1, "Classe" }, { 0, 3, 2, 1, "Sáb 01" }, { 0, 5, 3, 1, "Sáb 02" },
                { 1, 1, 1, 2, "Código" }, { 1, 2, 1, 2, "Alunos" }, { 1, 3, 2, 1, "Presença" },
                { 1, 5, 2, 1, "Presença" }, { 1, 7, 1, 1, "Estudo" }, { 2, 3, 1, 1, "Num." }, { 2, 4, 1, 1, "Per%" },
                { 2, 5, 1, 1, "Num." }, { 2, 6, 1, 1, "Per%" }, { 2, 7, 1, 1, "Num." } } },
        { "an equal text below merges only over the same columns", { "A|A", "A|B" },
            { { 0, 0, 2, 1, "A" }, { 1, 0, 1, 1, "A" }, { 1, 1, 1, 1, "B" } } },
        { "four levels, empty texts merge like any other", { "T|x|y|z", "T|x|y|w", "|", "|" },
            { { 0, 0, 2, 1, "T" }, { 0, 2, 2, 4, "" }, { 1, 0, 2, 1, "x" }, { 2, 0, 2, 1, "y" }, { 3, 0, 1, 1, "z" },
                { 3, 1, 1, 1, "w" } } },
    };
    // Each failure message names the case, and PrintTo shows the cells.
    for (const Caso& c : casos)
        EXPECT_EQ(mesclaTitulos(c.titulos), c.celulas) << c.nome;
}

// Gives two student columns plus one per Sabbath, so colunasChamada(10) has 12 columns; k is
// padded for the day name but not for the date, so k=1 gives "Sáb 01;1/04/15".
std::vector<ColunaCodigo> colunasChamada(int sabados)
{
    std::vector<ColunaCodigo> colunas
        = { { "Aluno|Código", 40, Qt::AlignCenter }, { "Aluno|Nome", 250, Qt::AlignLeft | Qt::AlignVCenter } };
    for (int k = 1; k <= sabados; ++k)
        colunas.push_back(
            { QStringLiteral("Registro de Presença|Sáb %1;%2/04/15").arg(k, 2, 10, QLatin1Char('0')).arg(k), 50,
                Qt::AlignCenter });
    return colunas;
}

// A roll-call grid: two fixed columns, ten Sabbaths, forty students.
class Grade : public ::testing::Test {
protected:
    // Twelve columns with the first two fixed, and 40 rows holding only code and name, so every
    // Sabbath cell starts empty. The window is made active so key clicks reach the focused view.
    void SetUp() override
    {
        m_grade.defineColunas(colunasChamada(10));
        m_grade.defineColunasFixas(2);
        for (int l = 0; l < 40; ++l)
            m_grade.modelo()->adicionaLinha({ QString::number(100 + l), QStringLiteral("ALUNO %1").arg(l) });
        m_grade.resize(500, 300);
        m_grade.show();
        QApplication::setActiveWindow(&m_grade);
        tela::processa();
    }
    QModelIndex indice(int l, int c) const { return m_grade.modelo()->index(l, c); }
    // Columns 0 and 1 are drawn by the fixed view and the rest by the scrolling view; tests that
    // click or read geometry must pick the view that shows the column.
    QTableView* visaoDe(int coluna) const { return coluna < 2 ? m_grade.visaoFixa() : m_grade.visao(); }

    GradeCodigo m_grade;
};

// Editability has a default per column that a single cell can override either way; only edits that
// are allowed change the text and emit celulaEditada.
TEST_F(Grade, CellsEditableByColumnOrOneByOne)
{
    ModeloGradeCodigo* m = m_grade.modelo();
    std::vector<ColunaCodigo> colunas = colunasChamada(2);
    colunas[3].editavel = true;
    // Setting columns again drops the 40 rows from SetUp, so the two rows added next are the only
    // ones.
    m_grade.defineColunas(colunas);
    m->adicionaLinha({ "1", "ANA", "P", "F" });
    m->adicionaLinha({ "2", "BIA" });
    m->defineEditavel(0, 2, true); // opened in a read-only column
    m->defineEditavel(1, 3, false); // closed in an editable column
    EXPECT_EQ(m->rowCount(), 2) << "new columns start without rows";

    struct Caso {
        int linha, coluna;
        bool editavel;
    };
    QSignalSpy editadas(&m_grade, &GradeCodigo::celulaEditada);
    // Column 1 is read-only, column 2 is opened only at (0,2) and column 3 is closed only at
    // (1,3), so exactly two setData calls succeed and the spy counts 2.
    for (const Caso c : { Caso { 0, 1, false }, { 0, 2, true }, { 1, 2, false }, { 0, 3, true }, { 1, 3, false } }) {
        const QModelIndex i = indice(c.linha, c.coluna);
        EXPECT_EQ(bool(m->flags(i) & Qt::ItemIsEditable), c.editavel) << c.linha << "," << c.coluna;
        const QString antes = m->texto(c.linha, c.coluna);
        EXPECT_EQ(m->setData(i, "X"), c.editavel);
        EXPECT_EQ(m->texto(c.linha, c.coluna), c.editavel ? "X" : antes);
    }
    EXPECT_EQ(editadas.count(), 2);
    m->defineTexto(1, 2, "J"); // set by code: no edit signal
    EXPECT_EQ(editadas.count(), 2);

    // Typed by the user: the key opens the editor, Enter writes it back.
    m_grade.defineCelulaAtual(0, 3);
    // On an editable cell a printable key opens a QLineEdit editor holding it, and Return commits
    // "7" as the third celulaEditada with row 0, column 3.
    QTest::keyClick(m_grade.visao(), Qt::Key_7);
    auto* editor = m_grade.visao()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Return);
    tela::processa();
    EXPECT_EQ(m->texto(0, 3), "7");
    ASSERT_EQ(editadas.count(), 3);
    EXPECT_EQ(editadas.last(), (QList<QVariant> { 0, 3 }));
}

// The display role shows "\r\n" as "\n" while the edit role keeps the stored text; fixed columns
// get kFundoFixo unless a cell has its own background, and a cell with no colour returns an empty
// QVariant.
TEST_F(Grade, CellTextsAndColours)
{
    ModeloGradeCodigo* m = m_grade.modelo();
    m->defineTexto(0, 1, "Nome: ANA\r\nFone Res: 1234");
    m->defineFundo(1, 0, QColor(0, 128, 0));
    m->defineCorTexto(1, 2, Qt::red);
    struct Caso {
        int linha, coluna, papel;
        QVariant esperado;
    };
    const std::vector<Caso> casos = {
        { 0, 1, Qt::DisplayRole, "Nome: ANA\nFone Res: 1234" },
        { 0, 1, Qt::EditRole, "Nome: ANA\r\nFone Res: 1234" },
        { 0, 0, Qt::BackgroundRole, ModeloGradeCodigo::kFundoFixo },
        { 1, 0, Qt::BackgroundRole, QColor(0, 128, 0) },
        { 0, 2, Qt::BackgroundRole, QVariant() },
        { 1, 2, Qt::ForegroundRole, QColor(Qt::red) },
        { 0, 0, Qt::TextAlignmentRole, QVariant::fromValue(Qt::Alignment(Qt::AlignCenter)) },
    };
    for (const Caso& c : casos)
        EXPECT_EQ(m->data(indice(c.linha, c.coluna), c.papel), c.esperado)
            << c.linha << "," << c.coluna << " role " << c.papel;
    // linha returns the stored texts with "" for cells never set.
    EXPECT_EQ(m->linha(0).mid(0, 3), (QStringList { "100", "Nome: ANA\r\nFone Res: 1234", "" }));
    // Vertical header section 4 is shown as 5.
    EXPECT_EQ(m->headerData(4, Qt::Vertical).toInt(), 5) << "gutter numbers from 1";

    // Without fixed columns the yellow goes; a cell's own colour never does.
    m_grade.defineColunasFixas(0);
    EXPECT_EQ(m->data(indice(0, 0), Qt::BackgroundRole), QVariant());
    EXPECT_EQ(m->data(indice(1, 0), Qt::BackgroundRole), QColor(0, 128, 0));
}

// On a read-only cell a key is not edited but sent as teclaCelula(row, column, key, text); the
// handler here writes it uppercased and moves down one row, so four keys from row 3 fill rows 3 to
// 6 and leave row 7 current.
TEST_F(Grade, KeysAndDoubleClicksReachTheWindow)
{
    QSignalSpy teclas(&m_grade, &GradeCodigo::teclaCelula);
    QSignalSpy cliques(&m_grade, &GradeCodigo::duploClique);
    ModeloGradeCodigo* m = m_grade.modelo();
    // The roll call's use: a mark typed on a Sabbath cell, and on to the next student.
    QObject::connect(&m_grade, &GradeCodigo::teclaCelula, [&](int linha, int coluna, int, const QString& texto) {
        m->defineTexto(linha, coluna, texto.toUpper());
        m_grade.defineCelulaAtual(linha + 1, coluna);
    });
    m_grade.defineCelulaAtual(3, 4);
    for (const char* marca : { "p", "f", "j", " " })
        QTest::keyClicks(m_grade.visao(), marca);
    EXPECT_EQ((QStringList { m->texto(3, 4), m->texto(4, 4), m->texto(5, 4), m->texto(6, 4) }),
        (QStringList { "P", "F", "J", " " }));
    EXPECT_EQ(m_grade.linhaAtual(), 7);
    ASSERT_EQ(teclas.count(), 4);
    EXPECT_EQ(teclas.first(), (QList<QVariant> { 3, 4, int(Qt::Key_P), "p" }));
    EXPECT_EQ(m_grade.visao()->findChild<QLineEdit*>(), nullptr) << "a read-only cell opens no editor";

    // Navigation and Ctrl+Delete are not the window's keys.
    teclas.clear();
    // Down, Up, Right, Home and Ctrl+Delete are handled by the grid itself and emit nothing.
    for (Qt::Key tecla : { Qt::Key_Down, Qt::Key_Up, Qt::Key_Right, Qt::Key_Home })
        QTest::keyClick(m_grade.visao(), tecla);
    QTest::keyClick(m_grade.visao(), Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(teclas.count(), 0);

    // A double click on a fixed cell and on a scrolling one.
    for (auto [linha, coluna] : { std::pair { 2, 1 }, std::pair { 5, 3 } }) {
        QTableView* v = visaoDe(coluna);
        const QPoint ponto = v->visualRect(indice(linha, coluna)).center();
        // A widget double click is the second press of a click.
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, ponto);
        QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, ponto);
        ASSERT_FALSE(cliques.isEmpty());
        EXPECT_EQ(cliques.takeLast(), (QList<QVariant> { linha, coluna }));
    }
}

// Starting at row 2, column 0 in the fixed view, Right reaches column 2 and focus moves to the
// scrolling view, Left back to column 1 returns it; the row never changes.
TEST_F(Grade, ArrowsCrossTheFixedColumns)
{
    m_grade.defineCelulaAtual(2, 0);
    m_grade.visaoFixa()->setFocus();
    struct Passo {
        Qt::Key tecla;
        int coluna;
        bool naFixa;
    };
    for (const Passo p : { Passo { Qt::Key_Right, 1, true }, { Qt::Key_Right, 2, false }, { Qt::Key_Right, 3, false },
             { Qt::Key_Left, 2, false }, { Qt::Key_Left, 1, true }, { Qt::Key_Left, 0, true } }) {
        QTest::keyClick(QApplication::focusWidget(), p.tecla);
        EXPECT_EQ(m_grade.colunaAtual(), p.coluna);
        EXPECT_EQ(m_grade.linhaAtual(), 2);
        EXPECT_EQ(m_grade.visaoFixa()->hasFocus(), p.naFixa) << "column " << p.coluna;
    }
}

// Tab enters the grid at its scrolling view and one more Tab leaves it, so the fixed view is not a
// tab stop of its own; Backtab from the next field comes back to the scrolling view.
TEST(GradeFoco, TabEntersAndLeavesTheGridOnce)
{
    QWidget janela;
    auto* antes = new QLineEdit(&janela);
    auto* grade = new GradeCodigo(&janela);
    auto* depois = new QLineEdit(&janela);
    auto* layout = new QVBoxLayout(&janela);
    for (QWidget* w : { static_cast<QWidget*>(antes), static_cast<QWidget*>(grade), static_cast<QWidget*>(depois) })
        layout->addWidget(w);
    grade->defineColunas(colunasChamada(3));
    grade->defineColunasFixas(2);
    grade->modelo()->adicionaLinha({ "1", "ANA" });
    janela.show();
    QApplication::setActiveWindow(&janela);
    antes->setFocus();
    tela::processa();
    QTest::keyClick(antes, Qt::Key_Tab);
    EXPECT_TRUE(grade->visao()->hasFocus());
    QTest::keyClick(grade->visao(), Qt::Key_Tab);
    EXPECT_TRUE(depois->hasFocus());
    QTest::keyClick(depois, Qt::Key_Backtab);
    EXPECT_TRUE(grade->visao()->hasFocus());
}

// With 40-pixel rows, making row 30 current scrolls the scrolling view down, and the fixed view
// must show the same top row at the same positions.
TEST_F(Grade, BothViewsShowTheSameRows)
{
    // Equal headers, so the rows line up; the fixed part follows the vertical scroll.
    EXPECT_EQ(m_grade.visaoFixa()->horizontalHeader()->height(), m_grade.visao()->horizontalHeader()->height());
    m_grade.defineAlturaLinhas(40);
    m_grade.defineCelulaAtual(30, 5);
    tela::processa();
    const int topo = m_grade.visao()->rowAt(0);
    EXPECT_GT(topo, 0);
    EXPECT_EQ(m_grade.visaoFixa()->rowAt(0), topo);
    EXPECT_EQ(m_grade.visaoFixa()->rowViewportPosition(30), m_grade.visao()->rowViewportPosition(30));
    EXPECT_EQ(m_grade.visao()->rowHeight(39), 40);
    // Scrolling sideways leaves the fixed columns in place.
    const int antes = m_grade.visaoFixa()->columnViewportPosition(1);
    // Scrolling the scrolling view fully to the right must leave the fixed view's column 1 where
    // it was.
    m_grade.visao()->horizontalScrollBar()->setValue(m_grade.visao()->horizontalScrollBar()->maximum());
    EXPECT_EQ(m_grade.visaoFixa()->columnViewportPosition(1), antes);
    // Wrapped text fits its row.
    m_grade.modelo()->defineTexto(0, 1, "uma\r\nduas\r\ntres\r\nquatro linhas");
    m_grade.ajustaAlturas();
    // Four lines after ajustaAlturas need at least four font heights, and both views keep the same
    // row height.
    EXPECT_GE(m_grade.visao()->rowHeight(0), 4 * m_grade.fontMetrics().height());
    EXPECT_EQ(m_grade.visaoFixa()->rowHeight(0), m_grade.visao()->rowHeight(0));
}

// Rows given all at once replace the old ones, colours and editability
// included, in one reset (no row-by-row signals); both views take the rows
// at the grid's row height.
TEST_F(Grade, RowsReplacedAtOnce)
{
    ModeloGradeCodigo* m = m_grade.modelo();
    m_grade.defineAlturaLinhas(40);
    m->defineFundo(0, 1, Qt::red);
    QSignalSpy inseridas(m, &QAbstractItemModel::rowsInserted);
    QSignalSpy reinicios(m, &QAbstractItemModel::modelReset);
    // The first row has 13 values for 12 columns and the second only one; the second comes back
    // padded with "" to all 12 columns, and the red set on (0,1) before the replace is gone.
    m->defineLinhas({ { "7", "ANA", "P", "F", "mais que as colunas", "", "", "", "", "", "", "", "X" }, { "8" } });
    tela::processa();
    EXPECT_EQ(inseridas.count(), 0);
    EXPECT_EQ(reinicios.count(), 1);
    EXPECT_EQ(m->rowCount(), 2);
    EXPECT_EQ(m->linha(0).mid(0, 4), QStringList({ "7", "ANA", "P", "F" }));
    EXPECT_EQ(m->linha(1), QStringList({ "8", "", "", "", "", "", "", "", "", "", "", "" }));
    EXPECT_FALSE(m->data(indice(0, 1), Qt::BackgroundRole).value<QColor>() == QColor(Qt::red));
    EXPECT_EQ(m_grade.visao()->rowHeight(1), 40);
    EXPECT_EQ(m_grade.visaoFixa()->rowHeight(1), 40);
    // An empty list leaves no rows, not a placeholder line.
    m->defineLinhas({});
    EXPECT_EQ(m->rowCount(), 0);
}

// The footer holds one text per column; a column outside the grid is ignored and emits no
// rodapeMudou, so the spy counts 2 for the three calls.
TEST_F(Grade, Footer)
{
    ModeloGradeCodigo* m = m_grade.modelo();
    QSignalSpy mudou(m, &ModeloGradeCodigo::rodapeMudou);
    m->defineRodape(3, "12");
    m->defineRodape(1, "Total");
    m->defineRodape(99, "fora"); // no such column
    EXPECT_EQ(mudou.count(), 2);
    EXPECT_EQ((QStringList { m->rodape(0), m->rodape(1), m->rodape(3), m->rodape(11), m->rodape(99) }),
        (QStringList { "", "Total", "12", "", "" }));
    // Rows come and go; the footer is the window's to recount.
    m->removeLinha(0);
    // Footer texts are not recalculated when rows change, so "12" stays after every row is
    // removed.
    m->limpaLinhas();
    EXPECT_EQ(m->rodape(3), "12");
    // New columns start with an empty footer.
    m_grade.defineColunas(colunasChamada(3));
    EXPECT_EQ(m->rodape(3), "");
    EXPECT_EQ(m->rowCount(), 0);
}

// ---------------------------------------------------------------- sample picture

// The summary's shape: three fixed class columns, then per Sabbath a count and
// a percentage for attendance and for two activities, and a footer of sums.
TEST(AmostraGrade, ThreeLevelSummaryRendersAndIsSaved)
{
    // Columns: 3 fixed, then per Sabbath and per item a count and a percentage, 3 + 4 × 3 × 2 = 27
    // in all, with three title levels.
    GradeCodigo grade;
    std::vector<ColunaCodigo> colunas = { { "Nº", 30, Qt::AlignCenter }, { "Classe", 130 }, { "Professor", 120 } };
    const QStringList sabados = { "04/04", "11/04", "18/04", "25/04" };
    const QStringList itens = { "Presentes", "Estudo;diário", "Visitas" };
    for (const QString& dia : sabados)
        for (const QString& item : itens) {
            colunas.push_back({ dia + "|" + item + "|Qtd", 38, Qt::AlignCenter });
            colunas.push_back({ dia + "|" + item + "|%", 42, Qt::AlignCenter });
        }
    grade.defineColunas(colunas);
    grade.defineColunasFixas(3);
    grade.defineRodapeVisivel(true);
    const QStringList classes = { "Jovens", "Adultos A", "Adultos B", "Casais", "Visitantes", "Primários", "Juvenis" };
    std::vector<int> somas(colunas.size(), 0);
    for (int l = 0; l < classes.size(); ++l) {
        QStringList linha = { QString::number(l + 1).rightJustified(3, u'0'), classes[l],
            QStringLiteral("Professor %1").arg(QChar(u'A' + l)) };
        // Even offsets from 3 are counts and the next column is the percentage; for row 0 at
        // column 3 the count is (0 + 9) % 12 + 1 = 10 and the percentage 10 × 100 / 12 = 83, shown
        // as "83%". Only counts are summed into the footer.
        for (size_t c = 3; c < colunas.size(); c += 2) {
            const int quantidade = (l * 7 + static_cast<int>(c) * 3) % 12 + 1;
            somas[c] += quantidade;
            linha << QString::number(quantidade) << QStringLiteral("%1%").arg(quantidade * 100 / 12);
        }
        grade.modelo()->adicionaLinha(linha);
    }
    grade.modelo()->defineRodape(2, "Total");
    for (size_t c = 3; c < colunas.size(); c += 2)
        grade.modelo()->defineRodape(static_cast<int>(c), QString::number(somas[c]));
    grade.resize(900, 330);
    grade.show();
    tela::processa();
    // With no current cell, no highlight changes the background pixels read below.
    grade.visao()->selectionModel()->clearCurrentIndex();
    tela::processa();

    const QImage imagem = grade.grab().toImage();
    // Reads the grabbed picture 3 pixels inside the top right corner of a cell, mapping the view's
    // coordinates into the grid's.
    auto ponto = [&](QTableView* v, int linha, int coluna) {
        const QRect r = v->visualRect(grade.modelo()->index(linha, coluna));
        return imagem.pixelColor(v->viewport()->mapTo(&grade, QPoint(r.right() - 3, r.top() + 3)));
    };
    EXPECT_EQ(ponto(grade.visaoFixa(), 0, 1), ModeloGradeCodigo::kFundoFixo) << "fixed columns are pale yellow";
    EXPECT_EQ(ponto(grade.visaoFixa(), 1, 2), ModeloGradeCodigo::kFundoFixo) << "on every row";
    EXPECT_EQ(ponto(grade.visao(), 0, 4), QColor(Qt::white));
    // Row 1 is an alternate row, so its scrolling cell is grey while row 0 is white; the fixed
    // columns keep the pale yellow on both.
    EXPECT_EQ(ponto(grade.visao(), 1, 4), QColor(238, 238, 238)) << "alternate rows are grey";

    // The top level of the first Sabbath is one cell over its six columns:
    // no section line where its columns meet, as there is on the bottom level.
    QHeaderView* titulos = grade.visao()->horizontalHeader();
    // One pixel left of column 4 is where columns 3 and 4 meet, both under "04/04"; 6 pixels
    // further left is still inside column 3, so at the top the colours match and at the bottom a
    // section line makes them differ.
    const int divisa = titulos->sectionViewportPosition(4) - 1;
    auto titulo = [&](int x, int y) { return imagem.pixelColor(titulos->viewport()->mapTo(&grade, QPoint(x, y))); };
    const int alto = 3, baixo = titulos->height() - 4;
    EXPECT_EQ(titulo(divisa, alto), titulo(divisa - 6, alto)) << "merged on top";
    EXPECT_NE(titulo(divisa, baixo), titulo(divisa - 6, baixo)) << "separate at the bottom";

    // Saved in the working folder for a look by eye.
    EXPECT_TRUE(imagem.save("grade_codigo.png"));
}

// ---------------------------------------------------------------- item lines

std::vector<ColunaCodigo> colunasItens()
{
    return { { "Quant.", 100, Qt::AlignCenter }, { "Material", 120, Qt::AlignCenter },
        { "Descrição", 400, Qt::AlignLeft | Qt::AlignVCenter },
        { "Total R$", 150, Qt::AlignRight | Qt::AlignVCenter } };
}

TEST(ListaItens, AddChangeRemoveAndTotal)
{
    // A new list always shows one empty line; the totals traced below come from the "Total R$"
    // values, written with '.' for thousands and ',' for decimals.
    ListaItens lista(colunasItens(), 3);
    QSignalSpy totais(&lista, &ListaItens::totalMudou);
    EXPECT_TRUE(lista.vazia());
    EXPECT_EQ(lista.modelo()->rowCount(), 1) << "a new list shows one empty line";
    EXPECT_EQ(lista.totalTexto(), "0,00");

    EXPECT_EQ(lista.inclui({ "3", "12", "LIÇÃO", "10,00" }), 0) << "the first line fills the empty one";
    EXPECT_EQ(lista.inclui({ "1", "7", "BÍBLIA", "1.234,56" }), 1);
    // A blank value adds nothing: 10,00 + 1.234,56 + 5,50 = 1.250,06.
    EXPECT_EQ(lista.inclui({ "2", "9", "", "" }), 2) << "a blank value is accepted and not summed";
    EXPECT_EQ(lista.inclui({ "3", "12", "LIÇÃO", "5,50" }), 3) << "the same material again";
    EXPECT_FALSE(lista.vazia());
    EXPECT_EQ(lista.linhaAtual(), 3);
    EXPECT_EQ(lista.totalTexto(), "1.250,06");
    EXPECT_EQ(totais.last().first().toString(), "1.250,06");

    // Changing and removing act on the current line.
    lista.defineCelulaAtual(1, 0);
    lista.alteraAtual({ "2", "7", "BÍBLIA", "2.000,00" });
    lista.excluiAtual(); // the changed line goes, the lines below move up
    ASSERT_EQ(lista.linhas().size(), 3u);
    EXPECT_EQ(lista.linhas()[1], (QStringList { "2", "9", "", "" }));
    EXPECT_EQ(lista.linhaAtual(), 1);
    EXPECT_EQ(lista.totalTexto(), "15,50");

    // The three lines left are removed one by one; after the last only the empty placeholder line
    // remains.
    for (int i = 0; i < 3; ++i)
        lista.excluiAtual();
    EXPECT_TRUE(lista.vazia());
    EXPECT_EQ(lista.modelo()->rowCount(), 1) << "removing the only line leaves the empty one";
    EXPECT_EQ(lista.totalTexto(), "0,00");
    EXPECT_EQ(totais.last().first().toString(), "0,00");

    lista.inclui({ "1", "5", "HINÁRIO", "40,00" });
    // After limpa, linhas is empty even though the view may still show a line.
    lista.limpa();
    EXPECT_TRUE(lista.vazia());
    EXPECT_TRUE(lista.linhas().empty());

    // A value that is no number is refused before the list changes.
    lista.inclui({ "1", "5", "HINÁRIO", "40,00" });
    // A value that is not a number throws EntradaInvalida on both adding and changing, and the
    // line and the total stay as they were.
    EXPECT_THROW(lista.inclui({ "1", "6", "REVISTA", "1,2,3" }), EntradaInvalida);
    EXPECT_THROW(lista.alteraAtual({ "1", "6", "REVISTA", "abc" }), EntradaInvalida);
    EXPECT_EQ(lista.linhas(), (std::vector<QStringList> { { "1", "5", "HINÁRIO", "40,00" } }));
    EXPECT_EQ(lista.totalTexto(), "40,00");
}

} // namespace
