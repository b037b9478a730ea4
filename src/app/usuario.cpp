#include "app/usuario.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "app/nivel.h"
#include "data/data10.h"
#include "data/interacao.h"
#include "data/sessao.h"
#include "data/sql.h"
#include "data/texto.h"
#include "widgets/campos.h"
#include "widgets/guarda.h"

namespace {

const QString kSupervisor = QStringLiteral("1");
// The widths of nupass.nome and nupass.senha: longer text would be cut by the server.
constexpr int kTamanhoLogin = 60;
constexpr int kTamanhoSenha = 20;

enum Modo { Alteracao = 2 };

} // namespace

const Cadastro& cadastroUsuario()
{
    static const Cadastro usuarios {
        .entidade = "usuario",
        .tabela = "nupass",
        .titulo = "Usuários",
        .legenda = "Usuários",
        .inicio = "select nupass.Codigo,nupass.nome,nivel.descricao as dnivel ,IF(nupass.ativo=" + aspas("N") + ","
            + aspas("NÃO") + "," + aspas("SIM") + ") as mativo from nupass,nivel ",
        // Each choice reruns the list at once.
        .ativo = { .titulo = "Mostrar",
            .legendas = { "Ativos", "Inativos", "Tudo" },
            .condicoes = { "(nupass.ativo<>" + aspas("N") + ") and ", "(nupass.ativo=" + aspas("N") + ") and ", "" },
            .refiltra = true },
        .buscas = { { "por NOME", "nupass.nome", "nupass.nome" }, { "por CÓDIGO", "nupass.codigo", "nupass.codigo" } },
        .colunas = { { "Codigo", "Código" }, { "nome", "Login" }, { "dnivel", "Nivel" }, { "mativo", "Ativo" } },
        .ordemInicial = "nupass.nome",
        .negrito = 1,
        .campoLocalizar = "nome",
        .perguntaExcluir = "Confirma Exclusão?",
        .sqlExcluir
        = [](const QString& codigo) { return "delete from nupass where codigo=" + inteiroSql(codigo, "Código"); },
        .inclusao = "Inclusão de Usuário",
        .alteracao = "Alteração de Usuário",
        .tamanhoEdicao = { 573, 380 },
        // The join leaves out users whose level no longer exists.
        .abertura =
            [](const QString& igreja) {
                return " where  (nupass.igreja=" + aspas(igreja) + ") and (nupass.nivel=nivel.codigo) and ";
            },
        .fechamento = "",
        // The order stays as set on showing or by the last title clicked.
        .filtroDefineOrdem = false,
        .rotuloFiltro = "Filtro :",
        .rotuloLocalizar = "Localizar :",
        .fechaAposIncluir = true,
    };
    return usuarios;
}

