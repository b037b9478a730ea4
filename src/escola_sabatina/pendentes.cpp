/*
 * Finds the classes whose Sabbath roll call has no saved record and lists them in a window. Both
 * SQL builders share one WHERE tail, so the count and the list select the same classes.
 * leChamadasPendentes and contaChamadasPendentes each send one query batch and turn its rows into
 * values. The window fills its Sabbath combo in FormShow and reloads the grid through carrega
 * whenever the choice changes. It keeps m_pendentes in the grid's row order, so a row number
 * indexes straight into it.
 */
#include "escola_sabatina/pendentes.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/ambiente.h"
#include "data/data10.h"
#include "data/lote.h"
#include "data/sessao.h"
#include "data/sql.h"
#include "data/texto.h"
#include "escola_sabatina/chamada.h"
#include "widgets/campos.h"
#include "widgets/dialogos.h"
#include "widgets/grade_codigo.h"
#include "widgets/guarda.h"

namespace {

// These are the entries of the Sabbath combo, seven days apart.
constexpr int kSabadosNaLista = 13;

QString diaSql(const QDate& d)
{
    // Dates enter the SQL as quoted yyyy-MM-dd text, the form compared against
    // chamada_gravada.dtchamada.
    return aspas(d.toString(QStringLiteral("yyyy-MM-dd")));
}

} // namespace

QDate sabadoDe(const QDate& dia)
{
    constexpr int kSabado = 6;
    // Qt numbers Monday 1 to Sunday 7, so Saturday is 6. A Saturday steps back 0 days, and a
    // Sunday (7) steps back (7-6+7)%7 = 1 day. A Friday (5) steps back 6 days, to the Saturday
    // before.
    return dia.addDays(-((dia.dayOfWeek() - kSabado + 7) % 7));
}

QString sqlRegistraGravacao(const QString& igreja, const QString& classe, const std::vector<QDate>& sabados,
    const QString& usuario, const QDateTime& momento)
{
    QString valores;
    // One value tuple per Sabbath, joined by commas, so a save covering several Sabbaths is a
    // single statement.
    for (const QDate& d : sabados) {
        if (!valores.isEmpty())
            valores += QLatin1Char(',');
        valores += "(NULL," + aspas(igreja) + "," + aspas(classe) + "," + diaSql(d) + "," + aspas(usuario) + ","
            + aspas(momento.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))) + ")";
    }
    // This uses MySQL's ON DUPLICATE KEY UPDATE. When a row collides with an existing unique key,
    // only usuario and momento are overwritten, so a repeated save records its latest user and
    // time instead of failing.
    return "INSERT INTO chamada_gravada (codigo, igreja, classe, dtchamada, usuario, momento) VALUES " + valores
        + " ON DUPLICATE KEY UPDATE usuario=VALUES(usuario),momento=VALUES(momento)";
}

namespace {

QString semGravacao(const QString& igreja, const QDate& sabado)
{
    // Selects the church's active classes other than code 1, minus those that already hold a
    // chamada_gravada row for the same church, class and Sabbath.
    return " FROM classe c WHERE c.igreja=" + aspas(igreja) + " AND c.ativo=" + aspas(QStringLiteral("S"))
        + " AND c.codigo<>" + aspas(QStringLiteral("1"))
        + " AND NOT EXISTS (SELECT 1 FROM chamada_gravada g WHERE g.igreja=c.igreja AND g.classe=c.codigo AND "
          "g.dtchamada="
        + diaSql(sabado) + ")";
}

} // namespace

QString sqlChamadasPendentes(const QString& igreja, const QDate& sabado)
{
    // The correlated MAX looks at every saved Sabbath of the class, not only the chosen one. It is
    // NULL for a class that was never saved.
    return "SELECT c.codigo,c.numero,c.descricao,c.celular,(SELECT MAX(g.dtchamada) FROM chamada_gravada g WHERE "
           "g.igreja=c.igreja AND g.classe=c.codigo) AS ultima"
        + semGravacao(igreja, sabado) + " ORDER BY c.numero,c.descricao";
}

QString sqlContaPendentes(const QString& igreja, const QDate& sabado)
{
    return "SELECT COUNT(*) AS pendentes" + semGravacao(igreja, sabado);
}

std::vector<ChamadaPendente> leChamadasPendentes(const QString& igreja, const QDate& sabado)
{
    data10->c_agora();
    Lote lote(data10->mysqldata);
    // The query is queued on the batch under the myclasse connection name, and the loop below
    // walks c only after envia has sent the batch.
    Consulta& c = lote.le(sqlChamadasPendentes(igreja, sabado), data10->myclasse.nome());
    lote.envia();
    std::vector<ChamadaPendente> r;
    for (c.first(); !c.eof(); c.next())
        r.push_back({ c.texto(QStringLiteral("codigo")), c.texto(QStringLiteral("numero")),
            apara(c.texto(QStringLiteral("descricao"))), apara(c.texto(QStringLiteral("celular"))),
            leData(c.texto(QStringLiteral("ultima"))) });
    return r;
}

