/*
 * Runs the roll call of one Sabbath School class over one quarter: the upper grid holds each
 * student's P, F or J mark per Sabbath, and the lower grid holds up to ten numeric activity
 * answers per Sabbath. The quarter list joins 21 fixed thirteen-week quarters from 2015 with
 * calendar quarters from April 2020, each matched to the church's opened quarter where one exists.
 * The window loads through leChamada and saves only the cells changed since loading through
 * gravaChamada, using the SQL builders here. m_carregado, m_alterado and the loaded indices decide
 * when a change of list, a reload or leaving must first ask about unsaved changes.
 */
#include "escola_sabatina/chamada.h"
#include "escola_sabatina/grafico.h"

#include <algorithm>
#include <memory>

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

#include "data/ambiente.h"
#include "data/consulta.h"
#include "data/data10.h"
#include "data/erro.h"
#include "data/interacao.h"
#include "data/sessao.h"
#include "data/sql.h"
#include "data/texto.h"
#include "escola_sabatina/participa_classe.h"
#include "escola_sabatina/resumo_es.h"
#include "escola_sabatina/trimestre.h"
#include "widgets/campos.h"
#include "widgets/dialogos.h"
#include "widgets/grade_codigo.h"
#include "widgets/guarda.h"

// Points at the window only while abreChamada or abreChamadaEm runs it modally, and is null
// otherwise.
Tfrmchamadacompleta* frmchamadacompleta = nullptr;

namespace {

// A Saturday, and 91 days is exactly thirteen weeks, so every fixed quarter also starts on a
// Saturday.
const QDate kPrimeiroTrimestre { 2015, 1, 3 };
constexpr int kDiasTrimestre = 91;
constexpr int kSabadosTrimestre = 13;
// Indices 0 … 20 cover 2015 Q1 through 2020 Q1, and the calendar quarters in trimestresChamada
// continue from 2020 Q2 with no gap or overlap.
constexpr int kTrimestresFixos = 21;
constexpr int kPerguntas = 10;
// The largest activity answer respostaAtividade accepts.
constexpr int kMaiorResposta = 9999;
constexpr auto kCentro = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr auto kEsquerda = Qt::AlignLeft | Qt::AlignVCenter;
const QString kPeriodoVazio = QStringLiteral("00/00/0000 à 00/00/0000");
const QString kAtencao = QStringLiteral("Atenção");
const QString kSairSemGravar = QStringLiteral("Deseja SAIR sem Gravar?");
const QString kAlteradaEmOutra = QStringLiteral("A chamada desta classe foi alterada em outra estação. Recarregue.");

// Pads to two characters with zeros, e.g. 7 gives "07", as the p01 … p10 column names and the "Sáb
// 03" titles need.
QString doisDigitos(int n)
{
    return completa(QString::number(n), QStringLiteral("0"), QStringLiteral("dir"), 2);
}

// For example, i = 5 starts 455 days after 2015-01-03, on 2016-04-02, with year "2016" and number
// "2", and it ends twelve weeks later on 2016-06-25.
TrimestreChamada trimestreFixo(int i)
{
    const QDate inicio = kPrimeiroTrimestre.addDays(qint64(kDiasTrimestre) * i);
    return { QString::number(2015 + i / 4), QString::number(i % 4 + 1), inicio,
        inicio.addDays(7 * (kSabadosTrimestre - 1)), {} };
}

// Qt numbers Monday to Sunday as 1 … 7 and Saturday is 6, so a Sunday moves (6 − 7 + 7) % 7 = 6
// days ahead, a Wednesday 3 days and a Saturday 0.
QDate primeiroSabadoDesde(const QDate& dia)
{
    return dia.addDays((Qt::Saturday - dia.dayOfWeek() + 7) % 7);
}

/// The quarter of the list for a calendar quarter (ano, numero 1 … 4).
TrimestreChamada trimestreDoCalendario(int ano, int numero, const std::vector<TrimestreIgreja>& daIgreja)
{
    // For example, numero 2 of 2024 spans 2024-04-01 to 2024-06-30.
    const QDate inicio(ano, 3 * (numero - 1) + 1, 1);
    const QDate fim = inicio.addMonths(3).addDays(-1);
    TrimestreChamada t { QString::number(ano), QString::number(numero), {}, {}, {} };
    // The quarter opened last wins when the church opened more than one here.
    qlonglong maior = -1;
    for (const TrimestreIgreja& c : daIgreja) {
        // Only a church quarter that starts inside this calendar quarter can stand for it.
        if (!c.datai.isValid() || c.datai < inicio || c.datai > fim)
            continue;
        const QList<QDate> sabados = sabadosEntre(c.datai, c.dataf);
        const qlonglong codigo = c.codigo.toLongLong();
        // When codes are equal, the later one in the list replaces the earlier, because only a
        // smaller code is skipped.
        if (sabados.isEmpty() || codigo < maior)
            continue;
        maior = codigo;
        t.primeiro = sabados.constFirst();
        t.ultimo = sabados.constLast();
        t.codigo = c.codigo;
    }
    // No church quarter matched, so t.codigo stays empty and the dates come from the calendar.
    if (t.codigo.isEmpty()) {
        // As "Abertura de Trimestre" opens it from the calendar quarter's first Saturday.
        const QDate primeiro = primeiroSabadoDesde(inicio);
        const QList<QDate> sabados = sabadosEntre(primeiro, dataFinalTrimestre(primeiro));
        t.primeiro = sabados.constFirst();
        t.ultimo = sabados.constLast();
    }
    return t;
}

// Builds the body of an SQL IN list, with each value quoted by aspas and joined by commas.
QString listaAspas(const QStringList& valores)
{
    QStringList r;
    for (const QString& v : valores)
        r << aspas(v);
    return r.join(QLatin1Char(','));
}

} // namespace

