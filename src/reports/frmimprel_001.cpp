/*
 * Builds the visitors statistics report: a single tall title band holding two columns of framed
 * boxes, where each line shows a label, a count and, optionally, a percentage. Every number is a
 * Medida over the visit rows. "visitas" counts rows, and "visitantes" counts distinct "amigo"
 * values. Each line narrows one of these with onde, or with foraDe, which keeps the rows holding
 * none of the given values. caixa lays out one box and returns the height it used, so the
 * constructor stacks the boxes downward with 10 points between them. The periodo and estatisticas
 * texts are created here with placeholder text.
 */
#include "reports/frmimprel_001.h"

#include <optional>

namespace {

constexpr double kAlturaLinha = 18;
constexpr double kLarguraRotulo = 170;
constexpr double kLarguraConta = 60;
constexpr double kLarguraPercentual = 70;
// 170 + 60 + 70 + 16 = 316. The lines start 8 in from the frame, which leaves 8 to spare on the
// right.
constexpr double kLarguraCaixa = kLarguraRotulo + kLarguraConta + kLarguraPercentual + 16;
const QString kConta = QStringLiteral("###,###,###,0.");
const QString kPercentual = QStringLiteral("###,###,###,0.0");

/// The same figure over the rows whose column holds none of the values.
rel::Medida foraDe(rel::Medida medida, const QString& coluna, const QStringList& valores)
{
    // Assigning the filter replaces any filter the figure already had. medida is a copy, so the
    // caller's figure keeps its own. The values are captured by value, so the filter outlives this
    // call. An unknown column reads as empty text, which matches an empty entry in valores.
    medida.filtro = [coluna, valores](const rel::FonteDados& fonte, int linha) {
        return !valores.contains(fonte.valor(linha, coluna));
    };
    return medida;
}

struct LinhaCaixa {
    QString rotulo;
    QString nome; ///< the count's element; its percentage is nome + "P"
    rel::Medida medida;
    // The figure the percentage is taken of. When it is absent, the line gets no percentage text.
    std::optional<rel::Medida> sobre {};
};

/// A box: its heading and its lines of label, count and percentage, framed.
/// Returns the height it took.
double caixa(rel::Banda& banda, double x, double y, const QString& titulo, const std::vector<LinhaCaixa>& linhas)
{
    // Without a title the frame starts at y. With a title it starts 20 lower (18 + 2).
    double topo = y;
    if (!titulo.isEmpty()) {
        banda.rotulo(x, y, kLarguraCaixa, titulo, rel::fonteTexto(13, true));
        topo += kAlturaLinha + 2;
    }
    // The first line sits 4 below the frame's top edge.
    double l = topo + 4;
    for (const LinhaCaixa& c : linhas) {
        // Each line's texts are named from c.nome: for example "visitantesRotulo" for the label,
        // "visitantes" for the count and "visitantesP" for the percentage.
        banda.rotulo(x + 8, l, kLarguraRotulo, c.rotulo).nome = c.nome + QStringLiteral("Rotulo");
        rel::Texto& conta = banda.figura(x + 8 + kLarguraRotulo, l, kLarguraConta, c.medida);
        conta.nome = c.nome;
        conta.formato = kConta;
        conta.alinhamento = Qt::AlignRight | Qt::AlignTop;
        if (c.sobre) {
            // The percentage uses the same figure as the count, with c.sobre as the whole it is
            // measured against.
            rel::Texto& p = banda.figura(x + 8 + kLarguraRotulo + kLarguraConta, l, kLarguraPercentual, c.medida);
            p.sobre = c.sobre;
            p.formato = kPercentual;
            // The percent sign is appended to the text when it is printed.
            p.antesImprimir = [](QString& t) { t += QLatin1Char('%'); };
            p.alinhamento = Qt::AlignRight | Qt::AlignTop;
            p.nome = c.nome + QStringLiteral("P");
        }
        l += kAlturaLinha;
    }
    // The frame is an empty text with all borders, sized after the lines so it covers them with 4
    // of padding above and below.
    rel::Texto& moldura = banda.rotulo(x, topo, kLarguraCaixa, QString());
    // Two lines, no title: topo = y and l = y + 4 + 36, so the frame is 44 high.
    moldura.area.setHeight(l - topo + 4);
    moldura.bordas = rel::borda::Todas;
    // The title is included. The same two lines with a title return 20 + 44 = 64.
    return l + 4 - y;
}

} // namespace

