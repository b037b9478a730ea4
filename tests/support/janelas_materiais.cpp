// The materials windows of the registry: categories and materials (browse,
// edit in their modes, lookup) and the two stock reports, on the demo rows.
#include <memory>

#include "data/data10.h"
#include "data/sessao.h"
#include "materiais/materiais.h"
#include "reports/frmimprel_006.h"
#include "reports/frmimprel_007.h"
#include "reports/visualiza.h"
#include "support/janelas.h"

void registraJanelasMateriais(std::vector<EntradaJanela>& l)
{
    registraCadastros(l, registrosMateriais(),
        { { "material",
              { {},
                  [](QDialog* d) {
                      poe(d, "Edit2", "MATERIAL COMUM");
                      poe(d, "Edit3", primeiroDaIgreja("material_tipo"));
                  } } },
            { "material_tipo", { {}, [](QDialog* d) { poe(d, "Edit4", "CATEGORIA COMUM"); }, { 1, 2, 3 } } } });
    l.push_back({ "frmimprel_006",
        [] { return previa<Tfrmimprel_006>(data10->myimp, sqlRelatorioEstoque(sessao().codigreja)); } });
    l.push_back({ "frmimprel_007",
        [] { return previa<Tfrmimprel_007>(data10->myimp, sqlRelatorioDisponiveis(sessao().codigreja)); } });
}
