/*
 * Builds the gatherings list on the shared frame. grupoComColunas groups the rows by "codigo" and
 * gives them Nome and Tipo columns. The group's first header is then enlarged and filled with the
 * gathering's code, name, address, days, time and head count. Detail rows without a participant
 * are suppressed. A summary band at the foot of the last page counts the distinct gatherings.
 */
#include "reports/relatorio_reunioes.h"

namespace {

constexpr Qt::Alignment kCentro = Qt::AlignHCenter | Qt::AlignTop;
constexpr Qt::Alignment kEsquerda = Qt::AlignLeft | Qt::AlignTop;
constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignTop;
constexpr double kAlturaCabecalho = 66;

} // namespace

RelatorioReunioes::RelatorioReunioes(int numero, const QString& rotuloGrupo, const QString& rotuloTotal)
    : RelatorioBase(formularioRelatorio(numero))
{
    reuniao = &grupoComColunas(QStringLiteral("codigo"), QStringLiteral("descricao"), QStringLiteral("grupoDescricao"),
        {
            { "Nome", "onome", 560, kEsquerda },
            { "Tipo", "otipo", 158, kCentro },
        },
        detalhe);

    // The heading: code and name in bold, then the address and the days, then the time and the head count.
    const QFont negrito = rel::fonteTexto(13, true);
    // front() is the bold label band that grupoComColunas created first, holding the "descricao"
    // field named grupoDescricao.
    rel::Banda& topo = *reuniao->cabecalhos().front();
    topo.altura = kAlturaCabecalho;
    topo.rotulo(0, 6, 60, QStringLiteral("Código:"), negrito);
    topo.campo(60, 6, 60, QStringLiteral("codigo"), negrito).nome = QStringLiteral("grupoCodigo");
    topo.rotulo(130, 6, 120, rotuloGrupo, negrito);
    // Moves that field from its full-width spot at x = 0 to the right of rotuloGrupo. The lookup
    // depends on the name passed to grupoComColunas above.
    topo.texto(QStringLiteral("grupoDescricao"))->area = QRectF(250, 6, 468, 18);
    topo.campo(0, 26, 420, QStringLiteral("endereco")).nome = QStringLiteral("grupoEndereco");
    rel::Texto& dias = topo.campo(420, 26, 298, QStringLiteral("descricaodia"));
    dias.nome = QStringLiteral("grupoDias");
    dias.alinhamento = kDireita;
    topo.campo(0, 46, 420, QStringLiteral("horario")).nome = QStringLiteral("grupoHorario");
    topo.rotulo(560, 46, 60, QStringLiteral("Pessoas:"), negrito);
    topo.campo(620, 46, 98, QStringLiteral("numpessoas"), negrito).nome = QStringLiteral("grupoPessoas");

    // A gathering without participants comes as one row with no person.
    detalhe->antesImprimir = [this](bool& imprime) { imprime = !valor(QStringLiteral("codtipo")).isEmpty(); };
    // An empty 10-high group footer leaves space after each gathering.
    reuniao->rodape(10);

    rel::Banda& sumario = bandaSumario(26);
    // Places the summary at the bottom of the page rather than right after the last row.
    sumario.noPeDaPagina = true;
    // Counting distinct codes counts each gathering once, whatever its number of rows. Rows with
    // codes 1, 1, 2 give 2.
    total = &sumario.figura(
        0, 6, 400, rel::contaDistintos(QStringLiteral("codigo")), rotuloTotal + QStringLiteral(" = "), negrito);
    total->nome = QStringLiteral("total");
}
