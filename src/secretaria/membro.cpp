/*
 * Declares the members register and builds its edit and browse windows from field declarations.
 * The edit window's fields are camposPessoais plus the class, notes and instructor fields added in
 * edicaoMembro. Tfrmcadmembro then finds each control by its field name and adds the photo tab
 * (AbaFoto), the attendance grid and the positions tab (AbaCargos). The attendance and positions
 * grids show the shared data10 queries mypresente and myfuncao. Each is read when its tab comes to
 * front and closed when the fields are cleared, and a member not yet saved is asked for as code
 * "0".
 */
#include "secretaria/membro.h"

#include <vector>

#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "data/data10.h"
#include "data/interacao.h"
#include "data/sql.h"
#include "data/texto.h"
#include "secretaria/captura.h"
#include "secretaria/cargo.h"
#include "secretaria/editaimg.h"
#include "secretaria/familia.h"
#include "secretaria/foto.h"
#include "secretaria/profissao.h"
#include "widgets/campo_data.h"
#include "widgets/campo_telefone.h"
#include "widgets/campos.h"
#include "widgets/dialogos.h"
#include "widgets/grade.h"
#include "widgets/guarda.h"

namespace {

// The tab titles do two jobs: they are the first member of each field placement, and they are the
// texts compared with tabText in the tab-change handlers. Each one must therefore match its entry
// in e.abas exactly, or fields land nowhere and lists are never read.
const QString kObrigatorio = QStringLiteral("Campo Obrigatório!");
const QString kAtencao = QStringLiteral("Atenção");
// The kind given to AbaFoto for the photos of this window.
const QString kTipoMembro = QStringLiteral("1");
const QString kGeral = QStringLiteral("Geral");
const QString kFoto = QStringLiteral("Foto");
const QString kEscola = QStringLiteral("Escola Sabatina");
const QString kObservacoes = QStringLiteral("Observações");
const QString kCargos = QStringLiteral("Cargos e Funções");

} // namespace

const Cadastro& cadastroMembro()
{
    // Built once, on the first call, and shared by every window of the register. The list
    // left-joins familia, so a member whose family row is missing still appears, with empty family
    // description and home phone. Each colunas pair maps a selected column to its grid header.
    static const Cadastro membros {
        .entidade = "membro",
        .tabela = "membro",
        .titulo = "Membro",
        .legenda = "Membros",
        .inicio = "select a.Codigo,a.nome,a.celular,a.comercial,a.email,a.ativo, b.descricao,b.telefone "
                  " from membro a left join familia b on a.familia=b.codigo",
        .colunaIgreja = "a.igreja",
        .colunaAtivo = "a.ativo",
        .buscas = { { "por NOME", "(a.nome", "a.nome" }, { "por FAMÍLIA", "(b.descricao", "b.descricao,a.nome" },
            { "por CÓDIGO", "(a.codigo", "a.codigo" } },
        .colunas = { { "Codigo", "Código" }, { "nome", "Nome" }, { "descricao", "Família" },
            { "telefone", "Fone Res." }, { "celular", "Fone Cel." }, { "comercial", "Fone Com." } },
        .perguntaExcluir = "Deseja excluir o Membro?",
        .inclusao = "Inclusão de Membro",
        .alteracao = "Alteração de Membro",
        .procura = { .titulo = "Membro" },
        .tamanhoEdicao = { 731, 501 },
    };
    return membros;
}

QString sqlPresencasMembro(const QString& codigo)
{
    // The left join keeps attendance rows whose call is gone, with an empty date. Newest dates
    // come first, and "limit 0,10" keeps at most ten rows, the ten of the grid's "Últimas 10 ES"
    // title.
    return "select a.presenca, b.datamov from lista_es a left join chamada_es b on a.chamada=b.codigo where ( (a.aluno="
        + aspas(codigo) + ")) order by b.datamov desc limit 0,10";
}

