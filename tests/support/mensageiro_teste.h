#pragma once

#include <utility>
#include <vector>

#include <QString>

#include "platform/mensageiro.h"

/// A messaging client of our own for the tests: it records what the window
/// asks of it and reports the statuses a test gives it.
class MensageiroTeste final : public ClienteMensagens {
public:
    /// What every instance does, for a test to change and put back.
    struct Ajustes {
        bool rodando = false;
        bool falhaAoIniciar = false;
    };
    static Ajustes& ajustes();
    /// The instance made last (nullptr before any).
    static MensageiroTeste* ultimo();
    /// Installs this client as the one criaClienteMensagens makes; instala(false) puts the default back.
    static void instala(bool ligado = true);

    MensageiroTeste();
    ~MensageiroTeste() override;

    bool rodando() override { return ajustes().rodando || m_iniciado; }
    void inicia() override;
    void conecta(int protocolo, bool espera) override;

    void envia(const QString& numero, const QString& texto) override;
    /// The messages handed to the client, as (number, text), in order.
    std::vector<std::pair<QString, QString>> enviadas;

    /// Reports a new status of a message, as the client does.
    void informa(const QString& mensagem, Status status) { avisaStatus(mensagem, status); }

    bool iniciado() const { return m_iniciado; }
    int protocolo() const { return m_protocolo; }
    bool esperou() const { return m_espera; }

private:
    bool m_iniciado = false;
    int m_protocolo = -1;
    bool m_espera = true;
};
