/*
 * Builds attendance charts as plain data: a title, category labels and lines of percentages. It
 * shows them in a window that can print them or save them as PNG or PDF. graficoDoResumo and
 * graficoDaChamada turn grid models already on screen into per-Sabbath percentages, and
 * leFrequenciaTrimestres runs one count per quarter, all in one exchange. Tfrmgrafico stacks one
 * chart view per Grafico inside a single area widget. Printing and saving both grab that area as
 * an image, so the output matches what the window shows at its current size.
 */
#include "escola_sabatina/grafico.h"

#include <algorithm>

#include <QBarCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QLineSeries>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValueAxis>

#include "data/data10.h"
#include "data/interacao.h"
#include "data/lote.h"
#include "data/sql.h"
#include "data/texto.h"
#include "escola_sabatina/chamada.h"
#include "escola_sabatina/resumo_es.h"
#include "widgets/campos.h"
#include "widgets/dialogos.h"
#include "widgets/grade_codigo.h"
#include "widgets/guarda.h"

namespace {

QString diaSql(const QDate& d)
{
    // Gives a quoted yyyy-MM-dd date for the BETWEEN in sqlFrequenciaTrimestre.
    return aspas(d.toString(QStringLiteral("yyyy-MM-dd")));
}

double percentual(long long parte, long long todo)
{
    // A zero total divides by 1 instead, so an empty class gives 0% rather than a division by
    // zero. For example, 3 of 12 gives 25.0.
    return double(parte) / double(todo == 0 ? 1 : todo) * 100.0;
}

QStringList rotulosSabados(const std::vector<QDate>& sabados)
{
    QStringList r;
    for (const QDate& d : sabados)
        r << d.toString(QStringLiteral("dd/MM"));
    return r;
}

QChartView* desenha(const Grafico& g, QWidget* pai)
{
    auto* chart = new QChart;
    chart->setTitle(g.titulo);
    chart->legend()->setAlignment(Qt::AlignRight);
    auto* eixoX = new QBarCategoryAxis;
    eixoX->append(g.pontos);
    auto* eixoY = new QValueAxis;
    // The Y range is fixed at 0–100, so any value above 100 falls off the chart. The labels read
    // like "50%".
    eixoY->setRange(0, 100);
    eixoY->setLabelFormat(QStringLiteral("%d%"));
    chart->addAxis(eixoX, Qt::AlignBottom);
    chart->addAxis(eixoY, Qt::AlignLeft);
    for (const LinhaGrafico& l : g.linhas) {
        auto* serie = new QLineSeries;
        serie->setName(l.nome);
        for (size_t i = 0; i < l.valores.size(); ++i)
            serie->append(double(i), l.valores[i]);
        chart->addSeries(serie);
        serie->attachAxis(eixoX);
        serie->attachAxis(eixoY);
        serie->setPointsVisible(true);
        // The highlighted line, either the school total or the single class, is drawn black with
        // pen width 4.
        if (l.destaque) {
            QPen caneta(Qt::black);
            caneta.setWidth(4);
            serie->setPen(caneta);
        }
    }
    auto* vista = new QChartView(chart, pai);
    vista->setRenderHint(QPainter::Antialiasing);
    return vista;
}

} // namespace

Grafico graficoDoResumo(const ModeloGradeCodigo& resumo, const std::vector<QDate>& sabados, int perguntas)
{
    // Column 1 of the summary holds the class name and column 2 its student count. The present
    // count for Sabbath k is in column colunaResumo(k+1, 0, perguntas).
    Grafico g { QStringLiteral("Frequência por Sábado (%)"), rotulosSabados(sabados), {} };
    std::vector<long long> presentes(sabados.size(), 0);
    long long alunos = 0;
    for (int l = 0; l < resumo.rowCount(); ++l) {
        const long long n = contagemResumo(resumo.texto(l, 2));
        alunos += n;
        LinhaGrafico linha { resumo.texto(l, 1), {}, false };
        for (size_t k = 0; k < sabados.size(); ++k) {
            const long long p = contagemResumo(resumo.texto(l, colunaResumo(int(k) + 1, 0, perguntas)));
            presentes[k] += p;
            linha.valores.push_back(percentual(p, n));
        }
        g.linhas.push_back(std::move(linha));
    }
    // The school line is total present over total students, not the mean of the class percentages.
    // Classes at 10/20 and 1/2 give 11/22 = 50%.
    LinhaGrafico escola { QStringLiteral("Escola Sabatina"), {}, true };
    for (long long p : presentes)
        escola.valores.push_back(percentual(p, alunos));
    g.linhas.push_back(std::move(escola));
    return g;
}

