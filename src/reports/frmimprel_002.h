#pragma once

#include "reports/relatorio_base.h"

/// "Relatório de Alunos por Classe ES": active members class by class, each
/// class with the number of its members.
class Tfrmimprel_002 : public RelatorioBase {
public:
    Tfrmimprel_002();

    rel::Grupo* classe = nullptr;
    rel::Banda* cabecalhoColunas = nullptr;
    rel::Banda* detalhe = nullptr;
    /// "Total de Alunos =" and the members of the class.
    rel::Texto* totalAlunos = nullptr;
};

/// A phone as the class list prints it: empty when it is the blank mask.
QString foneImpresso(const QString& fone);
