/*
 * Declares the family register, the edit form that Tfrmcadfamilia builds from, and the family
 * code-field setup. The edit declaration gives each control its name, label, kind, column,
 * default, required-field message and grid place. It also gives the statement prefixes, the
 * columns written on both insert and update, and the audit values.
 */
#include "secretaria/familia.h"

#include "data/sessao.h"

const Cadastro& cadastroFamilia()
{
    // Built once on first call; the list query also reads ativo, though no grid column shows it.
    static const Cadastro familias {
        .entidade = "familia",
        .tabela = "familia",
        .titulo = "Familia",
        .legenda = "Famílias",
        .inicio = "select Codigo,descricao,endereco,bairro,telefone,ativo from familia ",
        .buscas
        = { { "por NOME REFERÊNCIA", "(descricao", "descricao" }, { "por TELEFONE", "(telefone", "telefone,descricao" },
            { "por ENDEREÇO", "(endereco", "endereco,descricao" }, { "por BAIRRO", "(bairro", "bairro,descricao" },
            { "por CÓDIGO", "(codigo", "codigo" } },
        .colunas = { { "Codigo", "Código" }, { "descricao", "Nome Referência" }, { "endereco", "Endereço" },
            { "bairro", "Bairro" }, { "telefone", "Telefone" } },
        .perguntaExcluir = "Deseja excluir a Família?",
        .inclusao = "Inclusão de Família",
        .alteracao = "Alteração de Família",
        .procura = { .titulo = "Familia" },
        .tamanhoEdicao = { 661, 304 },
    };
    return familias;
}

// A new family starts at the church's district, city and state. Masked fields
// are written as the user sees them, literals and blanks included.
const Edicao& edicaoFamilia()
{
    // "Ativo" starts as "SIM" and "Nome Referência" must be filled, with the message "Campo
    // Obrigatório". The insert prefix names codigo, ativo, igreja, the address fields, telefone
    // and dataid, horaid and id, in that order, and the VALUES part starts with NULL for codigo.
    // The value fixo("S") is given for ativo under naInclusao. Focus starts on "Nome Referência",
    // the field the user fills first.
    static const Edicao familia {
        .campos = {
            { "Edit1", "Código", Codigo(), "codigo", {}, {}, { .linha = 0 } },
            { "ComboBox1", "Ativo", SimNao(), "ativo", "SIM", {}, { .linha = 0, .coluna = 1 } },
            { "Edit4", "Nome Referência", Texto(), "descricao", {}, "Campo Obrigatório", { .linha = 1, .largura = 2 } },
            { "Edit2", "Endereço", Texto(), "endereco", {}, {}, { .linha = 2, .largura = 2 } },
            { "Edit5", "Bairro", Texto(), "bairro", {}, {}, { .linha = 3 }, Origem::BairroIgreja },
            { "MaskEdit2", "CEP", Mascara("99999-999"), "cep", {}, {}, { .linha = 3, .coluna = 1 } },
            { "Edit6", "Cidade", Texto(), "cidade", {}, {}, { .linha = 4 }, Origem::CidadeIgreja },
            { "Edit7", "Estado", Texto(), "estado", {}, {}, { .linha = 4, .coluna = 1 }, Origem::EstadoIgreja },
            { "MaskEdit1", "Tel.Residencial", Telefone(), "telefone", {}, {}, { .linha = 5 } },
        },
        .escrita = {
            .insercao = "INSERT INTO familia (codigo, ativo, igreja, descricao, endereco, bairro, cep, cidade, estado, "
                        "telefone, dataid, horaid, id) VALUES (NULL,",
            .alteracao = "UPDATE familia SET ",
            .colunas = { "descricao", "ativo", "endereco", "bairro", "cep", "cidade", "estado", "telefone" },
            .nomeados = auditoria(),
            .naInclusao = { { "ativo", fixo("S") } },
        },
        .foco = "Edit4",
    };
    return familia;
}

ConfigCampoCodigo campoFamilia()
{
    // The search window is Tfrmlocfamilia and the edit window is Tfrmcadfamilia.
    return campoDe<Tfrmlocfamilia, Tfrmcadfamilia>("familia", "Cadastrar Familia", "Procurar Família");
}
