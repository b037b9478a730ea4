/*
 * Builds the dialog that the browse and lookup windows share from a register description, and
 * lists rows on the Consulta it is given. m_vista is the lookup's variant when procura is set,
 * while the filter text is built from the plain description. The constructor lays out the optional
 * filter box, the "Localizar" line, the row limit and the grid, then connects them. Each
 * non-spontaneous showing runs FormShow, which resets the order and runs BitBtn1Click. That call
 * joins the filter, " order by ", the order column, the direction and the limit into one
 * statement. Every query ends in atualizaLegenda, which sets the caption and then calls
 * depoisDeListar.
 */
#include "forms/janela_filtro.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "data/consulta.h"
#include "data/data10.h"
#include "data/sql.h"
#include "widgets/campos.h"
#include "widgets/grade.h"
#include "widgets/guarda.h"
#include "widgets/saida.h"

namespace {
// The spaces on both sides let the direction sit straight between the order column and the limit
// text; without the filter box the direction is empty instead.
const QString kAsc = QStringLiteral(" ASC ");
const QString kDesc = QStringLiteral(" DESC ");
// Written into Edit3 when it is built and again whenever the field is left empty.
const QString kLimitePadrao = QStringLiteral("100");
constexpr int kLarguraLimite = 60;
} // namespace

