// A stock movement of 200 lines (200 materials), through the windows as a
// user presses the buttons, at 0 ms (loopback) and at 50 ms round trip (the
// delaying relay): a new entry saved, the entry opened from its list, saved
// unchanged (every line taken back and written again), and an issue of the
// same 200 lines saved. Prints the statements, the exchanges with the server
// and the wall time (median of a few runs). Start it through tools/bench.sh.
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include <QLineEdit>
#include <QPushButton>

#include "data/data10.h"
#include "data/sessao.h"
#include "forms/campo_codigo.h"
#include "materiais/entrada.h"
#include "materiais/saida.h"
#include "medicao.h"
#include "support/banco.h"
#include "support/roteiro.h"
#include "support/tela.h"
#include "widgets/aplicacao.h"
#include "widgets/lista_itens.h"

namespace {

// One material per line: the movements carry one line for each of materials 1 to 200, the codes
// preparaBanco inserts.
constexpr int kLinhas = 200;
// Each action runs this many times per delay; imprime reports the median time but the counts of
// the first run only.
constexpr int kRodadas = 5;
constexpr int kAtrasos[] = { 0, 25 }; // each way: 0 and 50 ms round trip
const char* kBanco = "bench_movimento";

// Builds the database from an empty schema: the 200 materials, all at quantity 0, and member 1,
// who is typed as the issue's recipient.
void preparaBanco()
{
    qputenv("REDILON_TESTE_BANCO", kBanco);
    banco::recriaEsquema();
    banco::esvazia();
    QString materiais = QStringLiteral("INSERT INTO material (codigo, ativo, igreja, descricao, categoria, quantidade, "
                                       "vlrcompra, vlrvenda) VALUES ");
    // Only the first tuple goes without a leading comma, so m = 1 gives "(1, 'S', 1, 'MATERIAL 1',
    // ...)" and m = 2 gives ",(2, ...)", making one INSERT of 200 rows.
    for (int m = 1; m <= kLinhas; ++m)
        materiais += QStringLiteral("%1(%2, 'S', 1, 'MATERIAL %2', 1, 0, 1.00, 2.00)").arg(m > 1 ? "," : "").arg(m);
    banco::executa(materiais);
    banco::executa("INSERT INTO membro (codigo, nome, igreja, ativo) VALUES (1, 'MEMBRO', 1, 'S')");
}

void conecta(unsigned porta)
{
    data10->mysqldata.close();
    data10->mysqldata.host = porta ? QStringLiteral("127.0.0.1") : QStringLiteral("localhost");
    data10->mysqldata.porta = porta;
    data10->mysqldata.senha = QStringLiteral("redilon-demo");
    data10->mysqldata.banco = QString::fromLatin1(kBanco);
    data10->mysqldata.open();
}

struct Figura {
    double ms = 0;
    unsigned long long idas = 0;
    size_t instrucoes = 0;
};

/// Times f: its exchanges, statements and wall time.
Figura medeAcao(const std::function<void()>& f)
{
    data10->mysqldata.registro().clear();
    const unsigned long long idas = data10->mysqldata.idas();
    Figura r;
    r.ms = mede(f);
    r.idas = data10->mysqldata.idas() - idas;
    r.instrucoes = data10->mysqldata.registro().size();
    return r;
}

/// The window's 200 lines, one of each material.
void poeLinhas(JanelaMovimento& j)
{
    for (int m = 1; m <= kLinhas; ++m)
        j.DBGrid1->inclui(
            { QStringLiteral("2"), QString::number(m), QStringLiteral("MATERIAL %1").arg(m), QStringLiteral("4,00") });
}

// The counts come from figuras.front(), so the vector must not be empty.
void imprime(const char* nome, const std::vector<Figura>& figuras)
{
    std::vector<double> tempos;
    for (const Figura& f : figuras)
        tempos.push_back(f.ms);
    std::printf("  %-36s %6zu instr %4llu idas %9.1f ms\n", nome, figuras.front().instrucoes, figuras.front().idas,
        mediana(tempos));
}

// Prints every error the script collected since the last roteiro().limpa() and reports whether
// there was any.
bool falhou()
{
    for (const QString& e : roteiro().erros())
        std::fprintf(stderr, "erro: %s\n", qPrintable(e));
    return !roteiro().erros().empty();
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
    data10->mysqldata.defineRegistro(true);

    std::printf("movimento de estoque de %d linhas (mediana de %d rodadas)\n", kLinhas, kRodadas);
    for (const int atraso : kAtrasos) {
        // At 0 ms no relay is started. The pointer keeps the relay alive for the whole iteration,
        // until the connection is closed below.
        std::unique_ptr<Retardo> retardo = atraso ? std::make_unique<Retardo>(atraso) : nullptr;
        conecta(retardo ? retardo->porta : 0);
        std::printf("\nretardo %d ms ida e volta\n", 2 * atraso);
        std::vector<Figura> nova, abre, grava, saida;
        for (int i = 0; i < kRodadas; ++i) {
            // Cleared each run so that falhou sees only this run's errors.
            roteiro().limpa();
            {
                Tfrmcadmaterial_entrada e;
                e.setTag(1);
                e.show();
                tela::processa();
                e.Edit3->setText(QStringLiteral("REMESSA"));
                poeLinhas(e);
                // Only the click is timed; filling the 200 lines is not.
                nova.push_back(medeAcao([&] { e.BitBtn1->click(); }));
                e.hide();
            }
            {
                Tfrmcadmaterial_entrada cad;
                Tfrmmaterial_entrada lista(&cad);
                lista.show();
                tela::processa();
                // Positions the list's data on the newest entry, the one just saved, so that
                // editar opens it.
                data10->mytudo.locate(
                    QStringLiteral("codigo"), banco::valor("select max(codigo) from material_entrada"), false, true);
                Figura aberta;
                std::chrono::steady_clock::time_point inicio;
                unsigned long long idas = 0;
                // Runs inside the editar click once the edit window opens. It records the
                // opening's figures first, then times saving unchanged while the window is still
                // open.
                tela::quandoAbrir<Tfrmcadmaterial_entrada>("frmcadmaterial_entrada", [&](Tfrmcadmaterial_entrada* j) {
                    aberta.ms
                        = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count();
                    aberta.idas = data10->mysqldata.idas() - idas;
                    aberta.instrucoes = data10->mysqldata.registro().size();
                    grava.push_back(medeAcao([&] { j->BitBtn1->click(); }));
                });
                // Reset right before the click, so the opening's figures leave out the list's own
                // reads and the locate.
                data10->mysqldata.registro().clear();
                idas = data10->mysqldata.idas();
                inicio = std::chrono::steady_clock::now();
                lista.editar->click();
                // The callback has filled aberta by now; if the edit window never opened, it stays
                // all zeros.
                abre.push_back(aberta);
            }
            {
                Tfrmcadmaterial_saida sd;
                sd.setTag(1);
                sd.show();
                tela::processa();
                // The recipient's code typed and left, as the user does: its name read then.
                sd.Edit3->setText(QStringLiteral("1"));
                sd.Edit3->findChild<CampoCodigo*>()->sai();
                poeLinhas(sd);
                saida.push_back(medeAcao([&] { sd.BitBtn1->click(); }));
                sd.hide();
            }
            // The first run with errors ends the program with 1 before any figures are printed.
            if (falhou())
                return 1;
        }
        imprime("gravar entrada nova", nova);
        imprime("abrir a entrada pela lista", abre);
        imprime("gravar a entrada sem mudanca", grava);
        imprime("gravar saida nova", saida);
        data10->mysqldata.close();
    }
    // Every run at every delay adds to each material alike, so min and max should match.
    std::printf("\nestoque de cada material: %s (entradas - saidas)\n",
        qPrintable(banco::valor("select concat(min(quantidade),' a ',max(quantidade)) from material")));
    // Cleared before modulo is destroyed, so the global never points at a dead module.
    data10 = nullptr;
    return 0;
}
