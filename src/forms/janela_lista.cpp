/*
 * Drives a register's edit window from its browse list on data10->mytudo. "&Incluir" runs the edit
 * window in insert mode and reads the list again afterwards. "&Editar", a double click or Enter
 * loads the row into mymostra in one batch with the edit window's own reads, and then runs the
 * edit window in change mode. Afterwards the list is read again unless the save already did that,
 * and the cursor returns to the edited code. "E&xcluir" deletes by code in one of three ways,
 * chosen from the description. Subclasses add buttons and grid menu items through the two helpers.
 */
#include "forms/janela_lista.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>

#include "data/consulta.h"
#include "data/data10.h"
#include "data/interacao.h"
#include "forms/janela_edicao.h"
#include "forms/peca_edicao.h"
#include "widgets/campos.h"
#include "widgets/dialogos.h"
#include "widgets/grade.h"
#include "widgets/guarda.h"

// The browse variant of the description (procura false) always lists on data10->mytudo.
JanelaLista::JanelaLista(const Cadastro& cadastro, JanelaEdicao* cad, QWidget* parent)
    : JanelaFiltro(cadastro, false, data10->mytudo, parent)
    , m_cad(cad)
{
    setObjectName(QStringLiteral("frm") + cadastro.entidade);
    incluir = cria<QPushButton>(this, QStringLiteral("incluir"), QStringLiteral("&Incluir"));
    editar = cria<QPushButton>(this, QStringLiteral("editar"), QStringLiteral("&Editar"));
    excluir = cria<QPushButton>(this, QStringLiteral("excluir"), QStringLiteral("E&xcluir"));
    sair = cria<QPushButton>(this, QStringLiteral("sair"), QStringLiteral("&Sair"));
    for (QPushButton* b : { incluir, editar, excluir })
        linhaBotoes()->addWidget(b);
    linhaBotoes()->addStretch();
    linhaBotoes()->addWidget(sair);

    liga(incluir, &QPushButton::clicked, this, [this] { incluirClick(); });
    liga(editar, &QPushButton::clicked, this, [this] { editarClick(); });
    liga(DBGrid1, &GradeConsulta::duploClique, this, [this] { editarClick(); });
    // Enter on a row does what "&Editar" does; Esc in the grid closes the window.
    liga(DBGrid1, &GradeConsulta::teclaConfirma, this, [this] { editarClick(); });
    liga(DBGrid1, &GradeConsulta::teclaEsc, this, [this] { close(); });
    liga(excluir, &QPushButton::clicked, this, [this] { excluirClick(); });
    liga(sair, &QPushButton::clicked, this, [this] { close(); });
}

void JanelaLista::incluirClick()
{
    // m_cad is a QPointer, so this also stops when the edit window has already been destroyed.
    if (!m_cad)
        return;
    m_cad->defineModo(Modo::Inclusao);
    executaModal(m_cad);
    atualizaLista();
}

void JanelaLista::editarClick()
{
    Consulta& lista = consulta();
    // A negative recNo means the list has no current row.
    if (!m_cad || lista.isEmpty() || lista.recNo() < 0)
        return;
    m_codigo = lista.texto(QStringLiteral("codigo"));
    Consulta& mymostra = data10->mymostra;
    // Closing mymostra first means it holds only the row that this batch loads.
    mymostra.close();
    // The row and what the edit window reads with it, in one exchange.
    std::vector<Tdata10::PassoLote> passos { { &mymostra, sqlEditar(cadastro(), m_codigo) } };
    for (Tdata10::PassoLote& p : m_cad->leiturasComRegistro(m_codigo))
        passos.push_back(std::move(p));
    data10->enviaLote(passos);
    m_cad->defineModo(Modo::Alteracao);
    // The list is set only while the edit window is open, so later saves made elsewhere do not
    // read this list.
    m_cad->releAoGravar(&lista);
    executaModal(m_cad);
    m_cad->releAoGravar(nullptr);
    if (lista.isOpen() || lista.descartada()) {
        // A saved change read the list again in its own last exchange; a
        // list emptied by a reconnection is read again.
        if (!m_cad->listaRelida() || !lista.isOpen())
            lista.refresh();
        // After the list is read again, this puts the cursor back on the edited code.
        lista.locate(QStringLiteral("codigo"), m_codigo, false, true);
    }
    atualizaLegenda();
}

