#pragma once

#include <vector>

#include "forms/registro.h"

class QWidget;

// What the main menu opens in "Min.Pessoal" for small groups and Bible classes.

/// The registers of small groups and Bible classes, with the menu items that open them.
const std::vector<Registro>& registrosGrupos();

/// "Relatórios" → "Pequenos Grupos": every active small group of the church with its participants.
void abreRelatorioPequenosGrupos(QWidget* pai);
/// "Relatórios" → "Classes Bíblicas": the same for the Bible classes.
void abreRelatorioClassesBiblicas(QWidget* pai);
