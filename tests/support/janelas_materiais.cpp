// The materials windows of the registry: categories and materials (browse,
// edit in their modes, lookup), stock entries and issues (browse, edit) and
// the two stock reports, on the demo rows.
#include <memory>

#include <QPushButton>

#include "data/data10.h"
#include "data/sessao.h"
#include "materiais/materiais.h"
#include "reports/frmimprel_006.h"
#include "reports/frmimprel_007.h"
#include "reports/visualiza.h"
#include "support/janelas.h"

namespace {

/// A line of the church's first material added to a movement.
void umaLinha(QDialog* d)
{
    poe(d, "Edit6", primeiroDaIgreja("material"));
    if (auto* incluir = d->findChild<QPushButton*>("BitBtn3"))
        incluir->click();
}

} // namespace

void registraJanelasMateriais(std::vector<EntradaJanela>& l)
{
    registraCadastros(l, registrosMateriais(),
        { { "material",
              { {},
                  [](QDialog* d) {
                      poe(d, "Edit2", "MATERIAL COMUM");
                      poe(d, "Edit3", primeiroDaIgreja("material_tipo"));
                  } } },
            { "material_tipo", { {}, [](QDialog* d) { poe(d, "Edit4", "CATEGORIA COMUM"); }, { 1, 2, 3 } } },
            // A movement is saved with one line of the church's first material.
            { "material_entrada",
                { {},
                    [](QDialog* d) {
                        poe(d, "Edit3", "ENTRADA COMUM");
                        umaLinha(d);
                    } } },
            { "material_saida", { {}, [](QDialog* d) {
                                     poe(d, "Edit3", primeiroDaIgreja("membro"));
                                     umaLinha(d);
                                 } } } });
    l.push_back({ "frmimprel_006",
        [] { return previa<Tfrmimprel_006>(data10->myimp, sqlRelatorioEstoque(sessao().codigreja)); } });
    l.push_back({ "frmimprel_007",
        [] { return previa<Tfrmimprel_007>(data10->myimp, sqlRelatorioDisponiveis(sessao().codigreja)); } });
}