int contaChamadasPendentes(const QString& igreja, const QDate& sabado)
{
    Lote lote(data10->mysqldata);
    Consulta& c = lote.le(sqlContaPendentes(igreja, sabado), data10->myaux.nome());
    lote.envia();
    // An empty result gives 0 instead of reading a field from no row.
    return c.recordCount() > 0 ? c.texto(QStringLiteral("pendentes")).toInt() : 0;
}

Tfrmchamadaspendentes::Tfrmchamadaspendentes(QWidget* parent)
    : Janela(parent)
{
    setObjectName(QStringLiteral("frmchamadaspendentes"));
    setWindowTitle(QStringLiteral("Chamadas Pendentes"));
    resize(760, 480);

    ComboBox1 = cria<QComboBox>(this, QStringLiteral("ComboBox1"));
    ComboBox1->setMinimumWidth(140);
    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Sábado"), this));
    topo->addWidget(ComboBox1);
    topo->addStretch();

    NextGrid1 = cria<GradeCodigo>(this, QStringLiteral("NextGrid1"));
    NextGrid1->defineNumeracaoVisivel(true);
    NextGrid1->defineSelecaoLinhas(true);
    constexpr auto centro = Qt::AlignHCenter | Qt::AlignVCenter;
    NextGrid1->defineColunas({ { QStringLiteral("Classe|Código"), 50, centro },
        { QStringLiteral("Classe|Número"), 55, centro }, { QStringLiteral("Classe|Classe / Professor"), 300 },
        { QStringLiteral("Professor|Celular"), 130 }, { QStringLiteral("Última Chamada|Gravada"), 110, centro } });
    NextGrid1->defineColunasFixas(2);

    BitBtn1 = cria<QPushButton>(this, QStringLiteral("BitBtn1"), QStringLiteral("&Abrir Chamada"));
    BitBtn2 = cria<QPushButton>(this, QStringLiteral("BitBtn2"), QStringLiteral("&Sair"));
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(BitBtn1);
    botoes->addStretch();
    botoes->addWidget(BitBtn2);
    for (QPushButton* b : { BitBtn1, BitBtn2 })
        b->setAutoDefault(false);

    auto* janela = new QVBoxLayout(this);
    janela->addLayout(topo);
    janela->addWidget(NextGrid1, 1);
    janela->addLayout(botoes);

    // Each change of the chosen Sabbath reloads the grid. FormShow blocks this signal while it
    // fills the combo.
    liga(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { carrega(); });
    liga(NextGrid1, &GradeCodigo::duploClique, this, [this](int l, int c) { NextGrid1DblClick(l, c); });
    // The button goes through the double-click handler with the current row. That row may be -1
    // when nothing is selected, which the handler's bounds check covers.
    liga(BitBtn1, &QPushButton::clicked, this, [this] { NextGrid1DblClick(NextGrid1->linhaAtual(), 0); });
    liga(BitBtn2, &QPushButton::clicked, this, [this] { close(); });
}

void Tfrmchamadaspendentes::FormShow()
{
    {
        // Blocked so that clearing and adding the thirteen items fires no reload per item; a
        // single carrega follows the block.
        const QSignalBlocker calado(ComboBox1);
        ComboBox1->clear();
        const QDate atual = sabadoDe(relogio::hoje());
        for (int k = 0; k < kSabadosNaLista; ++k)
            ComboBox1->addItem(dataTexto(atual.addDays(-7 * k)));
        ComboBox1->setCurrentIndex(0);
    }
    carrega();
}

QDate Tfrmchamadaspendentes::sabadoEscolhido() const
{
    // The combo text is parsed back as dd/MM/yyyy. A text in another form gives an invalid date,
    // and carrega then shows an empty list.
    return QDate::fromString(ComboBox1->currentText(), QStringLiteral("dd/MM/yyyy"));
}

void Tfrmchamadaspendentes::carrega()
{
    const QDate sabado = sabadoEscolhido();
    m_pendentes = sabado.isValid() ? leChamadasPendentes(sessao().codigreja, sabado) : std::vector<ChamadaPendente> {};
    std::vector<QStringList> linhas;
    for (const ChamadaPendente& p : m_pendentes)
        linhas.push_back({ p.classe, completa(p.numero, QStringLiteral("0"), QStringLiteral("dir"), 3), p.descricao,
            p.celular, p.ultima.isValid() ? dataTexto(p.ultima) : QStringLiteral("nunca") });
    NextGrid1->modelo()->defineLinhas(linhas);
    // The title carries the number of pending classes, e.g. "Chamadas Pendentes (4)".
    setWindowTitle(QStringLiteral("Chamadas Pendentes (%1)").arg(m_pendentes.size()));
}

void Tfrmchamadaspendentes::NextGrid1DblClick(int linha, int)
{
    // Rejects -1 and any row past m_pendentes, which the grid rows mirror one to one.
    if (linha < 0 || size_t(linha) >= m_pendentes.size())
        return;
    abreChamadaEm(this, m_pendentes[size_t(linha)].classe, sabadoEscolhido());
    // The list is read again once abreChamadaEm returns, so a class whose roll call was saved
    // there leaves the list.
    carrega();
}

void abreChamadasPendentes(QWidget* pai)
{
    // The window lives on the stack for the modal run and is destroyed when executaModal returns.
    Tfrmchamadaspendentes janela(pai);
    executaModal(&janela);
}
