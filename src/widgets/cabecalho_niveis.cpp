/*
 * Draws a horizontal header whose column titles have several levels. Each title is split at '|'
 * into levels, and equal neighbours merge into one cell across columns, or downwards when the
 * level below repeats. recalcula rebuilds the cells and the height of each level whenever the
 * model's titles or columns change. paintEvent then draws each cell as one header section over its
 * visible columns, with ';' in a title shown as a line break.
 */
#include "widgets/cabecalho_niveis.h"

#include <algorithm>
#include <numeric>

#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionHeader>

namespace {

constexpr int kMargemVertical = 6;
constexpr int kMargemTexto = 2;

// The levels of each title, the short ones padded with their last level.
std::vector<QStringList> niveisPorColuna(const QStringList& titulos, int niveis)
{
    std::vector<QStringList> partes;
    partes.reserve(static_cast<size_t>(titulos.size()));
    for (const QString& titulo : titulos) {
        QStringList p = titulo.split(u'|');
        while (p.size() < niveis)
            p.append(p.last());
        partes.push_back(p);
    }
    return partes;
}

// Columns share a cell at a level only when every level from 0 down to it is equal. So "A|x" and
// "B|x" keep two separate "x" cells, because a lower cell never crosses the edge of the cell
// above.
bool mesmoGrupo(const QStringList& a, const QStringList& b, int nivel)
{
    for (int n = 0; n <= nivel; ++n)
        if (a[n] != b[n])
            return false;
    return true;
}

} // namespace

int niveisTitulos(const QStringList& titulos)
{
    // At least one level, even for no titles or titles without '|'.
    int niveis = 1;
    for (const QString& titulo : titulos)
        niveis = std::max(niveis, static_cast<int>(titulo.count(u'|')) + 1);
    return niveis;
}

// Example: "Vendas|Jan", "Vendas|Fev", "Total" give 2 levels. Level 0 yields Vendas over columns
// 0–1 and Total over column 2. At level 1, Jan and Fev are new cells, but Total matches the open
// cell above (same column, width and text), so that cell grows to 2 levels.
std::vector<CelulaTitulo> mesclaTitulos(const QStringList& titulos)
{
    const int niveis = niveisTitulos(titulos);
    const std::vector<QStringList> partes = niveisPorColuna(titulos, niveis);
    const int colunas = static_cast<int>(partes.size());

    std::vector<CelulaTitulo> celulas;
    // Cells still open downwards: the last cell of each column range found on
    // the level above, so an equal cell right below extends it instead.
    std::vector<size_t> acima;
    for (int nivel = 0; nivel < niveis; ++nivel) {
        std::vector<size_t> desteNivel;
        for (int c = 0; c < colunas;) {
            int fim = c + 1;
            while (fim < colunas && mesmoGrupo(partes[c], partes[fim], nivel))
                ++fim;
            const QString& texto = partes[c][nivel];
            const auto estende = std::find_if(acima.begin(), acima.end(), [&](size_t i) {
                return celulas[i].coluna == c && celulas[i].colunas == fim - c && celulas[i].texto == texto;
            });
            if (estende != acima.end()) {
                ++celulas[*estende].niveis;
                desteNivel.push_back(*estende);
            } else {
                celulas.push_back({ nivel, c, fim - c, 1, texto });
                desteNivel.push_back(celulas.size() - 1);
            }
            c = fim;
        }
        acima = std::move(desteNivel);
    }
    // ';' is replaced only after merging, so comparisons use the raw title text.
    for (CelulaTitulo& celula : celulas)
        celula.texto.replace(u';', u'\n');
    return celulas;
}

CabecalhoNiveis::CabecalhoNiveis(QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    // A cell is drawn from its first to its last logical column as one rectangle. That holds only
    // while the sections keep their order.
    setSectionsMovable(false);
    setHighlightSections(false);
    setDefaultAlignment(Qt::AlignCenter);
    // A merged cell is centred over all its columns, not only the one resized.
    connect(this, &QHeaderView::sectionResized, this, [this] { viewport()->update(); });
}

