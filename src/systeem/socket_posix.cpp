// POSIX-uitvoering van de sockets. Fouten krijgen de Winsock-code van dezelfde betekenis, zodat
// de teksten die het programma doorzoekt ("10054") op Linux hetzelfde zijn als op Windows.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "systeem/socket.h"

namespace systeem {

namespace {

// POSIX-fout naar de Winsock-code van dezelfde betekenis; een onbekende fout houdt zijn nummer.
constexpr std::pair<int, int> WINSOCK_CODES[] = {
    {ECONNRESET, SOCKET_VERBROKEN},
    {ESHUTDOWN, SOCKET_AFGESLOTEN},
    {EPIPE, SOCKET_AFGESLOTEN},
    {EAGAIN, SOCKET_TE_LANG},
    {EWOULDBLOCK, SOCKET_TE_LANG},
    {ETIMEDOUT, SOCKET_TE_LANG},
    {ECONNREFUSED, 10061},
    {ECONNABORTED, 10053},
    {ENOTCONN, 10057},
    {ENETUNREACH, 10051},
    {EHOSTUNREACH, 10065},
    {EBADF, 10038},
    {ENOTSOCK, 10038},
    {EINTR, 10004},
    {EINVAL, 10022},
    {EMFILE, 10024},
    {ENOBUFS, 10055},
    {ENOMEM, 10055},
    {EADDRNOTAVAIL, 10049},
};

// The first match wins, so double entries do no harm where EAGAIN and EWOULDBLOCK are the same
// number.
int winsockCode(int e) {
    for (auto [posix, winsock] : WINSOCK_CODES)
        if (posix == e) return winsock;
    return e;
}

// The words come from the POSIX error and the number from Winsock: ECONNRESET gives the system's
// own text followed by "(os error 10054)".
SocketFout socketFout(int e) {
    int code = winsockCode(e);
    return {code, std::string(std::strerror(e)) + " (os error " + std::to_string(code) + ")"};
}

std::unexpected<SocketFout> laatsteFout() {
    return std::unexpected(socketFout(errno));
}

int fd(const Socket& s) {
    return static_cast<int>(s.handvat());
}

// Reads the flags first and changes only O_NONBLOCK, so other flags on the descriptor survive.
bool zetBlokkerend(int f, bool blokkerend) {
    int vlaggen = ::fcntl(f, F_GETFL);
    if (vlaggen < 0) return false;
    vlaggen = blokkerend ? (vlaggen & ~O_NONBLOCK) : (vlaggen | O_NONBLOCK);
    return ::fcntl(f, F_SETFL, vlaggen) == 0;
}

// Wacht tot de verbinding er is of mislukt, hoogstens tijdslimietMs.
SocketUitkomst<void> wachtOpVerbinding(int f, int tijdslimietMs) {
    pollfd p{f, POLLOUT, 0};
    int n;
    do {
        n = ::poll(&p, 1, tijdslimietMs);
    } while (n < 0 && errno == EINTR);
    if (n < 0) return laatsteFout();
    // poll returning 0 means the time is up; it sets no errno, so the error is made by hand and
    // becomes 10060.
    if (n == 0) return std::unexpected(socketFout(ETIMEDOUT));
    int fout = 0;
    socklen_t lengte = sizeof fout;
    // A socket also becomes writable when connecting fails, so poll alone proves nothing. SO_ERROR
    // holds the real outcome, with 0 for a connection.
    if (::getsockopt(f, SOL_SOCKET, SO_ERROR, &fout, &lengte) != 0) return laatsteFout();
    if (fout != 0) return std::unexpected(socketFout(fout));
    return {};
}

}  // namespace

void Socket::sluit() {
    // Setting GEEN afterwards makes a second call harmless; without it the descriptor could be
    // closed again after the system had given its number to something else.
    if (h_ != GEEN) ::close(static_cast<int>(h_));
    h_ = GEEN;
}

SocketUitkomst<Socket> verbindTcp(std::uint32_t ipv4, std::uint16_t poort, int tijdslimietMs) {
    int f = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
    if (f < 0) return laatsteFout();
    // Owns the descriptor from here on, so each early return closes it. The error in such a return
    // is built before s is destroyed, so closing cannot disturb errno.
    Socket s(static_cast<Socket::Handvat>(f));
    sockaddr_in adres{};
    adres.sin_family = AF_INET;
    adres.sin_port = htons(poort);
    // ipv4 is already in network order and is stored unchanged, unlike the port, which still needs
    // htons.
    adres.sin_addr.s_addr = ipv4;
    // A blocking connect would wait as long as the system likes; non-blocking, it returns at once
    // and poll keeps the time limit.
    if (!zetBlokkerend(f, false)) return laatsteFout();
    if (::connect(f, reinterpret_cast<sockaddr*>(&adres), sizeof adres) != 0) {
        // EINPROGRESS is the normal answer while the handshake runs; other errors are final.
        if (errno != EINPROGRESS) return laatsteFout();
        auto r = wachtOpVerbinding(f, tijdslimietMs);
        if (!r) return std::unexpected(r.error());
    }
    // Back to blocking, because ontvang relies on recv waiting for data; otherwise it would report
    // 10060 whenever nothing was ready.
    if (!zetBlokkerend(f, true)) return laatsteFout();
    return s;
}

void zetOntvangTijdslimiet(const Socket& s, int milliseconden) {
    // 1500 ms becomes 1 second and 500000 microseconds. Zero turns the limit off. When the limit
    // passes, recv fails with EAGAIN, which reaches the caller as SOCKET_TE_LANG.
    timeval t{milliseconden / 1000, static_cast<suseconds_t>(milliseconden % 1000) * 1000};
    (void)::setsockopt(fd(s), SOL_SOCKET, SO_RCVTIMEO, &t, sizeof t);
}

SocketUitkomst<Socket> dupliceer(const Socket& s) {
    // Both descriptors refer to the same connection but are closed separately, so each Socket can
    // own one. After sluitAf on one, the other is shut down as well.
    int f = ::fcntl(fd(s), F_DUPFD_CLOEXEC, 0);
    if (f < 0) return laatsteFout();
    return Socket(static_cast<Socket::Handvat>(f));
}

SocketUitkomst<void> verstuurAlles(const Socket& s, std::string_view bytes) {
    std::size_t klaar = 0;
    // send may accept only part of the bytes, so klaar remembers where to go on. After an error
    // the caller cannot tell how much has already left.
    while (klaar < bytes.size()) {
        // MSG_NOSIGNAL: een gesloten verbinding is een fout, geen SIGPIPE.
        ssize_t n = ::send(fd(s), bytes.data() + klaar, bytes.size() - klaar, MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR) continue;
            return laatsteFout();
        }
        klaar += static_cast<std::size_t>(n);
    }
    return {};
}

