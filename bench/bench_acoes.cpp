// Times the program's own actions on the demo congregation as a user does
// them, through the delaying relay (retardo) at 0, 20 and 50 ms round trip: the
// members list, a member opened, saved unchanged and changed, the members
// report. Each action comes after a pause with the event loop running, as a
// user looks before clicking; the main window's keep-alive runs meanwhile.
// Prints for each action the statements sent, the exchanges with the server
// (round trips) and the wall time. Start it through tools/bench.sh.
#include "medicao.h"
#include "rodada.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include <QDialog>
#include <QEventLoop>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include "app/principal.h"
#include "data/ambiente.h"
#include "data/data10.h"
#include "data/erro.h"
#include "data/sessao.h"
#include "data/sql.h"
#include "secretaria/membro.h"
#include "secretaria/secretaria.h"
#include "support/banco.h"
#include "support/roteiro.h"
#include "support/tela.h"
#include "widgets/aplicacao.h"
#include "widgets/dialogos.h"

namespace {

constexpr int kPausaMs = 3000;
constexpr int kAtrasos[] = { 0, 10, 25 }; // each way: 0, 20 and 50 ms round trip
const char* kBanco = "bench_acoes";
const char* kContaEntrada = "entra_bench_acoes";
const char* kMembro = "1";

void pausa()
{
    QEventLoop laco;
    QTimer::singleShot(kPausaMs, &laco, &QEventLoop::quit);
    laco.exec();
}

/// One action's figures: statements in the log, exchanges, time, keep-alive
/// checks that ran during it and during the pause before it.
class Medida {
public:
    Medida(const char* nome, const int& checagens, int checagensNaPausa)
        : m_nome(nome)
        , m_checagens(checagens)
        , m_naPausa(checagensNaPausa)
        , m_instrucoes(data10->mysqldata.registro().size())
        , m_idas(data10->mysqldata.idas())
        , m_antes(checagens)
        , m_inicio(std::chrono::steady_clock::now())
    {
    }

    void fim()
    {
        if (m_terminou)
            return;
        m_terminou = true;
        const double ms
            = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_inicio).count();
        const auto& registro = data10->mysqldata.registro();
        std::printf("  %-34s %6zu %6llu %9.1f ms   %d na pausa, %d na acao\n", m_nome, registro.size() - m_instrucoes,
            data10->mysqldata.idas() - m_idas, ms, m_naPausa, m_checagens - m_antes);
        // Which queries sent them, in order.
        QStringList consultas;
        for (size_t i = m_instrucoes; i < registro.size(); ++i)
            consultas << registro[i].consulta;
        std::printf("      %s\n", qPrintable(consultas.join(QLatin1Char(' '))));
        std::fflush(stdout);
    }

private:
    const char* m_nome;
    const int& m_checagens;
    int m_naPausa;
    size_t m_instrucoes;
    unsigned long long m_idas;
    int m_antes;
    std::chrono::steady_clock::time_point m_inicio;
    bool m_terminou = false;
};

/// The login as the program does it: the workstation's account asks the
/// sign-in procedure for the user, the church and the church's own account,
/// which then connects. Prints its statements and exchanges.
void entra(const QString& usuario)
{
    Conexao& c = data10->mysqldata;
    const unsigned long long idas = c.idas();
    const auto linhas
        = c.chama("CALL entrada_usuario(" + aspas(usuario) + ", " + aspas("123") + ")", "entrada_usuario");
    if (linhas.empty())
        throw ErroBanco(QStringLiteral("login do demo recusado"));
    const QHash<QString, QString>& lido = linhas.front();
    Sessao& s = sessao();
    s.codusuario = lido.value("codigo").trimmed();
    s.nomeusuario = lido.value("nome").trimmed();
    s.codigreja = lido.value("igreja").trimmed();
    s.nomeigreja = lido.value("descricao").trimmed();
    s.cidadeigreja = lido.value("cidade").trimmed();
    s.estadoigreja = lido.value("estado").trimmed();
    s.bairroigreja = lido.value("bairro").trimmed();
    s.enderecoigreja = lido.value("endereco").trimmed();
    s.codigoestudo = lido.value("codigo_estudo").trimmed();
    c.close();
    c.usuario = lido.value("conta_usuario");
    c.senha = lido.value("conta_senha");
    c.banco = lido.value("conta_banco");
    c.open();
    std::printf("  %-34s %6d %6llu   (procedimento de entrada e conexao da igreja)\n", "entrada", 1, c.idas() - idas);
}