// For example, question 3 maps to column "p03".
QString colunaResposta(int j)
{
    return QStringLiteral("p") + doisDigitos(j);
}

// Steps a week at a time from primeiro and stops after ultimo or today, so a running quarter gets
// no column for a Sabbath still ahead. An invalid primeiro gives an empty list.
std::vector<QDate> TrimestreChamada::sabadosAte(const QDate& hoje) const
{
    std::vector<QDate> r;
    for (QDate d = primeiro; d.isValid() && d <= ultimo && d <= hoje; d = d.addDays(7))
        r.push_back(d);
    return r;
}

std::vector<TrimestreChamada> trimestresChamada(const QDate& hoje, const std::vector<TrimestreIgreja>& daIgreja)
{
    std::vector<TrimestreChamada> r;
    for (int i = 0; i < kTrimestresFixos; ++i)
        r.push_back(trimestreFixo(i));
    // From April 2020 through the calendar quarter after today's (quarters counted from year 0).
    const int ultimo = hoje.isValid() ? hoje.year() * 4 + (hoje.month() - 1) / 3 + 1 : 0;
    // 2020·4 + 1 decodes as year 2020, quarter q % 4 + 1 = 2, which is April.
    for (int q = 2020 * 4 + 1; q <= ultimo; ++q)
        r.push_back(trimestreDoCalendario(q / 4, q % 4 + 1, daIgreja));
    return r;
}

// Picks the quarter with the latest start not after today. On equal starts the later entry wins
// through >=. When no quarter has started, the first entry is picked.
int trimestreAtual(const std::vector<TrimestreChamada>& lista, const QDate& hoje)
{
    int r = -1;
    for (size_t i = 0; i < lista.size(); ++i)
        if (lista[i].primeiro <= hoje && (r < 0 || lista[i].primeiro >= lista[size_t(r)].primeiro))
            r = int(i);
    return std::max(r, 0);
}

// For example, k = 3 on 2024-03-16 gives "Sáb 03;16/03/24".
QString tituloSabado(int k, const QDate& data)
{
    return QStringLiteral("Sáb ") + doisDigitos(k) + QStringLiteral(";") + data.toString(QStringLiteral("dd/MM/yy"));
}

// Reads back the dd/MM/yy date of a column title built from a group and tituloSabado. For example,
// "16/03/24" gives 2024-03-16. Text without three parts or with a year that is not two characters
// gives a null date.
QDate dataDoTitulo(const QString& titulo)
{
    const QString texto = pedaco(pedaco(titulo, QStringLiteral("|"), 1), QStringLiteral(";"), 1);
    const QStringList partes = texto.split(QLatin1Char('/'));
    if (partes.size() != 3 || partes.at(2).size() != 2)
        return {};
    return QDate(2000 + partes.at(2).toInt(), partes.at(1).toInt(), partes.at(0).toInt());
}

// A double click cycles blank or J to F, F to P and P to J. Any other text comes back untouched.
QString proximaMarca(const QString& marca)
{
    const QString t = apara(marca);
    if (t.isEmpty() || t == QLatin1String("J"))
        return QStringLiteral("F");
    if (t == QLatin1String("F"))
        return QStringLiteral("P");
    if (t == QLatin1String("P"))
        return QStringLiteral("J");
    return marca;
}

// Accepts p, f and j in either case, returned in upper case, and a space as a blank mark. Any
// other key gives a null string, which NextGrid1KeyPress ignores.
QString marcaDaTecla(const QString& texto)
{
    const QString t = texto.toUpper();
    if (t == QLatin1String("P") || t == QLatin1String("F") || t == QLatin1String("J"))
        return t;
    if (texto == QLatin1String(" "))
        return texto;
    return {};
}

// Takes as many questions from the front as there are non-blank texts, each one trimmed. These are
// the rows of the lower grid, numbered from 1.
QStringList perguntasEmUso(const std::array<QString, 10>& textos)
{
    const auto q = std::count_if(textos.begin(), textos.end(), [](const QString& t) { return !apara(t).isEmpty(); });
    QStringList r;
    for (int j = 0; j < q; ++j)
        r << apara(textos[size_t(j)]);
    return r;
}

