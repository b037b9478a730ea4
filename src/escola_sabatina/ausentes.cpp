/*
 * Finds the church's students who have missed a run of Sabbaths up to a chosen date, lists them by
 * class, prints them and texts each class's teacher through a ClienteMensagens. sqlAusentes builds
 * a single query, and leAusentes groups its rows into Classe records in the order the query sorts
 * them. mensagem turns a class into the teacher's text. Tfrmausentes keeps the last listed
 * classes, Sabbath and minimum, so messages and printing use what was listed rather than what the
 * controls show now. The client's status callback updates the message grid by matching each
 * message's text.
 */
#include "escola_sabatina/ausentes.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "data/ambiente.h"
#include "data/data10.h"
#include "data/lote.h"
#include "data/sessao.h"
#include "data/sql.h"
#include "data/texto.h"
#include "escola_sabatina/classe10.h"
#include "escola_sabatina/pendentes.h"
#include "widgets/campos.h"
#include "widgets/dialogos.h"
#include "widgets/grade_codigo.h"
#include "widgets/guarda.h"

namespace {

// The combo offers this many Sabbaths, counting back from the current one, with the current one
// first.
constexpr int kSabadosNaLista = 13;
constexpr int kProtocolo = 5;

// Dates go into SQL quoted as yyyy-MM-dd, while the combo and grids show dd/MM/yyyy; leDia reads
// that shown form back and gives an invalid date for text it cannot parse.
QString diaSql(const QDate& d)
{
    return aspas(d.toString(QStringLiteral("yyyy-MM-dd")));
}

QDate leDia(const QString& texto)
{
    return QDate::fromString(apara(texto), QStringLiteral("dd/MM/yyyy"));
}

// The first word of the trimmed name, so "A B C" gives "A"; a blank name gives an empty string.
QString primeiraPalavra(const QString& texto)
{
    return apara(texto).section(QLatin1Char(' '), 0, 0);
}

} // namespace

