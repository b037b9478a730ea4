#pragma once

#include <functional>
#include <vector>

#include <QDate>
#include <QString>
#include <QStringList>

// What the roll-call sheets and the activity summary read and write,
// gathered and sent here; the window collects and shows.

namespace semperiodo {

/// A class of the list, its texts trimmed.
struct ClasseFolha {
    QString codigo;
    QString numero;
    QString descricao;
};
/// A quarter of the list.
struct TrimestreFolha {
    QString codigo;
    QString descricao;
};
struct InicioFolhas {
    std::vector<ClasseFolha> classes;
    std::vector<TrimestreFolha> trimestres;
};
/// The church's classes and quarters, in one exchange.
InicioFolhas leInicio(const QString& igreja);

/// Where the sheet is: the student from 1, of how many.
using ProgressoFolha = std::function<void(int aluno, int total)>;
/// Composes this user's sheet rows of the class (code "0": every class)
/// over the Sabbaths datas (dd/mm/yyyy), replacing the user's rows as a
/// whole, with each student's marks up to hoje when faltas; the rows end in
/// data10->mytudo. Returns the church's question texts. The students and the
/// questions travel with the clearing, each student's marks in an exchange
/// that also carries the rows composed before it, and the last rows with
/// their reading and the commit.
QStringList preparaFolhaChamada(const QString& usuario, const QString& igreja, const ClasseFolha& escolhida,
    const QStringList& datas, bool faltas, const QDate& hoje, const ProgressoFolha& progresso);

/// The quarter's summary of the class (code "0": every class) into
/// data10->myimp and the quarter's five question texts, in one exchange.
QStringList leResumo(const QString& trimestre, const QString& classe);

} // namespace semperiodo
