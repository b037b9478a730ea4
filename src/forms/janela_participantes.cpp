/*
 * Lists the rows a Participantes description defines and adds or removes them. Edit1 and Edit2 are
 * hidden values: Edit1 starts at "0" and feeds every statement, and Edit2 adds text to the
 * caption. Each inclusion button runs its lookup, checks for duplicates and for the signed-in
 * church, asks to confirm, then writes. Delete builds its statements from the current row. Both go
 * through grava, which sends the statements, any follow-up statements and a new read of the list
 * in one transaction.
 */
#include "forms/janela_participantes.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/conexao.h"
#include "data/data10.h"
#include "data/interacao.h"
#include "data/sessao.h"
#include "data/sql.h"
#include "data/texto.h"
#include "forms/janela_procura.h"
#include "widgets/campos.h"
#include "widgets/dialogos.h"
#include "widgets/grade.h"
#include "widgets/guarda.h"

JanelaParticipantes::JanelaParticipantes(const Participantes& descricao, Consulta& consulta, QWidget* parent)
    : Janela(parent)
    , m_descricao(descricao)
    , m_consulta(consulta)
{
    setObjectName(descricao.nome);
    setWindowTitle(descricao.titulo);
    resize(descricao.tamanho);
    auto* raiz = new QVBoxLayout(this);
    DBGrid1 = cria<GradeConsulta>(this, QStringLiteral("DBGrid1"), &m_consulta, descricao.colunas);
    raiz->addWidget(DBGrid1, 1);
    auto* botoes = new QHBoxLayout;
    raiz->addLayout(botoes);
    for (size_t i = 0; i < descricao.inclusoes.size(); ++i) {
        const InclusaoParticipante& inc = descricao.inclusoes[i];
        incluir.push_back(cria<QPushButton>(this, inc.botao, inc.texto));
        botoes->addWidget(incluir.back());
        // i is captured by value, so each button keeps its own index into inclusoes.
        liga(incluir.back(), &QPushButton::clicked, this, [this, i] { inclui(i); });
    }
    excluir = cria<QPushButton>(this, QStringLiteral("excluir"), descricao.botaoExcluir);
    sair = cria<QPushButton>(this, QStringLiteral("sair"), QStringLiteral("&Sair"));
    botoes->addWidget(excluir);
    botoes->addStretch();
    botoes->addWidget(sair);
    Edit1 = cria<QLineEdit>(this, QStringLiteral("Edit1"), QStringLiteral("0"));
    Edit2 = cria<QLineEdit>(this, QStringLiteral("Edit2"));
    // These fields hold values, not input: they are hidden and kept out of the focus chain.
    for (QLineEdit* e : { Edit1, Edit2 }) {
        e->hide();
        e->setFocusPolicy(Qt::NoFocus);
    }
    liga(excluir, &QPushButton::clicked, this, [this] { excluiClick(); });
    liga(sair, &QPushButton::clicked, this, [this] { close(); });
}

void JanelaParticipantes::FormShow()
{
    data10->c_agora();
    lista();
    DBGrid1->setFocus();
}

void JanelaParticipantes::lista()
{
    m_consulta.abre(m_descricao.sqlLista(Edit1->text()));
    mostraLegenda();
}

void JanelaParticipantes::mostraLegenda()
{
    setWindowTitle(
        m_descricao.legenda + apara(Edit2->text()) + QStringLiteral(" = ") + QString::number(m_consulta.recordCount()));
}

void JanelaParticipantes::inclui(size_t i)
{
    const InclusaoParticipante& inc = m_descricao.inclusoes.at(i);
    data10->c_agora();
    QString codigo;
    {
        std::unique_ptr<JanelaProcura> procura = inc.procura(this);
        executaModal(procura.get());
        codigo = procura->ocod->text();
    }
    // listado is optional; when it reports the code as already listed, nothing is written.
    if (inc.listado && inc.listado(m_consulta, codigo)) {
        aviso(QStringLiteral("Atenção"), inc.jaListado);
        return;
    }
    // Only a person of the signed-in church is added.
    const QString nome = data10->pegadados(inc.tabelaNome, inc.colunaNome,
        QStringLiteral("codigo=") + aspas(codigo) + QStringLiteral(" and igreja=") + aspas(sessao().codigreja),
        QStringLiteral("0"), QStringLiteral("T"));
    // An empty name means no person with that code in the signed-in church, and the inclusion
    // stops without a message.
    if (nome.isEmpty())
        return;
    if (inc.pergunta && !pergunta(QStringLiteral("Atenção"), inc.pergunta(nome)))
        return;
    grava(inc.sql(Edit1->text(), codigo));
}

void JanelaParticipantes::excluiClick()
{
    data10->c_agora();
    // A negative recNo means there is no current row to delete.
    if (m_consulta.isEmpty() || m_consulta.recNo() < 0)
        return;
    if (m_descricao.perguntaExcluir && !perguntaNao(QStringLiteral("Atenção"), m_descricao.perguntaExcluir(m_consulta)))
        return;
    const Desabilita desabilitado(excluir);
    grava(m_descricao.sqlExcluir(Edit1->text(), m_consulta));
}

void JanelaParticipantes::grava(const QStringList& sql)
{
    QStringList todas = sql;
    // The description's follow-up statements run after the main ones, inside the same transaction.
    if (m_descricao.depoisDeMudar)
        todas += m_descricao.depoisDeMudar(Edit1->text());
    // One exchange: the probe, the begin, the statements, the list read
    // again after them, the commit. A failure changes neither the rows nor the list.
    std::vector<Tdata10::PassoLote> passos;
    for (const QString& s : todas)
        passos.push_back({ &data10->exemysql, s });
    passos.push_back({ &m_consulta, m_descricao.sqlLista(Edit1->text()) });
    {
        Transacao transacao(data10->mysqldata);
        data10->enviaLote(passos, Conexao::Fecho::Confirma);
        transacao.confirma();
    }
    mostraLegenda();
}
