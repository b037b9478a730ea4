/*
 * Builds a grid filled by code from one in-memory table model, two table views over it and a
 * painted footer line. ModeloGradeCodigo keeps the columns, the rows of cells (each with optional
 * colour, background and editability) and the footer texts, and reports every change through the
 * model's signals. GradeCodigo shows the first colunasFixas() columns, plus the row-number gutter,
 * in one view and the rest in the other. Each view hides the columns the other shows; they share
 * one selection model, and their vertical scroll bars are tied. The footer reads both views'
 * column positions at paint time and is repainted on scrolling, resizing and footer changes;
 * ajustaFixas must run after the columns or the fixed count change.
 */
#include "widgets/grade_codigo.h"

#include <algorithm>

#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QTableView>

#include "widgets/cabecalho_niveis.h"

namespace {

// Alternate row colour, set as the AlternateBase palette entry of each view.
const QColor kLinhaAlternada { 238, 238, 238 };
// Extra footer height above the font's line height.
constexpr int kMargemRodape = 6;
// Left and right inset of the footer text inside its cell.
constexpr int kMargemTexto = 2;

// Keys that never reach teclaCelula: they go to Qt's own handling or across to the other view.
// Bare modifier presses are included, so pressing Shift alone raises no signal.
bool teclaDeNavegacao(int tecla)
{
    switch (tecla) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
        return true;
    default:
        return false;
    }
}

} // namespace

// ---------------------------------------------------------------- model

ModeloGradeCodigo::ModeloGradeCodigo(QObject* parent)
    : QAbstractTableModel(parent)
{
}

// A flat table: only the invisible root has rows, so a valid parent has none.
int ModeloGradeCodigo::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_linhas.size());
}

int ModeloGradeCodigo::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_colunas.size());
}

// Bounds check behind every accessor that takes a raw row and column; negatives and indices past
// the counts fail.
bool ModeloGradeCodigo::valida(int linha, int coluna) const
{
    return linha >= 0 && linha < rowCount() && coluna >= 0 && coluna < columnCount();
}

// No bounds check here; callers first pass valida or use an index they have just created, as
// adicionaLinha does.
ModeloGradeCodigo::Celula& ModeloGradeCodigo::celula(int linha, int coluna)
{
    return m_linhas[static_cast<size_t>(linha)][static_cast<size_t>(coluna)];
}

QVariant ModeloGradeCodigo::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !valida(index.row(), index.column()))
        return {};
    const Celula& c = m_linhas[static_cast<size_t>(index.row())][static_cast<size_t>(index.column())];
    switch (role) {
    case Qt::DisplayRole:
        // Display works on a copy with each "\r\n" turned into "\n", so the line breaks once;
        // EditRole hands the editor the stored text unchanged.
        return QString(c.texto).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    case Qt::EditRole:
        return c.texto;
    case Qt::TextAlignmentRole:
        // Alignment always comes from the column, never from the cell.
        return QVariant::fromValue(m_colunas[static_cast<size_t>(index.column())].alinhamento);
    case Qt::ForegroundRole:
        return c.cor.isValid() ? QVariant(c.cor) : QVariant();
    case Qt::BackgroundRole:
        // A cell's own background wins. Otherwise fixed columns get kFundoFixo, and the rest
        // return nothing so the view's alternating rows show through.
        if (c.fundo.isValid())
            return c.fundo;
        return index.column() < m_fixas ? QVariant(kFundoFixo) : QVariant();
    default:
        return {};
    }
}

bool ModeloGradeCodigo::setData(const QModelIndex& index, const QVariant& valor, int role)
{
    // Only EditRole writes on editable cells pass. celulaEditada is emitted only here, so
    // defineTexto and the other setters never raise it.
    if (role != Qt::EditRole || !index.isValid() || !editavel(index.row(), index.column()))
        return false;
    celula(index.row(), index.column()).texto = valor.toString();
    emit dataChanged(index, index);
    emit celulaEditada(index.row(), index.column());
    return true;
}

