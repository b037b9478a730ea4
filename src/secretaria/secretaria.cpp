#include "secretaria/secretaria.h"
#include "secretaria/profissao.h"

#include "data/data10.h"
#include "data/sessao.h"
#include "data/sql.h"
#include "forms/abertura.h"
#include "reports/frmimprel_011.h"
#include "secretaria/cargo.h"
#include "secretaria/familia.h"
#include "secretaria/membro.h"

const std::vector<Registro>& registrosSecretaria()
{
    static const std::vector<Registro> registros {
        registroDe<Tfrmmembro, Tfrmcadmembro, Tfrmlocmembro>("0.0", cadastroMembro()),
        registroDe<Tfrmfamilia, Tfrmcadfamilia, Tfrmlocfamilia>("0.1", cadastroFamilia()),
        registroDe<Tfrmcargo, Tfrmcadcargo, Tfrmloccargo>("0.2", cadastroCargo()),
        registroDe<Tfrmprofissao, Tfrmcadprofissao, Tfrmlocprofissao>("0.3", cadastroProfissao()),
    };
    return registros;
}

void abreMembros(QWidget* pai)
{
    abreCadastro<Tfrmmembro, Tfrmcadmembro>(pai);
}

void abreFamilias(QWidget* pai)
{
    abreCadastro<Tfrmfamilia, Tfrmcadfamilia>(pai);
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