QString sqlCargosMembro(const QString& codigo)
{
    // Selects the link's own code (a.codigo of membro_funcao), not the position's code, because
    // BitBtn6Click deletes by it. Rows come in position-description order.
    return "select a.codigo, b.descricao from membro_funcao a left join cargo b on a.cargo=b.codigo where ( (a.membro="
        + aspas(codigo) + ")) order by b.descricao";
}

// ---------------------------------------------------------------------------
// Pieces shared with the students register

std::vector<DefCampo> camposPessoais(const QString& rotuloOutroFone)
{
    const QStringList simNao = { "SIM", "NÃO" };
    // Each entry names the control, its label, its kind and its column. The last brace places it
    // by tab, row, column and, where given, span: Nome spans 4 columns of row 1. A Referencia
    // field such as Edit5 also shows its description in a companion control (Edit6). That control
    // is not a declared field, so the edit window finds it with findChild.
    return {
        { "Edit1", "Código", Codigo(), "codigo", {}, {}, { kGeral, 0, 0 } },
        { "eativo", "Ativo", SimNao(), "ativo", "SIM", {}, { kGeral, 0, 1 } },
        { "Edit3", "Código Campo", Texto(), "anp", {}, {}, { kGeral, 0, 2 } },
        { "Edit4", "Nome", Texto(), "nome", {}, kObrigatorio, { kGeral, 1, 0, 4 } },
        { "dtnasc", "Data Nasc.", Data(), "nascimento", {}, {}, { kGeral, 2, 0 } },
        { "ComboBox1", "Sexo", Lista({ "MASCULINO", "FEMININO" }), "sexo", {}, {}, { kGeral, 2, 1 } },
        { "ComboBox3", "Estado Civil", Lista({ "SOLTEIRO", "CASADO", "VIUVO", "DIVORCIADO" }), "estadocivil", {}, {},
            { kGeral, 2, 2 } },
        { "ComboBox2", "Pai ou Mãe", Lista(simNao), "genitor", {}, {}, { kGeral, 2, 3 } },
        { "Edit5", "Cód.Familia", Referencia(campoFamilia, "Edit6", "Familia"), "familia", {}, kObrigatorio,
            { kGeral, 3, 0 } },
        { "MaskEdit1", "Tel.Celular", Telefone(), "celular", {}, {}, { kGeral, 4, 0 } },
        { "MaskEdit2", rotuloOutroFone, Telefone(), "comercial", {}, {}, { kGeral, 4, 1 } },
        { "Edit9", "E-Mail", Minusculo(), "email", {}, {}, { kGeral, 4, 2, 2 } },
        { "Edit8", "Cód.Profissão", Referencia(campoProfissao, "Edit7", "Profissão"), "profissao", {}, {},
            { kGeral, 5, 0 } },
        { "ComboBox6", "Batizado", Lista(simNao), "batizado", {}, {}, { kGeral, 6, 0 } },
        { "dtbat", "Data Batismo", Data(), "databatismo", {}, {}, { kGeral, 6, 1 } },
        { "Edit2", "Carta", Texto(), "carta", {}, {}, { kGeral, 6, 2, 2 } },
    };
}

// The class windows belong to the Sabbath School, an area above this one: a
// class code field here opens those it installed for the table at start-up.
ConfigCampoCodigo campoClasse()
{
    return {
        .tabela = "classe",
        .textoCadastrar = "Cadastrar Classe ES",
        .textoLocalizar = "Localizar Classe ES",
        // Class 1 is "no class", whichever church the row of that code belongs to.
        .nenhum = { "0", "1" },
    };
}