/// The actions at one delay. Returns false when the program showed an error.
bool rodaAcoes(int atrasoMs)
{
    Retardo retardo(atrasoMs);
    std::printf("\nretardo %d ms ida e volta\n", 2 * atrasoMs);
    std::printf("  %-34s %6s %6s %12s   %s\n", "acao", "instr", "idas", "tempo", "checagens de 2 s");

    data10->mysqldata.close();
    data10->mysqldata.host = QStringLiteral("127.0.0.1");
    data10->mysqldata.porta = retardo.porta;
    data10->mysqldata.usuario = QString::fromLatin1(kContaEntrada);
    data10->mysqldata.senha = QStringLiteral("redilon-demo");
    data10->mysqldata.banco = QString::fromLatin1(kBanco);
    data10->mysqldata.open();
    data10->mysqldata.registro().clear();
    data10->mysqldata.defineRegistro(true);
    entra(QStringLiteral("SECRETARIA"));
    roteiro().limpa();

    Tfrmprincipal principal;
    principal.show();
    principal.tagTempo = 1;
    int checagens = 0;
    QObject::connect(principal.tempoc_agora, &QTimer::timeout, [&checagens] { ++checagens; });

    // The pause before each action, with the checks counted.
    auto espera = [&checagens] {
        const int antes = checagens;
        pausa();
        return checagens - antes;
    };
    std::unique_ptr<Medida> medida;
    auto comeca = [&](const char* nome) {
        const int naPausa = espera();
        medida = std::make_unique<Medida>(nome, checagens, naPausa);
    };

    // Opening a member from the list and saving it, changed or not.
    auto abreEGrava = [&](Tfrmmembro* lista, bool muda) {
        data10->mytudo.locate(QStringLiteral("codigo"), QString::fromLatin1(kMembro), false, true);
        tela::quandoAbrir(QStringLiteral("frmcadmembro"), [&, muda](QDialog* d) {
            medida->fim();
            auto* cad = static_cast<Tfrmcadmembro*>(d);
            if (muda)
                cad->Edit2->setText(cad->Edit2->text() == QLatin1String("TRANSFERÊNCIA")
                        ? QStringLiteral("BATISMO")
                        : QStringLiteral("TRANSFERÊNCIA"));
            comeca(muda ? "gravar membro alterado" : "gravar membro sem mudanca");
            cad->BitBtn1->click();
        });
        comeca(muda ? "abrir membro (de novo)" : "abrir membro");
        lista->editar->click();
        // The save ends when the list shows the row again.
        medida->fim();
    };

    tela::quandoAbrir(QStringLiteral("frmmembro"), [&](QDialog* d) {
        medida->fim();
        auto* lista = static_cast<Tfrmmembro*>(d);
        abreEGrava(lista, false);
        abreEGrava(lista, true);
        lista->sair->click();
    });
    comeca("abrir lista de membros");
    abreMembros(&principal);

    tela::quandoAbrir(QStringLiteral("VisualizaRelatorio"), [&](QDialog*) { medida->fim(); });
    comeca("abrir relatorio de membros");
    abreRelatorioMembros(&principal);

    principal.tempoc_agora->stop();
    return encerraRodada();
}

} // namespace

int main(int argc, char** argv)
{
    Aplicacao app(argc, argv);
    tela::preparaRoteiro(app);
    definePastaPrograma(QStringLiteral(REDILON_FONTE "/assets"));

    // Each delay runs in a program of its own, started afresh as a workstation
    // is (nothing read at one delay is remembered at the next).
    return rodaBenchmark(argc, argv, kBanco, kAtrasos, rodaAcoes, [] {
        // A database of its own with the demo congregation, made afresh each run.
        banco::carregaDemo();
        // As an installation runs: each church with its account, the workstations' account only signing in.
        banco::executa(QStringLiteral("CALL prepara_igrejas('%'); CREATE USER IF NOT EXISTS '%1'@'%' IDENTIFIED BY "
                                      "'redilon-demo'; CALL restringe_entrada('%1', '%')")
                           .arg(QString::fromLatin1(kContaEntrada)));
        std::printf("acoes da janela (demo, usuario SECRETARIA, pausa de %d s antes de cada acao)\n", kPausaMs / 1000);
    });
}
