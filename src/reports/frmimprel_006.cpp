/*
 * Builds the materials stock report: one group per "categoria" headed by "dcategoria" and the
 * column titles, with a detail line per material. detalhe is handed to grupoComColunas. The column
 * widths add up to 718.
 */
#include "reports/frmimprel_006.h"

namespace {

constexpr Qt::Alignment kCentro = Qt::AlignHCenter | Qt::AlignTop;
constexpr Qt::Alignment kEsquerda = Qt::AlignLeft | Qt::AlignTop;

} // namespace

Tfrmimprel_006::Tfrmimprel_006()
    : RelatorioBase(formularioRelatorio(6))
{
    categoria
        = &grupoComColunas(QStringLiteral("categoria"), QStringLiteral("dcategoria"), QStringLiteral("grupoCategoria"),
            {
                { "Código", "codigo", 60, kCentro },
                { "Descrição", "descricao", 358, kEsquerda },
                { "Quantidade", "quantidade", 100, kCentro },
                { "Compra R$", "vlrcompra", 100, kCentro },
                { "Venda R$", "vlrvenda", 100, kCentro },
            },
            detalhe);
}
