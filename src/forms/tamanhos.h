#pragma once

#include <initializer_list>
#include <utility>

#include <QHash>
#include <QString>

class QLineEdit;
class QPlainTextEdit;

// A field never takes more characters than its column stores, so what the
// user sees is what is saved (the server would otherwise cut the text short
// without a word). The widths come from the database itself.

/// Width in characters of each text column of a table (column names in lower
/// case), read once per run; empty when it cannot be read.
QHash<QString, int> largurasColunas(const QString& tabela);

/// Limits a field to its column's width (masked fields keep their mask).
void limitaPelaColuna(QLineEdit* campo, const QString& tabela, const QString& coluna);
/// Limits a memo to what its column holds, counted in UTF-8 bytes as a long
/// text column stores them: an edit that would pass the limit is refused
/// whole (typing or pasting), the text and cursor stay as they were.
void limitaPelaColuna(QPlainTextEdit* memo, const QString& tabela, const QString& coluna);
/// The same for several fields of one table.
void limitaPelasColunas(const QString& tabela, std::initializer_list<std::pair<QLineEdit*, const char*>> campos);
