// The participants of a small group of 50 people on the demo congregation,
// through the delaying relay at 0 and 50 ms round trip: opening the window,
// adding a friend and removing one. Prints for each action the statements
// sent, the exchanges with the server (round trips) and the wall time. Start
// it through tools/bench.sh.
#include "medicao.h"

#include <cstdio>

#include <QPushButton>

#include "data/ambiente.h"
#include "data/data10.h"
#include "data/sessao.h"
#include "forms/janela_procura.h"
#include "grupos/pequenogrupo.h"
#include "support/banco.h"
#include "support/roteiro.h"
#include "support/tela.h"
#include "widgets/aplicacao.h"
#include "widgets/dialogos.h"

namespace {

constexpr int kAtrasos[] = { 0, 25 }; // each way: 0 and 50 ms round trip
constexpr int kPessoas = 50;
const char* kBanco = "bench_grupos";
const char* kGrupo = "1";

struct Marca {
    size_t instrucoes = data10->mysqldata.registro().size();
    unsigned long long idas = data10->mysqldata.idas();
    std::chrono::steady_clock::time_point inicio = std::chrono::steady_clock::now();

    void imprime(const char* acao) const
    {
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count();
        std::printf("  %-28s %6zu %6llu %9.1f ms\n", acao, data10->mysqldata.registro().size() - instrucoes,
            data10->mysqldata.idas() - idas, ms);
        std::fflush(stdout);
    }
};

/// Each delay adds a friend not yet in the group.
bool roda(int atrasoMs, const QString& amigo)
{
    Retardo retardo(atrasoMs);
    std::printf("\nretardo %d ms ida e volta\n", 2 * atrasoMs);
    std::printf("  %-28s %6s %6s %12s\n", "acao", "instr", "idas", "tempo");
    data10->mysqldata.close();
    data10->mysqldata.host = QStringLiteral("127.0.0.1");
    data10->mysqldata.porta = retardo.porta;
    data10->mysqldata.senha = QStringLiteral("redilon-demo");
    data10->mysqldata.banco = QString::fromLatin1(kBanco);
    data10->mysqldata.open();
    data10->mysqldata.defineRegistro(true);
    Sessao& s = sessao();
    s.codusuario = QStringLiteral("1");
    s.codigreja = QStringLiteral("1");
    roteiro().limpa();

    Tfrmparticipa_pg janela;
    janela.Edit1->setText(QString::fromLatin1(kGrupo));
    Marca abertura;
    tela::quandoAbrir<Tfrmparticipa_pg>(QStringLiteral("frmparticipa_pg"), [&abertura, amigo](Tfrmparticipa_pg* j) {
        abertura.imprime("abrir participantes");
        Marca inclusao;
        tela::quandoAbrir<JanelaProcura>(QStringLiteral("frmlocamigo"), [&inclusao, amigo](JanelaProcura* loc) {
            loc->done(0);
            loc->ocod->setText(amigo);
            inclusao = Marca {}; // the lookup's own reads are not the addition's
        });
        roteiro().responde(true);
        j->incluir.at(1)->click();
        inclusao.imprime("incluir amigo");

        roteiro().responde(true);
        const Marca exclusao;
        j->excluir->click();
        exclusao.imprime("excluir participante");
        j->close();
    });
    abertura = Marca {};
    executaModal(&janela);
    for (const QString& e : roteiro().erros())
        std::fprintf(stderr, "erro: %s\n", qPrintable(e));
    const bool ok = roteiro().erros().empty();
    data10->mysqldata.close();
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    Aplicacao app(argc, argv);
    tela::preparaRoteiro(app);
    definePastaPrograma(QStringLiteral(REDILON_FONTE "/assets"));
    auto modulo = std::make_unique<Tdata10>();
    data10 = modulo.get();

    // The demo congregation with group 1 grown to 50 people.
    qputenv("REDILON_TESTE_BANCO", kBanco);
    banco::recriaEsquema();
    banco::carregaDemo();
    const int ja = banco::valor(QStringLiteral("select count(*) from participa_pg where pequenogrupo=1")).toInt();
    for (int i = 0; i < kPessoas - ja; ++i)
        banco::executa(QStringLiteral("insert into participa_pg (pequenogrupo, tipo, codtipo) values (1, 'M', %1)")
                           .arg(1 + i % 25));
    std::printf("participantes de um pequeno grupo de %d pessoas (demo, igreja 1)\n", kPessoas);
    bool ok = true;
    int amigo = 20;
    for (const int atraso : kAtrasos)
        ok = roda(atraso, QString::number(amigo--)) && ok;
    data10 = nullptr;
    return ok ? 0 : 1;
}
