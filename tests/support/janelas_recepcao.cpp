// The reception windows of the registry: request kinds (browse, edit in modes
// 1 and 2), friends (browse, edit in modes 1, 2 and 3, lookup), the direct
// requests, the visit registration from both menus, the follow-up of requests
// with its answer window, and the visitors report's period window, opened on
// the demo rows.
#include <memory>

#include <QListWidget>

#include "recepcao/acompanhamento.h"
#include "recepcao/recepcao.h"
#include "recepcao/relatorio_visitantes.h"
#include "recepcao/solicitaja.h"
#include "recepcao/visitacaomp.h"
#include "support/janelas.h"

namespace {

/// The first kind offered, ticked (none when the church has no kind).
void marcaPrimeiro(QDialog* d)
{
    if (auto* lista = d->findChild<QListWidget*>("osolicita"); lista && lista->count() > 0)
        lista->item(0)->setCheckState(Qt::Checked);
}

} // namespace

void registraJanelasRecepcao(std::vector<EntradaJanela>& l)
{
    registraCadastros(l, registrosRecepcao(),
        { { "visita",
              { {},
                  [](QDialog* d) {
                      poe(d, "Edit2", primeiroDaIgreja("amigo"));
                      marcaPrimeiro(d);
                  } } },
            { "solicitacao", { {}, [](QDialog* d) { poe(d, "Edit4", "SOLICITAÇÃO COMUM"); } } },
            { "amigo",
                { { "Geral", "Observações" }, [](QDialog* d) { poe(d, "Edit2", "AMIGO COMUM"); }, { 1, 2, 3 } } } });

    l.push_back({ "frmsolicitaja", [] { return abreSo<Tfrmsolicitaja>(); }, "BitBtn1", {},
        [](QDialog* d) {
            poe(d, "Edit2", primeiroDaIgreja("amigo"));
            marcaPrimeiro(d);
        } });
    for (int tag : { 1, 2 })
        l.push_back({ QStringLiteral("frmvisitacaomp tag %1").arg(tag),
            [tag] {
                auto j = std::make_shared<Tfrmvisitacaomp>(tag);
                return JanelaAberta { j, j.get() };
            },
            "BitBtn1", {},
            [](QDialog* d) {
                poe(d, "Edit2", primeiroDaIgreja("amigo"));
                poe(d, "Edit4", primeiroDaIgreja("membro"));
            } });
    for (int tag : { 0, 1 })
        l.push_back({ QStringLiteral("frmacompanha_solicita tag %1").arg(tag), [tag] {
                         auto j = std::make_shared<Tfrmacompanha_solicita>(tag);
                         return JanelaAberta { j, j.get() };
                     } });
    l.push_back({ "frmcadacompanha",
        [] {
            auto j = std::make_shared<Tfrmcadacompanha>();
            j->Edit1->setText(primeiroDaIgreja("visita_solicita"));
            return JanelaAberta { j, j.get() };
        },
        "BitBtn1" });
    l.push_back({ "frmperiodo", [] { return abreSo<Tfrmperiodo>(); }, "BitBtn1" });
}
