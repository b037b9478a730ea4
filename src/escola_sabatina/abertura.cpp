/*
 * Builds the SQL text for opening a quarter and for opening or reversing a Sabbath, and runs the
 * two windows that use it. Every value goes into the statements through aspas, except the codes in
 * the delete statements, which pass through inteiroSql. Each window checks its input, disables its
 * button and hands the writes to abertura::abreTrimestre or abertura::abreSabado. Those return an
 * empty string on success or a reason; an ErroBanco becomes a reason through motivoFalha, and the
 * window then shows that nothing was saved and stays open for another try. The Sabbath window
 * keeps m_abertos in step with the list rows, and restauraMarca puts back any check the user
 * clicks, so the checks only ever show the database's state.
 */
#include "escola_sabatina/abertura.h"

#include <algorithm>
#include <memory>

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include "data/ambiente.h"
#include "data/consulta.h"
#include "data/data10.h"
#include "data/erro.h"
#include "data/interacao.h"
#include "data/sessao.h"
#include "data/sql.h"
#include "data/texto.h"
#include "escola_sabatina/abertura_dados.h"
#include "forms/tamanhos.h"
#include "widgets/campo_data.h"
#include "widgets/campos.h"
#include "widgets/guarda.h"

namespace {

const QString kAtencao = QStringLiteral("Atenção");
const QString kSucesso = QStringLiteral("Concluido com Sucesso!");
const QString kJaAberto = QStringLiteral("Sábado já Aberto");
const QString kSoUltimo = QStringLiteral("Só o último Sábado aberto pode ser estornado.");
// The caption is padded to 10 characters and then "= " follows it, so every value starts at column
// 12.
constexpr int kLarguraLegenda = 12;
/// A quarter's dates: a year the calendar field takes, at most this many days.
constexpr int kMenorAno = 1000;
constexpr int kMaiorTrimestre = 100;

/// What a failed opening says: the reason, then that the database is as it was.
QString nadaGravado(const QString& motivo)
{
    // "\r" is the line break this file's messages use; the reversal question uses it too.
    return motivo + QStringLiteral("\rNada foi gravado.");
}

/// Lets the bars and the window repaint during a long opening, at most about
/// thirty times a second: on a near server the painting would cost more than
/// the statements. Input waits: nothing may close the window while its
/// transaction is open.
class Repintura {
public:
    // The clock starts with the object, so a passo() without agora repaints nothing during the
    // first 33 ms.
    Repintura() { m_relogio.start(); }
    void passo(bool agora = false)
    {
        // agora forces a repaint whatever the clock says; abreSabado uses it for the first step
        // and after the last class.
        if (!agora && m_relogio.elapsed() < kIntervaloMs)
            return;
        // Clicks and keys stay queued and are handled only once the event loop runs normally
        // again.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // Restarting from this repaint measures the gap between repaints. Calls 10, 20 and 40 ms
        // after a repaint give only one more repaint, at 40 ms.
        m_relogio.restart();
    }

private:
    // 33 ms is about 1000 / 30, which gives the thirty repaints a second.
    static constexpr qint64 kIntervaloMs = 33;
    QElapsedTimer m_relogio;
};

} // namespace

