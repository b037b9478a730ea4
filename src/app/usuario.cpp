#include "app/usuario.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "app/nivel.h"
#include "data/data10.h"
#include "data/erro.h"
#include "data/interacao.h"
#include "data/sql.h"
#include "data/texto.h"
#include "widgets/campos.h"
#include "widgets/guarda.h"

namespace {

const QString kSupervisor = QStringLiteral("1");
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

// The texts are written as the users' statements always read: a blank after
// "VALUES (NULL," and after each comma of the UPDATE, the key unquoted.
const Edicao& edicaoUsuario()
{
    static const Edicao usuario {
        .campos = {
            { "Edit1", "Código", Codigo(), "codigo", {}, {}, { .aba = "Geral", .linha = 0 } },
            // Loaded by mostrar: an empty flag reads as active.
            { "ComboBox4", "Ativo", SimNao(), {}, "SIM", {}, { .aba = "Geral", .linha = 1 } },
            { "Edit2", "Login", Texto(), "nome", {}, {}, { .aba = "Geral", .linha = 2, .largura = 2 } },
            { "Edit3", "Senha", Senha(), "senha", {}, {}, { .aba = "Geral", .linha = 3 } },
            { "Edit5", "Confirmar Senha", Senha(), "senha", {}, {}, { .aba = "Geral", .linha = 4 } },
            // No level is proposed: the first is the unrestricted one, and a new user
            // must be given his level on purpose (the save refuses none).
            { "edit4", "Nível", ListaCodigos(), "nivel", {}, {}, { .aba = "Geral", .linha = 5, .largura = 2 } },
        },
        .escrita = {
            .insercao = "INSERT INTO nupass (Codigo, igreja, ativo, Nome, Senha, Nivel ) VALUES (NULL, ",
            .alteracao = "UPDATE nupass SET ",
            .colunas = { "Nome", " ativo", " Senha", " Nivel" },
            .nomeados = { { "igreja", igreja() }, { "ativo", calculado("ativo") } },
            .chave = " WHERE Codigo=",
            .escreveChave = [](const QString& chave) { return inteiroSql(chave, "Código"); },
        },
        .foco = "Edit2",
    };
    return usuario;
}

Tfrmcadusuario::Tfrmcadusuario(QWidget* parent)
    : EdicaoDeclarada(cadastroUsuario(), edicaoUsuario(), parent)
{
    // The check in confere() and the key agree: "nome=" under the column's collation.
    registraChaveUnica(QStringLiteral("ux_nupass_nome"), QStringLiteral("Login já cadastrado"));
}

void Tfrmcadusuario::carregaNiveis()
{
    Consulta& myaux = data10->myaux;
    myaux.abre(sqlNiveisUsuario());
    QStringList niveis;
    for (int l = 0; l < myaux.recordCount(); ++l) {
        myaux.setRecNo(l);
        niveis << myaux.texto("codigo") + " | " + myaux.texto("descricao");
    }
    myaux.close();
    campo("edit4")->defineItens(niveis);
}

void Tfrmcadusuario::FormActivate()
{
    PageControl1->setCurrentIndex(0);
    EdicaoDeclarada::FormActivate();
}

void Tfrmcadusuario::mostrar()
{
    EdicaoDeclarada::mostrar();
    const QString ativo = data10->mymostra.texto("ativo");
    ComboBox4->setCurrentIndex(ativo.isEmpty() || ativo == "S" ? 0 : 1);
}

QString Tfrmcadusuario::flagAtivo() const
{
    if (chave() == kSupervisor)
        return "S";
    return ComboBox4->currentText() == "SIM" ? "S" : "N";
}

ValorSql Tfrmcadusuario::valorCalculado(const QString& nome) const
{
    if (nome == "ativo")
        return { flagAtivo() };
    return EdicaoDeclarada::valorCalculado(nome);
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
    if (campo("edit4")->valor().isEmpty()) {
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
    return EdicaoDeclarada::confere();
}

QString sqlNiveisUsuario()
{
    return "select * from nivel where " + condicaoNiveis() + " order by codigo";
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

Tfrmusuario::Tfrmusuario(Tfrmcadusuario* cad, QWidget* parent)
    : JanelaLista(cadastroUsuario(), cad, parent)
    , m_cadUsuario(cad)
{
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
