/*
 * Builds, for one Amostra, the named actions whose statements the large-database measurements
 * send, each text produced by the same functions the windows call. A change to a window's query
 * therefore changes what is measured. acoes pushes the actions in a fixed order, and each Acao
 * groups its statements into exchanges, one inner list per exchange. The helpers in the anonymous
 * namespace rebuild the browse window's list statement and turn dates into ISO text for the
 * Sabbath-opening queries.
 */
#include "support/acoes_escala.h"

#include "data/sql.h"
#include "data/texto.h"
#include "escola_sabatina/abertura.h"
#include "escola_sabatina/chamada.h"
#include "escola_sabatina/resumo_es.h"
#include "forms/cadastro.h"
#include "materiais/materiais.h"
#include "recepcao/acompanhamento.h"
#include "recepcao/relatorio_visitantes.h"
#include "recepcao/visita.h"
#include "secretaria/membro.h"
#include "secretaria/secretaria.h"

namespace {

/// The browse window's list as "&Filtrar" sends it: the filter, the order of
/// the search chosen, the default row limit.
QString lista(const Cadastro& cadastro, int busca, const QString& texto)
{
    // The filter text comes from textoFiltro with its second argument false, as the browse
    // window's own filter button produces it.
    EscolhaFiltro escolha;
    escolha.busca = busca;
    escolha.texto = texto;
    // An index outside cadastro.buscas falls back to ordemInicial, so a register with fewer
    // searches still gives a valid ORDER BY. For example, index 1 on a register with one search
    // uses the initial order.
    const QString ordem = busca >= 0 && busca < static_cast<int>(cadastro.buscas.size())
        ? cadastro.buscas[static_cast<size_t>(busca)].ordem
        : cadastro.ordemInicial;
    // The ORDER BY is always ascending and capped at the default limit of 100 rows, which is how
    // the first page of the list is read.
    return textoFiltro(cadastro, false, escolha) + QStringLiteral(" order by ") + ordem + QStringLiteral(" ASC ")
        + limiteSql(QStringLiteral("100"));
}

// The abertura queries take their dates as ISO text (yyyy-MM-dd), unlike the visitors report,
// which takes dd/MM/yyyy.
QString iso(const QDate& d)
{
    return d.toString(Qt::ISODate);
}

} // namespace

namespace escala {

// Each push_back is one action. Its second member is a list of exchanges, and each inner braced
// list is one exchange sent together.
std::vector<Acao> acoes(const Amostra& a)
{
    const QString& ig = a.igreja;
    std::vector<Acao> r;

    // Two exchanges: the first search filtered on "SILVA", then the second search with an empty
    // text.
    r.push_back({ QStringLiteral("lista de membros (filtro e ordem)"),
        { { lista(cadastroMembro(), 0, QStringLiteral("SILVA")) }, { lista(cadastroMembro(), 1, QString()) } } });
    r.push_back({ QStringLiteral("abrir membro"),
        { { sqlEditar(cadastroMembro(), a.membro), sqlPresencasMembro(a.membro), sqlCargosMembro(a.membro) } } });
    r.push_back({ QStringLiteral("relatorio de membros"), { { sqlRelatorioMembros(ig) } } });

    // The fixed reads come first, then one presence read per student in a.alunos, in that order.
    QStringList leChamada { sqlClassesChamada(ig), sqlTrimestresChamada(ig), sqlAlunosChamada(a.classe),
        sqlPerguntasChamada(), sqlApontamentosChamada(a.sabado, a.classe) };
    for (const QString& aluno : a.alunos)
        leChamada << sqlPresencaChamada(aluno, a.sabado);
    r.push_back({ QStringLiteral("chamada de uma classe (leitura)"), { leChamada } });
    // The save checks the class's marks, then each student's roll call, then writes the list
    // marks, completes the list and counts the present.
    QStringList gravaChamada { sqlConfereApontamentos(a.sabado, a.classe) };
    for (const QString& aluno : a.alunos)
        gravaChamada << sqlConfereChamada(aluno, a.sabado);
    gravaChamada << sqlMarcasNaLista(ig, a.sabado, a.alunos) << sqlCompletaLista(ig, a.classe, a.sabado, a.alunos)
                 << sqlContaPresentes(ig, a.classe, a.sabado);
    r.push_back({ QStringLiteral("chamada de uma classe (gravacao)"), { gravaChamada } });

    r.push_back({ QStringLiteral("resumo da escola sabatina"),
        { { sqlAlunosResumo(ig), sqlPresentesResumo(a.sabado), sqlApontamentosResumo(a.sabado) } } });

    // Opening a Sabbath: is it open already, the classes, each class's
    // students with their marks; then the headers, counts and lists written.
    QStringList abreLe { abertura::sqlTrimestresAtivos(ig), abertura::sqlSabadoAberto(iso(a.sabadoNovo), ig),
        abertura::sqlClasses(ig), abertura::sqlAlunos(a.classe, ig, iso(a.sabadoNovo)) };
    r.push_back({ QStringLiteral("abrir sabado (leituras)"), { abreLe } });
    // Reversing reads the day that has a roll call (a.sabado): its calls, its marks and any
    // Sabbaths opened after it.
    r.push_back({ QStringLiteral("estornar sabado (leituras)"),
        { { abertura::sqlChamadasDoDia(iso(a.sabado), ig), abertura::sqlMarcasDoDia(iso(a.sabado), ig),
            abertura::sqlAbertosDepois(iso(a.sabado), ig) } } });

    r.push_back({ QStringLiteral("lista de visitas"), { { lista(cadastroVisita(), 0, QString()) } } });
    // Two exchanges of the same query, open items first and then all items, both up to a.fim and
    // for any responsible person.
    r.push_back({ QStringLiteral("acompanhamento (em aberto e todos)"),
        { { sqlAcompanhamento(ig, 0, Mostrar::Aberto, a.fim, kQualquerResponsavel) },
            { sqlAcompanhamento(ig, 0, Mostrar::Todos, a.fim, kQualquerResponsavel) } } });
    r.push_back({ QStringLiteral("acompanhamento (atrasados)"),
        { { sqlAcompanhamento(ig, 0, Mostrar::Atrasados, a.fim, kQualquerResponsavel) } } });
    r.push_back({ QStringLiteral("relatorio de visitantes (um ano)"),
        { { sqlRelatorioVisitantes(ig, a.inicio.toString(QStringLiteral("dd/MM/yyyy")),
            a.fim.toString(QStringLiteral("dd/MM/yyyy")), 0) } } });
    r.push_back(
        { QStringLiteral("relatorio de estoque"), { { sqlRelatorioEstoque(ig), sqlRelatorioDisponiveis(ig) } } });
    return r;
}

} // namespace escala
