/*
 * Builds the price list: one group per "categoria" under "dcategoria" and the column titles (60 +
 * 518 + 140 = 718), with each sale value reformatted as money before printing.
 */
#include "reports/frmimprel_007.h"

#include "widgets/campo_numero.h"

namespace {

constexpr Qt::Alignment kCentro = Qt::AlignHCenter | Qt::AlignTop;
constexpr Qt::Alignment kEsquerda = Qt::AlignLeft | Qt::AlignTop;

} // namespace

Tfrmimprel_007::Tfrmimprel_007()
    : RelatorioBase(formularioRelatorio(7))
{
    categoria
        = &grupoComColunas(QStringLiteral("categoria"), QStringLiteral("dcategoria"), QStringLiteral("grupoCategoria"),
            {
                { "Código", "codigo", 60, kCentro },
                { "Descrição", "descricao", 518, kEsquerda },
                { "Valor R$", "vlrvenda", 140, kCentro },
            },
            detalhe);
    // detalhe is dereferenced here, so this line must follow grupoComColunas. Only "vlrvenda" goes
    // through formaNumero with kFormatoDinheiro; the other columns print as read.
    detalhe->texto(QStringLiteral("vlrvenda"))->antesImprimir
        = [](QString& t) { t = formaNumero(t, kFormatoDinheiro); };
}