// Blank input stays blank, which clears the answer. More than nine characters, any character that
// is not a digit, or a value above 9999 gives a null string, which is how the entry dialog detects
// an invalid value. Digits are normalised, so "0042" becomes "42". The nine-character cap keeps
// toLongLong in range.
QString respostaAtividade(const QString& texto)
{
    const QString t = apara(texto);
    if (t.isEmpty())
        return t;
    if (t.size() > 9 || std::any_of(t.begin(), t.end(), [](QChar c) { return c < u'0' || c > u'9'; }))
        return {};
    const qlonglong n = t.toLongLong();
    return n <= kMaiorResposta ? QString::number(n) : QString();
}

// The church's active classes other than the one coded '1', in number order.
QString sqlClassesChamada(const QString& igreja)
{
    return "select codigo,descricao,numero from classe where igreja=" + aspas(igreja) + " and ativo=" + "'S'"
        + " and codigo<>" + "'1'" + " order by numero";
}

QString sqlTrimestresChamada(const QString& igreja)
{
    return "select codigo,datai,dataf from trimestre where igreja=" + aspas(igreja) + " order by codigo";
}

// The class's active members, by name.
QString sqlAlunosChamada(const QString& classe)
{
    return "select a.codigo,a.nome from membro a where ((a.classe=" + aspas(classe) + ") and (a.ativo=" + "'S'"
        + ")) order by a.nome";
}

// At most one chamada row for the student on that date.
QString sqlPresencaChamada(const QString& aluno, const QDate& data)
{
    return "select a.presenca,a.codigo from chamada a where ((a.aluno=" + aspas(aluno)
        + ") and (a.dtchamada=" + aspas(datasql(dataTexto(data))) + ")) limit 0,1";
}

QString sqlPerguntasChamada()
{
    return QStringLiteral("select a.* from aponta_perguntas a where a.ativo='S' limit 0,1");
}

QString sqlApontamentosChamada(const QDate& data, const QString& classe)
{
    return "select a.* from apontamentos a where a.dtchamada=" + aspas(datasql(dataTexto(data)))
        + " and a.codclasse=" + aspas(classe) + " limit 0,1";
}

// The same read with the row locked by "for update" until the transaction ends, as the conferring
// before a save needs.
QString sqlConfereChamada(const QString& aluno, const QDate& data)
{
    return sqlPresencaChamada(aluno, data) + " for update";
}

QString sqlConfereApontamentos(const QDate& data, const QString& classe)
{
    return sqlApontamentosChamada(data, classe) + " for update";
}

// Overwrites the mark of one existing chamada row, found by its codigo.
QString sqlAtualizaChamada(const QString& marca, const QString& codigo)
{
    return "UPDATE chamada SET presenca=" + aspas(marca) + " where codigo=" + aspas(codigo);
}

// New rows carry sincro 'N' and leave codigo as NULL in the insert.
QString sqlInsereChamada(const QString& aluno, const QDate& data, const QString& marca)
{
    return QStringLiteral("INSERT INTO chamada ") + "(codigo, aluno, dtchamada, presenca, sincro) " + "VALUES (NULL,"
        + aspas(aluno) + "," + aspas(datasql(dataTexto(data))) + "," + aspas(marca) + ",'N')";
}

// Sets only the changed answer columns. For example, {(2, "15"), (5, "")} writes p02 and p05, each
// value quoted by aspas.
QString sqlAtualizaApontamentos(const std::vector<std::pair<int, QString>>& valores, const QString& codigo)
{
    QStringList pares;
    for (const auto& [j, v] : valores)
        pares << colunaResposta(j) + "=" + aspas(v);
    return "UPDATE apontamentos SET " + pares.join(QLatin1Char(',')) + " where codigo=" + aspas(codigo);
}

// The ten values go to p01 … p10 in array order.
QString sqlInsereApontamentos(const QString& classe, const QDate& data, const std::array<QString, 10>& valores)
{
    QString sql = QStringLiteral("INSERT INTO apontamentos ")
        + "(codigo, codclasse, dtchamada, p01,p02,p03,p04,p05,p06,p07,p08,p09,p10, sincro) " + "VALUES (NULL,"
        + aspas(classe) + "," + aspas(datasql(dataTexto(data)));
    for (const QString& v : valores)
        sql += "," + aspas(v);
    return sql + ",'N')";
}

// Copies the stored chamada mark of that day into the church's lista_es rows for the listed
// students.
QString sqlMarcasNaLista(const QString& igreja, const QDate& data, const QStringList& alunos)
{
    const QString dia = aspas(datasql(dataTexto(data)));
    return "UPDATE lista_es l JOIN chamada c ON c.aluno=l.aluno AND c.dtchamada=l.dtchama"
           " SET l.presenca=c.presenca WHERE l.igreja="
        + aspas(igreja) + " AND l.dtchama=" + dia + " AND l.aluno IN (" + listaAspas(alunos) + ")";
}

