/*
 * Manages access levels through two windows. Tfrmnivel lists table nivel, limited to the signed-in
 * church's levels plus level 1. Tfrmcadnivel shows the main menu bar as a tick tree. A level is
 * stored as a string of ticked menu paths, each ended by "*". textoNivel builds that string from
 * the tree, and FormActivate parses it back. The list tells the edit window what to do through its
 * tag (1 include, 2 change), runs it modally and re-reads itself afterwards. abreNiveis builds
 * both windows and runs the list modally.
 */
#include "app/nivel.h"

#include <functional>

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTreeWidget>

#include "data/data10.h"
#include "data/interacao.h"
#include "data/sessao.h"
#include "data/sql.h"
#include "data/texto.h"
#include "widgets/campos.h"
#include "widgets/dialogos.h"
#include "widgets/grade.h"
#include "widgets/guarda.h"
#include "widgets/saida.h"

namespace {

// The tree shows the menu down to this many levels.
constexpr int kProfundidade = 5;
// The width of nivel.descricao: a longer name would be cut by the server.
constexpr int kTamanhoDescricao = 100;

// Shared by the list's refusal to open a row and by the edit window's refusal to save it.
const QString kNivelDeOutraIgreja = QStringLiteral("Nível de outra igreja não pode ser alterado");

// Only its own church changes a level: level 1, listed by every church, is
// changed only by the church that holds it (its igreja column).
bool nivelDaIgreja(const Consulta& lista)
{
    // Both codes are trimmed, so trailing blanks on either side never make the same church look
    // like another.
    return apara(lista.texto(QStringLiteral("igreja"))) == apara(sessao().codigreja);
}

// The users of any church holding a level.
QString sqlUsuariosDoNivel(const QString& codigo)
{
    // No church condition: a level in use anywhere counts. excluirClick reads the count from the
    // column "total".
    return QStringLiteral("select count(*) as total from nupass where nivel=") + aspas(codigo);
}

} // namespace

// A church neither lists nor assigns nor changes another church's levels.
// Level 1 is the exception: the login grants it the whole menu whatever its
// church, and a church's own supervisor holds it, so a list without it would
// leave that user's level unselected when he is edited. Listed and assigned,
// it is still changed only by the church that holds it.
QString condicaoNiveis()
{
    // For church 7 this gives (igreja=7 or codigo=1), each value quoted by aspas. cadastroNivel's
    // abertura appends it after " where ".
    return QStringLiteral("(igreja=") + aspas(sessao().codigreja) + QStringLiteral(" or codigo=")
        + aspas(QStringLiteral("1")) + QStringLiteral(")");
}

const Cadastro& cadastroNivel()
{
    // Built once on the first call; every caller gets the same object. The delete text turns the
    // code into an integer with inteiroSql, labelled "Código".
    static const Cadastro niveis {
        .entidade = "nivel",
        .tabela = "nivel",
        .titulo = "Nível de Acesso",
        .legenda = "Níveis de Acesso",
        .inicio = "select * from nivel",
        .ativo = { .existe = false },
        .colunas = { { "Codigo", "Nível", Qt::AlignRight | Qt::AlignVCenter, 70 },
            { "descricao", "Descrição", Qt::AlignLeft | Qt::AlignVCenter, 380 } },
        .ordemInicial = "codigo",
        .negrito = -1,
        .campoLocalizar = "descricao",
        .sqlExcluir
        = [](const QString& codigo) { return "delete from nivel where codigo=" + inteiroSql(codigo, "Código"); },
        .tamanho = { 560, 420 },
        .abertura = [](const QString&) { return " where " + condicaoNiveis(); },
        .fechamento = "",
        .verificaConexao = false,
        .rotuloLocalizar = "Localizar Nível:",
        .caixaFiltro = false,
    };
    return niveis;
}

// The list keeps only a pointer to the edit window. abreNiveis makes both windows and keeps the
// edit window alive longer than the list.
Tfrmnivel::Tfrmnivel(Tfrmcadnivel* cad, QWidget* parent)
    : JanelaLista(cadastroNivel(), nullptr, parent)
    , m_cad(cad)
{
}

void Tfrmnivel::incluirClick()
{
    // Tag 1 makes FormActivate open a blank level with every menu item ticked.
    m_cad->tag = 1;
    executaModal(m_cad);
    // Re-read so that the new row shows.
    atualizaLista();
}

