/*
 * Builds the Sabbath School summary grid from one batch of queries. Each class gets a row with its
 * student count, then a count and percentage for attendance and for each question in use, on every
 * Sabbath selected in the linked roll call. Query results are indexed by class code through
 * hashes, and a class missing from a result shows 0. FormShow stores the Sabbaths and the question
 * count it laid out. grafico and the chart button read the filled model with those values, so they
 * depend on FormShow having run.
 */
#include "escola_sabatina/resumo_es.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include "data/ambiente.h"
#include "data/consulta.h"
#include "data/data10.h"
#include "data/sessao.h"
#include "data/sql.h"
#include "data/texto.h"
#include "escola_sabatina/chamada.h"
#include "escola_sabatina/escola_sabatina.h"
#include "escola_sabatina/grafico.h"
#include "widgets/campos.h"
#include "widgets/grade_codigo.h"
#include "widgets/guarda.h"

TfrmResumoES* frmResumoES = nullptr;

namespace {

// Matches the ten p01..p10 fields of the apontamentos query and the pergunta01..pergunta10 and
// cp01..cp10 fields read in FormShow.
constexpr int kPerguntas = 10;
constexpr auto kCentro = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr auto kEsquerda = Qt::AlignLeft | Qt::AlignVCenter;
/// Room around a cell's or a title's text.
constexpr int kFolga = 14;

QString doisDigitos(int n)
{
    // Zero-filled to two places through completa, as the p01 and cp01 field names and the "Sáb 01"
    // headings need.
    return completa(QString::number(n), QStringLiteral("0"), QStringLiteral("dir"), 2);
}

/// The first row of each class in a query's rows, by the class column.
QHash<QString, int> linhasPorClasse(const Consulta& c, const QString& campo)
{
    QHash<QString, int> r;
    const int col = c.fieldIndex(campo);
    // From the last row up, so the first row of a class is the one kept.
    for (int l = c.recordCount() - 1; col >= 0 && l >= 0; --l)
        r.insert(c.textoEm(l, col), l);
    return r;
}

QString valorEm(const Consulta& c, int linha, const QString& campo)
{
    const int col = c.fieldIndex(campo);
    // An absent field reads as empty text, which contagemResumo counts as 0.
    return col >= 0 ? c.textoEm(linha, col) : QString();
}

} // namespace

long long contagemResumo(const QString& texto)
{
    // At most 15 digits, so the value always fits a long long; a longer number counts as 0.
    static const QRegularExpression inteiro(QStringLiteral("^-?[0-9]{1,15}$"));
    QString t = apara(texto);
    // For example, "1.234" becomes 1234, " 12 " becomes 12, and both "12a" and an empty text
    // become 0.
    t.remove(QLatin1Char('.'));
    return inteiro.match(t).hasMatch() ? t.toLongLong() : 0;
}

QString percentualResumo(long long contagem, long long alunos)
{
    // A class with no students divides by 1, so 3 present in a class of 0 shows 300%. A class with
    // 7 present of 20 shows 35%.
    const double base = alunos == 0 ? 1.0 : double(alunos);
    return formataNumero(double(contagem) / base * 100.0, QStringLiteral("###,###,###,0.")) + QStringLiteral("%");
}

int colunaResumo(int k, int i, int perguntas)
{
    // After the three class columns, each Sabbath takes 2q+2 columns: one pair for attendance and
    // one pair per question. With q = 2, Sabbath 1 puts attendance at 3–4 and its questions at 5–6
    // and 7–8. Sabbath 2 then starts at 3 + 6 = 9.
    return 3 + (k - 1) * (2 * perguntas + 2) + 2 * i;
}

QString sqlAlunosResumo(const QString& igreja)
{
    // Counts the church's active members per class, including the no-class codes, which FormShow
    // adds up for the label.
    return "select count(a.codigo) as nalunos,a.classe from membro a where igreja=" + aspas(igreja)
        + " and ativo=" + "'S'" + " group by classe order by classe";
}

QString sqlPresentesResumo(const QDate& data)
{
    // Counts, per member's class, the chamada rows marked 'P' on that date. The date passes
    // through dataTexto and then datasql before entering the SQL.
    return QStringLiteral("select count(a.codigo) as nalunos,b.classe from chamada a, membro b") + " where ("
        + " (a.aluno=b.codigo)" + " and (a.dtchamada=" + aspas(datasql(dataTexto(data))) + ")" + " and (a.presenca='P')"
        + ")" + " group by b.classe" + " order by b.classe";
}

QString sqlApontamentosResumo(const QDate& data)
{
    // Returns one row per class code, with the ten answer fields of that date.
    return QStringLiteral("select a.p01,a.p02,a.p03,a.p04,a.p05,a.p06,a.p07,a.p08,a.p09,a.p10,a.codclasse from "
                          "apontamentos a")
        + " where (" + " (a.dtchamada=" + aspas(datasql(dataTexto(data))) + ")" + ")" + " order by a.codclasse";
}

