#pragma once

#include <vector>

#include <QString>

#include "forms/registro.h"

class QWidget;

// What the main menu opens in the personal ministry ("Min.Pessoal").

/// The registers of the personal ministry: Bible studies, missionary pairs
/// and the instructors list, with the menu items that open them.
const std::vector<Registro>& registrosMinisterio();

/// "Conservação".
void abreConservacao(QWidget* pai);
/// "Relatórios" → "Duplas Missionárias".
void abreRelatorioDuplas(QWidget* pai);

/// The missionary-pair report's query: the church's active pairs, each with
/// its studies (one row with empty study columns when it has none).
QString sqlRelatorioDuplas(const QString& igreja);
