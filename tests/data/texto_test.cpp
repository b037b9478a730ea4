/*
 * These are unit tests for the text and SQL helpers. They cover splitting text into pieces and
 * converting dates and numbers for SQL. They also cover padding, character filtering, capitalising
 * words and formatting numbers with masks. The last group checks quoting and the validation of
 * limit and number text. Most are table-driven, and each failure prints the input that caused it.
 */
#include <gtest/gtest.h>

#include "data/erro.h"
#include "data/sql.h"
#include "data/texto.h"

namespace {

TEST(Pedaco, PiecesAndOddSeparators)
{
    struct Caso {
        const char* texto;
        const char* sep;
        // Zero-based index of the piece.
        int n;
        const char* esperado;
    } casos[] = {
        { "A|B||D", "|", 0, "A" },
        { "A|B||D", "|", 1, "B" },
        { "A|B||D", "|", 2, "" },
        { "A|B||D", "|", 3, "D" },
        { "A|B||D", "|", 4, "" },
        { "", "|", 0, "" },
        { "  x  |y", "|", 0, "x" },
        { "A||B", "||", 0, "A||B" },
        { "A||B", "||", 1, "" },
        { "12=34=56", "=", 1, "34" },
    };
    // An index past the end gives empty text, and pieces come back trimmed. The two-character
    // separator "||" is not split on: piece 0 is the whole text.
    for (const auto& c : casos)
        EXPECT_EQ(pedaco(QString::fromUtf8(c.texto), QString::fromUtf8(c.sep), c.n), QString::fromUtf8(c.esperado))
            << c.texto << " n=" << c.n;
}

TEST(Datasql, EmptyInvalidAndValid)
{
    struct Caso {
        const char* entrada;
        const char* esperado;
    } casos[] = {
        { "01/04/2013", "2013-04-01" },
        { "31/02/2013", "0000-00-00" },
        { "  /  /    ", "0000-00-00" },
        { "", "0000-00-00" },
        { "00-00-0000", "0000-00-00" },
        { "00/00/0000", "0000-00-00" },
        { "99/99/9999", "0000-00-00" },
        { "1/4/2013", "2013-04-01" },
        { "15/12/13", "2013-12-15" },
        { "abc", "0000-00-00" },
        { "29/02/2012", "2012-02-29" },
    };
    // Empty, blank, impossible or zero dates give "0000-00-00"; one-digit day and month are
    // padded, "13" becomes 2013, and 29/02/2012 is kept.
    for (const auto& c : casos)
        EXPECT_EQ(datasql(QString::fromUtf8(c.entrada)), QString::fromUtf8(c.esperado)) << c.entrada;
}

TEST(Valores, ValorsqlAndValornumero)
{
    EXPECT_EQ(valorsql(""), "0");
    EXPECT_EQ(valorsql("12"), "12");
    // valorsql drops the '.' grouping and turns ',' into '.'. Empty text gives "0", and
    // non-numeric text passes through unchanged.
    EXPECT_EQ(valorsql("1.234,56"), "1234.56");
    EXPECT_EQ(valorsql("12a"), "12a");
    EXPECT_DOUBLE_EQ(valornumero(""), 0.0);
    EXPECT_DOUBLE_EQ(valornumero("1.234,5"), 1234.5);
    EXPECT_DOUBLE_EQ(valornumero(" 7 "), 7.0);
    // valornumero trims blanks but throws EntradaInvalida on letters or more than one comma.
    EXPECT_THROW(valornumero("abc"), EntradaInvalida);
    EXPECT_THROW(valornumero("1,2,3"), EntradaInvalida);
}

TEST(Completa, PadsAndCuts)
{
    // "dir" pads on the left and "esq" on the right; a longer text is cut to its first three
    // characters.
    EXPECT_EQ(completa("7", "0", "dir", 3), "007");
    EXPECT_EQ(completa("7", "0", "esq", 3), "700");
    EXPECT_EQ(completa("12345", "0", "dir", 3), "123");
    // The padding text is added whole, so " 7 " with "ab" comes back five characters long.
    EXPECT_EQ(completa(" 7 ", "ab", "dir", 3), "abab7");
    // A negative length gives empty text.
    EXPECT_EQ(completa("7", "0", "dir", -2), "");
}

TEST(LimpaTexto, DigitsPointsAndCase)
{
    EXPECT_EQ(sonumeros("(19)3232-1234 é"), "1932321234");
    EXPECT_EQ(semnumeros("A1B2Ç3"), "ABÇ");
    EXPECT_EQ(tirapontos("1.234.5"), "12345");
    EXPECT_EQ(maiusculo("joão"), "JOÃO");
    EXPECT_EQ(minusculo("ÉRICA"), "érica");
}

TEST(Primeiramaiuscula, Words)
{
    // Words of two letters stay lowercase; the others get an initial capital.
    EXPECT_EQ(primeiramaiuscula("MARIA DA SILVA"), "Maria da Silva");
    EXPECT_EQ(primeiramaiuscula("ÉRICA SOUZA"), "érica Souza");
    EXPECT_EQ(primeiramaiuscula("JOSE  DE  ANDRADE"), "Jose  de  Andrade");
    QString muitas;
    for (int i = 0; i < 35; ++i)
        muitas += QStringLiteral("abc ");
    // Only part of a long text comes back: 35 words give 31 pieces on split.
    EXPECT_EQ(primeiramaiuscula(muitas).split(' ').size(), 31);
}

TEST(Mascara, BrazilianSeparators)
{
    struct Caso {
        double v;
        const char* mascara;
        const char* esperado;
    } casos[] = {
        { 1234.5, "###,###,###,###,###,0.00", "1.234,50" },
        { 1234.5, "###,###,###,###,###,0.", "1.235" },
        { 0, "###,###,###,0.00", "0,00" },
        { -1234567.891, "###,###,###,0.00", "-1.234.567,89" },
        { 5, "###,###,0.", "5" },
        { 0.5, "0.##", "0,5" },
        { -0.001, "0.00", "0,00" },
    };
    // A mask's ',' groups thousands, shown as '.', and its decimal point is shown as ','. A mask
    // ending in '.' rounds to no decimals, "0.##" drops unneeded places, and -0.001 shows no minus
    // sign.
    for (const auto& c : casos)
        EXPECT_EQ(formataNumero(c.v, QString::fromLatin1(c.mascara)), QString::fromUtf8(c.esperado))
            << c.v << c.mascara;
}

TEST(Aspas, EscapesOnlyWhatEndsTheString)
{
    EXPECT_EQ(aspas("PEDREIRO"), "'PEDREIRO'");
    // Quote, backslash and NUL are escaped with a backslash; '%' and '_' are left alone.
    EXPECT_EQ(aspas("O'BRIEN"), "'O\\'BRIEN'");
    EXPECT_EQ(aspas("C:\\"), "'C:\\\\'");
    EXPECT_EQ(aspas(QString(QChar(0))), "'\\0'");
    EXPECT_EQ(limiteSql("100"), " limit 0,100");
    // limiteSql takes only a plain non-negative integer of bounded size: a trailing blank, a sign
    // or a ';' is refused.
    for (const char* ruim : { "", "abc", "10;drop", "-1", "1 ", "99999999999999999999" })
        EXPECT_THROW(limiteSql(ruim), EntradaInvalida) << ruim;
    EXPECT_EQ(numeroSql("1234.56"), "1234.56");
    // numeroSql accepts one decimal point, and rejects letters, empty text and more than one
    // point.
    for (const char* ruim : { "12a", "1); delete from membro; --", "", "1.2.3" })
        EXPECT_THROW(numeroSql(ruim), EntradaInvalida) << ruim;
}

} // namespace
