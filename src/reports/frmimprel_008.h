#pragma once

#include <array>

#include <QStringList>

#include "reports/relatorio_base.h"

/// "Chamada e Apontamentos": the roll-call sheet of a class for a quarter, one
/// line per student with a mark per Sabbath, then the grids of the activity
/// questions and of the quarterly goals to be filled in by hand. Printed
/// without preview, one class per page.
class Tfrmimprel_008 : public RelatorioBase {
public:
    static constexpr int kSabados = 15;
    static constexpr int kPerguntas = 7;
    static constexpr int kMetas = 6;

    Tfrmimprel_008();

    /// The heads of the Sabbath columns from the quarter's dates (dd/mm/yyyy).
    void defineCabecalhos(const QStringList& datas);
    /// The first cells of the "Apontamentos" grid.
    void definePerguntas(const QStringList& perguntas);

    rel::Grupo* classe = nullptr;
    rel::Banda* detalhe = nullptr;
    /// The turned heads s01 … s15.
    std::array<rel::Texto*, kSabados> cabecalhos {};
    std::array<rel::Texto*, kPerguntas> perguntas {};
};

/// The head of Sabbath column k (1 … 15) for a quarter's dates: up to the 13th
/// the two-digit number and dd/mm (the number alone past the quarter's end);
/// the 14th and 15th the whole date, or the design text, which prints blank.
QString cabecalhoSabado(int k, const QStringList& datas);
/// The design text of a Sabbath head, printed blank.
inline const QString kCabecalhoVazio = QStringLiteral("01 99/99");
/// The name the filler rows hold, printed blank.
inline const QString kNomeVazio = QStringLiteral("ZZZZZZZZZZ");
