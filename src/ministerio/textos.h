#pragma once

#include <array>

#include <QDate>
#include <QString>
#include <QStringList>

// The texts a missionary pair and the conservation list derive from other
// columns, as plain functions the windows and the tests share.

/// The free periods of a week: for each day from Sunday (0) to Saturday (6),
/// morning, afternoon and night.
using Periodos = std::array<std::array<bool, 3>, 7>;

/// A day is free when at least one of its periods is.
bool diaLivre(const Periodos& periodos, int dia);

/// The availability summary: for each free day "| Dom -" ... "| Sáb -",
/// then " M ", " T ", " N " for its free periods, the whole trimmed.
QString disponivel(const Periodos& periodos);

/// The fields of work in words: "Estudo", "Visitação", "Literatura",
/// "Membros" for the boxes checked, joined by " - ".
QString descricaoop(bool estudo, bool visitacao, bool literatura, bool membros);

/// A member's short name: the first word, a blank and the last word; a
/// one-word name alone; an empty name empty.
QString nomecurto(const QString& nome);

/// The pair's name: the short names of its first two instructors, and of the
/// substitute when one is named, joined by " - ".
QString descricaoDupla(const QString& nome1, const QString& nome2, const QString& nome3);

/// Whole months (of 30.4375 days) between two dates, either order.
int mesesEntre(const QDate& de, const QDate& ate);
/// Whole years (of 365.25 days) from a birth date to a day; empty when the
/// birth date is not a date.
QString idadeEm(const QDate& nascimento, const QDate& hoje);
