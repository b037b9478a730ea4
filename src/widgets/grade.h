#pragma once

#include <functional>
#include <vector>

#include <QTableView>

#include "widgets/modelo.h"

/// A grid bound to a query: whole-row selection, titles, resizable columns;
/// the selected row follows the query's current row and the other way round.
/// Ctrl+Delete is swallowed.
class GradeConsulta : public QTableView {
    Q_OBJECT
public:
    GradeConsulta(Consulta* consulta, std::vector<ColunaGrade> colunas, QWidget* parent = nullptr);

    ModeloConsulta* modelo() const { return m_modelo; }
    Consulta* consulta() const { return m_modelo->consulta(); }
    /// The field name of a column.
    QString campo(int coluna) const;

signals:
    /// A title was clicked (its column index).
    void tituloClicado(int coluna);
    /// Enter or Esc in the grid.
    void teclaConfirma();
    void teclaEsc();
    /// A double click on a row.
    void duploClique();

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;

private:
    void ajustaLarguras();
    ModeloConsulta* m_modelo;
    bool m_larguraFeita = false;
    bool m_sincronizando = false;
};
