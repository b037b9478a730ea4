/*
 * Builds an edit window from an Edicao description: the constructor creates one control per
 * DefCampo through criaCampo, places it in the base grid or in a tab page's own grid, chains the
 * tab order, and keeps each Referencia field with its read-only name box. limpaCampos, mostrar and
 * mostraCodigo walk m_edicao.campos and reach each control by name through m_campos. Both
 * statements come from ::sqlInclusao and ::sqlAlteracao, which pull every value through valorDe.
 * The FabricaPeca callbacks run last, once every field exists.
 */
#include "forms/edicao_declarada.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include "data/ambiente.h"
#include "data/data10.h"
#include "data/sessao.h"
#include "data/sql.h"
#include "data/texto.h"
#include "forms/tamanhos.h"
#include "widgets/campos.h"

namespace {
using Tipo = TipoCampo::Tipo;

// Field types whose line edit takes its length limit from the column width; Senha answers at once,
// the other four by the list, and every other type gets no limit.
bool limitavel(Tipo t)
{
    if (t == Tipo::Senha)
        return true;
    return t == Tipo::Texto || t == Tipo::Minusculo || t == Tipo::Livre || t == Tipo::Referencia;
}

// Default text for a field with an Origem: the session's church district, city or state, or
// today's date; Nenhuma gives an empty string.
QString valorDeOrigem(Origem origem)
{
    const Sessao& s = sessao();
    switch (origem) {
    case Origem::BairroIgreja:
        return s.bairroigreja;
    case Origem::CidadeIgreja:
        return s.cidadeigreja;
    case Origem::EstadoIgreja:
        return s.estadoigreja;
    case Origem::Hoje:
        return relogio::hojeTexto();
    case Origem::Nenhuma:
        break;
    }
    return {};
}
} // namespace

