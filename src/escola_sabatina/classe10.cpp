/*
 * Builds the Class 10 window: a grid of the church's active adult classes, a Sabbath picker over
 * the active quarter, and two actions that work on every listed class at once. The SQL text and
 * the message wording are plain functions in the classe10 namespace, while the reading and writing
 * go through leInicio, leFaltosos and corrigeContagens, so each action is one exchange with the
 * database. FormShow fills data10->myclasse and the Sabbath list before either button is used, and
 * both buttons read the classes back from that query in grid order. The messaging client is either
 * borrowed from the companion or owned by the window, and the destructor clears its status
 * callback.
 */
#include "escola_sabatina/classe10.h"

#include <algorithm>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "data/consulta.h"
#include "data/data10.h"
#include "data/sessao.h"
#include "data/sql.h"
#include "data/texto.h"
#include "escola_sabatina/classe10_dados.h"
#include "escola_sabatina/trimestre.h"
#include "widgets/campos.h"
#include "widgets/dialogos.h"
#include "widgets/grade.h"
#include "widgets/guarda.h"

namespace {

// The value handed to the client's conecta() each time the window is shown.
constexpr int kProtocolo = 5;

// Both buttons put this in the messages box instead of any result when the chosen Sabbath has not
// been opened.
const QString kNaoAberto = QStringLiteral("Sábado não aberto");

// Returns the trimmed text up to its first space, so "first last" gives "first". A text without
// spaces comes back whole.
QString primeiraPalavra(const QString& texto)
{
    return apara(texto).section(QLatin1Char(' '), 0, 0);
}

} // namespace