// m_ordem and m_direcao read m_vista, which is declared before them and so is already built when
// they are initialised.
JanelaFiltro::JanelaFiltro(const Cadastro& cadastro, bool procura, Consulta& consulta, QWidget* parent)
    : QDialog(parent)
    , m_cadastro(cadastro)
    , m_vista(procura ? vistaProcura(cadastro) : cadastro)
    , m_procura(procura)
    , m_consulta(consulta)
    , m_ordem(m_vista.ordemInicial)
    , m_direcao(m_vista.caixaFiltro ? kAsc : QString())
{
    setWindowTitle(m_vista.titulo);
    resize(m_vista.tamanho);

    auto* raiz = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    raiz->addLayout(topo);

    // Created in tab order: the focus chain follows creation.
    std::vector<QRadioButton*> escolhasAtivo;
    // Without the filter box, Edit2, BitBtn1, op, a1 to a3, pt1 to pt4 and Edit3 stay null or
    // empty, so later code checks Edit2 and Edit3 before using them.
    if (m_vista.caixaFiltro) {
        auto* caixaFiltro = new QVBoxLayout;
        topo->addLayout(caixaFiltro);
        auto* rotuloFiltro = new QLabel(m_vista.rotuloFiltro, this);
        Edit2 = cria<QLineEdit>(this, QStringLiteral("Edit2"));
        forcaMaiusculo(Edit2);
        rotuloFiltro->setBuddy(Edit2);
        BitBtn1 = cria<QPushButton>(this, QStringLiteral("BitBtn1"), QStringLiteral("&Filtrar"));
        caixaFiltro->addWidget(rotuloFiltro);
        caixaFiltro->addWidget(Edit2);
        caixaFiltro->addWidget(BitBtn1);
        caixaFiltro->addStretch();

        auto* caixaOpcoes = grupo(QStringLiteral("Opções de Filtro"), topo);
        auto* opcoes = new QVBoxLayout(caixaOpcoes);
        // One button per entry of m_vista.buscas, named op1, op2 and so on, so op[i] matches
        // buscas[i]; escolha() and BitBtn1Click rely on that index.
        for (size_t i = 0; i < m_vista.buscas.size(); ++i) {
            op.push_back(cria<QRadioButton>(caixaOpcoes, QStringLiteral("op%1").arg(i + 1), m_vista.buscas[i].legenda));
            opcoes->addWidget(op.back());
        }
        // Checking the first option means a search is chosen from the start whenever the
        // description has any.
        if (!op.empty())
            op.front()->setChecked(true);
        opcoes->addStretch();

        if (m_vista.ativo.existe) {
            auto* caixa = grupo(m_vista.ativo.titulo, topo);
            auto* l = new QVBoxLayout(caixa);
            // The three member pointers are filled in one loop; a2 and a3 stay null when the
            // description has no active group, which escolha() checks.
            QRadioButton** destinos[] = { &a1, &a2, &a3 };
            for (int i = 0; i < 3; ++i) {
                *destinos[i]
                    = cria<QRadioButton>(caixa, QStringLiteral("a%1").arg(i + 1), m_vista.ativo.legendas.value(i));
                l->addWidget(*destinos[i]);
                escolhasAtivo.push_back(*destinos[i]);
            }
            l->addStretch();
            a1->setChecked(true);
        }

        {
            auto* caixa = grupo(QStringLiteral("Localizar Filtro"), topo);
            auto* l = new QVBoxLayout(caixa);
            pt1 = cria<QRadioButton>(caixa, QStringLiteral("pt1"), QStringLiteral("no INICIO"));
            pt2 = cria<QRadioButton>(caixa, QStringLiteral("pt2"), QStringLiteral("no FIM"));
            pt3 = cria<QRadioButton>(caixa, QStringLiteral("pt3"), QStringLiteral("QUALQUER PARTE"));
            pt4 = cria<QRadioButton>(caixa, QStringLiteral("pt4"), QStringLiteral("EXATO"));
            for (QRadioButton* r : { pt1, pt2, pt3, pt4 })
                l->addWidget(r);
            l->addStretch();
            // "QUALQUER PARTE" is the default; escolha() sets casamento only for pt1, pt2 and pt4,
            // so this choice keeps EscolhaFiltro's default match.
            pt3->setChecked(true);
        }
    }
    // Built whether or not the filter box exists, so areaExtra() never returns null.
    m_extra = new QHBoxLayout;
    topo->addLayout(m_extra);
    topo->addStretch();

    auto* linhaLocalizar = new QHBoxLayout;
    raiz->addLayout(linhaLocalizar);
    auto* rotuloLocalizar = new QLabel(m_vista.rotuloLocalizar, this);
    Edit1 = cria<QLineEdit>(this, QStringLiteral("Edit1"));
    forcaMaiusculo(Edit1);
    rotuloLocalizar->setBuddy(Edit1);
    linhaLocalizar->addWidget(rotuloLocalizar);
    linhaLocalizar->addWidget(Edit1, 1);
    if (m_vista.caixaFiltro) {
        auto* rotuloLimite = new QLabel(QStringLiteral("Limite:"), this);
        Edit3 = cria<QLineEdit>(this, QStringLiteral("Edit3"), kLimitePadrao);
        Edit3->setFixedWidth(kLarguraLimite);
        rotuloLimite->setBuddy(Edit3);
        linhaLocalizar->addSpacing(20);
        linhaLocalizar->addWidget(rotuloLimite);
        linhaLocalizar->addWidget(Edit3);
    }

    DBGrid1 = cria<GradeConsulta>(this, QStringLiteral("DBGrid1"), &m_consulta, m_vista.colunas);
    raiz->addWidget(DBGrid1, 1);

    m_botoes = new QHBoxLayout;
    raiz->addLayout(m_botoes);

    enterAvanca(this);

    if (m_vista.caixaFiltro) {
        liga(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
        liga(DBGrid1, &GradeConsulta::tituloClicado, this, [this](int coluna) { DBGrid1TitleClick(coluna); });
        // After any option or placement choice, the focus returns to the filter field so the text
        // can be typed next.
        std::vector<QRadioButton*> todas = op;
        todas.insert(todas.end(), { pt1, pt2, pt3, pt4 });
        for (QRadioButton* r : todas)
            liga(r, &QRadioButton::clicked, this, [this] { Edit2->setFocus(); });
        for (QRadioButton* r : escolhasAtivo)
            liga(r, &QRadioButton::clicked, this, [this] {
                // An active-group choice with refiltra set runs the filter again at once instead
                // of only moving the focus.
                if (m_vista.ativo.refiltra)
                    BitBtn1Click();
                else
                    Edit2->setFocus();
            });
        // An emptied limit field gets the default back, so the next run still has a limit.
        aoSair(Edit3, [this] {
            if (Edit3->text().isEmpty())
                Edit3->setText(kLimitePadrao);
        });
    }
    // Each keystroke moves the current row to the first match on campoLocalizar; empty text or an
    // empty list does nothing.
    liga(Edit1, &QLineEdit::textChanged, this, [this](const QString& texto) {
        if (!texto.isEmpty() && !m_consulta.isEmpty())
            m_consulta.locate(m_vista.campoLocalizar, texto, true, false);
    });
    // Leaving the field clears it, so the next search starts from nothing.
    aoSair(Edit1, [this] { Edit1->clear(); });
}

QGroupBox* JanelaFiltro::grupo(const QString& titulo, QBoxLayout* destino)
{
    auto* g = new QGroupBox(titulo, this);
    destino->addWidget(g);
    return g;
}

// Returns a default EscolhaFiltro when there is no filter box. The op loop keeps the index of the
// checked button. The op buttons share one group box, so at most one of them is checked.
EscolhaFiltro JanelaFiltro::escolha() const
{
    EscolhaFiltro e;
    if (!m_vista.caixaFiltro)
        return e;
    for (size_t i = 0; i < op.size(); ++i)
        if (op[i]->isChecked())
            e.busca = static_cast<int>(i);
    if (a2 && a2->isChecked())
        e.ativo = 1;
    else if (a3 && a3->isChecked())
        e.ativo = 2;
    if (pt1->isChecked())
        e.casamento = Casamento::NoInicio;
    else if (pt2->isChecked())
        e.casamento = Casamento::NoFim;
    else if (pt4->isChecked())
        e.casamento = Casamento::Exato;
    e.texto = Edit2->text();
    return e;
}

// Passes the plain description and the procura flag, not m_vista, to the free function of the same
// name.
QString JanelaFiltro::textoFiltro() const
{
    return ::textoFiltro(m_cadastro, m_procura, escolha());
}

// Order and direction are reset because title clicks during an earlier showing may have changed
// them.
void JanelaFiltro::FormShow()
{
    m_ordem = m_vista.ordemInicial;
    m_direcao = m_vista.caixaFiltro ? kAsc : QString();
    DBGrid1->modelo()->defineNegrito(m_vista.negrito);
    BitBtn1Click();
    if (Edit2)
        Edit2->setFocus();
}

void JanelaFiltro::BitBtn1Click()
{
    if (m_vista.verificaConexao)
        data10->c_agora();
    // The list is closed and cleared before anything else.
    m_consulta.close();
    m_consulta.clear();
    // A limit that is no number stops here: nothing is sent, the list stays
    // closed and the caption says so.
    atualizaLegenda();
    const QString limite = Edit3 ? limiteSql(Edit3->text()) : QString();
    m_filtro = textoFiltro();
    m_limite = limite;
    const int busca = escolha().busca;
    // With filtroDefineOrdem, the chosen search brings its own order: choosing op2 orders by
    // buscas[1].ordem. The range check keeps an index outside the list from being used.
    if (m_vista.filtroDefineOrdem && busca >= 0 && busca < static_cast<int>(m_vista.buscas.size()))
        m_ordem = m_vista.buscas[static_cast<size_t>(busca)].ordem;
    // With the filter F, the order column nome and the limit L, this sends F + " order by nome ASC
    // " + L.
    rodaLista(m_filtro + QStringLiteral(" order by ") + m_ordem + m_direcao + m_limite);
    // Only the field is cleared; the filter text stays in m_filtro for later title clicks.
    if (Edit2)
        Edit2->clear();
    DBGrid1->setFocus();
}

void JanelaFiltro::DBGrid1TitleClick(int coluna)
{
    DBGrid1->modelo()->defineNegrito(coluna);
    // ASC flips to DESC, while DESC or an empty direction becomes ASC, so the first click without
    // the filter box orders ascending.
    m_direcao = m_direcao == kAsc ? kDesc : kAsc;
    m_ordem = DBGrid1->campo(coluna);
    // Without a filter that ran there is no statement to order.
    if (m_filtro.isEmpty())
        return;
    rodaLista(m_filtro + QStringLiteral(" order by ") + m_ordem + m_direcao + m_limite);
}

void JanelaFiltro::rodaLista(const QString& sql)
{
    m_consulta.abre(sql);
    atualizaLegenda();
}

// With the legend X and 25 rows, the caption reads "X = 25".
void JanelaFiltro::atualizaLegenda()
{
    setWindowTitle(m_vista.legenda + QStringLiteral(" = ") + QString::number(m_consulta.recordCount()));
    depoisDeListar();
}

void JanelaFiltro::atualizaLista()
{
    // A list emptied by a reconnection is read again as well.
    if (m_consulta.isOpen() || m_consulta.descartada())
        m_consulta.refresh();
    atualizaLegenda();
}

void JanelaFiltro::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // Spontaneous show events come from the window system, for example restoring a minimised
    // window, so they do not run the filter again.
    if (!evento->spontaneous())
        protegido([this] { FormShow(); });
}