// Adds lista_es rows for listed students who have a chamada row that day but no lista_es row in
// the church that day. Each new row hangs on the lowest-coded chamada_es row of the class and day.
// Without such a row the MIN is NULL, the join matches nothing, and nothing is inserted.
QString sqlCompletaLista(const QString& igreja, const QString& classe, const QDate& data, const QStringList& alunos)
{
    const QString dia = aspas(datasql(dataTexto(data)));
    return "INSERT INTO lista_es (codigo, dtchama, sabado, aluno, presenca, contato, chamada, classe, trimestre, "
           "igreja) SELECT NULL,e.datamov,e.sabado,c.aluno,c.presenca,'N',e.codigo,e.classe,e.trimestre,e.igreja"
           " FROM chamada c JOIN chamada_es e ON e.codigo=(SELECT MIN(x.codigo) FROM chamada_es x WHERE x.igreja="
        + aspas(igreja) + " AND x.classe=" + aspas(classe) + " AND x.datamov=" + dia + ") WHERE c.dtchamada=" + dia
        + " AND c.aluno IN (" + listaAspas(alunos)
        + ") AND NOT EXISTS (SELECT 1 FROM lista_es l WHERE l.aluno=c.aluno AND l.dtchama=" + dia
        + " AND l.igreja=" + aspas(igreja) + ")";
}

// Recounts the class's chamada_aponta rows of that day from lista_es: p01 becomes the students
// marked 'P' and numalunos becomes all of them.
QString sqlContaPresentes(const QString& igreja, const QString& classe, const QDate& data)
{
    return "UPDATE chamada_aponta a SET"
           " a.p01=(SELECT COUNT(*) FROM lista_es l WHERE l.chamada=a.chamada AND l.presenca='P'),"
           " a.numalunos=(SELECT COUNT(*) FROM lista_es l WHERE l.chamada=a.chamada) WHERE a.igreja="
        + aspas(igreja) + " AND a.classe=" + aspas(classe) + " AND a.datamov=" + aspas(datasql(dataTexto(data)));
}

