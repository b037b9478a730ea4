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
    return i == 0 ? QStringLiteral("Presentes") : QStringLiteral("Perg.%1").arg(i + 1, 2, 10, QLatin1Char('0'));
}

QString colunaContagem(int i)
{
    return QStringLiteral("p%1").arg(i + 1, 2, 10, QLatin1Char('0'));
}

} // namespace

QString textoPerguntas(const QStringList& perguntas)
{
    QStringList linhas { QStringLiteral("Apontamentos:") };
    for (int i = 0; i < kPerguntasNoMemo; ++i)
        linhas << QStringLiteral("%1 - ").arg(i + 1, 2, 10, QLatin1Char('0')) + apara(perguntas.value(i));
    return linhas.join(QLatin1Char('\n'));
}

double valorContagem(const QString& texto)
{
    QString t = apara(texto);
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

QString textoSoma(double soma)
{
    if (soma == std::trunc(soma) && std::abs(soma) < 1e15)
        return QString::number(static_cast<long long>(soma));
    return QString::number(soma, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

Tfrmimprel_012::Tfrmimprel_012()
    : RelatorioBase(formularioRelatorio(12))
{
    const QFont negrito = rel::fonteTexto(12, true);

    rel::Banda& cabeca = bandaTitulo(20);
    perguntas = &cabeca.memo(0, 2, larguraBanda(), textoPerguntas({}));
    perguntas->nome = QStringLiteral("perguntas");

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
    detalhe->depoisImprimir = [this] {
        for (int i = 0; i < kContagens; ++i) {
            const double v = valorContagem(valor(colunaContagem(i)));
            m_somaGrupo[static_cast<size_t>(i)] += v;
            m_somaTotal[static_cast<size_t>(i)] += v;
        }
    };

    rel::Banda& somaClasse = classe->rodape(26);
    somaClasse.bordas = rel::borda::Topo;
    for (int i = 0; i < kContagens; ++i) {
        rel::Texto& t = somaClasse.rotulo(kData + kContagem * i, 5, kContagem, QString(), negrito);
        t.alinhamento = kCentro;
        t.nome = QStringLiteral("soma") + colunaContagem(i).mid(1);
        t.antesImprimir = [this, i](QString& texto) { texto = textoSoma(m_somaGrupo[static_cast<size_t>(i)]); };
    }
    somaClasse.depoisImprimir = [this] { m_somaGrupo.fill(0); };

    rel::Banda& sumario = bandaSumario(28);
    sumario.bordas = rel::borda::Topo;
    sumario.rotulo(0, 6, kData, QStringLiteral("Totais:"), rel::fonteTexto(13, true));
    for (int i = 0; i < kContagens; ++i) {
        rel::Texto& t = sumario.rotulo(kData + kContagem * i, 6, kContagem, QString(), rel::fonteTexto(13, true));
        t.alinhamento = kCentro;
        t.nome = QStringLiteral("total") + colunaContagem(i).mid(1);
        t.antesImprimir = [this, i](QString& texto) { texto = textoSoma(m_somaTotal[static_cast<size_t>(i)]); };
    }
}

void Tfrmimprel_012::definePerguntas(const QStringList& textos)
{
    perguntas->texto = textoPerguntas(textos);
}

void Tfrmimprel_012::inicioPreparacao()
{
    RelatorioBase::inicioPreparacao();
    m_somaGrupo.fill(0);
    m_somaTotal.fill(0);
}