namespace classe10 {

QString numeroLocal(const QString& fone)
{
    // A text with no digit at all, such as "-" or blanks, counts as no number.
    if (sonumeros(fone).isEmpty())
        return {};
    // Only the last ")" counts, so "(11) 98765-4321" gives "98765-4321". Without a ")" the whole
    // trimmed text is kept.
    const qsizetype fecha = fone.lastIndexOf(QLatin1Char(')'));
    return apara(fecha < 0 ? fone : fone.mid(fecha + 1));
}

QString mensagem(const QString& classe, const QString& data, const std::vector<Faltoso>& faltosos)
{
    // data.left(5) keeps only the dd/mm part of a dd/mm/yyyy date. The count is the number of
    // absentees passed in, even when some of them have no number.
    QString m = QStringLiteral("Professor ") + primeiramaiuscula(apara(classe)) + QStringLiteral(", Sáb. ")
        + data.left(5) + QStringLiteral(" Faltaram ") + QString::number(faltosos.size()) + QStringLiteral(" Alunos: ");
    // Each student adds a first name, then any numbers in brackets, joined by " - " only when both
    // exist. A trailing ", " is always added, so the message ends with a comma. A mobile of
    // 9999-0000 and no home phone gives "first (9999-0000), ".
    for (const Faltoso& f : faltosos) {
        m += primeiraPalavra(f.nome);
        const QString celular = numeroLocal(f.celular);
        const QString telefone = numeroLocal(f.telefone);
        if (celular.isEmpty() && telefone.isEmpty()) {
            m += QStringLiteral(", ");
            continue;
        }
        m += QStringLiteral(" (") + celular;
        if (!celular.isEmpty() && !telefone.isEmpty())
            m += QStringLiteral(" - ");
        m += telefone + QStringLiteral("), ");
    }
    return m;
}

QString sqlClasses(const QString& igreja)
{
    // The columns match the grid's fields. Ordering by numero fixes the row order that
    // classesListadas and the per-class results both follow.
    return QStringLiteral("select a.codigo,a.numero,a.descricao,a.celular from classe a where (a.ativo='S' and "
                          "a.departamento='ADULTO' and a.igreja=")
        + aspas(igreja) + QStringLiteral(") order by a.numero");
}

QString sqlUltimoAberto(const QString& igreja)
{
    // max over no matching rows still yields one row, with a null ultimo.
    return QStringLiteral("select max(b.datamov) as ultimo from chamada_es b join trimestre t on b.trimestre=t.codigo "
                          "where t.ativo='S' and t.igreja=")
        + aspas(igreja) + QStringLiteral(" and b.igreja=") + aspas(igreja);
}

QString sqlFaltosos(const QString& data, const QString& classe, const QString& igreja)
{
    // The left joins keep an absence even when the member or family row is missing, and then name
    // and phones come back empty. Only entries marked 'F' are returned, sorted by name.
    return QStringLiteral("select a.presenca,b.nome,b.celular,c.telefone")
        + QStringLiteral(" from lista_es a left join membro b on a.aluno=b.codigo left join familia c on "
                         "b.familia=c.codigo")
        + QStringLiteral(" where (") + QStringLiteral(" (a.dtchama=") + aspas(data) + QStringLiteral(")")
        + QStringLiteral(" and (a.classe=") + aspas(classe) + QStringLiteral(")") + QStringLiteral(" and (a.igreja=")
        + aspas(igreja) + QStringLiteral(")") + QStringLiteral(" and (a.presenca='F')") + QStringLiteral(")")
        + QStringLiteral(" order by b.nome");
}

namespace {
// This is the shared count query. extra is spliced in before the where clause's closing bracket,
// so it must begin with " and".
QString contagem(const QString& data, const QString& classe, const QString& igreja, const QString& extra)
{
    return QStringLiteral("select count(a.presenca) as nalunos") + QStringLiteral(" from lista_es a")
        + QStringLiteral(" where (") + QStringLiteral(" (a.dtchama=") + aspas(data) + QStringLiteral(")")
        + QStringLiteral(" and (a.classe=") + aspas(classe) + QStringLiteral(")") + QStringLiteral(" and (a.igreja=")
        + aspas(igreja) + QStringLiteral(")") + extra + QStringLiteral(")");
}
} // namespace

QString sqlTotal(const QString& data, const QString& classe, const QString& igreja)
{
    // Counts every entry of the class on that date whose presenca is not null.
    return contagem(data, classe, igreja, QString());
}

QString sqlPresentes(const QString& data, const QString& classe, const QString& igreja)
{
    return contagem(data, classe, igreja, QStringLiteral(" and (a.presenca='P')"));
}

// Stores presentes in p01 and total in numalunos on the class's row for that date. A class with no
// such row is left unchanged.
QString sqlCorrige(
    const QString& presentes, const QString& total, const QString& classe, const QString& data, const QString& igreja)
{
    return QStringLiteral("UPDATE chamada_aponta SET p01=") + aspas(presentes) + QStringLiteral(",numalunos=")
        + aspas(total) + QStringLiteral(" where classe=") + aspas(classe) + QStringLiteral(" and datamov=")
        + aspas(data) + QStringLiteral(" and igreja=") + aspas(igreja);
}

} // namespace classe10

using namespace classe10;

// The client exists from construction on. The window only borrows its pointer, so the companion
// must outlive the window.
Tfrmskype::Tfrmskype(QObject* parent)
    : QObject(parent)
    , cliente(criaClienteMensagens())
{
    setObjectName(QStringLiteral("frmskype"));
}

