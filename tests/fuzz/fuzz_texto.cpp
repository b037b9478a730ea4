// Fuzz target: the text routines never crash and keep their promises.
#include <cstdint>
#include <cstdlib>

#include <QByteArray>
#include <QRegularExpression>
#include <QString>

#include "data/erro.h"
#include "data/texto.h"

namespace {
// Stops the run with abort whenever a promise fails, so the fuzzer records the input that broke
// it.
void exige(bool condicao)
{
    if (!condicao)
        std::abort();
}
} // namespace

// The first two bytes steer the checks and the rest, read as UTF-8, is the text under test; inputs
// shorter than two bytes are skipped.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    if (tamanho < 2)
        return 0;
    // n runs from 0 to 39: the piece asked of pedaco and, by its parity, the side completa pads
    // ("dir" when odd).
    const int n = dados[0] % 40;
    // largura runs from -8 to 55, so negative widths are tried too; for them the padded text must
    // come back empty.
    const int largura = static_cast<int>(dados[1] % 64) - 8;
    const QString t = QString::fromUtf8(reinterpret_cast<const char*>(dados + 2), static_cast<qsizetype>(tamanho - 2));

    const QString p = pedaco(t, QStringLiteral("|"), n);
    exige(!p.contains(QLatin1Char('|')));
    exige(pedaco(t, QStringLiteral("||"), 1).isEmpty());

    static const QRegularExpression dataSql(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    const QString d = datasql(t);
    exige(dataSql.match(d).hasMatch());

    const QString v = valorsql(t);
    exige(!v.isEmpty() && !v.contains(QLatin1Char(',')));
    try {
        const double x = valornumero(t);
        (void)formataNumero(x, QStringLiteral("###,###,###,0.00"));
        (void)formataNumero(x, QStringLiteral("###,###,0."));
    } catch (const EntradaInvalida&) {
    }

    const QString c = completa(t, QStringLiteral("0"), n % 2 ? QStringLiteral("dir") : QStringLiteral("esq"), largura);
    exige(c.size() == std::max(0, largura));

    (void)primeiramaiuscula(t);
    // Every character of the text must land in exactly one of sonumeros and semnumeros.
    exige(sonumeros(t).size() + semnumeros(t).size() == t.size());
    exige(!tirapontos(t).contains(QLatin1Char('.')));
    (void)leData(t);
    return 0;
}
