#include "secretaria/secretaria.h"

#include "data/data10.h"
#include "data/sessao.h"
#include "data/sql.h"
#include "forms/abertura.h"
#include "reports/frmimprel_011.h"
#include "secretaria/cargo.h"
#include "secretaria/familia.h"
#include "secretaria/membro.h"

void abreMembros(QWidget* pai) { abreCadastro<Tfrmmembro, Tfrmcadmembro>(pai); }

void abreFamilias(QWidget* pai) { abreCadastro<Tfrmfamilia, Tfrmcadfamilia>(pai); }

void abreCargos(QWidget* pai) { abreCadastro<Tfrmcargo, Tfrmcadcargo>(pai); }

// The age is the server's: the two dates as yyyymmdd numbers read as periods,
// so the whole part is the age in completed years (the report cuts the rest).
QString sqlRelatorioMembros(const QString& igreja)
{
    return "select a.codigo,a.ativo,a.nome,a.nascimento,a.estadocivil,a.batizado,a.classe,b.descricao as nfamilia,"
           "c.descricao as dclasse,"
           " PERIOD_DIFF(DATE_FORMAT(now(),\"%Y%m%d\"),DATE_FORMAT(a.nascimento,\"%Y%m%d\"))/1200 AS idade"
           " from membro a left join familia b on a.familia=b.codigo left join classe c on a.classe=c.codigo"
           " where ( (a.igreja="
        + aspas(igreja) + "))" + " order by a.batizado,a.nome";
}

void abreRelatorioMembros(QWidget* pai)
{
    Consulta& myimp = data10->myimp;
    myimp.close();
    myimp.setSql(sqlRelatorioMembros(sessao().codigreja));
    myimp.open();
    Tfrmimprel_011 relatorio;
    relatorio.preencheCabecalho("Relatório de Membros Cadastrados");
    relatorio.visualiza(pai);
}
