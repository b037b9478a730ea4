/*
 * Builds statement text from user input: escapa and aspas make a quoted literal, while numeroSql
 * and inteiroSql hand back their input unchanged only after checking it is a number, throwing
 * EntradaInvalida otherwise.
 */
#include "data/sql.h"

#include "data/erro.h"

QString escapa(const QString& valor)
{
    QString r;
    r.reserve(valor.size() + 2);
    for (const QChar c : valor) {
        switch (c.unicode()) {
        case '\'':
            r += QLatin1String("\\'");
            break;
        case '\\':
            r += QLatin1String("\\\\");
            break;
        case 0:
            r += QLatin1String("\\0");
            break;
        default:
            r += c;
        }
    }
    return r;
}

QString aspas(const QString& valor)
{
    return QLatin1Char('\'') + escapa(valor) + QLatin1Char('\'');
}

static bool soDigitos(const QString& t)
{
    if (t.isEmpty())
        return false;
    for (const QChar c : t)
        if (c.unicode() < '0' || c.unicode() > '9')
            return false;
    return true;
}

QString numeroSql(const QString& valor)
{
    QString t = valor;
    if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+')))
        t.remove(0, 1);
    const qsizetype ponto = t.indexOf(QLatin1Char('.'));
    // A point may open the number: ".5" passes with ponto 0, while "5." fails because its fraction
    // is empty and "1.2.3" fails because the fraction holds a point.
    const bool ok = ponto < 0 ? soDigitos(t) : (soDigitos(t.left(ponto)) || ponto == 0) && soDigitos(t.mid(ponto + 1));
    if (!ok || t.size() > 30)
        throw EntradaInvalida(QStringLiteral("Valor inválido: \"%1\"\nDigite apenas números.").arg(valor));
    return valor;
}

QString inteiroSql(const QString& valor, const QString& oQue)
{
    // No sign is taken here, and at most 18 digits keep the value below the top of a signed 64-bit
    // integer.
    if (!soDigitos(valor) || valor.size() > 18)
        throw EntradaInvalida(QStringLiteral("%1 inválido: \"%2\"\nDigite apenas números.").arg(oQue, valor));
    return valor;
}

QString limiteSql(const QString& limite)
{
    return QStringLiteral(" limit 0,") + inteiroSql(limite, QStringLiteral("Limite de registros"));
}
