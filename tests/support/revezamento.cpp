/*
 * TCP relay from a loopback port to the MySQL unix socket named by MYSQL_UNIX_PORT. The
 * constructor binds a system-chosen port and starts an accepting thread, which spawns one relaying
 * thread per client. Each relaying thread copies bytes both ways until it meets the armed piece.
 * The mutex guards the armed piece, the open descriptors and the thread list. The destructor shuts
 * sockets down, joins the threads and only then closes the descriptors.
 */
#include "support/revezamento.h"

#include <chrono>
#include <cstdlib>
#include <cstring>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "data/data10.h"

namespace {

// send may write fewer than n bytes, hence the loop. MSG_NOSIGNAL turns a closed peer into an
// error return instead of SIGPIPE.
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

int conectaServidor()
{
    const char* caminho = std::getenv("MYSQL_UNIX_PORT");
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un end {};
    end.sun_family = AF_UNIX;
    // With the variable unset, the path is empty and connect fails, giving -1. The last byte stays
    // zero from the {} initialisation.
    std::strncpy(end.sun_path, caminho ? caminho : "", sizeof end.sun_path - 1);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&end), sizeof end) == 0)
        return fd;
    if (fd >= 0)
        ::close(fd);
    return -1;
}

} // namespace

Revezamento::Revezamento()
{
    m_escuta = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in end {};
    end.sin_family = AF_INET;
    // Port 0 from the zeroed struct lets the system pick a free port, which getsockname reads
    // back. On any failure m_porta stays 0 and no thread starts.
    end.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t tam = sizeof end;
    if (m_escuta < 0 || ::bind(m_escuta, reinterpret_cast<sockaddr*>(&end), sizeof end) != 0
        || ::listen(m_escuta, 16) != 0 || ::getsockname(m_escuta, reinterpret_cast<sockaddr*>(&end), &tam) != 0)
        return;
    m_porta = ntohs(end.sin_port);
    m_aceita = std::thread([this] { aceita(); });
}

Revezamento::~Revezamento()
{
    // Shutting the listener down makes the blocked accept fail, so the accepting thread ends.
    // Client and server sockets are shut under the lock and the threads joined; only after that
    // are the descriptors closed.
    m_parar = true;
    if (m_escuta >= 0)
        ::shutdown(m_escuta, SHUT_RDWR);
    if (m_aceita.joinable())
        m_aceita.join();
    {
        std::lock_guard trava(m_mutex);
        for (int fd : m_abertos)
            ::shutdown(fd, SHUT_RDWR);
    }
    for (std::thread& t : m_fios)
        t.join();
    for (int fd : m_abertos)
        ::close(fd);
    if (m_escuta >= 0)
        ::close(m_escuta);
}

void Revezamento::arma(const QByteArray& trecho, bool passa)
{
    std::lock_guard trava(m_mutex);
    m_trecho = trecho;
    m_passa = passa;
}

void Revezamento::aceita()
{
    while (!m_parar) {
        const int cliente = ::accept(m_escuta, nullptr, nullptr);
        if (cliente < 0)
            break;
        std::lock_guard trava(m_mutex);
        m_abertos.push_back(cliente);
        // The thread list grows under the lock. The destructor joins the accepting thread before
        // walking this list.
        m_fios.emplace_back([this, cliente] { relaciona(cliente); });
    }
}

void Revezamento::relaciona(int cliente)
{
    const int servidor = conectaServidor();
    if (servidor >= 0) {
        std::lock_guard trava(m_mutex);
        m_abertos.push_back(servidor);
    }
    std::vector<char> buf(256 * 1024);
    pollfd fds[2] = { { cliente, POLLIN, 0 }, { servidor, POLLIN, 0 } };
    // If connecting to the server failed, the relay ends at once. The 200 ms poll timeout lets
    // m_parar be rechecked.
    while (servidor >= 0 && !m_parar) {
        if (::poll(fds, 2, 200) < 0)
            break;
        if (fds[0].revents) {
            const ssize_t n = ::recv(cliente, buf.data(), buf.size(), 0);
            if (n <= 0)
                break;
            const QByteArray pedaco(buf.data(), n);
            bool age = false, passa = false;
            {
                std::lock_guard trava(m_mutex);
                // Matching is per received chunk, so a piece split across two recv calls is
                // missed. Clearing the piece makes the trigger fire only once.
                if (!m_trecho.isEmpty() && pedaco.contains(m_trecho)) {
                    age = true;
                    passa = m_passa;
                    m_trecho.clear();
                }
            }
            if (age) {
                if (passa) {
                    // The server runs it all; whatever it answers is read and dropped.
                    escreveTudo(servidor, pedaco.constData(), pedaco.size());
                    pollfd s { servidor, POLLIN, 0 };
                    while (::poll(&s, 1, 500) > 0 && ::recv(servidor, buf.data(), buf.size(), 0) > 0) { }
                }
                // Both modes count one loss and break, shutting down both sockets.
                ++m_perdas;
                break;
            }
            if (!escreveTudo(servidor, pedaco.constData(), pedaco.size()))
                break;
        }
        if (fds[1].revents) {
            const ssize_t n = ::recv(servidor, buf.data(), buf.size(), 0);
            if (n <= 0 || !escreveTudo(cliente, buf.data(), static_cast<size_t>(n)))
                break;
        }
    }
    ::shutdown(cliente, SHUT_RDWR);
    if (servidor >= 0)
        ::shutdown(servidor, SHUT_RDWR);
}

void conectaPeloRevezamento(const Revezamento& r)
{
    data10->mysqldata.close();
    data10->mysqldata.host = QStringLiteral("127.0.0.1");
    data10->mysqldata.porta = r.porta();
    data10->mysqldata.open();
}
