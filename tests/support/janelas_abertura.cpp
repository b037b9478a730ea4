// The windows of the per-quarter roll call: opening a quarter and a Sabbath,
// the parameters of the roll-call sheet and of the summary (with both reports
// in the preview), and Class 10.
#include <memory>
#include <type_traits>

#include <QComboBox>

#include "data/ambiente.h"
#include "escola_sabatina/abertura.h"
#include "escola_sabatina/classe10.h"
#include "escola_sabatina/semperiodo.h"
#include "reports/frmimprel_008.h"
#include "reports/frmimprel_012.h"
#include "reports/visualiza.h"
#include "support/janelas.h"

namespace {

JanelaAberta semPeriodo(int tag)
{
    auto j = std::make_shared<Tfrmsemperiodo>();
    j->tag = tag;
    return { j, j.get() };
}

/// A report of the parameters window, made by a run of it, in the preview.
template <class Relatorio> JanelaAberta previa(int tag)
{
    struct Previa {
        Tfrmsemperiodo parametros;
        std::unique_ptr<Relatorio> relatorio;
        std::unique_ptr<rel::VisualizaRelatorio> janela;
    };
    auto p = std::make_shared<Previa>();
    p->parametros.tag = tag;
    p->parametros.show();
    if constexpr (std::is_same_v<Relatorio, Tfrmimprel_008>) {
        p->parametros.ComboBox3->setCurrentIndex(0);
        // The marks of the demo Sabbaths, read as on a day after them; the
        // sheet goes to the printer dialog, which the scripted run cancels.
        const QDateTime antes = relogio::agora();
        relogio::define(QDateTime(QDate(2026, 11, 1), QTime(10, 0)));
        p->parametros.BitBtn1Click();
        relogio::define(antes);
        p->relatorio = p->parametros.relatorioChamada();
    } else {
        p->parametros.BitBtn1Click();
        p->relatorio = p->parametros.relatorioResumo();
    }
    p->parametros.hide();
    p->relatorio->mostraProgresso = false;
    if (!p->relatorio->prepara())
        return {};
    p->janela = std::make_unique<rel::VisualizaRelatorio>(p->relatorio->paginas());
    p->janela->resize(1000, 760);
    return { p, p->janela.get() };
}

} // namespace

void registraJanelasAbertura(std::vector<EntradaJanela>& l)
{
    l.push_back({ "frmabretrimestre", [] { return abreSo<Tfrmabretrimestre>(); }, "BitBtn1" });
    l.push_back({ "frmabresabado", [] { return abreSo<Tfrmabresabado>(); }, "BitBtn1" });
    l.push_back({ "frmsemperiodo tag 1", [] { return semPeriodo(1); } });
    l.push_back({ "frmsemperiodo tag 2", [] { return semPeriodo(2); } });
    l.push_back({ "frmimprel_008", [] { return previa<Tfrmimprel_008>(1); } });
    l.push_back({ "frmimprel_012", [] { return previa<Tfrmimprel_012>(2); } });
    l.push_back({ "frmclasse10", [] { return abreSo<Tfrmclasse10>(); } });
}
