// Times the report engine on a long list: 5,000 rows in groups of 100, each
// group with its head, a numbered detail line and a count at its foot, a total
// at the end. Prints the median of several runs for the preparation of the
// pages and for each export. Needs no database; run it offscreen
// (tools/bench.sh does).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "reports/exporta.h"
#include "reports/relatorio_base.h"

#include "lista_membros.h"

#include "medicao.h"

namespace {

constexpr int kLinhas = 5000;
constexpr int kPorGrupo = 100;
constexpr int kRodadas = 7;

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir pasta;
    ListaMembros lista(kLinhas, kPorGrupo);

    std::vector<double> preparo;
    for (int i = 0; i < kRodadas; ++i)
        preparo.push_back(mede([&] { lista.prepara(); }));
    std::printf(
        "relatorio %d linhas, %d grupos, %d paginas\n", kLinhas, kLinhas / kPorGrupo, lista.paginas().quantidade());
    std::printf("%-44s  %8.1f ms  (mediana de %d)\n", "preparacao das paginas", mediana(preparo), kRodadas);

    for (const rel::FormatoArquivo& f : rel::formatosArquivo()) {
        const QString arquivo = pasta.filePath(QStringLiteral("relatorio.") + f.extensao);
        std::vector<double> tempos;
        const int rodadas = f.formato == rel::Formato::Pdf ? kRodadas : 3;
        for (int i = 0; i < rodadas; ++i)
            tempos.push_back(mede([&] {
                if (!rel::exporta(lista.paginas(), f.formato, arquivo))
                    std::fprintf(stderr, "falhou: %s\n", qPrintable(f.nome));
            }));
        const QString rotulo = QStringLiteral("exportacao ") + f.extensao.toUpper();
        std::printf("%-44s  %8.1f ms  (mediana de %d, %lld KB)\n", qPrintable(rotulo), mediana(tempos), rodadas,
            static_cast<long long>(QFileInfo(arquivo).size() / 1024));
    }
    return 0;
}
