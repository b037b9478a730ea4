/*
 * Connects the Sabbath School menu to its windows and reports. It provides the student and class
 * registers, the class list window, and two reports. Each report opens its query into a shared
 * data10 query before building the report window that reads it.
 */
#include "escola_sabatina/escola_sabatina.h"
#include "escola_sabatina/aluno.h"

#include "data/consulta.h"
#include "data/data10.h"
#include "data/sessao.h"
#include "data/sql.h"
#include "escola_sabatina/classe.h"
#include "forms/abertura.h"
#include "reports/frmimprel_002.h"
#include "reports/frmimprel_010.h"

const std::vector<Registro>& registrosEscolaSabatina()
{
    // Built once, on the first call, and then kept. Each entry ties the list and edit windows
    // (and, for classes, the lookup) to its register under its code.
    static const std::vector<Registro> registros {
        registroDe<Tfrmaluno, Tfrmcadaluno>("2.0", cadastroAluno()),
        registroDe<Tfrmclasse, Tfrmcadclasse, Tfrmlocclasse>("2.1", cadastroClasse()),
    };
    return registros;
}

void abreClasses(QWidget* pai)
{
    abreCadastro<Tfrmclasse, Tfrmcadclasse>(pai);
}

QString sqlRelatorioClasses(const QString& igreja)
{
    // The left joins keep members with no family or no class. Ordering by class code and then name
    // lists the members class by class.
    return "select a.Codigo,a.nome,a.celular,a.comercial,a.email,a.batizado,a.classe,"
           " b.descricao,b.telefone, "
           " c.numero,c.descricao as dclasse"
           " from membro a left join familia b on a.familia=b.codigo left join classe c on a.classe=c.codigo"
           " where ("
           " (a.igreja="
        + aspas(igreja) + ")" + " and (a.ativo='S')" + ")" + " order by a.classe,a.nome";
}

QString sqlRelatorioNaoMatriculados(const QString& igreja)
{
    return "select a.codigo,a.ativo,a.nome,a.nascimento,a.estadocivil,a.batizado,b.descricao as nfamilia"
           " from membro a left join familia b on a.familia=b.codigo"
           " where ("
           " (a.ativo='S')"
           " and (a.igreja="
        + aspas(igreja) + ")" + " and (a.classe in (" + aspas(codigosSemClasse().at(0)) + ","
        + aspas(codigosSemClasse().at(1)) + "))" + ")" + " order by a.nome";
}

const QStringList& codigosSemClasse()
{
    static const QStringList codigos { QStringLiteral("0"), QStringLiteral("1") };
    return codigos;
}

void abreRelatorioClasses(QWidget* pai)
{
    data10->c_agora();
    // The report reads mytudo, so the query is opened before the report window is built.
    data10->mytudo.abre(sqlRelatorioClasses(sessao().codigreja));
    Tfrmimprel_002 relatorio;
    relatorio.preencheCabecalho();
    relatorio.visualiza(pai);
}

// Runs without the connection check the other reports make first.
void abreRelatorioNaoMatriculados(QWidget* pai)
{
    data10->myimp.abre(sqlRelatorioNaoMatriculados(sessao().codigreja));
    Tfrmimprel_010 relatorio;
    relatorio.preencheCabecalho();
    relatorio.visualiza(pai);
}
