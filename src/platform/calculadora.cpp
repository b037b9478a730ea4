/*
 * Starts a calculator. Each fixed Windows path that exists is launched. Only when none started are
 * the desktop programs looked up on the PATH, and the first one that launches ends the search. The
 * paths actually started are returned, or an empty list when nothing ran.
 */
#include "platform/calculadora.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

QStringList caminhosCalculadora()
{
    return { QStringLiteral("c:\\windows\\calc.exe"), QStringLiteral("c:\\windows\\system32\\calc.exe"),
        QStringLiteral("c:\\winnt\\system32\\calc.exe") };
}

QStringList calculadorasDesktop()
{
    return { QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"), QStringLiteral("galculator"),
        QStringLiteral("qalculate-gtk"), QStringLiteral("xcalc") };
}

QStringList abreCalculadora()
{
    QStringList iniciados;
    for (const QString& caminho : caminhosCalculadora()) {
        // Every existing classic path is started, not just the first one, so more than one
        // calculator can open.
        if (QFileInfo::exists(caminho) && QProcess::startDetached(caminho, {}))
            iniciados << caminho;
    }
    if (!iniciados.isEmpty())
        return iniciados;
    for (const QString& nome : calculadorasDesktop()) {
        const QString programa = QStandardPaths::findExecutable(nome);
        if (!programa.isEmpty() && QProcess::startDetached(programa, {})) {
            iniciados << programa;
            // Only one desktop calculator is started.
            break;
        }
    }
    return iniciados;
}