Tfrmclasse10::Tfrmclasse10(ClienteMensagens* cliente, QWidget* parent)
    : Janela(parent)
    , m_cliente(cliente)
{
    // With a null client the window makes one and owns it in m_proprio, and m_cliente points at
    // either that one or the borrowed one.
    if (!m_cliente) {
        m_proprio = criaClienteMensagens();
        m_cliente = m_proprio.get();
    }
    setObjectName(QStringLiteral("frmclasse10"));
    setWindowTitle(QStringLiteral("Classe 10"));
    setFixedSize(780, 560);

    constexpr auto centro = Qt::AlignHCenter | Qt::AlignVCenter;
    // The grid shows data10->myclasse directly, so when leInicio refills that query the grid
    // refills too.
    DBGrid1 = new GradeConsulta(&data10->myclasse,
        { { QStringLiteral("codigo"), QStringLiteral("Código"), centro, 60 },
            { QStringLiteral("numero"), QStringLiteral("Número"), centro, 60 },
            { QStringLiteral("descricao"), QStringLiteral("Professor"), Qt::AlignLeft | Qt::AlignVCenter, 250 },
            { QStringLiteral("celular"), QStringLiteral("Celular"), Qt::AlignLeft | Qt::AlignVCenter, 120 } },
        this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setGeometry(12, 12, 520, 220);

    RadioGroup1 = cria<QGroupBox>(this, QStringLiteral("RadioGroup1"), QStringLiteral("Classe"));
    RadioGroup1->setGeometry(544, 12, 224, 70);
    Todas = cria<QRadioButton>(RadioGroup1, QStringLiteral("Todas"), QStringLiteral("Todas"));
    Todas->setGeometry(12, 22, 90, 20);
    Todas->setChecked(true);
    Selecionada = cria<QRadioButton>(RadioGroup1, QStringLiteral("Selecionada"), QStringLiteral("Selecionada"));
    Selecionada->setGeometry(12, 44, 120, 20);

    rotulo(QStringLiteral("Sábado"), 544, 92);
    ComboBox1 = cria<QComboBox>(this, QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(544, 110, 224, 24);

    BitBtn1 = botao(QStringLiteral("BitBtn1"), QStringLiteral("Alunos &Faltosos"), 544, 146, 224);
    BitBtn2 = botao(QStringLiteral("BitBtn2"), QStringLiteral("&Corrigir Quantidade"), 544, 184, 224);
    BitBtn3 = botao(QStringLiteral("BitBtn3"), QStringLiteral("&Processar"), 544, 222, 224);

    rotulo(QStringLiteral("Mensagens"), 12, 240);
    Memo1 = cria<QPlainTextEdit>(this, QStringLiteral("Memo1"));
    Memo1->setGeometry(12, 258, 756, 190);
    rotulo(QStringLiteral("Situação das mensagens"), 12, 452);
    amensagem = cria<QPlainTextEdit>(this, QStringLiteral("amensagem"));
    amensagem->setGeometry(12, 470, 640, 78);
    amensagem->setReadOnly(true);
    BitBtn4 = botao(QStringLiteral("BitBtn4"), QStringLiteral("&Sair"), 664, 515, 104);

    liga(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    liga(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    // "&Processar" does nothing.
    liga(BitBtn4, &QPushButton::clicked, this, [this] { close(); });
    // Each status report goes to SmsMessageStatusChanged, wrapped in protegido.
    m_cliente->defineAoMudarStatus(
        [this](const QString& m, ClienteMensagens::Status s) { protegido([&] { SmsMessageStatusChanged(m, s); }); });
}

Tfrmclasse10::~Tfrmclasse10()
{
    // The client may outlive the window (the companion holds it).
    m_cliente->defineAoMudarStatus({});
}

void Tfrmclasse10::FormShow()
{
    Memo1->clear();
    // The window works without the client: whatever it says here is ignored.
    try {
        // The client is started only when it is not already running, so showing the window again
        // does not start it a second time.
        if (!m_cliente->rodando())
            m_cliente->inicia();
        m_cliente->conecta(kProtocolo, false);
    } catch (...) {
    }
    // The church's adult classes and its latest opened Sabbath, together.
    const QString igreja = sessao().codigreja;
    // Besides the date, leInicio loads the classes into data10->myclasse, which the grid and both
    // buttons read.
    const QDate ultimoAberto = leInicio(igreja);
    ComboBox1->clear();
    const Trimestre t = leTrimestreAtivo();
    const QList<QDate> sabados = sabadosEntre(t.datai, t.dataf);
    // Items are numbered from 1 in Sabbath order. dataDoItem later reads the date back out of the
    // item's text.
    for (int i = 0; i < sabados.size(); ++i)
        ComboBox1->addItem(itemSabado(i + 1, sabados.at(i)));
    // The list starts on the latest opened Sabbath (the first when none is).
    const qsizetype atual = sabados.indexOf(ultimoAberto);
    // indexOf gives -1 when the latest opened Sabbath is null or outside the quarter, and max
    // turns that into 0, the first Sabbath. An empty quarter leaves no selection (-1).
    ComboBox1->setCurrentIndex(sabados.isEmpty() ? -1 : static_cast<int>(std::max<qsizetype>(atual, 0)));
}

QString Tfrmclasse10::dataEscolhida() const
{
    // Used by "Corrigir Quantidade". "Alunos Faltosos" builds both the display form and the SQL
    // form itself.
    return datasql(dataDoItem(ComboBox1->currentText()));
}

// Reads the rows by index rather than by moving the cursor, so the grid's current row stays where
// it is. The codes are trimmed.
QStringList Tfrmclasse10::classesListadas() const
{
    QStringList r;
    Consulta& c = data10->myclasse;
    for (int i = 0; i < c.recordCount(); ++i)
        r << apara(c.textoEm(i, c.fieldIndex(QStringLiteral("codigo"))));
    return r;
}

void Tfrmclasse10::BitBtn1Click()
{
    const Desabilita desabilitado(BitBtn1);
    amensagem->clear();
    Memo1->clear();
    // dia keeps the display form, because mensagem cuts dd/mm from its first five characters.
    // diaSql goes to the queries.
    const QString dia = dataDoItem(ComboBox1->currentText());
    const QString diaSql = datasql(dia);
    const QString igreja = sessao().codigreja;
    Consulta& c = data10->myclasse;
    const int colDescricao = c.fieldIndex(QStringLiteral("descricao"));
    const QStringList classes = classesListadas();
    // One exchange reads whether the Sabbath is open and every class's absentees. An empty result
    // means the Sabbath is not open.
    const auto faltosos = leFaltosos(diaSql, classes, igreja);
    if (!faltosos) {
        Memo1->setPlainText(kNaoAberto);
        return;
    }
    // leFaltosos keeps the order of the classes, and grid row k is the same class, so result k and
    // the teacher's name in row k belong together.
    for (qsizetype k = 0; k < classes.size(); ++k) {
        Memo1->appendPlainText(mensagem(c.textoEm(static_cast<int>(k), colDescricao), dia, (*faltosos)[size_t(k)]));
        // Two lines holding only spaces separate one message from the next.
        Memo1->appendPlainText(QStringLiteral("  "));
        Memo1->appendPlainText(QStringLiteral("  "));
    }
}

void Tfrmclasse10::BitBtn2Click()
{
    const Desabilita desabilitado(BitBtn1);
    const QString diaSql = dataEscolhida();
    const QString igreja = sessao().codigreja;
    const QStringList classes = classesListadas();
    // On success nothing is shown. The counts are only rewritten in the database.
    if (!corrigeContagens(diaSql, classes, igreja))
        Memo1->setPlainText(kNaoAberto);
}

void Tfrmclasse10::SmsMessageStatusChanged(const QString&, ClienteMensagens::Status status)
{
    // Every status text is appended. On "Delivered" the code enables BitBtn1 again and moves
    // myclasse to its next row.
    const QString texto = m_cliente->textoStatus(status);
    amensagem->appendPlainText(texto);
    if (apara(texto) == QLatin1String("Delivered")) {
        BitBtn1->setEnabled(true);
        data10->myclasse.next();
    }
}

void abreClasse10(QWidget* pai)
{
    // The companion is declared first, so it is destroyed after the window, whose destructor still
    // uses the client to clear the callback.
    Tfrmskype companheira;
    Tfrmclasse10 janela(companheira.cliente.get(), pai);
    executaModal(&janela);
}
