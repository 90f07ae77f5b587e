#include "ollama/http.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "tekst/utf8.h"

namespace ollama {

namespace {

constexpr int VERBINDEN_MS = 3000;

class SocketBron : public Bron {
  public:
    SocketBron(systeem::Socket s, SocketVak* vak) : socket_(std::move(s)), vak_(vak) {}
    Uitkomst<std::size_t> lees(char* buffer, std::size_t ruimte) override {
        auto n = systeem::ontvang(socket_, buffer, ruimte);
        if (n) return *n;
        // Zo ziet een gestopt verzoek zijn eigen socket: als het einde van de stroom.
        if (n.error().code == systeem::SOCKET_AFGESLOTEN) return std::size_t{0};
        return fout(n.error().tekst);
    }
    bool gestopt() const override { return vak_ && vak_->isAfgesloten(); }

  private:
    systeem::Socket socket_;
    SocketVak* vak_;  // van de aanroeper, die het verzoek overleeft
};

// Het tweede stuk van de statusregel, als niet-negatief 32-bitsgetal; anders 0.
std::uint32_t leesStatus(std::string_view regel) {
    std::size_t i = 0;
    auto slaWitOver = [&](bool wit) {
        while (i < regel.size()) {
            std::size_t j = i;
            bool isWit = tekst::isWitruimte(tekst::leesTeken(regel, j));
            if (isWit != wit) break;
            i = j;
        }
    };
    slaWitOver(true);
    slaWitOver(false);
    slaWitOver(true);
    std::size_t begin = i;
    slaWitOver(false);
    std::string_view stuk = regel.substr(begin, i - begin);
    if (!stuk.empty() && stuk[0] == '+') stuk.remove_prefix(1);
    if (stuk.empty()) return 0;
    std::uint64_t w = 0;
    for (char c : stuk) {
        if (c < '0' || c > '9') return 0;
        w = w * 10 + static_cast<unsigned>(c - '0');
        if (w > UINT32_MAX) return 0;
    }
    return static_cast<std::uint32_t>(w);
}

bool gelijkZonderHoofdletters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x + 32);
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y + 32);
        if (x != y) return false;
    }
    return true;
}

std::string kleineLetters(std::string_view s) {
    std::string uit(s);
    for (char& c : uit)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return uit;
}

bool zegtChunked(std::string_view regel) {
    auto dubbelepunt = regel.find(':');
    if (dubbelepunt == std::string_view::npos) return false;
    if (!gelijkZonderHoofdletters(tekst::bijgesneden(regel.substr(0, dubbelepunt)),
                                  "transfer-encoding"))
        return false;
    return kleineLetters(regel.substr(dubbelepunt + 1)).find("chunked") != std::string::npos;
}

// De grootte uit een chunkregel. Geen waarde: leeg of onleesbaar. Een getal dat niet in 64 bits
// past, is geen onleesbare regel maar een blok dat te groot is: als einde gelezen zou een half
// antwoord voor een heel doorgaan.
std::optional<std::uint64_t> leesChunkGrootte(std::string_view regel) {
    std::string_view s = tekst::bijgesneden(regel);
    s = s.substr(0, s.find(';'));
    if (!s.empty() && s[0] == '+') s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    std::uint64_t w = 0;
    for (char c : s) {
        unsigned cijfer;
        if (c >= '0' && c <= '9')
            cijfer = static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f')
            cijfer = static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            cijfer = static_cast<unsigned>(c - 'A' + 10);
        else
            return std::nullopt;
        if (w > (UINT64_MAX >> 4)) w = UINT64_MAX >> 4;
        w = (w << 4) | cijfer;
    }
    return w;
}

// Leest precies n bytes achter doel; het einde van de stroom ervoor is een afgebroken antwoord.
Uitkomst<void> leesPrecies(Antwoord& a, std::uint64_t n, std::string& doel) {
    while (n > 0) {
        auto blok = a.leesBlok(static_cast<std::size_t>(std::min<std::uint64_t>(n, BLOKGROOTTE)));
        if (!blok) return fout(blok.error());
        if (blok->empty()) return fout(std::string(FOUT_AFGEBROKEN));
        doel.append(*blok);
        n -= blok->size();
    }
    return {};
}

Uitkomst<void> leesGechunkt(Antwoord& a, const BlokVerwerker& verwerk) {
    std::string chunk;
    for (;;) {
        auto regel = a.leesRegel();
        if (!regel) return fout(regel.error());
        // Zonder het laatste blok (grootte 0) is het antwoord niet af.
        if (regel->empty()) return fout(std::string(FOUT_AFGEBROKEN));
        auto grootte = leesChunkGrootte(*regel);
        if (!grootte || *grootte == 0) return {};
        if (*grootte > MAX_LICHAAM) return fout(std::string(FOUT_BLOK_TE_GROOT));
        chunk.clear();
        auto gelezen = leesPrecies(a, *grootte, chunk);
        if (!gelezen) return gelezen;
        std::string regeleinde;
        (void)leesPrecies(a, 2, regeleinde);
        if (!verwerk(chunk)) return {};
    }
}

Uitkomst<void> leesTotEinde(Antwoord& a, const BlokVerwerker& verwerk) {
    for (;;) {
        auto blok = a.leesBlok(BLOKGROOTTE);
        if (!blok) return fout(blok.error());
        if (blok->empty() || !verwerk(*blok)) return {};
    }
}

}  // namespace

void SocketVak::plaats(systeem::Socket duplicaat) {
    std::lock_guard<std::mutex> slot(slot_);
    socket_ = std::move(duplicaat);
    if (afgesloten_ && socket_.geldig()) systeem::sluitAf(socket_);
}

