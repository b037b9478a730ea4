/*
 * Converts between the text the windows show and the values statements take: trimming, picking
 * fields, day/month/year dates to ISO text, comma decimals to point decimals, padding, and numbers
 * through a picture mask. Most functions build on apara and pedaco, and formataNumero keeps its
 * parsed mask in a static between calls.
 */
#include "data/texto.h"

#include <cmath>

#include <QStringList>

#include "data/ambiente.h"
#include "data/erro.h"

// Every character at or below the space code counts as blank, so tabs and line breaks are trimmed
// too.
QString apara(const QString& texto)
{
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && texto.at(inicio).unicode() <= ' ')
        ++inicio;
    while (fim > inicio && texto.at(fim - 1).unicode() <= ' ')
        --fim;
    return texto.mid(inicio, fim - inicio);
}

// Keeps the characters of field n, counting from 0: pedaco("a | b | c", "|", 1) gives "b". A
// separator longer than one character never matches, so field 0 is the whole text and every other
// field is empty.
QString pedaco(const QString& texto, const QString& separador, int n)
{
    QString resultado;
    int conta = 0;
    const bool umCaractere = separador.size() == 1;
    for (const QChar c : texto) {
        if (umCaractere && c == separador.at(0))
            ++conta;
        else if (conta == n)
            resultado += c;
    }
    return apara(resultado);
}

QDate leData(const QString& texto)
{
    // Takes day/month or day/month/year; a one- or two-digit year lands in 2000-2099 ("5/3/24"
    // gives 2024-03-05), and a missing year is the current one from relogio::hoje.
    const QStringList partes = apara(texto).split(QLatin1Char('/'));
    if (partes.size() < 2 || partes.size() > 3)
        return {};
    bool ok = false;
    const int dia = apara(partes.at(0)).toInt(&ok);
    if (!ok)
        return {};
    const int mes = apara(partes.at(1)).toInt(&ok);
    if (!ok)
        return {};
    int ano = relogio::hoje().year();
    if (partes.size() == 3 && !apara(partes.at(2)).isEmpty()) {
        const QString textoAno = apara(partes.at(2));
        ano = textoAno.toInt(&ok);
        if (!ok || ano < 0)
            return {};
        if (textoAno.size() <= 2)
            ano += 2000;
    }
    return QDate(ano, mes, dia);
}