namespace ausentes {

QString sqlAusentes(const QString& igreja, const QDate& sabado, int minimo)
{
    const QString ig = aspas(igreja);
    const QString dia = diaSql(sabado);
    // Per student, walking back from the Sabbath along the student's rows:
    // the last one that ended a run (present or justified, in any class) and
    // the last presence; then the class's absences after that end. DISTINCT
    // keeps the students apart as a table of their own, so each walk runs
    // once per student and not once per row joined to it.
    const auto ultimo = [&](const QString& condicao) {
        // Gives the date of the student's latest row, up to the Sabbath, that meets condicao, or
        // NULL when there is none; a NULL quebra means every row so far is an absence, so all of
        // them count.
        return "(SELECT l.dtchama FROM lista_es l WHERE l.aluno=m.codigo AND l.igreja=" + ig + " AND l.dtchama<=" + dia
            + " AND " + condicao + " ORDER BY l.dtchama DESC LIMIT 1)";
    };
    // Only absences in the student's current class count toward the run: marks P, F, F there on
    // the last three Sabbaths give quebra at the P and 2 faltas, listed when minimo is 2 or less.
    // desde is the run's first absence, and ultima is empty when no presence exists. Students
    // whose class code is "1", inactive members and inactive classes are left out.
    return "SELECT a.aluno,a.nome,a.celular,a.telefone,a.classe,a.numero,a.dclasse,a.celularclasse,"
           "COUNT(DISTINCT l.dtchama) AS faltas,DATE_FORMAT(MIN(l.dtchama),'%d/%m/%Y') AS desde,"
           "COALESCE(DATE_FORMAT(a.ultima,'%d/%m/%Y'),'') AS ultima"
           " FROM (SELECT DISTINCT m.codigo AS aluno,m.nome,m.celular,COALESCE(f.telefone,'') AS telefone,c.codigo AS "
           "classe,"
           "c.numero,c.descricao AS dclasse,c.celular AS celularclasse,"
        + ultimo(QStringLiteral("l.presenca<>'F'")) + " AS quebra," + ultimo(QStringLiteral("l.presenca='P'"))
        + " AS ultima FROM membro m JOIN classe c ON c.codigo=m.classe AND c.igreja=" + ig + " AND c.ativo="
        + aspas(QStringLiteral("S")) + " LEFT JOIN familia f ON f.codigo=m.familia WHERE m.igreja=" + ig
        + " AND m.ativo=" + aspas(QStringLiteral("S")) + " AND m.classe<>" + aspas(QStringLiteral("1"))
        + ") a JOIN lista_es l ON l.aluno=a.aluno AND l.classe=a.classe AND l.igreja=" + ig + " AND l.dtchama<=" + dia
        + " AND l.presenca='F' AND (a.quebra IS NULL OR l.dtchama>a.quebra)"
          " GROUP BY a.aluno,a.nome,a.celular,a.telefone,a.classe,a.numero,a.dclasse,a.celularclasse,a.ultima"
          " HAVING COUNT(DISTINCT l.dtchama)>="
        + QString::number(minimo) + " ORDER BY a.numero,a.classe,a.nome";
}

// The rows come sorted by class number and then class code, and a new Classe starts whenever the
// code changes from the previous row, so this grouping depends on that ORDER BY keeping each
// class's rows together.
std::vector<Classe> leAusentes(const QString& igreja, const QDate& sabado, int minimo)
{
    data10->c_agora();
    Lote lote(data10->mysqldata);
    Consulta& c = lote.le(sqlAusentes(igreja, sabado, minimo), data10->myimp);
    lote.envia();
    std::vector<Classe> r;
    for (c.first(); !c.eof(); c.next()) {
        const QString classe = c.texto(QStringLiteral("classe"));
        if (r.empty() || r.back().classe != classe)
            r.push_back({ classe, c.texto(QStringLiteral("numero")), apara(c.texto(QStringLiteral("dclasse"))),
                apara(c.texto(QStringLiteral("celularclasse"))), {} });
        // faltas goes through toInt, and an empty ultima becomes an invalid date, which the grid
        // then shows as blank.
        r.back().alunos.push_back({ c.texto(QStringLiteral("aluno")), apara(c.texto(QStringLiteral("nome"))),
            c.texto(QStringLiteral("celular")), c.texto(QStringLiteral("telefone")),
            c.texto(QStringLiteral("faltas")).toInt(), leDia(c.texto(QStringLiteral("desde"))),
            leDia(c.texto(QStringLiteral("ultima"))) });
    }
    // The cursor goes back to the first row so the report, which reads myimp, starts at the top.
    c.first();
    return r;
}

QString mensagem(const Classe& classe, const QDate& sabado, int minimo)
{
    // minimo 1 uses the singular phrase, and any other value is put into the plural one.
    QString m = QStringLiteral("Professor ") + primeiramaiuscula(apara(classe.descricao)) + QStringLiteral(", Sáb. ")
        + sabado.toString(QStringLiteral("dd/MM"))
        + (minimo == 1 ? QStringLiteral(" Ausentes há 1 sábado ou mais: ")
                       : QStringLiteral(" Ausentes há %1 sábados ou mais: ").arg(minimo));
    QStringList alunos;
    for (const Ausente& a : classe.alunos) {
        const QString celular = classe10::numeroLocal(a.celular);
        const QString telefone = classe10::numeroLocal(a.telefone);
        // Each student is shown by first name with the absence count and the local forms of the
        // cell and home numbers, with " - " only when both exist; 3 absences with only a cell give
        // "A - 3 sáb. (cell)".
        alunos << primeiraPalavra(a.nome) + QStringLiteral(" - %1 sáb. (").arg(a.faltas) + celular
                + (!celular.isEmpty() && !telefone.isEmpty() ? QStringLiteral(" - ") : QString()) + telefone
                + QStringLiteral(")");
    }
    return m + alunos.join(QStringLiteral(", "));
}

// Maps each client status to the word shown in the Situação column; Enviado shows as "Enviada" to
// agree with "Mensagem", and Desconhecido, like any value the switch does not name, gives
// "Desconhecida".
QString situacao(ClienteMensagens::Status status)
{
    using S = ClienteMensagens::Status;
    switch (status) {
    case S::Compondo:
        return QStringLiteral("Compondo");
    case S::Enviando:
        return QStringLiteral("Enviando");
    case S::Enviado:
        return QStringLiteral("Enviada");
    case S::Entregue:
        return QStringLiteral("Entregue");
    case S::Falhou:
        return QStringLiteral("Falhou");
    case S::Desconhecido:
        break;
    }
    return QStringLiteral("Desconhecida");
}

} // namespace ausentes

namespace {

const FormularioRelatorio& formularioAusentes()
{
    static const FormularioRelatorio f { 0, QStringLiteral("Alunos Ausentes"), ConsultaRelatorio::Myimp,
        QPageLayout::Portrait, 77 };
    return f;
}

} // namespace

