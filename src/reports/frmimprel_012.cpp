/*
 * Builds the activity summary. A title band holds a memo listing the quarter's questions, and a
 * group on "codigo" prints each class's code, description and column titles. Each detail row
 * prints the date and the six counts p01 to p06, and a group footer sums them for the class. A
 * summary sums them over every row. The memo keeps its text from construction until
 * definePerguntas replaces it, which must happen before the pages are prepared.
 */
#include "reports/frmimprel_012.h"

#include <cmath>

#include "data/texto.h"

namespace {

constexpr double kLinha = 19;
constexpr double kData = 110;
constexpr double kContagem = 80;
constexpr Qt::Alignment kCentro = Qt::AlignHCenter | Qt::AlignTop;
constexpr int kPerguntasNoMemo = 5;

/// The first count is the students present (`p01`); the others answer the quarter's questions.
QString tituloContagem(int i)
{
    // Index 0 is titled "Presentes"; the others are numbered from 2, so the titles run Perg.02 to
    // Perg.06.
    return i == 0 ? QStringLiteral("Presentes") : QStringLiteral("Perg.%1").arg(i + 1, 2, 10, QLatin1Char('0'));
}

QString colunaContagem(int i)
{
    // Zero-based index to column name: 0 gives p01, and 5 gives p06.
    return QStringLiteral("p%1").arg(i + 1, 2, 10, QLatin1Char('0'));
}

} // namespace

QString textoPerguntas(const QStringList& perguntas)
{
    // Always six lines: the heading, then "01 - " to "05 - " each followed by a question. value()
    // gives an empty string for questions the list lacks.
    QStringList linhas { QStringLiteral("Apontamentos:") };
    for (int i = 0; i < kPerguntasNoMemo; ++i)
        linhas << QStringLiteral("%1 - ").arg(i + 1, 2, 10, QLatin1Char('0')) + apara(perguntas.value(i));
    return linhas.join(QLatin1Char('\n'));
}

Tfrmimprel_012::Tfrmimprel_012()
    : RelatorioBase(formularioRelatorio(12))
{
    const QFont negrito = rel::fonteTexto(12, true);

    rel::Banda& cabeca = bandaTitulo(20);
    // As a multi-line text, the memo makes the 20-high title band grow at print to fit all six
    // lines, across the full band width.
    perguntas = &cabeca.memo(0, 2, larguraBanda(), textoPerguntas({}));
    perguntas->nome = QStringLiteral("perguntas");

    // Rows must arrive sorted by codigo: a group closes whenever the value changes from the row
    // before.
    classe = &grupo(QStringLiteral("codigo"));
    rel::Banda& cabecalhoClasse = classe->cabecalho(48);
    cabecalhoClasse.rotulo(0, 6, 52, QStringLiteral("Código:"), negrito);
    cabecalhoClasse.campo(52, 6, 60, QStringLiteral("codigo"), negrito).nome = QStringLiteral("grupoCodigo");
    cabecalhoClasse.rotulo(130, 6, 52, QStringLiteral("Classe:"), negrito);
    cabecalhoClasse.campo(182, 6, 536, QStringLiteral("descricao"), negrito).nome = QStringLiteral("grupoDescricao");
    rel::Texto& data = cabecalhoClasse.rotulo(0, 28, kData, QStringLiteral("Data"), negrito);
    data.alinhamento = kCentro;
    data.bordas = rel::borda::Base;
    for (int i = 0; i < kContagens; ++i) {
        rel::Texto& t = cabecalhoClasse.rotulo(kData + kContagem * i, 28, kContagem, tituloContagem(i), negrito);
        t.nome = QStringLiteral("titulo%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        t.alinhamento = kCentro;
        t.bordas = rel::borda::Base;
    }

    detalhe = &bandaDetalhe(kLinha);
    rel::Texto& datamov = detalhe->campo(0, 2, kData, QStringLiteral("datamov"));
    datamov.alinhamento = kCentro;
    datamov.nome = QStringLiteral("datamov");
    for (int i = 0; i < kContagens; ++i) {
        rel::Texto& t = detalhe->campo(kData + kContagem * i, 2, kContagem, colunaContagem(i));
        t.alinhamento = kCentro;
        t.nome = colunaContagem(i);
    }
    // The footer prints while the current row is the class's last, so alcance gives the sums the
    // rows from the class's first row to its last.
    rel::Banda& somaClasse = classe->rodape(26);
    somaClasse.bordas = rel::borda::Topo;
    for (int i = 0; i < kContagens; ++i) {
        rel::Texto& t
            = somaClasse.figura(kData + kContagem * i, 5, kContagem, rel::soma(colunaContagem(i)), {}, negrito);
        t.alinhamento = kCentro;
        // mid(1) drops the "p": column p03 gives the name soma03.
        t.nome = QStringLiteral("soma") + colunaContagem(i).mid(1);
    }

    // With no current row, these sums cover every row of the source.
    rel::Banda& sumario = bandaSumario(28);
    sumario.bordas = rel::borda::Topo;
    sumario.rotulo(0, 6, kData, QStringLiteral("Totais:"), rel::fonteTexto(13, true));
    for (int i = 0; i < kContagens; ++i) {
        rel::Texto& t = sumario.figura(
            kData + kContagem * i, 6, kContagem, rel::soma(colunaContagem(i)), {}, rel::fonteTexto(13, true));
        t.alinhamento = kCentro;
        t.nome = QStringLiteral("total") + colunaContagem(i).mid(1);
    }
}

void Tfrmimprel_012::definePerguntas(const QStringList& textos)
{
    // Only the stored text changes; it reaches the page the next time the report is prepared.
    perguntas->texto = textoPerguntas(textos);
}
