#pragma once

#include <QString>

/// The login fields: set once by the login, read by every window.
struct Sessao {
    QString codusuario;
    QString nomeusuario;
    QString codigreja;
    QString nomeigreja;
    QString cidadeigreja;
    QString estadoigreja;
    QString bairroigreja;
    QString enderecoigreja;
    QString codigoestudo;
};

/// The signed-in user and church of this run.
Sessao& sessao();