EdicaoDeclarada::EdicaoDeclarada(const Cadastro& cadastro, const Edicao& edicao, QWidget* parent)
    : JanelaEdicao(cadastro, parent)
    , m_edicao(edicao)
{
    // Tabs in the order given, then as they first appear; a window without
    // tabs lays its fields beside their labels, a tabbed one under them.
    QStringList ordem = m_edicao.abas;
    // Example: abas {"Geral"} with fields on "Dados", "Geral", "Dados" gives ordem Geral, Dados,
    // because contains skips repeats and the given order comes first.
    for (const DefCampo& d : m_edicao.campos)
        if (!d.lugar.aba.isEmpty() && !ordem.contains(d.lugar.aba))
            ordem << d.lugar.aba;
    for (const QString& aba : ordem) {
        // The tab widget is made only on the first tab, so a window whose fields name no tab keeps
        // m_abas null and uses the base grid alone; FormActivate and limpaCampos test for null.
        if (!m_abas) {
            m_abas = cria<QTabWidget>(this, QStringLiteral("PageControl1"));
            grade()->addWidget(m_abas, 0, 0);
        }
        auto* pagina = new QWidget;
        m_abas->addTab(pagina, aba);
        // Each page owns a grid keyed by tab name; pagina, poe and showEvent find the tabs through
        // this map.
        m_grades[aba] = new QGridLayout(pagina);
    }
    auto& grades = m_grades;

    QWidget* anterior = nullptr;
    // Links each control after the previous one, so Tab follows the order of m_edicao.campos;
    // anterior ends on the last control.
    auto encadeia = [&](QWidget* w) {
        if (anterior)
            setTabOrder(anterior, w);
        anterior = w;
    };
    for (const DefCampo& d : m_edicao.campos) {
        // A field without a tab goes to the base grid; every non-empty tab name was collected into
        // ordem above, so its grid exists.
        QGridLayout* g = d.lugar.aba.isEmpty() ? nullptr : grades[d.lugar.aba];
        QWidget* pai = g ? g->parentWidget() : this;
        auto novo = criaCampo(d, pai, d.padrao);
        QWidget* w = novo->controle();
        // In a tab each logical row takes two grid rows, label above control: linha 1 puts the
        // label in row 2 and the control in row 3, same column and span.
        auto poe = [&](QWidget* controle, const QString& rotulo, int coluna, int largura) {
            if (!g) {
                this->campo(d.lugar.linha, coluna, rotulo, controle, largura);
                return;
            }
            // A Marca field gets no separate label; its caption is left to its own control.
            if (d.tipo.tipo != Tipo::Marca && !rotulo.isEmpty()) {
                auto* r = new QLabel(rotulo, pai);
                r->setBuddy(controle);
                g->addWidget(r, 2 * d.lugar.linha, coluna, 1, largura);
            }
            g->addWidget(controle, 2 * d.lugar.linha + 1, coluna, 1, largura);
        };
        poe(w, d.tipo.tipo == Tipo::Marca ? QString() : d.rotulo, d.lugar.coluna, d.lugar.largura);
        encadeia(w);
        if (d.tipo.tipo == Tipo::Referencia) {
            auto* nome = cria<QLineEdit>(pai, d.tipo.nomeAoLado);
            nome->setReadOnly(true);
            nome->setFocusPolicy(Qt::NoFocus);
            // The name box takes the column right after the code: three columns wide in a tab, one
            // in the base grid, where JanelaEdicao::campo doubles columns; coluna 0, largura 1 in
            // a tab gives column 1, span 3.
            poe(nome, d.tipo.rotuloNome, d.lugar.coluna + d.lugar.largura, g ? 3 : 1);
            // Only the first name column is read: a colunaNome of "nome|apelido" reads "nome".
            const ConfigCampoCodigo config = d.tipo.referencia();
            m_referencias.push_back(
                // The name beside is the first column the field reads (a member's "nome").
                { new CampoCodigo(qobject_cast<QLineEdit*>(w), nome, config), config.tabela,
                    config.colunaNome.section(QLatin1Char('|'), 0, 0) });
        }
        // Only line edits get the required-field check and the width limit; confere checks
        // required fields in the order they were registered here.
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            if (!d.obrigatorio.isEmpty())
                obrigatorio(e, d.obrigatorio);
            if (limitavel(d.tipo.tipo) && !d.coluna.isEmpty())
                limitaPelaColuna(e, cadastro.tabela, d.coluna);
        }
        // A plain-text note is not cut while typing; its byte limit is checked at save time by
        // confereCampos.
        if (auto* m = qobject_cast<QPlainTextEdit*>(w); m && !d.coluna.isEmpty())
            limitaTexto(m, cadastro.tabela, d.coluna);
        // Later lookups (campo, controle, valorDe) find fields by this name.
        m_campos.emplace(d.nome, std::move(novo));
    }
    // Four equal stretch columns per tab grid, so columns 0 to 3 share the page width evenly.
    for (auto& [nome, g] : grades)
        for (int c = 0; c < 4; ++c)
            g->setColumnStretch(c, 1);
    // After the last field Tab goes to Gravar, then Sair; skipped when there is no field.
    if (anterior) {
        setTabOrder(anterior, BitBtn1);
        setTabOrder(BitBtn1, BitBtn2);
    }
    // Runs after all fields exist so a piece can look them up; each piece joins the window through
    // the PecaEdicao constructor.
    for (const FabricaPeca& fabrica : m_edicao.pecas)
        fabrica(*this);
}

// nullptr for a name that has no tab, including the empty name.
QWidget* EdicaoDeclarada::pagina(const QString& aba) const
{
    const auto it = m_grades.find(aba);
    return it == m_grades.end() ? nullptr : it->second->parentWidget();
}

