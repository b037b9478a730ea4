#pragma once

#include <functional>

class QWidget;

/// Runs acao (inside the guard) when the focus leaves campo for another control
/// of its window: the field's "exit" event. A menu, a message box or another
/// window taking the focus is no exit, nor is the window closing.
void aoSair(QWidget* campo, std::function<void()> acao);
