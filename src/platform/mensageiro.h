#pragma once

#include <functional>
#include <memory>

#include <QString>

/// Our layer over a desktop messaging client that sends text messages to
/// mobile phones: what the Class 10 window needs of it and nothing more.
/// The program only makes sure the client runs, attaches to it and shows the
/// status texts of the messages the client reports.
class ClienteMensagens {
public:
    /// Status of a text message as the client reports it.
    enum class Status { Desconhecido, Compondo, Enviando, Enviado, Entregue, Falhou };

    virtual ~ClienteMensagens() = default;

    /// True when the client program is running on this workstation.
    virtual bool rodando() = 0;
    /// Starts the client program. Throws std::runtime_error when it cannot.
    virtual void inicia() = 0;
    /// Attaches to the running client with a protocol version; with espera
    /// false it returns at once. Throws std::runtime_error when it cannot.
    virtual void conecta(int protocolo, bool espera) = 0;
    /// Hands a text message for a mobile number to the attached client; its
    /// statuses come later through the routine of defineAoMudarStatus.
    /// Throws std::runtime_error when the client refuses it.
    virtual void envia(const QString& numero, const QString& texto);
    /// The client's text for a status ("Delivered" for a delivered message).
    virtual QString textoStatus(Status status) const;

    /// Called with the message (its text) and its new status each time the
    /// client reports that a message's status changed.
    void defineAoMudarStatus(std::function<void(const QString& mensagem, Status status)> rotina)
    {
        m_aoMudar = std::move(rotina);
    }

protected:
    void avisaStatus(const QString& mensagem, Status status)
    {
        if (m_aoMudar)
            m_aoMudar(mensagem, status);
    }

private:
    std::function<void(const QString&, Status)> m_aoMudar;
};

/// The workstation's messaging client. No client is supported on this
/// platform: the one made here says it is not running and refuses to start
/// or attach. Test programs install their own with defineFabricaMensagens.
std::unique_ptr<ClienteMensagens> criaClienteMensagens();
/// Replaces what criaClienteMensagens makes; an empty function restores the default.
void defineFabricaMensagens(std::function<std::unique_ptr<ClienteMensagens>()> fabrica);