QString dataTexto(const QDate& data)
{
    return data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString datasql(const QString& data)
{
    static const QString vazia = QStringLiteral("0000-00-00");
    const QString t = apara(data);
    if (t.isEmpty() || t == QLatin1String("/  /") || t == QLatin1String("00-00-0000")
        || t == QLatin1String("00/00/0000"))
        return vazia;
    const QDate d = leData(t);
    if (!d.isValid() || d.year() > 9999)
        return vazia;
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

QString valorsql(const QString& valor)
{
    // Dots are thousands separators and the comma the decimal mark: "1.234,5" becomes "1234.5";
    // empty becomes "0". The result is not checked here.
    QString t = valor;
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t.isEmpty() ? QStringLiteral("0") : t;
}

double valornumero(const QString& valor)
{
    QString t = apara(valor);
    if (t.isEmpty())
        t = QStringLiteral("0");
    t.remove(QLatin1Char('.'));
    QString c = t;
    c.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = c.toDouble(&ok);
    // A comma already turned into the point; a second one means garbage.
    if (!ok || t.count(QLatin1Char(',')) > 1 || !std::isfinite(v))
        throw EntradaInvalida(QStringLiteral("'%1' não é um valor numérico válido").arg(valor));
    return v;
}

// Pads the trimmed text with preenche, on the left when lado is "dir": completa("7", "0", "dir",
// 3) gives "007". A longer text is cut to largura; a preenche of two characters overshoots
// largura.
QString completa(const QString& texto, const QString& preenche, const QString& lado, int largura)
{
    const QString t = apara(texto);
    if (t.size() < largura) {
        const QString fill = preenche.repeated(largura - t.size());
        return lado == QLatin1String("dir") ? fill + t : t + fill;
    }
    return largura > 0 ? t.left(largura) : QString();
}

static bool digito(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

QString sonumeros(const QString& texto)
{
    QString r;
    for (const QChar c : texto)
        if (digito(c))
            r += c;
    return r;
}

QString semnumeros(const QString& texto)
{
    QString r;
    for (const QChar c : texto)
        if (!digito(c))
            r += c;
    return r;
}

QString tirapontos(const QString& texto)
{
    QString r = texto;
    r.remove(QLatin1Char('.'));
    return r;
}

QString maiusculo(const QString& texto)
{
    return texto.toUpper();
}
QString minusculo(const QString& texto)
{
    return texto.toLower();
}

QString primeiramaiuscula(const QString& texto)
{
    const QString baixo = minusculo(texto);
    QString r;
    // Only words 0 to 30 are kept; words under three letters stay lowercase, and only a-z is
    // raised, so an accented first letter stays.
    for (int i = 0; i <= 30; ++i) {
        const QString p = pedaco(baixo, QStringLiteral(" "), i);
        r += QLatin1Char(' ');
        if (p.size() >= 3) {
            QChar primeira = p.at(0);
            if (primeira.unicode() >= 'a' && primeira.unicode() <= 'z')
                primeira = QChar(primeira.unicode() - 'a' + 'A');
            r += primeira;
            r += p.mid(1);
        } else {
            r += p;
        }
    }
    return apara(r);
}

QString formataNumero(double valor, const QString& mascara)
{
    // Lists format column after column with the same mask: read it once.
    struct Forma {
        QString mascara;
        bool agrupa = false;
        int minInteiros = 0, minDecimais = 0, maxDecimais = 0;
    };
    static Forma forma;
    // isNull is compared too because a null and an empty mask compare equal.
    if (forma.mascara != mascara || mascara.isNull() != forma.mascara.isNull()) {
        // Only the part before ';' counts: "#,##0.00#" gives grouping, one integer digit always
        // shown, two decimals always and a third only when not zero.
        const QString m = mascara.section(QLatin1Char(';'), 0, 0);
        const qsizetype ponto = m.indexOf(QLatin1Char('.'));
        const QString inteira = ponto < 0 ? m : m.left(ponto);
        const QString fracao = ponto < 0 ? QString() : m.mid(ponto + 1);
        forma.mascara = mascara;
        forma.agrupa = inteira.contains(QLatin1Char(','));
        forma.minInteiros = int(inteira.count(QLatin1Char('0')));
        forma.minDecimais = int(fracao.count(QLatin1Char('0')));
        forma.maxDecimais = forma.minDecimais + int(fracao.count(QLatin1Char('#')));
    }
    const bool agrupa = forma.agrupa;
    const int minInteiros = forma.minInteiros, minDecimais = forma.minDecimais, maxDecimais = forma.maxDecimais;

    if (!std::isfinite(valor))
        return QString::number(valor);
    const bool negativo = std::signbit(valor) && valor != 0.0;
    QString numero = QString::number(std::fabs(valor), 'f', maxDecimais);
    const qsizetype separador = numero.indexOf(QLatin1Char('.'));
    QString parteInteira = separador < 0 ? numero : numero.left(separador);
    QString parteDecimal = separador < 0 ? QString() : numero.mid(separador + 1);
    // 1234.5 with "#,##0.00#" becomes "1234.500", then "1234.50", shown as "1.234,50".
    while (parteDecimal.size() > minDecimais && parteDecimal.endsWith(QLatin1Char('0')))
        parteDecimal.chop(1);
    // A lone zero goes, so with no '0' in the mask 0.5 shows as ",5"; with one '0' it comes back.
    if (parteInteira == QLatin1String("0"))
        parteInteira.clear();
    while (parteInteira.size() < minInteiros)
        parteInteira.prepend(QLatin1Char('0'));
    if (agrupa) {
        for (qsizetype i = parteInteira.size() - 3; i > 0; i -= 3)
            parteInteira.insert(i, QLatin1Char('.'));
    }
    QString r = parteInteira;
    if (!parteDecimal.isEmpty())
        r += QLatin1Char(',') + parteDecimal;
    // A value that rounds to nothing, such as -0.001 with two decimals, shows without a minus
    // sign.
    const bool tudoZero = [&] {
        for (const QChar c : r)
            if (c.unicode() >= '1' && c.unicode() <= '9')
                return false;
        return true;
    }();
    if (negativo && !tudoZero)
        r.prepend(QLatin1Char('-'));
    return r;
}
