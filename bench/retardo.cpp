// A delaying relay for the benchmarks: listens on a loopback TCP port and
// relays each connection to the private server's unix socket, holding every
// chunk for a fixed time in each direction (25 ms each way: 50 ms round trip),
// in order. The server stays without networking.
//
//   retardo SOCKET ATRASO_MS
//
// Prints "porta N" once it listens; ends when its standard input closes (the
// benchmark that started it went away).
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using Relogio = std::chrono::steady_clock;

struct Pedaco {
    Relogio::time_point quando;
    std::vector<char> bytes; // empty: the source closed
};

bool escreveTudo(int fd, const char* p, size_t n)
{
    while (n > 0) {
        const ssize_t w = ::send(fd, p, n, MSG_NOSIGNAL);
        if (w <= 0)
            return false;
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

/// One direction of a connection: reads from `de`, writes to `para` once each
/// chunk has waited its time.
class Sentido {
public:
    Sentido(int de, int para, std::chrono::milliseconds atraso)
        : m_de(de)
        , m_para(para)
        , m_atraso(atraso)
    {
    }

    void roda()
    {
        std::thread escritor([this] { escreve(); });
        std::vector<char> buf(64 * 1024);
        for (;;) {
            const ssize_t n = ::recv(m_de, buf.data(), buf.size(), 0);
            Pedaco p { Relogio::now() + m_atraso, {} };
            if (n > 0)
                p.bytes.assign(buf.data(), buf.data() + n);
            {
                std::lock_guard trava(m_mutex);
                m_fila.push_back(std::move(p));
            }
            m_sinal.notify_one();
            if (n <= 0)
                break;
        }
        escritor.join();
    }

private:
    void escreve()
    {
        for (;;) {
            Pedaco p;
            {
                std::unique_lock trava(m_mutex);
                m_sinal.wait(trava, [this] { return !m_fila.empty(); });
                p = std::move(m_fila.front());
                m_fila.pop_front();
            }
            std::this_thread::sleep_until(p.quando);
            if (p.bytes.empty() || !escreveTudo(m_para, p.bytes.data(), p.bytes.size())) {
                ::shutdown(m_para, SHUT_WR);
                // Whoever still writes to us learns it at once.
                ::shutdown(m_de, SHUT_RD);
                return;
            }
        }
    }

    int m_de;
    int m_para;
    std::chrono::milliseconds m_atraso;
    std::mutex m_mutex;
    std::condition_variable m_sinal;
    std::deque<Pedaco> m_fila;
};

void relaciona(int cliente, const std::string& soquete, std::chrono::milliseconds atraso)
{
    const int servidor = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un end {};
    end.sun_family = AF_UNIX;
    std::strncpy(end.sun_path, soquete.c_str(), sizeof end.sun_path - 1);
    if (servidor < 0 || ::connect(servidor, reinterpret_cast<sockaddr*>(&end), sizeof end) != 0) {
        std::perror("retardo: servidor");
        ::close(cliente);
        if (servidor >= 0)
            ::close(servidor);
        return;
    }
    Sentido ida(cliente, servidor, atraso), volta(servidor, cliente, atraso);
    std::thread t([&] { volta.roda(); });
    ida.roda();
    t.join();
    ::close(cliente);
    ::close(servidor);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "uso: retardo SOCKET ATRASO_MS\n");
        return 2;
    }
    const std::string soquete = argv[1];
    const std::chrono::milliseconds atraso(std::atoi(argv[2]));

    const int escuta = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in end {};
    end.sin_family = AF_INET;
    end.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    end.sin_port = 0;
    socklen_t tam = sizeof end;
    if (escuta < 0 || ::bind(escuta, reinterpret_cast<sockaddr*>(&end), sizeof end) != 0 || ::listen(escuta, 16) != 0
        || ::getsockname(escuta, reinterpret_cast<sockaddr*>(&end), &tam) != 0) {
        std::perror("retardo: escuta");
        return 1;
    }
    std::printf("porta %u\n", static_cast<unsigned>(ntohs(end.sin_port)));
    std::fflush(stdout);

    std::thread([] {
        char c;
        while (::read(STDIN_FILENO, &c, 1) > 0) { }
        std::_Exit(0);
    }).detach();

    for (;;) {
        const int cliente = ::accept(escuta, nullptr, nullptr);
        if (cliente < 0)
            continue;
        // Small packets go out at once: the delay is ours, not the kernel's.
        const int sim = 1;
        ::setsockopt(cliente, IPPROTO_TCP, TCP_NODELAY, &sim, sizeof sim);
        std::thread(relaciona, cliente, soquete, atraso).detach();
    }
}
