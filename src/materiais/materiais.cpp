/*
 * Lists the materials registers for the menu and builds and opens the two stock reports. Each
 * report function composes its query for the session's church and opens it on data10->myimp. It
 * then shows the matching report form, which fills its header before being displayed.
 */
#include "materiais/materiais.h"

#include "data/data10.h"
#include "data/sessao.h"
#include "data/sql.h"
#include "forms/abertura.h"
#include "materiais/entrada.h"
#include "materiais/material.h"
#include "materiais/material_tipo.h"
#include "materiais/saida.h"
#include "reports/frmimprel_006.h"
#include "reports/frmimprel_007.h"

const std::vector<Registro>& registrosMateriais()
{
    // Built once, on the first call. Each entry ties a list window and an edit window to a
    // register under its code, and materials and categories also get a search window.
    static const std::vector<Registro> registros {
        registroDe<Tfrmmaterial_saida, Tfrmcadmaterial_saida>("3.14.0", cadastroSaida()),
        registroDe<Tfrmmaterial_entrada, Tfrmcadmaterial_entrada>("3.14.1", cadastroEntrada()),
        registroDe<Tfrmmaterial, Tfrmcadmaterial, Tfrmlocmaterial>("3.14.2", cadastroMaterial()),
        registroDe<Tfrmmaterial_tipo, Tfrmcadmaterial_tipo, Tfrmlocmaterial_tipo>("3.14.3", cadastroMaterialTipo()),
    };
    return registros;
}

QString sqlRelatorioEstoque(const QString& igreja)
{
    // The left join keeps a material whose category code matches no category, with a null
    // dcategoria. The church code is quoted by aspas before it is joined into the text.
    return "select a.codigo,a.descricao,a.categoria,a.quantidade,a.vlrcompra,a.vlrvenda,"
           " b.descricao as dcategoria"
           " from material a left join material_tipo b on a.categoria=b.codigo"
           " where ("
           " (a.igreja="
        + aspas(igreja) + ")" + " and (a.ativo='S')" + ")" + " order by a.categoria,a.descricao";
}

QString sqlRelatorioDisponiveis(const QString& igreja)
{
    return "select a.codigo,a.descricao,a.categoria,a.quantidade,a.vlrvenda,"
           " b.descricao as dcategoria"
           " from material a left join material_tipo b on a.categoria=b.codigo"
           " where ("
           " (a.igreja="
        + aspas(igreja) + ")" + " and (a.ativo='S')" + " and (a.quantidade>0)" + ")"
        + " order by a.categoria,a.descricao";
}

void abreRelatorioEstoque(QWidget* pai)
{
    data10->c_agora();
    data10->myimp.abre(sqlRelatorioEstoque(sessao().codigreja));
    Tfrmimprel_006 relatorio;
    relatorio.preencheCabecalho();
    relatorio.visualiza(pai);
}

void abreRelatorioDisponiveis(QWidget* pai)
{
    data10->c_agora();
    data10->myimp.abre(sqlRelatorioDisponiveis(sessao().codigreja));
    Tfrmimprel_007 relatorio;
    relatorio.preencheCabecalho();
    relatorio.visualiza(pai);
}
