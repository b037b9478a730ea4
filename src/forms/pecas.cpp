/*
 * Implements the two declared edit-window pieces, item lines and ticked child rows, and the
 * factories that hand them to an EdicaoDeclarada. Each piece fills the PecaEdicao steps from the
 * functions of its Def. Reads ride on data10's myaux, myaux10 or myitem1, and writes become batch
 * steps on exemysql. PecaItens keeps its lines in a ListaItens; on a change it takes the stored
 * lines back and then rewrites them all. PecaMarcas keeps the stored kinds in m_gravadas and
 * writes only the difference between those and what is ticked now.
 */
#include "forms/pecas.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "data/interacao.h"
#include "data/texto.h"
#include "forms/campo_codigo.h"
#include "widgets/campos.h"
#include "widgets/guarda.h"
#include "widgets/lista_itens.h"

namespace {

const QString kAtencao = QStringLiteral("Atenção");

/// The rows of a query, each through f (the query positioned on it).
template <class F> void paraCadaLinha(const Consulta& consulta, F&& f)
{
    // Walking the rows moves the query's current record, so the const query is cast to mutable. A
    // closed query makes no call to f, and afterwards an open one rests on its last row.
    auto& c = const_cast<Consulta&>(consulta);
    if (!c.isOpen())
        return;
    for (int l = 0; l < c.recordCount(); ++l) {
        c.setRecNo(l);
        f(c);
    }
}

/// A read that rode with the row, or the same read now.
Consulta& lida(Consulta& consulta, const QString& sql)
{
    // Reuses the open query when it already holds this statement, as when the read travelled in
    // the exchange that loaded the record; otherwise it is opened again. Example: mostra, called
    // after leiturasComRegistro, finds myaux open on sqlLinhas(codigo) and sends nothing more.
    if (!consulta.isOpen() || consulta.sql() != sql)
        consulta.abre(sql);
    return consulta;
}

} // namespace

FabricaPeca itens(DefItens def)
{
    // The def is copied into the factory, so each window built gets its own copy. The piece is
    // parented to the window through its QObject base.
    return [def](EdicaoDeclarada& janela) { return new PecaItens(janela, def); };
}

FabricaPeca marcas(DefMarcas def)
{
    return [def](EdicaoDeclarada& janela) { return new PecaMarcas(janela, def); };
}

ExclusaoVarias exclusaoComItens(const DefItens& itens, std::function<QString(const QString& codigo)> apagaCabecalho)
{
    // The stored lines are read first, through leitura. Each one is then taken back through
    // estorno when that is declared, and only after that are the lines deleted and finally the
    // header.
    return {
        .leitura = itens.sqlGuardadas,
        .instrucoes =
            [itens, apagaCabecalho](const QString& codigo, const Consulta& lidas) {
                QStringList sql;
                if (itens.estorno)
                    paraCadaLinha(lidas, [&](const Consulta& l) { sql << itens.estorno(l); });
                sql << itens.apagaLinhas(codigo) << apagaCabecalho(codigo);
                return sql;
            },
    };
}

// ---------------------------------------------------------------------------
// Item lines

PecaItens::PecaItens(EdicaoDeclarada& janela, DefItens def)
    : QObject(&janela)
    , PecaEdicao(&janela)
    , m_janela(janela)
    , m_def(std::move(def))
{
    lista = new ListaItens(m_def.colunas, m_def.colunaValor);
    lista->setObjectName(m_def.nome);
    incluir = new QPushButton(QStringLiteral("&Incluir"));
    incluir->setObjectName(m_def.botao);
    incluir->setAutoDefault(false);
    janela.poe(m_def.aba, m_def.lugarBotao, {}, incluir);
    janela.poe(m_def.aba, m_def.lugar, {}, lista, true);
    liga(incluir, &QPushButton::clicked, this, [this] { incluiLinha(); });

    auto* excluir = new QAction(m_def.textoExcluir, lista);
    excluir->setShortcut(QKeySequence::Delete);
    // The grid's cells have the focus, not the grid.
    excluir->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    lista->addAction(excluir);
    lista->setContextMenuPolicy(Qt::ActionsContextMenu);
    liga(excluir, &QAction::triggered, this, [this] { excluiLinha(); });

    // The total field is optional: when the window has no control of that name, the list's total
    // is simply not shown.
    if (auto* total = janela.controle<QLineEdit>(m_def.total))
        liga(lista, &ListaItens::totalMudou, total, [total](const QString& t) { total->setText(t); });
}

void PecaItens::limpa()
{
    lista->limpa();
}

std::vector<Tdata10::PassoLote> PecaItens::leiturasComRegistro(const QString& codigo)
{
    // The stored lines travel on myaux in the exchange that loads the record, so mostra finds them
    // already open.
    return { { &data10->myaux, m_def.sqlLinhas(codigo) } };
}