Tfrmimprel_001::Tfrmimprel_001(const QString& cidade)
    : RelatorioBase(formularioRelatorio(1))
{
    periodo = &cabecalho->rotulo(99, 49, larguraBanda() - 99 - 189, QStringLiteral("Período"));
    periodo->nome = QStringLiteral("periodo");

    using rel::conta;
    using rel::contaDistintos;
    using rel::onde;
    // Visitors are distinct "amigo" codes, while visits count every row.
    const rel::Medida visitantes = contaDistintos(QStringLiteral("amigo"));
    const rel::Medida visitas = conta();
    // These helpers capture by reference and are only called while the constructor runs.
    const auto deVisitantes
        = [&](const QString& coluna, const QStringList& valores) { return onde(visitantes, coluna, valores); };
    const auto deVisitas
        = [&](const QString& coluna, const QStringList& valores) { return onde(visitas, coluna, valores); };

    caixas = &bandaTitulo(560);
    estatisticas
        = &caixas->rotulo(0, 4, larguraBanda(), QStringLiteral("Estatísticas - Perfil"), rel::fonteTexto(15, true));
    estatisticas->nome = QStringLiteral("estatisticas");

    const double esquerda = 0;
    // The right column starts where its 316-wide boxes end flush with the band's right edge.
    const double direita = larguraBanda() - kLarguraCaixa;
    // The boxes start below the heading text placed at y 4.
    double y = 34;
    y += caixa(*caixas, esquerda, y, {},
             { { QStringLiteral("Visitantes"), QStringLiteral("visitantes"), visitantes },
                 { QStringLiteral("Visitas"), QStringLiteral("visitas"), visitas } })
        + 10;
    // The city line counts the visitors whose "cidade" equals cidade. "Outras Cidades" counts
    // those whose city is anything else, including empty.
    y += caixa(*caixas, esquerda, y, QStringLiteral("Localidade"),
             { { cidade, QStringLiteral("cidade"), deVisitantes(QStringLiteral("cidade"), { cidade }), visitantes },
                 { QStringLiteral("Outras Cidades"), QStringLiteral("outrasCidades"),
                     foraDe(visitantes, QStringLiteral("cidade"), { cidade }), visitantes } })
        + 10;
    // "Adventista" counts visits whose "membro" is neither "0" nor empty, and "Nenhum" counts the
    // rest, so the two lines split all visits.
    y += caixa(*caixas, esquerda, y, QStringLiteral("Acompanha"),
             { { QStringLiteral("Adventista"), QStringLiteral("acompanhado"),
                   foraDe(visitas, QStringLiteral("membro"), { QStringLiteral("0"), QString() }), visitas },
                 { QStringLiteral("Nenhum"), QStringLiteral("nenhum"),
                     deVisitas(QStringLiteral("membro"), { QStringLiteral("0"), QString() }), visitas } })
        + 10;
    // This is the last box on the left, so its height is not needed. A row whose "dia" is none of
    // the listed values, for example empty, falls in no line of this box.
    caixa(*caixas, esquerda, y, QStringLiteral("Dias"),
        { { QStringLiteral("Sábado"), QStringLiteral("sabado"),
              deVisitas(QStringLiteral("dia"), { QStringLiteral("6") }), visitas },
            { QStringLiteral("Domingo"), QStringLiteral("domingo"),
                deVisitas(QStringLiteral("dia"), { QStringLiteral("0") }), visitas },
            { QStringLiteral("Quarta-Feira"), QStringLiteral("quarta"),
                deVisitas(QStringLiteral("dia"), { QStringLiteral("3") }), visitas },
            { QStringLiteral("Outros"), QStringLiteral("outrosDias"),
                deVisitas(QStringLiteral("dia"),
                    { QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("5") }),
                visitas } });

    // y is reset so the right column starts level with the left one.
    y = 34;
    y += caixa(*caixas, direita, y, {},
             { { QStringLiteral("Homens"), QStringLiteral("homens"),
                   deVisitantes(QStringLiteral("sexo"), { QStringLiteral("MASCULINO") }), visitantes },
                 { QStringLiteral("Mulheres"), QStringLiteral("mulheres"),
                     foraDe(visitantes, QStringLiteral("sexo"), { QStringLiteral("MASCULINO") }), visitantes } })
        + 10;
    y += caixa(*caixas, direita, y, {},
             { { QStringLiteral("1ª Visita"), QStringLiteral("primeira"),
                   deVisitas(QStringLiteral("pvez"), { QStringLiteral("S") }), visitas },
                 { QStringLiteral("Retorno"), QStringLiteral("retorno"),
                     foraDe(visitas, QStringLiteral("pvez"), { QStringLiteral("S") }), visitas } })
        + 10;
    y += caixa(*caixas, direita, y, {},
             { { QStringLiteral("Solicitou Algo"), QStringLiteral("solicitou"),
                   deVisitas(QStringLiteral("solicitacao"), { QStringLiteral("S") }), visitas },
                 { QStringLiteral("Não Solicitou"), QStringLiteral("naoSolicitou"),
                     foraDe(visitas, QStringLiteral("solicitacao"), { QStringLiteral("S") }), visitas } })
        + 10;
    // Each line matches exactly one "faixa" value, so a visitor whose rows hold another value
    // appears in no line of this box.
    y += caixa(*caixas, direita, y, {},
             { { QStringLiteral("Crianças"), QStringLiteral("criancas"),
                   deVisitantes(QStringLiteral("faixa"), { QStringLiteral("CRIANÇA") }), visitantes },
                 { QStringLiteral("Adolescentes"), QStringLiteral("adolescentes"),
                     deVisitantes(QStringLiteral("faixa"), { QStringLiteral("ADOLESCENTE") }), visitantes },
                 { QStringLiteral("Jovens"), QStringLiteral("jovens"),
                     deVisitantes(QStringLiteral("faixa"), { QStringLiteral("JOVEM") }), visitantes },
                 { QStringLiteral("Adultos"), QStringLiteral("adultos"),
                     deVisitantes(QStringLiteral("faixa"), { QStringLiteral("ADULTO") }), visitantes } })
        + 10;
    // Visitors, not visits: a visitor counts as Adventist when any of his
    // visits in the period says so (adv), so the box adds up to 100 %.
    caixa(*caixas, direita, y, {},
        { { QStringLiteral("Adventistas"), QStringLiteral("adventistas"),
              deVisitantes(QStringLiteral("adv"), { QStringLiteral("S") }), visitantes },
            { QStringLiteral("Amigos"), QStringLiteral("amigos"),
                foraDe(visitantes, QStringLiteral("adv"), { QStringLiteral("S") }), visitantes } });
}