RelatorioAusentes::RelatorioAusentes()
    : RelatorioBase(formularioAusentes())
{
    constexpr auto centro = Qt::AlignHCenter | Qt::AlignTop;
    constexpr auto esquerda = Qt::AlignLeft | Qt::AlignTop;
    // The column field names are the aliases sqlAusentes selects, because the report reads the
    // myimp query that leAusentes filled.
    grupoComColunas(QStringLiteral("classe"), QStringLiteral("dclasse"), QStringLiteral("dclasse"),
        {
            { "Aluno", "nome", 250, esquerda },
            { "Celular", "celular", 110, esquerda },
            { "Telefone", "telefone", 110, esquerda },
            { "Faltas", "faltas", 50, centro },
            { "Desde", "desde", 90, centro },
            { "Últ. Presença", "ultima", 100, centro },
        },
        detalhe);
    bandaSumario(24).figura(
        0, 6, 400, rel::conta(), QStringLiteral("Total de Alunos Ausentes = "), rel::fonteTexto(13, true));
}

using namespace ausentes;

Tfrmausentes::Tfrmausentes(ClienteMensagens* cliente, QWidget* parent)
    : Janela(parent)
    , m_cliente(cliente)
{
    // With a null client the window creates one and owns it in m_proprio; otherwise it uses the
    // caller's client, which the destructor still touches, so that client must outlive the window.
    if (!m_cliente) {
        m_proprio = criaClienteMensagens();
        m_cliente = m_proprio.get();
    }
    setObjectName(QStringLiteral("frmausentes"));
    setWindowTitle(QStringLiteral("Alunos Ausentes"));
    resize(1000, 640);

    ComboBox1 = cria<QComboBox>(this, QStringLiteral("ComboBox1"));
    ComboBox1->setMinimumWidth(140);
    SpinEdit1 = cria<QSpinBox>(this, QStringLiteral("SpinEdit1"));
    // Runs of 1 to 52 Sabbaths can be chosen, starting at 2.
    SpinEdit1->setRange(1, 52);
    SpinEdit1->setValue(2);
    BitBtn1 = cria<QPushButton>(this, QStringLiteral("BitBtn1"), QStringLiteral("&Listar"));
    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Sábado"), this));
    topo->addWidget(ComboBox1);
    topo->addSpacing(16);
    topo->addWidget(new QLabel(QStringLiteral("Sábados seguidos"), this));
    topo->addWidget(SpinEdit1);
    topo->addWidget(BitBtn1);
    topo->addStretch();

    constexpr auto centro = Qt::AlignHCenter | Qt::AlignVCenter;
    NextGrid1 = cria<GradeCodigo>(this, QStringLiteral("NextGrid1"));
    NextGrid1->defineNumeracaoVisivel(true);
    NextGrid1->defineColunas({ { QStringLiteral("Classe|Professor"), 170 }, { QStringLiteral("Classe|Celular"), 105 },
        { QStringLiteral("Aluno|Nome"), 200 }, { QStringLiteral("Aluno|Celular"), 105 },
        { QStringLiteral("Aluno|Telefone"), 105 }, { QStringLiteral("Faltas|Sábados"), 60, centro },
        { QStringLiteral("Faltas|Desde"), 85, centro }, { QStringLiteral("Última|Presença"), 85, centro } });
    NextGrid1->defineColunasFixas(2);
    NextGrid2 = cria<GradeCodigo>(this, QStringLiteral("NextGrid2"));
    NextGrid2->defineColunas({ { QStringLiteral("Professor|Nome"), 170 }, { QStringLiteral("Professor|Celular"), 110 },
        { QStringLiteral("Mensagem|Texto"), 540 }, { QStringLiteral("Mensagem|Situação"), 110, centro } });
    NextGrid2->defineColunasFixas(2);

    BitBtn2 = cria<QPushButton>(this, QStringLiteral("BitBtn2"), QStringLiteral("&Enviar Mensagens"));
    BitBtn3 = cria<QPushButton>(this, QStringLiteral("BitBtn3"), QStringLiteral("&Imprimir"));
    BitBtn4 = cria<QPushButton>(this, QStringLiteral("BitBtn4"), QStringLiteral("&Sair"));
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(BitBtn2);
    botoes->addWidget(BitBtn3);
    botoes->addStretch();
    botoes->addWidget(BitBtn4);
    for (QPushButton* b : { BitBtn1, BitBtn2, BitBtn3, BitBtn4 })
        b->setAutoDefault(false);

    auto* janela = new QVBoxLayout(this);
    janela->addLayout(topo);
    janela->addWidget(NextGrid1, 3);
    janela->addWidget(NextGrid2, 2);
    janela->addLayout(botoes);

    liga(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    liga(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    liga(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    liga(BitBtn4, &QPushButton::clicked, this, [this] { close(); });
    // Status changes run through protegido and reach statusMudou; the destructor clears this
    // callback because it captures this.
    m_cliente->defineAoMudarStatus(
        [this](const QString& m, ClienteMensagens::Status s) { protegido([&] { statusMudou(m, s); }); });
}

Tfrmausentes::~Tfrmausentes()
{
    m_cliente->defineAoMudarStatus({});
}

void Tfrmausentes::FormShow()
{
    const QDate atual = sabadoDe(relogio::hoje());
    ComboBox1->clear();
    // k runs 0 to 12, so the last item is 84 days before the current Sabbath.
    for (int k = 0; k < kSabadosNaLista; ++k)
        ComboBox1->addItem(dataTexto(atual.addDays(-7 * k)));
    ComboBox1->setCurrentIndex(0);
    // Showing the window lists the current Sabbath at once.
    BitBtn1Click();
}

QDate Tfrmausentes::sabadoEscolhido() const
{
    return leDia(ComboBox1->currentText());
}

void Tfrmausentes::BitBtn1Click()
{
    const Desabilita desabilitado(BitBtn1);
    // An unreadable combo text gives an invalid date, and then nothing is read and the grids are
    // emptied.
    m_sabadoListado = sabadoEscolhido();
    m_minimoListado = SpinEdit1->value();
    m_classes = m_sabadoListado.isValid() ? leAusentes(sessao().codigreja, m_sabadoListado, m_minimoListado)
                                          : std::vector<Classe> {};
    std::vector<QStringList> alunos;
    std::vector<QStringList> mensagens;
    for (const Classe& c : m_classes) {
        for (const Ausente& a : c.alunos)
            alunos.push_back({ c.descricao, c.celular, a.nome, a.celular, a.telefone, QString::number(a.faltas),
                dataTexto(a.desde), a.ultima.isValid() ? dataTexto(a.ultima) : QString() });
        // One message row per class, in listing order; a teacher's cell with no digits is marked
        // "Sem celular", and BitBtn2Click skips that row.
        mensagens.push_back({ c.descricao, c.celular, mensagem(c, m_sabadoListado, m_minimoListado),
            c.celular.isEmpty() || sonumeros(c.celular).isEmpty() ? QStringLiteral("Sem celular")
                                                                  : QStringLiteral("Não enviada") });
    }
    NextGrid1->modelo()->defineLinhas(alunos);
    NextGrid2->modelo()->defineLinhas(mensagens);
    BitBtn2->setEnabled(!m_classes.empty());
    BitBtn3->setEnabled(!m_classes.empty());
}

void Tfrmausentes::BitBtn2Click()
{
    const Desabilita desabilitado(BitBtn2);
    ModeloGradeCodigo* m = NextGrid2->modelo();
    try {
        // Any exception while starting or connecting marks every sendable row "Sem cliente" and
        // returns before anything is sent.
        if (!m_cliente->rodando())
            m_cliente->inicia();
        m_cliente->conecta(kProtocolo, false);
    } catch (const std::exception&) {
        for (int l = 0; l < m->rowCount(); ++l)
            if (m->texto(l, 3) != QLatin1String("Sem celular"))
                m->defineTexto(l, 3, QStringLiteral("Sem cliente"));
        aviso(QStringLiteral("Atenção"), QStringLiteral("O programa de mensagens não está disponível"));
        return;
    }
    for (int l = 0; l < m->rowCount(); ++l) {
        if (m->texto(l, 3) == QLatin1String("Sem celular"))
            continue;
        // Each row is marked Enviando before its send so a later status callback can overwrite it;
        // a send that throws marks only its own row Falhou, and the loop goes on.
        try {
            m->defineTexto(l, 3, situacao(ClienteMensagens::Status::Enviando));
            // Column 1 holds the teacher's cell and column 2 the message text.
            m_cliente->envia(m->texto(l, 1), m->texto(l, 2));
        } catch (const std::exception&) {
            m->defineTexto(l, 3, situacao(ClienteMensagens::Status::Falhou));
        }
    }
}

void Tfrmausentes::statusMudou(const QString& mensagem, ClienteMensagens::Status status)
{
    ModeloGradeCodigo* m = NextGrid2->modelo();
    // Rows are found by exact message text, so two rows with the same text both change.
    for (int l = 0; l < m->rowCount(); ++l)
        if (m->texto(l, 2) == mensagem)
            m->defineTexto(l, 3, situacao(status));
}

void Tfrmausentes::BitBtn3Click()
{
    // Printing needs a listing with results, and its title uses the Sabbath that was listed, not
    // the one now chosen.
    if (m_classes.empty())
        return;
    RelatorioAusentes relatorio;
    relatorio.preencheCabecalho(QStringLiteral("Alunos Ausentes até ") + dataTexto(m_sabadoListado));
    relatorio.visualiza(this);
}

void abreAusentes(QWidget* pai)
{
    // Passing no client makes the window create its own, which is released when the modal run ends
    // and the window goes out of scope.
    Tfrmausentes janela(nullptr, pai);
    executaModal(&janela);
}
