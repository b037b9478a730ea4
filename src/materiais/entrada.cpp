/*
 * Describes the materials entry movement once, and builds the list and edit descriptions from it
 * on first use. The description covers its header and item tables, the list query, searches and
 * columns, the descricao field that identifies it, and the insert and update text. The two window
 * classes hand these same static objects to the generic movement windows, so both always see one
 * description.
 */
#include "materiais/entrada.h"

namespace {
constexpr Qt::Alignment kEsquerda = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignVCenter;
} // namespace

const Movimento& movimentoEntrada()
{
    // Built on first use and kept for the run. The insert names igreja and the audit columns
    // besides the four written columns, and auditoria() supplies named values for them. The item
    // price is read from vlrcompra.
    static const Movimento entrada {
        .entidade = "material_entrada",
        .tabelaItens = "material_entrada_item",
        .colunaCabecalho = "entrada",
        .legenda = "Entrada de Materiais",
        .inclusao = "Inclusão de Entrada de Material",
        .alteracao = "Alteração de Entrada de Material",
        .perguntaExcluir = "Deseja excluir a Entrada de Materiais?",
        .inicioLista = "select a.Codigo,a.datamov,a.vlrtotal,a.descricao from material_entrada a",
        .buscas = { { "por DESCRIÇÃO", "(a.descricao", "a.descricao" }, { "por CÓDIGO", "(a.codigo", "a.codigo" } },
        .colunas = { { "Codigo", "Código", kEsquerda, 60 }, { "datamov", "Data", kEsquerda, 90 },
            { "descricao", "Descrição", kEsquerda, 420 }, { "vlrtotal", "Total R$", kDireita, 120, kFormatoDinheiro } },
        .ordemInicial = "a.descricao",
        .campoLocalizar = "descricao",
        .identifica = { "Edit3", "Descrição", Texto(), "descricao", {}, "Campo Obrigatório" },
        .escrita = {
            .insercao = "INSERT INTO material_entrada (codigo, igreja, datamov, descricao, vlrtotal, observacoes, "
                        "dataid, horaid, id) VALUES (NULL,",
            .alteracao = "UPDATE material_entrada SET ",
            .colunas = { "datamov", "descricao", "vlrtotal", "observacoes" },
            .nomeados = auditoria(),
        },
        .preco = "vlrcompra",
        .sinal = 1,
    };
    return entrada;
}

const Cadastro& cadastroEntrada()
{
    // Made from movimentoEntrada() on the first call, so every list window shares one Cadastro.
    static const Cadastro cadastro = cadastroMovimento(movimentoEntrada());
    return cadastro;
}

const Edicao& edicaoEntrada()
{
    // Same for the edit description, shared by every edit window.
    static const Edicao edicao = edicaoMovimento(movimentoEntrada());
    return edicao;
}

// The edit window gets the movement together with both descriptions made from it.
Tfrmcadmaterial_entrada::Tfrmcadmaterial_entrada(QWidget* parent)
    : JanelaMovimento(movimentoEntrada(), cadastroEntrada(), edicaoEntrada(), parent)
{
}

// The list window gets the movement, the list description and the edit window it opens.
Tfrmmaterial_entrada::Tfrmmaterial_entrada(JanelaEdicao* cad, QWidget* parent)
    : ListaMovimento(movimentoEntrada(), cadastroEntrada(), cad, parent)
{
}
