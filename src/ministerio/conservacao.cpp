/*
 * Lists the newly baptized active members of the signed-in church, for follow-up, in a read-only
 * grid. The constructor builds a filter row, two option boxes with a row limit, the grid and an
 * exit button. On the first show the program itself triggers, and on each "&Filtrar", BitBtn1Click
 * reads the church's conservation days. It turns the radio choices into a search column and a
 * match mode, runs sqlConservacao on the shared data module and turns each record into a row with
 * linhaConservacao. The grid is rebuilt from scratch each time, and the window title is replaced
 * with the member count.
 */
#include "ministerio/conservacao.h"

#include <array>

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "data/ambiente.h"
#include "data/data10.h"
#include "data/sessao.h"
#include "data/sql.h"
#include "data/texto.h"
#include "ministerio/textos.h"
#include "widgets/campos.h"
#include "widgets/grade_codigo.h"
#include "widgets/guarda.h"
#include "widgets/saida.h"

namespace {

// Row limit put back whenever the limit field is found empty, both on leaving the field and at
// each listing.
const QString kLimitePadrao = QStringLiteral("100");
// Row height in pixels, tall enough for cells that join three and five lines with kQuebra.
constexpr int kAlturaLinha = 80;
const QString kQuebra = QStringLiteral("\r\n");

// One search choice: the radio caption, the column the filter text is matched against, and the
// order by list. Its index in kBuscas is the busca value that BitBtn1Click derives from op1..op3.
struct BuscaConservacao {
    const char* legenda;
    const char* coluna;
    const char* ordem;
};
// Searching by family orders by family and then by name, so members of one family stay together.
const std::array<BuscaConservacao, 3> kBuscas { { { "por NOME", "a.nome", "a.nome" },
    { "por FAMÍLIA", "b.descricao", "b.descricao,a.nome" }, { "por CÓDIGO", "a.codigo", "a.codigo" } } };

} // namespace

QStringList linhaConservacao(const MembroConservacao& m, const QDate& hoje)
{
    // The months and the age are computed from the parsed dates, while the cells still show the
    // date texts as they were read.
    const QDate batismo = leData(m.batismo);
    const QString idade = idadeEm(leData(m.nascimento), hoje);
    // Example: if mesesEntre gives 14, the third cell is the baptism text, a line break and "14
    // meses". An empty last presence shows "Nenhuma Anotação" instead.
    return {
        m.codigo,
        "Nome: " + m.nome + kQuebra + "Fone Res: " + m.telefone + " Fone Cel: " + m.celular + kQuebra
            + "Endereço: " + m.endereco + " - " + m.bairro,
        m.batismo + kQuebra + QString::number(mesesEntre(batismo, hoje)) + " meses",
        idade.isEmpty() ? QString() : m.nascimento + kQuebra + idade + " anos",
        m.familia,
        "Classe ES: " + m.classe + kQuebra + "Última Presença ES: "
            + (m.ultimaPresenca.isEmpty() ? QStringLiteral("Nenhuma Anotação") : m.ultimaPresenca) + kQuebra
            + "Última Visita: " + kQuebra + "Pequeno Grupo: " + kQuebra + "Cargos e Funções: ",
    };
}

// Keeps only members of igreja with ativo "S" and batizado "SIM" whose baptism is on or after
// inicio, sent as yyyy-MM-dd. The chosen column is followed by whatever textoCasamento builds from
// the text, and limiteSql appends the row cap.
QString sqlConservacao(const QString& igreja, const QDate& inicio, int busca, Casamento casamento, const QString& texto,
    const QString& limite)
{
    // at() throws std::out_of_range for a busca outside 0..2 rather than reading past the array.
    const BuscaConservacao& b = kBuscas.at(static_cast<size_t>(busca));
    // The latest roll call of each member rides in the same statement.
    return QStringLiteral("select a.Codigo,a.nome,a.celular,a.comercial,a.email,a.ativo,a.databatismo,a.nascimento,")
        + " b.descricao,b.telefone,b.endereco,b.bairro, " + " c.descricao as aclasse,"
        + " (select e.datamov from lista_es d left join chamada_es e on d.chamada=e.codigo"
        + " where d.aluno=a.codigo order by e.datamov desc limit 0,1) as ultimapresenca"
        + " from membro a left join familia b on a.familia=b.codigo left join classe c on a.classe=c.codigo"
        + " where (" + " (a.igreja=" + aspas(igreja) + ") and " + " (a.ativo=" + aspas("S") + ") and "
        + " (a.batizado=" + aspas("SIM") + ") and " + " (a.databatismo>=" + aspas(inicio.toString("yyyy-MM-dd"))
        + ") and " + "(" + QLatin1String(b.coluna) + textoCasamento(casamento, texto) + "))" + " order by "
        + QLatin1String(b.ordem) + limiteSql(limite);
}

