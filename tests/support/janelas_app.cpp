// The supervisor's windows: users, access levels and the password window.
#include <memory>

#include <QMenuBar>

#include "app/menu.h"
#include "app/mudasenha.h"
#include "app/nivel.h"
#include "app/principal.h"
#include "app/usuario.h"
#include "data/data10.h"
#include "data/sessao.h"
#include "data/sql.h"
#include "support/banco.h"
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

/// A login nobody has, the same password twice, the church's first level.
void usuarioValido(QDialog* d)
{
    poe(d, "Edit2", "LOGIN COMUM");
    poe(d, "Edit3", "123");
    poe(d, "Edit5", "123");
    poe(d, "edit4", "0");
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
        QStringLiteral("BitBtn1"), {}, usuarioValido, { { "Edit3", "Edit5" }, { "Edit5", "Edit3" } } });
    lista.push_back({ QStringLiteral("frmcadusuario modo 2"),
        [] {
            // A user of the signed-in church other than its supervisor.
            carrega(data10->mymostra,
                sqlEditar(cadastroUsuario(),
                    banco::valor("select max(codigo) from nupass where igreja=" + sessao().codigreja)));
            auto p = edicaoUsuario(2);
            return JanelaAberta { p, p.get() };
        },
        QStringLiteral("BitBtn1"), {}, usuarioValido, { { "Edit3", "Edit5" }, { "Edit5", "Edit3" } } });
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
        QStringLiteral("BitBtn1"), {}, [](QDialog* d) { poe(d, "Edit3", "NÍVEL COMUM"); } });
    lista.push_back({ QStringLiteral("frmcadnivel modo 2"),
        [] {
            // The edit window takes the level from the list's current row: the
            // church's own level other than level 1.
            carrega(data10->mytudo,
                "select * from nivel where codigo="
                    + aspas(banco::valor("select max(codigo) from nivel where igreja=" + sessao().codigreja)));
            auto p = std::make_shared<Niveis>();
            p->cad.tag = 2;
            return JanelaAberta { p, &p->cad };
        },
        QStringLiteral("BitBtn1"), {}, [](QDialog* d) { poe(d, "Edit3", "NÍVEL COMUM"); } });
    lista.push_back(
        { QStringLiteral("frmmudasenha"), [] { return abreSo<Tfrmmudasenha>(); }, QStringLiteral("BitBtn1"), {},
            [](QDialog* d) {
                poe(d, "Edit2", banco::valor("select senha from nupass where codigo=" + sessao().codusuario));
                poe(d, "Edit3", "456");
                poe(d, "Edit4", "456");
            },
            { { "Edit3", "Edit4" }, { "Edit4", "Edit3" } } });
}
