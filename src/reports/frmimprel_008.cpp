/*
 * Builds the roll-call sheet as a report with one group on the "classe" column that starts each
 * class on a fresh page. The group header prints the class code and description over the column
 * heads: Num, Nome and fifteen turned Sabbath heads. Each detail row prints a running number, the
 * name and one mark per Sabbath inside ruled cells, and two group footers add the hand-filled
 * grids. The heads and the question cells are kept in arrays so that defineCabecalhos and
 * definePerguntas can set their texts after construction, before the pages are prepared.
 */
#include "reports/frmimprel_008.h"

namespace {

constexpr double kLinha = 19;
constexpr double kNum = 33;
constexpr double kNome = 265;
constexpr double kSabado = 26;
constexpr double kAlturaCabecalho = 64;
constexpr double kTopoColunas = 26;
constexpr double kTitulo = 22;
constexpr Qt::Alignment kCentro = Qt::AlignHCenter | Qt::AlignVCenter;

double xSabado(int i)
{
    // Left edge of Sabbath column i, just after the number and name columns: i = 0 gives 33 + 265
    // = 298, and i = 15 gives 298 + 15 × 26 = 688, the right edge of the last column.
    return kNum + kNome + kSabado * i;
}

/// One row of a hand-filled grid: the first cell with a text, the others empty.
rel::Texto& linhaGrade(rel::Banda& banda, double y, const QString& texto)
{
    // The first cell spans the number and name columns (298 wide), and the empty bordered cells
    // that follow sit on the Sabbath columns, so the grid lines up with the roll call above it.
    rel::Texto& primeira = banda.rotulo(0, y, kNum + kNome, texto);
    primeira.area.setHeight(kLinha);
    primeira.alinhamento = Qt::AlignLeft | Qt::AlignVCenter;
    primeira.bordas = rel::borda::Todas;
    for (int i = 0; i < Tfrmimprel_008::kSabados; ++i) {
        rel::Texto& celula = banda.rotulo(xSabado(i), y, kSabado, QString());
        celula.area.setHeight(kLinha);
        celula.bordas = rel::borda::Todas;
    }
    return primeira;
}

} // namespace

QString cabecalhoSabado(int k, const QStringList& datas)
{
    // The column number padded to two digits, so k = 3 gives "03".
    const QString numero = QString::number(k).rightJustified(2, QLatin1Char('0'));
    // Up to the 13th head, the number, a space and the first five characters of the date (dd/mm
    // out of dd/mm/yyyy). Past the end of the list, value() gives an empty string and trimmed()
    // leaves the bare number, such as "07".
    if (k <= 13)
        return (numero + QLatin1Char(' ') + datas.value(k - 1).left(5)).trimmed();
    // The 14th and 15th heads print the whole date when the list reaches them; otherwise they get
    // the design text, which the head's print hook blanks.
    return k <= datas.size() ? datas.at(k - 1) : kCabecalhoVazio;
}

