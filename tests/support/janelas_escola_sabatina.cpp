// The Sabbath School windows of the registry: classes (browse, edit in modes
// 1, 2 and 3, lookup), the members of a class and the two class reports.
#include <memory>

#include <QLineEdit>

#include "data/data10.h"
#include "data/sessao.h"
#include "data/sql.h"
#include "escola_sabatina/aluno.h"
#include "escola_sabatina/classe.h"
#include "escola_sabatina/escola_sabatina.h"
#include "escola_sabatina/participa_classe.h"
#include "reports/frmimprel_002.h"
#include "reports/frmimprel_010.h"
#include "reports/visualiza.h"
#include "support/banco.h"
#include "support/janelas.h"

void registraJanelasEscolaSabatina(std::vector<EntradaJanela>& l)
{
    // Students get four tabs to photograph and a filler that sets a name and the church's first
    // family. Classes get a name filler and also mode 3.
    registraCadastros(l, registrosEscolaSabatina(),
        { { "aluno",
              { { "Geral", "Escola Sabatina", "Observações", "Cargos e Funções" },
                  [](QDialog* d) {
                      poe(d, "Edit4", "NOME COMUM");
                      poe(d, "Edit5", primeiroDaIgreja("familia"));
                  } } },
            { "classe", { {}, [](QDialog* d) { poe(d, "Edit4", "CLASSE COMUM"); }, { 1, 2, 3 } } } });

    l.push_back({ "frmparticipa_classe", [] {
                     auto j = std::make_shared<Tfrmparticipa_classe>();
                     // The church's lowest class code above 1, so the window opens on a class
                     // other than code 1.
                     const QString classe = banco::valor(
                         "select min(codigo) from classe where codigo>1 and igreja=" + sessao().codigreja);
                     j->Edit1->setText(classe);
                     // The description is looked up by the code just read, so the two fields
                     // always name the same class.
                     j->Edit2->setText(banco::valor("select descricao from classe where codigo=" + classe));
                     return JanelaAberta { j, j.get() };
                 } });

    // Both reports go through the header's previa, which loads the given query with the statement
    // before preparing the report.
    l.push_back({ "frmimprel_002",
        [] { return previa<Tfrmimprel_002>(data10->mytudo, sqlRelatorioClasses(sessao().codigreja)); } });
    l.push_back({ "frmimprel_010",
        [] { return previa<Tfrmimprel_010>(data10->myimp, sqlRelatorioNaoMatriculados(sessao().codigreja)); } });
}