void PecaItens::mostra(const QString& codigo)
{
    Consulta& linhas = lida(data10->myaux, m_def.sqlLinhas(codigo));
    paraCadaLinha(linhas, [this](const Consulta& l) { lista->inclui(m_def.linhaLida(l)); });
    // Closing myaux after filling the list frees it for the next piece's read.
    linhas.close();
}

QString PecaItens::estado() const
{
    // The state is the list name, then each line's cells joined by the 0x1e separator with 0x1f
    // after each line. Two states match only when every line and cell match, in the same order.
    QString estado = m_def.nome + QLatin1Char('=');
    for (const QStringList& l : lista->linhas())
        estado += l.join(QChar(0x1e)) + QChar(0x1f);
    return estado;
}

bool PecaItens::confere()
{
    if (!lista->vazia()) {
        // Every line checked before the first statement goes.
        for (const QStringList& linha : lista->linhas())
            m_def.gravaLinha(QString(), linha);
        return true;
    }
    // An empty list stops the save: the message is shown and focus goes to the first composing
    // field.
    aviso(kAtencao, m_def.vazia);
    if (QWidget* w = m_janela.findChild<QWidget*>(m_def.compoe.value(0)))
        focaCampo(w);
    return false;
}

std::vector<Tdata10::PassoLote> PecaItens::leiturasAntesDeGravar(const QString& codigo)
{
    // myitem1 is closed first. When no sqlGuardadas is declared, gravacao then finds it closed and
    // walks no rows left over from an earlier save.
    data10->myitem1.close();
    if (!m_def.sqlGuardadas)
        return {};
    return { { &data10->myitem1, m_def.sqlGuardadas(codigo) } };
}

std::vector<Tdata10::PassoLote> PecaItens::gravacao(const QString& codigo, bool inclusao)
{
    QStringList sql;
    // In a change, the stored lines read into myitem1 inside this transaction are taken back one
    // by one and then deleted. A new record has nothing stored. Example: two stored lines and
    // three listed ones give two estorno sets, one delete, then three gravaLinha sets.
    if (!inclusao) {
        if (m_def.estorno)
            paraCadaLinha(data10->myitem1, [&](const Consulta& l) { sql << m_def.estorno(l); });
        data10->myitem1.close();
        sql << m_def.apagaLinhas(codigo);
    }
    for (const QStringList& linha : lista->linhas())
        sql << m_def.gravaLinha(codigo, linha);
    return passos(&data10->exemysql, sql);
}

void PecaItens::incluiLinha()
{
    const CampoEdicao* exigido = m_janela.campo(m_def.exigido);
    if (exigido && exigido->vazio()) {
        aviso(kAtencao, QStringLiteral("Campo Obrigatório"));
        focaCampo(exigido->controle());
        return;
    }
    // A code not found for the church makes no line.
    if (CampoCodigo* codigo = exigido ? exigido->controle()->findChild<CampoCodigo*>() : nullptr) {
        const CampoCodigo::Conferencia conf = codigo->conferencia();
        // With Recusa the check is concluded with no data. With Le, the code's name is fetched by
        // pegadados from the request the field describes, and concluiConfere decides whether it
        // passes.
        if (conf == CampoCodigo::Conferencia::Recusa && !codigo->concluiConfere({}))
            return;
        if (conf == CampoCodigo::Conferencia::Le) {
            const Tdata10::PedidoDados p = codigo->pedido();
            if (!codigo->concluiConfere(data10->pegadados(p.tabela, p.colunas, p.condicao, p.decimais, p.tipos)))
                return;
        }
    }
    QStringList valores;
    // The values follow compoe's order, one per list column. A missing control gives an empty
    // cell, so the later columns do not shift.
    for (const QString& nome : m_def.compoe) {
        const auto* e = m_janela.findChild<QLineEdit*>(nome);
        valores << (e ? e->text() : QString());
    }
    if (m_def.gravaLinha)
        m_def.gravaLinha(QString(), valores);
    lista->inclui(valores);
    // Declared fields are cleared through their own limpa; controls that are only plain line edits
    // are emptied.
    for (const QString& nome : m_def.compoe + m_def.alemDaLinha)
        if (CampoEdicao* c = m_janela.campo(nome))
            c->limpa();
        else if (auto* e = m_janela.findChild<QLineEdit*>(nome))
            e->clear();
    // The next line is typed over the first field's default ("1"), not after it.
    if (QWidget* w = m_janela.findChild<QWidget*>(m_def.compoe.value(0))) {
        w->setFocus();
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->selectAll();
    }
}

