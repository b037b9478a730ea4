#pragma once

#include <functional>

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

// The program's view of the host: the clock, its folders, its settings file,
// its log and how it ends. Each can be replaced by tests.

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

/// The user's own configuration folder, where the program writes what it keeps
/// between runs (the installed program's folder is read-only). Settable by tests.
QString pastaUsuario();
void definePastaUsuario(const QString& pasta);

/// The installation's server settings file, "/etc/redilon/redilon.conf"
/// (settable by tests).
QString arquivoConfiguracao();
void defineArquivoConfiguracao(const QString& arquivo);

/// Appends a dated line to the program's log ("redilon.log" in the user's
/// folder) and to the standard error: what an installer reads to learn why
/// something failed. Never give it a password.
void registraLog(const QString& linha);
/// The log file's path.
QString arquivoLog();

/// Ends the program. The default closes the event loop and exits the process;
/// tests install a hook that records the call instead.
void encerraPrograma();
void defineEncerramento(std::function<void()> rotina);
/// True once encerraPrograma has been called (loops that must stop check it).
bool programaEncerrado();
void reiniciaEncerramento();
