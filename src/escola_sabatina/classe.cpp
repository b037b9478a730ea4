/*
 * Sets up the Sabbath-school class register: a list window, a search window and an edit form, all
 * driven by static Cadastro and Edicao descriptions, plus the code-field configuration that other
 * forms use to pick a class. The edit form limits the number field to digits. The list adds a
 * button that opens the selected class's participants and refreshes the list once that window
 * closes. instalaJanelasClasse registers the search and edit factories under the class table.
 */
#include "escola_sabatina/classe.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include "data/consulta.h"
#include "data/data10.h"
#include "escola_sabatina/participa_classe.h"
#include "widgets/dialogos.h"

namespace {
// numero is a whole-number column: letters would be stored as 0 and a longer
// run of digits would not fit.
constexpr int kDigitosNumero = 9;
} // namespace

const QStringList& departamentos()
{
    // Built once on first use and shared by every edit form as the Departamento choices.
    static const QStringList lista { "ADULTO", "JOVENS", "ADOLESCENTES", "JUNIORES", "CRIANÇAS" };
    return lista;
}

const Cadastro& cadastroClasse()
{
    // Built once. The list sorts by number and then description, while the search window sorts by
    // description and also reads the ativo column.
    static const Cadastro classes {
        .entidade = "classe",
        .tabela = "classe",
        .titulo = "Classe Escola Sabatina",
        .legenda = "Classes da Escola Sabatina",
        .inicio = "select Codigo,descricao,numero from classe ",
        .buscas = { { "por DESCRIÇÃO", "(descricao", "numero,descricao" }, { "por CÓDIGO", "(codigo", "codigo" },
            { "por NÚMERO", "(numero", "numero" } },
        .colunas = { { "Codigo", "Código" }, { "descricao", "Descrição" }, { "numero", "Número" } },
        .ordemInicial = "numero,descricao",
        .negrito = 2,
        .perguntaExcluir = "Deseja excluir a Classe?",
        .inclusao = "Inclusão de Classe de Escola Sabatina",
        .alteracao = "Alteração de Classe de Escola Sabatina",
        .procura = {
            .titulo = "Classe Escola Sabatina",
            .inicio = "select Codigo,descricao,numero,ativo from classe ",
            .buscas = { { "por DESCRIÇÃO", "(descricao", "descricao" }, { "por CÓDIGO", "(codigo", "codigo" },
                { "por NÚMERO", "(numero", "numero" } },
            .ordemInicial = "descricao",
            .negrito = 1,
        },
        .tamanhoEdicao = { 661, 280 },
        // The classes list filters without probing the connection first.
        .verificaConexao = false,
    };
    return classes;
}

// A new class is always active: the "Ativo" list counts only when changing.
const Edicao& edicaoClasse()
{
    // Insert and update write the listed columns plus those from auditoria. On insert ativo is
    // fixed to "S" whatever the combo shows, datacad starts as today and takes the focus.
    static const Edicao classe {
        .campos = {
            { "Edit1", "Código", Codigo(), "codigo", {}, {}, { .linha = 0 } },
            { "datacad", "Data Cadastro", Data(), "datacad", {}, {}, { .linha = 0, .coluna = 1 }, Origem::Hoje },
            { "Edit2", "Número", Texto(), "numero", {}, {}, { .linha = 1 } },
            { "Edit4", "Descrição", Texto(), "descricao", {}, "Campo Obrigatório", { .linha = 2, .largura = 2 } },
            { "Edit3", "Senha de Acesso", Texto(), "senhaacesso", {}, {}, { .linha = 3 } },
            { "ComboBox1", "Ativo", SimNao(), "ativo", "SIM", {}, { .linha = 3, .coluna = 1 } },
            { "ComboBox2", "Departamento", ListaAberta(departamentos()), "departamento", {}, {}, { .linha = 4 } },
        },
        .escrita = {
            .insercao = "INSERT INTO classe (codigo, ativo, igreja, datacad, numero, descricao,senhaacesso, dataid, "
                        "horaid, id, departamento) VALUES (NULL,",
            .alteracao = "UPDATE classe SET ",
            .colunas = { "descricao", "senhaacesso", "datacad", "numero", "ativo", "departamento" },
            .nomeados = auditoria(),
            .naInclusao = { { "ativo", fixo("S") } },
        },
        .foco = "datacad",
    };
    return classe;
}

Tfrmcadclasse::Tfrmcadclasse(QWidget* parent)
    : EdicaoDeclarada(cadastroClasse(), edicaoClasse(), parent)
{
    // The pattern accepts zero to nine digits, so an empty field and "12345" pass while "12a" and
    // "1234567890" are refused as they are typed.
    Edit2->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(kDigitosNumero)), Edit2));
}

Tfrmclasse::Tfrmclasse(Tfrmcadclasse* cad, QWidget* parent)
    : JanelaLista(cadastroClasse(), cad, parent)
{
    alunos = adicionaBotao(QStringLiteral("alunos"), QStringLiteral("&Alunos"), [this] { alunosClick(); });
}

void Tfrmclasse::alunosClick()
{
    data10->c_agora();
    Consulta& lista = consulta();
    // Nothing happens on an empty list or when no row is current.
    if (lista.isEmpty() || lista.recNo() < 0)
        return;
    {
        // The participants window lives in its own scope, so it is destroyed before the list is
        // refreshed.
        Tfrmparticipa_classe participantes(this);
        participantes.Edit1->setText(lista.texto(QStringLiteral("codigo")));
        participantes.Edit2->setText(lista.texto(QStringLiteral("descricao")));
        executaModal(&participantes);
    }
    atualizaLista();
}

ConfigCampoCodigo campoClasseES()
{
    // Links the class code field to the search and edit windows through factories that each return
    // a new window.
    return {
        .tabela = "classe",
        .textoCadastrar = "Cadastrar Classe ES",
        .textoLocalizar = "Localizar Classe ES",
        .procura = [](QWidget* pai) -> std::unique_ptr<JanelaProcura> { return std::make_unique<Tfrmlocclasse>(pai); },
        .cadastro = [](QWidget* pai) -> std::unique_ptr<JanelaEdicao> { return std::make_unique<Tfrmcadclasse>(pai); },
        // Class 1 is "no class", whichever church the row of that code belongs to.
        .nenhum = { "0", "1" },
    };
}

void instalaJanelasClasse()
{
    // Registers under the table name the same factories that the code field uses.
    const ConfigCampoCodigo c = campoClasseES();
    instalaJanelasCadastro(c.tabela, { c.procura, c.cadastro });
}
