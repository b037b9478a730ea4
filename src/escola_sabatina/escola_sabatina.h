#pragma once

#include <vector>

#include <QString>
#include <QStringList>

#include "forms/registro.h"

class QWidget;

// What the main menu opens in the Sabbath School. Each window is created
// when its item is chosen, shown modally and destroyed when it closes.

/// The registers of the Sabbath School: students and classes, with the menu
/// items that open them.
const std::vector<Registro>& registrosEscolaSabatina();

/// "Classe Escola Sabatina".
void abreClasses(QWidget* pai);
/// "Relatórios" → "Classes e Alunos": the church's active members class by class.
void abreRelatorioClasses(QWidget* pai);
/// "Relatórios" → "Membros não Matriculados": the church's active members in no class.
void abreRelatorioNaoMatriculados(QWidget* pai);

/// The query of "Classes e Alunos" for a church: members of class 1 (no class)
/// make a group like any class.
QString sqlRelatorioClasses(const QString& igreja);
/// The class codes of a member in no class: 0 (never placed) and 1 (taken out
/// of a class). The summary's count and this report agree on them.
const QStringList& codigosSemClasse();
/// The query of "Membros não Matriculados" for a church: the members whose
/// class code is one of codigosSemClasse().
QString sqlRelatorioNaoMatriculados(const QString& igreja);
