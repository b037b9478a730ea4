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

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include "app/principal.h"
#include "data/ambiente.h"
#include "data/conexao.h"
#include "data/data10.h"
#include "data/lote.h"
#include "data/sessao.h"
#include "escola_sabatina/abertura_dados.h"
#include "lista_membros.h"
#include "medicao.h"
#include "reports/visualiza.h"
#include "secretaria/membro.h"
#include "support/acoes_escala.h"
#include "support/banco.h"
#include "support/conferencia.h"
#include "widgets/aplicacao.h"

namespace {

const char* kDemo = "bench_escala_demo";
const char* kConferencia = "bench_escala_conf";
constexpr int kRodadas0 = 7;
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

/// One action's figures on both databases: counts of the last run, median
/// times, and the median of the per-round ratios.
struct Par {
    Figura demo, conf;
    double razao = 0;
};

/// Each action on the demo and on the conference, the two alternating run by
/// run so that each ratio compares runs made under the same load of the
/// machine. demo and conf: data modules connected to each database.
std::vector<Par> medeAcoes(Tdata10& demo, Tdata10& conf, const std::vector<Linha>& linhas, int rodadas)
{
    std::vector<Par> r;
    for (const Linha& l : linhas) {
        std::vector<double> tDemo, tConf, razoes;
        Par par;
        for (Tdata10* m : { &demo, &conf }) {
            data10 = m;
            roda(l.f); // the first run warms the server's caches
        }
        for (int i = 0; i < rodadas; ++i) {
            data10 = &demo;
            par.demo = roda(l.f);
            data10 = &conf;
            par.conf = roda(l.f);
            tDemo.push_back(par.demo.ms);
            tConf.push_back(par.conf.ms);
            razoes.push_back(par.conf.ms / par.demo.ms);
        }
        par.demo.ms = mediana(tDemo);
        par.conf.ms = mediana(tConf);
        par.razao = mediana(razoes);
        r.push_back(par);
    }
    return r;
}

/// Both modules connected as the demo church, at porta.
std::vector<Par> medeEm(unsigned porta, const std::vector<Linha>& linhas, int rodadas)
{
    Tdata10 demo, conf;
    data10 = &demo;
    entra(kDemo, QStringLiteral("1"), porta);
    data10 = &conf;
    entra(kConferencia, QStringLiteral("1"), porta);
    std::vector<Par> r = medeAcoes(demo, conf, linhas, rodadas);
    demo.mysqldata.close();
    conf.mysqldata.close();
    data10 = nullptr;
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

/// The process's resident memory now and at its peak, in MB (from /proc).
std::pair<double, double> residente()
{
    QFile f(QStringLiteral("/proc/self/status"));
    std::pair<double, double> r { 0, 0 };
    if (!f.open(QIODevice::ReadOnly))
        return r;
    for (const QByteArray& l : f.readAll().split('\n')) {
        const QByteArray v = l.mid(l.indexOf(':') + 1).trimmed();
        if (l.startsWith("VmRSS:"))
            r.first = v.split(' ').value(0).toDouble() / 1024;
        else if (l.startsWith("VmHWM:"))
            r.second = v.split(' ').value(0).toDouble() / 1024;
    }
    return r;
}

/// Resident memory with the main window, the members list of a church of the
/// conference (every row, no limit) and a report preview of about 1,000 pages
/// open together.
void medeMemoria()
{
    // A generated church: the largest kind of the conference.
    const QString igreja = banco::valor(QStringLiteral("SELECT igreja FROM membro GROUP BY igreja ORDER BY COUNT(*) "
                                                       "DESC, igreja LIMIT 1"));
    entra(kConferencia, igreja, 0);
    sessao().codigreja = igreja;
    data10->mysqldata.defineRegistro(false);
    std::printf("\nmemoria residente (igreja %s da conferencia)\n", qPrintable(igreja));
    auto imprime = [](const char* o) {
        const auto [agora, pico] = residente();
        std::printf("  %-52s %7.1f MB (pico %.1f MB)\n", o, agora, pico);
    };
    imprime("programa conectado");
    Tfrmprincipal principal;
    principal.show();
    QCoreApplication::processEvents();
    imprime("+ janela principal");
    Tfrmcadmembro cadastro;
    Tfrmmembro lista(&cadastro);
    lista.show();
    QCoreApplication::processEvents();
    lista.Edit3->setText(QStringLiteral("100000"));
    lista.BitBtn1->click();
    QCoreApplication::processEvents();
    std::printf("  (lista de membros: %d linhas)\n", lista.consulta().recordCount());
    imprime("+ lista de membros da maior igreja, sem limite");
    ListaMembros relatorio(30000, 100);
    relatorio.prepara();
    rel::VisualizaRelatorio previa(relatorio.paginas());
    previa.show();
    QCoreApplication::processEvents();
    std::printf("  (previa: %d paginas)\n", relatorio.paginas().quantidade());
    imprime("+ previa de relatorio");
    principal.tempoc_agora->stop();
    data10->mysqldata.close();
}

} // namespace

int main(int argc, char** argv)
{
    Aplicacao app(argc, argv);
    definePastaPrograma(QStringLiteral(REDILON_FONTE "/assets"));
    const int igrejas = argc > 1 ? std::atoi(argv[1]) : 100;
    const int anos = argc > 2 ? std::atoi(argv[2]) : 10;

    qputenv("REDILON_TESTE_BANCO", kDemo);
    banco::recriaEsquema();
    banco::esvazia();
    banco::carregaDemo();
    banco::executa("ANALYZE TABLE " + banco::tabelasEsquema().join(QLatin1Char(',')));
    preparaConferencia(igrejas, anos);

    Sessao& s = sessao();
    s.codusuario = QStringLiteral("3");
    s.codigreja = QStringLiteral("1");

    const std::vector<escala::Acao> acoes = escala::acoes({});
    std::vector<Linha> linhas;
    for (const escala::Acao& a : acoes)
        linhas.push_back({ a.nome, replay(a) });
    linhas.push_back({ QStringLiteral("abrir sabado (inteiro)"), abreSabado });

    const std::vector<Par> local = medeEm(0, linhas, kRodadas0);
    std::vector<Par> longe;
    {
        Retardo retardo(25);
        longe = medeEm(retardo.porta, linhas, kRodadas50);
    }

    std::printf("\nacoes da igreja 1: demo x conferencia (%d igrejas, %d anos); mediana de %d rodadas a 0 ms, %d a 50 "
                "ms, razao: mediana das razoes rodada a rodada\n",
        igrejas, anos, kRodadas0, kRodadas50);
    std::printf("  %-36s %5s %4s %9s %9s %8s %8s %5s %8s %8s %5s\n", "acao", "instr", "idas", "lidas dem", "lidas conf",
        "0ms dem", "0ms conf", "razao", "50ms dem", "50ms con", "razao");
    for (size_t i = 0; i < linhas.size(); ++i)
        std::printf("  %-36s %5zu %4llu %9lld %9lld %8.1f %8.1f %5.2f %8.1f %8.1f %5.2f\n", qPrintable(linhas[i].nome),
            local[i].demo.instrucoes, local[i].demo.idas, local[i].demo.linhas, local[i].conf.linhas, local[i].demo.ms,
            local[i].conf.ms, local[i].razao, longe[i].demo.ms, longe[i].conf.ms, longe[i].razao);
    Tdata10 modulo;
    data10 = &modulo;
    medeMemoria();
    data10 = nullptr;
    return 0;
}
