/*
 * Test messaging client. Settings for all instances live in a function-local static, and the
 * newest instance is tracked in a global that only its own destructor clears. Calls must come in
 * order: inicia (or ajustes().rodando) before conecta, and conecta before envia. An out-of-order
 * call throws std::runtime_error.
 */
#include "support/mensageiro_teste.h"

#include <stdexcept>

namespace {
MensageiroTeste* g_ultimo = nullptr;
}

MensageiroTeste::Ajustes& MensageiroTeste::ajustes()
{
    static Ajustes a;
    return a;
}

MensageiroTeste* MensageiroTeste::ultimo()
{
    return g_ultimo;
}

void MensageiroTeste::instala(bool ligado)
{
    if (ligado)
        defineFabricaMensagens([] { return std::make_unique<MensageiroTeste>(); });
    else
        defineFabricaMensagens({});
}

MensageiroTeste::MensageiroTeste()
{
    g_ultimo = this;
}

MensageiroTeste::~MensageiroTeste()
{
    if (g_ultimo == this)
        g_ultimo = nullptr;
}

void MensageiroTeste::inicia()
{
    if (ajustes().falhaAoIniciar)
        throw std::runtime_error("o cliente não iniciou");
    m_iniciado = true;
}

void MensageiroTeste::envia(const QString& numero, const QString& texto)
{
    if (m_protocolo < 0)
        throw std::runtime_error("o cliente não está ligado");
    enviadas.emplace_back(numero, texto);
    avisaStatus(texto, Status::Enviando);
}

void MensageiroTeste::conecta(int protocolo, bool espera)
{
    if (!rodando())
        throw std::runtime_error("o cliente não está rodando");
    m_protocolo = protocolo;
    m_espera = espera;
}
