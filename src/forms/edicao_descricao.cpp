/*
 * Describes the description-only window for a given table: code, an "Ativo" list starting at
 * "SIM", and a required description. Inserting writes ativo as a fixed "S" with the audit columns;
 * changing writes descricao and ativo. Focus starts on Edit4.
 */
#include "forms/edicao_descricao.h"

Edicao edicaoDescricao(const QString& tabela)
{
    return {
        .campos = {
            { "Edit1", "Código", Codigo(), "codigo", {}, {}, { .linha = 0 } },
            { "ComboBox1", "Ativo", SimNao(), "ativo", "SIM", {}, { .linha = 0, .coluna = 1 } },
            { "Edit4", "Descrição", Texto(), "descricao", {}, "Campo Obrigatório", { .linha = 1, .largura = 2 } },
        },
        .escrita = {
            .insercao = "INSERT INTO " + tabela + " (codigo, ativo, igreja, descricao, dataid, horaid, id) VALUES (NULL,",
            .alteracao = "UPDATE " + tabela + " SET ",
            .colunas = { "descricao", "ativo" },
            .nomeados = auditoria(),
            .naInclusao = { { "ativo", fixo("S") } },
        },
        .foco = "Edit4",
    };
}