Tfrmconservacao::Tfrmconservacao(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmconservacao"));
    setWindowTitle(QStringLiteral("Conservação"));
    resize(1100, 600);
    auto* raiz = new QVBoxLayout(this);

    auto* filtro = new QHBoxLayout;
    raiz->addLayout(filtro);
    auto* rotulo = new QLabel(QStringLiteral("Filtro:"), this);
    Edit2 = cria<QLineEdit>(this, QStringLiteral("Edit2"));
    rotulo->setBuddy(Edit2);
    BitBtn1 = cria<QPushButton>(this, QStringLiteral("BitBtn1"), QStringLiteral("&Filtrar"));
    filtro->addWidget(rotulo);
    filtro->addWidget(Edit2, 1);
    filtro->addWidget(BitBtn1);

    auto* opcoes = new QHBoxLayout;
    raiz->addLayout(opcoes);
    // Each group box gets its own layout, and addWidget on that layout reparents the radios into
    // the box, so op1..op3 and pt1..pt4 are exclusive only within their own box.
    auto grupo = [&](const QString& titulo) {
        auto* g = new QGroupBox(titulo, this);
        auto* l = new QHBoxLayout(g);
        opcoes->addWidget(g);
        return l;
    };
    QHBoxLayout* busca = grupo(QStringLiteral("Opções de Filtro"));
    op1 = cria<QRadioButton>(this, QStringLiteral("op1"), QString::fromUtf8(kBuscas[0].legenda));
    op2 = cria<QRadioButton>(this, QStringLiteral("op2"), QString::fromUtf8(kBuscas[1].legenda));
    op3 = cria<QRadioButton>(this, QStringLiteral("op3"), QString::fromUtf8(kBuscas[2].legenda));
    for (QRadioButton* r : { op1, op2, op3 })
        busca->addWidget(r);
    // Defaults are a search by name and, below, a match anywhere in the text.
    op1->setChecked(true);
    QHBoxLayout* posicao = grupo(QStringLiteral("Posição"));
    pt1 = cria<QRadioButton>(this, QStringLiteral("pt1"), QStringLiteral("no INICIO"));
    pt2 = cria<QRadioButton>(this, QStringLiteral("pt2"), QStringLiteral("no FIM"));
    pt3 = cria<QRadioButton>(this, QStringLiteral("pt3"), QStringLiteral("QUALQUER PARTE"));
    pt4 = cria<QRadioButton>(this, QStringLiteral("pt4"), QStringLiteral("EXATO"));
    for (QRadioButton* r : { pt1, pt2, pt3, pt4 })
        posicao->addWidget(r);
    pt3->setChecked(true);
    auto* rotuloLimite = new QLabel(QStringLiteral("Limite:"), this);
    Edit3 = cria<QLineEdit>(this, QStringLiteral("Edit3"), kLimitePadrao);
    Edit3->setFixedWidth(60);
    rotuloLimite->setBuddy(Edit3);
    opcoes->addWidget(rotuloLimite);
    opcoes->addWidget(Edit3);
    opcoes->addStretch();

    grade = cria<GradeCodigo>(this, QStringLiteral("grade"));
    grade->defineColunas({ { "Código", 55, Qt::AlignCenter }, { "Membro", 340 }, { "Batismo", 85, Qt::AlignCenter },
        { "Aniversário", 85, Qt::AlignCenter }, { "Família", 170 }, { "Atividades", 300 } });
    grade->defineAlturaLinhas(kAlturaLinha);
    grade->defineSelecaoLinhas(true);
    raiz->addWidget(grade, 1);

    auto* botoes = new QHBoxLayout;
    raiz->addLayout(botoes);
    botoes->addStretch();
    BitBtn2 = cria<QPushButton>(this, QStringLiteral("BitBtn2"), QStringLiteral("&Sair"));
    botoes->addWidget(BitBtn2);

    enterAvanca(this);
    // BitBtn1Click repeats this check, because the listing also runs from showEvent.
    aoSair(Edit3, [this] {
        if (Edit3->text().isEmpty())
            Edit3->setText(kLimitePadrao);
    });
    liga(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    liga(BitBtn2, &QPushButton::clicked, this, [this] { close(); });
}

void Tfrmconservacao::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // Spontaneous show events come from the window system, for instance on restoring a minimized
    // window. Those, and every show after the first listing, skip it, so the automatic listing
    // happens once.
    if (evento->spontaneous() || m_listado)
        return;
    m_listado = true;
    protegido([this] { BitBtn1Click(); });
    Edit2->setFocus();
}

