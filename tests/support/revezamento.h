#pragma once

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include <QByteArray>

/// A relay on a loopback TCP port in front of the test server's unix socket,
/// for a link that loses things: armed, it acts on the first exchange whose
/// text holds a given piece.
class Revezamento {
public:
    Revezamento();
    ~Revezamento();
    Revezamento(const Revezamento&) = delete;
    Revezamento& operator=(const Revezamento&) = delete;

    unsigned porta() const { return m_porta; }

    /// The exchange reaches the server, which runs it; its answer is dropped
    /// and the connection closed.
    void perdeResposta(const QByteArray& trecho) { arma(trecho, true); }
    /// The exchange is dropped before the server sees it; the connection closed.
    void perdePedido(const QByteArray& trecho) { arma(trecho, false); }
    /// How many times the relay has acted.
    int perdas() const { return m_perdas; }

private:
    void arma(const QByteArray& trecho, bool passa);
    void aceita();
    void relaciona(int cliente);

    int m_escuta = -1;
    unsigned m_porta = 0;
    std::atomic<bool> m_parar { false };
    std::atomic<int> m_perdas { 0 };
    std::mutex m_mutex;
    QByteArray m_trecho;
    bool m_passa = false;
    std::vector<int> m_abertos;
    std::vector<std::thread> m_fios;
    std::thread m_aceita;
};

/// Points the program's connection at the relay (reconnections go the same way).
void conectaPeloRevezamento(const Revezamento& r);