void PecaItens::excluiLinha()
{
    // An empty list has nothing to delete, and the question is asked before the current line is
    // removed.
    if (lista->vazia() || !pergunta(kAtencao, QStringLiteral("Confirma Exclusão?")))
        return;
    lista->excluiAtual();
}

// ---------------------------------------------------------------------------
// Ticked child rows

PecaMarcas::PecaMarcas(EdicaoDeclarada& janela, DefMarcas def)
    : QObject(&janela)
    , PecaEdicao(&janela)
    , m_janela(janela)
    , m_def(std::move(def))
{
    lista = new QListWidget;
    lista->setObjectName(m_def.nome);
    // The kinds in columns, top to bottom.
    lista->setFlow(QListView::TopToBottom);
    lista->setWrapping(true);
    lista->setResizeMode(QListView::Adjust);
    janela.poe(m_def.aba, m_def.lugar, m_def.rotulo, lista);
}

void PecaMarcas::tomaOpcoes()
{
    // The kinds are read once. Each item shows descricao and keeps the trimmed codigo as its data,
    // starting unchecked. m_opcoes then stops limpa and leiturasComRegistro from asking for the
    // kinds again.
    Consulta& opcoes = lida(data10->myaux10, m_def.sqlOpcoes());
    lista->clear();
    paraCadaLinha(opcoes, [this](const Consulta& l) {
        auto* item = new QListWidgetItem(l.texto(QStringLiteral("descricao")), lista);
        item->setData(Qt::UserRole, apara(l.texto(QStringLiteral("codigo"))));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    });
    opcoes.close();
    m_opcoes = true;
    // Two columns of the rows' height.
    const int linhas = (lista->count() + m_def.colunas - 1) / std::max(1, m_def.colunas);
    lista->setGridSize({});
    lista->setMinimumHeight(std::max(1, linhas) * lista->sizeHintForRow(0) + 2 * lista->frameWidth() + 4);
}

void PecaMarcas::limpa()
{
    // The kinds are read here on the first clearing when no record was loaded before.
    if (!m_opcoes)
        tomaOpcoes();
    for (int i = 0; i < lista->count(); ++i)
        lista->item(i)->setCheckState(Qt::Unchecked);
    m_gravadas.clear();
}

std::vector<Tdata10::PassoLote> PecaMarcas::leiturasComRegistro(const QString& codigo)
{
    std::vector<Tdata10::PassoLote> leituras;
    // The kinds join the record's exchange only until they have been read once.
    if (!m_opcoes)
        leituras.push_back({ &data10->myaux10, m_def.sqlOpcoes() });
    leituras.push_back({ &data10->myaux, m_def.sqlMarcadas(codigo) });
    return leituras;
}

void PecaMarcas::mostra(const QString& codigo)
{
    Consulta& marcadas = lida(data10->myaux, m_def.sqlMarcadas(codigo));
    // m_gravadas holds what is stored, the base that gravacao compares against. Both sides are
    // trimmed codes, so an item is ticked exactly when its code is among them.
    m_gravadas.clear();
    paraCadaLinha(marcadas, [this](const Consulta& l) { m_gravadas << apara(l.texto(m_def.colunaMarcada)); });
    marcadas.close();
    for (int i = 0; i < lista->count(); ++i) {
        QListWidgetItem* item = lista->item(i);
        item->setCheckState(m_gravadas.contains(item->data(Qt::UserRole).toString()) ? Qt::Checked : Qt::Unchecked);
    }
}

QStringList PecaMarcas::marcadas() const
{
    QStringList r;
    for (int i = 0; i < lista->count(); ++i)
        if (lista->item(i)->checkState() == Qt::Checked)
            r << lista->item(i)->data(Qt::UserRole).toString();
    return r;
}

QString PecaMarcas::estado() const
{
    return m_def.nome + QLatin1Char('=') + marcadas().join(QLatin1Char(','));
}

std::vector<Tdata10::PassoLote> PecaMarcas::gravacao(const QString& codigo, bool inclusao)
{
    // Only differences are written. With A and B stored and B and C ticked, A's row is deleted,
    // C's is inserted and B's row is kept. A new record compares against nothing, so every ticked
    // kind is inserted.
    const QStringList agora = marcadas();
    const QStringList antes = inclusao ? QStringList() : m_gravadas;
    QStringList sql;
    for (const QString& tipo : antes)
        if (!agora.contains(tipo))
            sql << m_def.apaga(codigo, tipo);
    for (const QString& tipo : agora)
        if (!antes.contains(tipo))
            sql << m_def.insere(m_janela, codigo, tipo);
    return passos(&data10->exemysql, sql);
}

void PecaMarcas::gravado()
{
    // After the commit the ticked kinds become the stored ones, so the next save of the same
    // record writes only the changes made since.
    m_gravadas = marcadas();
}
