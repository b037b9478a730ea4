// Runs the same statement streams through the data module and through bare
// Connector/C calls on the private server, in one run, and prints the median
// of each and the ratio. Start it through tools/bench.sh.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

#include <mysql.h>

#include <QCoreApplication>
#include <QString>

#include "data/data10.h"
#include "data/sql.h"

#include "bruto.h"
#include "medicao.h"

namespace {

constexpr int kRodadas = 3;
const char* kBanco = "bench_redilon";

/// Thread CPU time of f in milliseconds: the client's own work, without the
/// wait for the server.
double cpu(const std::function<void()>& f)
{
    timespec a {}, b {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &a);
    f();
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &b);
    return (static_cast<double>(b.tv_sec - a.tv_sec) * 1e3) + (static_cast<double>(b.tv_nsec - a.tv_nsec) / 1e6);
}

struct Par {
    std::vector<double> modulo, puro, razao;
    void junta(double a, double b)
    {
        modulo.push_back(a);
        puro.push_back(b);
        razao.push_back(a / b);
    }
};

void linha(const char* nome, const char* medida, const Par& p)
{
    // The spread of the ratio over the interleaved pairs: its middle half
    // (first to third quartile), how far the load of the machine moved it.
    std::vector<double> r = p.razao;
    std::sort(r.begin(), r.end());
    std::printf("%-40s %-5s modulo %7.1f us   C puro %7.1f us   razao %.3f (quartis %.3f a %.3f)\n", nome, medida,
        mediana(p.modulo) * 1e3, mediana(p.puro) * 1e3, mediana(p.razao), r[r.size() / 4], r[(3 * r.size()) / 4]);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    {
        MYSQL* m = mysql_init(nullptr);
        if (!mysql_real_connect(m, "localhost", "root", "", nullptr, 0, nullptr, 0)) {
            std::fprintf(stderr, "servidor: %s\n", mysql_error(m));
            return 1;
        }
        bruto(m, QStringLiteral("DROP DATABASE IF EXISTS %1").arg(kBanco));
        bruto(m, QStringLiteral("CREATE DATABASE %1 CHARACTER SET utf8mb4").arg(kBanco));
        // The program's account handles rows only, here as on its own database.
        bruto(m,
            QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON %1.* TO 'pradoweb_igreja'@'localhost'")
                .arg(kBanco));
        bruto(m,
            QStringLiteral(
                "CREATE TABLE %1.profissao (codigo INT AUTO_INCREMENT PRIMARY KEY, ativo CHAR(1), igreja INT, "
                "descricao VARCHAR(100), valor DECIMAL(12,3), dataid DATE, horaid VARCHAR(12), id INT, KEY(igreja))")
                .arg(kBanco));
        // Where the module leaves the marker of each committed write.
        bruto(m,
            QStringLiteral("CREATE TABLE %1.marca_gravacao (marca CHAR(32) NOT NULL PRIMARY KEY, momento DATETIME NOT "
                           "NULL, KEY (momento))")
                .arg(kBanco));
        QString ins = QStringLiteral("INSERT INTO %1.profissao VALUES ").arg(kBanco);
        for (int i = 0; i < 1000; ++i)
            ins += QStringLiteral("%1(NULL,'S','1','PROFISSAO %2',%2.5,'2013-04-01','14:05:09','3')")
                       .arg(i ? "," : "")
                       .arg(i);
        bruto(m, ins);
        mysql_close(m);
    }

    Tdata10 dm;
    dm.mysqldata.host = QStringLiteral("localhost");
    dm.mysqldata.senha = QStringLiteral("redilon-demo");
    dm.mysqldata.banco = QString::fromLatin1(kBanco);
    dm.mysqldata.open();
    MYSQL* m = conectaBruto(kBanco);

    // Each operation runs once through the module and once bare, alternately,
    // and is timed on its own: the figures are medians per operation and the
    // ratio is the median of the ratios of each pair, so a pause of the
    // machine spoils one pair, not one side. "tempo" is the wall time, "cpu"
    // the client thread's own time (the server's work left out).
    auto compara = [&](const char* nome, int vezes, const std::function<void(int)>& modulo,
                       const std::function<void(int)>& puro) {
        Par tempo, proc;
        // Round 0 warms both sides up (server buffers, first-use costs) and is not counted.
        for (int r = 0; r <= kRodadas; ++r) {
            for (int i = 1; i <= vezes; ++i) {
                double ta = 0, tb = 0, ca = 0, cb = 0;
                // Who goes first alternates too: the second of a pair finds caches warm.
                auto ladoA = [&] { ta = mede([&] { ca = cpu([&] { modulo(i); }); }); };
                auto ladoB = [&] { tb = mede([&] { cb = cpu([&] { puro(i); }); }); };
                if (i % 2) {
                    ladoA();
                    ladoB();
                } else {
                    ladoB();
                    ladoA();
                }
                if (r == 0)
                    continue;
                tempo.junta(ta, tb);
                proc.junta(ca, cb);
            }
        }
        linha(nome, "tempo", tempo);
        linha(nome, "cpu", proc);
    };

    compara(
        "pegadados de uma linha", 1000,
        [&](int i) {
            dm.pegadados(QStringLiteral("profissao"), QStringLiteral("descricao|valor"),
                QStringLiteral("codigo=") + aspas(QString::number(i)), QStringLiteral("2"), QStringLiteral("T|N"));
        },
        [&](int i) {
            const QByteArray t
                = QStringLiteral("select descricao,valor from profissao where (codigo='%1') limit 0,1").arg(i).toUtf8();
            mysql_real_query(m, t.constData(), static_cast<unsigned long>(t.size()));
            MYSQL_RES* res = mysql_store_result(m);
            if (MYSQL_ROW row = mysql_fetch_row(res)) {
                const unsigned long* len = mysql_fetch_lengths(res);
                QString s = QString::fromUtf8(row[0], static_cast<qsizetype>(len[0])) + QLatin1Char('|')
                    + QString::number(QString::fromLatin1(row[1]).toDouble(), 'f', 2);
                (void)s;
            }
            mysql_free_result(res);
        });

    compara(
        "INSERT por exemysql", 1000,
        [&](int) {
            dm.exemysql.setSql(
                QStringLiteral(
                    "INSERT INTO profissao (codigo, ativo, igreja, descricao, dataid, horaid, id) VALUES (NULL,")
                + aspas(QStringLiteral("S")) + QLatin1Char(',') + aspas(QStringLiteral("1")) + QLatin1Char(',')
                + aspas(QStringLiteral("PEDREIRO")) + QStringLiteral(",'2013-04-01','14:05:09','3')"));
            dm.exemysql.execSql();
        },
        [&](int) {
            bruto(m,
                QStringLiteral("INSERT INTO profissao (codigo, ativo, igreja, descricao, dataid, horaid, id) VALUES "
                               "(NULL,'S','1','PEDREIRO','2013-04-01','14:05:09','3')"));
        });

    const QString lista = QStringLiteral(
        "select codigo,descricao,valor,dataid from profissao where (igreja='1') order by codigo limit 0,100");
    compara(
        "lista de 100 linhas lida por nome", 200,
        [&](int) {
            dm.myaux.close();
            dm.myaux.setSql(lista);
            dm.myaux.open();
            qsizetype soma = 0;
            for (dm.myaux.first(); !dm.myaux.eof(); dm.myaux.next())
                soma += dm.myaux.texto(QStringLiteral("codigo")).size()
                    + dm.myaux.texto(QStringLiteral("descricao")).size()
                    + dm.myaux.texto(QStringLiteral("valor")).size() + dm.myaux.texto(QStringLiteral("dataid")).size();
            (void)soma;
        },
        [&](int) {
            const QByteArray t = lista.toUtf8();
            mysql_real_query(m, t.constData(), static_cast<unsigned long>(t.size()));
            MYSQL_RES* res = mysql_store_result(m);
            const unsigned n = mysql_num_fields(res);
            MYSQL_FIELD* f = mysql_fetch_fields(res);
            qsizetype soma = 0;
            while (MYSQL_ROW row = mysql_fetch_row(res)) {
                const unsigned long* len = mysql_fetch_lengths(res);
                for (const char* nome : { "codigo", "descricao", "valor", "dataid" })
                    for (unsigned c = 0; c < n; ++c)
                        if (qstricmp(f[c].name, nome) == 0) {
                            soma += QString::fromUtf8(row[c], static_cast<qsizetype>(len[c])).size();
                            break;
                        }
            }
            (void)soma;
            mysql_free_result(res);
        });
    mysql_close(m);
    return 0;
}
