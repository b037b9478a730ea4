/*
 * Base edit dialog: the constructor builds a field grid over a status line and Gravar/Sair, plus
 * hidden holders codcad, adataID and ahoraID. Each non-spontaneous show runs FormActivate, which
 * loads the chosen row (change mode) or clears, sets focus and snapshots the field state; reject
 * compares a new snapshot to warn about unsaved edits. Gravar runs confere, then gravaInclusao or
 * gravaAlteracao inside one Transacao, then depoisDeGravar, and either stays open for the next
 * record or closes. PecaEdicao pieces register in their constructor and share in clearing,
 * showing, checking, writing and the snapshot.
 */
#include "forms/janela_edicao.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "data/ambiente.h"
#include "data/data10.h"
#include "data/erro.h"
#include "data/interacao.h"
#include "data/sessao.h"
#include "data/texto.h"
#include "forms/campo_codigo.h"
#include "forms/peca_edicao.h"
#include "forms/tamanhos.h"
#include "widgets/campo_data.h"
#include "widgets/campos.h"
#include "widgets/guarda.h"

namespace {

/// How long "Gravado" stays in the status line.
constexpr int kTempoStatus = 5000;

// A hidden line edit that cannot take focus, used only to hold a value: the returned code, or the
// record's date and time.
QLineEdit* oculto(QWidget* pai, const QString& nome)
{
    auto* e = cria<QLineEdit>(pai, nome);
    e->hide();
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}
} // namespace

