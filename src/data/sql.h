#pragma once

#include <QString>

// The only place that writes a quote around a value: every value placed
// between single quotes in a statement goes through aspas, so typed text can
// never end the string. Values written bare are validated first.

/// Escapes a quote, a backslash and a NUL for a string literal.
QString escapa(const QString& valor);
/// '{valor}' with valor escaped. For ordinary input the text is exactly "'" + valor + "'".
QString aspas(const QString& valor);
/// A bare decimal amount (the result of valorsql): digits with an optional
/// sign and one point. Throws EntradaInvalida otherwise.
QString numeroSql(const QString& valor);
/// A bare whole number (row limits, codes read back): digits only.
/// Throws EntradaInvalida naming what was expected otherwise.
QString inteiroSql(const QString& valor, const QString& oQue = QStringLiteral("Número"));
/// " limit 0," + the limit, validated.
QString limiteSql(const QString& limite);
