#include "recepcao/lista_solicitacoes.h"

#include <QResizeEvent>
#include <QScrollBar>

#include "data/consulta.h"
#include "data/texto.h"

ListaSolicitacoes::ListaSolicitacoes(QWidget* parent)
    : QListWidget(parent)
{
    setObjectName(QStringLiteral("osolicita"));
    // Two columns: the items flow left to right and wrap at half the width.
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void ListaSolicitacoes::carrega(const Consulta& tipos)
{
    clear();
    m_codigos.clear();
    for (int i = 0; i < tipos.recordCount(); ++i) {
        auto* item = new QListWidgetItem(tipos.textoEm(i, tipos.fieldIndex(QStringLiteral("descricao"))), this);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Unchecked);
        m_codigos << apara(tipos.textoEm(i, tipos.fieldIndex(QStringLiteral("codigo"))));
    }
    ajustaColunas();
}

QStringList ListaSolicitacoes::marcados() const
{
    QStringList r;
    for (int i = 0; i < count(); ++i)
        if (item(i)->checkState() == Qt::Checked)
            r << m_codigos.value(i);
    return r;
}

void ListaSolicitacoes::marca(const QStringList& codigos)
{
    for (int i = 0; i < count(); ++i)
        item(i)->setCheckState(codigos.contains(m_codigos.value(i)) ? Qt::Checked : Qt::Unchecked);
}

void ListaSolicitacoes::resizeEvent(QResizeEvent* evento)
{
    QListWidget::resizeEvent(evento);
    ajustaColunas();
}

void ListaSolicitacoes::ajustaColunas()
{
    const int altura = count() > 0 ? sizeHintForRow(0) : fontMetrics().height() + 4;
    // The layout keeps room for the vertical scroll bar and a margin: two
    // cells of exactly half the width would not fit in one row.
    const int largura = viewport()->width() - verticalScrollBar()->sizeHint().width() - 20;
    setGridSize(QSize(qMax(40, largura / 2), altura));
}
