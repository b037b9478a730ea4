// Times the reception's actions on the demo congregation, enlarged to a year
// of 2,000 visits and 1,000 requests, through the delaying relay (retardo) at
// 0 and 50 ms round trip: the visits list, a visit opened, a new visit with
// three kinds saved, a new friend saved, the follow-up list of every request,
// one answered (save and list again), that list printed, and the visitors
// report of the year. Prints for each action the statements sent, the
// exchanges with the server (round trips) and the wall time. Start it through
// tools/bench.sh.
#include "medicao.h"
#include "rodada.h"

#include <chrono>
#include <cstdio>
#include <memory>

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>

#include "data/ambiente.h"
#include "data/data10.h"
#include "data/sessao.h"
#include "data/sql.h"
#include "forms/campo_codigo.h"
#include "forms/pecas.h"
#include "recepcao/acompanhamento.h"
#include "recepcao/amigo.h"
#include "recepcao/recepcao.h"
#include "recepcao/relatorio_visitantes.h"
#include "recepcao/visita.h"
#include "reports/frmimprel_001.h"
#include "support/banco.h"
#include "support/roteiro.h"
#include "support/tela.h"
#include "widgets/aplicacao.h"
#include "widgets/campo_data.h"
#include "widgets/grade_codigo.h"

namespace {

constexpr int kAtrasos[] = { 0, 25 }; // each way: 0 and 50 ms round trip
const char* kBanco = "bench_recepcao";
constexpr int kVisitas = 2000;
constexpr int kPedidos = 1000;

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
    ~Medida() { fim(); }
    Medida(const Medida&) = delete;
    Medida& operator=(const Medida&) = delete;

    void fim()
    {
        if (m_terminou)
            return;
        m_terminou = true;
        const double ms
            = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_inicio).count();
        std::printf("  %-40s %6zu %6llu %9.1f ms\n", m_nome, data10->mysqldata.registro().size() - m_instrucoes,
            data10->mysqldata.idas() - m_idas, ms);
        std::fflush(stdout);
    }

private:
    const char* m_nome;
    size_t m_instrucoes;
    unsigned long long m_idas;
    std::chrono::steady_clock::time_point m_inicio;
    bool m_terminou = false;
};

/// A year of visits of the demo's friends of church 1 and the open requests.
void aumentaDemo()
{
    QStringList visitas;
    for (int i = 0; i < kVisitas; ++i)
        visitas << QStringLiteral("(1,DATE_ADD('2026-01-03', INTERVAL %1 DAY),%2,'N','N','S',%3)")
                       .arg(i % 360)
                       .arg(1 + i % 18)
                       .arg(i % 3);
    banco::executa("INSERT INTO visita (igreja, datamov, amigo, pvez, adventista, solicitacao, membro) VALUES "
        + visitas.join(','));
    QStringList pedidos;
    for (int i = 0; i < kPedidos; ++i)
        pedidos << QStringLiteral("(1,DATE_ADD('2026-01-03', INTERVAL %1 DAY),'V',%2,%3,'PEDIDO %4','N')")
                       .arg(i % 360)
                       .arg(1 + i % 18)
                       .arg(1 + i % 6)
                       .arg(i);
    banco::executa("INSERT INTO visita_solicita (igreja, datamov, tipo, amigo, solicitacao, observacao, resposta) "
                   "VALUES "
        + pedidos.join(','));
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
    std::printf("  %-40s %6s %6s %12s\n", "acao", "instr", "idas", "tempo");
    data10->mysqldata.close();
    data10->mysqldata.host = QStringLiteral("127.0.0.1");
    data10->mysqldata.porta = retardo.porta;
    data10->mysqldata.senha = QStringLiteral("redilon-demo");
    data10->mysqldata.banco = QString::fromLatin1(kBanco);
    data10->mysqldata.open();
    data10->mysqldata.registro().clear();
    data10->mysqldata.defineRegistro(true);
    entra();
    roteiro().limpa();

    std::unique_ptr<Medida> medida;
    // The visits list, a visit opened, a new visit with three kinds.
    tela::quandoAbrir(QStringLiteral("frmvisita"), [&](QDialog* d) {
        medida.reset();
        auto* lista = static_cast<Tfrmvisita*>(d);
        lista->consulta().locate(QStringLiteral("codigo"), QStringLiteral("1"), false, true);
        tela::quandoAbrir(QStringLiteral("frmcadvisita"), [&](QDialog* e) {
            medida.reset();
            e->close();
        });
        medida = std::make_unique<Medida>("abrir visita");
        lista->editar->click();
        tela::quandoAbrir(QStringLiteral("frmcadvisita"), [&](QDialog* e) {
            auto* v = static_cast<Tfrmcadvisita*>(e);
            v->Edit2->setText(QStringLiteral("5"));
            // The friend's name read on leaving the field, as the user does.
            for (QObject* c : v->Edit2->children())
                if (auto* campo = qobject_cast<CampoCodigo*>(c))
                    campo->sai();
            for (int i = 0; i < 3; ++i)
                v->osolicita->lista->item(i)->setCheckState(Qt::Checked);
            {
                Medida m("gravar visita com tres tipos");
                v->BitBtn1->click();
            }
            v->BitBtn2->click();
        });
        lista->incluir->click();
        lista->sair->click();
    });
    medida = std::make_unique<Medida>("abrir lista de visitas");
    registrosRecepcao().front().abre(nullptr);

    // A new friend.
    {
        Tfrmcadamigo amigo;
        amigo.setTag(1);
        amigo.show();
        tela::processa();
        amigo.Edit2->setText(QStringLiteral("AMIGO DO BENCH"));
        Medida m("gravar amigo novo");
        amigo.BitBtn1->click();
        m.fim();
        amigo.hide();
    }

    // The follow-up of every kind, all states.
    {
        Tfrmacompanha_solicita j(0);
        j.show();
        tela::processa();
        {
            Medida m("listar 1.000+ solicitacoes (TODOS)");
            j.RadioButton3->click();
        }
        j.lista->defineCelulaAtual(0, 0);
        tela::quandoAbrir(QStringLiteral("frmcadacompanha"), [&](QDialog* d) {
            auto* r = static_cast<Tfrmcadacompanha*>(d);
            r->ComboBox1->setCurrentText(QStringLiteral("SIM"));
            medida = std::make_unique<Medida>("responder uma (gravar e listar)");
            r->BitBtn1->click();
        });
        j.BitBtn2->click();
        medida.reset();
        tela::quandoAbrir(QStringLiteral("VisualizaRelatorio"), [&](QDialog* d) {
            medida.reset();
            d->close();
        });
        medida = std::make_unique<Medida>("imprimir a lista");
        j.BitBtn3->click();
        j.hide();
    }

    // The visitors report of the year.
    {
        Tfrmperiodo p;
        p.show();
        tela::processa();
        p.DateEdit1->setText(QStringLiteral("01/01/2026"));
        p.DateEdit2->setText(QStringLiteral("31/12/2026"));
        tela::quandoAbrir(QStringLiteral("VisualizaRelatorio"), [&](QDialog* d) {
            medida.reset();
            d->close();
        });
        medida = std::make_unique<Medida>("relatorio de visitantes do ano");
        p.BitBtn1->click();
        p.hide();
    }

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
            "recepcao (demo com %d visitas e %d solicitacoes a mais, usuario SUPERVISOR)\n", kVisitas, kPedidos);
    });
}
