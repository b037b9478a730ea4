#include "secretaria/secretaria.h"

#include "data/data10.h"
#include "data/sessao.h"
#include "data/sql.h"
#include "forms/abertura.h"
#include "reports/frmimprel_011.h"
#include "secretaria/cargo.h"
#include "secretaria/familia.h"
#include "secretaria/membro.h"

void abreMembros(QWidget* pai)
{
    abreCadastro<Tfrmmembro, Tfrmcadmembro>(pai);
}

void abreFamilias(QWidget* pai)
{
    abreCadastro<Tfrmfamilia, Tfrmcadfamilia>(pai);
}

void abreCargos(QWidget* pai)
{
    abreCadastro<Tfrmcargo, Tfrmcadcargo>(pai);
}

// The age is the server's: completed years between the date of birth and
// now. (Written as the period difference of the two dates as yyyymmdd
// numbers, divided by 1200, current servers refuse such periods and give 0
// for everyone; that form also took a year off a birthday passed earlier in
// the month, 31 January seen on 1 February.) No date of birth gives no age.
QString sqlRelatorioMembros(const QString& igreja)
{
    return "select a.codigo,a.ativo,a.nome,a.nascimento,a.estadocivil,a.batizado,a.classe,b.descricao as nfamilia,"
           "c.descricao as dclasse,"
           " TIMESTAMPDIFF(YEAR,a.nascimento,now()) AS idade"
           " from membro a left join familia b on a.familia=b.codigo left join classe c on a.classe=c.codigo"
           " where ( (a.igreja="
        + aspas(igreja) + "))" + " order by a.batizado,a.nome";
}

void abreRelatorioMembros(QWidget* pai)
{
    Consulta& myimp = data10->myimp;
    myimp.abre(sqlRelatorioMembros(sessao().codigreja));
    Tfrmimprel_011 relatorio;
    relatorio.preencheCabecalho("Relatório de Membros Cadastrados");
    relatorio.visualiza(pai);
}
