// The Sabbath School windows of the registry.
#include <memory>

#include <QLineEdit>

#include "data/sessao.h"
#include "escola_sabatina/participa_classe.h"
#include "support/banco.h"
#include "support/janelas.h"

void registraJanelasEscolaSabatina(std::vector<EntradaJanela>& l)
{
    l.push_back({ "frmparticipa_classe", [] {
                     auto j = std::make_shared<Tfrmparticipa_classe>();
                     const QString classe = banco::valor(
                         "select min(codigo) from classe where codigo>1 and igreja=" + sessao().codigreja);
                     j->Edit1->setText(classe);
                     j->Edit2->setText(banco::valor("select descricao from classe where codigo=" + classe));
                     return JanelaAberta { j, j.get() };
                 } });
}
