// Times the follow-up of requests with due dates on the demo congregation
// enlarged to 5,000 requests (a third of them overdue) and 2,000 more
// friends, through the delaying relay (retardo) at 0 and 50 ms round trip:
// the overdue list, the overdue count of the status bar, a request given to
// a member, and the repeated-registration check of a new friend (answered
// "No"). Prints for each action the statements sent, the exchanges with the
// server (round trips) and the wall time. Start it through tools/bench.sh.
#include "medicao.h"
#include "rodada.h"

#include <chrono>
#include <cstdio>
#include <memory>

#include <QDialog>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>

#include "data/ambiente.h"
#include "data/data10.h"
#include "data/lote.h"
#include "data/sessao.h"
#include "forms/janela_procura.h"
#include "recepcao/acompanhamento.h"
#include "recepcao/amigo.h"
#include "support/banco.h"
#include "support/roteiro.h"
#include "support/tela.h"
#include "widgets/aplicacao.h"
#include "widgets/grade_codigo.h"

namespace {

constexpr int kAtrasos[] = { 0, 25 }; // each way: 0 and 50 ms round trip
const char* kBanco = "bench_solicitacoes";
constexpr int kPedidos = 5000;
constexpr int kAmigos = 2000;

/// One action's figures: statements in the log, exchanges, time.
class Medida {
public:
    explicit Medida(const char* nome)
        : m_nome(nome)
        , m_instrucoes(data10->mysqldata.registro().size())
        , m_idas(data10->mysqldata.idas())
        , m_inicio(std::chrono::steady_clock::now())
    {
    }
    ~Medida()
    {
        const double ms
            = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_inicio).count();
        std::printf("  %-44s %6zu %6llu %9.1f ms\n", m_nome, data10->mysqldata.registro().size() - m_instrucoes,
            data10->mysqldata.idas() - m_idas, ms);
        std::fflush(stdout);
    }
    Medida(const Medida&) = delete;
    Medida& operator=(const Medida&) = delete;

private:
    const char* m_nome;
    size_t m_instrucoes;
    unsigned long long m_idas;
    std::chrono::steady_clock::time_point m_inicio;
};

/// A year and a half of requests of church 1, due by their kind, some given
/// to members; and friends with phones, for the repeated-registration check.
void aumentaDemo()
{
    QStringList pedidos;
    for (int i = 0; i < kPedidos; ++i)
        pedidos << QStringLiteral("(1,DATE_ADD('2025-07-01', INTERVAL %1 DAY),'V',%2,%3,'PEDIDO %4',%5,%6)")
                       .arg(i % 530)
                       .arg(1 + i % 18)
                       .arg(1 + i % 6)
                       .arg(i)
                       .arg(i % 3 == 0 ? QStringLiteral("'N'") : QStringLiteral("'S'"))
                       .arg(i % 4 == 0 ? 21 : 0);
    banco::executa("INSERT INTO visita_solicita (igreja, datamov, tipo, amigo, solicitacao, observacao, resposta, "
                   "responsavel) VALUES "
        + pedidos.join(','));
    banco::executa("UPDATE visita_solicita s LEFT JOIN solicitacao t ON t.codigo = s.solicitacao"
                   " SET s.vencimento = s.datamov + INTERVAL COALESCE(t.prazo, 14) DAY");
    QStringList amigos;
    for (int i = 0; i < kAmigos; ++i)
        amigos << QStringLiteral("(1,'AMIGO NUMERO %1','(44)9%2','(44)3%3')")
                      .arg(i)
                      .arg(10000000 + i * 7, 8, 10, QLatin1Char('0'))
                      .arg(2000000 + i * 3, 7, 10, QLatin1Char('0'));
    banco::executa("INSERT INTO amigo (igreja, nome, celular, telefone) VALUES " + amigos.join(','));
}

void entra()
{
    Sessao& s = sessao();
    s.codusuario = QStringLiteral("1");
    s.nomeusuario = QStringLiteral("SUPERVISOR");
    s.codigreja = QStringLiteral("1");
    s.nomeigreja = QStringLiteral("IGREJA ADVENTISTA CENTRAL");
    s.cidadeigreja = QStringLiteral("MARINGÁ");
    s.estadoigreja = QStringLiteral("PR");
}

bool rodaAcoes(int atrasoMs)
{
    Retardo retardo(atrasoMs);
    std::printf("\nretardo %d ms ida e volta\n", 2 * atrasoMs);
    std::printf("  %-44s %6s %6s %12s\n", "acao", "instr", "idas", "tempo");
    conectaBanco(retardo.porta, kBanco);
    data10->mysqldata.registro().clear();
    data10->mysqldata.defineRegistro(true);
    entra();
    roteiro().limpa();

    {
        Tfrmacompanha_solicita j(0);
        j.show();
        tela::processa();
        {
            Medida m("listar ATRASADOS (5.000 solicitacoes)");
            j.RadioButton4->click();
        }
        std::printf("  (%d atrasadas listadas)\n", j.lista->modelo()->rowCount());
        {
            Medida m("contar atrasadas (barra de status)");
            Lote lote(data10->mysqldata);
            lote.le(sqlContaAtrasadas(sessao().codigreja, relogio::hoje()), QStringLiteral("myaux"));
            lote.envia();
        }
        j.lista->defineCelulaAtual(0, 0);
        std::unique_ptr<Medida> medida;
        tela::quandoAbrir<JanelaProcura>(QStringLiteral("frmlocmembro"), [&](JanelaProcura* loc) {
            loc->done(0);
            loc->ocod->setText(QStringLiteral("21"));
            medida = std::make_unique<Medida>("atribuir (nome, gravar e listar)");
        });
        roteiro().responde(true);
        j.BitBtn5->click();
        medida.reset();
        j.hide();
    }

    {
        Tfrmcadamigo amigo;
        amigo.setTag(1);
        amigo.show();
        tela::processa();
        amigo.Edit2->setText(QStringLiteral("amigo  numero 1999"));
        roteiro().responde(false);
        {
            Medida m("conferir cadastro repetido (responde Nao)");
            amigo.BitBtn1->click();
        }
        amigo.hide();
    }
    if (roteiro().textos().size() != 2)
        std::fprintf(stderr, "erro: perguntas esperadas: atribuir e cadastro repetido\n");
    return encerraRodada();
}

} // namespace

int main(int argc, char** argv)
{
    Aplicacao app(argc, argv);
    tela::preparaRoteiro(app);
    definePastaPrograma(QStringLiteral(REDILON_FONTE "/assets"));
    relogio::define(QDateTime(QDate(2026, 12, 12), QTime(9, 30)));

    return rodaBenchmark(argc, argv, kBanco, kAtrasos, rodaAcoes, [] {
        banco::carregaDemo();
        aumentaDemo();
        std::printf(
            "solicitacoes (demo com %d solicitacoes e %d amigos a mais, usuario SUPERVISOR)\n", kPedidos, kAmigos);
    });
}
