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
        .sqlExcluir = sqlExcluiSolicitacao,
        .inclusao = "Inclusão de Solicitação",
        .alteracao = "Alteração de Solicitação",
    };
    return solicitacoes;
}

QString sqlExcluiSolicitacao(const QString& codigo)
{
    const QString c = aspas(codigo);
    return "delete from solicitacao where codigo=" + c
        + " and not exists (select 1 from visita_solicita where solicitacao=" + c + ")";
}

QString sqlTiposSolicitacao(const QString& igreja)
{
    return "select solicitacao.codigo,solicitacao.descricao from solicitacao where ( (igreja=" + aspas(igreja)
        + ") and (ativo='S')) order by solicitacao.codigo";
}
