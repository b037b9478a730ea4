// The windows' actions on the demo database and on a conference's (the demo
// church among many generated churches with years of history), signed in as
// the demo church through its own account: for each action the statements,
// the exchanges, the rows the server read (Handler_read_* of the session) and
// the time at 0 and 50 ms round trip, on both databases, and the ratio.
// Each action's statements are sent through the data module in the exchanges
// the window groups them in, their texts made by the functions the windows
// call; writes are undone after each run. Opening a Sabbath runs whole (the
// area's own function) and is undone too.
//
//   bench_escala [IGREJAS [ANOS]]      (default: 100 churches, 10 years)
//
// The conference's database is kept between runs of the same size (made
// again when the size differs). Start it through tools/bench.sh.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <mysql.h>

#include <QStringList>

#include "data/conexao.h"
#include "data/data10.h"
#include "data/lote.h"
#include "data/sessao.h"
#include "escola_sabatina/abertura_dados.h"
#include "medicao.h"
#include "support/acoes_escala.h"
#include "support/banco.h"
#include "support/conferencia.h"
#include "widgets/aplicacao.h"

namespace {

const char* kDemo = "bench_escala_demo";
const char* kConferencia = "bench_escala_conf";
constexpr int kRodadas0 = 5;
constexpr int kRodadas50 = 3;

/// Rows the session's handlers read so far (the sum of Handler_read_*),
/// asked on the data module's own connection outside its counters.
long long linhasLidas()
{
    MYSQL* m = data10->mysqldata.handle();
    if (mysql_query(m, "SHOW SESSION STATUS LIKE 'Handler_read%'") != 0) {
        std::fprintf(stderr, "%s\n", mysql_error(m));
        std::exit(1);
    }
    MYSQL_RES* r = mysql_store_result(m);
    long long soma = 0;
    while (MYSQL_ROW l = mysql_fetch_row(r))
        soma += std::atoll(l[1]);
    mysql_free_result(r);
    return soma;
}

/// What asking the status costs the counters themselves.
long long custoDaPergunta()
{
    const long long a = linhasLidas();
    const long long b = linhasLidas();
    return b - a;
}

bool leitura(const QString& sql)
{
    return sql.trimmed().startsWith(QLatin1String("select"), Qt::CaseInsensitive);
}

struct Figura {
    size_t instrucoes = 0;
    unsigned long long idas = 0;
    long long linhas = 0;
    double ms = 0;
};

/// Prepares the church's views in banco and connects the data module with
/// the church's account, directly (porta 0) or through the relay.
void entra(const char* banco, const QString& igreja, unsigned porta)
{
    banco::executa(QStringLiteral("USE `%1`; CALL prepara_igreja(%2, 'localhost')").arg(QLatin1String(banco), igreja));
    const QStringList conta = banco::linhas("SELECT usuario, senha, banco FROM acesso_igreja WHERE igreja=" + igreja)
                                  .value(0)
                                  .split(QLatin1Char('|'));
    Conexao& c = data10->mysqldata;
    c.close();
    c.host = porta ? QStringLiteral("127.0.0.1") : QStringLiteral("localhost");
    c.porta = porta;
    c.usuario = conta.value(0);
    c.senha = conta.value(1);
    c.banco = conta.value(2);
    c.open();
    c.defineRegistro(true);
}

/// One run of f inside a transaction undone afterwards.
Figura roda(const std::function<void()>& f)
{
    Conexao& c = data10->mysqldata;
    const long long pergunta = custoDaPergunta();
    const long long antes = linhasLidas();
    c.registro().clear();
    const unsigned long long idas = c.idas();
    Figura r;
    c.iniciaTransacao();
    r.ms = mede(f);
    r.idas = c.idas() - idas;
    r.instrucoes = c.registro().size();
    c.desfazTransacao();
    r.linhas = linhasLidas() - antes - pergunta;
    return r;
}

std::function<void()> replay(const escala::Acao& acao)
{
    return [&acao] {
        for (const QStringList& troca : acao.trocas) {
            Lote lote(data10->mysqldata);
            for (const QString& sql : troca)
                if (leitura(sql))
                    lote.le(sql, QStringLiteral("escala"));
                else
                    lote.escreve(sql);
            lote.envia();
        }
    };
}

void abreSabado()
{
    const escala::Amostra a;
    const QStringList classes = abertura::leClasses(a.igreja);
    const QString erro = abertura::abreSabado(a.sabadoNovo.toString(Qt::ISODate), QStringLiteral("13"),
        QStringLiteral("Feliz Sábado!"), QStringLiteral("2"), a.igreja, classes,
        [](size_t, const QString&, size_t, bool) {});
    if (!erro.isEmpty()) {
        std::fprintf(stderr, "abertura: %s\n", qPrintable(erro));
        std::exit(1);
    }
}

struct Linha {
    QString nome;
    std::function<void()> f;
};

/// Median figures of each action in banco at porta.
std::vector<Figura> medeAcoes(const char* banco, unsigned porta, const std::vector<Linha>& linhas, int rodadas)
{
    entra(banco, QStringLiteral("1"), porta);
    std::vector<Figura> r;
    for (const Linha& l : linhas) {
        std::vector<Figura> figuras;
        std::vector<double> tempos;
        roda(l.f); // the first run warms the server's caches
        for (int i = 0; i < rodadas; ++i) {
            figuras.push_back(roda(l.f));
            tempos.push_back(figuras.back().ms);
        }
        Figura f = figuras.back();
        f.ms = mediana(tempos);
        r.push_back(f);
    }
    data10->mysqldata.close();
    return r;
}

void preparaConferencia(int igrejas, int anos)
{
    qputenv("REDILON_TESTE_BANCO", kConferencia);
    const QString tamanho = QStringLiteral("%1 igrejas, %2 anos").arg(igrejas).arg(anos);
    banco::executa(
        QStringLiteral("CREATE DATABASE IF NOT EXISTS `%1` CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci; "
                       "USE `%1`")
            .arg(QLatin1String(kConferencia)));
    const bool pronto = banco::linhas(QStringLiteral("SHOW TABLES LIKE 'configura'")).size() == 1
        && banco::valor(QStringLiteral("SELECT versaoescrita FROM configura WHERE codigo = 99")) == tamanho;
    if (pronto) {
        std::printf("conferencia (%s) ja gerada\n", qPrintable(tamanho));
        return;
    }
    banco::recriaEsquema();
    banco::esvazia();
    banco::carregaDemo();
    conferencia::Tamanho t;
    t.igrejas = igrejas;
    t.anos = anos;
    const double ms = mede([&] { conferencia::gera(t); });
    banco::executa("ANALYZE TABLE " + banco::tabelasEsquema().join(QLatin1Char(',')));
    // Marks the size it was made for, in a row the program never reads.
    banco::executa("INSERT INTO configura (codigo, versaoescrita) VALUES (99, '" + tamanho + "')");
    std::printf(
        "conferencia gerada (%s) em %.0f s:\n%s\n", qPrintable(tamanho), ms / 1000, qPrintable(conferencia::resumo()));
}

} // namespace

