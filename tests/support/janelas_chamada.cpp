// The roll call and the Sabbath School summary in the registry, on the demo
// congregation's 4 Trim. 2026 as seen on its last Sabbath.
#include <memory>

#include <QComboBox>
#include <QPushButton>

#include "data/ambiente.h"
#include "data/data10.h"
#include "data/sessao.h"
#include "escola_sabatina/ausentes.h"
#include "escola_sabatina/chamada.h"
#include "escola_sabatina/grafico.h"
#include "escola_sabatina/pendentes.h"
#include "escola_sabatina/resumo_es.h"
#include "support/janelas.h"
#include "support/mensageiro_teste.h"
#include "support/tela.h"

namespace {

/// The clock stopped on a day while the window lives, then put back.
struct Dia {
    // antes is initialised before this body runs, so it holds the real clock before the clock is
    // stopped at 10:00 on d.
    explicit Dia(const QDate& d) { relogio::define(QDateTime(d, QTime(10, 0))); }
    // Puts back the clock read at construction once the owner holding this Dia is destroyed.
    ~Dia() { relogio::define(antes); }
    QDateTime antes = relogio::agora();
};

const QDate kSabado { 2026, 12, 26 };

} // namespace

void registraJanelasChamada(std::vector<EntradaJanela>& l)
{
    l.push_back({ "frmchamadacompleta",
        [] {
            struct Dono {
                // dia is declared before the window, so the clock is stopped before the window is
                // constructed. Members are destroyed in reverse order, so the clock is restored
                // only after the window is gone.
                Dia dia { kSabado };
                Tfrmchamadacompleta janela;
            };
            auto d = std::make_shared<Dono>();
            // The window is shown and its events are processed before BitBtn1 is clicked, then
            // hidden again, because the registry hands back windows that have not been shown yet.
            d->janela.show();
            tela::processa();
            d->janela.BitBtn1->click();
            d->janela.hide();
            return JanelaAberta { d, &d->janela };
        },
        "BitBtn2" });
    l.push_back({ "frmResumoES", [] {
                     struct Dono {
                         Dia dia { kSabado };
                         Tfrmchamadacompleta chamada;
                         TfrmResumoES resumo;
                     };
                     auto d = std::make_shared<Dono>();
                     d->chamada.show();
                     tela::processa();
                     d->chamada.hide();
                     // The summary reads the roll call through this pointer. Both live in the same
                     // Dono, so the pointer stays valid for as long as the entry's window does.
                     d->resumo.chamada = &d->chamada;
                     return JanelaAberta { d, &d->resumo };
                 } });

    // Following the roll call through: pending classes, absent students with
    // the teachers' messages and their printed list, the attendance chart.
    l.push_back({ "frmchamadaspendentes", [] {
                     struct Dono {
                         Dia dia { kSabado };
                         Tfrmchamadaspendentes janela;
                     };
                     auto d = std::make_shared<Dono>();
                     return JanelaAberta { d, &d->janela };
                 } });
    l.push_back({ "frmausentes", [] {
                     struct Dono {
                         Dia dia { kSabado };
                         MensageiroTeste cliente;
                         // cliente comes before janela, so it is built first, handed to the
                         // window, and destroyed after it.
                         Tfrmausentes janela { &cliente };
                     };
                     auto d = std::make_shared<Dono>();
                     return JanelaAberta { d, &d->janela };
                 } });
    l.push_back({ "relatorio_ausentes", [] {
                     // A local Dia, so the clock is stopped only while the report is prepared
                     // inside previa. It is put back when the lambda returns, before the preview
                     // is shown.
                     Dia dia { kSabado };
                     return previa<RelatorioAusentes>(
                         data10->myimp, ausentes::sqlAusentes(sessao().codigreja, QDate(2026, 10, 24), 2));
                 } });
    l.push_back({ "frmgrafico", [] {
                     struct Dono {
                         Dia dia { kSabado };
                         Tfrmchamadacompleta chamada;
                         TfrmResumoES resumo;
                         // Held by pointer because the chart can only be built after the summary
                         // has run.
                         std::unique_ptr<Tfrmgrafico> grafico;
                     };
                     auto d = std::make_shared<Dono>();
                     d->chamada.show();
                     tela::processa();
                     d->chamada.hide();
                     d->resumo.chamada = &d->chamada;
                     // The summary is shown once and its events processed before grafico() is
                     // read, mirroring how the chamada window is run for it just above.
                     d->resumo.show();
                     tela::processa();
                     d->resumo.hide();
                     d->grafico = std::make_unique<Tfrmgrafico>(std::vector<Grafico> { d->resumo.grafico() });
                     return JanelaAberta { d, d->grafico.get() };
                 } });
}