SocketUitkomst<std::size_t> ontvang(const Socket& s, char* buffer, std::size_t ruimte) {
    for (;;) {
        ssize_t n = ::recv(fd(s), buffer, ruimte, 0);
        // Zero is passed on as a result, not as an error, since it marks the end of the stream;
        // only an interruption by a signal is tried again.
        if (n >= 0) return static_cast<std::size_t>(n);
        if (errno != EINTR) return laatsteFout();
    }
}

// Unlike sluit it keeps the descriptor, so a thread still waiting in ontvang does not see its
// number reused.
void sluitAf(const Socket& s) {
    (void)::shutdown(fd(s), SHUT_RDWR);
}

Uitkomst<std::vector<std::uint32_t>> zoekIpv4(const std::string& naam) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    // Without a socket type, getaddrinfo may list the same address once for each type.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* lijst = nullptr;
    int r = ::getaddrinfo(naam.c_str(), nullptr, &hints, &lijst);
    // getaddrinfo returns its own codes, which strerror does not know, so the number in this text
    // is not a Winsock code. On failure there is no list to free.
    if (r != 0) return fout(std::string(::gai_strerror(r)) + " (" + std::to_string(r) + ")");
    std::vector<std::uint32_t> adressen;
    // The addresses are copied out in network order, as verbindTcp expects them, before the list
    // is freed.
    for (addrinfo* a = lijst; a; a = a->ai_next)
        if (a->ai_family == AF_INET && a->ai_addr)
            adressen.push_back(reinterpret_cast<const sockaddr_in*>(a->ai_addr)->sin_addr.s_addr);
    ::freeaddrinfo(lijst);
    return adressen;
}

}  // namespace systeem
