/*
 * Derives display texts and counts from plain values: the availability line from a week of 7×3
 * flags, the work-field words, short names, a pair's description, and month and age counts from
 * dates. The functions keep no state and depend on their arguments alone.
 */
#include "ministerio/textos.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr double kDiasMes = 30.4375;
constexpr double kDiasAno = 365.25;

} // namespace

bool diaLivre(const Periodos& periodos, int dia)
{
    // at() throws std::out_of_range for a day outside 0–6.
    const auto& p = periodos.at(static_cast<size_t>(dia));
    return p[0] || p[1] || p[2];
}

QString disponivel(const Periodos& periodos)
{
    static const std::array<const char*, 7> dias { "| Dom -", "| Seg -", "| Ter -", "| Qua -", "| Qui -", "| Sex -",
        "| Sáb -" };
    static const std::array<const char*, 3> letras { " M ", " T ", " N " };
    QString texto;
    // Example: Monday with morning and night free and every other day busy gives "| Seg - M  N "
    // before trimming, and "| Seg - M  N" after it. Busy days add nothing.
    for (int d = 0; d < 7; ++d) {
        if (!diaLivre(periodos, d))
            continue;
        texto += QString::fromUtf8(dias[static_cast<size_t>(d)]);
        for (size_t p = 0; p < 3; ++p)
            if (periodos[static_cast<size_t>(d)][p])
                texto += QLatin1String(letras[p]);
    }
    return texto.trimmed();
}

QString descricaoop(bool estudo, bool visitacao, bool literatura, bool membros)
{
    QStringList palavras;
    if (estudo)
        palavras << QStringLiteral("Estudo");
    if (visitacao)
        palavras << QStringLiteral("Visitação");
    if (literatura)
        palavras << QStringLiteral("Literatura");
    if (membros)
        palavras << QStringLiteral("Membros");
    return palavras.join(QStringLiteral(" - "));
}

QString nomecurto(const QString& nome)
{
    // SkipEmptyParts keeps repeated blanks from making empty words, so "Ana  Maria Souza" gives
    // "Ana Souza".
    const QStringList palavras = nome.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (palavras.isEmpty())
        return {};
    if (palavras.size() == 1)
        return palavras.first();
    return palavras.first() + QLatin1Char(' ') + palavras.last();
}

QString descricaoDupla(const QString& nome1, const QString& nome2, const QString& nome3)
{
    QString texto = nomecurto(nome1) + QStringLiteral(" - ") + nomecurto(nome2);
    // A blank or all-space third name adds no part, so the text has two names.
    if (!nome3.trimmed().isEmpty())
        texto += QStringLiteral(" - ") + nomecurto(nome3);
    return texto;
}

int mesesEntre(const QDate& de, const QDate& ate)
{
    if (!de.isValid() || !ate.isValid())
        return 0;
    // llabs makes the order of the dates irrelevant. The division truncates: 61 days / 30.4375 =
    // 2.004 gives 2. An invalid date gives 0.
    return static_cast<int>(static_cast<double>(std::llabs(de.daysTo(ate))) / kDiasMes);
}

QString idadeEm(const QDate& nascimento, const QDate& hoje)
{
    if (!nascimento.isValid() || !hoje.isValid())
        return {};
    // trunc cuts toward zero. Example: 3653 days / 365.25 = 10.001 gives "10". A birth date after
    // hoje gives "0" within a year and a negative count beyond one.
    return QString::number(static_cast<long long>(std::trunc(static_cast<double>(nascimento.daysTo(hoje)) / kDiasAno)));
}
