// The Sabbath School windows of the registry: classes (browse, edit in modes
// 1, 2 and 3, lookup), the members of a class and the two class reports.
#include <memory>

#include <QLineEdit>

#include "data/data10.h"
#include "data/sessao.h"
#include "data/data10.h"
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

namespace {

JanelaAberta edicaoClasseModo(int modo)
{
    if (modo == 2)
        carrega(data10->mymostra,
            "select * from classe where codigo="
                + aspas(
                    banco::valor("select min(codigo) from classe where codigo>1 and igreja=" + sessao().codigreja)));
    auto cad = std::make_shared<Tfrmcadclasse>();
    cad->setTag(modo);
    return { cad, cad.get() };
}

void classeValida(QDialog* d)
{
    poe(d, "Edit4", "CLASSE COMUM");
}

/// A report prepared on its query and shown in the preview.
template <class Relatorio> JanelaAberta previa(Consulta& consulta, const QString& sql)
{
    struct Previa {
        Relatorio relatorio;
        std::unique_ptr<rel::VisualizaRelatorio> janela;
    };
    carrega(consulta, sql);
    auto p = std::make_shared<Previa>();
    p->relatorio.mostraProgresso = false;
    p->relatorio.preencheCabecalho();
    if (!p->relatorio.prepara())
        return JanelaAberta {};
    p->janela = std::make_unique<rel::VisualizaRelatorio>(p->relatorio.paginas());
    return JanelaAberta { p, p->janela.get() };
}

} // namespace

void registraJanelasEscolaSabatina(std::vector<EntradaJanela>& l)
{
    const QString gravar = QStringLiteral("BitBtn1");

    l.push_back({ "frmclasse", [] { return abreLista<Tfrmclasse, Tfrmcadclasse>(); } });
    l.push_back({ "frmcadclasse modo 1", [] { return edicaoClasseModo(1); }, gravar, {}, classeValida });
    l.push_back({ "frmcadclasse modo 2", [] { return edicaoClasseModo(2); }, gravar, {}, classeValida });
    l.push_back({ "frmcadclasse modo 3", [] { return edicaoClasseModo(3); }, gravar, {}, classeValida });
    l.push_back({ "frmlocclasse", [] { return abreSo<Tfrmlocclasse>(); } });

    l.push_back({ "frmparticipa_classe", [] {
                     auto j = std::make_shared<Tfrmparticipa_classe>();
                     const QString classe = banco::valor(
                         "select min(codigo) from classe where codigo>1 and igreja=" + sessao().codigreja);
                     j->Edit1->setText(classe);
                     j->Edit2->setText(banco::valor("select descricao from classe where codigo=" + classe));
                     return JanelaAberta { j, j.get() };
                 } });

    l.push_back({ "frmimprel_002",
        [] { return previa<Tfrmimprel_002>(data10->mytudo, sqlRelatorioClasses(sessao().codigreja)); } });
    l.push_back({ "frmimprel_010",
        [] { return previa<Tfrmimprel_010>(data10->myimp, sqlRelatorioNaoMatriculados(sessao().codigreja)); } });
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
