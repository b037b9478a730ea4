#pragma once

#include <vector>

#include "widgets/grade_codigo.h"

/// The item lines of a header-and-lines window (a stock movement): a grid of
/// lines composed elsewhere in the window and added, changed or removed here,
/// with the sum of one money column. The caller describes the columns and
/// says which one holds the line value. An empty list shows one empty line,
/// which the first line added fills.
class ListaItens : public GradeCodigo {
    Q_OBJECT
public:
    ListaItens(std::vector<ColunaCodigo> colunas, int colunaValor, QWidget* parent = nullptr);

    /// Back to one empty line; the total becomes zero.
    void limpa();
    /// Adds a line below the last one, or into the empty first line, and makes
    /// it current. Returns its index. A value that is no number throws
    /// EntradaInvalida and nothing changes (so for alteraAtual).
    int inclui(const QStringList& valores);
    /// Rewrites the current line; nothing when there is none.
    void alteraAtual(const QStringList& valores);
    /// Removes the current line; the lines below move up, and removing the
    /// only line leaves the empty one.
    void excluiAtual();

    /// True while no line has been added (the first line is empty).
    bool vazia() const;
    /// The lines with something in them, in order.
    std::vector<QStringList> linhas() const;
    /// Sum of the value column over the lines where it is not blank.
    double total() const;
    /// The total in money form ("1.234,56").
    QString totalTexto() const;

signals:
    /// After every change of the lines, with totalTexto().
    void totalMudou(const QString& texto);

private:
    bool linhaVazia(int linha) const;
    void conferValor(const QStringList& valores) const;
    void recalcula();

    int m_colunaValor;
};
