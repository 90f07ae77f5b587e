/*
 * Receives a download through a part file next to the target, and holds the helpers for splitting
 * an address and recognising local hosts. The caller supplies a reader; ontvang pulls blocks from
 * it, writes them through the shared schrijfnaad, closes the part file and then renames it to the
 * target. Reading, writing and closing must all succeed before that rename, so a broken transfer
 * does not replace an existing target. The helpers for addresses work on text alone and open no
 * connection.
 */
#include "http/download.h"

#include <charconv>
#include <vector>

#include "gegevens/versie.h"
#include "systeem/paden.h"
#include "systeem/schrijfnaad.h"
#include "systeem/systeem.h"

namespace http {

namespace {

std::optional<std::uint16_t> leesPoort(std::string_view s) {
    // std::from_chars does not accept a plus sign, so one is removed here: "+80" gives 80.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    unsigned waarde = 0;
    auto [einde, f] = std::from_chars(s.data(), s.data() + s.size(), waarde);
    // The end position must be the end of the text, which refuses "80a". Empty text and 65536 are
    // refused too.
    if (s.empty() || f != std::errc() || einde != s.data() + s.size() || waarde > 65535)
        return std::nullopt;
    return static_cast<std::uint16_t>(waarde);
}

// Vier decimale stukken van 0 tot 255, of niets.
std::optional<std::array<unsigned, 4>> leesIpv4(std::string_view host) {
    std::array<unsigned, 4> d{};
    for (std::size_t i = 0; i < 4; ++i) {
        auto punt = host.find('.');
        // The first three parts need a dot after them and the last must have none. Three parts
        // fail at i = 2, five parts at i = 3.
        if ((i < 3) == (punt == std::string_view::npos)) return std::nullopt;
        std::string_view stuk = host.substr(0, punt);
        auto [einde, f] = std::from_chars(stuk.data(), stuk.data() + stuk.size(), d[i]);
        if (stuk.empty() || f != std::errc() || einde != stuk.data() + stuk.size() || d[i] > 255)
            return std::nullopt;
        host.remove_prefix(i < 3 ? punt + 1 : host.size());
    }
    return d;
}

// Changes only ASCII letters, so the result does not depend on the locale and other bytes stay as
// they are.
std::string klein(std::string_view s) {
    std::string k(s);
    for (char& c : k)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return k;
}

}  // namespace

Uitkomst<AdresDelen> splitsAdres(std::string_view adres) {
    auto schema = adres.find("://");
    if (schema != std::string_view::npos) adres.remove_prefix(schema + 3);
    auto slash = adres.find('/');
    // The host is cut off before the colon is looked for, so a colon in the path is not taken for
    // a port. "localhost:8080/api" gives host "localhost", port 8080 and path "/api". Without a
    // slash the path becomes "/".
    std::string_view host = adres.substr(0, slash);
    AdresDelen d;
    d.pad = slash == std::string_view::npos ? "/" : std::string(adres.substr(slash));
    auto dubbelePunt = host.rfind(':');
    if (dubbelePunt != std::string_view::npos) {
        auto poort = leesPoort(host.substr(dubbelePunt + 1));
        // A colon with nothing valid after it is an error; without a colon the port keeps the
        // default of AdresDelen.
        if (!poort) return fout("poort");
        d.poort = *poort;
        host = host.substr(0, dubbelePunt);
    }
    d.host = std::string(host);
    return d;
}

bool isLokaleHost(std::string_view host) {
    std::string h = klein(host);
    if (h == "localhost" || h.ends_with(".local")) return true;
    auto ip = leesIpv4(h);
    if (!ip) return false;
    auto [a, b, c, e] = *ip;
    (void)c;
    (void)e;
    // These are the private, loopback and link-local IPv4 ranges. Names are not looked up, so any
    // name other than those tested above gives false.
    return a == 10 || a == 127 || (a == 169 && b == 254) || (a == 172 && b >= 16 && b <= 31) ||
           (a == 192 && b == 168);
}

std::string deelPad(const std::string& doel) {
    std::string naam = systeem::bestandsnaam(doel);
    // The old extension is kept inside the new one: "boek.zip" becomes "boek.zip.part" and "boek"
    // becomes "boek.part". A dot at the very start does not count as the start of an extension.
    auto punt = naam.rfind('.');
    std::string oud = punt == std::string::npos || punt == 0 ? "" : naam.substr(punt + 1);
    return systeem::metExtensie(doel, oud.empty() ? "part" : oud + ".part");
}

std::string stapFout(std::string_view stap, unsigned long code) {
    return std::string(stap) + " mislukt (" + std::to_string(code) + ")";
}

std::string gebruikersAgent() {
    return "Inktvonk/" + std::string(gegevens::programmaVersie());
}

namespace {

// Schrijft het antwoord naar het deelbestand; bij een andere status wordt alleen gelezen.
Uitkomst<void> stroom(bool bewaren, const Lezer& lees, systeem::Schrijfnaad& naad,
                      systeem::Bestandshandvat h) {
    // One block is reused for the whole answer, and only the first *n bytes of it are valid after
    // a read. Zero bytes means the end.
    std::vector<char> blok(LEESBLOK);
    for (;;) {
        auto n = lees(blok);
        if (!n) return fout(n.error());
        if (*n == 0) return {};
        if (!bewaren) continue;
        auto geschreven = naad.schrijf(h, std::string_view(blok.data(), *n));
        if (!geschreven) return geschreven;
    }
}

}  // namespace

// Creates and closes the part file, so a location that cannot be written to shows up as an error
// here. The target itself is not touched.
Uitkomst<void> begin(const std::string& doel) {
    systeem::Schrijfnaad& naad = systeem::schrijfnaad();
    auto h = naad.maak(deelPad(doel));
    if (!h) return fout(h.error());
    return naad.sluit(*h);
}

Uitkomst<void> ontvang(int status, const Lezer& lees, const std::string& doel) {
    const std::string deel = deelPad(doel);
    systeem::Schrijfnaad& naad = systeem::schrijfnaad();
    auto h = naad.maak(deel);
    if (!h) return fout(h.error());
    bool bewaren = status == 200 || status == 206;
    auto gelezen = stroom(bewaren, lees, naad, *h);
    // Closing comes before the checks, so the handle is also released after a failed read or
    // write, and the file is no longer open when it is renamed or deleted. If both steps fail, the
    // error from the transfer is the one returned.
    auto gesloten = naad.sluit(*h);
    if (!gelezen) return gelezen;
    if (!gesloten) return gesloten;
    if (bewaren || status == 416) return naad.hernoem(deel, doel);
    (void)systeem::verwijderBestand(deel);
    return fout("de server antwoordde " + std::to_string(status));
}

}  // namespace http