TfrmResumoES::TfrmResumoES(QWidget* parent)
    : Janela(parent)
{
    setObjectName(QStringLiteral("frmResumoES"));
    setWindowTitle(QStringLiteral("Resumo Escola Sabatina"));
    resize(1000, 600);
    Label1 = cria<QLabel>(this, QStringLiteral("Label1"), QStringLiteral("Membros não Matriculados = 0"));
    NextGrid1 = cria<GradeCodigo>(this, QStringLiteral("NextGrid1"));
    BitBtn1 = cria<QPushButton>(this, QStringLiteral("BitBtn1"), QStringLiteral("&Sair"));
    BitBtn1->setAutoDefault(false);
    BitBtn2 = cria<QPushButton>(this, QStringLiteral("BitBtn2"), QStringLiteral("&Gráfico"));
    BitBtn2->setAutoDefault(false);
    liga(BitBtn1, &QPushButton::clicked, this, [this] { close(); });
    liga(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    auto* janela = new QVBoxLayout(this);
    janela->addWidget(Label1);
    janela->addWidget(NextGrid1, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(BitBtn2);
    botoes->addStretch(1);
    botoes->addWidget(BitBtn1);
    janela->addLayout(botoes);
    NextGrid1->defineRodapeVisivel(true);
    NextGrid1->defineNumeracaoVisivel(true);
}

// Everything the grid shows is read in one exchange.
void TfrmResumoES::FormShow()
{
    // Without a linked roll call there are no Sabbaths, and the grid keeps only the three class
    // columns.
    const std::vector<QDate> sabados = chamada ? chamada->sabadosSelecionados() : std::vector<QDate> {};

    const ResumoLido lido = leResumoChamada(sessao().codigreja, sabados);
    Consulta& classes = *lido.classes;
    const Consulta& perguntas = *lido.perguntas;
    const Consulta& alunos = *lido.alunos;
    const std::vector<Consulta*>& presentes = lido.presentes;
    const std::vector<Consulta*>& apontamentos = lido.apontamentos;

    std::array<QString, kPerguntas> textos;
    QStringList rotulos;
    for (int j = 1; j <= kPerguntas; ++j) {
        if (perguntas.recordCount() == 0)
            break;
        textos[size_t(j - 1)] = perguntas.texto(QStringLiteral("pergunta") + doisDigitos(j));
        rotulos << apara(perguntas.texto(QStringLiteral("cp") + doisDigitos(j)));
    }
    // The columns use labels and p fields 1 to q in order. rotulos.value gives an empty title when
    // fewer labels were read.
    const int q = int(perguntasEmUso(textos).size());
    // Kept for grafico, which reads the grid with this same layout.
    m_sabados = sabados;
    m_perguntas = q;

    // Every count and percentage readable under its title: widths from the
    // grid's own font, the titles measured in bold.
    QFont negrito = NextGrid1->visao()->font();
    negrito.setBold(true);
    const QFontMetrics letras(NextGrid1->visao()->font());
    const QFontMetrics titulos(negrito);
    // Each width fits the sample cell text in the grid font and the title in bold, both plus
    // kFolga, and never drops below the given minimum.
    const auto largura = [&](const QString& celula, const QString& titulo, int minima) {
        return std::max(
            { minima, letras.horizontalAdvance(celula) + kFolga, titulos.horizontalAdvance(titulo) + kFolga });
    };
    const int largNum = largura(QStringLiteral("9999"), QStringLiteral("Num."), 30);
    const int largPer = largura(QStringLiteral("100%"), QStringLiteral("Per%"), 35);
    std::vector<ColunaCodigo> colunas { { QStringLiteral("Classe|Código"), largura("9999", "Código", 40), kCentro },
        { QStringLiteral("Classe|Descrição"), 130, kEsquerda },
        { QStringLiteral("Classe|Alunos"), largura("9999", "Alunos", 40), kCentro } };
    for (size_t k = 0; k < sabados.size(); ++k) {
        const QString sab = QStringLiteral("Sáb ") + doisDigitos(int(k) + 1) + QStringLiteral(" ")
            + sabados[k].toString(QStringLiteral("dd/MM/yy")) + QStringLiteral("|");
        for (int i = 0; i <= q; ++i) {
            const QString item = i == 0 ? QStringLiteral("Presença") : rotulos.value(i - 1);
            // The item's title spans its pair.
            const int falta = std::max(0, titulos.horizontalAdvance(item) + kFolga - largNum - largPer);
            colunas.push_back({ sab + item + QStringLiteral("|Num."), largNum, kCentro });
            colunas.push_back({ sab + item + QStringLiteral("|Per%"), largPer + falta, kCentro });
        }
    }
    NextGrid1->defineColunas(std::move(colunas));
    // Code, description and students stay in place while the Sabbath columns scroll.
    NextGrid1->defineColunasFixas(3);
    ModeloGradeCodigo* m = NextGrid1->modelo();

    const QHash<QString, int> porClasse = linhasPorClasse(alunos, QStringLiteral("classe"));
    const auto nAlunos = [&](const QString& classe) {
        const auto it = porClasse.constFind(classe);
        // A class with no active members has no row in alunos and shows "0".
        return it == porClasse.cend() ? QStringLiteral("0") : valorEm(alunos, *it, QStringLiteral("nalunos"));
    };
    // Class codes 0 and 1 both mean "no class".
    long long semClasse = 0;
    for (const QString& codigo : codigosSemClasse())
        semClasse += contagemResumo(nAlunos(codigo));
    Label1->setText(QStringLiteral("Membros não Matriculados = ") + QString::number(semClasse));

    std::vector<QHash<QString, int>> presentesPorClasse, apontamentosPorClasse;
    // These hashes are indexed by Sabbath k, parallel to presentes and apontamentos, which hold
    // one result per selected Sabbath.
    for (size_t k = 0; k < sabados.size(); ++k) {
        presentesPorClasse.push_back(linhasPorClasse(*presentes[k], QStringLiteral("classe")));
        apontamentosPorClasse.push_back(linhasPorClasse(*apontamentos[k], QStringLiteral("codclasse")));
    }

    for (classes.first(); !classes.eof(); classes.next()) {
        const QString classe = classes.texto(QStringLiteral("codigo"));
        const QString total = nAlunos(classe);
        const long long n = contagemResumo(total);
        // adicionaLinha returns the row index that the per-Sabbath cells below are written to. The
        // description is the zero-padded class number followed by the class name.
        const int l = m->adicionaLinha({ classe,
            completa(classes.texto(QStringLiteral("numero")), QStringLiteral("0"), QStringLiteral("dir"), 3)
                + QStringLiteral(" ") + classes.texto(QStringLiteral("descricao")),
            total });
        for (size_t k = 0; k < sabados.size(); ++k) {
            // The attendance count goes in column base and its percentage in base+1, both over the
            // class's student total n.
            const int base = colunaResumo(int(k) + 1, 0, q);
            const auto p = presentesPorClasse[k].constFind(classe);
            const QString vistos
                = p == presentesPorClasse[k].cend() ? QStringLiteral("0") : valorEm(*presentes[k], *p, "nalunos");
            m->defineTexto(l, base, vistos);
            m->defineTexto(l, base + 1, percentualResumo(contagemResumo(vistos), n));
            const auto a = apontamentosPorClasse[k].constFind(classe);
            for (int j = 1; j <= q; ++j) {
                const int col = colunaResumo(int(k) + 1, j, q);
                // A class with no apontamentos row on that Sabbath shows 0 for every question.
                const QString valor = a == apontamentosPorClasse[k].cend()
                    ? QStringLiteral("0")
                    : valorEm(*apontamentos[k], *a, QStringLiteral("p") + doisDigitos(j));
                m->defineTexto(l, col, valor);
                m->defineTexto(l, col + 1, percentualResumo(contagemResumo(valor), n));
            }
        }
    }
    // Footers: the students and every count column added up.
    m->limpaRodape();
    // Column 2 holds the students; from column 3 on, counts and percentages alternate. Columns 3
    // and 5 are counts and get summed, while 4 and 6 are percentages and are skipped, because
    // (c-3)%2 == 1 for them.
    for (int c = 2; c < m->columnCount(); ++c) {
        if (c > 2 && (c - 3) % 2 == 1)
            continue;
        long long soma = 0;
        for (int l = 0; l < m->rowCount(); ++l)
            soma += contagemResumo(m->texto(l, c));
        m->defineRodape(c, QString::number(soma));
    }

    // The latest Sabbath in view once the grid has its size.
    if (!sabados.empty()) {
        const int ultima = colunaResumo(int(sabados.size()), 0, q);
        // Queued, so it runs after FormShow returns and the grid has been laid out. The grid first
        // scrolls fully right, then EnsureVisible brings the start of the last Sabbath into view.
        QMetaObject::invokeMethod(
            this,
            [this, ultima] {
                QTableView* v = NextGrid1->visao();
                v->horizontalScrollBar()->setValue(v->horizontalScrollBar()->maximum());
                // Skips the scrollTo when the model lacks that column.
                if (ultima < NextGrid1->modelo()->columnCount())
                    v->scrollTo(NextGrid1->modelo()->index(0, ultima), QAbstractItemView::EnsureVisible);
            },
            Qt::QueuedConnection);
    }
}

void TfrmResumoES::BitBtn2Click()
{
    // The chart is built from the model as FormShow left it.
    abreGrafico(this, { grafico() });
}

Grafico TfrmResumoES::grafico() const
{
    return graficoDoResumo(*NextGrid1->modelo(), m_sabados, m_perguntas);
}
