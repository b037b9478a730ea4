#pragma once

#include <vector>

#include <QString>

#include "forms/registro.h"

class QWidget;

// What the main menu opens in the materials stock ("Min.Pessoal" → "Materiais").

/// The registers of the materials stock: issues, entries, materials and
/// their categories, with the menu items that open them.
const std::vector<Registro>& registrosMateriais();

/// "Relatórios" → "Estoque": every active material of the church by category.
void abreRelatorioEstoque(QWidget* pai);
/// "Relatórios" → "Materiais Disponíveis": the active materials in stock by category.
void abreRelatorioDisponiveis(QWidget* pai);

/// The stock report's query for a church: active materials, quantity 0 and below included.
QString sqlRelatorioEstoque(const QString& igreja);
/// The available-materials query for a church: active materials with a quantity above 0.
QString sqlRelatorioDisponiveis(const QString& igreja);