Qt::ItemFlags ModeloGradeCodigo::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (editavel(index.row(), index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant ModeloGradeCodigo::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // Rows are numbered from 1 in the gutter: section 0 shows 1.
    if (orientation == Qt::Vertical)
        return section + 1;
    return titulo(section);
}

void ModeloGradeCodigo::defineColunas(std::vector<ColunaCodigo> colunas)
{
    // A reset, because the column count changes; rows are dropped since their cell vectors were
    // sized for the old columns.
    beginResetModel();
    m_colunas = std::move(colunas);
    m_linhas.clear();
    m_rodape.clear();
    // The fixed count is cut to the new column count, e.g. 3 fixed over 2 new columns leaves 2.
    m_fixas = std::min(m_fixas, columnCount());
    endResetModel();
    emit rodapeMudou();
}

QString ModeloGradeCodigo::titulo(int coluna) const
{
    return coluna >= 0 && coluna < columnCount() ? m_colunas[static_cast<size_t>(coluna)].titulo : QString();
}

void ModeloGradeCodigo::defineColunasFixas(int n)
{
    // Clamped to the columns there are: n = 5 with 3 columns gives 3, and -1 gives 0. Only
    // backgrounds change, so one dataChanged covers the whole table; with no rows there is no
    // valid range to report.
    m_fixas = std::clamp(n, 0, columnCount());
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), { Qt::BackgroundRole });
}

int ModeloGradeCodigo::adicionaLinha(const QStringList& textos)
{
    // The new row's index is the old count, so rows always go at the end. Texts beyond columnCount
    // are dropped and missing ones stay empty.
    const int linha = rowCount();
    beginInsertRows({}, linha, linha);
    m_linhas.emplace_back(m_colunas.size());
    for (int c = 0; c < std::min(columnCount(), static_cast<int>(textos.size())); ++c)
        celula(linha, c).texto = textos[c];
    endInsertRows();
    return linha;
}

void ModeloGradeCodigo::removeLinha(int linha)
{
    // Out-of-range rows are ignored without a signal.
    if (linha < 0 || linha >= rowCount())
        return;
    beginRemoveRows({}, linha, linha);
    m_linhas.erase(m_linhas.begin() + linha);
    endRemoveRows();
}

void ModeloGradeCodigo::limpaLinhas()
{
    beginResetModel();
    m_linhas.clear();
    endResetModel();
}

void ModeloGradeCodigo::defineLinhas(const std::vector<QStringList>& linhas)
{
    beginResetModel();
    // Every row gets fresh cells (default colours, no editability of its own), then the texts are
    // filled as in adicionaLinha.
    m_linhas.assign(linhas.size(), std::vector<Celula>(m_colunas.size()));
    for (size_t l = 0; l < linhas.size(); ++l)
        for (int c = 0; c < std::min(columnCount(), static_cast<int>(linhas[l].size())); ++c)
            m_linhas[l][static_cast<size_t>(c)].texto = linhas[l][c];
    endResetModel();
}

QStringList ModeloGradeCodigo::linha(int linha) const
{
    // For an out-of-range row this returns one empty string per column, since texto gives empty
    // text for invalid cells.
    QStringList textos;
    for (int c = 0; c < columnCount(); ++c)
        textos.append(texto(linha, c));
    return textos;
}

void ModeloGradeCodigo::defineLinha(int linha, const QStringList& textos)
{
    // With no columns, index(linha, -1) would be invalid, so nothing is done. Missing texts blank
    // their cells, extra ones are dropped.
    if (linha < 0 || linha >= rowCount() || columnCount() == 0)
        return;
    for (int c = 0; c < columnCount(); ++c)
        celula(linha, c).texto = c < textos.size() ? textos[c] : QString();
    emit dataChanged(index(linha, 0), index(linha, columnCount() - 1));
}

QString ModeloGradeCodigo::texto(int linha, int coluna) const
{
    return valida(linha, coluna) ? m_linhas[static_cast<size_t>(linha)][static_cast<size_t>(coluna)].texto : QString();
}

