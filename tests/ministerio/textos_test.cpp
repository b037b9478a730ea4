// The texts a pair and the conservation list derive: availability, fields of
// work, short names and the pair's name, months since baptism and age, and
// the cells of a conservation row.
#include <gtest/gtest.h>

#include "ministerio/conservacao.h"
#include "ministerio/textos.h"

// gtest picks up this overload to print a QString in a failure message as its UTF-8 text in
// quotes, so a mismatch reads as text and not as a dump of the object's bytes.
void PrintTo(const QString& texto, std::ostream* os)
{
    *os << '"' << texto.toStdString() << '"';
}

namespace {

// The values index the second dimension of Periodos, so M, T and N must stay 0, 1 and 2 in that
// order, matching the letters disponivel prints.
enum Turno { M = 0, T = 1, N = 2 };

// Builds a Periodos where only the listed (day, period) cells are set. The day is the outer index:
// the expected texts show 0 as "Dom", 1 "Seg", 3 "Qua", 5 "Sex" and 6 "Sáb".
Periodos marcados(std::initializer_list<std::pair<int, Turno>> livres)
{
    // The empty braces value-initialise the array, so every cell not listed is false.
    Periodos p {};
    for (const auto& [dia, turno] : livres)
        p[static_cast<size_t>(dia)][static_cast<size_t>(turno)] = true;
    return p;
}

// Days come out in index order whatever order they were marked in: the last case marks day 6
// before day 5 but expects "Sex" first. Each day is "| Day - " followed by its periods, joined by
// two blanks. No free day gives an empty text, not a lone bar.
TEST(TextosDupla, AvailabilityNamesEachFreeDayWithItsPeriods)
{
    struct Caso {
        const char* nome;
        Periodos periodos;
        const char* esperado;
    };
    for (const Caso& c : {
             Caso { "domingo manhã e noite, quarta à tarde", marcados({ { 0, M }, { 0, N }, { 3, T } }),
                 "| Dom - M  N | Qua - T" },
             Caso { "só segunda de manhã", marcados({ { 1, M } }), "| Seg - M" },
             Caso { "nenhum", marcados({}), "" },
             Caso { "sábado inteiro e sexta à noite", marcados({ { 6, M }, { 6, T }, { 6, N }, { 5, N } }),
                 "| Sex - N | Sáb - M  T  N" },
         }) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(disponivel(c.periodos), QString::fromUtf8(c.esperado));
    }
    // diaLivre is true as soon as any one period of that day is set: day 2 with only the night
    // marked counts as free, while day 1 does not.
    EXPECT_TRUE(diaLivre(marcados({ { 2, N } }), 2));
    EXPECT_FALSE(diaLivre(marcados({ { 2, N } }), 1));
}

// The four flags always print in the same order, joined by " - ". Unset flags are skipped without
// leaving a doubled separator, and no flag set gives an empty text.
TEST(TextosDupla, FieldsOfWorkInWords)
{
    EXPECT_EQ(descricaoop(true, true, true, true), "Estudo - Visitação - Literatura - Membros");
    EXPECT_EQ(descricaoop(true, false, true, false), "Estudo - Literatura");
    EXPECT_EQ(descricaoop(false, false, false, true), "Membros");
    EXPECT_EQ(descricaoop(false, false, false, false), "");
}

TEST(TextosDupla, ShortNamesAndThePairsName)
{
    struct Caso {
        const char* nome;
        const char* curto;
    };
    // nomecurto keeps the first and last word. Runs of blanks inside the name and blanks at its
    // ends are ignored, so "ANA  MARIA DA SILVA" gives "ANA SILVA". A single word stays as it is,
    // and an empty or all-blank name gives "".
    for (const Caso& c : { Caso { "JOSÉ CARLOS PEREIRA", "JOSÉ PEREIRA" }, Caso { "ANA  MARIA DA SILVA", "ANA SILVA" },
             Caso { " MARIA ", "MARIA" }, Caso { "", "" }, Caso { "   ", "" } }) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(nomecurto(QString::fromUtf8(c.nome)), QString::fromUtf8(c.curto));
    }
    EXPECT_EQ(descricaoDupla("JOSÉ CARLOS PEREIRA", "CLÁUDIA REGINA COSTA", ""), "JOSÉ PEREIRA - CLÁUDIA COSTA");
    // A third name made only of blanks counts as none, so it adds no trailing " - ".
    EXPECT_EQ(descricaoDupla("JOSÉ CARLOS PEREIRA", "CLÁUDIA REGINA COSTA", "  "), "JOSÉ PEREIRA - CLÁUDIA COSTA");
    EXPECT_EQ(descricaoDupla("JOSÉ CARLOS PEREIRA", "CLÁUDIA REGINA COSTA", "DANIEL FERREIRA LIMA"),
        "JOSÉ PEREIRA - CLÁUDIA COSTA - DANIEL LIMA");
}

