// Times the roll call of a class of 40 students over the 13 Sabbaths of a
// quarter with 3 activity questions, every Sabbath opened for the church (load,
// and save of one changed mark with the per-quarter rows), and the Sabbath School
// summary of 30 classes, through the delaying relay (retardo) at 0 and 50 ms
// round trip. Beside each action it times the same statements sent bare on the
// connection, in the same exchanges, as the floor the window can reach.
// Start it through tools/bench.sh.
#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include <QComboBox>
#include <QDialog>
#include <QProcess>
#include <QPushButton>
#include <QStringList>

#include "data/ambiente.h"
#include "data/data10.h"
#include "data/sessao.h"
#include "data/sql.h"
#include "escola_sabatina/chamada.h"
#include "escola_sabatina/resumo_es.h"
#include "medicao.h"
#include "rodada.h"
#include "support/banco.h"
#include "support/roteiro.h"
#include "support/tela.h"
#include "widgets/aplicacao.h"
#include "widgets/dialogos.h"
#include "widgets/grade_codigo.h"

namespace {

// Each entry is a one-way delay that roda receives as atrasoMs and hands to the relay, so the
// round trip is twice the value: 0 ms and 50 ms.
constexpr int kAtrasos[] = { 0, 25 }; // each way: 0 and 50 ms round trip
constexpr int kClasses = 30;
// Only the first class (code 2) has this size; it is the one the window loads and saves, and the
// others only fill the summary.
constexpr int kAlunosGrande = 40;
constexpr int kAlunosOutras = 20;
constexpr int kRepeticoes = 5;
const char* kBanco = "bench_chamada";
// kPrimeiro plus 7 × 12 days is this date (Oct 3 + 84 days = Dec 26), so the thirteen weekly dates
// built from kPrimeiro end on kHoje.
const QDate kHoje { 2026, 12, 26 }; // the 13th Sabbath of 4 Trim. 2026
const QDate kPrimeiro { 2026, 10, 3 };

/// 30 classes (the first with 40 students, the others with 20), a mark for
/// every student on every Sabbath and the answers of every class; the first
/// class's Sabbaths opened, with their per-quarter rows.
void populaBanco()
{
    // A single active row of three activity questions, each with its short label.
    banco::executa("INSERT INTO aponta_perguntas (ativo, pergunta01, pergunta02, pergunta03, cp01, cp02, cp03) "
                   "VALUES ('S','Estudou a lição?','Pequeno grupo?','Deu estudo?','Lição','PG','Est.')");
    QStringList classes, membros, marcas, respostas;
    // Member codes run on across classes: class 2 holds 1 to 40, class 3 holds 41 to 60, and so
    // on, 620 students in all.
    int membro = 1;
    // Class codes run from 2 to 31, and their numbers from 1 to 30.
    for (int c = 2; c < 2 + kClasses; ++c) {
        classes << QStringLiteral("(%1,'S',1,%2,'CLASSE %2')").arg(c).arg(c - 1);
        const int alunos = c == 2 ? kAlunosGrande : kAlunosOutras;
        for (int a = 0; a < alunos; ++a, ++membro) {
            membros << QStringLiteral("(%1,'S',1,%2,'ALUNO %1')").arg(membro).arg(c);
            // A mark is 'F' only when member code plus Sabbath index is a multiple of 4; for
            // example, member 3 on Sabbath 1 gives 4 and is 'F'.
            for (int k = 0; k < 13; ++k)
                marcas << QStringLiteral("(%1,'%2','%3','N')")
                              .arg(membro)
                              .arg(kPrimeiro.addDays(7 * k).toString(Qt::ISODate))
                              .arg((membro + k) % 4 ? 'P' : 'F');
        }
        // In each class's answer row, p01 takes k % 5 (0 to 4 over the Sabbaths), p02 is 1, p03 is
        // 2 and the rest are 0.
        for (int k = 0; k < 13; ++k)
            respostas << QStringLiteral("(%1,'%2','%3','1','2','0','0','0','0','0','0','0','N')")
                             .arg(c)
                             .arg(kPrimeiro.addDays(7 * k).toString(Qt::ISODate))
                             .arg(k % 5);
    }
    // Each table gets one multi-row INSERT, so seeding 620 students and 8,060 marks costs a few
    // statements.
    banco::executa("INSERT INTO classe (codigo, ativo, igreja, numero, descricao) VALUES " + classes.join(','));
    banco::executa("INSERT INTO membro (codigo, ativo, igreja, classe, nome) VALUES " + membros.join(','));
    banco::executa("INSERT INTO chamada (aluno, dtchamada, presenca, sincro) VALUES " + marcas.join(','));
    banco::executa("INSERT INTO apontamentos (codclasse, dtchamada, p01,p02,p03,p04,p05,p06,p07,p08,p09,p10, sincro) "
                   "VALUES "
        + respostas.join(','));
    // Only class 2 is opened. Header, count row and list rows of Sabbath k all carry code k+1,
    // which links them, with trimestre 1 and igreja 1.
    QStringList cabecalhos, contagens, lista;
    for (int k = 0; k < 13; ++k) {
        const QString dia = kPrimeiro.addDays(7 * k).toString(Qt::ISODate);
        cabecalhos << QStringLiteral("(%1,'%2','%3',2,1,1)").arg(k + 1).arg(dia).arg(k + 1);
        contagens << QStringLiteral("(%1,'%2','%3',2,1,1)").arg(k + 1).arg(dia).arg(k + 1);
        for (int a = 1; a <= kAlunosGrande; ++a)
            lista << QStringLiteral("('%1','%2',%3,'F','N',%4,2,1,1)").arg(dia).arg(k + 1).arg(a).arg(k + 1);
    }
    banco::executa(
        "INSERT INTO chamada_es (codigo, datamov, sabado, classe, trimestre, igreja) VALUES " + cabecalhos.join(','));
    banco::executa("INSERT INTO chamada_aponta (chamada, datamov, sabado, classe, trimestre, igreja) VALUES "
        + contagens.join(','));
    banco::executa("INSERT INTO lista_es (dtchama, sabado, aluno, presenca, contato, chamada, classe, trimestre, "
                   "igreja) VALUES "
        + lista.join(','));
}

/// The same statements the window sends, bare, in the same exchanges.
void carregaNu(const QStringList& alunos, const std::vector<QDate>& sabados)
{
    Conexao& c = data10->mysqldata;
    // The first batch holds the students, the questions and one count query per Sabbath. The
    // second batch holds one presence query per student per Sabbath: 40 × 13 = 520.
    std::vector<Conexao::Comando> primeira { { sqlAlunosChamada("2"), "myalunos" },
        { sqlPerguntasChamada(), "myPerguntas" } };
    for (const QDate& d : sabados)
        primeira.push_back({ sqlApontamentosChamada(d, "2"), "myAponta" });
    c.enviaLote(primeira);
    std::vector<Conexao::Comando> segunda;
    for (const QString& a : alunos)
        for (const QDate& d : sabados)
            segunda.push_back({ sqlPresencaChamada(a, d), "myapresente" });
    c.enviaLote(segunda);
}

/// One changed mark: conferred and held, then written with the per-quarter rows and the commit.
void gravaNu(const QString& aluno, const QStringList& alunos, const std::vector<QDate>& sabados)
{
    Conexao& c = data10->mysqldata;
    // The transaction is held from the conferring read through the writes until confirma.
    Transacao t(c);
    // Only the first Sabbath is conferred, so sabados must not be empty; the lone reply is fed
    // into a Consulta so that its "codigo" can be read for the update.
    const QString confere = sqlConfereChamada(aluno, sabados.front());
    std::vector<Conexao::Resposta> r = c.enviaLote({ { confere, "myapresente" } });
    Consulta lida(c, "myapresente");
    lida.recebe(confere, std::move(r.front()));
    // One update, then three statements per Sabbath, gives 1 + 3 × 13 = 40 writes, sent as one
    // batch that closes with Confirma.
    std::vector<Conexao::Comando> escritas { { sqlAtualizaChamada("P", lida.texto("codigo")), "exemysql" } };
    for (const QDate& d : sabados) {
        escritas.push_back({ sqlMarcasNaLista("1", d, alunos), "exemysql" });
        escritas.push_back({ sqlCompletaLista("1", "2", d, alunos), "exemysql" });
        escritas.push_back({ sqlContaPresentes("1", "2", d), "exemysql" });
    }
    c.enviaLote(escritas, Conexao::Fecho::Confirma);
    t.confirma();
}

void linha(const char* nome, double janela, double nu, unsigned long long idas)
{
    // The ratio is window time over bare time, for example 120 over 80 gives 1.50x. A bare time of
    // 0, as for the summary, prints 0.00x instead of dividing.
    std::printf("  %-26s %9.1f ms %9.1f ms %6.2fx %5llu\n", nome, janela, nu, nu > 0 ? janela / nu : 0.0, idas);
    std::fflush(stdout);
}

bool roda(int atrasoMs)
{
    Retardo retardo(atrasoMs);
    std::printf("\nretardo %d ms ida e volta\n", 2 * atrasoMs);
    std::printf("  %-26s %12s %12s %7s %5s\n", "acao (mediana)", "janela", "instr. nuas", "razao", "idas");
    // The connection is closed before host and port change, so the open below goes through this
    // delay's relay.
    data10->mysqldata.close();
    data10->mysqldata.host = QStringLiteral("127.0.0.1");
    data10->mysqldata.porta = retardo.porta;
    data10->mysqldata.senha = QStringLiteral("redilon-demo");
    data10->mysqldata.banco = QString::fromLatin1(kBanco);
    data10->mysqldata.open();
    Sessao& s = sessao();
    s.codusuario = "1";
    s.codigreja = "1";
    // The clock is pinned to kHoje at 10:00, the 13th Sabbath of the quarter that is selected
    // below.
    relogio::define(QDateTime(kHoje, QTime(10, 0)));
    roteiro().limpa();

    Tfrmchamadacompleta j;
    j.show();
    tela::processa();
    j.ComboBox2->setCurrentText("4 Trim. 2026");
    j.ComboBox1->setCurrentIndex(0);
    // The Sabbaths are read once and reused by every repetition and by both bare streams.
    const std::vector<QDate> sabados = j.sabadosSelecionados();

    std::vector<double> carga, cargaNu, grava, gravaNuT, resumo;
    unsigned long long idasCarga = 0, idasGrava = 0, idasResumo = 0;
    for (int r = 0; r < kRepeticoes; ++r) {
        // The exchange counters are overwritten in each repetition, so the last repetition's
        // counts are the ones printed.
        auto idas = data10->mysqldata.idas();
        carga.push_back(mede([&] { j.BitBtn1->click(); }));
        idasCarga = data10->mysqldata.idas() - idas;
        QStringList alunos;
        // The student codes come from column 0 of the grid just loaded and feed the bare streams.
        for (int l = 0; l < j.NextGrid1->modelo()->rowCount(); ++l)
            alunos << j.NextGrid1->modelo()->texto(l, 0);
        cargaNu.push_back(mede([&] { carregaNu(alunos, sabados); }));

        // The row is r modulo the row count, a different student in each repetition, so the grid
        // must not be empty. The bare save below uses the same student.
        j.NextGrid1DblClick(r % alunos.size(), 2);
        idas = data10->mysqldata.idas();
        grava.push_back(mede([&] { j.BitBtn2->click(); }));
        idasGrava = data10->mysqldata.idas() - idas;
        gravaNuT.push_back(mede([&] { gravaNu(alunos.at(r % alunos.size()), alunos, sabados); }));

        idas = data10->mysqldata.idas();
        // t is set only when frmResumoES opens, as the time from just before the click to the
        // dialog appearing. If it never opens, 0 is recorded.
        double t = 0;
        const auto inicio = std::chrono::steady_clock::now();
        tela::quandoAbrir("frmResumoES", [&](QDialog*) {
            t = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count();
        });
        j.BitBtn4->click();
        resumo.push_back(t);
        idasResumo = data10->mysqldata.idas() - idas;
    }
    linha("carregar classe de 40", mediana(carga), mediana(cargaNu), idasCarga);
    linha("gravar classe de 40", mediana(grava), mediana(gravaNuT), idasGrava);
    // The summary has no bare counterpart, so 0 is passed and no ratio is shown.
    linha("resumo de 30 classes", mediana(resumo), 0, idasResumo);
    std::printf("  (%zu alunos x %zu sabados; %d classes no resumo)\n", size_t(j.NextGrid1->modelo()->rowCount()),
        sabados.size(), kClasses);
    j.hide();
    return encerraRodada();
}

} // namespace

int main(int argc, char** argv)
{
    Aplicacao app(argc, argv);
    tela::preparaRoteiro(app);
    definePastaPrograma(QStringLiteral(REDILON_FONTE "/assets"));

    return rodaBenchmark(argc, argv, kBanco, kAtrasos, roda, [] {
        // The tables are emptied before seeding because populaBanco inserts fixed codes.
        banco::esvazia();
        populaBanco();
        std::printf("chamada e resumo (%d repeticoes, mediana)\n", kRepeticoes);
    });
}
