#pragma once

#include <QWidget>

#include "widgets/dialogos.h"

// How the main menu opens task windows: each is created when its item is
// chosen, shown modally and destroyed when it closes.

/// A register: the browse window and its edit window are created together,
/// the browse window is shown modally, and both go on return.
template <class Lista, class Edicao> void abreCadastro(QWidget* pai)
{
    Edicao cad(pai);
    Lista lista(&cad, pai);
    executaModal(&lista);
}

/// A single window, with the tag the menu item gives it.
template <class Janela_> void abreJanela(QWidget* pai, int tag = 0)
{
    Janela_ janela(pai);
    janela.tag = tag;
    executaModal(&janela);
}
