#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The quarters of the Sabbath School and their Sabbaths, as every window of
// the per-quarter roll call lists them.

/// The Saturdays from inicio to fim, both included, in date order. Empty when
/// either date is invalid or fim comes before inicio, so a quarter whose dates
/// cannot be read has no Sabbaths (and no loop runs without end).
QList<QDate> sabadosEntre(const QDate& inicio, const QDate& fim);
/// The same from the dates as the queries give them (dd/mm/yyyy).
QList<QDate> sabadosEntre(const QString& inicio, const QString& fim);
/// A Sabbath as the lists show it: the two-digit number, a blank and dd/mm/yyyy.
QString itemSabado(int numero, const QDate& data);
/// The number (before the blank) and the date (after it) of a Sabbath item.
QString numeroDoItem(const QString& item);
QString dataDoItem(const QString& item);

/// The last day of a quarter that starts on inicial: walking from the day
/// after it, the day before the 13th Saturday reached. Invalid for an invalid date.
QDate dataFinalTrimestre(const QDate& inicial);

/// The code of a list item "… | code": the text after the last "|", trimmed
/// (a class name may itself hold a "|").
QString codigoDoItem(const QString& item);

/// The church's active quarter.
struct Trimestre {
    QString codigo;
    QString descricao;
    /// dd/mm/yyyy; empty for no date.
    QString datai;
    QString dataf;
    bool existe() const { return !codigo.isEmpty(); }
};

/// The condition that picks the church's active quarter.
QString condicaoTrimestreAtivo(const QString& igreja);
/// Reads the active quarter of the signed-in church (nothing when there is none).
Trimestre leTrimestreAtivo();
/// Reads a quarter by its code.
Trimestre leTrimestre(const QString& codigo);
