#pragma once

#include <QLineEdit>
#include <QString>

class QComboBox;
class QWidget;

// Field behaviours every window uses.

/// Typed text forced to upper (or lower) case as it is typed or set by code.
void forcaMaiusculo(QLineEdit* edit);
void forcaMinusculo(QLineEdit* edit);

/// Enter in an edit field moves the focus to the next control in tab order and
/// is swallowed; Enter on a push or tool button that has the focus presses that
/// button. Installed once for the whole program (the application installs it
/// when it starts); calling it again does nothing.
void enterAvanca(QWidget* janela);

/// Puts texto on the clipboard.
void copiatexto(const QString& texto);

/// Brings to front the tabs that hold a field, then gives it the focus.
void focaCampo(QWidget* campo);

/// A code edit that never takes the focus: entering it moves the focus on.
void naoRecebeFoco(QLineEdit* edit);

/// The record's code of an edit window: light yellow, shown but never typed,
/// pasted or dropped into, and it never takes the focus.
void campoDeCodigo(QLineEdit* edit);

/// Creates a named child (objectName = name), as the windows' controls are found by name.
template <class T, class... A> T* cria(QWidget* pai, const QString& nome, A&&... args)
{
    T* w = new T(std::forward<A>(args)..., pai);
    w->setObjectName(nome);
    return w;
}

/// The text of a masked field as the user sees it: literals kept and blanks
/// where nothing was typed ("(  )    -    " for an untouched phone).
QString textoMascara(const QLineEdit* edit);
/// Sets a masked field from its stored display text.
void defineTextoMascara(QLineEdit* edit, const QString& texto);

// "SIM"/"NÃO" drop-down lists: the first letter is written; a stored value is
// loaded by its first letter, an unknown letter leaves the list unselected.
void preencheSimNao(QComboBox* combo);
QString letraSimNao(const QComboBox* combo);
void carregaPorLetra(QComboBox* combo, const QString& valor);
/// Loads by the exact item text (lists like "Sexo" or "Estado Civil"); no selection when absent.
void carregaPorTexto(QComboBox* combo, const QString& valor);