void Tfrmconservacao::BitBtn1Click()
{
    // The guard on BitBtn1 lives until the function returns, on every exit path.
    const Desabilita desabilitado(BitBtn1);
    if (Edit3->text().isEmpty())
        Edit3->setText(kLimitePadrao);
    const QString igreja = sessao().codigreja;
    data10->c_agora();
    // A church without a number of days lists from today on, and says so.
    bool temDias = false;
    // dias_conservacao is read for this church with "0" as its default. toInt leaves temDias false
    // only when the text after apara is not a whole number, and 0 days are then used.
    const int dias = apara(data10->pegadados(QStringLiteral("igreja"), QStringLiteral("dias_conservacao"),
                               "codigo=" + aspas(igreja), QStringLiteral("0"), QStringLiteral("T")))
                         .toInt(&temDias);
    const QDate hoje = relogio::hoje();
    const int busca = op2->isChecked() ? 1 : op3->isChecked() ? 2 : 0;
    const Casamento casamento = pt1->isChecked() ? Casamento::NoInicio
        : pt2->isChecked()                       ? Casamento::NoFim
        : pt4->isChecked()                       ? Casamento::Exato
                                                 : Casamento::QualquerParte;
    Consulta& q = data10->mypresente;
    // Example: dias 30 gives an inicio 30 days before today, so members baptized from then up to
    // today are listed. The search column and match mode come from the radios, and the text and
    // limit come from the two fields.
    q.abre(sqlConservacao(igreja, hoje.addDays(-(temDias ? dias : 0)), busca, casamento, Edit2->text(), Edit3->text()));

    ModeloGradeCodigo* m = grade->modelo();
    m->limpaLinhas();
    for (int i = 0; i < q.recordCount(); ++i) {
        q.setRecNo(i);
        // Only one descricao is selected, the family's, so it is taken as familia. telefone,
        // endereco and bairro also come from the family row; only celular is the member's own.
        const MembroConservacao membro {
            .codigo = q.texto(QStringLiteral("Codigo")),
            .nome = q.texto(QStringLiteral("nome")),
            .celular = q.texto(QStringLiteral("celular")),
            .telefone = q.texto(QStringLiteral("telefone")),
            .endereco = q.texto(QStringLiteral("endereco")),
            .bairro = q.texto(QStringLiteral("bairro")),
            .batismo = q.texto(QStringLiteral("databatismo")),
            .nascimento = q.texto(QStringLiteral("nascimento")),
            .familia = q.texto(QStringLiteral("descricao")),
            .classe = q.texto(QStringLiteral("aclasse")),
            .ultimaPresenca = q.texto(QStringLiteral("ultimapresenca")),
        };
        const int linha = m->adicionaLinha(linhaConservacao(membro, hoje));
        // The code cell of every row gets a red background.
        m->defineFundo(linha, 0, Qt::red);
    }
    QString legenda = QStringLiteral("Membros = ") + QString::number(m->rowCount());
    if (!temDias)
        legenda += QStringLiteral("  (igreja sem dias de conservação: 0 dias)");
    // The count replaces the "Conservação" title set in the constructor.
    setWindowTitle(legenda);
    // The filter text is cleared after each listing, so a second click without typing lists with
    // an empty filter.
    Edit2->clear();
}
