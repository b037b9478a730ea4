/*
 * Builds the SQL text of the register windows from a Cadastro: the filter statement of the browse
 * and lookup windows, its active and match conditions, and the edit and delete statements.
 * vistaProcura lays the lookup overrides over the register. textoFiltro then appends start, church
 * condition, active condition, search column, match and fechamento, in that order, leaving order
 * and limit to the caller.
 */
#include "forms/cadastro.h"

#include "data/sessao.h"
#include "data/sql.h"

QString textoCasamento(Casamento casamento, const QString& texto)
{
    // In a like pattern the backslash escapes the next character: a typed one
    // is searched for as itself. % and _ stay wildcards.
    const QString padrao = QString(texto).replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    switch (casamento) {
    case Casamento::NoInicio:
        return QStringLiteral(" like ") + aspas(padrao + QLatin1Char('%'));
    case Casamento::NoFim:
        return QStringLiteral(" like ") + aspas(QLatin1Char('%') + padrao);
    case Casamento::Exato:
        // Exato compares with = and so needs no wildcard escaping; it quotes the typed text
        // unchanged.
        return QStringLiteral(" = ") + aspas(texto);
    case Casamento::QualquerParte:
        break;
    }
    // QualquerParte, and any value outside the enum, reach the both-sides pattern: "ab" gives like
    // '%ab%'.
    return QStringLiteral(" like ") + aspas(QLatin1Char('%') + padrao + QLatin1Char('%'));
}

QStringList condicoesAtivo(const Cadastro& cadastro)
{
    if (!cadastro.ativo.condicoes.isEmpty())
        return cadastro.ativo.condicoes;
    // With colunaAtivo "ativo" the three entries are the SIM, NÃO and empty conditions, indexed by
    // choices a1, a2, a3.
    const QString abre = QStringLiteral(" (") + cadastro.colunaAtivo + QLatin1Char('=');
    return { abre + aspas(QStringLiteral("S")) + QStringLiteral(") and "),
        abre + aspas(QStringLiteral("N")) + QStringLiteral(") and "), QString() };
}

QString condicaoProcura(const Cadastro& cadastro)
{
    if (!cadastro.procura.condicao.isEmpty())
        return cadastro.procura.condicao;
    return QStringLiteral(" (") + cadastro.colunaAtivo + QLatin1Char('=') + aspas(QStringLiteral("S"))
        + QStringLiteral(") and ");
}

Cadastro vistaProcura(const Cadastro& cadastro)
{
    Cadastro v = cadastro;
    const Procura& p = cadastro.procura;
    v.titulo = p.titulo.isEmpty() ? cadastro.titulo : p.titulo;
    if (!p.inicio.isEmpty())
        v.inicio = p.inicio;
    if (!p.legenda.isEmpty())
        v.legenda = p.legenda;
    if (!p.buscas.empty())
        v.buscas = p.buscas;
    if (!p.colunas.empty())
        v.colunas = p.colunas;
    if (!p.ordemInicial.isEmpty())
        v.ordemInicial = p.ordemInicial;
    if (p.negrito >= 0)
        v.negrito = p.negrito;
    if (!p.campoLocalizar.isEmpty())
        v.campoLocalizar = p.campoLocalizar;
    // The group stays only when the lookup asks for it and the register has one; refiltra is
    // dropped along with it.
    v.ativo.existe = p.grupoAtivo && cadastro.ativo.existe;
    v.ativo.refiltra = v.ativo.refiltra && v.ativo.existe;
    // The size always comes from the lookup, even at its default.
    v.tamanho = p.tamanho;
    // The lookup never runs the connection check before filtering.
    v.verificaConexao = false;
    return v;
}

QString textoFiltro(const Cadastro& cadastro, bool procura, const EscolhaFiltro& escolha)
{
    const Cadastro v = procura ? vistaProcura(cadastro) : cadastro;
    const QString& igreja = sessao().codigreja;
    QString t = v.inicio;
    // abertura, when set, replaces both the where opening and the church condition.
    if (v.abertura)
        t += v.abertura(igreja);
    else
        t += QStringLiteral(" where (") + QStringLiteral(" (") + v.colunaIgreja + QLatin1Char('=') + aspas(igreja)
            + QStringLiteral(") and ");
    // Without the filter box the statement ends after the opening: no active condition, search
    // column, match or fechamento.
    if (!v.caixaFiltro)
        return t;
    if (procura && !cadastro.procura.grupoAtivo) {
        t += condicaoProcura(cadastro);
    } else if (v.ativo.existe) {
        const QStringList condicoes = condicoesAtivo(v);
        if (escolha.ativo >= 0 && escolha.ativo < condicoes.size())
            t += condicoes.at(escolha.ativo);
    }
    // An out-of-range busca adds no column text, so the match follows the active or church
    // condition directly.
    if (escolha.busca >= 0 && escolha.busca < static_cast<int>(v.buscas.size()))
        t += v.buscas[static_cast<size_t>(escolha.busca)].texto;
    t += textoCasamento(escolha.casamento, escolha.texto);
    t += v.fechamento;
    return t;
}

QString sqlEditar(const Cadastro& cadastro, const QString& codigo)
{
    if (cadastro.sqlEditar)
        return cadastro.sqlEditar(codigo);
    return QStringLiteral("select * from ") + cadastro.tabela + QStringLiteral(" where codigo=") + aspas(codigo);
}

QString sqlExcluir(const Cadastro& cadastro, const QString& codigo)
{
    if (cadastro.sqlExcluir)
        return cadastro.sqlExcluir(codigo);
    QString sql = QStringLiteral("delete from ") + cadastro.tabela + QStringLiteral(" where codigo=") + aspas(codigo);
    // Each Uso adds a not exists guard, so the delete removes nothing while another table names
    // the code. With filtro "tipo<>'M'" the subquery reads "where tipo<>'M' and coluna=" followed
    // by the quoted code.
    for (const Uso& u : cadastro.usos)
        sql += QStringLiteral(" and not exists (select 1 from ") + u.tabela + QStringLiteral(" where ")
            + (u.filtro.isEmpty() ? QString() : u.filtro + QStringLiteral(" and ")) + u.coluna + QStringLiteral("=")
            + aspas(codigo) + QStringLiteral(")");
    return sql;
}
