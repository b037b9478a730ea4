#pragma once

#include <array>

#include <QStringList>

#include "reports/relatorio_base.h"

/// "Resumo de Apontamentos": the activity counts of the adult classes on each
/// opened Sabbath of a quarter, with the sums of each class and of all.
class Tfrmimprel_012 : public RelatorioBase {
public:
    static constexpr int kContagens = 6;

    Tfrmimprel_012();

    /// The memo under the title: "Apontamentos:" and the quarter's first five questions.
    void definePerguntas(const QStringList& perguntas);

    rel::Texto* perguntas = nullptr;
    rel::Grupo* classe = nullptr;
    rel::Banda* detalhe = nullptr;
};

/// The memo's text for the quarter's questions.
QString textoPerguntas(const QStringList& perguntas);