void Tfrmnivel::editarClick()
{
    Consulta& lista = consulta();
    // With no rows, or no current row, there is nothing to open.
    if (lista.isEmpty() || lista.recNo() < 0)
        return;
    if (!nivelDaIgreja(lista)) {
        aviso(QStringLiteral("Atenção"), kNivelDeOutraIgreja);
        return;
    }
    // The code is kept before the modal run, because atualizaLista re-reads the list. locate then
    // brings the cursor back to the changed row.
    const QString codigo = lista.texto(QStringLiteral("codigo"));
    // Tag 2 makes FormActivate load the name and level string from the current row of
    // data10->mytudo.
    m_cad->tag = 2;
    executaModal(m_cad);
    atualizaLista();
    lista.locate(QStringLiteral("codigo"), codigo, false, true);
}

void Tfrmnivel::excluirClick()
{
    Consulta& lista = consulta();
    if (lista.isEmpty() || lista.recNo() < 0)
        return;
    // Trimmed, so a padded "1 " is still recognised as level 1.
    const QString codigo = apara(lista.texto(QStringLiteral("codigo")));
    if (codigo == QLatin1String("1")) {
        aviso(QStringLiteral("Atenção"), QStringLiteral("Nível Código = 1 NÃO pode ser Excluído"));
        return;
    }
    // Its users would lose their whole menu and drop out of the users list.
    data10->myaux.abre(sqlUsuariosDoNivel(codigo));
    // The count is read before myaux closes, since the value comes from its current row.
    const qlonglong usuarios = data10->myaux.inteiro(QStringLiteral("total"));
    data10->myaux.close();
    if (usuarios > 0) {
        aviso(QStringLiteral("Atenção"),
            QStringLiteral("Nível em uso por ") + QString::number(usuarios) + QStringLiteral(" usuários"));
        return;
    }
    if (!interacao().perguntaOkCancela(QStringLiteral("ATENÇÃO!!!"), QStringLiteral("Confirma Exclusão?")))
        return;
    data10->executa(sqlExcluir(cadastro(), codigo));
    atualizaLista();
}