int main(int argc, char** argv)
{
    Aplicacao app(argc, argv);
    const int igrejas = argc > 1 ? std::atoi(argv[1]) : 100;
    const int anos = argc > 2 ? std::atoi(argv[2]) : 10;

    qputenv("REDILON_TESTE_BANCO", kDemo);
    banco::recriaEsquema();
    banco::esvazia();
    banco::carregaDemo();
    banco::executa("ANALYZE TABLE " + banco::tabelasEsquema().join(QLatin1Char(',')));
    preparaConferencia(igrejas, anos);

    Tdata10 modulo;
    data10 = &modulo;
    Sessao& s = sessao();
    s.codusuario = QStringLiteral("3");
    s.codigreja = QStringLiteral("1");

    const std::vector<escala::Acao> acoes = escala::acoes({});
    std::vector<Linha> linhas;
    for (const escala::Acao& a : acoes)
        linhas.push_back({ a.nome, replay(a) });
    linhas.push_back({ QStringLiteral("abrir sabado (inteiro)"), abreSabado });

    const auto demo0 = medeAcoes(kDemo, 0, linhas, kRodadas0);
    const auto conf0 = medeAcoes(kConferencia, 0, linhas, kRodadas0);
    std::vector<Figura> demo50, conf50;
    {
        Retardo retardo(25);
        demo50 = medeAcoes(kDemo, retardo.porta, linhas, kRodadas50);
        conf50 = medeAcoes(kConferencia, retardo.porta, linhas, kRodadas50);
    }

    std::printf("\nacoes da igreja 1: demo x conferencia (%d igrejas, %d anos); mediana de %d rodadas a 0 ms, %d a 50 "
                "ms\n",
        igrejas, anos, kRodadas0, kRodadas50);
    std::printf("  %-36s %5s %4s %9s %9s %8s %8s %5s %8s %8s %5s\n", "acao", "instr", "idas", "lidas dem", "lidas conf",
        "0ms dem", "0ms conf", "razao", "50ms dem", "50ms con", "razao");
    for (size_t i = 0; i < linhas.size(); ++i)
        std::printf("  %-36s %5zu %4llu %9lld %9lld %8.1f %8.1f %5.2f %8.1f %8.1f %5.2f\n", qPrintable(linhas[i].nome),
            demo0[i].instrucoes, demo0[i].idas, demo0[i].linhas, conf0[i].linhas, demo0[i].ms, conf0[i].ms,
            conf0[i].ms / demo0[i].ms, demo50[i].ms, conf50[i].ms, conf50[i].ms / demo50[i].ms);
    data10 = nullptr;
    return 0;
}
