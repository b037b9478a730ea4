/*
 * Builds the SQL for request due dates and the request history, picks the history event an edited
 * answer produces, and counts days overdue. It also supplies the visit window's save piece, which
 * opens the history of new requests. The statements built on LAST_INSERT_ID must run on the same
 * connection, right after the request's insert.
 */
#include "recepcao/historico_solicitacao.h"

#include "data/ambiente.h"
#include "data/sessao.h"
#include "data/sql.h"
#include "data/texto.h"
#include "forms/edicao_declarada.h"
#include "forms/peca_edicao.h"

QString sqlVencimento(const QString& data, const QString& tipo)
{
    // With data s.datamov and tipo s.solicitacao this gives DATE_ADD(s.datamov, INTERVAL
    // COALESCE(kind's prazo, 14) DAY). A kind with no prazo, or a code with no row, falls back to
    // 14 days.
    return "DATE_ADD(" + data + ", INTERVAL COALESCE((select t.prazo from solicitacao t where t.codigo=" + tipo
        + "), 14) DAY)";
}

QString sqlVencimentoDaInclusao()
{
    return "UPDATE visita_solicita s SET s.vencimento=" + sqlVencimento("s.datamov", "s.solicitacao")
        + " WHERE s.codigo=LAST_INSERT_ID()";
}

QString sqlHistorico(const QString& acontecido, const QString& onde)
{
    // The date, time and user come from the program's clock and session, not from the database.
    // Every other value is copied from the request row as it stands.
    return "INSERT INTO solicita_historico (igreja, solicita, evento, resposta, dataresposta, observacao, "
           "responsavel, dataid, horaid, id) SELECT s.igreja, s.codigo, "
        + aspas(acontecido) + ", s.resposta, s.dataresposta, s.observacao, s.responsavel, "
        + aspas(relogio::hoje().toString(QStringLiteral("yyyy-MM-dd"))) + "," + aspas(relogio::horaLonga()) + ","
        + aspas(sessao().codusuario) + " FROM visita_solicita s WHERE " + onde + " ORDER BY s.codigo";
}

QString sqlHistoricoDaInclusao()
{
    return sqlHistorico(evento::aberta, QStringLiteral("s.codigo=LAST_INSERT_ID()"));
}

QString sqlHistoricoDaVisita(const QString& visita)
{
    return sqlHistorico(evento::aberta,
        "s.visita=" + aspas(visita) + " and not exists(select 1 from solicita_historico h where h.solicita=s.codigo)");
}

QString sqlLeHistorico(const QString& solicitacao)
{
    // A responsavel of 0 joins no member, so its name comes out as an empty string, and the same
    // happens for a user with no row.
    return "select h.codigo, h.dataid, h.horaid, h.evento, h.resposta, h.dataresposta, h.observacao,"
           " COALESCE(m.nome, '') as oresponsavel, COALESCE(u.nome, '') as ousuario"
           " from solicita_historico h left join membro m on m.codigo=h.responsavel and h.responsavel<>0"
           " left join nupass u on u.codigo=h.id"
           " where h.solicita="
        + aspas(solicitacao) + " order by h.codigo";
}

QString eventoDaResposta(const QString& respostaAntes, const QString& dataAntes, const QString& observacaoAntes,
    const QString& resposta, const QString& data, const QString& observacao)
{
    // Only the first letter counts: an answer starting with 'S' is an answered one. An answer
    // change outranks a notes change, so a save that answers and edits the notes yields
    // RESPONDIDA.
    const bool estava = respostaAntes.startsWith(QLatin1Char('S'));
    const bool fica = resposta.startsWith(QLatin1Char('S'));
    if (fica && !estava)
        return evento::respondida;
    if (estava && !fica)
        return evento::reaberta;
    // The request was answered and stays answered: a new answer date still records RESPONDIDA.
    // Only the digits are compared, so separators make no difference.
    if (fica && sonumeros(dataAntes) != sonumeros(data))
        return evento::respondida;
    if (apara(observacaoAntes) != apara(observacao))
        return evento::observacao;
    return {};
}

int diasAtraso(const QString& vencimento, bool respondida, const QDate& hoje)
{
    if (respondida)
        return 0;
    QDate d = QDate::fromString(vencimento, QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid())
        d = QDate::fromString(vencimento, QStringLiteral("dd/MM/yyyy"));
    // A due date that cannot be read, or that falls on hoje or later, gives 0. A due date three
    // days before hoje gives 3.
    if (!d.isValid() || d >= hoje)
        return 0;
    return static_cast<int>(d.daysTo(hoje));
}

namespace {

class PecaHistorico : public PecaEdicao {
public:
    using PecaEdicao::PecaEdicao;
    bool gravaNaInclusao() const override { return true; }
    std::vector<Tdata10::PassoLote> gravacao(const QString& codigo, bool) override
    {
        // The save's code is the visit. The inclusao flag is ignored because the NOT EXISTS
        // condition only adds rows for requests with no history, so a later save writes rows only
        // for requests it added.
        return { { &data10->exemysql, sqlHistoricoDaVisita(codigo) } };
    }
};

} // namespace

std::function<PecaEdicao*(EdicaoDeclarada&)> historicoDasSolicitacoes()
{
    return [](EdicaoDeclarada& janela) {
        // Owned by the window, as its other pieces.
        auto* peca = new PecaHistorico(&janela);
        QObject::connect(&janela, &QObject::destroyed, [peca] { delete peca; });
        return peca;
    };
}
