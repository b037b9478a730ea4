#pragma once

#include <vector>

#include <QAbstractTableModel>
#include <QPointer>

#include "data/consulta.h"

/// A grid column: the query column shown, its title and alignment.
struct ColunaGrade {
    QString campo;
    QString titulo;
    Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter;
    int largura = 0; ///< initial width in pixels; 0 lets the grid choose
    /// A number column's display form ("###,###,###,0.00"); empty: the text as read.
    QString formato {};
};

/// Grid model over a query: one row per result row, the listed columns, titles
/// settable, the sort column's title in bold.
class ModeloConsulta : public QAbstractTableModel {
    Q_OBJECT
public:
    ModeloConsulta(Consulta* consulta, std::vector<ColunaGrade> colunas, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    Consulta* consulta() const { return m_consulta; }
    const std::vector<ColunaGrade>& colunas() const { return m_colunas; }
    void defineColunas(std::vector<ColunaGrade> colunas);
    void defineTitulo(int coluna, const QString& titulo);
    /// The column whose title is bold (-1: none).
    void defineNegrito(int coluna);
    int negrito() const { return m_negrito; }

private:
    void recalculaIndices();

    QPointer<Consulta> m_consulta;
    std::vector<ColunaGrade> m_colunas;
    std::vector<int> m_indices;
    int m_negrito = -1;
};
