// Times the personal-ministry actions through the delaying relay (retardo)
// at 0 and 50 ms round trip, on the demo rows with 2,000 more members in the
// first church (1,000 of them baptized within its conservation period, ten
// roll calls each): a pair opened from its list (its row, the three names,
// its availability), saved unchanged, and the conservation list of all
// recently baptized members. Prints the exchanges with the server (round
// trips) and the wall time of each. Start it through tools/bench.sh.
#include "medicao.h"
#include "rodada.h"

#include <cstdio>
#include <memory>

#include <QLineEdit>
#include <QProcess>
#include <QPushButton>

#include "data/ambiente.h"
#include "data/data10.h"
#include "data/sessao.h"
#include "ministerio/conservacao.h"
#include "ministerio/dupla.h"
#include "support/banco.h"
#include "support/roteiro.h"
#include "support/tela.h"
#include "widgets/aplicacao.h"
#include "widgets/dialogos.h"
#include "widgets/grade_codigo.h"

namespace {

constexpr int kAtrasos[] = { 0, 25 }; // each way: 0 and 50 ms round trip
const char* kBanco = "bench_ministerio";

/// Prints one action's exchanges and time.
class Medida {
public:
    explicit Medida(const char* nome)
        : m_nome(nome)
        , m_idas(data10->mysqldata.idas())
        , m_inicio(std::chrono::steady_clock::now())
    {
    }
    void fim(const QString& extra = {})
    {
        const double ms
            = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_inicio).count();
        std::printf(
            "  %-36s %6llu idas %9.1f ms  %s\n", m_nome, data10->mysqldata.idas() - m_idas, ms, qPrintable(extra));
        std::fflush(stdout);
    }

private:
    const char* m_nome;
    unsigned long long m_idas;
    std::chrono::steady_clock::time_point m_inicio;
};

bool rodaAcoes(int atrasoMs)
{
    Retardo retardo(atrasoMs);
    std::printf("\nretardo %d ms ida e volta\n", 2 * atrasoMs);
    data10->mysqldata.close();
    data10->mysqldata.host = QStringLiteral("127.0.0.1");
    data10->mysqldata.porta = retardo.porta;
    data10->mysqldata.senha = QStringLiteral("redilon-demo");
    data10->mysqldata.banco = QString::fromLatin1(kBanco);
    data10->mysqldata.open();
    Sessao& s = sessao();
    s.codusuario = QStringLiteral("1");
    s.codigreja = QStringLiteral("1");
    s.codigoestudo = QStringLiteral("1");
    roteiro().limpa();

    // A pair opened from its list and saved unchanged.
    {
        Tfrmcaddupla cad;
        Tfrmdupla lista(&cad);
        lista.show();
        tela::processa();
        lista.consulta().locate(QStringLiteral("codigo"), QStringLiteral("1"), false, true);
        std::unique_ptr<Medida> medida = std::make_unique<Medida>("abrir dupla (linha, nomes, dias)");
        tela::quandoAbrir<Tfrmcaddupla>("frmcaddupla", [&medida](Tfrmcaddupla* c) {
            medida->fim(c->Edit3->text() + " / " + c->Edit5->text() + " / " + c->Edit7->text());
            medida = std::make_unique<Medida>("gravar dupla sem mudanca");
            c->BitBtn1->click();
        });
        lista.editar->click();
        medida->fim();
    }

    // The conservation list of every recently baptized member.
    {
        Tfrmconservacao janela;
        janela.Edit3->setText(QStringLiteral("5000"));
        Medida medida("listar conservacao (2.000 membros)");
        janela.BitBtn1Click();
        medida.fim(janela.windowTitle());
    }
    return encerraRodada();
}

} // namespace

int main(int argc, char** argv)
{
    Aplicacao app(argc, argv);
    tela::preparaRoteiro(app);
    relogio::define(QDateTime(QDate(2026, 12, 12), QTime(9, 30)));
    return rodaBenchmark(argc, argv, kBanco, kAtrasos, rodaAcoes, [] {
        banco::carregaDemo();
        // 2,000 more members of the first church; every other one baptized in
        // the last 150 days, each on ten roll calls.
        banco::executa(QStringLiteral(
            "insert into membro (codigo, ativo, igreja, nome, nascimento, batizado, databatismo, familia, classe) "
            "select 1000 + n, 'S', 1, concat('MEMBRO ', n), date_sub('2026-12-12', interval 20 * 365 + n day),"
            " if(n mod 2 = 0, 'SIM', 'NÃO'), date_sub('2026-12-12', interval n mod 150 day), 1 + n mod 8, 2"
            " from (select a.d + 10 * b.d + 100 * c.d + 1000 * e.d as n from"
            " (select 0 d union select 1 union select 2 union select 3 union select 4 union select 5 union select 6"
            "  union select 7 union select 8 union select 9) a,"
            " (select 0 d union select 1 union select 2 union select 3 union select 4 union select 5 union select 6"
            "  union select 7 union select 8 union select 9) b,"
            " (select 0 d union select 1 union select 2 union select 3 union select 4 union select 5 union select 6"
            "  union select 7 union select 8 union select 9) c,"
            " (select 0 d union select 1) e) x"));
        banco::executa(QStringLiteral("insert into lista_es (aluno, chamada, presenca, igreja)"
                                      " select m.codigo, c.codigo, 'P', 1 from membro m,"
                                      " (select codigo from chamada_es where igreja = 1 limit 10) c"
                                      " where m.codigo >= 1000"));
        std::printf("ministerio pessoal (demo + 2.000 membros na igreja 1)\n");
    });
}