void ModeloGradeCodigo::celulaMudou(int linha, int coluna)
{
    // Repaints one cell; every per-cell setter below ends here.
    const QModelIndex i = index(linha, coluna);
    emit dataChanged(i, i);
}

void ModeloGradeCodigo::defineTexto(int linha, int coluna, const QString& texto)
{
    if (!valida(linha, coluna))
        return;
    celula(linha, coluna).texto = texto;
    celulaMudou(linha, coluna);
}

void ModeloGradeCodigo::defineCorTexto(int linha, int coluna, const QColor& cor)
{
    if (!valida(linha, coluna))
        return;
    // An invalid QColor makes data() return nothing for ForegroundRole, so the view's own text
    // colour comes back.
    celula(linha, coluna).cor = cor;
    celulaMudou(linha, coluna);
}

void ModeloGradeCodigo::defineFundo(int linha, int coluna, const QColor& cor)
{
    if (!valida(linha, coluna))
        return;
    celula(linha, coluna).fundo = cor;
    celulaMudou(linha, coluna);
}

void ModeloGradeCodigo::defineEditavel(int linha, int coluna, bool editavel)
{
    if (!valida(linha, coluna))
        return;
    celula(linha, coluna).editavel = editavel;
    celulaMudou(linha, coluna);
}

bool ModeloGradeCodigo::editavel(int linha, int coluna) const
{
    if (!valida(linha, coluna))
        return false;
    const auto& propria = m_linhas[static_cast<size_t>(linha)][static_cast<size_t>(coluna)].editavel;
    // The cell's own setting overrides the column's: a column with editavel false plus
    // defineEditavel(l, c, true) gives an editable cell.
    return propria.value_or(m_colunas[static_cast<size_t>(coluna)].editavel);
}

QString ModeloGradeCodigo::rodape(int coluna) const
{
    // QStringList::value gives an empty string past the end, so columns never given a footer paint
    // blank.
    return m_rodape.value(coluna);
}

void ModeloGradeCodigo::defineRodape(int coluna, const QString& texto)
{
    if (coluna < 0 || coluna >= columnCount())
        return;
    // The list grows with blanks up to the column: setting column 3 on an empty footer leaves four
    // entries.
    while (m_rodape.size() <= coluna)
        m_rodape.append(QString());
    m_rodape[coluna] = texto;
    emit rodapeMudou();
}

void ModeloGradeCodigo::limpaRodape()
{
    m_rodape.clear();
    emit rodapeMudou();
}

// ---------------------------------------------------------------- views

