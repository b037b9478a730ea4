// Opening one Sabbath for 30 classes of 40 students (1,200 students; 30 headers,
// 30 count rows, 1,200 attendance rows and 30 student lists: over 1,300
// statements), timed through the window as a user presses "&Abrir Sábado", at
// 0 ms (loopback) and at 50 ms round trip (the delaying relay). Beside it, on
// loopback, the bare statement stream: the same statements sent one by one
// with bare Connector/C calls, as autocommitted writes and inside one
// transaction. The window runs with each kind of write check: the database's
// procedure (as through a church's account) and the block of older databases.
// Prints the exchanges with the server, the wall time, and how often the bars
// moved. Start it through tools/bench.sh.
#include <cstdio>
#include <vector>

#include <mysql.h>

#include <QDialog>
#include <QListWidget>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>

#include "bruto.h"
#include "data/data10.h"
#include "data/sessao.h"
#include "escola_sabatina/abertura.h"
#include "medicao.h"
#include "rodada.h"
#include "support/banco.h"
#include "support/roteiro.h"
#include "support/tela.h"
#include "widgets/aplicacao.h"

namespace {

constexpr int kClasses = 30;
constexpr int kAlunos = 40;
constexpr int kRodadas = 5;
const char* kBanco = "bench_abertura";
const QString kData = QStringLiteral("2026-01-03");

void preparaBanco()
{
    qputenv("REDILON_TESTE_BANCO", kBanco);
    banco::recriaEsquema();
    banco::esvazia();
    QString classes = QStringLiteral("INSERT INTO classe (codigo, ativo, igreja, numero, descricao) VALUES ");
    QString alunos = QStringLiteral("INSERT INTO membro (codigo, nome, igreja, classe, ativo) VALUES ");
    for (int k = 0; k < kClasses; ++k) {
        classes += QStringLiteral("%1(%2, 'S', 1, %3, 'CLASSE %3')").arg(k ? "," : "").arg(k + 2).arg(k + 1);
        for (int a = 0; a < kAlunos; ++a)
            alunos += QStringLiteral("%1(%2, 'ALUNO %2', 1, %3, 'S')")
                          .arg(k || a ? "," : "")
                          .arg(k * kAlunos + a + 1)
                          .arg(k + 2);
    }
    banco::executa(classes);
    banco::executa(alunos);
    banco::executa("INSERT INTO trimestre (codigo, ativo, datai, dataf, descricao, igreja) VALUES "
                   "(1, 'S', '2026-01-03', '2026-04-03', '1 TRIMESTRE DE 2026', 1)");
    // The account may call the write check, as a church's account may on its database.
    banco::executa(QStringLiteral("GRANT EXECUTE ON PROCEDURE %1.guarda_texto TO 'pradoweb_igreja'@'localhost'")
                       .arg(QString::fromLatin1(kBanco)));
}

void limpaAbertura()
{
    banco::executa("TRUNCATE TABLE chamada_es");
    banco::executa("TRUNCATE TABLE chamada_aponta");
    banco::executa("TRUNCATE TABLE lista_es");
}

void conecta(unsigned porta)
{
    conectaBanco(porta, kBanco);
}

struct Figura {
    double ms = 0;
    unsigned long long idas = 0;
    size_t instrucoes = 0;
    int passosBarras = 0;
};

/// One press of "&Abrir Sábado" on the first Sabbath. The statement log
/// (off in the program) is on only to count the statements.
Figura abreSabado(bool conta = false)
{
    data10->mysqldata.defineRegistro(conta);
    limpaAbertura();
    Tfrmabresabado janela;
    janela.show();
    QCoreApplication::processEvents();
    int passos = 0;
    QObject::connect(janela.ProgressBar1, &QProgressBar::valueChanged, [&passos] { ++passos; });
    QObject::connect(janela.ProgressBar2, &QProgressBar::valueChanged, [&passos] { ++passos; });
    data10->mysqldata.registro().clear();
    const unsigned long long idas = data10->mysqldata.idas();
    roteiro().limpa();
    Figura f;
    f.ms = mede([&] { janela.BitBtn1->click(); });
    f.idas = data10->mysqldata.idas() - idas;
    f.instrucoes = data10->mysqldata.registro().size();
    f.passosBarras = passos;
    if (!roteiro().erros().empty() || banco::valor("select count(*) from lista_es").toInt() != kClasses * kAlunos) {
        std::fprintf(stderr, "a abertura falhou\n");
        std::exit(1);
    }
    return f;
}

/// The statements of one opening sent one by one, bare; with transacao in
/// one transaction, otherwise each write committed on its own.
double fluxoBruto(bool transacao)
{
    limpaAbertura();
    MYSQL* m = conectaBruto(kBanco);
    const double ms = mede([&] {
        using namespace abertura;
        for (const QDate& d : sabadosEntre(QStringLiteral("03/01/2026"), QStringLiteral("03/04/2026")))
            bruto(m, sqlSabadoAberto(d.toString(Qt::ISODate), QStringLiteral("1")));
        if (transacao)
            bruto(m, QStringLiteral("START TRANSACTION"));
        for (int k = 0; k < kClasses; ++k) {
            const QString classe = QString::number(k + 2);
            bruto(m,
                sqlInsereChamada(kData, QStringLiteral("01"), classe, QStringLiteral("Feliz Sábado!"),
                    QStringLiteral("1"), QStringLiteral("1")));
            const QString chamada = QString::number(mysql_insert_id(m));
            bruto(m,
                sqlInsereAponta(chamada, kData, QStringLiteral("01"), classe, QStringLiteral("1"), QStringLiteral("1"),
                    QStringLiteral("0"), QString::number(kAlunos)));
            bruto(m, sqlAlunos(classe, QStringLiteral("1"), kData));
            for (int a = 0; a < kAlunos; ++a)
                bruto(m,
                    sqlInsereLista(kData, QStringLiteral("01"), QString::number(k * kAlunos + a + 1),
                        QStringLiteral("F"), chamada, classe, QStringLiteral("1"), QStringLiteral("1")));
        }
        if (transacao)
            bruto(m, QStringLiteral("COMMIT"));
    });
    mysql_close(m);
    return ms;
}

void imprime(const char* nome, const std::vector<Figura>& figuras)
{
    std::vector<double> tempos;
    for (const Figura& f : figuras)
        tempos.push_back(f.ms);
    const Figura& f = figuras.front();
    std::printf("  %-44s %6zu instr %5llu idas %9.1f ms   %d valores das barras\n", nome, f.instrucoes, f.idas,
        mediana(tempos), f.passosBarras);
}

} // namespace

