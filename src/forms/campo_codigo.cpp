/*
 * Ties a code line edit to another register. Leaving the field either opens that register's lookup
 * window (when letters remain once digits are removed) or reads the name for the typed code and
 * remembers it as confirmed. A per-table registry supplies lookup and edit window factories to
 * fields whose configuration gives none, and defineConfig merges them in. Insert and F2 are caught
 * by the event filter, and a pop-up menu lists the same actions. On saving, confereCodigos asks
 * each field of a window how it stands, reads every pending name in one pegadados exchange, then
 * lets the fields conclude in order.
 */
#include "forms/campo_codigo.h"

#include <map>

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

#include "data/data10.h"
#include "data/interacao.h"
#include "data/sessao.h"
#include "data/sql.h"
#include "data/texto.h"
#include "forms/janela_edicao.h"
#include "forms/janela_procura.h"
#include "widgets/campos.h"
#include "widgets/dialogos.h"
#include "widgets/guarda.h"
#include "widgets/saida.h"

namespace {

std::map<QString, JanelasCadastro>& instaladas()
{
    // A function-local static is built on first call, so installing from another unit's start-up
    // code never meets an unbuilt map.
    static std::map<QString, JanelasCadastro> janelas;
    return janelas;
}
} // namespace

void instalaJanelasCadastro(const QString& tabela, JanelasCadastro janelas)
{
    // A second install for the same table replaces the first.
    instaladas()[tabela] = std::move(janelas);
}

JanelasCadastro janelasInstaladas(const QString& tabela)
{
    const auto it = instaladas().find(tabela);
    // An unknown table gives empty functions, which defineConfig leaves as no window.
    return it == instaladas().end() ? JanelasCadastro {} : it->second;
}

CampoCodigo::CampoCodigo(QLineEdit* codigo, QLineEdit* nome, ConfigCampoCodigo config)
    : QObject(codigo)
    , m_codigo(codigo)
    , m_nome(nome)
    , m_config(std::move(config))
    , m_menu(new QMenu(codigo))
{
    // Runs before the actions exist, so only the factory merge takes effect here; the menu-text
    // updates are skipped while m_cadastrar and m_localizar are still null.
    defineConfig(m_config);
    // The shortcuts are shown in the menu; the keys themselves are taken by eventFilter.
    // An item whose register has no window yet is listed but does nothing.
    if (!m_config.textoCadastrar.isEmpty()) {
        m_cadastrar = m_menu->addAction(m_config.textoCadastrar);
        m_cadastrar->setShortcut(QKeySequence(Qt::Key_Insert));
        liga(m_cadastrar, &QAction::triggered, this, [this] { cadastra(); });
    }
    if (!m_config.textoLocalizar.isEmpty()) {
        m_localizar = m_menu->addAction(m_config.textoLocalizar);
        m_localizar->setShortcut(QKeySequence(Qt::Key_F2));
        liga(m_localizar, &QAction::triggered, this, [this] { localiza(); });
    }
    m_sair = m_menu->addAction(QStringLiteral("Sair"));

    m_codigo->setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal gives a point local to the field; the menu needs global coordinates.
    connect(m_codigo, &QWidget::customContextMenuRequested, this,
        [this](const QPoint& ponto) { m_menu->popup(m_codigo->mapToGlobal(ponto)); });
    m_codigo->installEventFilter(this);
    aoSair(m_codigo, [this] { sai(); });
}

void CampoCodigo::defineConfig(ConfigCampoCodigo config)
{
    const JanelasCadastro instalada = janelasInstaladas(config.tabela);
    // A factory given in the configuration wins over the one installed for its table.
    if (!config.procura)
        config.procura = instalada.procura;
    if (!config.cadastro)
        config.cadastro = instalada.cadastro;
    m_config = std::move(config);
    // Clearing the confirmed code makes conferencia read the shown code again at save time.
    m_confirmado.clear();
    // An empty new text keeps the item's old label rather than removing it.
    if (m_cadastrar && !m_config.textoCadastrar.isEmpty())
        m_cadastrar->setText(m_config.textoCadastrar);
    if (m_localizar && !m_config.textoLocalizar.isEmpty())
        m_localizar->setText(m_config.textoLocalizar);
}

bool CampoCodigo::eventFilter(QObject* alvo, QEvent* evento)
{
    if (alvo != m_codigo || evento->type() != QEvent::KeyPress)
        return false;
    const auto* k = static_cast<QKeyEvent*>(evento);
    // Shift, Ctrl or Alt with these keys falls through to the line edit's own handling.
    if (k->modifiers() != Qt::NoModifier)
        return false;
    // The key is consumed only when a factory exists; otherwise the event goes on to the line
    // edit.
    if (k->key() == Qt::Key_Insert && m_config.cadastro) {
        protegido([this] { cadastra(); });
        return true;
    }
    if (k->key() == Qt::Key_F2 && m_config.procura) {
        protegido([this] { localiza(); });
        return true;
    }
    return false;
}

