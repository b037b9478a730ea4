// The small-group and Bible-class windows of the registry: each register
// (browse, edit in modes 1 and 2), the participants of the church's first
// gathering and the two reports, on the demo rows.
#include <memory>

#include "data/data10.h"
#include "data/sessao.h"
#include "grupos/classebiblica.h"
#include "grupos/grupos.h"
#include "grupos/pequenogrupo.h"
#include "reports/frmimprel_004.h"
#include "reports/frmimprel_005.h"
#include "reports/visualiza.h"
#include "support/janelas.h"

namespace {

// Loads myimp with the report statement for this kind of gathering and the signed-in church, then
// prepares the report. An empty JanelaAberta is returned when prepara fails.
template <class Relatorio> JanelaAberta previa(const Reuniao& r)
{
    struct Previa {
        Relatorio relatorio;
        std::unique_ptr<rel::VisualizaRelatorio> janela;
    };
    carrega(data10->myimp, sqlRelatorioReunioes(r, sessao().codigreja));
    auto p = std::make_shared<Previa>();
    p->relatorio.mostraProgresso = false;
    p->relatorio.preencheCabecalho();
    if (!p->relatorio.prepara())
        return JanelaAberta {};
    p->janela = std::make_unique<rel::VisualizaRelatorio>(p->relatorio.paginas());
    return JanelaAberta { p, p->janela.get() };
}

template <class Participa> JanelaAberta participantes(const Reuniao& r)
{
    auto j = std::make_shared<Participa>();
    // Edit1 gets the lowest code in the gathering's own table for the church, or "" when it has
    // none.
    j->Edit1->setText(primeiroDaIgreja(r.entidade));
    return JanelaAberta { j, j.get() };
}

// Shared by both registers: the church's first member in Edit2 and a fixed name in Edit4.
void preenche(QDialog* d)
{
    poe(d, "Edit2", primeiroDaIgreja("membro"));
    poe(d, "Edit4", "GRUPO COMUM");
}

} // namespace

void registraJanelasGrupos(std::vector<EntradaJanela>& l)
{
    // Neither register lists modes, so both get the default edit entries in modes 1 and 2.
    registraCadastros(
        l, registrosGrupos(), { { "pequenogrupo", { {}, preenche } }, { "classebiblica", { {}, preenche } } });
    l.push_back({ "frmparticipa_cb", [] { return participantes<Tfrmparticipa_cb>(classeBiblica()); } });
    l.push_back({ "frmparticipa_pg", [] { return participantes<Tfrmparticipa_pg>(pequenoGrupo()); } });
    // The small-group report is fed pequenoGrupo() and the Bible-class report classeBiblica(),
    // each loading its own statement.
    l.push_back({ "frmimprel_004", [] { return previa<Tfrmimprel_004>(pequenoGrupo()); } });
    l.push_back({ "frmimprel_005", [] { return previa<Tfrmimprel_005>(classeBiblica()); } });
}