int main(int argc, char** argv)
{
    Aplicacao app(argc, argv);
    tela::preparaRoteiro(app);
    preparaBanco();
    Tdata10 modulo;
    data10 = &modulo;
    Sessao& s = sessao();
    s.codusuario = QStringLiteral("1");
    s.codigreja = QStringLiteral("1");
    s.nomeigreja = QStringLiteral("IGREJA");

    std::printf(
        "abertura de um sabado: %d classes de %d alunos (mediana de %d rodadas)\n", kClasses, kAlunos, kRodadas);
    // Bare streams and the window alternate, so each ratio compares runs
    // made under the same load of the machine.
    // The window with each kind of write check: the database's procedure (a
    // church's account) and the block compiled at each write (older databases).
    const auto abreCom = [](bool procedimento) {
        data10->mysqldata.guardaPorProcedimento = procedimento;
        return abreSabado();
    };
    conecta(0);
    std::vector<double> autocommit, transacao, razaoTransacao, razaoAutocommit, razaoBloco;
    std::vector<Figura> local, localBloco;
    for (int i = 0; i < kRodadas; ++i) {
        autocommit.push_back(fluxoBruto(false));
        transacao.push_back(fluxoBruto(true));
        local.push_back(abreCom(true));
        localBloco.push_back(abreCom(false));
        razaoTransacao.push_back(local.back().ms / transacao.back());
        razaoAutocommit.push_back(local.back().ms / autocommit.back());
        razaoBloco.push_back(localBloco.back().ms / transacao.back());
    }
    data10->mysqldata.guardaPorProcedimento = true;
    local.front().instrucoes = localBloco.front().instrucoes = abreSabado(true).instrucoes;
    std::printf("  %-44s %9.1f ms\n", "fluxo bruto, um a um, autocommit (loopback)", mediana(autocommit));
    std::printf("  %-44s %9.1f ms\n", "fluxo bruto, um a um, em transacao (loopback)", mediana(transacao));
    imprime("janela, loopback", local);
    imprime("janela, loopback, conferencia em bloco", localBloco);
    std::printf("  %-44s %9.3f\n", "razao janela / fluxo bruto em transacao", mediana(razaoTransacao));
    std::printf("  %-44s %9.3f\n", "razao janela / fluxo bruto autocommit", mediana(razaoAutocommit));
    std::printf("  %-44s %9.3f\n", "razao com bloco / fluxo bruto em transacao", mediana(razaoBloco));

    {
        Retardo retardo(25);
        conecta(retardo.porta);
        std::vector<Figura> longe, longeBloco;
        for (int i = 0; i < kRodadas; ++i) {
            longe.push_back(abreCom(true));
            longeBloco.push_back(abreCom(false));
        }
        longe.front().instrucoes = longeBloco.front().instrucoes = local.front().instrucoes;
        imprime("janela, 50 ms ida e volta", longe);
        imprime("janela, 50 ms, conferencia em bloco", longeBloco);
        std::printf("  %-44s %9.1f ms\n", "o mesmo fluxo um a um a 50 ms (estimado)",
            static_cast<double>(local.front().instrucoes) * 50.0);
        data10->mysqldata.close();
    }
    data10 = nullptr;
    return 0;
}
