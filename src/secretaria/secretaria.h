#pragma once

#include <vector>

#include <QString>

#include "forms/registro.h"

class QWidget;

// What the main menu opens in the membership registry. Each window is created
// when its item is chosen, shown modally and destroyed when it closes.

/// The registers of the membership area: members, families, positions and
/// professions, with the menu items that open them.
const std::vector<Registro>& registrosSecretaria();

/// "Membros" (and the tool-bar button "Cadastro de Membros").
void abreMembros(QWidget* pai);
/// "Familia".
void abreFamilias(QWidget* pai);
/// "Relatórios" → "Membros": the members report in the preview.
void abreRelatorioMembros(QWidget* pai);

/// The members report's query for a church: every member, active or not,
/// those not baptised first, each group in name order.
QString sqlRelatorioMembros(const QString& igreja);
