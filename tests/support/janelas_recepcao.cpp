// The reception windows of the registry: request kinds (browse, edit in modes
// 1 and 2), friends (browse, edit in modes 1, 2 and 3, lookup), the direct
// requests and the visit registration from both menus, opened on the demo rows.
#include <memory>

#include <QListWidget>

#include "recepcao/recepcao.h"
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
        { { "solicitacao", { {}, [](QDialog* d) { poe(d, "Edit4", "SOLICITAÇÃO COMUM"); } } },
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
}