Grafico graficoDaChamada(const QString& classe, const ModeloGradeCodigo& presencas, const std::vector<QDate>& sabados)
{
    // Column k+2 holds the mark for Sabbath k. Only a trimmed "P" counts, and every row is in the
    // denominator, so a blank mark counts as absent.
    Grafico g { classe + QStringLiteral(" - Frequência por Sábado (%)"), rotulosSabados(sabados), {} };
    LinhaGrafico linha { classe, {}, true };
    for (size_t k = 0; k < sabados.size(); ++k) {
        long long p = 0;
        for (int l = 0; l < presencas.rowCount(); ++l)
            if (apara(presencas.texto(l, int(k) + 2)) == QLatin1String("P"))
                ++p;
        linha.valores.push_back(percentual(p, presencas.rowCount()));
    }
    g.linhas.push_back(std::move(linha));
    return g;
}

QString sqlFrequenciaTrimestre(const QString& igreja, const QString& classe, const QDate& de, const QDate& ate)
{
    // The comparison counts 1 for each 'P' row, and COALESCE gives 0 when no rows match. Members
    // are filtered by their church and their class in membro.
    return "SELECT COUNT(*) AS marcas,COALESCE(SUM(c.presenca=" + aspas(QStringLiteral("P"))
        + "),0) AS presentes FROM chamada c JOIN membro m ON m.codigo=c.aluno WHERE m.igreja=" + aspas(igreja)
        + " AND m.classe=" + aspas(classe) + " AND c.dtchamada BETWEEN " + diaSql(de) + " AND " + diaSql(ate);
}

Grafico leFrequenciaTrimestres(const QString& igreja, const QString& classe, const QString& nomeClasse,
    const std::vector<TrimestreChamada>& trimestres, const QDate& hoje)
{
    Grafico g { nomeClasse + QStringLiteral(" - Frequência por Trimestre (%)"), {}, {} };
    data10->c_agora();
    Lote lote(data10->mysqldata);
    std::vector<std::pair<QString, Consulta*>> lidas;
    for (const TrimestreChamada& t : trimestres) {
        const std::vector<QDate> sabados = t.sabadosAte(hoje);
        // A quarter with no Sabbath up to hoje gets no query at all.
        if (sabados.empty())
            continue;
        // The label is the quarter number, "T/" and the last two digits of the year, so quarter 3
        // of a year ending in 25 gives "3T/25".
        lidas.emplace_back(t.numero + QStringLiteral("T/") + t.ano.right(2),
            &lote.le(sqlFrequenciaTrimestre(igreja, classe, sabados.front(), sabados.back()), data10->myaux.nome()));
    }
    lote.envia();
    // A quarter without any roll call has no attendance to show.
    LinhaGrafico linha { nomeClasse, {}, true };
    for (const auto& [ponto, c] : lidas) {
        // A missing row counts as 0 marks, and that quarter is dropped. Points and values are
        // added together, so they stay the same length.
        const long long marcas = c->recordCount() > 0 ? c->texto(QStringLiteral("marcas")).toLongLong() : 0;
        if (marcas == 0)
            continue;
        g.pontos << ponto;
        linha.valores.push_back(percentual(c->texto(QStringLiteral("presentes")).toLongLong(), marcas));
    }
    g.linhas.push_back(std::move(linha));
    return g;
}