// One of the grid's two views over the same model and selection: the fixed
// columns with the gutter, or the columns that scroll. Keys and double clicks
// of both reach the grid's signals.
class VisaoGrade : public QTableView {
public:
    VisaoGrade(GradeCodigo* grade, QWidget* parent)
        : QTableView(parent)
        , m_grade(grade)
    {
        // CabecalhoNiveis paints the multi-level titles in place of the plain header.
        setHorizontalHeader(new CabecalhoNiveis(this));
        setFrameShape(QFrame::NoFrame);
        setTabKeyNavigation(false);
        setWordWrap(true);
        setAlternatingRowColors(true);
        // Editing opens on a double click, the edit key or any typed key; keyPressEvent decides
        // which typed keys reach Qt.
        setEditTriggers(
            QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
        setSelectionMode(QAbstractItemView::SingleSelection);
        // The view's own sideways bar stays hidden; GradeCodigo shows m_barra under the footer and
        // ties it to this bar.
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QPalette p = palette();
        p.setColor(QPalette::AlternateBase, kLinhaAlternada);
        setPalette(p);
        verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
        horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
        // The header's viewport repaints on every sideways scroll, so its painting follows the
        // scrolled columns.
        connect(horizontalScrollBar(), &QScrollBar::valueChanged, horizontalHeader()->viewport(),
            qOverload<>(&QWidget::update));
        // Emitted for every double click, including one that opens an editor.
        connect(this, &QAbstractItemView::doubleClicked, grade,
            [grade](const QModelIndex& i) { emit grade->duploClique(i.row(), i.column()); });
    }

    // The other view; arrows that leave this one continue there.
    void defineVizinha(VisaoGrade* vizinha) { m_vizinha = vizinha; }

protected:
    void keyPressEvent(QKeyEvent* evento) override
    {
        // Ctrl+Delete is consumed here, so neither the view nor its parents act on it.
        if (evento->key() == Qt::Key_Delete && (evento->modifiers() & Qt::ControlModifier)) {
            evento->accept();
            return;
        }
        const QModelIndex atual = currentIndex();
        // Navigation keys first try to cross into the other view (only Left and Right can);
        // otherwise Qt moves within this view.
        if (teclaDeNavegacao(evento->key())) {
            if (!passaParaVizinha(evento, atual))
                QTableView::keyPressEvent(evento);
            return;
        }
        // With no current cell, or an editor open, Qt handles the key, so typing goes into the
        // editor.
        if (!atual.isValid() || state() == QAbstractItemView::EditingState) {
            QTableView::keyPressEvent(evento);
            return;
        }
        emit m_grade->teclaCelula(atual.row(), atual.column(), evento->key(), evento->text());
        // The handler may move the current cell. The views share one selection model, so the
        // scrolling view's current index is the grid's. The key opens an editor only if the cell
        // is unchanged and editable; otherwise it is swallowed, which stops the search by first
        // letter.
        const QModelIndex agora = m_grade->visao()->currentIndex();
        if (agora == atual && (model()->flags(agora) & Qt::ItemIsEditable))
            QTableView::keyPressEvent(evento);
        else
            evento->accept();
    }

private:
    bool passaParaVizinha(QKeyEvent* evento, const QModelIndex& atual)
    {
        // Only plain arrows cross; Shift or Ctrl arrows stay in this view.
        if (!atual.isValid() || !m_vizinha || evento->modifiers() != Qt::NoModifier)
            return false;
        int alvo = -1;
        if (evento->key() == Qt::Key_Left)
            alvo = atual.column() - 1;
        else if (evento->key() == Qt::Key_Right)
            alvo = atual.column() + 1;
        // Crosses only where the target column is hidden here and shown in the other view, that is
        // at the fixed boundary. With 2 fixed columns, Right on column 1 gives alvo 2, hidden in
        // the fixed view and shown in the scrolling one, so focus moves.
        if (alvo < 0 || alvo >= model()->columnCount() || !isColumnHidden(alvo) || m_vizinha->isColumnHidden(alvo))
            return false;
        const QModelIndex destino = model()->index(atual.row(), alvo);
        m_vizinha->setFocus(Qt::OtherFocusReason);
        m_vizinha->setCurrentIndex(destino);
        m_vizinha->scrollTo(destino);
        evento->accept();
        return true;
    }

    GradeCodigo* m_grade;
    VisaoGrade* m_vizinha = nullptr;
};

// The footer line: one cell under each column, lined up with the views and
// scrolled with them.
class RodapeGrade : public QWidget {
public:
    RodapeGrade(GradeCodigo* grade, QWidget* parent)
        : QWidget(parent)
        , m_grade(grade)
    {
        // One text line plus kMargemRodape.
        setFixedHeight(fontMetrics().height() + kMargemRodape);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().button());
        const ModeloGradeCodigo* modelo = m_grade->modelo();
        const QTableView* fixa = m_grade->visaoFixa();
        const QTableView* visao = m_grade->visao();
        // Left edge of the scrolling viewport in footer coordinates: mapped into the grid, minus
        // the footer's own x.
        const int inicioRolagem = visao->viewport()->mapTo(m_grade, QPoint(0, 0)).x() - x();
        for (int c = 0; c < modelo->columnCount(); ++c) {
            const bool fixaColuna = c < modelo->colunasFixas();
            const QTableView* v = fixaColuna ? fixa : visao;
            if (v->isColumnHidden(c) || v->columnWidth(c) <= 0)
                continue;
            // Each cell's left edge comes from the view that shows the column. This keeps the
            // footer in line with the gutter, the frame and the current scroll.
            const int esquerda = v->viewport()->mapTo(m_grade, QPoint(v->columnViewportPosition(c), 0)).x() - x();
            const QRect celula(esquerda, 0, v->columnWidth(c), height());
            p.save();
            // Scrolling columns are clipped to the scrolling viewport, so a column scrolled partly
            // out never paints over the fixed part.
            if (!fixaColuna)
                p.setClipRect(QRect(inicioRolagem, 0, visao->viewport()->width(), height()));
            p.setPen(palette().mid().color());
            p.drawRect(celula.adjusted(0, 0, -1, -1));
            p.setPen(palette().buttonText().color());
            // Only the horizontal part of the column's alignment is used; footer text is always
            // centred vertically.
            const Qt::Alignment horizontal
                = modelo->colunas()[static_cast<size_t>(c)].alinhamento & Qt::AlignHorizontal_Mask;
            p.drawText(
                celula.adjusted(kMargemTexto, 0, -kMargemTexto, 0), horizontal | Qt::AlignVCenter, modelo->rodape(c));
            p.restore();
        }
    }

private:
    GradeCodigo* m_grade;
};

