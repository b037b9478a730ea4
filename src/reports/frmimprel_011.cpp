/*
 * Lays out the members report from one column table: a title row ruled on top, and detail rows
 * ruled above and below. A print hook turns the age column into whole years through textoIdade. A
 * summary at the end counts the members listed.
 */
#include "reports/frmimprel_011.h"

#include <cmath>

#include "data/texto.h"

namespace {

constexpr double kAlturaLinha = 19;
constexpr double kTopoTexto = 3;
constexpr double kIdadeMaxima = 200;

constexpr Qt::Alignment kCentro = Qt::AlignHCenter | Qt::AlignTop;
constexpr Qt::Alignment kEsquerda = Qt::AlignLeft | Qt::AlignTop;

} // namespace

QString textoIdade(const QString& valor)
{
    QString t = valor.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    // A decimal comma is taken as a point, so "32,9" parses as 32.9. Text that does not parse, or
    // an age above 200, prints as nothing.
    const double anos = t.toDouble(&ok);
    if (!ok || anos > kIdadeMaxima)
        return {};
    // Cut, not rounded: 32 years and 360 days is still 32.
    const double inteiros = std::trunc(anos);
    // A small negative value truncates to -0.0, which the comparison maps to plain 0 so that no
    // sign is printed.
    return formataNumero(inteiros == 0 ? 0.0 : inteiros, QStringLiteral("###,###,0."));
}

Tfrmimprel_011::Tfrmimprel_011()
    : RelatorioBase(formularioRelatorio(11))
{
    cabecalhoColunas = &bandaCabecalhoColunas(kAlturaLinha);
    cabecalhoColunas->bordas = rel::borda::Topo;
    detalhe = &bandaDetalhe(kAlturaLinha);
    detalhe->bordas = rel::borda::Topo | rel::borda::Base;

    poeColunas(*cabecalhoColunas, *detalhe,
        {
            { "Código", "codigo", 45, kCentro, false },
            { "Ativo", "ativo", 34, kCentro, false },
            { "Nome", "nome", 317, kEsquerda, true },
            { "Família", "nfamilia", 197, kEsquerda, true },
            { "Data Nasc.", "nascimento", 76, kCentro, false },
            { "Idade", "idade", 40, kCentro, false },
            { "Batizado", "batizado", 52, kCentro, false },
            { "Classe", "classe", 52, kCentro, false },
            { "Escola Sabatina", "dclasse", 213, kEsquerda, false },
        },
        kTopoTexto);
    // The detail element named "idade" is looked up after the columns are placed, and its hook
    // rewrites the server's text with whole years at each print.
    detalhe->texto(QStringLiteral("idade"))->antesImprimir = [](QString& texto) { texto = textoIdade(texto); };

    sumario = &bandaSumario(24);
    // Printed with no current row, so the count covers all rows.
    total = &sumario->figura(0, 6, 400, rel::conta(), QStringLiteral("Total de Membros = "), rel::fonteTexto(13, true));
    total->nome = QStringLiteral("total");
}
