// The supervisor's windows: users, access levels and the password window.
#include <memory>

#include <QMenuBar>

#include "app/menu.h"
#include "app/mudasenha.h"
#include "app/nivel.h"
#include "app/principal.h"
#include "app/usuario.h"
#include "data/data10.h"
#include "support/janelas.h"

namespace {

/// The main window's menu; without a main window, proprio built the same way.
QMenuBar* menuPrincipal(QMenuBar& proprio)
{
    if (frmprincipal)
        return frmprincipal->MainMenu1;
    montaMenu(&proprio);
    return &proprio;
}

struct Niveis {
    QMenuBar menuProprio;
    Tfrmcadnivel cad { menuPrincipal(menuProprio) };
    Tfrmnivel lista { &cad };
};

/// A user's edit window as the users window leaves it: the level list filled.
std::shared_ptr<Tfrmcadusuario> edicaoUsuario(int modo)
{
    auto p = std::make_shared<Tfrmcadusuario>();
    p->carregaNiveis();
    p->setTag(modo);
    return p;
}

} // namespace

void registraJanelasApp(std::vector<EntradaJanela>& lista)
{
    lista.push_back({ QStringLiteral("frmusuario"), [] { return abreLista<Tfrmusuario, Tfrmcadusuario>(); } });
    lista.push_back({ QStringLiteral("frmcadusuario modo 1"),
        [] {
            auto p = edicaoUsuario(1);
            return JanelaAberta { p, p.get() };
        },
        QStringLiteral("BitBtn1") });
    lista.push_back({ QStringLiteral("frmcadusuario modo 2"),
        [] {
            // SECRETARIA, of the demo church.
            carrega(data10->mymostra, sqlEditar(cadastroUsuario(), QStringLiteral("3")));
            auto p = edicaoUsuario(2);
            return JanelaAberta { p, p.get() };
        },
        QStringLiteral("BitBtn1") });
    lista.push_back({ QStringLiteral("frmnivel"), [] {
                         auto p = std::make_shared<Niveis>();
                         return JanelaAberta { p, &p->lista };
                     } });
    lista.push_back({ QStringLiteral("frmcadnivel modo 1"),
        [] {
            auto p = std::make_shared<Niveis>();
            p->cad.tag = 1;
            return JanelaAberta { p, &p->cad };
        },
        QStringLiteral("BitBtn1") });
    lista.push_back({ QStringLiteral("frmcadnivel modo 2"),
        [] {
            // The edit window takes the level from the list's current row: SECRETARIA.
            carrega(data10->mytudo, QStringLiteral("select * from nivel where codigo='2'"));
            auto p = std::make_shared<Niveis>();
            p->cad.tag = 2;
            return JanelaAberta { p, &p->cad };
        },
        QStringLiteral("BitBtn1") });
    lista.push_back(
        { QStringLiteral("frmmudasenha"), [] { return abreSo<Tfrmmudasenha>(); }, QStringLiteral("BitBtn1") });
}
