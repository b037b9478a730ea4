/*
 * Caps text fields at the width of the table column they edit. Column widths are read per table
 * from data10's mysqldata and cached by lower-cased table name for the life of the program. A line
 * edit gets a lower maxLength. A plain text edit gets a guard that restores the last text that
 * fitted whenever a change makes it too long.
 */
#include "forms/tamanhos.h"

#include <algorithm>
#include <memory>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>

#include "data/data10.h"

namespace {
QHash<QString, QHash<QString, int>>& cache()
{
    static QHash<QString, QHash<QString, int>> c;
    return c;
}
} // namespace

QHash<QString, int> largurasColunas(const QString& tabela)
{
    const QString chave = tabela.toLower();
    auto it = cache().constFind(chave);
    if (it != cache().constEnd())
        return *it;
    QHash<QString, int> larguras;
    // With no open connection nothing is cached, so a later call made once connected reads the
    // widths.
    if (!data10 || !data10->mysqldata.isOpen())
        return larguras;
    try {
        larguras = data10->mysqldata.largurasTexto(chave);
    } catch (...) {
        // Without the widths the fields simply stay unlimited.
        return larguras;
    }
    // A failed read also returns before this point, so it is tried again on the next call.
    cache().insert(chave, larguras);
    return larguras;
}

void limitaPelaColuna(QLineEdit* campo, const QString& tabela, const QString& coluna)
{
    if (!campo || !campo->inputMask().isEmpty())
        return;
    const int largura = largurasColunas(tabela).value(coluna.toLower(), 0);
    // Only ever narrows the field: a field with an input mask keeps its own length, and a width of
    // 0 or one above the current maxLength leaves the field as it is.
    if (largura > 0 && largura < campo->maxLength())
        campo->setMaxLength(largura);
}

void limitaPelaColuna(QPlainTextEdit* memo, const QString& tabela, const QString& coluna)
{
    if (!memo)
        return;
    const qsizetype limite = largurasColunas(tabela).value(coluna.toLower(), 0);
    if (limite <= 0)
        return;
    // The last text that fitted, and where its cursor was.
    struct Cabia {
        QString texto;
        int cursor = 0;
    };
    auto cabia = std::make_shared<Cabia>(Cabia { memo->toPlainText(), memo->textCursor().position() });
    QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [memo, limite, cabia] {
        const QString texto = memo->toPlainText();
        // The limit is measured in UTF-8 bytes, not characters: "ação" takes 6 of the limit.
        if (texto.toUtf8().size() <= limite) {
            cabia->texto = texto;
            cabia->cursor = memo->textCursor().position();
            return;
        }
        {
            // Signals are blocked so that restoring the text does not re-enter this handler.
            const QSignalBlocker calado(memo);
            memo->setPlainText(cabia->texto);
        }
        QTextCursor c = memo->textCursor();
        c.setPosition(std::min(cabia->cursor, int(cabia->texto.size())));
        memo->setTextCursor(c);
        QApplication::beep();
    });
    // Cursor moves are recorded only while the text is the last one that fitted, so a restore puts
    // the cursor back where it last was within that text.
    QObject::connect(memo, &QPlainTextEdit::cursorPositionChanged, memo, [memo, cabia] {
        if (memo->toPlainText() == cabia->texto)
            cabia->cursor = memo->textCursor().position();
    });
}

void limitaPelasColunas(const QString& tabela, std::initializer_list<std::pair<QLineEdit*, const char*>> campos)
{
    for (const auto& [campo, coluna] : campos)
        limitaPelaColuna(campo, tabela, QString::fromLatin1(coluna));
}