// ---------------------------------------------------------------- grid

GradeCodigo::GradeCodigo(QWidget* parent)
    : QFrame(parent)
    , m_modelo(new ModeloGradeCodigo(this))
    , m_fixa(new VisaoGrade(this, this))
    , m_visao(new VisaoGrade(this, this))
    , m_rodape(new RodapeGrade(this, this))
    , m_barra(new QScrollBar(Qt::Horizontal, this))
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_fixa->setModel(m_modelo);
    m_visao->setModel(m_modelo);
    // The fixed view takes the scrolling view's selection model, so both views have one current
    // cell and one selection.
    m_fixa->setSelectionModel(m_visao->selectionModel());
    m_fixa->defineVizinha(m_visao);
    m_visao->defineVizinha(m_fixa);
    // Only the scrolling view shows a vertical bar; the fixed view follows it through the
    // connections below.
    m_fixa->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // One stop for Tab: the grid is entered at the scrolling view; the fixed
    // one is reached by a click or the arrows.
    m_fixa->setFocusPolicy(Qt::ClickFocus);
    // Focusing the grid focuses the scrolling view.
    setFocusProxy(m_visao);
    // The gutter appears only on the fixed view, at the far left.
    m_visao->verticalHeader()->hide();
    m_rodape->hide();
    m_barra->hide();

    // Layout: row 0 holds the fixed and scrolling views, row 1 the footer across both, row 2 the
    // bar under the scrolling view only. Column 1 stretches, so the fixed view keeps the width
    // ajustaLarguraFixa sets.
    auto* grade = new QGridLayout(this);
    grade->setContentsMargins(0, 0, 0, 0);
    grade->setSpacing(0);
    grade->addWidget(m_fixa, 0, 0);
    grade->addWidget(m_visao, 0, 1);
    grade->addWidget(m_rodape, 1, 0, 1, 2);
    grade->addWidget(m_barra, 2, 1);
    grade->setColumnStretch(1, 1);

    // Both views show the same rows at the same height.
    connect(
        m_visao->verticalScrollBar(), &QScrollBar::valueChanged, m_fixa->verticalScrollBar(), &QScrollBar::setValue);
    // This does not loop back, because a scroll bar signals valueChanged only when its value
    // actually changes.
    connect(
        m_fixa->verticalScrollBar(), &QScrollBar::valueChanged, m_visao->verticalScrollBar(), &QScrollBar::setValue);

    // The sideways bar sits under the scrolling columns only, below the footer.
    QScrollBar* propria = m_visao->horizontalScrollBar();
    // m_barra copies the range and steps of the hidden bar and shows only when there is something
    // to scroll.
    connect(propria, &QScrollBar::rangeChanged, this, [this, propria](int minimo, int maximo) {
        m_barra->setRange(minimo, maximo);
        m_barra->setPageStep(propria->pageStep());
        m_barra->setSingleStep(propria->singleStep());
        m_barra->setVisible(maximo > minimo);
    });
    connect(propria, &QScrollBar::valueChanged, m_barra, &QScrollBar::setValue);
    connect(m_barra, &QScrollBar::valueChanged, propria, &QScrollBar::setValue);
    connect(propria, &QScrollBar::valueChanged, m_rodape, qOverload<>(&QWidget::update));

    // A column resized in either view changes the fixed width and the footer's cell positions.
    for (QTableView* v : { static_cast<QTableView*>(m_fixa), static_cast<QTableView*>(m_visao) })
        connect(v->horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
            ajustaLarguraFixa();
            m_rodape->update();
        });
    connect(m_modelo, &ModeloGradeCodigo::rodapeMudou, m_rodape, qOverload<>(&QWidget::update));
    connect(m_modelo, &ModeloGradeCodigo::celulaEditada, this, &GradeCodigo::celulaEditada);
    // The gutter widens with the number of rows.
    connect(m_modelo, &QAbstractItemModel::rowsInserted, this, &GradeCodigo::ajustaLarguraFixa);
    connect(m_modelo, &QAbstractItemModel::rowsRemoved, this, &GradeCodigo::ajustaLarguraFixa);
    connect(m_modelo, &QAbstractItemModel::modelReset, this, &GradeCodigo::ajustaLarguraFixa);
    ajustaFixas();
}

