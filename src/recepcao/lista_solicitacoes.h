#pragma once

#include <QListWidget>
#include <QStringList>

class Consulta;

/// The check list of the church's request kinds, in two columns: the texts
/// shown (osolicita), and beside them, index for index, the codes they stand
/// for (acopia). Ticking is by the user; what comes out are codes.
class ListaSolicitacoes : public QListWidget {
    Q_OBJECT
public:
    explicit ListaSolicitacoes(QWidget* parent = nullptr);

    /// Fills the list from rows of `codigo` and `descricao`, every kind unticked.
    void carrega(const Consulta& tipos);
    /// The code of each kind, at the index of its text.
    const QStringList& acopia() const { return m_codigos; }
    /// The codes of the kinds ticked, in list order.
    QStringList marcados() const;
    /// Ticks exactly the kinds of these codes.
    void marca(const QStringList& codigos);

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    void ajustaColunas();
    QStringList m_codigos;
};