JanelaEdicao::JanelaEdicao(const Cadastro& cadastro, QWidget* parent)
    : QDialog(parent)
    , m_cadastro(cadastro)
{
    setObjectName(QStringLiteral("frmcad") + cadastro.entidade);
    setWindowTitle(cadastro.inclusao);
    resize(cadastro.tamanhoEdicao);

    auto* raiz = new QVBoxLayout(this);
    m_grade = new QGridLayout;
    raiz->addLayout(m_grade);
    // The stretch keeps the buttons at the bottom however tall the dialog is.
    raiz->addStretch();
    auto* botoes = new QHBoxLayout;
    raiz->addLayout(botoes);
    linhaStatus = cria<QLabel>(this, QStringLiteral("linhaStatus"));
    botoes->addWidget(linhaStatus);
    botoes->addStretch();
    BitBtn1 = cria<QPushButton>(this, QStringLiteral("BitBtn1"), QStringLiteral("&Gravar"));
    BitBtn2 = cria<QPushButton>(this, QStringLiteral("BitBtn2"), QStringLiteral("&Sair"));
    botoes->addWidget(BitBtn1);
    botoes->addWidget(BitBtn2);

    codcad = oculto(this, QStringLiteral("codcad"));
    adataID = oculto(this, QStringLiteral("adataID"));
    ahoraID = oculto(this, QStringLiteral("ahoraID"));

    enterAvanca(this);
    liga(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    liga(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
}

// Each logical column takes two grid columns: coluna 1, largura 2 puts the label in column 2 and
// the control in columns 3 to 5. The tab order is reset each time so the buttons stay after the
// latest control.
void JanelaEdicao::campo(int linha, int coluna, const QString& rotulo, QWidget* controle, int largura)
{
    auto* r = new QLabel(rotulo, this);
    r->setBuddy(controle);
    m_grade->addWidget(r, linha, 2 * coluna);
    m_grade->addWidget(controle, linha, 2 * coluna + 1, 1, 2 * largura - 1);
    setTabOrder(controle, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
}

void JanelaEdicao::obrigatorio(QLineEdit* campo, const QString& mensagem)
{
    m_obrigatorios.push_back({ campo, mensagem });
}

void JanelaEdicao::FormActivate()
{
    m_chave.clear();
    m_ficaAberta = false;
    m_listaRelida = false;
    linhaStatus->clear();
    // The key is cleared first and set only from a loaded row; with mymostra closed or empty it
    // stays empty and Gravar reports the record as not found.
    if (modo() == Modo::Alteracao) {
        setWindowTitle(m_cadastro.alteracao);
        limpar();
        // mymostra holds the row chosen in the church's own list.
        if (data10->mymostra.isOpen() && !data10->mymostra.isEmpty())
            m_chave = data10->mymostra.texto(QStringLiteral("codigo"));
        mostrar();
        for (PecaEdicao* p : m_pecas)
            p->mostra(m_chave);
    } else {
        setWindowTitle(m_cadastro.inclusao);
        // A window shown again in mode 3 must not hand back the code of its last showing.
        if (modo() == Modo::InclusaoRetorno)
            codcad->clear();
        limpar();
    }
    if (QWidget* w = campoInicial())
        w->setFocus();
    // The snapshot is taken after loading or clearing, so alterado starts false.
    marcaGravado();
}

void JanelaEdicao::limpar()
{
    // The record's date and time are renewed at every clear, so each new record in mode 1 gets its
    // own.
    adataID->setText(relogio::hojeTexto());
    ahoraID->setText(relogio::horaLonga());
    limpaCampos();
    for (PecaEdicao* p : m_pecas)
        p->limpa();
}

// Checks in order, stopping at the first failure: required fields (the first empty one gets the
// focus), the pieces, then confereCampos.
bool JanelaEdicao::confere()
{
    for (const Obrigatorio& o : m_obrigatorios)
        if (o.campo->text().isEmpty()) {
            aviso(QStringLiteral("Atenção"), o.mensagem);
            focaCampo(o.campo);
            return false;
        }
    for (PecaEdicao* p : m_pecas)
        if (!p->confere())
            return false;
    return confereCampos();
}

bool JanelaEdicao::confereCampos()
{
    if (!confereCodigos(this))
        return false;
    // Hidden date fields are not checked.
    for (CampoData* d : findChildren<CampoData*>())
        if (!d->isHidden() && !d->valida()) {
            aviso(QStringLiteral("Atenção"), QStringLiteral("Data Inválida"));
            focaCampo(d);
            return false;
        }
    for (const LimiteTexto& l : m_limites)
        if (l.campo->toPlainText().toUtf8().size() > l.bytes) {
            aviso(QStringLiteral("Atenção"),
                QStringLiteral("Texto maior do que o campo comporta.\rReduza o texto (até %1 caracteres sem acento).")
                    .arg(l.bytes));
            focaCampo(l.campo);
            return false;
        }
    return true;
}

void JanelaEdicao::limitaTexto(QPlainTextEdit* campo, const QString& tabela, const QString& coluna)
{
    // A note column counts bytes, and an accented letter takes two or more.
    const int bytes = largurasColunas(tabela).value(coluna.toLower(), 0);
    if (campo && bytes > 0)
        m_limites.push_back({ campo, bytes });
}

std::vector<Tdata10::PassoLote> JanelaEdicao::leiturasComRegistro(const QString& codigo)
{
    std::vector<Tdata10::PassoLote> leituras;
    // The pieces' reads, concatenated in piece order.
    for (PecaEdicao* p : m_pecas)
        for (Tdata10::PassoLote& l : p->leiturasComRegistro(codigo))
            leituras.push_back(std::move(l));
    return leituras;
}

void JanelaEdicao::enviaGravacao(std::vector<Tdata10::PassoLote> passos)
{
    // A change closes the window and the browse window then reads its list
    // again: that read rides here, after the writes and before the commit.
    const bool releLista = modo() == Modo::Alteracao && m_lista && m_lista->isOpen();
    // The list is reread only in change mode and only when one is open; the read goes after the
    // writes and before the commit.
    if (releLista)
        passos.push_back({ m_lista, m_lista->sql() });
    data10->enviaLote(passos, Conexao::Fecho::Confirma);
    // Set after sending, so it is true only when the reread went out with the writes.
    m_listaRelida = releLista;
}

void JanelaEdicao::BitBtn1Click()
{
    const Desabilita desabilitado(BitBtn1);
    data10->c_agora();
    if (!confere())
        return;
    // A change whose row could not be loaded (deleted meanwhile) has nothing to change.
    if (modo() == Modo::Alteracao && m_chave.isEmpty()) {
        aviso(QStringLiteral("Atenção"), QStringLiteral("Registro não encontrado"));
        return;
    }
    // The register's writes in one transaction; success only after the commit.
    try {
        Transacao transacao(data10->mysqldata);
        // Inclusion is decided by the empty key, not by the mode.
        const bool inclusao = m_chave.isEmpty();
        if (inclusao)
            m_chave = gravaInclusao();
        else
            gravaAlteracao();
        transacao.confirma();
    } catch (const ErroBanco& e) {
        // A text the server would have cut short: the field's label says which.
        const QString rotulo = e.codigo() == kErroTextoMaior ? rotuloDaColuna(e.coluna()) : QString();
        if (rotulo.isEmpty())
            throw;
        ErroBanco comRotulo(kTextoMaior + QStringLiteral(": ") + rotulo, e.sql(), e.codigo());
        comRotulo.comColuna(e.coluna());
        throw comRotulo;
    }
    depoisDeGravar();
    marcaGravado();
    // gravaSemFechar stops here, leaving the saved record on screen.
    if (m_ficaAberta)
        return;
    if (modo() == Modo::Inclusao && !m_cadastro.fechaAposIncluir) {
        // Mode 1 stays open for the next record, with a time of its own; the
        // status line tells the record went in, and under which code.
        const QString codigo = m_chave;
        limpar();
        m_chave.clear();
        if (QWidget* w = campoInicial())
            w->setFocus();
        marcaGravado();
        mostraGravado(codigo);
        return;
    }
    // In mode 3 the caller reads the new code back from codcad after accept.
    if (modo() == Modo::InclusaoRetorno)
        codcad->setText(m_chave);
    accept();
}

void JanelaEdicao::mostraGravado(const QString& codigo)
{
    const QString texto = QStringLiteral("Gravado: código ") + codigo;
    linhaStatus->setText(texto);
    // Clears only while the text is still this message, so a newer save's message survives; the
    // timer is tied to linhaStatus.
    QTimer::singleShot(kTempoStatus, linhaStatus, [this, texto] {
        if (linhaStatus->text() == texto)
            linhaStatus->clear();
    });
}

QString JanelaEdicao::gravaInclusao()
{
    // One exchange (the probe, the begin, the statement, the commit), or two
    // when a piece writes rows that need the new code.
    const Tdata10::PassoLote insercao { &data10->exemysql, sqlInclusao() };
    // When no piece writes on inclusion, the INSERT goes out with the commit in one batch.
    // Otherwise it is sent first without the commit, to learn the new code the pieces' rows need,
    // and their statements follow with the commit.
    bool depois = false;
    for (PecaEdicao* p : m_pecas)
        depois = depois || p->gravaNaInclusao();
    if (!depois) {
        enviaGravacao({ insercao });
        return data10->mysqldata.ultimoCodigo();
    }
    data10->enviaLote({ insercao });
    const QString novo = data10->mysqldata.ultimoCodigo();
    std::vector<Tdata10::PassoLote> passos;
    for (PecaEdicao* p : m_pecas)
        for (Tdata10::PassoLote& s : p->gravacao(novo, true))
            passos.push_back(std::move(s));
    enviaGravacao(passos);
    return novo;
}

void JanelaEdicao::gravaAlteracao()
{
    // The pieces' reads go alone when their statements depend on the answers;
    // the record's UPDATE follows the pieces' statements.
    // A piece may ask for the UPDATE first, in the reads' exchange.
    std::vector<Tdata10::PassoLote> passos;
    // A piece asking for the UPDATE first puts it ahead of the reads.
    bool antes = false;
    for (PecaEdicao* p : m_pecas)
        antes = antes || p->alteracaoAntes();
    if (antes)
        passos.push_back({ &data10->exemysql, sqlAlteracao() });
    bool depende = false;
    bool leituras = false;
    for (PecaEdicao* p : m_pecas) {
        for (Tdata10::PassoLote& l : p->leiturasAntesDeGravar(m_chave)) {
            passos.push_back(std::move(l));
            leituras = true;
        }
        depende = depende || p->dependeDasLeituras();
    }
    // Reads are sent alone only when some piece builds its statements from their answers;
    // otherwise they ride with the writes.
    if (depende && leituras) {
        data10->enviaLote(passos);
        passos.clear();
    }
    for (PecaEdicao* p : m_pecas)
        for (Tdata10::PassoLote& s : p->gravacao(m_chave, false))
            passos.push_back(std::move(s));
    // Default order: pieces' statements, then the record's UPDATE, then (in enviaGravacao) the
    // list reread and the commit.
    if (!antes)
        passos.push_back({ &data10->exemysql, sqlAlteracao() });
    enviaGravacao(passos);
}

void JanelaEdicao::depoisDeGravar()
{
    for (PecaEdicao* p : m_pecas)
        p->gravado();
}

void JanelaEdicao::gravaSemFechar()
{
    m_ficaAberta = true;
    // Resets the flag when leaving, even when BitBtn1Click throws, so a later Gravar closes as
    // usual.
    struct Volta {
        bool& f;
        ~Volta() { f = false; }
    } volta { m_ficaAberta };
    BitBtn1Click();
}

void JanelaEdicao::BitBtn2Click()
{
    close();
}

// Snapshot text, one "name=value" per control, separated by 0x1f. Read-only edits are skipped, and
// so is a combo box's inner line edit, since the combo itself records index and text.
QString JanelaEdicao::estadoCampos() const
{
    QString estado;
    for (QWidget* w : findChildren<QWidget*>()) {
        if (w->isHidden())
            continue;
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            if (!e->isReadOnly() && !qobject_cast<QComboBox*>(e->parentWidget()))
                estado += e->objectName() + QLatin1Char('=') + e->text() + QChar(0x1f);
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            estado += c->objectName() + QLatin1Char('=') + QString::number(c->currentIndex()) + c->currentText()
                + QChar(0x1f);
        } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
            if (!p->isReadOnly())
                estado += p->objectName() + QLatin1Char('=') + p->toPlainText() + QChar(0x1f);
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            if (b->isCheckable())
                estado += b->objectName() + QLatin1Char('=') + QLatin1Char(b->isChecked() ? '1' : '0') + QChar(0x1f);
        }
    }
    for (const PecaEdicao* p : m_pecas)
        estado += p->estado();
    return estado;
}

void JanelaEdicao::marcaGravado()
{
    m_gravado = estadoCampos();
}

bool JanelaEdicao::alterado() const
{
    return estadoCampos() != m_gravado;
}

void JanelaEdicao::reject()
{
    // Asks only when visible and changed; the dialog closes only when perguntaNao returns true.
    if (isVisible() && alterado() && !perguntaNao(QStringLiteral("Atenção"), QStringLiteral("Deseja SAIR sem Gravar?")))
        return;
    QDialog::reject();
}

void JanelaEdicao::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // A show sent by the system, such as restoring a minimized window, does not reload or clear
    // the fields.
    if (!evento->spontaneous())
        protegido([this] { FormActivate(); });
}

PecaEdicao::PecaEdicao(JanelaEdicao* janela)
    : m_janela(janela)
{
    // Constructing a piece is enough to make it take part in the window's steps.
    janela->adicionaPeca(this);
}

std::vector<Tdata10::PassoLote> passos(Consulta* consulta, const QStringList& sql)
{
    std::vector<Tdata10::PassoLote> r;
    // One step per statement, all on the same query object, in the order given.
    for (const QString& s : sql)
        r.push_back({ consulta, s });
    return r;
}
