#pragma once

#include <functional>

#include <QDate>
#include <QString>
#include <QStringList>

class EdicaoDeclarada;
class PecaEdicao;

/// What changed in a request, as its history row names it.
namespace evento {
inline const QString aberta = QStringLiteral("ABERTA");
inline const QString atribuida = QStringLiteral("ATRIBUÍDA");
inline const QString respondida = QStringLiteral("RESPONDIDA");
inline const QString reaberta = QStringLiteral("REABERTA");
inline const QString observacao = QStringLiteral("OBSERVAÇÃO");
} // namespace evento

/// The due date of a request of kind tipo made on data (both SQL
/// expressions: a quoted value or a column): the date plus the kind's days to
/// answer (14 when the kind has none), as an SQL expression.
QString sqlVencimento(const QString& data, const QString& tipo);
/// The due date given to the request just inserted on this connection.
QString sqlVencimentoDaInclusao();

/// A history row for each request matching onde (a condition on the request
/// table, alias s), copying the request's state as it is now: run after the
/// change, in its transaction. Stamped with the user and the program's clock.
QString sqlHistorico(const QString& acontecido, const QString& onde);
/// The history row of the request just inserted on this connection.
QString sqlHistoricoDaInclusao();
/// The history rows of a visit's requests that have none yet (those just made).
QString sqlHistoricoDaVisita(const QString& visita);

/// A request's history, oldest first, with the responsible member's and the
/// user's names.
QString sqlLeHistorico(const QString& solicitacao);

/// The change an answer makes to a request whose stored answer, answer date
/// (dd/mm/yyyy or empty) and notes were antes: "RESPONDIDA", "REABERTA",
/// "OBSERVAÇÃO", or empty when nothing changes.
QString eventoDaResposta(const QString& respostaAntes, const QString& dataAntes, const QString& observacaoAntes,
    const QString& resposta, const QString& data, const QString& observacao);

/// Whole days past the due date (yyyy-mm-dd or dd/mm/yyyy) of an open request
/// on hoje; 0 when answered, without a due date or not late.
int diasAtraso(const QString& vencimento, bool respondida, const QDate& hoje);

/// The piece of the visit window that starts the history of each request the
/// save creates, in the save's transaction.
std::function<PecaEdicao*(EdicaoDeclarada&)> historicoDasSolicitacoes();
