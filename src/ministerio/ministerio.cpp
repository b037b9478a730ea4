/*
 * Builds the personal ministry's menu registry once and holds the functions the menu calls for the
 * conservation window and the pairs report. Studies and pairs come from registroDe. The
 * instructors entry is written out by hand because that register has a list window but no edit
 * window. The report opens its rows on data10->myimp before the report form is created and shown.
 */
#include "ministerio/ministerio.h"

#include "data/data10.h"
#include "data/sessao.h"
#include "data/sql.h"
#include "forms/abertura.h"
#include "ministerio/conservacao.h"
#include "ministerio/dupla.h"
#include "ministerio/estudo.h"
#include "ministerio/instrutor.h"
#include "reports/frmimprel_003.h"

const std::vector<Registro>& registrosMinisterio()
{
    // An immediately invoked lambda fills the static vector on the first call only. Every later
    // call returns the same vector.
    static const std::vector<Registro> registros = [] {
        std::vector<Registro> r {
            registroDe<Tfrmestudo, Tfrmcadestudo>("3.0.0", cadastroEstudo()),
            registroDe<Tfrmdupla, Tfrmcaddupla, Tfrmlocdupla>("3.7", cadastroDupla()),
        };
        // The instructors: a list without an edit window, and its lookup.
        r.push_back({
            .item = QStringLiteral("3.6"),
            .entidade = cadastroInstrutor().entidade,
            .tabela = cadastroInstrutor().tabela,
            .abre =
                [](QWidget* pai) {
                    // The window lives on the stack for the modal run and is destroyed when it
                    // closes.
                    Tfrminstrutor janela(pai);
                    executaModal(&janela);
                },
            .lista =
                [] {
                    auto lista = std::make_shared<Tfrminstrutor>();
                    // The same window is returned twice. The shared_ptr<void> keeps it alive, and
                    // the QDialog* is the handle for using it; that pointer is valid only while
                    // the first element is held.
                    return std::pair<std::shared_ptr<void>, QDialog*> { lista, lista.get() };
                },
            .procura = [] { return std::make_shared<Tfrmlocinstrutor>(); },
        });
        return r;
    }();
    return registros;
}

QString sqlRelatorioDuplas(const QString& igreja)
{
    // Ordered by the code after the name, so that two pairs of the same name
    // never mix their studies in one group, and the studies in their order.
    return "select a.codigo,a.descricao as nomes,a.descricaoop,a.disponivel,"
           "b.amigo,b.estudo,b.licao,b.ativo,b.estudo,b.licao,b.datavisita,"
           "c.nome,c.faixa,c.telefone,"
           "d.descricao as omaterial"
           " from dupla a left join estudo b on b.dupla=a.codigo"
           " left join amigo c on b.amigo=c.codigo"
           " left join material d on b.estudo=d.codigo"
           " where ("
           " (a.igreja="
        + aspas(igreja) + ")" + " and (a.ativo=" + aspas("S") + ")" + ")" + " order by nomes,a.codigo,b.codigo";
}

void abreConservacao(QWidget* pai)
{
    Tfrmconservacao janela(pai);
    executaModal(&janela);
}

void abreRelatorioDuplas(QWidget* pai)
{
    // The query for the session's church is opened on myimp first, and only then is the report
    // created, filled and previewed.
    data10->c_agora();
    data10->myimp.abre(sqlRelatorioDuplas(sessao().codigreja));
    Tfrmimprel_003 relatorio;
    relatorio.preencheCabecalho();
    relatorio.visualiza(pai);
}
