#pragma once

#include <functional>
#include <vector>

#include <QDate>
#include <QString>
#include <QStringList>

// What opening a quarter or a Sabbath reads and writes, gathered and sent
// here; the windows collect and show.

namespace abertura {

/// The message when the quarters changed under the opening.
extern const QString kTrimestreAlterado;

/// Closes the church's active quarter antigo ("" when none) and opens the
/// new one with its objective rows, all or nothing: why nothing was
/// written, or empty. The church's questions and adult classes are read
/// first; the old quarter must still be active and the new one the church's
/// only active quarter (another workstation may have opened one meanwhile).
QString abreTrimestre(
    const QString& igreja, const QString& antigo, const QString& datai, const QString& dataf, const QString& descricao);

/// The church's active classes, in one exchange.
QStringList leClasses(const QString& igreja);
/// Whether each Sabbath is open for the church, in one exchange.
std::vector<bool> leSabadosAbertos(const QString& igreja, const QList<QDate>& sabados);

/// Where an opening is: the class from 0, its code of roll call and its students.
using ProgressoAbertura = std::function<void(size_t classe, const QString& chamada, size_t alunos, bool feita)>;
/// Opens a Sabbath (yyyy-mm-dd, its number) for every class, all or nothing:
/// every class's header and students (with the marks the roll call already
/// gave them that date) in one exchange, then every class's count row and
/// students' rows in as few exchanges as the text allows (one for a church
/// of 30 classes of 40), the last with the commit. Why nothing was written,
/// or empty.
QString abreSabado(const QString& dia, const QString& sabado, const QString& recados, const QString& trimestre,
    const QString& igreja, const QStringList& classes, const ProgressoAbertura& progresso);

/// What undoing a Sabbath takes away: its headers, the count of roll-call
/// marks that go with them, and whether a later Sabbath is open.
struct EstornoLido {
    QStringList chamadas;
    QString marcas;
    bool haDepois = false;
};
EstornoLido leEstorno(const QString& dia, const QString& igreja);
/// Every row of the Sabbath goes, or none; the quarter's open flags come
/// back read in the same exchange.
std::vector<bool> estornaSabado(
    const QString& dia, const QString& igreja, const QStringList& chamadas, const QList<QDate>& sabados);

} // namespace abertura