TEST(TextosConservacao, MonthsSinceBaptismAndAge)
{
    const QDate hoje(2013, 4, 1);
    struct Caso {
        int dias;
        int meses;
    };
    // The counts are whole months, truncated: 30 days give 0, 31 give 1 and 61 give 2. 365 days
    // give 11, not 12, so this is not a count of calendar months.
    for (const Caso& c : { Caso { 0, 0 }, Caso { 30, 0 }, Caso { 31, 1 }, Caso { 61, 2 }, Caso { 365, 11 } }) {
        SCOPED_TRACE(c.dias);
        EXPECT_EQ(mesesEntre(hoje.addDays(-c.dias), hoje), c.meses);
        // Swapping the two dates must give the same count, so the result never goes negative.
        EXPECT_EQ(mesesEntre(hoje.addDays(c.dias), hoje), c.meses) << "either order";
    }
    EXPECT_EQ(idadeEm(QDate(1968, 3, 14), hoje), "45");
    // Born 1968-04-02 and measured on 2013-04-01, the birthday is one day away, so the year is not
    // yet counted: 44, not 45.
    EXPECT_EQ(idadeEm(QDate(1968, 4, 2), hoje), "44") << "the day before the birthday";
    EXPECT_EQ(idadeEm(QDate(2013, 4, 1), hoje), "0");
    // An invalid (null) QDate gives an empty text rather than "0".
    EXPECT_EQ(idadeEm(QDate(), hoje), "") << "no birth date: no age";
}

TEST(TextosConservacao, RowCellsOfAMember)
{
    MembroConservacao m { .codigo = "9",
        .nome = "MARCOS OLIVEIRA",
        .celular = "(44)9945-6709",
        .telefone = "(44)3028-4404",
        .endereco = "RUA NEO ALVES MARTINS, 1450",
        .bairro = "ZONA 03",
        .batismo = "30/01/2013",
        .nascimento = "01/10/1980",
        .familia = "FAMÍLIA OLIVEIRA",
        .classe = "JOVENS",
        .ultimaPresenca = "" };
    const QDate hoje(2013, 4, 1);
    QStringList l = linhaConservacao(m, hoje);
    // Cells in order: code; name, both phones and address joined by CRLF ("Fone Res" takes
    // telefone, "Fone Cel" takes celular); baptism with 2 months (30/01 to 01/04); birth with 32
    // years (October not reached); family; class and attendance. An empty last presence prints
    // "Nenhuma Anotação".
    EXPECT_EQ(l,
        QStringList({ "9",
            "Nome: MARCOS OLIVEIRA\r\nFone Res: (44)3028-4404 Fone Cel: (44)9945-6709\r\nEndereço: RUA NEO "
            "ALVES MARTINS, 1450 - ZONA 03",
            "30/01/2013\r\n2 meses", "01/10/1980\r\n32 anos", "FAMÍLIA OLIVEIRA",
            "Classe ES: JOVENS\r\nÚltima Presença ES: Nenhuma Anotação\r\nÚltima Visita: \r\nPequeno Grupo: "
            "\r\nCargos e Funções: " }));
    m.nascimento.clear();
    m.ultimaPresenca = "30/03/2013";
    l = linhaConservacao(m, hoje);
    // Without a birth date the age cell is empty as a whole, with neither the date nor "anos", and
    // the member still gets a row.
    EXPECT_EQ(l[3], "") << "listed with an empty age";
    EXPECT_TRUE(l[5].contains("Última Presença ES: 30/03/2013\r\n"));
}

} // namespace
