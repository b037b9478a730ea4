#include "reports/frmimprel_010.h"

namespace {

constexpr double kAlturaLinha = 19;
constexpr double kTopoTexto = 3;
constexpr Qt::Alignment kCentro = Qt::AlignHCenter | Qt::AlignTop;
constexpr Qt::Alignment kEsquerda = Qt::AlignLeft | Qt::AlignTop;

struct Coluna {
    const char* titulo;
    const char* campo;
    double largura;
    Qt::Alignment alinhamento;
};

const Coluna kColunas[] = {
    { "Código", "codigo", 55, kCentro },
    { "Nome", "nome", 300, kEsquerda },
    { "Família", "nfamilia", 215, kEsquerda },
    { "Data Nasc.", "nascimento", 88, kCentro },
    { "Batizado", "batizado", 60, kCentro },
};

} // namespace

Tfrmimprel_010::Tfrmimprel_010()
    : RelatorioBase(formularioRelatorio(10))
{
    cabecalhoColunas = &bandaCabecalhoColunas(kAlturaLinha);
    cabecalhoColunas->bordas = rel::borda::Topo | rel::borda::Base;
    detalhe = &bandaDetalhe(kAlturaLinha);
    detalhe->bordas = rel::borda::Base;

    double x = 0;
    for (const Coluna& c : kColunas) {
        const QString campo = QString::fromLatin1(c.campo);
        cabecalhoColunas->rotulo(x, kTopoTexto, c.largura, QString::fromUtf8(c.titulo), rel::fonteTexto(12, true))
            .alinhamento
            = c.alinhamento;
        rel::Texto& valor = detalhe->campo(x, kTopoTexto, c.largura, campo);
        valor.nome = campo;
        valor.alinhamento = c.alinhamento;
        x += c.largura;
    }
    // Counted as each member's code prints.
    detalhe->texto(QStringLiteral("codigo"))->antesImprimir = [this](QString&) { ++contador; };

    sumario = &bandaSumario(24);
    total = &sumario->rotulo(0, 6, 400, QStringLiteral("Total de Membros não Matriculados"), rel::fonteTexto(13, true));
    total->nome = QStringLiteral("total");
    total->antesImprimir = [this](QString& texto) { texto += QStringLiteral(" = ") + QString::number(contador); };
}
