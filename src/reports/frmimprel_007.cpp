#include "reports/frmimprel_007.h"

#include "widgets/campo_numero.h"

namespace {

constexpr double kAlturaLinha = 19;
constexpr double kTopoTexto = 3;
constexpr Qt::Alignment kCentro = Qt::AlignHCenter | Qt::AlignTop;
constexpr Qt::Alignment kEsquerda = Qt::AlignLeft | Qt::AlignTop;

} // namespace

Tfrmimprel_007::Tfrmimprel_007()
    : RelatorioBase(formularioRelatorio(7))
{
    const QFont negrito = rel::fonteTexto(13, true);
    categoria = &grupo(QStringLiteral("categoria"));
    rel::Banda& nome = categoria->cabecalho(26);
    nome.campo(0, 6, 718, QStringLiteral("dcategoria"), negrito).nome = QStringLiteral("grupoCategoria");
    rel::Banda& titulos = categoria->cabecalho(kAlturaLinha);
    titulos.bordas = rel::borda::Topo | rel::borda::Base;

    detalhe = &bandaDetalhe(kAlturaLinha);
    detalhe->bordas = rel::borda::Base;
    poeColunas(titulos, *detalhe,
        {
            { "Código", "codigo", 60, kCentro },
            { "Descrição", "descricao", 518, kEsquerda },
            { "Valor R$", "vlrvenda", 140, kCentro },
        },
        kTopoTexto);
    detalhe->texto(QStringLiteral("vlrvenda"))->antesImprimir
        = [](QString& t) { t = formaNumero(t, kFormatoDinheiro); };
}
