#pragma once

#include <QString>

class QLineEdit;
class QWidget;

class Tdata10;

namespace percurso {

/// The start every walkthrough tool shares: the pictures' folder (the first
/// argument, or docs/percurso) made, a fixed Saturday morning, the demo rows
/// in a fresh schema, dm connected as the data module and the supervisor of
/// the first church signed in. Returns the folder.
QString prepara(int argc, char** argv, Tdata10& dm);

/// Saves a picture of the window as nome.png in the folder prepara made.
void grava(QWidget* w, const QString& nome);
/// Leaves a field for the next one, as the Tab key does.
void sai(QLineEdit* campo, QWidget* proximo);
/// Types over a field's text, as a user who selected it first.
void digita(QLineEdit* campo, const QString& texto);

} // namespace percurso