void CampoCodigo::sai()
{
    const QString texto = m_codigo->text();
    if (texto.isEmpty())
        return;
    // A text such as "12" leaves nothing here and goes on to the read; any letters open the lookup
    // filtered by them instead, and no name is read.
    const QString letras = apara(semnumeros(texto));
    if (!letras.isEmpty()) {
        localiza(letras);
        return;
    }
    const QString nome = nomeLido();
    if (m_nome)
        m_nome->setText(nome);
    // Not found: the confirmation is dropped so saving will refuse the code, the callback runs
    // before the warning, and the focus returns to the field.
    if (nome.isEmpty()) {
        m_confirmado.clear();
        if (m_config.naoEncontrado)
            m_config.naoEncontrado();
        aviso(QStringLiteral("Atenção"), m_config.mensagem);
        m_codigo->setFocus();
        return;
    }
    // While the text stays equal to this, conferencia reports Pronta and the save skips re-reading
    // it.
    m_confirmado = texto;
    if (m_config.encontrado)
        m_config.encontrado(texto, nome);
}

Tdata10::PedidoDados CampoCodigo::pedido() const
{
    const QString codigo = m_codigo->text();
    // Without a condition, code 12 becomes codigo='12' plus the signed-in church's code, both
    // through aspas.
    const QString condicao = m_config.condicao
        ? m_config.condicao(codigo)
        : QStringLiteral("codigo=") + aspas(codigo) + QStringLiteral(" and igreja=") + aspas(sessao().codigreja);
    return { m_config.tabela, m_config.colunaNome, condicao, m_config.decimais, m_config.tipos };
}

QString CampoCodigo::nomeLido() const
{
    const Tdata10::PedidoDados p = pedido();
    return data10->pegadados(p.tabela, p.colunas, p.condicao, p.decimais, p.tipos);
}

CampoCodigo::Conferencia CampoCodigo::conferencia() const
{
    const QString texto = m_codigo->text();
    // Pronta covers an empty field, a code already found, and a "none" code such as "1" listed in
    // nenhum.
    if (texto.isEmpty() || texto == m_confirmado || m_config.nenhum.contains(apara(texto)))
        return Conferencia::Pronta;
    // Letters are no code: the lookup they open on leaving the field was not used.
    const bool soDigitos = apara(semnumeros(texto)).isEmpty() && !apara(texto).isEmpty();
    return soDigitos ? Conferencia::Le : Conferencia::Recusa;
}

bool CampoCodigo::concluiConfere(const QString& nome)
{
    // An empty name means not found; the field stays unconfirmed.
    if (!nome.isEmpty()) {
        m_confirmado = m_codigo->text();
        if (m_nome)
            m_nome->setText(nome);
        return true;
    }
    aviso(QStringLiteral("Atenção"), m_config.mensagem);
    focaCampo(m_codigo);
    return false;
}

bool confereCodigos(QWidget* janela)
{
    // The codes to read go in one exchange, up to the first field refused
    // without reading; the fields then conclude in order, as one by one.
    const QList<CampoCodigo*> campos = janela->findChildren<CampoCodigo*>();
    // First pass: collect requests in child order, stopping at the first Recusa so nothing after
    // it is read.
    std::vector<Tdata10::PedidoDados> pedidos;
    for (CampoCodigo* c : campos) {
        const CampoCodigo::Conferencia conf = c->conferencia();
        if (conf == CampoCodigo::Conferencia::Recusa)
            break;
        if (conf == CampoCodigo::Conferencia::Le)
            pedidos.push_back(c->pedido());
    }
    // No exchange at all when every field is Pronta.
    const std::vector<QString> nomes = pedidos.empty() ? std::vector<QString>() : data10->pegadados(pedidos);
    // Names come back in request order, so lido pairs them with the Le fields met again in the
    // same order; conferencia has not changed between the passes. Example: A Le, B Pronta, C Le, D
    // Recusa: A gets nomes[0], C gets nomes[1], D gets an empty name and fails.
    size_t lido = 0;
    for (CampoCodigo* c : campos) {
        const CampoCodigo::Conferencia conf = c->conferencia();
        if (conf == CampoCodigo::Conferencia::Pronta)
            continue;
        // A Le field with no name left, or a Recusa field, concludes with an empty name and fails.
        const QString nome = conf == CampoCodigo::Conferencia::Le && lido < nomes.size() ? nomes[lido++] : QString();
        // Stops at the first failure; fields concluded before it keep their confirmation, so a
        // later save skips them.
        if (!c->concluiConfere(nome))
            return false;
    }
    return true;
}

void CampoCodigo::localiza(const QString& texto)
{
    if (!m_config.procura)
        return;
    // The window is parented to the field's top-level window.
    std::unique_ptr<JanelaProcura> janela = m_config.procura(m_codigo->window());
    janela->auxp->setText(texto);
    executaModal(janela.get());
    // The field takes ocod's text after the modal closes; its name is read when the field is left.
    m_codigo->setText(janela->ocod->text());
    janela.reset();
    m_codigo->setFocus();
}

void CampoCodigo::cadastra()
{
    if (!m_config.cadastro)
        return;
    std::unique_ptr<JanelaEdicao> janela = m_config.cadastro(m_codigo->window());
    // Opens the edit window for a new record that returns its code in codcad.
    janela->defineModo(Modo::InclusaoRetorno);
    executaModal(janela.get());
    m_codigo->setText(janela->codcad->text());
    janela.reset();
    m_codigo->setFocus();
}