namespace abertura {

QString sqlSabadoAberto(const QString& data, const QString& igreja)
{
    // Only whether a row exists matters, so at most one row is fetched.
    return QStringLiteral("select codigo from chamada_es ") + QStringLiteral(" where (") + QStringLiteral(" (datamov=")
        + aspas(data) + QStringLiteral(")") + QStringLiteral(" and (igreja=") + aspas(igreja) + QStringLiteral(")")
        + QStringLiteral(")") + QStringLiteral(" limit 0,1");
}

QString sqlClasses(const QString& igreja)
{
    // Classes with codigo 1 or lower are left out. The order by descricao gives the order of
    // m_classes.
    return QStringLiteral("select codigo,descricao from classe where igreja=") + aspas(igreja)
        + QStringLiteral(" and ativo=") + aspas(QStringLiteral("S"))
        + QStringLiteral(" and codigo>1 order by descricao");
}

QString sqlInsereChamada(const QString& data, const QString& sabado, const QString& classe, const QString& recados,
    const QString& trimestre, const QString& igreja)
{
    // codigo goes as NULL, so the database chooses the value.
    return QStringLiteral("INSERT INTO chamada_es ")
        + QStringLiteral("(codigo, datamov, sabado, classe, recados, trimestre, igreja) ")
        + QStringLiteral("VALUES (NULL,") + aspas(data) + QLatin1Char(',') + aspas(sabado) + QLatin1Char(',')
        + aspas(classe) + QLatin1Char(',') + aspas(recados) + QLatin1Char(',') + aspas(trimestre) + QLatin1Char(',')
        + aspas(igreja) + QLatin1Char(')');
}

QString sqlInsereAponta(const QString& chamada, const QString& data, const QString& sabado, const QString& classe,
    const QString& trimestre, const QString& igreja, const QString& presentes, const QString& alunos)
{
    // The number present goes into p01 and the number of students listed goes into numalunos.
    return QStringLiteral("INSERT INTO chamada_aponta ")
        + QStringLiteral("(codigo, chamada, datamov, sabado, classe, trimestre, igreja, p01, numalunos) ")
        + QStringLiteral("VALUES (NULL,") + aspas(chamada) + QLatin1Char(',') + aspas(data) + QLatin1Char(',')
        + aspas(sabado) + QLatin1Char(',') + aspas(classe) + QLatin1Char(',') + aspas(trimestre) + QLatin1Char(',')
        + aspas(igreja) + QLatin1Char(',') + aspas(presentes) + QLatin1Char(',') + aspas(alunos) + QLatin1Char(')');
}

QString sqlAlunos(const QString& classe, const QString& igreja, const QString& data)
{
    // The subquery takes the student's newest chamada row of that date (highest codigo). presenca
    // is NULL when the student has none.
    return QStringLiteral("select codigo,")
        + QStringLiteral("(select c.presenca from chamada c where (c.aluno=membro.codigo) and (c.dtchamada=")
        + aspas(data) + QStringLiteral(") order by c.codigo desc limit 0,1) as presenca")
        + QStringLiteral(" from membro ") + QStringLiteral(" where (") + QStringLiteral(" (classe=") + aspas(classe)
        + QStringLiteral(")") + QStringLiteral(" and (igreja=") + aspas(igreja) + QStringLiteral(")")
        + QStringLiteral(" and (ativo='S')") + QStringLiteral(")");
}

QString marcaAbertura(const QString& chamada)
{
    // The mark is trimmed and upper-cased first, so " p " gives "P", while "x" or an empty mark
    // gives "F".
    const QString m = apara(chamada).toUpper();
    return m == QLatin1String("P") || m == QLatin1String("J") ? m : QStringLiteral("F");
}

QString sqlInsereLista(const QString& data, const QString& sabado, const QString& aluno, const QString& presenca,
    const QString& chamada, const QString& classe, const QString& trimestre, const QString& igreja)
{
    // contato always starts as 'N' on an opened Sabbath.
    return QStringLiteral("INSERT INTO lista_es ")
        + QStringLiteral("(codigo, dtchama, sabado, aluno, presenca, contato, chamada, classe, trimestre, igreja) ")
        + QStringLiteral("VALUES (NULL,") + aspas(data) + QLatin1Char(',') + aspas(sabado) + QLatin1Char(',')
        + aspas(aluno) + QLatin1Char(',') + aspas(presenca) + QLatin1Char(',') + aspas(QStringLiteral("N"))
        + QLatin1Char(',') + aspas(chamada) + QLatin1Char(',') + aspas(classe) + QLatin1Char(',') + aspas(trimestre)
        + QLatin1Char(',') + aspas(igreja) + QLatin1Char(')');
}

QString sqlChamadasDoDia(const QString& data, const QString& igreja)
{
    return QStringLiteral("select codigo from chamada_es where datamov=") + aspas(data) + QStringLiteral(" and igreja=")
        + aspas(igreja);
}

QString sqlApagaLista(const QString& chamada)
{
    // The code is not quoted here, unlike every other value in this file.
    return QStringLiteral("delete from lista_es where chamada=") + inteiroSql(chamada, QStringLiteral("Código"));
}

QString sqlApagaAponta(const QString& chamada)
{
    return QStringLiteral("delete from chamada_aponta where chamada=") + inteiroSql(chamada, QStringLiteral("Código"));
}

QString sqlApagaChamadas(const QString& data, const QString& igreja)
{
    // The headers are matched by date and church. Their lista_es and chamada_aponta rows are
    // deleted by chamada code.
    return QStringLiteral("delete from chamada_es where datamov=") + aspas(data) + QStringLiteral(" and igreja=")
        + aspas(igreja);
}

QString sqlMarcasDoDia(const QString& data, const QString& igreja)
{
    // The count covers the whole date of the church, not one header, so the question in
    // Estornar1Click shows every mark that goes.
    return QStringLiteral("select count(*) as marcas from lista_es where dtchama=") + aspas(data)
        + QStringLiteral(" and igreja=") + aspas(igreja);
}

QString sqlAbertosDepois(const QString& data, const QString& igreja)
{
    // datamov in yyyy-mm-dd form sorts as text in date order, so ">" means a later Sabbath.
    return QStringLiteral("select count(*) as abertos from chamada_es where datamov>") + aspas(data)
        + QStringLiteral(" and igreja=") + aspas(igreja);
}

QString sqlIgreja(const QString& igreja)
{
    return QStringLiteral("select * from igreja where codigo=") + aspas(igreja) + QStringLiteral(" limit 0,1");
}

QString sqlFechaTrimestre(const QString& codigo)
{
    return QStringLiteral("UPDATE trimestre SET ativo='N' where codigo=") + aspas(codigo)
        + QStringLiteral(" and ativo='S'");
}

QString sqlTrimestresAtivos(const QString& igreja)
{
    // In MySQL this reads with shared locks inside the transaction.
    return QStringLiteral("select count(*) as ativos from trimestre where igreja=") + aspas(igreja)
        + QStringLiteral(" and ativo='S' lock in share mode");
}

QString sqlInsereTrimestre(const QString& datai, const QString& dataf, const QString& descricao,
    const QStringList& perguntas, const QStringList& focos, const QString& igreja)
{
    QString sql = QStringLiteral("INSERT INTO trimestre ")
        + QStringLiteral("(codigo, ativo, datai, dataf, descricao, "
                         "pergunta01,pergunta02,pergunta03,pergunta04,pergunta05,pergunta06,pergunta07,"
                         "foco01,foco02,foco03,foco04,foco05,foco06,igreja) ")
        + QStringLiteral("VALUES (NULL,") + aspas(QStringLiteral("S")) + QLatin1Char(',');
    // The dates go from dd/mm/yyyy to yyyy-mm-dd. An unreadable date becomes "0000-00-00", which
    // periodoTrimestreValido is meant to keep out.
    QStringList valores = { datasql(datai), datasql(dataf), apara(descricao) };
    // value(i) gives an empty string past the end of the list. With three questions, pergunta04 to
    // pergunta07 are stored empty, and any question past the seventh is ignored.
    for (int i = 0; i < 7; ++i)
        valores << apara(perguntas.value(i));
    for (int i = 0; i < 6; ++i)
        valores << apara(focos.value(i));
    // Each value is followed by a comma and the church closes the list. That gives NULL, 'S', 3
    // values, 7 questions, 6 focus texts and the church: 19 values for 19 columns.
    for (const QString& v : valores)
        sql += aspas(v) + QLatin1Char(',');
    return sql + aspas(igreja) + QLatin1Char(')');
}

QString sqlClassesAdultas(const QString& igreja)
{
    // Only active classes of the ADULTO department are read, ordered by numero.
    return QStringLiteral("select codigo from classe where ativo='S' and departamento='ADULTO' and igreja=")
        + aspas(igreja) + QStringLiteral(" order by numero");
}

QString sqlInsereObjetivo(const QString& classe, const QString& trimestre, const QString& igreja)
{
    return QStringLiteral("INSERT INTO trimestre_objetivo ") + QStringLiteral("(codigo, classe, trimestre, igreja) ")
        + QStringLiteral("VALUES (NULL,") + aspas(classe) + QLatin1Char(',') + aspas(trimestre) + QLatin1Char(',')
        + aspas(igreja) + QLatin1Char(')');
}

QString descricaoNovoTrimestre(const QDate& inicio, const QDate& fim)
{
    // This covers a date that does not parse and an end before the start.
    if (!inicio.isValid() || !fim.isValid() || fim < inicio)
        return QStringLiteral("0 TRIMESTRE DE ") + QString::number(relogio::hoje().year());
    // The middle day uses integer division. A start on the first of April and an end 90 days later
    // put the middle 45 days in, in mid-May: (5 − 1) / 3 + 1 = quarter 2.
    const QDate meio = inicio.addDays(inicio.daysTo(fim) / 2);
    return QString::number((meio.month() - 1) / 3 + 1) + QStringLiteral(" TRIMESTRE DE ")
        + QString::number(meio.year());
}

bool periodoTrimestreValido(const QDate& inicio, const QDate& fim)
{
    if (!inicio.isValid() || !fim.isValid() || inicio.year() < kMenorAno || fim.year() < kMenorAno || fim < inicio)
        return false;
    // daysTo < 100 allows an end at most 99 days after the start, which is 100 days counting both.
    // sabadosEntre must find at least one Saturday for the window to list.
    return inicio.daysTo(fim) < kMaiorTrimestre && !sabadosEntre(inicio, fim).isEmpty();
}

QString rotuloTrimestre(const QString& legenda, const QString& valor)
{
    // The caption is cut or padded to 10 characters. "Código" (6 characters) gets 4 spaces, giving
    // "Código    = 12".
    return legenda.leftJustified(kLarguraLegenda - 2, QLatin1Char(' '), true) + QStringLiteral("= ") + valor;
}

} // namespace abertura

