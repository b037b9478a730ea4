#pragma once

#include <functional>

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

// The program's view of the host: the clock, its own folder and how it ends.
// All three can be replaced by tests.

namespace relogio {
QDateTime agora();
QDate hoje();
/// Fixes "now" (tests); an invalid value goes back to the system clock.
void define(const QDateTime& momento);
/// Today as dd/mm/yyyy.
QString hojeTexto();
/// The current time in the long time form, hh:mm:ss.
QString horaLonga();
} // namespace relogio

/// The folder of the program's own executable (settable by tests).
QString pastaPrograma();
void definePastaPrograma(const QString& pasta);

/// Ends the program. The default closes the event loop and exits the process;
/// tests install a hook that records the call instead.
void encerraPrograma();
void defineEncerramento(std::function<void()> rotina);
/// True once encerraPrograma has been called (loops that must stop check it).
bool programaEncerrado();
void reiniciaEncerramento();
