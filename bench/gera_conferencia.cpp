// Fills a database of the private server with a conference: the demo
// congregation first, then the generated churches with their history. Prints
// the rows added per table, the size of every table and the time taken.
//
//   gera_conferencia BANCO [IGREJAS [ANOS [SEMENTE]]]
//
// Defaults: 100 churches, 10 years, seed 1 (each church 300 members in 10
// classes). The server is the one MYSQL_UNIX_PORT points to.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <QCoreApplication>

#include "support/banco.h"
#include "support/conferencia.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "uso: gera_conferencia BANCO [IGREJAS [ANOS [SEMENTE]]]\n");
        return 2;
    }
    qputenv("REDILON_TESTE_BANCO", argv[1]);
    conferencia::Tamanho t;
    if (argc > 2)
        t.igrejas = std::atoi(argv[2]);
    if (argc > 3)
        t.anos = std::atoi(argv[3]);
    if (argc > 4)
        t.semente = static_cast<unsigned>(std::atoi(argv[4]));
    if (t.igrejas < 1 || t.anos < 1) {
        std::fprintf(stderr, "igrejas e anos: números inteiros positivos\n");
        return 2;
    }
    const auto inicio = std::chrono::steady_clock::now();
    banco::recriaEsquema();
    banco::esvazia();
    banco::carregaDemo();
    const conferencia::Contagem contagem = conferencia::gera(t);
    banco::executa(QStringLiteral("ANALYZE TABLE membro, lista_es, chamada, chamada_es, chamada_aponta, apontamentos, "
                                  "visita, visita_solicita, amigo, visitacaomp, estudo, material_saida, "
                                  "material_saida_item, material_entrada, material_entrada_item, fotos"));
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    std::printf("conferencia em %s: %d igrejas, %d anos, semente %u\nlinhas incluidas:\n", argv[1], t.igrejas, t.anos,
        t.semente);
    for (const auto& [tabela, n] : contagem)
        std::printf("  %-24s %10lld\n", qPrintable(tabela), n);
    std::printf("tamanho do banco:\n%s\ngerado em %.1f s\n", qPrintable(conferencia::resumo()), s);
    return 0;
}
