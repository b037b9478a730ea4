/*
 * Describes the request kinds the church uses: the list and its searches, an edit window made from
 * the shared description window plus a "Prazo (dias)" field, and the query of a church's active
 * kinds that the request check lists load. The three are independent accessors, each building its
 * value once.
 */
#include "recepcao/solicitacao.h"

#include "data/sql.h"

const Cadastro& cadastroSolicitacao()
{
    // Built on first call and shared afterwards. `usos` pairs `visita_solicita` with its
    // `solicitacao` column, the place a kind is referenced, with `emUso` as the message for a kind
    // still in use.
    static const Cadastro solicitacoes {
        .entidade = "solicitacao",
        .tabela = "solicitacao",
        .titulo = "Solicitação",
        .legenda = "Solicitações",
        .inicio = "select Codigo,descricao from solicitacao ",
        .buscas = { { "por DESCRIÇÃO", "(descricao", "descricao" }, { "por CÓDIGO", "(codigo", "codigo" } },
        .colunas = { { "Codigo", "Código" }, { "descricao", "Descrição" } },
        .perguntaExcluir = "Deseja excluir a Solicitação?",
        .usos = { { "visita_solicita", "solicitacao" } },
        .emUso = "Solicitação em uso",
        .inclusao = "Inclusão de Solicitação",
        .alteracao = "Alteração de Solicitação",
    };
    return solicitacoes;
}

const Edicao& edicaoSolicitacao()
{
    static const Edicao solicitacao = [] {
        // Starts from the generic description window and extends a copy. The INSERT is replaced
        // whole so that `prazo` sits after `descricao`. `prazo` is appended to the written columns
        // after those `edicaoDescricao` supplies, which keeps the values in the order the
        // statement names them. The field defaults to 14 days.
        Edicao e = edicaoDescricao(QStringLiteral("solicitacao"));
        e.campos.push_back({ "Edit5", "Prazo (dias)", Numero(), "prazo", "14", "Campo Obrigatório", { .linha = 2 } });
        e.escrita.insercao = "INSERT INTO solicitacao (codigo, ativo, igreja, descricao, prazo, dataid, horaid, id) "
                             "VALUES (NULL,";
        e.escrita.colunas.push_back(QStringLiteral("prazo"));
        return e;
    }();
    return solicitacao;
}

QString sqlTiposSolicitacao(const QString& igreja)
{
    // Only rows of the given church with `ativo` 'S', ordered by code, so inactive kinds are never
    // offered.
    return "select solicitacao.codigo,solicitacao.descricao from solicitacao where ( (igreja=" + aspas(igreja)
        + ") and (ativo='S')) order by solicitacao.codigo";
}
