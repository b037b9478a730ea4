/*
 * Computes the Sabbath dates of a quarter and converts them to and from the list items the windows
 * show. It also reads a quarter row from the trimestre table, either the signed-in church's active
 * one or one chosen by its code. Both reads go through le, which asks data10->pegacampos for the
 * four columns and trims each. A column the hash lacks comes back empty from value(), which leaves
 * existe() false when codigo is missing.
 */
#include "escola_sabatina/trimestre.h"

#include "data/data10.h"
#include "data/sessao.h"
#include "data/sql.h"
#include "data/texto.h"

namespace {
constexpr int kSabadosPorTrimestre = 13;
const QStringList kColunasTrimestre
    = { QStringLiteral("codigo"), QStringLiteral("descricao"), QStringLiteral("datai"), QStringLiteral("dataf") };

Trimestre le(const QString& condicao)
{
    const QHash<QString, QString> campos = data10->pegacampos(QStringLiteral("trimestre"), kColunasTrimestre, condicao);
    Trimestre t;
    t.codigo = apara(campos.value(QStringLiteral("codigo")));
    t.descricao = apara(campos.value(QStringLiteral("descricao")));
    t.datai = apara(campos.value(QStringLiteral("datai")));
    t.dataf = apara(campos.value(QStringLiteral("dataf")));
    return t;
}
} // namespace

QList<QDate> sabadosEntre(const QDate& inicio, const QDate& fim)
{
    QList<QDate> sabados;
    if (!inicio.isValid() || !fim.isValid() || fim < inicio)
        return sabados;
    // Days forward to the first Saturday on or after inicio. Qt numbers Monday 1 to Sunday 7, so a
    // Wednesday (3) gives (6 - 3 + 7) % 7 = 3 days, and a Saturday gives 0.
    QDate d = inicio.addDays((Qt::Saturday - inicio.dayOfWeek() + 7) % 7);
    for (; d <= fim; d = d.addDays(7))
        sabados << d;
    return sabados;
}

QList<QDate> sabadosEntre(const QString& inicio, const QString& fim)
{
    return sabadosEntre(leData(inicio), leData(fim));
}

QString itemSabado(int numero, const QDate& data)
{
    return completa(QString::number(numero), QStringLiteral("0"), QStringLiteral("dir"), 2) + QLatin1Char(' ')
        + dataTexto(data);
}

QString numeroDoItem(const QString& item)
{
    return apara(item).section(QLatin1Char(' '), 0, 0);
}

QString dataDoItem(const QString& item)
{
    // The inner apara strips leading blanks, so the first blank found is the one after the number;
    // the outer one trims what section leaves.
    return apara(apara(item).section(QLatin1Char(' '), 1));
}

QDate dataFinalTrimestre(const QDate& inicial)
{
    if (!inicial.isValid())
        return {};
    QDate d = inicial;
    int sabados = 0;
    // Counts Saturdays strictly after inicial, so a quarter that starts on a Saturday does not
    // count that day; the result is the Friday before the 13th Saturday reached.
    while (sabados < kSabadosPorTrimestre) {
        d = d.addDays(1);
        if (d.dayOfWeek() == Qt::Saturday)
            ++sabados;
    }
    return d.addDays(-1);
}

QString codigoDoItem(const QString& item)
{
    const qsizetype barra = item.lastIndexOf(QLatin1Char('|'));
    // No "|" gives an empty code; "Classe A | B | 12" gives "12".
    return barra < 0 ? QString() : apara(item.mid(barra + 1));
}

QString condicaoTrimestreAtivo(const QString& igreja)
{
    return QStringLiteral("ativo='S' and igreja=") + aspas(igreja);
}

Trimestre leTrimestreAtivo()
{
    return le(condicaoTrimestreAtivo(sessao().codigreja));
}

Trimestre leTrimestre(const QString& codigo)
{
    return le(QStringLiteral("codigo=") + aspas(codigo));
}
