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

/// A report prepared on its query and shown in the preview.
template <class Relatorio> JanelaAberta previa(const QString& sql)
{
    struct Previa {
        Relatorio relatorio;
        std::unique_ptr<rel::VisualizaRelatorio> janela;
    };
    carrega(data10->myimp, sql);
    auto p = std::make_shared<Previa>();
    p->relatorio.mostraProgresso = false;
    p->relatorio.preencheCabecalho();
    if (!p->relatorio.prepara())
        return JanelaAberta {};
    p->janela = std::make_unique<rel::VisualizaRelatorio>(p->relatorio.paginas());
    return JanelaAberta { p, p->janela.get() };
}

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
    l.push_back({ "frmimprel_006", [] { return previa<Tfrmimprel_006>(sqlRelatorioEstoque(sessao().codigreja)); } });
    l.push_back(
        { "frmimprel_007", [] { return previa<Tfrmimprel_007>(sqlRelatorioDisponiveis(sessao().codigreja)); } });
}
