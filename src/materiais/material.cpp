/*
 * Declares the materials register and its edit window as static descriptions, together with the
 * windows built on them. The register gives the list query, the searches, the columns and the
 * tables whose rows block a delete. The edit description lays out the fields and the statements
 * that write them, and it leaves the quantity on hand to stock movements. campoMaterial gives the
 * code field that other windows use to pick a material.
 */
#include "materiais/material.h"

#include "materiais/material_tipo.h"
#include "widgets/campos.h"

namespace {
constexpr Qt::Alignment kEsquerda = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kCentro = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignVCenter;
} // namespace

const Cadastro& cadastroMaterial()
{
    // A material named by an entry line, an issue line or a study row is reported as in use
    // instead of being deleted. The list joins categories with a left join, so a material without
    // a category still shows.
    static const Cadastro materiais {
        .entidade = "material",
        .tabela = "material",
        .titulo = "Material",
        .legenda = "Materiais",
        .inicio = "select a.Codigo,a.descricao,a.quantidade,a.vlrvenda,b.descricao as ncategoria from material a left "
                  "join material_tipo b on a.categoria=b.codigo ",
        .colunaIgreja = "a.igreja",
        .colunaAtivo = "a.ativo",
        .buscas = { { "por DESCRIÇÃO", "(a.descricao", "a.descricao" }, { "por CÓDIGO", "(a.codigo", "a.codigo" } },
        .colunas = { { "Codigo", "Código", kEsquerda, 55 }, { "descricao", "Descrição", kEsquerda, 300 },
            { "ncategoria", "Categoria", kEsquerda, 150 }, { "quantidade", "Quantidade", kCentro, 90, kFormatoInteiro },
            { "vlrvenda", "Valor R$", kDireita, 110, kFormatoDinheiro } },
        .perguntaExcluir = "Deseja excluir o Material?",
        .usos
        = { { "material_entrada_item", "material" }, { "material_saida_item", "material" }, { "estudo", "estudo" } },
        .emUso = "Material em uso; inative-o",
        .inclusao = "Inclusão de Material",
        .alteracao = "Alteração de Material",
        .procura = { .titulo = "Localiza Material", .grupoAtivo = true },
        .tamanhoEdicao = { 661, 270 },
    };
    return materiais;
}

const Edicao& edicaoMaterial()
{
    // Descrição and Cód.Categoria carry the "Campo Obrigatório" message. Edit3 looks up a category
    // and puts its name in Edit4. On insert, ativo and quantidade are fixed rather than taken from
    // the fields.
    static const Edicao material {
        .campos = {
            { "Edit1", "Código", Codigo(), "codigo", {}, {}, { .linha = 0 } },
            { "ComboBox1", "Ativo", SimNao(), "ativo", "SIM", {}, { .linha = 0, .coluna = 1 } },
            { "Edit2", "Descrição", Texto(), "descricao", {}, "Campo Obrigatório", { .linha = 1, .largura = 2 } },
            { "Edit3", "Cód.Categoria", Referencia(campoMaterialTipo, "Edit4", "Categoria"), "categoria", {},
                "Campo Obrigatório", { .linha = 2 } },
            { "Edit5", "Quantidade", Numero(), "quantidade", "0", {}, { .linha = 3 } },
            { "Edit6", "Estoque Mínimo", Numero(), "minimo", "0", {}, { .linha = 3, .coluna = 1 } },
            { "Edit7", "Valor Compra R$", Dinheiro(), "vlrcompra", "0,00", {}, { .linha = 4 } },
            { "Edit8", "Valor Venda R$", Dinheiro(), "vlrvenda", "0,00", {}, { .linha = 4, .coluna = 1 } },
        },
        // The quantity on hand is never written here: a new material starts
        // at 0 and only stock movements change it.
        .escrita = {
            .insercao = "INSERT INTO material (codigo, ativo, igreja, descricao, categoria, quantidade, minimo, "
                        "vlrcompra, vlrvenda, dataid, horaid, id) VALUES (NULL,",
            .alteracao = "UPDATE material SET ",
            .colunas = { "descricao", "categoria", "minimo", "vlrcompra", "vlrvenda", "ativo" },
            .nomeados = auditoria(),
            .naInclusao = { { "ativo", fixo("S") }, { "quantidade", fixo("0") } },
        },
        .foco = "Edit2",
    };
    return material;
}

// Edit4 is created by the category reference rather than as a field of its own. So it is looked up
// by name once the base constructor has built the window.
Tfrmcadmaterial::Tfrmcadmaterial(QWidget* parent)
    : EdicaoDeclarada(cadastroMaterial(), edicaoMaterial(), parent)
    , Edit4(findChild<QLineEdit*>("Edit4"))
{
    campoDeCodigo(Edit5);
}

Tfrmmaterial::Tfrmmaterial(JanelaEdicao* cad, QWidget* parent)
    : JanelaLista(cadastroMaterial(), cad, parent)
{
}

ConfigCampoCodigo campoMaterial()
{
    // JanelaMovimento starts from this field, then changes its name column and clears its register
    // option.
    return campoDe<Tfrmlocmaterial, Tfrmcadmaterial>("material", "Cadastrar Material", "Localizar Material");
}