bool SocketVak::isAfgesloten() {
    std::lock_guard<std::mutex> slot(slot_);
    return afgesloten_;
}

Uitkomst<std::size_t> GeheugenBron::lees(char* buffer, std::size_t ruimte) {
    std::size_t n = std::min({ruimte, stuk_, bytes_.size() - plek_});
    std::memcpy(buffer, bytes_.data() + plek_, n);
    plek_ += n;
    return n;
}

void SocketVak::sluitAf() {
    std::lock_guard<std::mutex> slot(slot_);
    afgesloten_ = true;
    if (socket_.geldig()) systeem::sluitAf(socket_);
}

Antwoord::Antwoord(std::unique_ptr<Bron> bron)
    : bron_(std::move(bron)), buffer_(new char[BLOKGROOTTE]) {}

Uitkomst<bool> Antwoord::vulBij() {
    begin_ = eind_ = 0;
    auto n = bron_->lees(buffer_.get(), BLOKGROOTTE);
    if (!n) return fout(n.error());
    eind_ = *n;
    return *n > 0;
}

Uitkomst<std::string> Antwoord::leesRegel() {
    std::string regel;
    for (;;) {
        if (begin_ == eind_) {
            auto meer = vulBij();
            if (!meer) return fout(meer.error());
            if (!*meer) break;
        }
        const char* start = buffer_.get() + begin_;
        const void* lf = std::memchr(start, '\n', eind_ - begin_);
        std::size_t deel = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - start) + 1
                              : eind_ - begin_;
        if (regel.size() + deel > MAX_REGEL) return fout(std::string(FOUT_REGEL_TE_LANG));
        regel.append(start, deel);
        begin_ += deel;
        if (lf) break;
    }
    if (!tekst::isGeldigUtf8(regel)) return fout(std::string(FOUT_REGEL_GEEN_UTF8));
    return regel;
}

Uitkomst<std::string_view> Antwoord::leesBlok(std::size_t hoogstens) {
    if (begin_ == eind_) {
        auto meer = vulBij();
        if (!meer) return fout(meer.error());
    }
    std::size_t n = std::min(hoogstens, eind_ - begin_);
    std::string_view blok(buffer_.get() + begin_, n);
    begin_ += n;
    return blok;
}

std::string verzoekBytes(std::string_view methode, std::string_view pad, std::string_view lichaam,
                         std::string_view host, std::string_view sleutel) {
    std::string uit;
    uit.reserve(160 + sleutel.size() + lichaam.size());
    uit.append(methode).append(" ").append(pad).append(" HTTP/1.1\r\nHost: ");
    uit.append(host).append("\r\n");
    uit.append("Content-Type: application/json\r\nContent-Length: ");
    uit.append(std::to_string(lichaam.size())).append("\r\n");
    if (!sleutel.empty()) uit.append("Authorization: Bearer ").append(sleutel).append("\r\n");
    uit.append("Connection: close\r\n\r\n");
    uit.append(lichaam);
    return uit;
}

Uitkomst<Antwoord> verstuur(std::string_view methode, std::string_view pad,
                            std::string_view lichaam, int leesTijdslimietSeconden, SocketVak* vak,
                            std::string_view adres, std::string_view sleutel) {
    auto doel = bepaalDoel(adres);
    if (!doel) return fout(doel.error().vorm ? std::string(FOUT_ADRES) : doel.error().tekst);
    auto socket = systeem::verbindTcp(doel->ipv4, doel->poort, VERBINDEN_MS);
    if (!socket) return fout(std::string(FOUT_GEEN_VERBINDING));
    systeem::zetOntvangTijdslimiet(*socket, leesTijdslimietSeconden * 1000);
    if (vak) {
        auto kopie = systeem::dupliceer(*socket);
        vak->plaats(kopie ? std::move(*kopie) : systeem::Socket());
    }
    // Kop en lichaam in één keer: het zijn dezelfde bytes als twee schrijfacties na elkaar.
    auto verstuurd = systeem::verstuurAlles(
        *socket, verzoekBytes(methode, pad, lichaam, doel->hostKop, sleutel));
    if (!verstuurd) return fout(verstuurd.error().tekst);
    return leesKop(std::make_unique<SocketBron>(std::move(*socket), vak));
}

Uitkomst<Antwoord> leesKop(std::unique_ptr<Bron> bron) {
    Antwoord a(std::move(bron));
    auto status = a.leesRegel();
    if (!status) return fout(status.error());
    a.status = leesStatus(*status);
    for (;;) {
        auto regel = a.leesRegel();
        if (!regel) return fout(regel.error());
        if (tekst::bijgesneden(*regel).empty()) break;
        if (zegtChunked(*regel)) a.chunked = true;
    }
    return a;
}

Uitkomst<void> leesBlokken(Antwoord& a, const BlokVerwerker& verwerk) {
    auto gelezen = a.chunked ? leesGechunkt(a, verwerk) : leesTotEinde(a, verwerk);
    // Wat er ook misgaat nadat wij stopten: het lichaam is gewoon op.
    if (!gelezen && a.gestopt()) return {};
    return gelezen;
}

Uitkomst<std::string> leesAlles(Antwoord& a) {
    std::string bytes;
    bool teGroot = false;
    auto gelezen = leesBlokken(a, [&](std::string_view blok) {
        if (bytes.size() + blok.size() > MAX_LICHAAM) {
            teGroot = true;
            return false;
        }
        bytes.append(blok);
        return true;
    });
    if (!gelezen) return fout(gelezen.error());
    if (teGroot) return fout(std::string(FOUT_LICHAAM_TE_GROOT));
    return tekst::maakGeldigUtf8(bytes);
}

Uitkomst<std::string> leesRegel(Antwoord& a) {
    return a.leesRegel();
}

}  // namespace ollama
