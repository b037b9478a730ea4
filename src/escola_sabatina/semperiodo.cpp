/*
 * Drives two printouts from one window, chosen by tag. With tag 2 it prints the quarter's activity
 * summary; otherwise it prints the roll-call sheets, with an optional absences step. FormShow
 * loads the church's classes and quarters through leInicio and keeps m_classes parallel to the
 * class combo. The semperiodo functions build the SQL text and the sheet formats. The print button
 * runs imprimeChamada or imprimeResumo; each first sets m_perguntas (and, for the roll call,
 * m_datas), and only then builds the report that reads them.
 */
#include "escola_sabatina/semperiodo.h"

#include <memory>

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include "data/ambiente.h"
#include "data/consulta.h"
#include "data/data10.h"
#include "data/sessao.h"
#include "data/sql.h"
#include "data/texto.h"
#include "escola_sabatina/trimestre.h"
#include "reports/frmimprel_008.h"
#include "reports/frmimprel_012.h"
#include "widgets/campos.h"
#include "widgets/guarda.h"

namespace {

// A class with fewer than kAlunosSemSobra students is padded up to kLinhasMinimas lines; see
// linhasEmBranco.
constexpr int kLinhasMinimas = 15;
constexpr int kAlunosSemSobra = 14;
// Follows the " | code" form of the other class items, with code 0. sqlAlunos and sqlResumo treat
// 0 as every class.
const QString kTodas = QStringLiteral("TODAS AS CLASSES | 0");

void repinta()
{
    // Lets pending paint events run, so the progress bar and label redraw during long work while
    // user input stays queued.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

namespace semperiodo {

QString sqlClasses(const QString& igreja)
{
    // Returns the church's active classes ordered by number. codigo is compared as text against
    // '1'.
    return QStringLiteral("select Codigo,descricao,numero from classe ") + QStringLiteral(" where (")
        + QStringLiteral(" (igreja=") + aspas(igreja) + QStringLiteral(")") + QStringLiteral(" and (ativo='S')")
        + QStringLiteral(" and (codigo>'1')") + QStringLiteral(")") + QStringLiteral(" order by numero");
}

QString sqlTrimestres(const QString& igreja)
{
    return QStringLiteral("select codigo,descricao,datai,dataf from trimestre ") + QStringLiteral(" where (")
        + QStringLiteral(" (igreja=") + aspas(igreja) + QStringLiteral(")") + QStringLiteral(")")
        + QStringLiteral(" order by codigo desc");
}

QString itemClasse(const QString& numero, const QString& descricao, const QString& codigo)
{
    // For example, number "7", description "Juvenis" and code "15" give "07 Juvenis | 15".
    // rightJustified pads but never cuts, so "123" keeps all three digits.
    return apara(numero).rightJustified(2, QLatin1Char('0')) + QLatin1Char(' ') + descricao + QStringLiteral(" | ")
        + codigo;
}

QString sqlLimpaStaging(const QString& usuario)
{
    // The staging table is shared between users, so each user clears, and later reads, only the
    // rows carrying their own code.
    return QStringLiteral("delete from relatorio_chamada where usuario=") + aspas(usuario);
}

QString sqlAlunos(const QString& igreja, const QString& classe)
{
    // The left join keeps a member whose class row is missing; that member comes with an empty
    // number and description.
    QString sql = QStringLiteral("select a.codigo,a.nome,a.classe,") + QStringLiteral("b.numero,b.descricao")
        + QStringLiteral(" from membro a left join classe b on a.classe=b.codigo") + QStringLiteral(" where (")
        + QStringLiteral(" (a.igreja=") + aspas(igreja) + QStringLiteral(")") + QStringLiteral(" and (a.ativo='S')")
        + QStringLiteral(" and (a.classe>1)");
    // "0" means every class of the church.
    if (classe != QLatin1String("0"))
        sql += QStringLiteral(" and (a.classe=") + aspas(classe) + QStringLiteral(")");
    return sql + QStringLiteral(")") + QStringLiteral(" order by a.classe,a.nome");
}

QString sqlMarca(const QString& aluno, const QString& data)
{
    // Returns at most one mark per student and date. Ordering presenca descending picks 'P' over
    // 'F' when both exist.
    return QStringLiteral("select a.presenca,a.contato,a.dtchama from lista_es a") + QStringLiteral(" where (")
        + QStringLiteral(" (a.aluno=") + aspas(aluno) + QStringLiteral(")") + QStringLiteral(" and (a.dtchama=")
        + aspas(data) + QStringLiteral(")") + QStringLiteral(")")
        + QStringLiteral("order by a.presenca desc limit 0,1");
}

QString marca(const QString& presenca, const QString& contato)
{
    const QString p = apara(presenca);
    // An absence carries its contact in lower case, so presença "F" with contact "X" gives "Fx".
    // Any other presence comes back trimmed, and the contact is dropped.
    return p == QLatin1String("F") ? p + apara(contato).toLower() : p;
}

QString sqlInsereStaging(const QString& nome, const QString& igreja, const QString& classe, const QString& dclasse,
    const QString& usuario, const QStringList& marcas)
{
    QString sql = QStringLiteral("INSERT INTO relatorio_chamada ")
        + QStringLiteral("(codigo, nome, igreja, classe, dclasse, usuario, s01, s02, s03, s04, s05, s06, s07, s08, "
                         "s09, s10, s11, s12, s13, s14, s15) ")
        + QStringLiteral("VALUES (NULL,") + aspas(nome) + QLatin1Char(',') + aspas(igreja) + QLatin1Char(',')
        + aspas(classe) + QLatin1Char(',') + aspas(dclasse) + QLatin1Char(',') + aspas(usuario);
    // Writes one value per Sabbath column. marcas.value gives empty text past the end of the list,
    // so a quarter with fewer Sabbaths leaves the last columns empty.
    for (int i = 0; i < Tfrmimprel_008::kSabados; ++i)
        sql += QLatin1Char(',') + aspas(marcas.value(i));
    return sql + QLatin1Char(')');
}

QString sqlLeStaging(const QString& usuario)
{
    // Ordered by class, then name, so each class's students come together.
    return QStringLiteral("select * from relatorio_chamada where usuario=") + aspas(usuario)
        + QStringLiteral(" order by classe,nome");
}

QString nomeNaFolha(const QString& nome, const QString& codigo)
{
    // Padded, never cut: a code of five digits keeps them all.
    return primeiramaiuscula(nome) + QStringLiteral(" (") + apara(codigo).rightJustified(4, QLatin1Char('0'))
        + QStringLiteral(")");
}

QString classeNaFolha(const QString& numero, const QString& descricao)
{
    // Uses the same two-digit padding as itemClasse, but without the code.
    return apara(numero).rightJustified(2, QLatin1Char('0')) + QLatin1Char(' ') + descricao;
}

int linhasEmBranco(int alunos)
{
    // For example, 10 students give 5 blank lines (15 in all) and 13 give 2. 14 or more students
    // give a single line, and 0 give 15.
    return alunos < kAlunosSemSobra ? kLinhasMinimas - alunos : 1;
}

QString sqlTrimestre(const QString& codigo)
{
    // Reads the whole row of one quarter by its code.
    return QStringLiteral("select a.*") + QStringLiteral(" from trimestre a") + QStringLiteral(" where (")
        + QStringLiteral(" (a.codigo=") + aspas(codigo) + QStringLiteral(")") + QStringLiteral(")")
        + QStringLiteral(" limit 0,1");
}

QString sqlResumo(const QString& trimestre, const QString& classe)
{
    // Only active ADULTO classes are included. The condition on b.trimestre also drops classes
    // with no roll call in that quarter, despite the left joins. The result has one row per class
    // and movement date.
    QString sql = QStringLiteral("select a.codigo,a.descricao,b.datamov,c.p01,c.p02,c.p03,c.p04,c.p05,c.p06")
        + QStringLiteral(" from classe a left join chamada_es b on a.codigo=b.classe left join chamada_aponta c on "
                         "b.codigo=c.chamada")
        + QStringLiteral(" where (") + QStringLiteral(" (a.ativo='S')")
        + QStringLiteral(" and (a.departamento='ADULTO')") + QStringLiteral(" and (b.trimestre=") + aspas(trimestre)
        + QStringLiteral(")");
    // "0" leaves the query over every adult class.
    if (classe != QLatin1String("0"))
        sql += QStringLiteral(" and (a.codigo=") + aspas(classe) + QStringLiteral(")");
    return sql + QStringLiteral(")") + QStringLiteral(" order by a.codigo,b.datamov");
}

} // namespace semperiodo

using namespace semperiodo;

Tfrmsemperiodo::Tfrmsemperiodo(QWidget* parent)
    : Janela(parent)
{
    setObjectName(QStringLiteral("frmsemperiodo"));
    setFixedWidth(430);

    PopupMenu1 = cria<QMenu>(this, QStringLiteral("PopupMenu1"));
    // Neither item does anything.
    PopupMenu1->addAction(QStringLiteral("Procurar"))->setShortcut(QKeySequence(Qt::Key_F2));
    PopupMenu1->addAction(QStringLiteral("Sair"));

    // Each lista call puts a label at y and its combo 18 pixels lower, then moves y down 50. The
    // three rows therefore start at 12, 62 and 112.
    int y = 12;
    auto lista = [&](QLabel*& rotuloLista, QComboBox*& combo, const QString& texto, const QString& nome) {
        rotuloLista = rotulo(texto, 16, y);
        combo = cria<QComboBox>(this, nome);
        combo->setGeometry(16, y + 18, 398, 24);
        // Right-clicking any of the combos opens PopupMenu1 at the click's screen position.
        combo->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(combo, &QWidget::customContextMenuRequested, this,
            [this, combo](const QPoint& p) { PopupMenu1->popup(combo->mapToGlobal(p)); });
        y += 50;
    };
    lista(Label1, ComboBox1, QStringLiteral("Classe"), QStringLiteral("ComboBox1"));
    lista(Label2, ComboBox2, QStringLiteral("Trimestre"), QStringLiteral("ComboBox2"));
    lista(Label3, ComboBox3, QStringLiteral("Processar Faltas"), QStringLiteral("ComboBox3"));
    ComboBox3->addItems({ QStringLiteral("SIM"), QStringLiteral("NÃO") });
    // Absence processing starts at "NÃO".
    ComboBox3->setCurrentIndex(1);

    // The buttons start at y 0; FormShow moves them below the last visible combo.
    BitBtn1 = botao(QStringLiteral("BitBtn1"), QStringLiteral("&Imprimir"), 216, 0, 96);
    BitBtn2 = botao(QStringLiteral("BitBtn2"), QStringLiteral("&Sair"), 318, 0, 96);
    Label4 = cria<QLabel>(this, QStringLiteral("Label4"), QStringLiteral("Progresso"));
    ProgressBar1 = cria<QProgressBar>(this, QStringLiteral("ProgressBar1"));
    Memo1 = cria<QPlainTextEdit>(this, QStringLiteral("Memo1"));
    // Stays hidden. imprimeChamada stores the quarter's Sabbath dates in it, one per line.
    Memo1->hide();
    liga(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    liga(BitBtn2, &QPushButton::clicked, this, [this] { close(); });
}

Tfrmsemperiodo::~Tfrmsemperiodo() = default;

void Tfrmsemperiodo::FormShow()
{
    // tag 2 selects the summary; any other value selects the roll call.
    const bool chamada = tag != 2;
    setWindowTitle(chamada ? QStringLiteral("ES Chamada e Apontamentos") : QStringLiteral("Resumo de Apontamentos"));
    Label3->setVisible(chamada);
    ComboBox3->setVisible(chamada);
    const QComboBox* ultima = chamada ? ComboBox3 : ComboBox2;
    // geometry().bottom() is the last pixel row, hence the +1. In roll-call mode, ComboBox3 sits
    // at 130 with height 24, so its bottom is 153 and the buttons go to 196, with the progress bar
    // at 256. In summary mode, ComboBox2's bottom is 103, so the buttons go to 146.
    const int yBotoes = ultima->geometry().bottom() + 1 + 42;
    BitBtn1->move(BitBtn1->x(), yBotoes);
    BitBtn2->move(BitBtn2->x(), yBotoes);
    Label4->setGeometry(16, yBotoes + 42, 398, 18);
    ProgressBar1->setGeometry(16, yBotoes + 60, 398, 18);
    setFixedHeight(chamada ? 320 : 270);
    ProgressBar1->setValue(0);

    const InicioFolhas inicio = leInicio(sessao().codigreja);
    ComboBox1->clear();
    m_classes.clear();
    if (!chamada) {
        ComboBox1->addItem(kTodas);
        // Keeps m_classes index-aligned with the combo. The "all classes" entry gets code "0" with
        // an empty number and description.
        m_classes.push_back({ QStringLiteral("0"), {}, {} });
    }
    for (const ClasseFolha& c : inicio.classes) {
        ComboBox1->addItem(itemClasse(c.numero, c.descricao, c.codigo));
        m_classes.push_back(c);
    }
    ComboBox2->clear();
    for (const TrimestreFolha& t : inicio.trimestres)
        ComboBox2->addItem(t.descricao + QStringLiteral(" | ") + t.codigo);
    // Stays at -1 when a list came back empty.
    ComboBox1->setCurrentIndex(ComboBox1->count() > 0 ? 0 : -1);
    ComboBox2->setCurrentIndex(ComboBox2->count() > 0 ? 0 : -1);
    ComboBox1->setFocus();
}

ClasseFolha Tfrmsemperiodo::classeEscolhida() const
{
    const int i = ComboBox1->currentIndex();
    // With no item chosen, or an index out of range, the result is an empty ClasseFolha.
    if (i < 0 || i >= static_cast<int>(m_classes.size()))
        return {};
    ClasseFolha c = m_classes[static_cast<size_t>(i)];
    // The code comes from the item text, overwriting the one stored in m_classes.
    c.codigo = codigoDoItem(ComboBox1->currentText());
    return c;
}

void Tfrmsemperiodo::BitBtn1Click()
{
    data10->c_agora();
    const Desabilita desabilitado(BitBtn1);
    ProgressBar1->setValue(0);
    if (tag == 2)
        imprimeResumo();
    else
        imprimeChamada();
}

void Tfrmsemperiodo::imprimeChamada()
{
    const Trimestre trimestre = leTrimestre(codigoDoItem(ComboBox2->currentText()));
    QStringList datas;
    // Takes every Sabbath between the quarter's start and end, as display text.
    for (const QDate& d : sabadosEntre(trimestre.datai, trimestre.dataf))
        datas << dataTexto(d);
    Memo1->setPlainText(datas.join(QLatin1Char('\n')));
    const auto progresso = [this](int aluno, int total) {
        // The maximum is kept at least 1, because a QProgressBar with minimum and maximum both 0
        // shows a busy indicator instead of a value.
        ProgressBar1->setMaximum(std::max(1, total));
        ProgressBar1->setValue(aluno);
        Label4->setText(
            QStringLiteral("Progresso ") + QString::number(aluno) + QStringLiteral(" / ") + QString::number(total));
        repinta();
    };
    // Stored before the preparation so that relatorioChamada finds these dates. m_perguntas comes
    // from preparaFolhaChamada's return value.
    m_datas = datas;
    // The absences step runs only when ComboBox3 reads "SIM". Today's date and the progress
    // callback are passed along.
    m_perguntas = preparaFolhaChamada(sessao().codusuario, sessao().codigreja, classeEscolhida(), datas,
        ComboBox3->currentText() == QLatin1String("SIM"), relogio::hoje(), progresso);

    const std::unique_ptr<Tfrmimprel_008> relatorio = relatorioChamada();
    // The progress display is reset before printing starts.
    ProgressBar1->setValue(0);
    Label4->setText(QStringLiteral("Progresso"));
    relatorio->imprimeDireto(this);
}

std::unique_ptr<Tfrmimprel_008> Tfrmsemperiodo::relatorioChamada() const
{
    // Builds the report from the stored question count and dates; the caller does the printing.
    auto relatorio = std::make_unique<Tfrmimprel_008>();
    relatorio->definePerguntas(m_perguntas);
    relatorio->preencheCabecalho(QStringLiteral("Chamada e Apontamentos"));
    relatorio->defineCabecalhos(m_datas);
    return relatorio;
}

std::unique_ptr<Tfrmimprel_012> Tfrmsemperiodo::relatorioResumo() const
{
    auto relatorio = std::make_unique<Tfrmimprel_012>();
    relatorio->definePerguntas(m_perguntas);
    relatorio->preencheCabecalho(QStringLiteral("Resumo de Apontamentos"));
    return relatorio;
}

void Tfrmsemperiodo::imprimeResumo()
{
    const QString trimestre = codigoDoItem(ComboBox2->currentText());
    const QString classe = codigoDoItem(ComboBox1->currentText());
    m_perguntas = leResumo(trimestre, classe);
    // The temporary report is destroyed as soon as visualiza returns.
    relatorioResumo()->visualiza(this);
}