GradeCodigo::~GradeCodigo()
{
    // QWidget deletes the views after this part of the object is gone, and
    // their scroll bars and headers still signal while they go.
    for (QTableView* v : { static_cast<QTableView*>(m_fixa), static_cast<QTableView*>(m_visao) }) {
        // Only horizontal bars and headers are cut, because only they feed lambdas that touch
        // m_barra, m_rodape and ajustaLarguraFixa.
        disconnect(v->horizontalScrollBar(), nullptr, this, nullptr);
        disconnect(v->horizontalHeader(), nullptr, this, nullptr);
    }
}

QTableView* GradeCodigo::visao() const
{
    return m_visao;
}
QTableView* GradeCodigo::visaoFixa() const
{
    return m_fixa;
}

void GradeCodigo::defineColunas(std::vector<ColunaCodigo> colunas)
{
    m_modelo->defineColunas(std::move(colunas));
    const auto& cols = m_modelo->colunas();
    for (int c = 0; c < static_cast<int>(cols.size()); ++c) {
        // Widths go to both views, since every column exists in both and is hidden in one.
        m_fixa->setColumnWidth(c, cols[static_cast<size_t>(c)].largura);
        m_visao->setColumnWidth(c, cols[static_cast<size_t>(c)].largura);
    }
    // New columns start shown in both views until ajustaFixas hides each one on one side.
    ajustaFixas();
}

void GradeCodigo::defineColunasFixas(int n)
{
    m_modelo->defineColunasFixas(n);
    ajustaFixas();
}

void GradeCodigo::ajustaFixas()
{
    // Each column is shown in exactly one view: 2 fixed of 5 leaves columns 0–1 in the fixed view
    // and 2–4 in the scrolling one.
    const int fixas = m_modelo->colunasFixas();
    for (int c = 0; c < m_modelo->columnCount(); ++c) {
        m_fixa->setColumnHidden(c, c >= fixas);
        m_visao->setColumnHidden(c, c < fixas);
    }
    ajustaLarguraFixa();
}

