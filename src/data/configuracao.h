#pragma once

#include <array>

#include <QString>

// The installation's server settings: the three database servers of the login
// window (the local machine, the office network, the hosting server), which one
// is used and the certificate authority that signs the servers' certificates.
// They come from the settings file the installer writes
// (tools/configura-servidor.sh); without that file, from the values the
// program was built with.
//
// The file holds one "name = value" a line; blank lines and lines starting
// with '#' are skipped. Names: servidor1..3 (host), senha1..3, porta1..3
// (TCP port, empty for the default), usado (1, 2 or 3) and ca (a PEM file;
// empty for the system's authorities). Values are trimmed; a password may hold
// any other character. An entry may be left without a host, not the one used.

struct EntradaServidor {
    QString host;
    QString senha;
    /// 0: the client library's default.
    unsigned porta = 0;
};

struct ConfiguracaoServidores {
    std::array<EntradaServidor, 3> entradas;
    /// Index of the entry used (0..2).
    int usada = 2;
    /// Certificate authority for encrypted connections; empty: the system's.
    QString ca;
};

/// The values the program was built with.
ConfiguracaoServidores configuracaoPadrao();

struct LeituraConfiguracao {
    ConfiguracaoServidores valores;
    /// Empty when the settings could be used; otherwise what is wrong, for
    /// the user and the log (never a password).
    QString erro;
};

/// Reads the settings text over the built-in values.
LeituraConfiguracao interpretaConfiguracao(const QString& texto, const QString& arquivo);
/// Reads the file: absent, the built-in values; present but unreadable or
/// malformed, an error.
LeituraConfiguracao leConfiguracao(const QString& arquivo);

/// True for a host name that is this machine (a connection to it needs no
/// encryption): empty, "localhost", a loopback address.
bool hostLocal(const QString& host);
