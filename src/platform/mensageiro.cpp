/*
 * Supplies the messaging layer's default. Without an installed factory, criaClienteMensagens
 * returns SemCliente, which never runs and throws std::runtime_error on start or attach. The base
 * envia also throws unless a subclass overrides it. textoStatus maps each status to the client's
 * English label.
 */
#include "platform/mensageiro.h"

#include <stdexcept>

namespace {

// Process-wide and empty by default; once set, every criaClienteMensagens call uses it.
std::function<std::unique_ptr<ClienteMensagens>()> g_fabrica;

/// No client installed: nothing runs, nothing attaches, no status ever comes.
class SemCliente final : public ClienteMensagens {
public:
    bool rodando() override { return false; }
    void inicia() override { throw std::runtime_error("Nenhum cliente de mensagens instalado"); }
    void conecta(int, bool) override { throw std::runtime_error("Nenhum cliente de mensagens instalado"); }
};

} // namespace

void ClienteMensagens::envia(const QString&, const QString&)
{
    // The base class refuses every message; a client that sends must override this.
    throw std::runtime_error("O cliente de mensagens não envia mensagens");
}

QString ClienteMensagens::textoStatus(Status status) const
{
    // Desconhecido, and any value outside the enum, falls through to "Unknown".
    switch (status) {
    case Status::Compondo:
        return QStringLiteral("Composing");
    case Status::Enviando:
        return QStringLiteral("Sending");
    case Status::Enviado:
        return QStringLiteral("Sent");
    case Status::Entregue:
        return QStringLiteral("Delivered");
    case Status::Falhou:
        return QStringLiteral("Failed");
    case Status::Desconhecido:
        break;
    }
    return QStringLiteral("Unknown");
}

std::unique_ptr<ClienteMensagens> criaClienteMensagens()
{
    if (g_fabrica)
        return g_fabrica();
    return std::make_unique<SemCliente>();
}

void defineFabricaMensagens(std::function<std::unique_ptr<ClienteMensagens>()> fabrica)
{
    g_fabrica = std::move(fabrica);
}
