#pragma once

#include <vector>

#include <QHeaderView>
#include <QString>
#include <QStringList>

/// One cell of a multi-level header: the level it starts at (0 on top), the
/// first column, how many columns and levels it covers, and the text shown
/// (";" of the title turned into a line break).
struct CelulaTitulo {
    int nivel = 0;
    int coluna = 0;
    int colunas = 1;
    int niveis = 1;
    QString texto;

    bool operator==(const CelulaTitulo&) const = default;
};

/// Splits column titles into header cells. A title holds its levels separated
/// by "|"; a title with fewer levels than the longest repeats its last one.
/// Neighbouring columns merge at a level when their texts agree at that level
/// and at every level above it (a group never spans two parents), and a cell
/// merges downwards with the cell below it when both cover the same columns
/// with the same text. Cells come level by level, left to right.
std::vector<CelulaTitulo> mesclaTitulos(const QStringList& titulos);

/// Number of levels of a set of titles (at least 1).
int niveisTitulos(const QStringList& titulos);

/// A horizontal header that paints the cells of mesclaTitulos over the
/// model's column titles; hidden or zero-width columns are left out of the
/// cells they belong to. Each level is as high as its tallest text. A cell cut
/// by the edge shows its text over the part still in view, so the view must
/// repaint the whole header when it scrolls sideways.
class CabecalhoNiveis : public QHeaderView {
    Q_OBJECT
public:
    explicit CabecalhoNiveis(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    QSize sizeHint() const override;

    /// The cells painted, as computed from the current titles.
    const std::vector<CelulaTitulo>& celulas() const { return m_celulas; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    void recalcula();
    int alturaNivel(int nivel) const;
    int topoNivel(int nivel) const;

    std::vector<CelulaTitulo> m_celulas;
    std::vector<int> m_alturas;
};
