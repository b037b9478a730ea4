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

#include "medicao.h"

namespace {

constexpr int kLinhas = 5000;
constexpr int kPorGrupo = 100;
constexpr int kRodadas = 7;

/// A members list as the report forms build them.
class Lista : public RelatorioBase {
public:
    Lista()
        : RelatorioBase(formularioRelatorio(11))
    {
        const QFont negrito = rel::fonteTexto(12, true);
        rel::Banda& colunas = bandaCabecalhoColunas(20);
        colunas.bordas = rel::borda::Topo | rel::borda::Base;
        const char* titulos[] = { "Código", "Nome", "Família", "Data Nasc.", "Cidade" };
        const double larguras[] = { 60, 330, 250, 90, 200 };
        const char* campos[] = { "codigo", "nome", "familia", "nascimento", "cidade" };

        rel::Grupo& grupo = this->grupo(QStringLiteral("classe"));
        grupo.cabecalho(24).rotulo(0, 4, 400, QString(), negrito).antesImprimir
            = [this](QString& t) { t = QStringLiteral("Classe: ") + valor(QStringLiteral("classe")); };
        rel::Banda& detalhe = bandaDetalhe(19);
        detalhe.bordas = rel::borda::Base;
        double x = 0;
        for (int c = 0; c < 5; ++c) {
            colunas.rotulo(x, 3, larguras[c], QString::fromUtf8(titulos[c]), negrito);
            if (c == 0)
                detalhe.figura(x, 2, larguras[c], rel::conta());
            else if (c == 1)
                detalhe.campoMemo(x, 2, larguras[c], QString::fromLatin1(campos[c]));
            else
                detalhe.campo(x, 2, larguras[c], QString::fromLatin1(campos[c]));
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
        for (int i = 0; i < kLinhas; ++i)
            fonte->adiciona({ QStringLiteral("%1").arg(i / kPorGrupo + 1, 2, 10, QLatin1Char('0')),
                QString::number(i + 1), QStringLiteral("Maria da Conceição Pereira %1").arg(i),
                QStringLiteral("Família Pereira dos Santos"), QStringLiteral("12/05/1980"),
                QStringLiteral("SÃO JOSÉ DOS CAMPOS") });
        defineFonte(std::move(fonte));
        preencheCabecalho();
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir pasta;
    Lista lista;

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