// Without tabs, an unlabelled control spans both columns of its slot: coluna 1, largura 2 gives
// grid column 2, span 4.
void EdicaoDeclarada::poe(const QString& aba, const Lugar& lugar, const QString& rotulo, QWidget* controle, bool estica)
{
    if (aba.isEmpty()) {
        // A window without tabs: beside its label, as its fields are.
        if (!rotulo.isEmpty())
            campo(lugar.linha, lugar.coluna, rotulo, controle, lugar.largura);
        else
            grade()->addWidget(controle, lugar.linha, 2 * lugar.coluna, 1, 2 * lugar.largura);
        return;
    }
    // at() throws std::out_of_range when aba is not one of the window's tabs.
    QGridLayout* g = m_grades.at(aba);
    if (!rotulo.isEmpty()) {
        auto* r = new QLabel(rotulo, g->parentWidget());
        r->setBuddy(controle);
        g->addWidget(r, 2 * lugar.linha, lugar.coluna, 1, lugar.largura);
    }
    g->addWidget(controle, 2 * lugar.linha + 1, lugar.coluna, 1, lugar.largura);
    // A stretched row also stops showEvent from adding its own stretch to this tab.
    if (estica)
        g->setRowStretch(2 * lugar.linha + 1, 1);
}

// A tab whose rows were not given the spare height keeps its fields at the top.
void EdicaoDeclarada::showEvent(QShowEvent* evento)
{
    // Done once, at the first showing, so controls added with poe after construction are counted;
    // a tab with no stretched row gets an empty stretch row past its last one.
    if (!m_esticado) {
        m_esticado = true;
        for (auto& [nome, g] : m_grades) {
            bool esticada = false;
            for (int r = 0; r < g->rowCount(); ++r)
                esticada = esticada || g->rowStretch(r) > 0;
            if (!esticada)
                g->setRowStretch(g->rowCount(), 1);
        }
    }
    JanelaEdicao::showEvent(evento);
}

// Every showing starts on the first tab.
void EdicaoDeclarada::FormActivate()
{
    // The tab is reset before the base activation loads or clears the fields.
    if (m_abas)
        m_abas->setCurrentIndex(0);
    JanelaEdicao::FormActivate();
}

// nullptr when no field has that name.
CampoEdicao* EdicaoDeclarada::campo(const QString& nome) const
{
    const auto it = m_campos.find(nome);
    return it == m_campos.end() ? nullptr : it->second.get();
}

// Order matters: limpa empties, a Codigo field then shows "0", and an Origem value overwrites
// whatever came before.
void EdicaoDeclarada::limpaCampos()
{
    if (m_abas)
        m_abas->setCurrentIndex(0);
    for (const DefCampo& d : m_edicao.campos) {
        // Every described field was stored in m_campos by the constructor, so the lookup finds
        // one.
        CampoEdicao* c = campo(d.nome);
        c->limpa();
        if (d.tipo.tipo == Tipo::Codigo)
            c->defineValor(QStringLiteral("0"));
        if (d.origem != Origem::Nenhuma)
            c->defineValor(valorDeOrigem(d.origem));
        if (d.tipo.tipo == Tipo::Referencia)
            if (auto* nome = findChild<QLineEdit*>(d.tipo.nomeAoLado))
                nome->clear();
    }
}

// Only fields with a column are loaded from mymostra; the others keep what limpar left.
void EdicaoDeclarada::mostrar()
{
    const Consulta& mymostra = data10->mymostra;
    for (const DefCampo& d : m_edicao.campos)
        if (!d.coluna.isEmpty())
            campo(d.nome)->defineValor(mymostra.texto(d.coluna));
    // The names beside the codes, as the register's own rows name them, and
    // the register's extra reads, in one exchange.
    std::vector<Tdata10::PedidoCampos> pedidos = leiturasExtras();
    // Counted before the name reads are added, so the answers split cleanly: with 2 extras and 3
    // names, lidos[0..1] go to extrasLidos and lidos[2..4] to the name boxes in order.
    const size_t extras = pedidos.size();
    std::vector<QLineEdit*> nomes;
    std::vector<QString> colunasNome;
    // A reference without a name box is skipped; one with an empty code has its name cleared and
    // asks nothing.
    for (const auto& [codigo, tabela, colunaNome] : m_referencias) {
        const QString c = codigo->codigo()->text();
        if (!codigo->nome())
            continue;
        codigo->nome()->clear();
        if (c.isEmpty())
            continue;
        pedidos.push_back({ tabela, { colunaNome }, QStringLiteral("codigo=") + aspas(c) });
        nomes.push_back(codigo->nome());
        colunasNome.push_back(colunaNome);
    }
    // No extras and no codes: no exchange with the server.
    if (pedidos.empty())
        return;
    std::vector<QHash<QString, QString>> lidos = data10->pegacampos(pedidos);
    // Pads the answers to one per request, so a short reply leaves empty hashes and the names
    // become empty instead of reading past the end.
    lidos.resize(pedidos.size());
    for (size_t i = 0; i < nomes.size(); ++i)
        nomes[i]->setText(apara(lidos[extras + i].value(colunasNome[i])));
    if (extras > 0)
        extrasLidos({ lidos.begin(), lidos.begin() + static_cast<std::ptrdiff_t>(extras) });
}

