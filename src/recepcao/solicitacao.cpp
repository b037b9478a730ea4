#include "recepcao/solicitacao.h"

#include "data/sql.h"

const Cadastro& cadastroSolicitacao()
{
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

QString sqlTiposSolicitacao(const QString& igreja)
{
    return "select solicitacao.codigo,solicitacao.descricao from solicitacao where ( (igreja=" + aspas(igreja)
        + ") and (ativo='S')) order by solicitacao.codigo";
}
