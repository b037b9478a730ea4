#include "forms/janela_edicao.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "data/ambiente.h"
#include "data/data10.h"
#include "data/interacao.h"
#include "data/sessao.h"
#include "data/texto.h"
#include "widgets/campos.h"
#include "widgets/guarda.h"

namespace {
const QColor kAmareloClaro(255, 255, 223);

enum Modo { Inclusao = 1, Alteracao = 2, InclusaoRetorno = 3 };

QLineEdit* oculto(QWidget* pai, const QString& nome)
{
    auto* e = cria<QLineEdit>(pai, nome);
    e->hide();
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}
} // namespace

JanelaEdicao::JanelaEdicao(const Cadastro& cadastro, QWidget* parent) : QDialog(parent), m_cadastro(cadastro)
{
    setObjectName(QStringLiteral("frmcad") + cadastro.entidade);
    setWindowTitle(cadastro.inclusao);
    resize(cadastro.tamanhoEdicao);

    auto* raiz = new QVBoxLayout(this);
    m_grade = new QGridLayout;
    raiz->addLayout(m_grade);
    raiz->addStretch();
    auto* botoes = new QHBoxLayout;
    raiz->addLayout(botoes);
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

void JanelaEdicao::campo(int linha, int coluna, const QString& rotulo, QWidget* controle, int largura)
{
    auto* r = new QLabel(rotulo, this);
    r->setBuddy(controle);
    m_grade->addWidget(r, linha, 2 * coluna);
    m_grade->addWidget(controle, linha, 2 * coluna + 1, 1, 2 * largura - 1);
    setTabOrder(controle, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
}

QLineEdit* JanelaEdicao::criaCodigo(const QString& nome)
{
    auto* e = criaTexto(nome);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, kAmareloClaro);
    e->setPalette(p);
    naoRecebeFoco(e);
    return e;
}

QLineEdit* JanelaEdicao::criaTexto(const QString& nome)
{
    auto* e = cria<QLineEdit>(this, nome);
    forcaMaiusculo(e);
    return e;
}

QComboBox* JanelaEdicao::criaSimNao(const QString& nome)
{
    auto* c = cria<QComboBox>(this, nome);
    preencheSimNao(c);
    return c;
}

void JanelaEdicao::obrigatorio(QLineEdit* campo, const QString& mensagem) { m_obrigatorios.push_back({campo, mensagem}); }

void JanelaEdicao::FormActivate()
{
    if (m_tag == Alteracao) {
        setWindowTitle(m_cadastro.alteracao);
        limpar();
        mostrar();
    } else {
        setWindowTitle(m_cadastro.inclusao);
        // A window shown again in mode 3 must not hand back the code of its last showing.
        if (m_tag == InclusaoRetorno)
            codcad->clear();
        limpar();
    }
    if (QWidget* w = campoInicial())
        w->setFocus();
}

void JanelaEdicao::limpar()
{
    adataID->setText(relogio::hojeTexto());
    ahoraID->setText(relogio::horaLonga());
    limpaCampos();
}

bool JanelaEdicao::confere()
{
    for (const Obrigatorio& o : m_obrigatorios)
        if (o.campo->text().isEmpty()) {
            aviso(QStringLiteral("Atenção"), o.mensagem);
            o.campo->setFocus();
            return false;
        }
    return true;
}

void JanelaEdicao::BitBtn1Click()
{
    data10->c_agora();
    if (!confere())
        return;
    auto& exemysql = data10->exemysql;
    if (m_tag == Alteracao) {
        exemysql.setSql(sqlAlteracao());
        exemysql.execSql();
        accept();
        return;
    }
    exemysql.setSql(sqlInclusao());
    exemysql.execSql();
    if (m_tag == InclusaoRetorno) {
        codcad->setText(data10->pegacodigo(m_cadastro.tabela, QStringLiteral("codigo"), chaveCodigo(), adataID->text(),
                                           ahoraID->text(), sessao().codusuario));
        accept();
        return;
    }
    // Mode 1 stays open for the next record, with a time of its own.
    limpar();
    if (QWidget* w = campoInicial())
        w->setFocus();
}

void JanelaEdicao::BitBtn2Click() { close(); }

QString JanelaEdicao::valoresAuditoria() const
{
    return valoresSql({datasql(adataID->text()), ahoraID->text(), sessao().codusuario});
}

void JanelaEdicao::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    if (!evento->spontaneous())
        protegido([this] { FormActivate(); });
}
