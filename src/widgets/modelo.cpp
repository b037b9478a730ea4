/*
 * Adapts a query to a Qt table model. Rows come from the query's record count, and columns come
 * from the listed grid columns, each mapped once to a query field index. When the query announces
 * new rows, or the columns are replaced, the model resets and remaps. Changing a title or the bold
 * column only signals a header change.
 */
#include "widgets/modelo.h"

#include <QFont>

#include "widgets/campo_numero.h"

ModeloConsulta::ModeloConsulta(Consulta* consulta, std::vector<ColunaGrade> colunas, QObject* parent)
    : QAbstractTableModel(parent)
    , m_consulta(consulta)
    , m_colunas(std::move(colunas))
{
    connect(consulta, &Consulta::linhasMudaram, this, [this] {
        beginResetModel();
        recalculaIndices();
        endResetModel();
    });
    recalculaIndices();
}

void ModeloConsulta::recalculaIndices()
{
    m_indices.clear();
    for (const ColunaGrade& c : m_colunas)
        m_indices.push_back(m_consulta ? m_consulta->fieldIndex(c.campo) : -1);
}

int ModeloConsulta::rowCount(const QModelIndex& parent) const
{
    // A valid parent asks for children of a cell, which a flat table never has.
    return parent.isValid() || !m_consulta ? 0 : m_consulta->recordCount();
}

int ModeloConsulta::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_colunas.size());
}

QVariant ModeloConsulta::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_consulta || index.column() >= columnCount())
        return {};
    const auto c = static_cast<size_t>(index.column());
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
        // The cached field index avoids a lookup by name for each cell.
        QString t = m_consulta->textoEm(index.row(), m_indices[c]);
        if (!m_colunas[c].formato.isEmpty())
            t = formaNumero(t, m_colunas[c].formato);
        // Only the displayed text is cut; the tooltip keeps the whole text. Example: a
        // 600-character value shows 500 characters plus "…".
        if (role == Qt::DisplayRole && t.size() > 500)
            t = t.left(500) + QStringLiteral("…");
        return t;
    }
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(m_colunas[c].alinhamento);
    return {};
}

QVariant ModeloConsulta::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return m_colunas[static_cast<size_t>(section)].titulo;
    if (role == Qt::FontRole) {
        QFont f;
        // Every column gets a font, bold only where section equals m_negrito, so -1 makes none
        // bold.
        f.setBold(section == m_negrito);
        return f;
    }
    return {};
}

void ModeloConsulta::defineColunas(std::vector<ColunaGrade> colunas)
{
    beginResetModel();
    m_colunas = std::move(colunas);
    recalculaIndices();
    endResetModel();
}

void ModeloConsulta::defineTitulo(int coluna, const QString& titulo)
{
    if (coluna < 0 || coluna >= columnCount())
        return;
    m_colunas[static_cast<size_t>(coluna)].titulo = titulo;
    emit headerDataChanged(Qt::Horizontal, coluna, coluna);
}

void ModeloConsulta::defineNegrito(int coluna)
{
    m_negrito = coluna;
    // All columns are signalled because the previously bold column is not remembered; with no
    // columns the range is 0 to 0.
    emit headerDataChanged(Qt::Horizontal, 0, std::max(0, columnCount() - 1));
}
