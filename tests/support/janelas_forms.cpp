// The professions register, the worked example of the browse/edit/lookup pattern.
#include <QLineEdit>

#include "data/data10.h"
#include "secretaria/profissao.h"
#include "support/janelas.h"

namespace {

// cad is declared before lista, so lista is given a pointer to an edit window that is already
// built and is destroyed before it.
struct Profissoes {
    Tfrmcadprofissao cad;
    Tfrmprofissao lista{&cad};
};

} // namespace

void registraJanelasForms(std::vector<EntradaJanela>& lista)
{
    lista.push_back({QStringLiteral("frmprofissao"), [] {
                         auto p = std::make_shared<Profissoes>();
                         return JanelaAberta{p, &p->lista};
                     }});
    // Mode 1 needs nothing loaded first: the edit window is created and given tag 1.
    lista.push_back({QStringLiteral("frmcadprofissao modo 1"), [] {
                         auto p = std::make_shared<Tfrmcadprofissao>();
                         p->setTag(1);
                         return JanelaAberta{p, p.get()};
                     },
                     QStringLiteral("BitBtn1")});
    // Does the same close, set and open steps as carrega, loading the profession with code "4"
    // before the edit window is created, so the window in mode 2 finds that row in mymostra.
    lista.push_back({QStringLiteral("frmcadprofissao modo 2"), [] {
                         data10->mymostra.close();
                         data10->mymostra.setSql(sqlEditar(cadastroProfissao(), QStringLiteral("4")));
                         data10->mymostra.open();
                         auto p = std::make_shared<Tfrmcadprofissao>();
                         p->setTag(2);
                         return JanelaAberta{p, p.get()};
                     },
                     QStringLiteral("BitBtn1")});
    // The lookup window is created alone, with no save button.
    lista.push_back({QStringLiteral("frmlocprofissao"), [] {
                         auto p = std::make_shared<Tfrmlocprofissao>();
                         return JanelaAberta{p, p.get()};
                     }});
}
