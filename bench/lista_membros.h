/*
 * Builds a member list report entirely in its constructor on top of RelatorioBase: a column
 * heading band, a group keyed on the classe field with a head and a counting foot, a bordered
 * detail band and a summary total at the page foot, then an in-memory source of generated rows.
 * Callers then prepare and export it through the base class, as the report benchmark does with
 * prepara and paginas.
 */
#pragma once

// A long members list as the report forms build them, for the benchmarks:
// linhas rows in groups of porGrupo, each group with its head, a numbered
// detail line and a count at its foot, a total at the end.
#include <memory>

#include <QStringList>

#include "reports/relatorio_base.h"

/// A members list as the report forms build them.
class ListaMembros : public RelatorioBase {
public:
    ListaMembros(int linhas, int porGrupo)
        : RelatorioBase(formularioRelatorio(11))
    {
        const QFont negrito = rel::fonteTexto(12, true);
        rel::Banda& colunas = bandaCabecalhoColunas(20);
        colunas.bordas = rel::borda::Topo | rel::borda::Base;
        const char* titulos[] = { "Código", "Nome", "Família", "Data Nasc.", "Cidade" };
        const double larguras[] = { 60, 330, 250, 90, 200 };
        const char* campos[] = { "codigo", "nome", "familia", "nascimento", "cidade" };

        rel::Grupo& grupo = this->grupo(QStringLiteral("classe"));
        // The head text is set just before printing from the current classe value, e.g. "Classe:
        // 03".
        grupo.cabecalho(24).rotulo(0, 4, 400, QString(), negrito).antesImprimir
            = [this](QString& t) { t = QStringLiteral("Classe: ") + valor(QStringLiteral("classe")); };
        rel::Banda& detalhe = bandaDetalhe(19);
        detalhe.bordas = rel::borda::Base;
        double x = 0;
        // x accumulates the widths, placing columns at 0, 60, 390, 640 and 730 for a width of 930.
        for (int c = 0; c < 5; ++c) {
            colunas.rotulo(x, 3, larguras[c], QString::fromUtf8(titulos[c]), negrito);
            // The first column is a running count rather than the codigo field, which numbers the
            // detail lines.
            if (c == 0)
                detalhe.figura(x, 2, larguras[c], rel::conta());
            else if (c == 1)
                detalhe.campoMemo(x, 2, larguras[c], QString::fromLatin1(campos[c]));
            else
                detalhe.campo(x, 2, larguras[c], QString::fromLatin1(campos[c]));
            // A separator 2 units left of each column after the first, flagged to stretch with the
            // band when the memo grows.
            if (c > 0)
                detalhe.linha(x - 2, 0, x - 2, 19).esticaComBanda = true;
            x += larguras[c];
        }
        grupo.rodape(22).figura(0, 3, 300, rel::conta(), QStringLiteral("Alunos = "), negrito);
        rel::Banda& sumario = bandaSumario(24);
        sumario.noPeDaPagina = true;
        sumario.figura(0, 4, 300, rel::conta(), QStringLiteral("Total de Membros = "), negrito);

        auto fonte = std::make_unique<rel::FonteMemoria>(
            QStringList { "classe", "codigo", "nome", "familia", "nascimento", "cidade" });
        // classe is the group number zero-padded to two digits; with porGrupo 100, row 250 gives
        // "03", and rows come in order so the group changes every porGrupo rows.
        for (int i = 0; i < linhas; ++i)
            fonte->adiciona({ QStringLiteral("%1").arg(i / porGrupo + 1, 2, 10, QLatin1Char('0')),
                QString::number(i + 1), QStringLiteral("Maria da Conceição Pereira %1").arg(i),
                QStringLiteral("Família Pereira dos Santos"), QStringLiteral("12/05/1980"),
                QStringLiteral("SÃO JOSÉ DOS CAMPOS") });
        defineFonte(std::move(fonte));
        preencheCabecalho();
    }
};