// Edit2 shows the code but never takes input: an inclusion sends NULL and the server assigns it.
// Edit1 stays hidden and carries the level string between the tree and the SQL.
Tfrmcadnivel::Tfrmcadnivel(QMenuBar* menu, QWidget* parent)
    : Janela(parent)
    , m_menu(menu)
{
    setObjectName(QStringLiteral("frmcadnivel"));
    setFixedSize(780, 515);
    rotulo(QStringLiteral("Código"), 12, 10);
    Edit2 = edit(QStringLiteral("Edit2"), 12, 28, 70);
    Edit2->setReadOnly(true);
    naoRecebeFoco(Edit2);
    rotulo(QStringLiteral("Descrição"), 92, 10);
    Edit3 = edit(QStringLiteral("Edit3"), 92, 28, 420);
    forcaMaiusculo(Edit3);
    // Keeps the name within the column's width, so the server has nothing to cut.
    Edit3->setMaxLength(kTamanhoDescricao);
    marcar = botao(QStringLiteral("marcar"), QStringLiteral("&Marcar Todos"), 620, 70, 140);
    desmarcar = botao(QStringLiteral("desmarcar"), QStringLiteral("&Desmarcar Todos"), 620, 110, 140);
    expande = botao(QStringLiteral("expande"), QStringLiteral("&Expande Itens"), 620, 150, 140);
    recolhe = botao(QStringLiteral("recolhe"), QStringLiteral("&Recolhe itens"), 620, 190, 140);
    rotulo(QStringLiteral("Menus"), 12, 56);
    nivel = cria<QTreeWidget>(this, QStringLiteral("nivel"));
    nivel->setGeometry(12, 74, 596, 420);
    nivel->setHeaderHidden(true);
    nivel->setEditTriggers(QAbstractItemView::NoEditTriggers);
    BitBtn1 = botao(QStringLiteral("BitBtn1"), QStringLiteral("&Gravar"), 620, 420, 140);
    BitBtn2 = botao(QStringLiteral("BitBtn2"), QStringLiteral("&Sair"), 620, 460, 140);
    Edit1 = edit(QStringLiteral("Edit1"), 0, 0, 10);
    Edit1->hide();
    // Tab runs from the name through the four tree buttons, the tree, Gravar and Sair.
    setTabOrder(Edit3, marcar);
    setTabOrder(marcar, desmarcar);
    setTabOrder(desmarcar, expande);
    setTabOrder(expande, recolhe);
    setTabOrder(recolhe, nivel);
    setTabOrder(nivel, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
    liga(marcar, &QPushButton::clicked, this, [this] { marcaTodos(true); });
    liga(desmarcar, &QPushButton::clicked, this, [this] { marcaTodos(false); });
    liga(expande, &QPushButton::clicked, this, [this] { nivel->expandAll(); });
    liga(recolhe, &QPushButton::clicked, this, [this] { nivel->collapseAll(); });
    // A double-click copies the clicked node's tick to its whole top-level branch (see
    // nivelDblClick).
    liga(nivel, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* no) { nivelDblClick(no); });
    liga(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    liga(BitBtn2, &QPushButton::clicked, this, [this] { close(); });
}

void Tfrmcadnivel::montaArvore()
{
    // Rebuilt on each activation so the tree follows the menu bar as it is now. Without a menu bar
    // the tree stays empty.
    nivel->clear();
    if (!m_menu)
        return;
    // Held in a std::function so that the lambda can call itself for submenus.
    std::function<void(QTreeWidgetItem*, const QList<QAction*>&, const QString&, int)> ramo;
    ramo = [&](QTreeWidgetItem* pai, const QList<QAction*>& acoes, const QString& prefixo, int profundidade) {
        for (int i = 0; i < acoes.size(); ++i) {
            QAction* a = acoes.at(i);
            // A path is the chain of action indexes, separators included. The third action of the
            // second submenu of the first menu is "0.1.2".
            const QString caminhoItem
                = prefixo.isEmpty() ? QString::number(i) : prefixo + QLatin1Char('.') + QString::number(i);
            QString legenda
                = a->isSeparator() ? QStringLiteral("-") : apara(QString(a->text()).remove(QLatin1Char('&')));
            if (a->isSeparator())
                legenda += QStringLiteral(" (Divisor de Menu)");
            auto* no = pai ? new QTreeWidgetItem(pai) : new QTreeWidgetItem(nivel);
            // The path comes first because caminho() cuts the text at its first "-". "0.3 - -
            // (Divisor de Menu)" still yields "0.3".
            no->setText(0, caminhoItem + QStringLiteral(" - ") + legenda);
            // Not auto-tristate: ticking a parent leaves its children as they are, and each node's
            // tick is stored on its own.
            no->setFlags((no->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable & ~Qt::ItemIsAutoTristate);
            no->setCheckState(0, Qt::Unchecked);
            // The top level is depth 0. Recursion stops once profundidade + 1 reaches
            // kProfundidade, so depths 0 to 4 are shown.
            if (a->menu() && profundidade + 1 < kProfundidade)
                ramo(no, a->menu()->actions(), caminhoItem, profundidade + 1);
        }
    };
    ramo(nullptr, m_menu->actions(), QString(), 0);
}

QList<QTreeWidgetItem*> Tfrmcadnivel::nos() const
{
    QList<QTreeWidgetItem*> r;
    // The iterator visits in pre-order: each parent comes before its children, and siblings keep
    // menu order.
    for (QTreeWidgetItemIterator it(nivel); *it; ++it)
        r << *it;
    return r;
}

QString Tfrmcadnivel::caminho(const QTreeWidgetItem* no)
{
    // For example, "0.1 - VISITANTES" gives "0.1".
    return apara(no->text(0).section(QLatin1Char('-'), 0, 0));
}

void Tfrmcadnivel::marcaTodos(bool marcado)
{
    for (QTreeWidgetItem* no : nos())
        no->setCheckState(0, marcado ? Qt::Checked : Qt::Unchecked);
}

void Tfrmcadnivel::FormActivate()
{
    montaArvore();
    // Reset on every activation, so an inclusion never carries the refusal of an earlier change.
    m_daIgreja = true;
    if (tag == 2) {
        setWindowTitle(QStringLiteral("Alteração de Nível"));
        Consulta& lista = data10->mytudo;
        m_daIgreja = nivelDaIgreja(lista);
        Edit1->setText(lista.texto(QStringLiteral("nivel")));
        Edit2->setText(lista.texto(QStringLiteral("codigo")));
        Edit3->setText(lista.texto(QStringLiteral("descricao")));
        marcaTodos(false);
        const QList<QTreeWidgetItem*> todos = nos();
        QString coletado;
        // Characters are collected up to each "*", and the first node with that path gets ticked.
        // "1*0.2*" ticks "1" and "0.2". A path with no node is skipped, and text after the last
        // "*" is ignored.
        for (const QChar c : Edit1->text()) {
            if (c != QLatin1Char('*')) {
                coletado += c;
                continue;
            }
            for (QTreeWidgetItem* no : todos)
                if (caminho(no) == coletado) {
                    no->setCheckState(0, Qt::Checked);
                    break;
                }
            coletado.clear();
        }
    } else {
        setWindowTitle(QStringLiteral("Inclusão de Nível"));
        Edit1->clear();
        Edit2->setText(QStringLiteral("0"));
        Edit3->clear();
        // A new level starts with the whole menu allowed.
        marcaTodos(true);
    }
    Edit3->setFocus();
}

void Tfrmcadnivel::nivelDblClick(QTreeWidgetItem* no)
{
    if (!no)
        return;
    // The top-level index: "2.2.1" gives "2". Every node whose path starts with it, the top node
    // included, takes the clicked node's state.
    const QString topo = caminho(no).section(QLatin1Char('.'), 0, 0);
    const Qt::CheckState estado = no->checkState(0);
    for (QTreeWidgetItem* outro : nos())
        if (caminho(outro).section(QLatin1Char('.'), 0, 0) == topo)
            outro->setCheckState(0, estado);
}

QString textoNivel(const QList<QPair<QString, bool>>& nosEmOrdem)
{
    QString r;
    // Ticked paths only, last node first. Nodes "0", "0.0" and "1" with "0" and "1" ticked give
    // "1*0*". With nothing ticked the string is empty.
    for (auto it = nosEmOrdem.crbegin(); it != nosEmOrdem.crend(); ++it)
        if (it->second)
            r += it->first + QLatin1Char('*');
    return r;
}

void Tfrmcadnivel::BitBtn1Click()
{
    QList<QPair<QString, bool>> estados;
    for (QTreeWidgetItem* no : nos())
        estados.append({ caminho(no), no->checkState(0) == Qt::Checked });
    // Edit1 is filled before the checks, so it holds the tree's string even when saving is
    // refused.
    Edit1->setText(textoNivel(estados));
    if (Edit3->text().isEmpty()) {
        aviso(QStringLiteral("ATENÇÃO!!!"), QStringLiteral("Campo Obrigatório!"));
        Edit3->setFocus();
        return;
    }
    // The list refuses to open another church's level; this keeps the rule
    // whatever way the window was reached.
    if (tag == 2 && !m_daIgreja) {
        aviso(QStringLiteral("Atenção"), kNivelDeOutraIgreja);
        return;
    }
    if (tag == 2) {
        // The change leaves the igreja column alone; only the name and the level string are
        // rewritten.
        data10->exemysql.setSql(QStringLiteral("UPDATE nivel SET ") + QStringLiteral("descricao=")
            + aspas(Edit3->text()) + QStringLiteral(",") + QStringLiteral("nivel=") + aspas(Edit1->text())
            + QStringLiteral(" where codigo=") + aspas(Edit2->text()));
    } else {
        // Codigo is sent as NULL so the server assigns it. Igreja comes from the session, so the
        // new level belongs to the signed-in church.
        data10->exemysql.setSql(QStringLiteral("INSERT INTO nivel ")
            + QStringLiteral("(Codigo, igreja, Descricao, nivel) ") + QStringLiteral("VALUES (NULL,")
            + aspas(sessao().codigreja) + QStringLiteral(",") + aspas(Edit3->text()) + QStringLiteral(",")
            + aspas(Edit1->text()) + QStringLiteral(")"));
    }
    // Closing ends the list's modal run, after which the list re-reads the table.
    data10->exemysql.execSql();
    close();
}

void abreNiveis(QWidget* pai, QMenuBar* menu)
{
    // Without a menu bar given, the one named "MainMenu1" in pai's top window is used. That is the
    // name Tfrmprincipal gives its menu bar.
    if (!menu && pai)
        menu = pai->window()->findChild<QMenuBar*>(QStringLiteral("MainMenu1"));
    // cad is declared first, so it is destroyed after the list that points to it.
    Tfrmcadnivel cad(menu, pai);
    Tfrmnivel lista(&cad, pai);
    executaModal(&lista);
}
