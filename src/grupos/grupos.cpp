/*
 * Registers the small group and Bible class windows for the main menu and opens their two reports.
 * Both reports go through one template that opens the gatherings query for the session's church
 * and then fills and previews the report.
 */
#include "grupos/grupos.h"

#include "data/data10.h"
#include "data/sessao.h"
#include "grupos/classebiblica.h"
#include "grupos/pequenogrupo.h"
#include "reports/frmimprel_004.h"
#include "reports/frmimprel_005.h"

namespace {

template <class Relatorio> void abreRelatorio(const Reuniao& r, QWidget* pai)
{
    data10->c_agora();
    // The rows are opened on data10->myimp before the report object is created; the query keeps
    // only active gatherings of this church.
    data10->myimp.abre(sqlRelatorioReunioes(r, sessao().codigreja));
    Relatorio relatorio;
    relatorio.preencheCabecalho();
    relatorio.visualiza(pai);
}

} // namespace

const std::vector<Registro>& registrosGrupos()
{
    // Built on the first call and kept for the run, so every caller gets the same two registers,
    // "3.1" and "3.2".
    static const std::vector<Registro> registros {
        registroDe<Tfrmclassebiblica, Tfrmcadclassebiblica>("3.1", ClasseBiblica::cadastro()),
        registroDe<Tfrmpequenogrupo, Tfrmcadpequenogrupo>("3.2", PequenoGrupo::cadastro()),
    };
    return registros;
}

void abreRelatorioPequenosGrupos(QWidget* pai)
{
    abreRelatorio<Tfrmimprel_004>(pequenoGrupo(), pai);
}

void abreRelatorioClassesBiblicas(QWidget* pai)
{
    abreRelatorio<Tfrmimprel_005>(classeBiblica(), pai);
}
