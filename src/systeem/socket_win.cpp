// Winsock-uitvoering van de sockets. WSAStartup gebeurt één keer, bij de eerste verbinding.
#include <windows.h>
#include <winsock2.h>
#include <ws2tcpip.h>

#include <mutex>

#include "systeem/socket.h"
#include "systeem/systeemfout_win.h"
#include "systeem/utf16.h"

namespace systeem {

namespace {

// The cast only changes signedness: Winsock hands out its codes as int, while windowsFoutTekst
// takes an unsigned one.
SocketFout socketFout(int code) {
    return {code, windowsFoutTekst(static_cast<DWORD>(code))};
}

// Call this straight after the failing call, because a later Winsock call can replace the stored
// code.
std::unexpected<SocketFout> laatsteFout() {
    return std::unexpected(socketFout(WSAGetLastError()));
}

SOCKET sok(const Socket& s) {
    return static_cast<SOCKET>(s.handvat());
}

// The outcome is kept in a static, so a failed start is not retried: later calls get the same
// false. call_once makes threads that arrive together wait until the first has finished.
bool startWinsock() {
    static std::once_flag eenmaal;
    static bool gelukt = false;
    std::call_once(eenmaal, [] {
        WSADATA gegevens;
        gelukt = WSAStartup(MAKEWORD(2, 2), &gegevens) == 0;
    });
    return gelukt;
}

// Zonder erven, zodat een gestarte Ollama de verbinding niet openhoudt. Oudere Windows kennen
// de vlag niet; dan wordt het erven achteraf uitgezet.
SOCKET maakSocket() {
    SOCKET s = WSASocketW(AF_INET, SOCK_STREAM, IPPROTO_TCP, nullptr, 0,
                          WSA_FLAG_OVERLAPPED | WSA_FLAG_NO_HANDLE_INHERIT);
    if (s != INVALID_SOCKET) return s;
    // This second attempt follows any failure of the first, so the error the caller reads
    // afterwards belongs to this call.
    s = WSASocketW(AF_INET, SOCK_STREAM, IPPROTO_TCP, nullptr, 0, WSA_FLAG_OVERLAPPED);
    if (s != INVALID_SOCKET)
        SetHandleInformation(reinterpret_cast<HANDLE>(s), HANDLE_FLAG_INHERIT, 0);
    return s;
}

bool zetBlokkerend(SOCKET s, bool blokkerend) {
    // FIONBIO asks the reverse question: 1 switches to non-blocking, 0 back to blocking.
    u_long nietBlokkerend = blokkerend ? 0 : 1;
    return ioctlsocket(s, FIONBIO, &nietBlokkerend) == 0;
}

// Waits for a connect already under way on a non-blocking socket. Winsock reports success through
// the write set and failure through the exception set, so both are watched; with only the first, a
// refused connection would look like a timeout.
SocketUitkomst<void> wachtOpVerbinding(SOCKET s, int tijdslimietMs) {
    fd_set schrijven, fouten;
    FD_ZERO(&schrijven);
    FD_ZERO(&fouten);
    FD_SET(s, &schrijven);
    FD_SET(s, &fouten);
    // Split into seconds and microseconds: 2500 ms becomes 2 and 500000.
    timeval t{tijdslimietMs / 1000, (tijdslimietMs % 1000) * 1000};
    int n = select(0, nullptr, &schrijven, &fouten, &t);
    if (n == SOCKET_ERROR) return laatsteFout();
    // An expired select sets no error code, so the timeout code is supplied here.
    if (n == 0) return std::unexpected(socketFout(WSAETIMEDOUT));
    // select only tells that the attempt has ended; SO_ERROR holds how, with 0 for a connection
    // that was made.
    int fout = 0;
    int lengte = sizeof fout;
    if (getsockopt(s, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&fout), &lengte) != 0)
        return laatsteFout();
    if (fout != 0) return std::unexpected(socketFout(fout));
    return {};
}

}  // namespace

void Socket::sluit() {
    if (h_ != GEEN) closesocket(static_cast<SOCKET>(h_));
    // Resetting to GEEN makes a second call harmless; otherwise it could close a handle value that
    // has since been reused.
    h_ = GEEN;
}