Tfrmgrafico::Tfrmgrafico(std::vector<Grafico> graficos, QWidget* parent)
    : Janela(parent)
    , m_graficos(std::move(graficos))
{
    setObjectName(QStringLiteral("frmgrafico"));
    setWindowTitle(QStringLiteral("Gráfico de Frequência"));
    // The height grows with the number of charts but stops at two: 600 for one chart and 900 for
    // two or more.
    resize(980, 300 + 300 * int(std::min<size_t>(m_graficos.size(), 2)));

    m_area = new QWidget(this);
    m_area->setObjectName(QStringLiteral("area"));
    auto* graficosLayout = new QVBoxLayout(m_area);
    graficosLayout->setContentsMargins(0, 0, 0, 0);
    for (const Grafico& g : m_graficos)
        graficosLayout->addWidget(desenha(g, m_area), 1);

    BitBtn1 = cria<QPushButton>(this, QStringLiteral("BitBtn1"), QStringLiteral("&Imprimir"));
    BitBtn2 = cria<QPushButton>(this, QStringLiteral("BitBtn2"), QStringLiteral("Salvar &PNG"));
    BitBtn3 = cria<QPushButton>(this, QStringLiteral("BitBtn3"), QStringLiteral("Salvar P&DF"));
    BitBtn4 = cria<QPushButton>(this, QStringLiteral("BitBtn4"), QStringLiteral("&Sair"));
    auto* botoes = new QHBoxLayout;
    for (QPushButton* b : { BitBtn1, BitBtn2, BitBtn3 }) {
        // autoDefault off keeps these buttons from becoming the default button when they have
        // focus.
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    botoes->addStretch();
    botoes->addWidget(BitBtn4);
    BitBtn4->setAutoDefault(false);

    auto* janela = new QVBoxLayout(this);
    janela->addWidget(m_area, 1);
    janela->addLayout(botoes);

    liga(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    liga(BitBtn2, &QPushButton::clicked, this, [this] { salva(false); });
    liga(BitBtn3, &QPushButton::clicked, this, [this] { salva(true); });
    liga(BitBtn4, &QPushButton::clicked, this, [this] { close(); });
}

namespace {

/// Draws the charts' area fitted into a rectangle of the device.
void pintaArea(QWidget* area, QPainter& pintor, const QRect& destino)
{
    // The area is grabbed at screen size and then scaled to fit, keeping its aspect ratio and
    // anchored at the top-left. The image is stretched, not redrawn, at the device's resolution.
    const QPixmap imagem = area->grab();
    const QSize tamanho = imagem.size().scaled(destino.size(), Qt::KeepAspectRatio);
    pintor.drawPixmap(QRect(destino.topLeft(), tamanho), imagem);
}

} // namespace

void Tfrmgrafico::BitBtn1Click()
{
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialogo(&impressora, this);
    dialogo.setWindowTitle(QStringLiteral("Imprimir"));
    if (executaModal(&dialogo) != QDialog::Accepted)
        return;
    QPainter pintor;
    if (!pintor.begin(&impressora)) {
        aviso(QStringLiteral("Atenção"), QStringLiteral("Não foi possível imprimir"));
        return;
    }
    // paintRectPixels is in page coordinates. Moving it by its own top-left keeps its size but
    // places it at 0,0, where the painter's origin lies on the printable area.
    pintaArea(m_area, pintor,
        impressora.pageLayout()
            .paintRectPixels(impressora.resolution())
            .translated(-impressora.pageLayout().paintRectPixels(impressora.resolution()).topLeft()));
    pintor.end();
}

bool Tfrmgrafico::gravaArquivo(const QString& arquivo, bool pdf)
{
    // PNG is the grab at screen size. PDF is a landscape page at 150 dpi with the grab fitted to
    // the whole page, and it is false if painting cannot begin or end.
    if (!pdf)
        return m_area->grab().save(arquivo, "PNG");
    QPdfWriter escritor(arquivo);
    escritor.setPageOrientation(QPageLayout::Landscape);
    escritor.setResolution(150);
    QPainter pintor;
    if (!pintor.begin(&escritor))
        return false;
    pintaArea(m_area, pintor, QRect(0, 0, escritor.width(), escritor.height()));
    return pintor.end();
}

void Tfrmgrafico::salva(bool pdf)
{
    const QString filtro = pdf ? QStringLiteral("Documento PDF (*.pdf)") : QStringLiteral("Imagem PNG (*.png)");
    QString arquivo = interacao().salvarArquivo(QStringLiteral("Salvar Gráfico"),
        pdf ? QStringLiteral("grafico.pdf") : QStringLiteral("grafico.png"), filtro, nullptr);
    if (arquivo.isEmpty())
        return;
    const QString extensao = pdf ? QStringLiteral(".pdf") : QStringLiteral(".png");
    // The extension is added unless it is already there in any letter case, so "grafico.PNG" is
    // kept as it is.
    if (!arquivo.endsWith(extensao, Qt::CaseInsensitive))
        arquivo += extensao;
    if (!gravaArquivo(arquivo, pdf))
        aviso(QStringLiteral("Atenção"), QStringLiteral("Não foi possível gravar ") + arquivo);
}

void abreGrafico(QWidget* pai, std::vector<Grafico> graficos)
{
    // The window takes the charts by move and is destroyed when the modal run returns.
    Tfrmgrafico janela(std::move(graficos), pai);
    executaModal(&janela);
}
