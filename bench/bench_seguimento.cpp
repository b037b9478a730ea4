// Times the three windows that follow the roll call through, on a church of
// 30 classes of 40 students with ten years of Sabbaths opened, marked and
// saved: the pending roll calls of a Sabbath, the absent students (with their
// printed list's rows), and the attendance charts (the summary's, and a
// class's over eight quarters), through the delaying relay (retardo) at 0 and
// 50 ms round trip, with the exchanges each one took. Start it through
// tools/bench.sh.
#include <cstdio>
#include <memory>
#include <vector>

#include <QComboBox>
#include <QDialog>
#include <QProcess>
#include <QPushButton>

#include "data/ambiente.h"
#include "data/data10.h"
#include "data/sessao.h"
#include "escola_sabatina/ausentes.h"
#include "escola_sabatina/chamada.h"
#include "escola_sabatina/pendentes.h"
#include "escola_sabatina/resumo_es.h"
#include "medicao.h"
#include "rodada.h"
#include "support/banco.h"
#include "support/mensageiro_teste.h"
#include "support/roteiro.h"
#include "support/tela.h"
#include "widgets/aplicacao.h"

namespace {

constexpr int kAtrasos[] = { 0, 25 }; // each way: 0 and 50 ms round trip
constexpr int kClasses = 30;
constexpr int kAlunos = 40;
constexpr int kSabados = 520; // ten years
constexpr int kRepeticoes = 5;
const char* kBanco = "bench_seguimento";
// Newest Sabbath of the data: every other Sabbath steps back whole weeks from it, and roda sets
// the clock to it at 10:00, so the windows see it as today.
const QDate kHoje { 2026, 12, 26 };

/// The classes and students, every Sabbath of ten years opened for every
/// class with a row per student, the date-keyed marks and the saves; the
/// last Sabbath left pending for a third of the classes. A student in
/// seven misses the last three Sabbaths.
void populaBanco()
{
    banco::executa("INSERT INTO aponta_perguntas (ativo, pergunta01, cp01) VALUES ('S','Estudou a lição?','Lição')");
    banco::executa("CREATE TABLE bench_n (k INT PRIMARY KEY)");
    // Fills bench_n with 0 to 999 from the cross product of three digit sets, k = a + 10b + 100c;
    // for example a=3, b=2, c=1 gives 123.
    banco::executa("INSERT INTO bench_n (k) SELECT a.k + 10 * b.k + 100 * c.k FROM "
                   "(SELECT 0 k UNION SELECT 1 UNION SELECT 2 UNION SELECT 3 UNION SELECT 4 UNION SELECT 5 UNION "
                   "SELECT 6 UNION SELECT 7 UNION SELECT 8 UNION SELECT 9) a, "
                   "(SELECT 0 k UNION SELECT 1 UNION SELECT 2 UNION SELECT 3 UNION SELECT 4 UNION SELECT 5 UNION "
                   "SELECT 6 UNION SELECT 7 UNION SELECT 8 UNION SELECT 9) b, "
                   "(SELECT 0 k UNION SELECT 1 UNION SELECT 2 UNION SELECT 3 UNION SELECT 4 UNION SELECT 5 UNION "
                   "SELECT 6 UNION SELECT 7 UNION SELECT 8 UNION SELECT 9) c");
    // Class codes are k + 2 and numbers k + 1, so the class with code 2 is number 1; members below
    // reach their class as 2 + k DIV kAlunos, so member k=40 falls in code 3.
    banco::executa(
        QStringLiteral("INSERT INTO classe (codigo, ativo, igreja, numero, descricao, celular) SELECT k + 2, "
                       "'S', 1, k + 1, CONCAT('PROFESSOR ', k + 1), '(44)9900-0000' FROM bench_n WHERE k < %1")
            .arg(kClasses));
    banco::executa(QStringLiteral("INSERT INTO membro (codigo, ativo, igreja, classe, nome, celular) SELECT k + 1, "
                                  "'S', 1, 2 + k DIV %1, CONCAT('ALUNO ', k + 1), '(44)9800-0000' FROM bench_n "
                                  "WHERE k < %2")
                       .arg(kAlunos)
                       .arg(kClasses * kAlunos));
    // A date expression over bench_n row s: s.k=0 is kHoje, s.k=1 a week earlier, up to s.k=519.
    const QString dia = QStringLiteral("DATE_SUB('%1', INTERVAL 7 * s.k DAY)").arg(kHoje.toString(Qt::ISODate));
    // One opened roll call per class per Sabbath: 30 × 520 = 15,600 rows.
    banco::executa(QStringLiteral("INSERT INTO chamada_es (datamov, sabado, classe, trimestre, igreja) SELECT %1, "
                                  "'01', c.codigo, 1, 1 FROM classe c, bench_n s WHERE s.k < %2")
                       .arg(dia)
                       .arg(kSabados));
    // A member whose code is a multiple of 7 misses the three newest Sabbaths (s.k 0 to 2);
    // otherwise a member is absent when code + s.k is a multiple of 5, for example code 3 at s.k
    // 2.
    const QString marca = QStringLiteral("CASE WHEN m.codigo MOD 7 = 0 AND s.k < 3 THEN 'F' WHEN (m.codigo + s.k) MOD "
                                         "5 = 0 THEN 'F' ELSE 'P' END");
    // bench_n is joined on the date only to recover the week index s.k that marca needs; each
    // student gets one row per Sabbath of their class, tied to that roll call's code.
    banco::executa(QStringLiteral("INSERT INTO lista_es (dtchama, sabado, aluno, presenca, contato, chamada, classe, "
                                  "trimestre, igreja) SELECT e.datamov, '01', m.codigo, %1, 'N', e.codigo, m.classe, "
                                  "1, 1 FROM membro m JOIN chamada_es e ON e.classe = m.classe JOIN bench_n s ON "
                                  "e.datamov = %2")
                       .arg(marca, dia));
    // Copies every mark into chamada keyed by student and date.
    banco::executa(QStringLiteral("INSERT INTO chamada (aluno, dtchamada, presenca, sincro) SELECT aluno, dtchama, "
                                  "presenca, 'N' FROM lista_es"));
    // Every class and Sabbath is saved except the newest for classes whose code is a multiple of 3
    // (3, 6, … 30, ten of the thirty), which stay pending.
    banco::executa(QStringLiteral("INSERT INTO chamada_gravada (igreja, classe, dtchamada, usuario, momento) SELECT 1, "
                                  "c.codigo, %1, 1, '2026-12-26 12:00:00' FROM classe c, bench_n s WHERE s.k < %2 AND "
                                  "NOT (s.k = 0 AND c.codigo MOD 3 = 0)")
                       .arg(dia)
                       .arg(kSabados));
    // The number table is only a helper for the statements above.
    banco::executa("DROP TABLE bench_n");
}

// Flushing keeps each row visible while the next, slower run is still going.
void linha(const char* nome, double ms, unsigned long long idas)
{
    std::printf("  %-34s %9.1f ms %5llu\n", nome, ms, idas);
    std::fflush(stdout);
}

bool roda(int atrasoMs)
{
    // The connection below goes through retardo.porta, so every exchange is delayed; the relay
    // lives until roda returns, after encerraRodada.
    Retardo retardo(atrasoMs);
    std::printf("\nretardo %d ms ida e volta\n", 2 * atrasoMs);
    std::printf("  %-34s %12s %5s\n", "acao (mediana)", "tempo", "idas");
    conectaBanco(retardo.porta, kBanco);
    Sessao& s = sessao();
    s.codusuario = "1";
    s.codigreja = "1";
    relogio::define(QDateTime(kHoje, QTime(10, 0)));
    roteiro().limpa();
    MensageiroTeste cliente;

    std::vector<double> pendentes, ausentes, resumo, grafico;
    unsigned long long idasPendentes = 0, idasAusentes = 0, idasResumo = 0, idasGrafico = 0;
    size_t nPendentes = 0, nAusentes = 0;
    // The roll call window is opened and its first entry chosen before any timing, so that cost is
    // left out; the summary and chart buttons are clicked on it later.
    Tfrmchamadacompleta chamada;
    chamada.show();
    tela::processa();
    chamada.ComboBox1->setCurrentIndex(0);
    chamada.BitBtn1->click();
    // Times keep every repetition for the median, while each exchange count is overwritten and
    // holds the last repetition's figure.
    for (int r = 0; r < kRepeticoes; ++r) {
        // The counter difference around each timed action is the number of exchanges it took.
        auto idas = data10->mysqldata.idas();
        pendentes.push_back(mede([&] {
            Tfrmchamadaspendentes j;
            j.show();
            tela::processa();
            // Read inside the lambda because the window is destroyed at its end; that destruction
            // is timed too.
            nPendentes = j.pendentes().size();
        }));
        idasPendentes = data10->mysqldata.idas() - idas;

        idas = data10->mysqldata.idas();
        ausentes.push_back(mede([&] {
            Tfrmausentes j(&cliente);
            j.show();
            tela::processa();
            // Reset so the figure is the last repetition's absent students summed over all
            // classes.
            nAusentes = 0;
            for (const auto& c : j.classes())
                nAusentes += c.alunos.size();
        }));
        idasAusentes = data10->mysqldata.idas() - idas;

        idas = data10->mysqldata.idas();
        resumo.push_back(mede([&] {
            // Handlers are set before the click so that the summary window presses BitBtn2 and
            // closes, and the chart dialog it leads to is closed, inside the timed span.
            tela::quandoAbrir("frmgrafico", [](QDialog* d) { d->close(); });
            tela::quandoAbrir<TfrmResumoES>("frmResumoES", [](TfrmResumoES* j) {
                j->BitBtn2->click();
                j->close();
            });
            chamada.BitBtn4->click();
        }));
        idasResumo = data10->mysqldata.idas() - idas;

        idas = data10->mysqldata.idas();
        grafico.push_back(mede([&] {
            tela::quandoAbrir("frmgrafico", [](QDialog* d) { d->close(); });
            chamada.BitBtn6->click();
        }));
        idasGrafico = data10->mysqldata.idas() - idas;
    }
    linha("chamadas pendentes", mediana(pendentes), idasPendentes);
    linha("alunos ausentes", mediana(ausentes), idasAusentes);
    linha("resumo com o grafico", mediana(resumo), idasResumo);
    linha("grafico da classe (8 trimestres)", mediana(grafico), idasGrafico);
    std::printf("  (%d classes x %d alunos, %d sabados; %zu pendentes, %zu ausentes)\n", kClasses, kAlunos, kSabados,
        nPendentes, nAusentes);
    // Hidden before encerraRodada, whose result becomes roda's result.
    chamada.hide();
    return encerraRodada();
}

} // namespace

int main(int argc, char** argv)
{
    Aplicacao app(argc, argv);
    tela::preparaRoteiro(app);
    definePastaPrograma(QStringLiteral(REDILON_FONTE "/assets"));

    // roda gets each delay of kAtrasos; the last lambda empties the database, fills it with
    // populaBanco and prints the heading.
    return rodaBenchmark(argc, argv, kBanco, kAtrasos, roda, [] {
        banco::esvazia();
        populaBanco();
        std::printf("seguimento da chamada (%d repeticoes, mediana)\n", kRepeticoes);
    });
}
