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
            .valores = { fixo("S"), igreja(), doCampo("Edit4"), dataId(), horaId(), usuario() },
            .alteracao = "UPDATE " + tabela + " SET ",
            .pares = { { "descricao", doCampo("Edit4") }, { "ativo", doCampo("ComboBox1") } },
        },
        .foco = "Edit4",
    };
}