// The new code also goes into the hidden codcad and every Codigo field.
QString EdicaoDeclarada::gravaInclusao()
{
    const QString novo = JanelaEdicao::gravaInclusao();
    codcad->setText(novo);
    mostraCodigo(novo);
    return novo;
}

// Matches the column case-insensitively and cleans the label: "&Descrição: " becomes "Descrição";
// an empty or unknown column gives an empty string, which BitBtn1Click takes as no label.
QString EdicaoDeclarada::rotuloDaColuna(const QString& coluna) const
{
    for (const DefCampo& d : m_edicao.campos)
        if (!coluna.isEmpty() && d.coluna.compare(coluna, Qt::CaseInsensitive) == 0) {
            QString r = d.rotulo;
            r.remove(QLatin1Char('&'));
            while (r.endsWith(QLatin1Char(':')) || r.endsWith(QLatin1Char(' ')))
                r.chop(1);
            return r;
        }
    return {};
}

void EdicaoDeclarada::mostraCodigo(const QString& codigo)
{
    for (const DefCampo& d : m_edicao.campos)
        if (d.tipo.tipo == Tipo::Codigo)
            campo(d.nome)->defineValor(codigo);
}

// nullptr when foco names no field; FormActivate then sets no focus.
QWidget* EdicaoDeclarada::campoInicial() const
{
    CampoEdicao* c = campo(m_edicao.foco);
    return c ? c->controle() : nullptr;
}

// A Campo source naming no field gives an empty ValorSql; a DataId source passes the hidden record
// date through datasql.
ValorSql EdicaoDeclarada::valorDe(const Fonte& fonte) const
{
    switch (fonte.de) {
    case Fonte::De::Campo: {
        const CampoEdicao* c = campo(fonte.texto);
        return c ? ValorSql { c->valor(), c->bare() } : ValorSql {};
    }
    case Fonte::De::Fixo:
        return { fonte.texto };
    case Fonte::De::Igreja:
        return { sessao().codigreja };
    case Fonte::De::DataId:
        return { datasql(adataID->text()) };
    case Fonte::De::HoraId:
        return { ahoraID->text() };
    case Fonte::De::Usuario:
        return { sessao().codusuario };
    case Fonte::De::Calculado:
        return valorCalculado(fonte.texto);
    }
    return {};
}

// No rule by default, so a calculado source gives an empty value unless a subclass overrides this.
ValorSql EdicaoDeclarada::valorCalculado(const QString& nome) const
{
    (void)nome;
    return {};
}

// The lambda lets the free function read each source through this window's valorDe.
QString EdicaoDeclarada::sqlInclusao() const
{
    return ::sqlInclusao(m_edicao.escrita, m_edicao.campos, [this](const Fonte& f) { return valorDe(f); });
}

// Same as inclusion, plus the record's key from chave().
QString EdicaoDeclarada::sqlAlteracao() const
{
    return ::sqlAlteracao(
        m_edicao.escrita, m_edicao.campos, [this](const Fonte& f) { return valorDe(f); }, chave());
}
