#pragma once

#include <QDate>
#include <QString>

// Text routines shared by every window: splitting composite texts, turning
// typed dates and amounts into their SQL forms, padding and cleaning.

/// Trims characters up to the blank (control characters included) on both sides.
QString apara(const QString& texto);
/// Piece n (from 0) of texto split at the one-character separador, trimmed.
QString pedaco(const QString& texto, const QString& separador, int n);
/// dd/mm/yyyy → yyyy-mm-dd; "0000-00-00" for an empty or invalid date.
QString datasql(const QString& data);
/// "1.234,56" → "1234.56"; "0" when nothing is left.
QString valorsql(const QString& valor);
/// Decimal text with a comma → number. Throws EntradaInvalida when it is no number.
double valornumero(const QString& valor);
/// Cuts or pads texto to largura; lado "dir" pads on the left.
QString completa(const QString& texto, const QString& preenche, const QString& lado, int largura);
QString sonumeros(const QString& texto);
QString semnumeros(const QString& texto);
QString tirapontos(const QString& texto);
QString maiusculo(const QString& texto);
QString minusculo(const QString& texto);
/// Words of three or more letters capitalised (a to z only), the rest lower case.
QString primeiramaiuscula(const QString& texto);

/// Formats a number with a mask such as "###,###,###,0.00" or "###,###,0.",
/// always with Brazilian separators ("." thousands, "," decimals).
QString formataNumero(double valor, const QString& mascara);

/// Reads dd/mm/yyyy (or dd/mm/yy, meaning 20yy; d/m/yyyy accepted; a missing
/// year is the current one). Invalid text gives an invalid date.
QDate leData(const QString& texto);
/// dd/mm/yyyy of a date; empty for an invalid one.
QString dataTexto(const QDate& data);
