/*
 * Builds the missionary pairs report, grouped by "codigo". The group has two header bands: one
 * with the code, names and area of work, and a second with the availability text, which can wrap.
 * A detail line follows for each row, laid out from a small column table. An empty 6-high group
 * footer separates the pairs, and a summary band kept at the page foot shows the number of
 * distinct codes.
 */
#include "reports/frmimprel_003.h"

namespace {

constexpr Qt::Alignment kCentro = Qt::AlignHCenter | Qt::AlignTop;
constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignTop;
constexpr double kAlturaLinha = 17;
constexpr double kRotulos = 136; ///< where the right-aligned labels end
constexpr double kValores = 140; ///< where the pair's values start

} // namespace

Tfrmimprel_003::Tfrmimprel_003()
    : RelatorioBase(formularioRelatorio(3))
{
    const QFont negrito = rel::fonteTexto(13, true);
    dupla = &grupo(QStringLiteral("codigo"));
    // The header is two label rows of 17 plus 4 at the top.
    rel::Banda& nome = dupla->cabecalho(2 * kAlturaLinha + 4);
    nome.bordas = rel::borda::Topo;
    nome.rotulo(0, 4, 55, QStringLiteral("Código:"), negrito);
    nome.campo(55, 4, 40, QStringLiteral("codigo"), negrito).nome = QStringLiteral("codigo");
    // "Dupla:" is right-aligned in the space from 95 to kRotulos, with 4 of gap before the values
    // at kValores.
    nome.rotulo(95, 4, kRotulos - 95, QStringLiteral("Dupla:"), negrito).alinhamento = kDireita;
    // 718 is the right edge, so the values are 578 wide.
    nome.campo(kValores, 4, 718 - kValores, QStringLiteral("nomes"), negrito).nome = QStringLiteral("nomes");
    nome.rotulo(0, 4 + kAlturaLinha, kRotulos, QStringLiteral("Área de Atuação:")).alinhamento = kDireita;
    nome.campo(kValores, 4 + kAlturaLinha, 718 - kValores, QStringLiteral("descricaoop")).nome
        = QStringLiteral("descricaoop");
    rel::Banda& disponibilidade = dupla->cabecalho(kAlturaLinha + 2);
    disponibilidade.rotulo(0, 0, kRotulos, QStringLiteral("Disponibilidade:")).alinhamento = kDireita;
    // A memo field, so a long availability text wraps onto more lines.
    rel::Texto& livre = disponibilidade.campoMemo(kValores, 0, 718 - kValores, QStringLiteral("disponivel"));
    livre.nome = QStringLiteral("disponivel");

    // One line per study, no titles: active flag, student, age band,
    // telephone, course, last lesson and its date.
    detalhe = &bandaDetalhe(kAlturaLinha);
    struct Coluna {
        const char* campo;
        double largura;
        Qt::Alignment alinhamento;
        bool quebra; ///< a long name wraps and the line grows
    };
    // x advances by each width: 25 + 190 + 80 + 95 + 210 + 30 + 88 = 718.
    double x = 0;
    for (const Coluna& c : { Coluna { "ativo", 25, kCentro, false },
             Coluna { "nome", 190, Qt::AlignLeft | Qt::AlignTop, true }, Coluna { "faixa", 80, kCentro, false },
             Coluna { "telefone", 95, kCentro, false }, Coluna { "omaterial", 210, kCentro, true },
             Coluna { "licao", 30, kCentro, false }, Coluna { "datavisita", 88, kCentro, false } }) {
        const QString campo = QLatin1String(c.campo);
        rel::Texto& t
            = c.quebra ? detalhe->campoMemo(x, 1, c.largura - 4, campo) : detalhe->campo(x, 1, c.largura, campo);
        t.alinhamento = c.alinhamento;
        // Each detail text is named after its field.
        t.nome = campo;
        x += c.largura;
    }
    // This footer has no content and only adds 6 of space after each pair.
    dupla->rodape(6);

    rel::Banda& sumario = bandaSumario(kAlturaLinha + 6);
    sumario.noPeDaPagina = true;
    sumario.bordas = rel::borda::Topo;
    // Counts distinct codes, so a pair with several study lines counts once.
    total = &sumario.figura(0, 4, 400, rel::contaDistintos(QStringLiteral("codigo")),
        QStringLiteral("Total de Duplas Missionárias = "), negrito);
    total->nome = QStringLiteral("total");
}