void CabecalhoNiveis::setModel(QAbstractItemModel* model)
{
    // Drops every connection from the replaced model, so it no longer triggers recalcula.
    if (QAbstractItemModel* antigo = this->model())
        disconnect(antigo, nullptr, this, nullptr);
    QHeaderView::setModel(model);
    if (model) {
        connect(model, &QAbstractItemModel::headerDataChanged, this, &CabecalhoNiveis::recalcula);
        connect(model, &QAbstractItemModel::modelReset, this, &CabecalhoNiveis::recalcula);
        connect(model, &QAbstractItemModel::columnsInserted, this, &CabecalhoNiveis::recalcula);
        connect(model, &QAbstractItemModel::columnsRemoved, this, &CabecalhoNiveis::recalcula);
    }
    // With no model the titles are empty, leaving one level and no cells.
    recalcula();
}

void CabecalhoNiveis::recalcula()
{
    QStringList titulos;
    if (QAbstractItemModel* m = model())
        for (int c = 0; c < m->columnCount(); ++c)
            titulos.append(m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
    m_celulas = mesclaTitulos(titulos);

    const int linha = fontMetrics().height();
    // Each level is at least one text line plus margin. A one-level cell with k lines raises its
    // level to k lines: with a line height of 15, "Fone;Res." needs 2·15+6 = 36. Cells spanning
    // several levels do not count, since their text has the sum of those heights.
    m_alturas.assign(static_cast<size_t>(niveisTitulos(titulos)), linha + kMargemVertical);
    for (const CelulaTitulo& celula : m_celulas)
        if (celula.niveis == 1) {
            const int linhas = static_cast<int>(celula.texto.count(u'\n')) + 1;
            int& altura = m_alturas[static_cast<size_t>(celula.nivel)];
            altura = std::max(altura, linhas * linha + kMargemVertical);
        }
    // The header's height may have changed, so the view is told to lay out again before
    // repainting.
    updateGeometry();
    emit geometriesChanged();
    viewport()->update();
}

int CabecalhoNiveis::alturaNivel(int nivel) const
{
    // nivel must be below the level count; the vector is not bounds-checked.
    return m_alturas[static_cast<size_t>(nivel)];
}

int CabecalhoNiveis::topoNivel(int nivel) const
{
    // The top of a level is the sum of the heights of the levels above it.
    return std::accumulate(m_alturas.begin(), m_alturas.begin() + nivel, 0);
}

QSize CabecalhoNiveis::sizeHint() const
{
    return { QHeaderView::sizeHint().width(), std::accumulate(m_alturas.begin(), m_alturas.end(), 0) };
}

void CabecalhoNiveis::paintEvent(QPaintEvent* evento)
{
    QPainter p(viewport());
    p.fillRect(evento->rect(), palette().button());
    for (const CelulaTitulo& celula : m_celulas) {
        // The visible part of the cell: its first and last shown columns.
        int primeira = -1, ultima = -1;
        // Hidden or zero-width columns are skipped; a cell with no column shown is not drawn at
        // all.
        for (int c = celula.coluna; c < celula.coluna + celula.colunas; ++c)
            if (!isSectionHidden(c) && sectionSize(c) > 0) {
                if (primeira < 0)
                    primeira = c;
                ultima = c;
            }
        if (primeira < 0)
            continue;
        const int esquerda = sectionViewportPosition(primeira);
        // The right edge is the end of the last shown column, so the cell covers every section
        // between its first and last shown columns.
        const int direita = sectionViewportPosition(ultima) + sectionSize(ultima);
        int altura = 0;
        for (int n = celula.nivel; n < celula.nivel + celula.niveis; ++n)
            altura += alturaNivel(n);
        // The height adds every level the cell spans. A cell outside the region to repaint is
        // skipped.
        const QRect area(esquerda, topoNivel(celula.nivel), direita - esquerda, altura);
        if (!area.intersects(evento->rect()))
            continue;

        QStyleOptionHeader opcao;
        initStyleOption(&opcao);
        opcao.rect = area;
        opcao.section = primeira;
        opcao.position = QStyleOptionHeader::Middle;
        // save and restore keep the pen change of each cell from reaching the next.
        p.save();
        style()->drawControl(QStyle::CE_HeaderSection, &opcao, &p, this);
        p.setPen(palette().buttonText().color());
        // A group scrolled partly away keeps its text over the part still shown.
        const QRect visivel = area.intersected(viewport()->rect());
        p.drawText(visivel.adjusted(kMargemTexto, 0, -kMargemTexto, 0), Qt::AlignCenter, celula.texto);
        p.restore();
    }
}
