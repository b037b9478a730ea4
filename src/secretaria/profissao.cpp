/*
 * Declares the professions register and the profession code field that camposPessoais places on
 * the member window.
 */
#include "secretaria/profissao.h"

const Cadastro& cadastroProfissao()
{
    // Built once, on the first call. The lookup window has its own select that also reads ativo,
    // while the list shows only code and description.
    static const Cadastro profissoes {
        .entidade = "profissao",
        .tabela = "profissao",
        .titulo = "Profissão",
        .legenda = "Profissões",
        .inicio = "select Codigo,descricao from profissao ",
        .buscas = { { "por DESCRIÇÃO", "(descricao", "descricao" }, { "por CÓDIGO", "(codigo", "codigo" } },
        .colunas = { { "Codigo", "Código" }, { "descricao", "Descrição" } },
        .perguntaExcluir = "Deseja excluir a Profissão?",
        .inclusao = "Inclusão de Profissão",
        .alteracao = "Alteração de Profissão",
        .procura = { .titulo = "Profissao", .inicio = "select Codigo,descricao,ativo from profissao " },
    };
    return profissoes;
}

ConfigCampoCodigo campoProfissao()
{
    // campoDe ties the field on table profissao to the lookup window Tfrmlocprofissao and the edit
    // window Tfrmcadprofissao, with the texts of both buttons.
    return campoDe<Tfrmlocprofissao, Tfrmcadprofissao>("profissao", "Cadastrar Profissão", "Localizar Profissão");
}
