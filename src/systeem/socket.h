#pragma once
// Sockets voor de naad: een IPv4-TCP-client met tijdslimiet op verbinden en ontvangen, afsluiten
// vanuit een andere draad en een computernaam opzoeken. Fouten dragen de Winsock-code, ook op
// POSIX, zodat de teksten op beide systemen gelijk zijn ("... (os error 10054)").
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "systeem/uitkomst.h"

namespace systeem {

// De Winsock-codes waar de rest van het programma op let.
inline constexpr int SOCKET_VERBROKEN = 10054;   // WSAECONNRESET
inline constexpr int SOCKET_AFGESLOTEN = 10058;  // WSAESHUTDOWN
inline constexpr int SOCKET_TE_LANG = 10060;     // WSAETIMEDOUT

struct SocketFout {
    int code = 0;
    std::string tekst;  // eindigt op "(os error {code})"
};

template <class T>
using SocketUitkomst = std::expected<T, SocketFout>;

// Eigenaar van één socket; sluit hem bij het opruimen. Verplaatsbaar, niet kopieerbaar.
class Socket {
  public:
    using Handvat = std::uintptr_t;
    static constexpr Handvat GEEN = ~Handvat{0};

    Socket() = default;
    explicit Socket(Handvat h) : h_(h) {}
    ~Socket() { sluit(); }
    Socket(Socket&& ander) noexcept : h_(ander.h_) { ander.h_ = GEEN; }
    Socket& operator=(Socket&& ander) noexcept {
        if (this != &ander) {
            sluit();
            h_ = ander.h_;
            ander.h_ = GEEN;
        }
        return *this;
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    bool geldig() const { return h_ != GEEN; }
    Handvat handvat() const { return h_; }
    void sluit();

  private:
    Handvat h_ = GEEN;
};

// Verbindt met een IPv4-adres (vier bytes in netwerkvolgorde) en poort. De socket erft niet
// mee naar kindprocessen.
SocketUitkomst<Socket> verbindTcp(std::uint32_t ipv4, std::uint16_t poort, int tijdslimietMs);
// Een mislukking wordt genegeerd, zoals de aanroepers willen.
void zetOntvangTijdslimiet(const Socket& s, int milliseconden);
// Een tweede handvat op dezelfde verbinding, om hem vanuit een andere draad af te sluiten.
SocketUitkomst<Socket> dupliceer(const Socket& s);
SocketUitkomst<void> verstuurAlles(const Socket& s, std::string_view bytes);
// Aantal ontvangen bytes; 0 is het einde van de stroom.
SocketUitkomst<std::size_t> ontvang(const Socket& s, char* buffer, std::size_t ruimte);
// Sluit beide richtingen af; een ontvangst die wacht, keert dan terug.
void sluitAf(const Socket& s);

// De IPv4-adressen (vier bytes in netwerkvolgorde) van een computernaam, zoals het systeem ze
// opzoekt (hosts-bestand, DNS, de namen in het eigen netwerk). De fout is de tekst van het systeem.
Uitkomst<std::vector<std::uint32_t>> zoekIpv4(const std::string& naam);

}  // namespace systeem
