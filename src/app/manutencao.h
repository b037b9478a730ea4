#pragma once

#include <functional>

#include <QString>

// The supervisor's one-off repairs of the roll-call data, run straight from
// the main menu. Both work across all churches, so each asks first ("Deseja
// executar a correção?"; No writes nothing), and both end with a message box.

/// Recounts the people present in every roll call of quarter 6 ("Corrige").
void corrige();
/// Links every roll-call count record to its Sabbath ("corrige02"). mostraTotal
/// receives "Total = N" after each row (the main window's first status panel).
void corrige02(const std::function<void(const QString&)>& mostraTotal);