Tfrmcadusuario::Tfrmcadusuario(QWidget* parent)
    : JanelaEdicao(cadastroUsuario(), parent)
{
    PageControl1 = cria<QTabWidget>(this, "PageControl1");
    auto* geral = new QWidget;
    geral->setObjectName("TabSheet1");
    PageControl1->addTab(geral, "Geral");
    grade()->addWidget(PageControl1, 0, 0);

    Edit1 = criaCodigo();
    ComboBox4 = criaSimNao("ComboBox4");
    Edit2 = criaTexto("Edit2");
    Edit2->setMaxLength(kTamanhoLogin);
    Edit3 = criaTexto("Edit3");
    Edit5 = criaTexto("Edit5");
    for (QLineEdit* senha : { Edit3, Edit5 }) {
        senha->setEchoMode(QLineEdit::Password);
        senha->setMaxLength(kTamanhoSenha);
    }
    edit4 = cria<QComboBox>(this, "edit4");

    auto* campos = new QGridLayout(geral);
    const std::pair<const char*, QWidget*> linhas[] = {
        { "Código", Edit1 },
        { "Ativo", ComboBox4 },
        { "Login", Edit2 },
        { "Senha", Edit3 },
        { "Confirmar Senha", Edit5 },
        { "Nível", edit4 },
    };
    int linha = 0;
    QWidget* anterior = nullptr;
    for (const auto& [rotulo, controle] : linhas) {
        auto* r = new QLabel(rotulo, geral);
        r->setBuddy(controle);
        campos->addWidget(r, linha, 0);
        campos->addWidget(controle, linha, 1);
        if (anterior)
            setTabOrder(anterior, controle);
        anterior = controle;
        ++linha;
    }
    campos->setColumnStretch(1, 1);
    campos->setRowStretch(linha, 1);
    setTabOrder(edit4, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
}

void Tfrmcadusuario::carregaNiveis()
{
    Consulta& myaux = data10->myaux;
    myaux.abre("select * from nivel where " + condicaoNiveis() + " order by codigo");
    edit4->clear();
    for (int l = 0; l < myaux.recordCount(); ++l) {
        myaux.setRecNo(l);
        edit4->addItem(myaux.texto("codigo") + " | " + myaux.texto("descricao"));
    }
    myaux.close();
    edit4->setCurrentIndex(edit4->count() > 0 ? 0 : -1);
}

void Tfrmcadusuario::FormActivate()
{
    PageControl1->setCurrentIndex(0);
    JanelaEdicao::FormActivate();
}

void Tfrmcadusuario::limpaCampos()
{
    Edit1->setText("0");
    Edit2->clear();
    Edit3->clear();
    Edit5->clear();
    ComboBox4->setCurrentIndex(0);
    // No level is proposed: the first is the unrestricted one, and a new user
    // must be given his level on purpose (the save refuses none).
    edit4->setCurrentIndex(-1);
}

void Tfrmcadusuario::mostrar()
{
    const Consulta& mymostra = data10->mymostra;
    Edit1->setText(mymostra.texto("codigo"));
    Edit2->setText(mymostra.texto("nome"));
    Edit3->setText(mymostra.texto("senha"));
    Edit5->setText(mymostra.texto("senha"));
    const QString ativo = mymostra.texto("ativo");
    ComboBox4->setCurrentIndex(ativo.isEmpty() || ativo == "S" ? 0 : 1);
    const QString nivel = mymostra.texto("nivel");
    edit4->setCurrentIndex(-1);
    for (int i = 0; i < edit4->count(); ++i)
        if (apara(edit4->itemText(i).section('|', 0, 0)) == nivel) {
            edit4->setCurrentIndex(i);
            break;
        }
}

QString Tfrmcadusuario::codigoNivel() const
{
    return edit4->currentIndex() < 0 ? QString() : apara(edit4->currentText().section('|', 0, 0));
}

QString Tfrmcadusuario::flagAtivo() const
{
    if (chave() == kSupervisor)
        return "S";
    return ComboBox4->currentText() == "SIM" ? "S" : "N";
}

// The checks of "&Gravar", in order, each with its message and field.
bool Tfrmcadusuario::confere()
{
    if (Edit2->text().isEmpty()) {
        aviso("Atenção!", "Campo Obrigatório.");
        Edit2->setFocus();
        return false;
    }
    if (Edit3->text() != Edit5->text()) {
        aviso("Atenção!", "Senhas não conferem.");
        Edit3->setFocus();
        return false;
    }
    // A user saved without a level would be written with none and drop out of
    // the users list (which joins the levels), beyond the reach of this window.
    if (codigoNivel().isEmpty()) {
        aviso("Atenção!", "Campo Obrigatório.");
        edit4->setFocus();
        return false;
    }
    // The login finds a user by "nome=" alone, whatever the church: a second
    // user with the same login would lock the first out or capture his sign-in.
    if (loginCadastrado()) {
        aviso("Atenção!", "Login já cadastrado");
        Edit2->setFocus();
        return false;
    }
    return JanelaEdicao::confere();
}

QString sqlLoginCadastrado(const QString& login, const QString& codigo)
{
    return "select count(*) as total from nupass where (nome=" + aspas(login) + ") and (codigo<>"
        + inteiroSql(codigo, "Código") + ")";
}

bool Tfrmcadusuario::loginCadastrado() const
{
    // A new user's code reads "0", which no row has.
    Consulta& myaux = data10->myaux;
    myaux.abre(sqlLoginCadastrado(Edit2->text(), chave().isEmpty() ? QStringLiteral("0") : chave()));
    const bool cadastrado = myaux.inteiro("total") > 0;
    myaux.close();
    return cadastrado;
}

QString Tfrmcadusuario::sqlInclusao() const
{
    return "INSERT INTO nupass (Codigo, igreja, ativo, Nome, Senha, Nivel ) VALUES (NULL, "
        + valoresSql({ sessao().codigreja, flagAtivo(), Edit2->text(), Edit3->text(), codigoNivel() }) + ")";
}

QString Tfrmcadusuario::sqlAlteracao() const
{
    return "UPDATE nupass SET Nome=" + aspas(Edit2->text()) + ", ativo=" + aspas(flagAtivo()) + ", Senha="
        + aspas(Edit3->text()) + ", Nivel=" + aspas(codigoNivel()) + " WHERE Codigo=" + inteiroSql(chave(), "Código");
}

QWidget* Tfrmcadusuario::campoInicial() const
{
    return Edit2;
}

Tfrmusuario::Tfrmusuario(Tfrmcadusuario* cad, QWidget* parent)
    : JanelaLista(cadastroUsuario(), cad, parent)
    , m_cadUsuario(cad)
{
    // The supervisor's guard replaces the common delete.
    disconnect(excluir, &QPushButton::clicked, this, nullptr);
    liga(excluir, &QPushButton::clicked, this, [this] { excluirClick(); });
}

void Tfrmusuario::FormShow()
{
    if (m_cadUsuario)
        m_cadUsuario->carregaNiveis();
    JanelaLista::FormShow();
}

void Tfrmusuario::excluirClick()
{
    Consulta& lista = consulta();
    if (lista.isEmpty())
        return;
    const QString codigo = apara(lista.texto("codigo"));
    if (codigo == kSupervisor) {
        aviso("ATENÇÃO!!!", "Usuário SUPERVIDOR não pode ser excluído");
        return;
    }
    if (!pergunta("ATENÇÃO!!!", "Confirma Exclusão?"))
        return;
    const Desabilita desabilitado(excluir);
    data10->executa(sqlExcluir(cadastro(), codigo));
    atualizaLista();
}
