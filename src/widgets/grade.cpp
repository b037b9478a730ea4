#include "widgets/grade.h"

#include <algorithm>

#include <QHeaderView>
#include <QKeyEvent>

GradeConsulta::GradeConsulta(Consulta* consulta, std::vector<ColunaGrade> colunas, QWidget* parent)
    : QTableView(parent)
    , m_modelo(new ModeloConsulta(consulta, std::move(colunas), this))
{
    setModel(m_modelo);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the grid for the window's next control (the rows are walked
    // with the arrows); otherwise the buttons after a grid are out of Tab's reach.
    setTabKeyNavigation(false);
    setAlternatingRowColors(false);
    setWordWrap(false);
    verticalHeader()->setDefaultSectionSize(20);
    verticalHeader()->setVisible(false);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setHighlightSections(false);
    const auto& cols = m_modelo->colunas();
    for (size_t i = 0; i < cols.size(); ++i)
        if (cols[i].largura > 0)
            setColumnWidth(static_cast<int>(i), cols[i].largura);

    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &GradeConsulta::tituloClicado);
    auto seguirConsulta = [this](int linha) {
        if (m_sincronizando)
            return;
        m_sincronizando = true;
        if (linha >= 0 && linha < m_modelo->rowCount())
            setCurrentIndex(m_modelo->index(linha, std::max(0, currentIndex().column())));
        m_sincronizando = false;
    };
    connect(consulta, &Consulta::posicaoMudou, this, seguirConsulta);
    connect(m_modelo, &QAbstractItemModel::modelReset, this, [this, seguirConsulta] {
        if (Consulta* c = m_modelo->consulta())
            seguirConsulta(c->recNo());
        ajustaLarguras();
    });
    // The row the buttons act on is always the one shown selected: a click
    // below the rows or a Ctrl+click must not leave it unmarked.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        Consulta* c = m_modelo->consulta();
        if (m_sincronizando || !c || selectionModel()->hasSelection())
            return;
        const int linha = c->recNo();
        if (linha >= 0 && linha < m_modelo->rowCount())
            QMetaObject::invokeMethod(
                this,
                [this, linha] {
                    if (!selectionModel()->hasSelection() && linha < m_modelo->rowCount())
                        selectRow(linha);
                },
                Qt::QueuedConnection);
    });
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& atual) {
        if (m_sincronizando || !atual.isValid())
            return;
        m_sincronizando = true;
        if (Consulta* c = m_modelo->consulta())
            c->setRecNo(atual.row());
        m_sincronizando = false;
    });
}

void GradeConsulta::ajustaLarguras()
{
    // Columns without a width of their own fit the first rows the grid shows,
    // once; after that the user's widths stay.
    if (m_larguraFeita || m_modelo->rowCount() == 0)
        return;
    m_larguraFeita = true;
    constexpr int kMinima = 50, kMaxima = 320;
    const auto& cols = m_modelo->colunas();
    for (size_t i = 0; i < cols.size(); ++i) {
        if (cols[i].largura > 0)
            continue;
        const int c = static_cast<int>(i);
        resizeColumnToContents(c);
        setColumnWidth(c, std::clamp(columnWidth(c) + 8, kMinima, kMaxima));
    }
    // When they no longer fit side by side, the fitted columns give back
    // room in proportion to their widths (never below the minimum).
    const int disponivel = viewport()->width();
    int total = 0, ajustaveis = 0;
    for (size_t i = 0; i < cols.size(); ++i) {
        total += columnWidth(static_cast<int>(i));
        if (cols[i].largura <= 0)
            ajustaveis += columnWidth(static_cast<int>(i));
    }
    if (disponivel <= 0 || total <= disponivel || ajustaveis <= 0)
        return;
    const double fator = std::max(0.0, 1.0 - double(total - disponivel) / ajustaveis);
    for (size_t i = 0; i < cols.size(); ++i) {
        if (cols[i].largura > 0)
            continue;
        const int c = static_cast<int>(i);
        setColumnWidth(c, std::max(kMinima, static_cast<int>(columnWidth(c) * fator)));
    }
}

QString GradeConsulta::campo(int coluna) const
{
    const auto& cols = m_modelo->colunas();
    return coluna >= 0 && coluna < static_cast<int>(cols.size()) ? cols[static_cast<size_t>(coluna)].campo : QString();
}

void GradeConsulta::keyPressEvent(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_Delete && (evento->modifiers() & Qt::ControlModifier)) {
        evento->accept();
        return;
    }
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        evento->accept();
        emit teclaConfirma();
        return;
    }
    if (evento->key() == Qt::Key_Escape) {
        evento->accept();
        emit teclaEsc();
        return;
    }
    QTableView::keyPressEvent(evento);
}

void GradeConsulta::mouseDoubleClickEvent(QMouseEvent* evento)
{
    QTableView::mouseDoubleClickEvent(evento);
    emit duploClique();
}
