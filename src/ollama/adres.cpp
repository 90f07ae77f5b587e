/*
 * Turns typed server text into a destination, or into an error sentence for the writer. Text is
 * first checked for form, then a literal address or the addresses found for a name are tested
 * against the network ranges, and only loopback and home ranges pass. Range tests work on numbers
 * with the first part in the highest byte, while lookups and the finished destination use network
 * order, so values are converted between the two.
 */
#include "ollama/adres.h"

#include <cstring>
#include <optional>

#include "ollama/tekstvorm.h"
#include "systeem/socket.h"
#include "tekst/utf8.h"

namespace ollama {

namespace {

bool isCijfer(char c) {
    return c >= '0' && c <= '9';
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::optional<unsigned> leesDecimaal(std::string_view s, std::size_t hoogstensCijfers) {
    // The digit limit also keeps the sum below from overflowing; callers pass 3 or 5.
    if (s.empty() || s.size() > hoogstensCijfers) return std::nullopt;
    unsigned w = 0;
    for (char c : s) {
        if (!isCijfer(c)) return std::nullopt;
        w = w * 10 + static_cast<unsigned>(c - '0');
    }
    return w;
}

// Een computernaam: delen van letters, cijfers, '-' en '_', gescheiden door punten. Alleen
// cijfers en punten is geen naam maar een (mislukt) IPv4-adres: "1.2.3" zou het systeem anders
// als 1.2.0.3 lezen.
bool isNaam(std::string_view s) {
    if (s.empty() || s.size() > 253) return false;
    bool alleenCijfers = true;
    std::size_t begin = 0;
    // With <= a trailing dot still gets a round: "pc." ends in an empty part and is refused.
    while (begin <= s.size()) {
        std::size_t punt = s.find('.', begin);
        std::string_view deel =
            s.substr(begin, punt == std::string_view::npos ? std::string_view::npos : punt - begin);
        if (deel.empty() || deel.size() > 63 || deel.front() == '-' || deel.back() == '-')
            return false;
        for (char c : deel) {
            if (!isLetter(c) && !isCijfer(c) && c != '-' && c != '_') return false;
            if (!isCijfer(c)) alleenCijfers = false;
        }
        if (punt == std::string_view::npos) break;
        begin = punt + 1;
    }
    return !alleenCijfers;
}

std::uint32_t inNetwerkvolgorde(std::uint32_t ip) {
    const unsigned char bytes[4] = {
        static_cast<unsigned char>(ip >> 24), static_cast<unsigned char>(ip >> 16),
        static_cast<unsigned char>(ip >> 8), static_cast<unsigned char>(ip)};
    std::uint32_t uit;
    std::memcpy(&uit, bytes, 4);
    return uit;
}

std::uint32_t uitNetwerkvolgorde(std::uint32_t ip) {
    unsigned char bytes[4];
    std::memcpy(bytes, &ip, 4);
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
           (std::uint32_t{bytes[2]} << 8) | bytes[3];
}

std::unexpected<AdresFout> geweigerd(std::string_view sjabloon, std::string_view wat) {
    // false marks an address that could be read but was refused or not found.
    return std::unexpected(AdresFout{false, metWaarde(sjabloon, wat)});
}

// De Host-kop noemt de server zoals hij gekozen is; het standaardadres van deze computer heet
// daar "localhost", zoals altijd.
std::string hostKop(const ServerAdres& a) {
    return (a.host == "127.0.0.1" ? std::string("localhost") : a.host) + ":" +
           std::to_string(a.poort);
}

}  // namespace

std::optional<std::uint32_t> leesIpv4(std::string_view tekst) {
    std::uint32_t ip = 0;
    for (int i = 0; i < 4; ++i) {
        // The fourth round takes all that is left, so in "1.2.3.4.5" it gets "4.5", which fails on
        // the dot.
        std::size_t punt = i < 3 ? tekst.find('.') : tekst.size();
        if (punt == std::string_view::npos) return std::nullopt;
        std::string_view deel = tekst.substr(0, punt);
        // A lone "0" is fine, but "010" is refused because some readers take it as octal 8.
        if (deel.size() > 1 && deel[0] == '0') return std::nullopt;
        auto w = leesDecimaal(deel, 3);
        if (!w || *w > 255) return std::nullopt;
        ip = (ip << 8) | *w;
        tekst.remove_prefix(i < 3 ? punt + 1 : punt);
    }
    return ip;
}

Uitkomst<ServerAdres> leesServerAdres(std::string_view tekst) {
    // Comes before the form check, so that "::1" gets the IPv6 sentence instead of the general
    // one.
    if (tekst.find('[') != std::string_view::npos || tekst.find(':') != tekst.rfind(':'))
        return fout(std::string(FOUT_ADRES_IPV6));
    auto dubbelepunt = tekst.find(':');
    if (dubbelepunt == std::string_view::npos) return fout(std::string(FOUT_ADRES_VORM));
    std::string_view host = tekst.substr(0, dubbelepunt);
    if (!leesIpv4(host) && !isNaam(host)) return fout(std::string(FOUT_ADRES_VORM));
    // An empty port, "65536" and the six digits of "011434" all end in the port error.
    auto poort = leesDecimaal(tekst.substr(dubbelepunt + 1), 5);
    if (!poort || *poort < 1 || *poort > 65535) return fout(std::string(FOUT_ADRES_POORT));
    return ServerAdres{std::string(host), static_cast<std::uint16_t>(*poort)};
}

Uitkomst<ServerAdres> leesServerInvoer(std::string_view host, std::string_view poort) {
    host = tekst::bijgesneden(host);
    poort = tekst::bijgesneden(poort);
    // Wie adres en poort samen in het eerste vak typt, bedoelt hetzelfde.
    if (host.find(':') != std::string_view::npos && poort.empty()) return leesServerAdres(host);
    if (host.find(':') != host.rfind(':') || host.find('[') != std::string_view::npos)
        return fout(std::string(FOUT_ADRES_IPV6));
    // Without this check, "pc:80" with port 11434 would be joined to "pc:80:11434" and be reported
    // as IPv6.
    if (host.find(':') != std::string_view::npos) return fout(std::string(FOUT_ADRES_VORM));
    return leesServerAdres(std::string(host) + ":" + std::string(poort));
}

std::string adresTekst(const ServerAdres& adres) {
    return adres.host + ":" + std::to_string(adres.poort);
}

Netwerk netwerkVan(std::uint32_t ip) {
    const unsigned a = ip >> 24, b = (ip >> 16) & 0xff;
    if (a == 127) return Netwerk::Lus;
    if (a == 10 || (a == 172 && b >= 16 && b <= 31) || (a == 192 && b == 168) ||
        (a == 169 && b == 254))
        return Netwerk::Thuis;
    if (a == 0 || a >= 224) return Netwerk::Geen;
    return Netwerk::Buiten;
}

std::expected<Doel, AdresFout> bepaalDoel(std::string_view tekst, const NaamZoeker& zoek) {
    auto adres = leesServerAdres(tekst);
    // true tells the caller that the text itself is unreadable; later refusals carry false.
    if (!adres) return std::unexpected(AdresFout{true, adres.error()});
    Doel doel{0, adres->poort, hostKop(*adres), false};
    // A literal address is judged here and never reaches the lookup.
    if (auto ip = leesIpv4(adres->host)) {
        Netwerk n = netwerkVan(*ip);
        if (n == Netwerk::Geen) return geweigerd(FOUT_GEEN_COMPUTER, adres->host);
        if (n == Netwerk::Buiten) return geweigerd(FOUT_ADRES_BUITEN, adres->host);
        doel.ipv4 = inNetwerkvolgorde(*ip);
        doel.lokaal = n == Netwerk::Lus;
        return doel;
    }
    auto gevonden = zoek(adres->host);
    // The lookup's own error text is dropped for a sentence with the name. An empty list must stop
    // here too, as front() below needs an element and lokaal would otherwise stay true.
    if (!gevonden || gevonden->empty()) return geweigerd(FOUT_NAAM_ONBEKEND, adres->host);
    doel.lokaal = true;
    for (std::uint32_t ip : *gevonden) {
        Netwerk n = netwerkVan(uitNetwerkvolgorde(ip));
        if (n != Netwerk::Lus && n != Netwerk::Thuis)
            return geweigerd(FOUT_NAAM_BUITEN, adres->host);
        if (n != Netwerk::Lus) doel.lokaal = false;
    }
    // Already in network order, so no conversion. The destination holds an address that was
    // checked above, not just the name.
    doel.ipv4 = gevonden->front();
    return doel;
}

std::expected<Doel, AdresFout> bepaalDoel(std::string_view tekst) {
    return bepaalDoel(tekst, systeem::zoekIpv4);
}

}  // namespace ollama
