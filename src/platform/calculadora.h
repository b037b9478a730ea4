#pragma once

#include <QStringList>

/// Starts the calculator: every one of the classic program paths that exists,
/// in order; where none exists, the first desktop calculator found on the
/// PATH. Nothing is said when there is none. Returns the programs started.
QStringList abreCalculadora();

/// The classic paths and the desktop calculators looked for, in order (tests).
QStringList caminhosCalculadora();
QStringList calculadorasDesktop();