void JanelaLista::excluirClick()
{
    if (!consulta().isEmpty() && consulta().recNo() < 0)
        return;
    if (!perguntaNao(QStringLiteral("Atenção"), cadastro().perguntaExcluir))
        return;
    const Desabilita desabilitado(excluir);
    Consulta& lista = consulta();
    if (lista.isEmpty())
        return;
    const QString codigo = lista.texto(QStringLiteral("codigo"));
    if (!cadastro().usos.empty()) {
        // The delete and the list read again travel together; a row that
        // other rows name is still there, and the user is told why.
        data10->c_agora();
        std::vector<Tdata10::PassoLote> passos { { &data10->exemysql, sqlExcluir(cadastro(), codigo) } };
        if (lista.isOpen())
            passos.push_back({ &lista, lista.sql() });
        data10->enviaLote(passos);
        // Zero affected rows means nothing was deleted; the warning appears only if that code is
        // still in the list that was just read.
        const bool excluido = data10->exemysql.linhasAfetadas() > 0;
        atualizaLegenda();
        if (!excluido && lista.locate(QStringLiteral("codigo"), codigo, false, true))
            aviso(QStringLiteral("Atenção"), cadastro().emUso);
        return;
    }
    // A description with instrucoes uses the delete of several statements; any other uses one
    // statement. Both paths then read the list again.
    if (cadastro().exclusao.instrucoes)
        excluiVarias(cadastro().exclusao, codigo);
    else
        data10->executa(sqlExcluir(cadastro(), codigo));
    atualizaLista();
}

QPushButton* JanelaLista::adicionaBotao(const QString& nome, const QString& texto, std::function<void()> acao)
{
    auto* b = cria<QPushButton>(this, nome, texto);
    // New buttons go just before "&Sair". setTabOrder puts each one right after "E&xcluir", so a
    // button added later comes earlier in the tab order.
    linhaBotoes()->insertWidget(linhaBotoes()->indexOf(sair), b);
    setTabOrder(excluir, b);
    liga(b, &QPushButton::clicked, this, std::move(acao));
    return b;
}

QAction* JanelaLista::adicionaMenuGrade(const QString& texto, const QKeySequence& atalho, std::function<void()> acao)
{
    // The menu and the grid's context-menu connection are created with the first item only.
    if (!m_menu) {
        m_menu = new QMenu(this);
        DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& ponto) { m_menu->popup(DBGrid1->viewport()->mapToGlobal(ponto)); });
    }
    auto* a = m_menu->addAction(texto);
    // An item with a shortcut is also added to the window with WindowShortcut, so the key works
    // while the menu is hidden; without acao, the caller connects the returned action.
    if (!atalho.isEmpty()) {
        a->setShortcut(atalho);
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
    }
    if (acao)
        liga(a, &QAction::triggered, this, std::move(acao));
    return a;
}

// The optional read fills myitem1 before instrucoes(codigo, lidas) is called, because the
// statements are built from what was read. They then go out with the commit inside the Transacao,
// and lidas is closed at the end.
void excluiVarias(const ExclusaoVarias& exclusao, const QString& codigo)
{
    Transacao transacao(data10->mysqldata);
    Consulta& lidas = data10->myitem1;
    lidas.close();
    if (exclusao.leitura)
        data10->enviaLote({ { &lidas, exclusao.leitura(codigo) } });
    data10->enviaLote(passos(&data10->exemysql, exclusao.instrucoes(codigo, lidas)), Conexao::Fecho::Confirma);
    transacao.confirma();
    lidas.close();
}