AbaCargos::AbaCargos(EdicaoDeclarada* janela, const QString& aba, int linha)
    : QObject(janela)
    , PecaEdicao(janela)
    , m_janela(janela)
{
    // The grid is bound to the shared query data10->myfuncao, so it shows whatever that query last
    // read.
    QWidget* pagina = janela->pagina(aba);
    DBGrid2 = cria<GradeConsulta>(pagina, "DBGrid2", &data10->myfuncao,
        std::vector<ColunaGrade> { { "codigo", "Código" }, { "descricao", "Cargo - Função" } });
    auto* botoes = new QWidget(pagina);
    auto* b = new QVBoxLayout(botoes);
    b->setContentsMargins(0, 0, 0, 0);
    BitBtn5 = cria<QPushButton>(botoes, "BitBtn5", "&Incluir");
    BitBtn6 = cria<QPushButton>(botoes, "BitBtn6", "&Excluir");
    for (QPushButton* botao : { BitBtn5, BitBtn6 }) {
        // With auto-default off, Enter in the window does not press these buttons.
        botao->setAutoDefault(false);
        b->addWidget(botao);
    }
    b->addStretch();
    // The grid takes columns 0 to 2 of the given row, and the button column sits in column 3
    // beside it.
    janela->poe(aba, { aba, linha, 0, 3 }, {}, DBGrid2, true);
    janela->poe(aba, { aba, linha, 3 }, {}, botoes);
    liga(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    liga(BitBtn6, &QPushButton::clicked, this, [this] { BitBtn6Click(); });
    // aba is captured by value because the reference parameter does not outlive the constructor.
    // The list is read only when the tab with this title comes to front.
    liga(janela->abas(), &QTabWidget::currentChanged, this, [this, aba](int i) {
        if (m_janela->abas()->tabText(i) == aba)
            lista();
    });
}

void AbaCargos::limpa()
{
    data10->myfuncao.close();
}

void AbaCargos::lista()
{
    // A member not yet saved has an empty key, so it is asked for as code "0".
    data10->myfuncao.abre(sqlCargosMembro(m_janela->chave().isEmpty() ? QStringLiteral("0") : m_janela->chave()));
}

void AbaCargos::BitBtn5Click()
{
    // A link needs the member's code, so a new member is saved first and the window stays open. If
    // the save leaves the key empty, nothing is added.
    if (m_janela->chave().isEmpty()) {
        if (!pergunta(kAtencao, "O Cadastro deve ser Gravado antes da inclusão\rDeseja Gravar Agora?"))
            return;
        m_janela->gravaSemFechar();
        if (m_janela->chave().isEmpty())
            return;
    }
    // The link window is modal and gets the member's code. The list is read again after it closes,
    // whether or not a link was added.
    Tfrmligacargo ligacao(m_janela);
    ligacao.cdmembro->setText(m_janela->chave());
    executaModal(&ligacao);
    lista();
}

void AbaCargos::BitBtn6Click()
{
    Consulta& myfuncao = data10->myfuncao;
    // An empty list has no current link, so nothing is asked.
    if (myfuncao.isEmpty())
        return;
    if (!perguntaNao(kAtencao, "Deseja Cargo-Função do Membro?"))
        return;
    // Deletes by the current row's own link code, then rereads so the grid drops the row.
    data10->executa(sqlExcluiCargoMembro(myfuncao.texto("codigo")));
    lista();
}

bool inativaMembro(const Consulta& lista)
{
    // The name is read before asking, so the question can show it. With an empty list the question
    // still comes, with no name, but no statement is sent.
    const QString nome = lista.isEmpty() ? QString() : lista.texto("nome");
    if (!pergunta(kAtencao, "Deseja Inativar o Membro?\r" + nome))
        return false;
    if (lista.isEmpty())
        return false;
    // This is the only path that tells the caller to reread the list. The row is marked inactive,
    // not deleted.
    data10->executa(sqlInativaMembro(lista.texto("codigo")));
    return true;
}

QString sqlExcluiCargoMembro(const QString& codigo)
{
    return "delete from membro_funcao where codigo=" + aspas(codigo);
}

QString sqlInativaMembro(const QString& codigo)
{
    return "UPDATE membro SET ativo=" + aspas("N") + " where codigo=" + aspas(codigo);
}

// colunasProprias is spliced between "profissao, " and "batizado", so it must end with a comma and
// a space: "x, " gives "..., profissao, x, batizado, ...". The insert text ends open after NULL,
// the value for codigo. In the UPDATE, alteracaoPropria's columns come before the member's own.
Escrita escritaMembro(const QString& colunasProprias, const QStringList& alteracaoPropria)
{
    return {
        .insercao = "INSERT INTO membro (codigo, ativo, instrutor, igreja ,nome, nascimento, familia, estadocivil, "
                    "celular, comercial, email, profissao, "
            + colunasProprias
            + "batizado, databatismo, carta, observacoes, sexo, genitor, anp, classe, dataid, horaid, id) VALUES "
              "(NULL,",
        .alteracao = "UPDATE membro SET ",
        .colunas = alteracaoPropria
            + QStringList { "ativo", "instrutor", "nome", "nascimento", "familia", "estadocivil", "celular",
                "comercial", "email", "profissao", "batizado", "databatismo", "carta", "observacoes", "sexo", "genitor",
                "classe", "anp" },
        .nomeados = auditoria(),
    };
}

// ---------------------------------------------------------------------------
// Edit window

namespace {
const Edicao& edicaoMembro()
{
    // Built once, on the first call. The personal fields come first, then one field each on the
    // Escola, Observações and Cargos tabs. e.abas gives the order of the five tabs, and ComboBox4
    // starts at "NÃO".
    static const Edicao membro = [] {
        Edicao e;
        e.campos = camposPessoais();
        e.campos.push_back({ "Edit10", "Cód.Classe", Referencia(campoClasse, "Edit11", "Classe de Escola Sabatina"),
            "classe", {}, {}, { kEscola, 0, 0 } });
        e.campos.push_back({ "Memo1", {}, Memo(), "observacoes", {}, {}, { kObservacoes, 0, 0, 4 } });
        e.campos.push_back({ "ComboBox4", "Min. Visitação - Instrutor", Lista({ "SIM", "NÃO" }), "instrutor", "NÃO", {},
            { kCargos, 0, 0 } });
        e.abas = { kGeral, kFoto, kEscola, kObservacoes, kCargos };
        e.escrita = escritaMembro();
        e.foco = "Edit1";
        return e;
    }();
    return membro;
}
} // namespace

// Members are initialised in their declaration order in the header, not in this list's order. foto
// is declared before BitBtn3, ScrollBox1 and Image1, and cargos before DBGrid2, BitBtn5 and
// BitBtn6, so those pointers read parts already built; moving a declaration would break that.
// Edit6, Edit7 and Edit11 are companions of the reference fields, found with findChild. DBGrid1 is
// bound to data10->mypresente, and the positions tab starts on row 1, below ComboBox4.
Tfrmcadmembro::Tfrmcadmembro(QWidget* parent)
    : EdicaoDeclarada(cadastroMembro(), edicaoMembro(), parent)
    , PageControl1(abas())
    , Edit1(controle<QLineEdit>("Edit1"))
    , eativo(controle<QComboBox>("eativo"))
    , Edit3(controle<QLineEdit>("Edit3"))
    , Edit4(controle<QLineEdit>("Edit4"))
    , dtnasc(controle<CampoData>("dtnasc"))
    , ComboBox1(controle<QComboBox>("ComboBox1"))
    , ComboBox3(controle<QComboBox>("ComboBox3"))
    , ComboBox2(controle<QComboBox>("ComboBox2"))
    , Edit5(controle<QLineEdit>("Edit5"))
    , Edit6(findChild<QLineEdit*>("Edit6"))
    , MaskEdit1(controle<QLineEdit>("MaskEdit1"))
    , MaskEdit2(controle<QLineEdit>("MaskEdit2"))
    , Edit9(controle<QLineEdit>("Edit9"))
    , Edit8(controle<QLineEdit>("Edit8"))
    , Edit7(findChild<QLineEdit*>("Edit7"))
    , ComboBox6(controle<QComboBox>("ComboBox6"))
    , dtbat(controle<CampoData>("dtbat"))
    , Edit2(controle<QLineEdit>("Edit2"))
    , foto(this, kFoto, kTipoMembro)
    , BitBtn3(foto.BitBtn3)
    , ScrollBox1(foto.ScrollBox1)
    , Image1(foto.Image1)
    , Edit10(controle<QLineEdit>("Edit10"))
    , Edit11(findChild<QLineEdit*>("Edit11"))
    , DBGrid1(cria<GradeConsulta>(pagina(kEscola), "DBGrid1", &data10->mypresente,
          std::vector<ColunaGrade> { { "datamov", "Código" }, { "presenca", "Presença " } }))
    , Memo1(controle<QPlainTextEdit>("Memo1"))
    , ComboBox4(controle<QComboBox>("ComboBox4"))
    , cargos(this, kCargos, 1)
    , DBGrid2(cargos.DBGrid2)
    , BitBtn5(cargos.BitBtn5)
    , BitBtn6(cargos.BitBtn6)
{
    // The attendance grid goes on row 1 of its tab, under the class field on row 0, spanning two
    // columns.
    poe(kEscola, { kEscola, 1, 0, 2 }, "Assiduidade (Últimas 10 ES)", DBGrid1, true);
    // The tab order of the tabs' own controls, among the fields.
    const std::vector<QWidget*> ordem
        = { Edit2, BitBtn3, Edit10, DBGrid1, Memo1, ComboBox4, DBGrid2, BitBtn5, BitBtn6, BitBtn1, BitBtn2 };
    // Links each widget to the next: eleven widgets give ten calls, from Carta through BitBtn2.
    for (size_t i = 1; i < ordem.size(); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);
    // The attendance is read each time the Escola Sabatina tab comes to front, so it follows the
    // member shown. An unsaved member is asked for as code "0".
    liga(PageControl1, &QTabWidget::currentChanged, this, [this](int indice) {
        if (PageControl1->tabText(indice) == kEscola)
            data10->mypresente.abre(sqlPresencasMembro(chave().isEmpty() ? QStringLiteral("0") : chave()));
    });
    liga(BitBtn3, &QPushButton::clicked, this, [this] { CapturarClick(); });
}

void Tfrmcadmembro::limpaCampos()
{
    BitBtn1->setEnabled(true);
    EdicaoDeclarada::limpaCampos();
    // The attendance of the previous member must not stay on screen.
    data10->mypresente.close();
}

// The portrait taken with the webcam and cropped becomes the member's photo
// (as JPEG) and reaches the database when the member is saved; closing the
// capture without "&Finalizar" leaves the photo as it was.
void Tfrmcadmembro::CapturarClick()
{
    // frmeditaimg is declared first because the capture window is given its address. Locals are
    // destroyed in reverse order, so the capture window goes before the editor it uses.
    Tfrmeditaimg frmeditaimg(this);
    Tfrmcaptura01 frmcaptura01(&frmeditaimg, this);
    executaModal(&frmcaptura01);
    if (!frmeditaimg.imagemFinal().isNull())
        Image1->defineImagem(frmeditaimg.imagemFinal());
}

// ---------------------------------------------------------------------------
// Browse window

Tfrmmembro::Tfrmmembro(Tfrmcadmembro* cad, QWidget* parent)
    : JanelaLista(cadastroMembro(), cad, parent)
{
    // Only "Inativar Membro" gets an action and a shortcut (F4) here; the other two items are
    // added with their text alone.
    adicionaMenuGrade("Inativar Membro", QKeySequence(Qt::Key_F4), [this] { InativarMembroClick(); });
    adicionaMenuGrade("Exportar Fotos");
    adicionaMenuGrade("Sair");
}