Tfrmimprel_008::Tfrmimprel_008()
    : RelatorioBase(formularioRelatorio(8))
{
    const QFont negrito = rel::fonteTexto(12, true);

    // One class per page: its name, then the column heads.
    classe = &grupo(QStringLiteral("classe"));
    // abreGrupo breaks the page before each class once body bands are on it, and
    // reservaCabecalhosGrupo skips its fit check for this group.
    classe->novaPagina = true;
    // 26 + 64 = 90 high: the code and class line at the top, and the column heads from y = 26 down
    // to the bottom.
    rel::Banda& cabecalhoClasse = classe->cabecalho(kTopoColunas + kAlturaCabecalho);
    cabecalhoClasse.rotulo(0, 4, 52, QStringLiteral("Código:"), negrito);
    cabecalhoClasse.campo(52, 4, 60, QStringLiteral("classe"), negrito).nome = QStringLiteral("grupoClasse");
    cabecalhoClasse.rotulo(130, 4, 52, QStringLiteral("Classe:"), negrito);
    cabecalhoClasse.campo(182, 4, 536, QStringLiteral("dclasse"), negrito).nome = QStringLiteral("grupoDescricao");
    rel::Texto& num = cabecalhoClasse.rotulo(0, kTopoColunas, kNum, QStringLiteral("Num"), negrito);
    num.area.setHeight(kAlturaCabecalho);
    num.alinhamento = Qt::AlignHCenter | Qt::AlignBottom;
    num.bordas = rel::borda::Todas;
    rel::Texto& nome = cabecalhoClasse.rotulo(kNum, kTopoColunas, kNome, QStringLiteral("Nome"), negrito);
    nome.area.setHeight(kAlturaCabecalho);
    nome.alinhamento = Qt::AlignLeft | Qt::AlignBottom;
    nome.bordas = rel::borda::Todas;
    for (int i = 0; i < kSabados; ++i) {
        // Each head starts with the design text and is stored in cabecalhos, so defineCabecalhos
        // can replace it later. The 90-degree turn makes it read upwards in its narrow column.
        rel::Texto& t = cabecalhoClasse.rotulo(xSabado(i), kTopoColunas, kSabado, kCabecalhoVazio, negrito);
        t.area.setHeight(kAlturaCabecalho);
        t.rotacao = 90;
        t.alinhamento = Qt::AlignLeft | Qt::AlignVCenter;
        t.bordas = rel::borda::Todas;
        t.nome = QStringLiteral("s%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        // A head that was never given a date keeps the design text, and this turns it blank at
        // print time.
        t.antesImprimir = [](QString& texto) {
            if (texto == kCabecalhoVazio)
                texto.clear();
        };
        cabecalhos[static_cast<size_t>(i)] = &t;
    }

    // A line per row: the running number within the class, the name, the marks.
    detalhe = &bandaDetalhe(kLinha);
    // The rules stop at the last Sabbath column, as the heads do.
    const double largura = xSabado(kSabados);
    detalhe->linha(0, kLinha, largura, kLinha);
    // The outer verticals stretch with the band when it grows and are repeated when a band is
    // split across pages.
    detalhe->linha(0, 0, 0, kLinha).esticaComBanda = true;
    detalhe->linha(largura, 0, largura, kLinha).esticaComBanda = true;
    // The running number within the class.
    rel::Texto& numero = detalhe->figura(0, 0, kNum, rel::conta());
    numero.area.setHeight(kLinha);
    numero.alinhamento = kCentro;
    numero.nome = QStringLiteral("numero");
    // The name starts 3 pixels inside its column and is 3 narrower, so it still ends on the
    // column's right rule.
    rel::Texto& campoNome = detalhe->campo(kNum + 3, 0, kNome - 3, QStringLiteral("nome"));
    campoNome.area.setHeight(kLinha);
    campoNome.alinhamento = Qt::AlignLeft | Qt::AlignVCenter;
    campoNome.nome = QStringLiteral("nome");
    // Filler rows hold kNomeVazio. Their name prints blank, but their number, marks and rules
    // still print, so the sheet has empty lines to write on.
    campoNome.antesImprimir = [](QString& texto) {
        if (texto == kNomeVazio)
            texto.clear();
    };
    detalhe->linha(kNum, 0, kNum, kLinha).esticaComBanda = true;
    for (int i = 0; i < kSabados; ++i) {
        const QString coluna = QStringLiteral("s%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        rel::Texto& marca = detalhe->campo(xSabado(i), 0, kSabado, coluna);
        marca.area.setHeight(kLinha);
        marca.alinhamento = kCentro;
        // mid(1) drops the "s", so column s07 gives the element name marca07.
        marca.nome = QStringLiteral("marca") + coluna.mid(1);
        detalhe->linha(xSabado(i), 0, xSabado(i), kLinha).esticaComBanda = true;
    }

    // The grids filled in by hand.
    rel::Banda& apontamentos = classe->rodape(kTitulo + kLinha * kPerguntas + 6);
    apontamentos.rotulo(0, 4, 300, QStringLiteral("Apontamentos"), rel::fonteTexto(13, true));
    for (int i = 0; i < kPerguntas; ++i) {
        // The question cells start empty; definePerguntas fills them.
        rel::Texto& t = linhaGrade(apontamentos, kTitulo + kLinha * i, QString());
        t.nome = QStringLiteral("pergunta%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        perguntas[static_cast<size_t>(i)] = &t;
    }
    // 22 + 6 × 19 + 6 = 142 high.
    rel::Banda& metas = classe->rodape(kTitulo + kLinha * kMetas + 6);
    metas.rotulo(0, 4, 300, QStringLiteral("Metas Trimestrais"), rel::fonteTexto(13, true));
    for (int i = 0; i < kMetas; ++i)
        linhaGrade(metas, kTitulo + kLinha * i, QStringLiteral("%1 ").arg(i + 1, 2, 10, QLatin1Char('0'))).nome
            = QStringLiteral("meta%1").arg(i + 1, 2, 10, QLatin1Char('0'));
}

void Tfrmimprel_008::defineCabecalhos(const QStringList& datas)
{
    // Head k goes to slot k - 1, so all fifteen are rewritten on each call.
    for (int k = 1; k <= kSabados; ++k)
        cabecalhos[static_cast<size_t>(k - 1)]->texto = cabecalhoSabado(k, datas);
}

void Tfrmimprel_008::definePerguntas(const QStringList& textos)
{
    for (int i = 0; i < kPerguntas; ++i)
        perguntas[static_cast<size_t>(i)]->texto = textos.value(i);
}
