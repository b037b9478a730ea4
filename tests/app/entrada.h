#pragma once

// Signing in through the login window from tests, and what the menu then shows.
#include <functional>

#include <QDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStringList>

#include "app/menu.h"
#include "app/principal.h"
#include "app/senha.h"
#include "support/fixture.h"

namespace entrada {

/// The rows the login reads besides the user: the version and the churches.
inline void preparaLogin()
{
    banco::executa(
        QStringLiteral("INSERT INTO configura (codigo, versao, versaoescrita) VALUES (1, 'v33a', '3.3a');"
                       "INSERT INTO igreja (codigo, descricao) VALUES (1, 'IGREJA CENTRAL'), (2, 'OUTRA IGREJA')"));
}

/// Signs in as the user does; script runs while the main window is open.
/// Returns whether the main window opened. The run ends with the connection
/// closed, so the data module is connected again for the test's next step.
inline bool entra(const QString& nome, const QString& senha, const std::function<void(Tfrmprincipal*)>& script = {})
{
    bool aberta = false;
    {
        Tfrmsenha janela;
        tela::quandoAbrir(QStringLiteral("frmprincipal"), [&](QDialog* d) {
            aberta = true;
            if (script)
                script(static_cast<Tfrmprincipal*>(d));
        });
        janela.show();
        tela::digita(janela.usuario, nome);
        tela::digita(janela.senha, senha);
        janela.BitBtn1->click();
    }
    // A refused login leaves its script queued.
    tela::limpaJanelas();
    banco::conectaDataModule();
    reiniciaEncerramento();
    return aberta;
}

/// The paths of the items shown and enabled, in menu order.
inline QStringList liberados(QMenuBar* menu)
{
    QStringList r;
    for (const ItemMenu& i : itensMenu())
        if (itemLiberado(menu, QString::fromLatin1(i.caminho)))
            r << QString::fromLatin1(i.caminho);
    return r;
}

/// Every path of the menu, in order.
inline QStringList todosCaminhos()
{
    QStringList r;
    for (const ItemMenu& i : itensMenu())
        r << QString::fromLatin1(i.caminho);
    return r;
}

} // namespace entrada
