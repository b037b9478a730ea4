/*
 * Describes the material categories register: its list query, searches, columns and delete rule,
 * with the list window and the code field built on it.
 */
#include "materiais/material_tipo.h"

const Cadastro& cadastroMaterialTipo()
{
    // Deleting a category that a material names gives the in-use message. The search query also
    // reads ativo, which the list query leaves out.
    static const Cadastro categorias {
        .entidade = "material_tipo",
        .tabela = "material_tipo",
        .titulo = "Categorias",
        .legenda = "Categorias ",
        .inicio = "select Codigo,descricao from material_tipo ",
        .buscas = { { "por DESCRIÇÃO", "(descricao", "descricao" }, { "por CÓDIGO", "(codigo", "codigo" } },
        .colunas = { { "Codigo", "Código" }, { "descricao", "Descrição" } },
        .perguntaExcluir = "Deseja excluir a Categoria?",
        .usos = { { "material", "categoria" } },
        .emUso = "Categoria em uso; inative-a",
        .inclusao = "Inclusão de Categoria",
        .alteracao = "Alteração de Categoria",
        .procura = { .titulo = "Categoria de Material", .inicio = "select Codigo,descricao,ativo from material_tipo " },
    };
    return categorias;
}

Tfrmmaterial_tipo::Tfrmmaterial_tipo(JanelaEdicao* cad, QWidget* parent)
    : JanelaLista(cadastroMaterialTipo(), cad, parent)
{
}

ConfigCampoCodigo campoMaterialTipo()
{
    // The material edit window uses this for its category reference.
    return campoDe<Tfrmlocmaterial_tipo, Tfrmcadmaterial_tipo>(
        "material_tipo", "Cadastrar Categoria", "Localizar Categoria");
}