// ipv4 must already be in network byte order, as zoekIpv4 returns it, while poort is in host order
// and is converted here.
SocketUitkomst<Socket> verbindTcp(std::uint32_t ipv4, std::uint16_t poort, int tijdslimietMs) {
    if (!startWinsock()) return laatsteFout();
    SOCKET ruw = maakSocket();
    if (ruw == INVALID_SOCKET) return laatsteFout();
    Socket s(static_cast<Socket::Handvat>(ruw));
    sockaddr_in adres{};
    adres.sin_family = AF_INET;
    adres.sin_port = htons(poort);
    adres.sin_addr.s_addr = ipv4;
    // A blocking connect would ignore tijdslimietMs, so the socket is non-blocking during the
    // connect and blocking again afterwards, which the plain send and recv loops here count on.
    if (!zetBlokkerend(ruw, false)) return laatsteFout();
    if (connect(ruw, reinterpret_cast<sockaddr*>(&adres), sizeof adres) != 0) {
        // WSAEWOULDBLOCK is the normal answer of a non-blocking connect that is still busy; other
        // codes are real failures.
        if (WSAGetLastError() != WSAEWOULDBLOCK) return laatsteFout();
        auto r = wachtOpVerbinding(ruw, tijdslimietMs);
        if (!r) return std::unexpected(r.error());
    }
    if (!zetBlokkerend(ruw, true)) return laatsteFout();
    return s;
}

void zetOntvangTijdslimiet(const Socket& s, int milliseconden) {
    // On Windows this option takes a DWORD in milliseconds, not a timeval; 0 means wait without
    // limit.
    DWORD ms = static_cast<DWORD>(milliseconden);
    (void)setsockopt(sok(s), SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&ms),
                     sizeof ms);
}

// Yields a second handle to the same connection. Each handle needs its own close, and the
// connection stays open until the last one is closed.
SocketUitkomst<Socket> dupliceer(const Socket& s) {
    WSAPROTOCOL_INFOW info;
    if (WSADuplicateSocketW(sok(s), GetCurrentProcessId(), &info) != 0) return laatsteFout();
    SOCKET kopie = WSASocketW(FROM_PROTOCOL_INFO, FROM_PROTOCOL_INFO, FROM_PROTOCOL_INFO, &info, 0,
                              WSA_FLAG_OVERLAPPED | WSA_FLAG_NO_HANDLE_INHERIT);
    if (kopie == INVALID_SOCKET) return laatsteFout();
    return Socket(static_cast<Socket::Handvat>(kopie));
}

SocketUitkomst<void> verstuurAlles(const Socket& s, std::string_view bytes) {
    std::size_t klaar = 0;
    while (klaar < bytes.size()) {
        // Pieces of at most 1 MiB keep the length within int: 2,500,000 bytes are offered as
        // 1,048,576, 1,048,576 and 402,848 if send takes each piece whole.
        int deel = static_cast<int>(std::min<std::size_t>(bytes.size() - klaar, 1u << 20));
        int n = send(sok(s), bytes.data() + klaar, deel, 0);
        if (n == SOCKET_ERROR) return laatsteFout();
        // send may accept less than offered, so progress follows n. After an error, earlier pieces
        // may already have been sent.
        klaar += static_cast<std::size_t>(n);
    }
    return {};
}

// Does a single recv, so fewer bytes than ruimte is normal. With room in the buffer, 0 means the
// other side has closed its sending half.
SocketUitkomst<std::size_t> ontvang(const Socket& s, char* buffer, std::size_t ruimte) {
    int deel = static_cast<int>(std::min<std::size_t>(ruimte, 1u << 20));
    int n = recv(sok(s), buffer, deel, 0);
    if (n == SOCKET_ERROR) return laatsteFout();
    return static_cast<std::size_t>(n);
}

// Ends traffic both ways for every handle to this connection, including copies from dupliceer, but
// the handle itself still has to be closed.
void sluitAf(const Socket& s) {
    (void)shutdown(sok(s), SD_BOTH);
}

Uitkomst<std::vector<std::uint32_t>> zoekIpv4(const std::string& naam) {
    if (!startWinsock()) return fout(windowsFoutTekst(static_cast<DWORD>(WSAGetLastError())));
    ADDRINFOW hints{};
    // Without a socket type, the same address could come back once for each type.
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    ADDRINFOW* lijst = nullptr;
    if (GetAddrInfoW(breed(naam).c_str(), nullptr, &hints, &lijst) != 0)
        return fout(windowsFoutTekst(static_cast<DWORD>(WSAGetLastError())));
    std::vector<std::uint32_t> adressen;
    for (ADDRINFOW* a = lijst; a; a = a->ai_next)
        if (a->ai_family == AF_INET && a->ai_addr)
            adressen.push_back(reinterpret_cast<const sockaddr_in*>(a->ai_addr)->sin_addr.s_addr);
    // The addresses were copied by value above, so the list can go; they remain in network byte
    // order.
    FreeAddrInfoW(lijst);
    return adressen;
}

}  // namespace systeem
