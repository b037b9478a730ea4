// The Sabbath School windows of the registry.
#include <memory>

#include <QLineEdit>

#include "data/sessao.h"
#include "data/data10.h"
#include "data/sql.h"
#include "escola_sabatina/aluno.h"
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

    const QStringList abasAluno = { "Geral", "Escola Sabatina", "Observações", "Cargos e Funções" };
    auto alunoValido = [](QDialog* d) {
        poe(d, "Edit4", "NOME COMUM");
        poe(d, "Edit5", primeiroDaIgreja("familia"));
    };
    l.push_back({ "frmaluno", [] { return abreLista<Tfrmaluno, Tfrmcadaluno>(); } });
    for (int modo : { 1, 2 })
        l.push_back({ QStringLiteral("frmcadaluno modo %1").arg(modo),
            [modo] {
                if (modo == 2)
                    carrega(data10->mymostra, "select * from membro where codigo=" + aspas(primeiroDaIgreja("membro")));
                auto cad = std::make_shared<Tfrmcadaluno>();
                cad->setTag(modo);
                return JanelaAberta { cad, cad.get() };
            },
            "BitBtn1", abasAluno, alunoValido });
}
