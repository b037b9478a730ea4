// The personal-ministry windows of the registry: Bible studies (browse, edit
// in modes 1 and 2), missionary pairs (browse, edit in modes 1, 2 and 3,
// lookup), the instructors list and its lookup, the course lookup, the
// conservation list and the pair report, on the demo rows.
#include <memory>

#include "data/data10.h"
#include "data/sessao.h"
#include "ministerio/conservacao.h"
#include "ministerio/estudo.h"
#include "ministerio/ministerio.h"
#include "reports/frmimprel_003.h"
#include "reports/visualiza.h"
#include "support/banco.h"
#include "support/janelas.h"

namespace {

/// The lowest code of an active instructor of the signed-in church after skip others.
QString instrutor(int pula)
{
    return banco::valor(QStringLiteral("select codigo from membro where igreja='%1' and ativo='S' and instrutor='SIM'"
                                       " order by codigo limit %2,1")
                            .arg(sessao().codigreja)
                            .arg(pula));
}

/// The Bible-study category of the signed-in church, as the login reads it.
void categoriaEstudo()
{
    sessao().codigoestudo
        = banco::valor(QStringLiteral("select codigo_estudo from igreja where codigo=%1").arg(sessao().codigreja));
}

} // namespace

void registraJanelasMinisterio(std::vector<EntradaJanela>& l)
{
    registraCadastros(l, registrosMinisterio(),
        { { "estudo",
              { { "Estudo", "Observações" },
                  [](QDialog* d) {
                      poe(d, "Edit2", primeiroDaIgreja("amigo"));
                      poe(d, "Edit4", primeiroDaIgreja("dupla"));
                      poe(d, "Edit6",
                          banco::valor("select min(codigo) from material where igreja='" + sessao().codigreja
                              + "' and categoria='" + sessao().codigoestudo + "'"));
                  },
                  { 1, 2 }, categoriaEstudo } },
            { "dupla",
                { { "Dupla", "Disponibilidade", "Observações" },
                    [](QDialog* d) {
                        poe(d, "Edit2", instrutor(0));
                        poe(d, "Edit4", instrutor(1));
                    },
                    { 1, 2, 3 } } },
            { "instrutor", { .modos = {} } } });
    l.push_back({ "frmlocestudob", [] {
                     categoriaEstudo();
                     return abreSo<Tfrmlocestudob>();
                 } });
    l.push_back({ "frmconservacao", [] { return abreSo<Tfrmconservacao>(); } });
    l.push_back({ "frmimprel_003", [] {
                     struct Previa {
                         Tfrmimprel_003 relatorio;
                         std::unique_ptr<rel::VisualizaRelatorio> janela;
                     };
                     carrega(data10->myimp, sqlRelatorioDuplas(sessao().codigreja));
                     auto p = std::make_shared<Previa>();
                     p->relatorio.mostraProgresso = false;
                     p->relatorio.preencheCabecalho();
                     if (!p->relatorio.prepara())
                         return JanelaAberta {};
                     p->janela = std::make_unique<rel::VisualizaRelatorio>(p->relatorio.paginas());
                     return JanelaAberta { p, p->janela.get() };
                 } });
}