using namespace abertura;

// ---------------------------------------------------------------------------

Tfrmabretrimestre::Tfrmabretrimestre(QWidget* parent)
    : Janela(parent)
{
    setObjectName(QStringLiteral("frmabretrimestre"));
    setWindowTitle(QStringLiteral("Abertura de Trimestre"));
    setFixedSize(420, 300);

    GroupBox1 = cria<QGroupBox>(this, QStringLiteral("GroupBox1"), QStringLiteral("Trimestre Aberto"));
    GroupBox1->setGeometry(12, 8, 396, 112);
    // A fixed-width font makes the "=" of the four labels line up, given the padding in
    // rotuloTrimestre.
    QFont fixa(QStringLiteral("Monospace"));
    fixa.setStyleHint(QFont::TypeWriter);
    int y = 24;
    int n = 1;
    // Label1 to Label4 are created through pointers to the members, 20 pixels apart.
    for (QLabel** l : { &Label1, &Label2, &Label3, &Label4 }) {
        *l = cria<QLabel>(GroupBox1, QStringLiteral("Label%1").arg(n++));
        (*l)->setFont(fixa);
        (*l)->setGeometry(12, y, 372, 18);
        y += 20;
    }

    rotulo(QStringLiteral("Descrição"), 12, 130);
    Edit1 = edit(QStringLiteral("Edit1"), 12, 148, 396);
    forcaMaiusculo(Edit1);
    Edit1->setMaxLength(100);
    rotulo(QStringLiteral("Data Inicial"), 12, 180);
    DateEdit1 = cria<CampoData>(this, QStringLiteral("DateEdit1"));
    DateEdit1->setGeometry(12, 198, 120, 21);
    rotulo(QStringLiteral("Data Final"), 150, 180);
    DateEdit2 = cria<CampoData>(this, QStringLiteral("DateEdit2"));
    DateEdit2->setGeometry(150, 198, 120, 21);

    BitBtn1 = botao(QStringLiteral("BitBtn1"), QStringLiteral("&Abrir Trimestre"), 178, 248, 128);
    BitBtn2 = botao(QStringLiteral("BitBtn2"), QStringLiteral("&Sair"), 314, 248, 94);
    liga(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    liga(BitBtn2, &QPushButton::clicked, this, [this] { close(); });
    // "Data Final" follows "Data Inicial"; so does the proposed name, until the user writes another.
    liga(DateEdit1, &QLineEdit::textChanged, this, [this] {
        const QDate inicio = DateEdit1->data();
        // A date before year 1000 or an unreadable date leaves the final date and the name alone.
        if (!inicio.isValid() || inicio.year() < kMenorAno)
            return;
        DateEdit2->defineData(dataFinalTrimestre(inicio));
        // The proposal is replaced only while the user has not changed it. Once Edit1 differs from
        // m_proposta, later date changes keep the typed name.
        if (Edit1->text() == m_proposta) {
            m_proposta = descricaoNovoTrimestre(inicio, DateEdit2->data());
            Edit1->setText(m_proposta);
        }
    });
    setTabOrder(Edit1, DateEdit1);
    setTabOrder(DateEdit1, DateEdit2);
    setTabOrder(DateEdit2, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
}

void Tfrmabretrimestre::FormShow()
{
    const Trimestre t = leTrimestreAtivo();
    // A church with no quarter yet starts its first one from here: the
    // labels stay empty and the new quarter starts today.
    Label1->setText(rotuloTrimestre(QStringLiteral("Código"), t.codigo));
    Label2->setText(rotuloTrimestre(QStringLiteral("Descrição"), t.descricao));
    Label3->setText(rotuloTrimestre(QStringLiteral("Início"), t.datai));
    Label4->setText(rotuloTrimestre(QStringLiteral("Término"), t.dataf));
    // The end date comes from the text the quarter record holds.
    const QDate fim = leData(t.dataf);
    // The new quarter starts the day after the active one ends. With no active quarter, or an end
    // that does not parse, it starts today.
    const QDate inicio = t.existe() && fim.isValid() ? fim.addDays(1) : relogio::hoje();
    // m_proposta is set before DateEdit1 changes, so the textChanged handler finds Edit1 unchanged
    // and keeps following the dates.
    m_proposta = descricaoNovoTrimestre(inicio, dataFinalTrimestre(inicio));
    Edit1->setText(m_proposta);
    DateEdit1->defineData(inicio);
    DateEdit2->defineData(dataFinalTrimestre(inicio));
    Edit1->setFocus();
}

void Tfrmabretrimestre::BitBtn1Click()
{
    // The name is trimmed first, so a name of blanks only counts as empty.
    if (apara(Edit1->text()).isEmpty()) {
        aviso(kAtencao, QStringLiteral("Campo Obrigatório"));
        Edit1->setFocus();
        return;
    }
    const QDate inicio = DateEdit1->data();
    const QDate fim = DateEdit2->data();
    if (!periodoTrimestreValido(inicio, fim)) {
        aviso(kAtencao, QStringLiteral("Data Inválida"));
        (inicio.isValid() && inicio.year() >= kMenorAno ? DateEdit2 : DateEdit1)->setFocus();
        return;
    }
    if (!pergunta(kAtencao, QStringLiteral("Deseja Abrir Novo Trimestre?")))
        return;
    data10->c_agora();
    // The button stays disabled while the writes run, so a second click cannot start them again.
    // It is enabled again only on failure, because success closes the window.
    BitBtn1->setEnabled(false);
    QString motivo;
    try {
        motivo = abreTrimestre();
    } catch (const ErroBanco& e) {
        motivo = motivoFalha(e);
    }
    if (!motivo.isEmpty()) {
        BitBtn1->setEnabled(true);
        aviso(kAtencao, nadaGravado(motivo));
        return;
    }
    aviso(kAtencao, kSucesso);
    close();
}

QString Tfrmabretrimestre::abreTrimestre()
{
    const QString igreja = sessao().codigreja;
    // The old quarter's code is the text after the first "=" of Label1, trimmed. "Código    = 12"
    // gives "12", and a label with no quarter gives an empty code.
    const QString antigo = apara(Label1->text().section(QLatin1Char('='), 1));

    // The dates go as the fields' text, dd/mm/yyyy.
    return abertura::abreTrimestre(igreja, antigo, DateEdit1->text(), DateEdit2->text(), Edit1->text());
}

// ---------------------------------------------------------------------------

Tfrmabresabado::Tfrmabresabado(QWidget* parent)
    : Janela(parent)
{
    setObjectName(QStringLiteral("frmabresabado"));
    setWindowTitle(QStringLiteral("Abre Movimento ES Sábado"));
    setFixedSize(470, 470);

    rotulo(QStringLiteral("Trimestre"), 12, 8);
    Edit1 = edit(QStringLiteral("Edit1"), 12, 26, 446);
    // The quarter name is only shown: it is read-only and skipped by focus.
    Edit1->setReadOnly(true);
    naoRecebeFoco(Edit1);
    Edit2 = edit(QStringLiteral("Edit2"), 0, 0, 10);
    Edit2->hide();
    Edit3 = edit(QStringLiteral("Edit3"), 0, 0, 10);
    Edit3->hide();

    rotulo(QStringLiteral("Sábado"), 12, 56);
    CheckListBox1 = cria<QListWidget>(this, QStringLiteral("CheckListBox1"));
    CheckListBox1->setGeometry(12, 74, 180, 260);
    CheckListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    PopupMenu1 = cria<QMenu>(this, QStringLiteral("PopupMenu1"));
    Estornar1 = PopupMenu1->addAction(QStringLiteral("Estornar"));
    Estornar1->setObjectName(QStringLiteral("Estornar1"));
    Sair1 = PopupMenu1->addAction(QStringLiteral("Sair"));
    Sair1->setObjectName(QStringLiteral("Sair1"));
    // The menu opens where the list was right-clicked, mapped from viewport coordinates to the
    // screen.
    connect(CheckListBox1, &QWidget::customContextMenuRequested, this,
        [this](const QPoint& p) { PopupMenu1->popup(CheckListBox1->viewport()->mapToGlobal(p)); });
    liga(Estornar1, &QAction::triggered, this, [this] { Estornar1Click(); });
    // Every check change goes through restauraMarca, which puts back the state m_abertos holds.
    connect(CheckListBox1, &QListWidget::itemChanged, this, [this](QListWidgetItem* i) { restauraMarca(i); });

    rotulo(QStringLiteral("Recados Importantes"), 204, 56);
    Memo1 = cria<QPlainTextEdit>(this, QStringLiteral("Memo1"));
    Memo1->setGeometry(204, 74, 254, 220);
    limitaPelaColuna(Memo1, QStringLiteral("chamada_es"), QStringLiteral("recados"));
    Panel1 = cria<QLabel>(this, QStringLiteral("Panel1"));
    Panel1->setGeometry(204, 302, 254, 32);
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setStyleSheet(QStringLiteral("background-color: #2e8b57; color: white; font-weight: bold;"));
    Panel1->setText(QStringLiteral("Sábado Aberto = "));

    ProgressBar1 = cria<QProgressBar>(this, QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(12, 346, 446, 18);
    ProgressBar2 = cria<QProgressBar>(this, QStringLiteral("ProgressBar2"));
    ProgressBar2->setGeometry(12, 370, 446, 18);

    BitBtn1 = botao(QStringLiteral("BitBtn1"), QStringLiteral("&Abrir Sábado"), 262, 416, 110);
    BitBtn2 = botao(QStringLiteral("BitBtn2"), QStringLiteral("&Sair"), 380, 416, 78);
    liga(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    liga(BitBtn2, &QPushButton::clicked, this, [this] { close(); });
    // The Sabbath header is unique per church, class and date: a second
    // opening of the same Sabbath, from another workstation, is refused.
    registraChaveUnica(QStringLiteral("ux_chamada_es_sabado"), kJaAberto);
}

void Tfrmabresabado::FormShow()
{
    ProgressBar1->setValue(0);
    ProgressBar2->setValue(0);
    Memo1->setPlainText(QStringLiteral("Feliz Sábado!"));
    // The classes are read before the quarter, so they are loaded even when the window then
    // closes.
    m_classes = leClasses(sessao().codigreja);

    m_trimestre = leTrimestreAtivo();
    if (!m_trimestre.existe()) {
        // Queued, the rejection runs from the event loop after FormShow has returned, not from
        // inside the showing.
        QMetaObject::invokeMethod(
            this, [this] { reject(); }, Qt::QueuedConnection);
        return;
    }
    Edit2->setText(m_trimestre.codigo);
    Edit1->setText(m_trimestre.descricao);
    // The flags come in the order of the quarter's Saturdays, the same order montaSabados lists
    // them.
    montaSabados(leSabadosAbertos(sessao().codigreja, sabadosEntre(m_trimestre.datai, m_trimestre.dataf)));
}

void Tfrmabresabado::montaSabados(const std::vector<bool>& abertos)
{
    const QList<QDate> sabados = sabadosEntre(m_trimestre.datai, m_trimestre.dataf);
    // The flag makes restauraMarca ignore the itemChanged signals that clear() and setCheckState
    // raise while the list is rebuilt.
    m_marcando = true;
    CheckListBox1->clear();
    m_abertos.clear();
    Panel1->setText(QStringLiteral("Sábado Aberto = "));
    int depoisDoUltimo = 0;
    for (int i = 0; i < sabados.size(); ++i) {
        // A flag missing from a shorter vector counts as closed.
        const bool aberto = size_t(i) < abertos.size() && abertos[size_t(i)];
        auto* item = new QListWidgetItem(itemSabado(i + 1, sabados.at(i)), CheckListBox1);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(aberto ? Qt::Checked : Qt::Unchecked);
        m_abertos.push_back(aberto);
        if (aberto) {
            // The banner ends with the text of the last open Sabbath.
            Panel1->setText(QStringLiteral("Sábado Aberto = ") + item->text());
            // This points at the row after the last open one. Flags [open, open, closed, closed]
            // give 2, so the third Sabbath is selected; when every Sabbath is open the count is
            // reached and nothing is selected.
            depoisDoUltimo = i + 1;
        }
    }
    m_marcando = false;
    if (depoisDoUltimo < CheckListBox1->count())
        CheckListBox1->setCurrentRow(depoisDoUltimo);
    else
        CheckListBox1->setCurrentRow(-1);
}

void Tfrmabresabado::restauraMarca(QListWidgetItem* item)
{
    if (m_marcando)
        return;
    const int linha = CheckListBox1->row(item);
    // Rows outside m_abertos are left as they are.
    if (linha < 0 || linha >= static_cast<int>(m_abertos.size()))
        return;
    const Qt::CheckState marca = m_abertos[static_cast<size_t>(linha)] ? Qt::Checked : Qt::Unchecked;
    // The check is written back only when it differs, and under the flag, so this write does not
    // re-enter the method.
    if (item->checkState() != marca) {
        m_marcando = true;
        item->setCheckState(marca);
        m_marcando = false;
    }
}

void Tfrmabresabado::BitBtn1Click()
{
    QListWidgetItem* item = CheckListBox1->currentItem();
    const int linha = item ? CheckListBox1->row(item) : -1;
    // With no selection, or a row with no flag, the click does nothing.
    if (linha < 0 || linha >= static_cast<int>(m_abertos.size()))
        return;
    if (m_abertos[static_cast<size_t>(linha)]) {
        aviso(kAtencao, kJaAberto);
        CheckListBox1->setFocus();
        return;
    }
    // Sabbaths open in order: each one needs the one before it open, except the first row.
    if (linha > 0 && !m_abertos[static_cast<size_t>(linha - 1)]) {
        aviso(kAtencao, QStringLiteral("Sábado anterior Fechado"));
        CheckListBox1->setFocus();
        return;
    }
    data10->c_agora();
    BitBtn1->setEnabled(false);
    ProgressBar1->setValue(0);
    ProgressBar2->setValue(0);
    // The bar takes the class index from 0, so n classes give a maximum of n − 1. With no classes
    // the maximum is 0.
    ProgressBar1->setMaximum(std::max(0, static_cast<int>(m_classes.size()) - 1));

    QString motivo;
    bool duplicado = false;
    try {
        motivo = abreSabado(item->text());
    } catch (const ErroBanco& e) {
        motivo = motivoFalha(e);
        // The unique key registered in the constructor maps a duplicate-key error to kJaAberto,
        // which tells a Sabbath opened elsewhere from other failures.
        duplicado = mensagemChaveUnica(e) == kJaAberto;
    }
    if (!motivo.isEmpty()) {
        // Nothing of it stays: the window is ready for another try.
        ProgressBar1->setValue(0);
        ProgressBar2->setValue(0);
        BitBtn1->setEnabled(true);
        aviso(kAtencao, nadaGravado(motivo));
        if (duplicado) {
            // Another workstation opened it: the list shows it open.
            montaSabados(leSabadosAbertos(sessao().codigreja, sabadosEntre(m_trimestre.datai, m_trimestre.dataf)));
        }
        return;
    }
    aviso(kAtencao, kSucesso);
    close();
}

QString Tfrmabresabado::abreSabado(const QString& itemSabado)
{
    // The number and the date are read back from the item text that montaSabados built with
    // itemSabado.
    const QString sabado = numeroDoItem(itemSabado);
    const QString dia = datasql(dataDoItem(itemSabado));
    const QString recados = apara(Memo1->toPlainText());
    const QString trimestre = Edit2->text();
    // The bars follow the classes, repainted now and then.
    Repintura repintura;
    // The first repaint is forced so the reset bars show before the first statement runs.
    repintura.passo(true);
    // With feita false the callback starts a class: class bar at its index, roll-call code in
    // Edit3, student bar reset. With feita true it fills the student bar, and after the last class
    // the repaint is forced.
    const auto progresso = [&](size_t classe, const QString& chamada, size_t alunos, bool feita) {
        if (feita) {
            ProgressBar2->setValue(ProgressBar2->maximum());
            repintura.passo(classe + 1 == size_t(m_classes.size()));
            return;
        }
        ProgressBar1->setValue(static_cast<int>(classe));
        Edit3->setText(chamada);
        ProgressBar2->setValue(0);
        // The maximum is at least 1: a class with no students would otherwise give a 0 to 0 range,
        // which QProgressBar shows as busy.
        ProgressBar2->setMaximum(std::max(1, static_cast<int>(alunos)));
        repintura.passo();
    };
    return abertura::abreSabado(dia, sabado, recados, trimestre, sessao().codigreja, m_classes, progresso);
}

void Tfrmabresabado::Estornar1Click()
{
    QListWidgetItem* item = CheckListBox1->currentItem();
    if (!item)
        return;
    const int linha = CheckListBox1->row(item);
    // Searching from the end finds the last open Sabbath.
    const auto ultimoAberto = std::find(m_abertos.rbegin(), m_abertos.rend(), true);
    // For flags [open, open, closed] the reverse iterator stops at index 1; rend() − it = 2, less
    // 1, is 1. With none open the result is −1, so every row is refused.
    const int ultimo = ultimoAberto == m_abertos.rend() ? -1 : static_cast<int>(m_abertos.rend() - ultimoAberto) - 1;
    if (linha != ultimo) {
        aviso(kAtencao, kSoUltimo);
        CheckListBox1->setFocus();
        return;
    }
    const QString diaMostrado = dataDoItem(item->text());
    const QString dia = datasql(diaMostrado);
    const QString igreja = sessao().codigreja;

    // The headers to go, the marks that go with them, and whether another
    // workstation opened a later Sabbath meanwhile.
    const EstornoLido lido = leEstorno(dia, igreja);
    const QString& nMarcas = lido.marcas;
    const bool haDepois = lido.haDepois;
    // This checks the database again, in case another workstation opened a later Sabbath since the
    // list was built.
    if (haDepois) {
        aviso(kAtencao, kSoUltimo);
        return;
    }

    QString texto = QStringLiteral("Deseja Estornar Sábado?\r") + diaMostrado;
    // The number of marks is mentioned only when the count is not empty and not 0.
    if (!nMarcas.isEmpty() && nMarcas != QLatin1String("0"))
        texto += QStringLiteral("\rCom ele serão apagadas ") + nMarcas + QStringLiteral(" marcas de chamada.");
    if (!perguntaNao(kAtencao, texto))
        return;

    // Every row of the Sabbath goes, or none; the list is read again with
    // the same exchange.
    montaSabados(estornaSabado(dia, igreja, lido.chamadas, sabadosEntre(m_trimestre.datai, m_trimestre.dataf)));
}