Tfrmchamadacompleta::Tfrmchamadacompleta(QWidget* parent)
    : Janela(parent)
{
    setObjectName(QStringLiteral("frmchamadacompleta"));
    setWindowTitle(QStringLiteral("Chamada Completa"));
    resize(1000, 690);

    // The grids take the height the window is given; the lists and buttons keep theirs.
    auto* campos = new QGridLayout;
    ComboBox1 = cria<QComboBox>(this, QStringLiteral("ComboBox1"));
    ComboBox1->setMinimumWidth(330);
    ComboBox2 = cria<QComboBox>(this, QStringLiteral("ComboBox2"));
    ComboBox2->setMinimumWidth(130);
    Label3 = cria<QLabel>(this, QStringLiteral("Label3"), kPeriodoVazio);
    Label3->setMinimumWidth(170);
    BitBtn1 = cria<QPushButton>(this, QStringLiteral("BitBtn1"), QStringLiteral("&Localizar"));
    campos->addWidget(new QLabel(QStringLiteral("Classe"), this), 0, 0);
    campos->addWidget(new QLabel(QStringLiteral("Trimestre"), this), 0, 1);
    campos->addWidget(ComboBox1, 1, 0);
    campos->addWidget(ComboBox2, 1, 1);
    campos->addWidget(Label3, 1, 2);
    campos->addWidget(BitBtn1, 1, 3);
    campos->setColumnStretch(4, 1);

    NextGrid1 = cria<GradeCodigo>(this, QStringLiteral("NextGrid1"));
    NextGrid2 = cria<GradeCodigo>(this, QStringLiteral("NextGrid2"));
    for (GradeCodigo* g : { NextGrid1, NextGrid2 }) {
        g->defineRodapeVisivel(true);
        g->defineNumeracaoVisivel(true);
    }

    BitBtn2 = cria<QPushButton>(this, QStringLiteral("BitBtn2"), QStringLiteral("&Gravar"));
    BitBtn3 = cria<QPushButton>(this, QStringLiteral("BitBtn3"), QStringLiteral("&Alunos"));
    BitBtn4 = cria<QPushButton>(this, QStringLiteral("BitBtn4"), QStringLiteral("&Resumo Geral"));
    BitBtn5 = cria<QPushButton>(this, QStringLiteral("BitBtn5"), QStringLiteral("&Sair"));
    BitBtn6 = cria<QPushButton>(this, QStringLiteral("BitBtn6"), QStringLiteral("Gr&áfico"));
    auto* botoes = new QHBoxLayout;
    // Keeps Enter, typed while marking the grids, from pressing a dialog button.
    for (QPushButton* b : { BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5, BitBtn6 })
        b->setAutoDefault(false);
    botoes->addWidget(BitBtn2);
    botoes->addWidget(BitBtn3);
    botoes->addWidget(BitBtn4);
    botoes->addWidget(BitBtn6);
    botoes->addStretch();
    botoes->addWidget(BitBtn5);

    auto* janela = new QVBoxLayout(this);
    janela->addLayout(campos);
    // Stretch factors 370 and 200 split the spare height about 65 to 35 between the marks grid and
    // the answers grid.
    janela->addWidget(NextGrid1, 370);
    janela->addWidget(NextGrid2, 200);
    janela->addLayout(botoes);

    liga(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    liga(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    liga(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    liga(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    liga(BitBtn6, &QPushButton::clicked, this, [this] { BitBtn6Click(); });
    // close() on a dialog goes through reject(), which asks before unsaved changes are lost.
    liga(BitBtn5, &QPushButton::clicked, this, [this] { close(); });
    liga(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { escolhaMudou(); });
    liga(ComboBox2, &QComboBox::currentIndexChanged, this, [this] { escolhaMudou(); });
    liga(NextGrid1, &GradeCodigo::duploClique, this, [this](int l, int c) { NextGrid1DblClick(l, c); });
    liga(NextGrid1, &GradeCodigo::teclaCelula, this,
        [this](int l, int c, int, const QString& texto) { NextGrid1KeyPress(l, c, texto); });
    liga(NextGrid2, &GradeCodigo::duploClique, this, [this](int l, int c) { NextGrid2DblClick(l, c); });
    liga(NextGrid2, &GradeCodigo::teclaCelula, this,
        [this](int l, int c, int, const QString& texto) { NextGrid2KeyPress(l, c, texto); });

    // A key that breaks while two workstations save the same cell: the later
    // one is told as when the conferring finds the cell changed.
    registraChaveUnica(QStringLiteral("ux_chamada_aluno"), kAlteradaEmOutra);
    registraChaveUnica(QStringLiteral("ux_apontamentos_classe"), kAlteradaEmOutra);
}

// The classes and the church's quarters travel together.
void Tfrmchamadacompleta::FormShow()
{
    const QDate hoje = relogio::hoje();
    // Classes and quarters are read together.
    const InicioChamada inicio = leInicioChamada(sessao().codigreja);
    m_trimestres = trimestresChamada(hoje, inicio.trimestres);

    // Filling and selecting the lists must not reach escolhaMudou and start a load.
    const QSignalBlocker caladoClasse(ComboBox1);
    const QSignalBlocker caladoTrimestre(ComboBox2);
    ComboBox2->clear();
    for (const TrimestreChamada& t : m_trimestres)
        ComboBox2->addItem(t.item());
    ComboBox2->setCurrentIndex(trimestreAtual(m_trimestres, hoje));

    ComboBox1->clear();
    m_codigosClasse.clear();
    for (const ClasseChamada& c : inicio.classes) {
        ComboBox1->addItem(
            completa(c.numero, QStringLiteral("0"), QStringLiteral("dir"), 3) + QStringLiteral(" ") + c.descricao);
        m_codigosClasse << c.codigo;
    }
    ComboBox1->setCurrentIndex(m_codigosClasse.isEmpty() ? -1 : 0);
    // Opened on a class (from the pending roll calls): that class and quarter
    // come loaded, once; the user's own choices count from then on.
    bool carregaInicial = false;
    // classeInicial comes from abreChamadaEm and is cleared here, so it applies to the first
    // showing only.
    if (!m_carregado && !classeInicial.isEmpty()) {
        // A class not in the list gives -1, so nothing loads.
        const int indice = static_cast<int>(m_codigosClasse.indexOf(classeInicial));
        ComboBox1->setCurrentIndex(indice);
        // The last quarter whose range holds the Sabbath is selected. When none holds it, today's
        // quarter chosen above stays selected.
        for (size_t i = 0; i < m_trimestres.size(); ++i)
            if (m_trimestres[i].primeiro <= sabadoInicial && sabadoInicial <= m_trimestres[i].ultimo)
                ComboBox2->setCurrentIndex(int(i));
        carregaInicial = indice >= 0 && ComboBox2->currentIndex() >= 0;
        classeInicial.clear();
    }
    // Shown again while loaded: the lists name what the grids hold.
    if (m_carregado) {
        ComboBox1->setCurrentIndex(m_indiceClasse);
        ComboBox2->setCurrentIndex(m_indiceTrimestre);
    }
    if (carregaInicial)
        carrega();
}

// Null when no quarter is selected.
QDate Tfrmchamadacompleta::primeiroSabado() const
{
    const int i = ComboBox2->currentIndex();
    return i >= 0 && size_t(i) < m_trimestres.size() ? m_trimestres[size_t(i)].primeiro : QDate();
}

std::vector<QDate> Tfrmchamadacompleta::sabadosSelecionados() const
{
    const int i = ComboBox2->currentIndex();
    return i >= 0 && size_t(i) < m_trimestres.size() ? m_trimestres[size_t(i)].sabadosAte(relogio::hoje())
                                                     : std::vector<QDate> {};
}

void Tfrmchamadacompleta::mostraPeriodo()
{
    const int i = ComboBox2->currentIndex();
    if (i < 0 || size_t(i) >= m_trimestres.size()) {
        Label3->setText(kPeriodoVazio);
        return;
    }
    const TrimestreChamada& t = m_trimestres[size_t(i)];
    Label3->setText(dataTexto(t.primeiro) + QStringLiteral(" à ") + dataTexto(t.ultimo));
}

QString Tfrmchamadacompleta::classeSelecionada() const
{
    const int i = ComboBox1->currentIndex();
    return i >= 0 && i < m_codigosClasse.size() ? m_codigosClasse.at(i) : QString();
}

// Returns true when nothing is loaded or nothing changed. Otherwise the answer to "Deseja SAIR sem
// Gravar?" decides.
bool Tfrmchamadacompleta::podeDescartar()
{
    return !m_carregado || !m_alterado || perguntaNao(kAtencao, kSairSemGravar);
}

void Tfrmchamadacompleta::escolhaMudou()
{
    // Before any load, or when the lists still name what was loaded, only the period label follows
    // the choice.
    if (!m_carregado
        || (ComboBox1->currentIndex() == m_indiceClasse && ComboBox2->currentIndex() == m_indiceTrimestre)) {
        mostraPeriodo();
        return;
    }
    if (!podeDescartar()) {
        // The grids keep what was loaded, and the lists say so again.
        const QSignalBlocker caladoClasse(ComboBox1);
        const QSignalBlocker caladoTrimestre(ComboBox2);
        ComboBox1->setCurrentIndex(m_indiceClasse);
        ComboBox2->setCurrentIndex(m_indiceTrimestre);
        mostraPeriodo();
        return;
    }
    carrega();
}

// The grid gets two frozen columns for code and name, then one 50-pixel column per Sabbath, so
// column c always holds Sabbath c − 2. For example, three Sabbaths give five columns.
void Tfrmchamadacompleta::defineColunasSabados(
    GradeCodigo* grade, const QString& grupo, const QString& item, const std::vector<QDate>& sabados)
{
    std::vector<ColunaCodigo> colunas { { item + QStringLiteral("|Código"), 40, kCentro },
        { item + QStringLiteral("|Nome"), 250, kEsquerda } };
    if (item == QLatin1String("Pergunta")) {
        colunas[0].titulo = QStringLiteral("Pergunta|Num.");
        colunas[1].titulo = QStringLiteral("Pergunta|Descrição");
    }
    for (size_t k = 0; k < sabados.size(); ++k)
        colunas.push_back({ grupo + QStringLiteral("|") + tituloSabado(int(k) + 1, sabados[k]), 50, kCentro });
    grade->defineColunas(std::move(colunas));
    grade->defineColunasFixas(2);
}

void Tfrmchamadacompleta::BitBtn1Click()
{
    if (podeDescartar())
        carrega();
}

// Loading reads everything again: the students, the questions and each
// Sabbath's answers travel together, then every student's mark of every
// Sabbath in a second exchange.
void Tfrmchamadacompleta::carrega()
{
    // Runs before the class check, so the label follows the quarter even when no class is chosen.
    mostraPeriodo();
    const QString classe = classeSelecionada();
    if (classe.isEmpty())
        return;
    {
        Desabilita desabilitado(BitBtn1);
        CursorEspera espera;
        const std::vector<QDate> sabados = sabadosSelecionados();
        defineColunasSabados(NextGrid1, QStringLiteral("Registro de Presença"), QStringLiteral("Aluno"), sabados);
        defineColunasSabados(
            NextGrid2, QStringLiteral("Registro de Apontamentos"), QStringLiteral("Pergunta"), sabados);
        // While the grids are rebuilt, the save and podeDescartar see nothing loaded.
        m_carregado = false;
        m_lida = leChamada(classe, sabados);

        m_perguntas = perguntasEmUso(m_lida.perguntas);
        ModeloGradeCodigo* m2 = NextGrid2->modelo();
        for (int j = 1; j <= m_perguntas.size(); ++j)
            m2->adicionaLinha({ doisDigitos(j), m_perguntas.at(j - 1) });
        // respostas is indexed by Sabbath. A Sabbath with no stored apontamentos row, shown by an
        // empty codigo, keeps blank cells.
        for (size_t k = 0; k < sabados.size(); ++k)
            if (!m_lida.respostas[k].codigo.isEmpty())
                for (int j = 1; j <= m_perguntas.size(); ++j)
                    m2->defineTexto(j - 1, int(k) + 2, m_lida.respostas[k].valores[size_t(j - 1)]);
        // Each row goes in whole, its marks with it.
        ModeloGradeCodigo* m1 = NextGrid1->modelo();
        for (int l = 0; l < m_lida.alunos.size(); ++l) {
            const QString& aluno = m_lida.alunos.at(l);
            // operator[] creates an entry for a student with no stored marks, and resize gives
            // every student one MarcaLida per Sabbath. The save compares cell by cell against
            // this.
            std::vector<MarcaLida>& lidas = m_lida.marcas[aluno];
            lidas.resize(sabados.size());
            QStringList celulas { aluno, m_lida.nomes.at(l) };
            for (const MarcaLida& m : lidas)
                celulas << m.presenca;
            m1->adicionaLinha(celulas);
        }
        contaPresentes();
        // The save, the chart and the list restore all use these values, not the current list
        // choice.
        m_sabados = sabados;
        m_classeCarregada = classe;
        m_indiceClasse = ComboBox1->currentIndex();
        m_indiceTrimestre = ComboBox2->currentIndex();
    }
    m_carregado = true;
    m_gravado = false;
    m_alterado = false;
    // Ready for the keys: the first student on the latest Sabbath.
    ModeloGradeCodigo* m1 = NextGrid1->modelo();
    if (m1->rowCount() > 0) {
        NextGrid1->visao()->setFocus(Qt::OtherFocusReason);
        // The last column is the latest Sabbath. With no Sabbath columns, the cursor goes to
        // column 0.
        NextGrid1->defineCelulaAtual(0, m1->columnCount() > 2 ? m1->columnCount() - 1 : 0);
    }
}

// The save writes the class and Sabbaths that were loaded, and of them only
// the cells changed since: first it reads those cells again and holds them
// (another workstation that changed one meanwhile stops the save with
// nothing written), then the writes go in a second exchange that ends with
// the commit. On a Sabbath opened for the church the per-quarter rows follow
// the stored marks in the same transaction.
void Tfrmchamadacompleta::BitBtn2Click()
{
    if (!m_carregado || m_classeCarregada.isEmpty())
        return;
    // The class that was loaded, even if the list has moved since.
    const QString classe = m_classeCarregada;
    const QString igreja = sessao().codigreja;
    const bool gravou = [&] {
        Desabilita desabilitado(BitBtn2);
        CursorEspera espera;
        const ModeloGradeCodigo* m1 = NextGrid1->modelo();
        const ModeloGradeCodigo* m2 = NextGrid2->modelo();

        std::vector<MarcaMudada> marcas;
        for (int l = 0; l < m1->rowCount(); ++l) {
            const QString aluno = m1->texto(l, 0);
            const std::vector<MarcaLida>& lidas = m_lida.marcas[aluno];
            for (size_t k = 0; k < m_sabados.size() && k < lidas.size(); ++k) {
                // A blank mark is stored as "F"; one loaded blank and left blank is not written.
                const QString t = apara(m1->texto(l, int(k) + 2));
                if (t != apara(lidas[k].presenca))
                    marcas.push_back({ aluno, k, t.isEmpty() ? QStringLiteral("F") : t });
            }
        }
        // The apontamentos table has only p01 … p10.
        const int perguntas = std::min(m2->rowCount(), kPerguntas);
        std::vector<RespostasMudadas> respostas;
        for (size_t k = 0; k < m_sabados.size(); ++k) {
            RespostasMudadas r { k, {} };
            for (int j = 0; j < perguntas; ++j) {
                const QString t = apara(m2->texto(j, int(k) + 2));
                if (t != m_lida.respostas[k].valores[size_t(j)])
                    r.mudadas.push_back({ j + 1, t });
            }
            // A Sabbath with no changed answer writes nothing.
            if (!r.mudadas.empty())
                respostas.push_back(std::move(r));
        }
        return gravaChamada(igreja, classe, m_sabados, perguntas, marcas, respostas, m_lida);
    }();
    // A false result from gravaChamada is reported as a change made on another workstation.
    if (!gravou) {
        aviso(kAtencao, kAlteradaEmOutra);
        return;
    }
    m_gravado = true;
    m_alterado = false;
    aviso(kAtencao, QStringLiteral("Concluído com Sucesso"));
}

void Tfrmchamadacompleta::BitBtn3Click()
{
    const QString classe = classeSelecionada();
    // Stops when no class is chosen, or when the user keeps unsaved changes.
    if (classe.isEmpty() || !podeDescartar())
        return;
    data10->c_agora();
    // The participants window opens only over a loaded roll call. Either way the grids are read
    // again afterwards, so they show the current members.
    if (m_carregado) {
        Tfrmparticipa_classe participantes(this);
        participantes.Edit1->setText(classe);
        participantes.Edit2->setText(ComboBox1->currentText());
        executaModal(&participantes);
    }
    carrega();
}

void Tfrmchamadacompleta::BitBtn4Click()
{
    TfrmResumoES resumo(this);
    resumo.chamada = this;
    executaModal(&resumo);
}

void Tfrmchamadacompleta::BitBtn6Click()
{
    if (!m_carregado || m_classeCarregada.isEmpty())
        return;
    const QString nome = ComboBox1->itemText(m_indiceClasse);
    // The loaded quarter and the seven before it.
    const int fim = std::max(m_indiceTrimestre, 0);
    const std::vector<TrimestreChamada> oito(m_trimestres.begin() + std::max(0, fim - 7),
        m_trimestres.begin() + std::min<int>(fim + 1, int(m_trimestres.size())));
    abreGrafico(this,
        { graficoDaChamada(nome, *NextGrid1->modelo(), m_sabados),
            leFrequenciaTrimestres(sessao().codigreja, m_classeCarregada, nome, oito, relogio::hoje()) });
}

void Tfrmchamadacompleta::marca(int linha, int coluna, const QString& texto, bool avanca)
{
    ModeloGradeCodigo* m = NextGrid1->modelo();
    // Only a real change sets the unsaved flag, but the footer is recounted each time.
    if (m->texto(linha, coluna) != texto) {
        m->defineTexto(linha, coluna, texto);
        mudou();
    }
    contaPresentes();
    // The next student's cell of the same Sabbath: a class is marked from the keyboard.
    if (avanca && linha + 1 < m->rowCount())
        NextGrid1->defineCelulaAtual(linha + 1, coluna);
}

void Tfrmchamadacompleta::NextGrid1DblClick(int linha, int coluna)
{
    // The code and name columns are not marks.
    if (coluna < 2 || linha < 0)
        return;
    marca(linha, coluna, proximaMarca(NextGrid1->modelo()->texto(linha, coluna)), false);
}

void Tfrmchamadacompleta::NextGrid1KeyPress(int linha, int coluna, const QString& texto)
{
    if (coluna < 2 || linha < 0)
        return;
    const QString m = marcaDaTecla(texto);
    // A null result means a key that is not a mark, and it is ignored.
    if (!m.isNull())
        marca(linha, coluna, m, true);
}

void Tfrmchamadacompleta::NextGrid2DblClick(int linha, int coluna)
{
    if (coluna >= 2 && linha >= 0 && linha < NextGrid2->modelo()->rowCount())
        editaResposta(linha, coluna, QString(), false);
}

// "A" opens the answer as it stands; a digit starts a new one with itself.
void Tfrmchamadacompleta::NextGrid2KeyPress(int linha, int coluna, const QString& texto)
{
    if (coluna < 2 || linha < 0 || linha >= NextGrid2->modelo()->rowCount())
        return;
    if (texto.compare(QLatin1String("a"), Qt::CaseInsensitive) == 0)
        editaResposta(linha, coluna, QString(), true);
    else if (texto.size() == 1 && texto.at(0) >= u'0' && texto.at(0) <= u'9')
        editaResposta(linha, coluna, texto, true);
}

void Tfrmchamadacompleta::editaResposta(int linha, int coluna, const QString& digitado, bool pelaTecla)
{
    ModeloGradeCodigo* m = NextGrid2->modelo();
    // The date part of the column title, shown in the entry's caption.
    const QString dia = pedaco(pedaco(m->titulo(coluna), QStringLiteral("|"), 1), QStringLiteral(";"), 1);
    Interacao::OpcoesEntrada opcoes;
    opcoes.confere
        = [](const QString& t) { return respostaAtividade(t).isNull() ? QStringLiteral("Valor inválido") : QString(); };
    // Set when a typed digit starts the entry.
    opcoes.continua = !digitado.isNull();
    QString valor = digitado.isNull() ? m->texto(linha, coluna) : digitado;
    if (!interacao().entrada(QStringLiteral("Apontamento ") + dia, m->texto(linha, 1), valor, opcoes))
        return;
    // Normalises the answer, e.g. "007" is stored as "7".
    valor = respostaAtividade(valor);
    if (valor != m->texto(linha, coluna)) {
        m->defineTexto(linha, coluna, valor);
        mudou();
    }
    // Answered from the keyboard: on to the next question of the same Sabbath.
    if (pelaTecla && linha + 1 < m->rowCount())
        NextGrid2->defineCelulaAtual(linha + 1, coluna);
}

void Tfrmchamadacompleta::contaPresentes()
{
    ModeloGradeCodigo* m = NextGrid1->modelo();
    m->limpaRodape();
    // Counts only cells that are exactly "P" in each Sabbath column, so F, J and blank cells count
    // as not present.
    for (int c = 2; c < m->columnCount(); ++c) {
        int presentes = 0;
        for (int l = 0; l < m->rowCount(); ++l)
            if (m->texto(l, c) == QLatin1String("P"))
                ++presentes;
        m->defineRodape(c, QString::number(presentes));
    }
}

// A change after a save is not stored yet: leaving asks again.
void Tfrmchamadacompleta::mudou()
{
    m_gravado = false;
    m_alterado = true;
}

// Leaving asks only when a mark or an answer would be lost.
void Tfrmchamadacompleta::reject()
{
    // Covers Esc as well as the close button. A hidden window closes without asking.
    if (isVisible() && !podeDescartar())
        return;
    QDialog::reject();
}

void abreChamada(QWidget* pai)
{
    // The window lives on the stack, so the global pointer is cleared once the modal run returns.
    Tfrmchamadacompleta janela(pai);
    frmchamadacompleta = &janela;
    executaModal(&janela);
    frmchamadacompleta = nullptr;
}

void abreChamadaEm(QWidget* pai, const QString& classe, const QDate& sabado)
{
    Tfrmchamadacompleta janela(pai);
    // FormShow reads these once, to select and load that class and the quarter holding the
    // Sabbath.
    janela.classeInicial = classe;
    janela.sabadoInicial = sabado;
    frmchamadacompleta = &janela;
    executaModal(&janela);
    frmchamadacompleta = nullptr;
}