void GradeCodigo::ajustaLarguraFixa()
{
    int largura = 0;
    // The gutter counts only when it is visible, at the larger of its minimum and its size hint.
    if (!m_fixa->verticalHeader()->isHidden())
        largura += std::max(m_fixa->verticalHeader()->minimumWidth(), m_fixa->verticalHeader()->sizeHint().width());
    for (int c = 0; c < m_modelo->colunasFixas(); ++c)
        largura += m_fixa->columnWidth(c);
    // The fixed width is the gutter plus the fixed columns. A total of 0 (no fixed columns,
    // numbering off) hides the view.
    m_fixa->setFixedWidth(largura);
    m_fixa->setVisible(largura > 0);
    m_rodape->update();
}

void GradeCodigo::defineAlturaLinhas(int pixels)
{
    m_alturaFixa = pixels;
    for (QTableView* v : { static_cast<QTableView*>(m_fixa), static_cast<QTableView*>(m_visao) }) {
        // The header minimum is lowered when pixels is smaller, so Qt does not raise short rows.
        // The default height covers rows added later, and the loop covers existing ones.
        v->verticalHeader()->setMinimumSectionSize(std::min(pixels, v->verticalHeader()->minimumSectionSize()));
        v->verticalHeader()->setDefaultSectionSize(pixels);
        for (int l = 0; l < m_modelo->rowCount(); ++l)
            v->setRowHeight(l, pixels);
    }
}

void GradeCodigo::defineAlturaLinha(int linha, int pixels)
{
    // Both views get the height, so the row stays level across the fixed boundary.
    m_fixa->setRowHeight(linha, pixels);
    m_visao->setRowHeight(linha, pixels);
}

void GradeCodigo::ajustaAlturas()
{
    for (int l = 0; l < m_modelo->rowCount(); ++l) {
        // Each row starts at the default height, so it never ends shorter than that. Every cell is
        // measured at its own view's column width with wrapping, and the tallest wins.
        int altura = m_visao->verticalHeader()->defaultSectionSize();
        for (int c = 0; c < m_modelo->columnCount(); ++c) {
            const VisaoGrade* v = c < m_modelo->colunasFixas() ? m_fixa : m_visao;
            QStyleOptionViewItem opcao;
            opcao.initFrom(v);
            // Height 0 lets the delegate size from the text; the width makes it wrap at the column
            // width.
            opcao.rect = QRect(0, 0, v->columnWidth(c), 0);
            opcao.features |= QStyleOptionViewItem::WrapText;
            opcao.font = v->font();
            altura = std::max(altura,
                v->itemDelegateForIndex(m_modelo->index(l, c))->sizeHint(opcao, m_modelo->index(l, c)).height());
        }
        defineAlturaLinha(l, altura);
    }
}

void GradeCodigo::defineNumeracaoVisivel(bool visivel)
{
    m_fixa->verticalHeader()->setVisible(visivel);
    ajustaLarguraFixa();
}

void GradeCodigo::defineRodapeVisivel(bool visivel)
{
    m_rodape->setVisible(visivel);
}

void GradeCodigo::defineSelecaoLinhas(bool linhas)
{
    const auto modo = linhas ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems;
    // Both views change together, since they share one selection.
    m_fixa->setSelectionBehavior(modo);
    m_visao->setSelectionBehavior(modo);
}

int GradeCodigo::linhaAtual() const
{
    // The shared selection model makes this the current cell of the fixed columns too.
    return m_visao->currentIndex().row();
}

int GradeCodigo::colunaAtual() const
{
    return m_visao->currentIndex().column();
}

void GradeCodigo::defineCelulaAtual(int linha, int coluna)
{
    const QModelIndex destino = m_modelo->index(linha, coluna);
    if (!destino.isValid())
        return;
    // The cell is made current and scrolled to in the view that shows its column.
    VisaoGrade* v = coluna < m_modelo->colunasFixas() ? m_fixa : m_visao;
    // Focus is read before the move and only follows if it was already in the grid, so moves made
    // by code do not take focus from other controls.
    const bool focoNaGrade = m_fixa->hasFocus() || m_visao->hasFocus();
    v->setCurrentIndex(destino);
    v->scrollTo(destino);
    if (focoNaGrade)
        v->setFocus(Qt::OtherFocusReason);
}
