// Een eigen ZIP-lezer en -schrijver over zlib (inflate en deflate) in plaats van minizip. Een
// .docx kan van iedereen komen: de lezer moet een liegende inhoudsopgave, ZIP64, een zip-bom en
// afgekapte gegevens met een nette fout weigeren en daarbij weinig geheugen gebruiken, en dat
// vraagt elke controle op zijn eigen plek. Een archief van vijf onderdelen schrijven is weinig
// werk, en zo hoeft minizip ook niet voor Windows gebouwd te worden.
#include "tekst/zip.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace tekst {

namespace {

// Written as numbers the way lees32 composes them, lowest byte first, so on disk each signature
// begins with the letters PK.
constexpr std::uint32_t SIG_KOP = 0x04034b50;
constexpr std::uint32_t SIG_OPGAVE = 0x02014b50;
constexpr std::uint32_t SIG_EINDE = 0x06054b50;
// These lengths cover the fixed part of each record; name, extra field and comment follow it with
// lengths of their own.
constexpr std::size_t KOP_LENGTE = 30;
constexpr std::size_t OPGAVE_LENGTE = 46;
constexpr std::size_t EINDE_LENGTE = 22;
constexpr std::uint16_t VLAG_VERSLEUTELD = 0x0001;
constexpr std::uint16_t VLAG_STERK_VERSLEUTELD = 0x0040;
constexpr std::uint16_t METHODE_OPGESLAGEN = 0;
constexpr std::uint16_t METHODE_DEFLATE = 8;
// 1 januari 1980, de vroegste DOS-datum: de tijd van een onderdeel betekent hier niets.
constexpr std::uint16_t DOS_DATUM = 0x0021;
// DEFLATE maakt van één byte hoogstens ruim duizend; meer ruimte vooraf vragen is verspilling.
constexpr std::uint64_t MAX_DEFLATE_VERHOUDING = 1032;

constexpr std::string_view GEEN_ZIP = "Dit is geen ZIP-archief, of het archief is onvolledig.";
constexpr std::string_view ZIP64 = "Het archief gebruikt ZIP64; dat kan ik niet lezen.";
constexpr std::string_view GESPLITST =
    "Het archief is over meer bestanden verdeeld; dat kan ik niet lezen.";
constexpr std::string_view TE_GROOT_OM_TE_SCHRIJVEN =
    "Het document is te groot om als ZIP-archief te bewaren.";

std::string beschadigd(std::string_view wat) {
    return "Het archief is beschadigd: " + std::string(wat) + ".";
}

// Rounds up, so that a size just over a limit does not look equal to it in a message: 1048576
// bytes give 1, 1048577 give 2.
std::string megabytes(std::uint64_t bytes) {
    return std::to_string((bytes + (1u << 20) - 1) >> 20);
}

// Reads low byte first whatever the byte order of the machine. The cast to unsigned char keeps
// bytes from 0x80 up from turning negative. There is no bounds check: the caller guarantees that
// two bytes (four for lees32) are present.
std::uint16_t lees16(const char* p) {
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return static_cast<std::uint16_t>(b[0] | b[1] << 8);
}

std::uint32_t lees32(const char* p) {
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    // Each byte is widened to 32 bits unsigned before the shift; otherwise b[3] << 24 could run
    // into the sign bit of an int.
    return static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
           static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
}

void zet16(std::string& uit, std::uint32_t w) {
    uit += static_cast<char>(w & 0xFF);
    uit += static_cast<char>((w >> 8) & 0xFF);
}

void zet32(std::string& uit, std::uint32_t w) {
    zet16(uit, w & 0xFFFF);
    zet16(uit, w >> 16);
}

// Allocates the full length before reading, so callers must bound it first. Here it is at most a
// tail of 65557 bytes, a directory of MAX_ZIP_OPGAVE, a fixed header or a name with a 16-bit
// length.
Uitkomst<std::string> leesStuk(ZipBron& bron, std::uint64_t pos, std::size_t lengte) {
    std::string uit(lengte, '\0');
    auto r = bron.lees(pos, uit);
    if (!r) return fout(r.error());
    return uit;
}

// Zoekt het einde van de inhoudsopgave van achteren af; het commentaar erachter is hoogstens
// 65535 bytes.
Uitkomst<std::uint64_t> zoekEinde(ZipBron& bron, std::string& staart) {
    const std::uint64_t n = bron.grootte();
    if (n < EINDE_LENGTE) return fout(std::string(GEEN_ZIP));
    const std::size_t lengte =
        static_cast<std::size_t>(std::min<std::uint64_t>(n, EINDE_LENGTE + 0xFFFF));
    auto gelezen = leesStuk(bron, n - lengte, lengte);
    if (!gelezen) return fout(gelezen.error());
    staart = std::move(*gelezen);
    // Starts one too high because i-- lowers i before the body runs. For a tail of 100 bytes i
    // goes from 78 down to 0, and at 78 the 22-byte record just fits.
    for (std::size_t i = lengte - EINDE_LENGTE + 1; i-- > 0;) {
        const char* e = staart.data() + i;
        // The signature can also turn up by chance inside a comment, so the stated comment length
        // must fit in what is left of the tail as well. It may end before the tail does: extra
        // bytes at the end are tolerated.
        if (lees32(e) == SIG_EINDE && i + EINDE_LENGTE + lees16(e + 20) <= lengte)
            return n - lengte + i;
    }
    return fout(std::string(GEEN_ZIP));
}

// Reads one directory record at p and moves p past it, only on success. p stays at or below
// opgave.size(), so the subtractions from that size cannot wrap around.
Uitkomst<ZipItem> leesOpgaveRegel(std::string_view opgave, std::size_t& p) {
    if (opgave.size() - p < OPGAVE_LENGTE || lees32(opgave.data() + p) != SIG_OPGAVE)
        return fout(beschadigd("de inhoudsopgave is onvolledig"));
    const char* r = opgave.data() + p;
    const std::size_t naam = lees16(r + 28), extra = lees16(r + 30), commentaar = lees16(r + 32);
    if (opgave.size() - p - OPGAVE_LENGTE < naam + extra + commentaar)
        return fout(beschadigd("de inhoudsopgave is onvolledig"));
    ZipItem item;
    item.vlaggen = lees16(r + 8);
    item.methode = lees16(r + 10);
    item.crc = lees32(r + 16);
    item.gecomprimeerd = lees32(r + 20);
    item.grootte = lees32(r + 24);
    item.kopPositie = lees32(r + 42);
    // The all-ones values are how ZIP says that the real number is in a ZIP64 field. It is only
    // noted here, so the other items stay readable; pakUitNaar refuses this one when it is asked
    // for.
    item.zip64 = item.gecomprimeerd == 0xFFFFFFFF || item.grootte == 0xFFFFFFFF ||
                 item.kopPositie == 0xFFFFFFFF || lees16(r + 34) == 0xFFFF;
    item.naam.assign(r + OPGAVE_LENGTE, naam);
    p += OPGAVE_LENGTE + naam + extra + commentaar;
    return item;
}

}  // namespace

Uitkomst<void> GeheugenBron::lees(std::uint64_t pos, std::span<char> doel) {
    // Compares by subtraction, since pos + doel.size() could overflow. A read fills doel
    // completely or fails without touching it.
    if (pos > bytes_.size() || doel.size() > bytes_.size() - pos)
        return fout(beschadigd("het houdt eerder op dan het zelf aangeeft"));
    std::memcpy(doel.data(), bytes_.data() + pos, doel.size());
    return {};
}

Uitkomst<ZipInhoud> leesZipInhoud(ZipBron& bron) {
    std::string staart;
    auto einde = zoekEinde(bron, staart);
    if (!einde) return fout(einde.error());
    // Turns the file position back into an offset in staart. With 100000 bytes the tail is 65557
    // long; a record at 99978 has 22 bytes from there to the end, so e points at offset 65535.
    const char* e = staart.data() + (staart.size() - (bron.grootte() - *einde));
    const std::uint16_t schijf = lees16(e + 4), opgaveSchijf = lees16(e + 6);
    const std::uint16_t hier = lees16(e + 8), aantal = lees16(e + 10);
    const std::uint32_t opgaveGrootte = lees32(e + 12), opgavePositie = lees32(e + 16);
    // Must come before the checks on disks and positions: the marker values would otherwise be
    // taken as real numbers and give a misleading message.
    if (hier == 0xFFFF || aantal == 0xFFFF || opgaveGrootte == 0xFFFFFFFF ||
        opgavePositie == 0xFFFFFFFF)
        return fout(std::string(ZIP64));
    if (schijf != 0 || opgaveSchijf != 0 || hier != aantal) return fout(std::string(GESPLITST));
    // Added in 64 bits, because two 32-bit fields can together wrap around to a small number.
    if (std::uint64_t{opgavePositie} + opgaveGrootte > *einde)
        return fout(beschadigd("de inhoudsopgave valt buiten het bestand"));
    // Stands before leesStuk, which reserves this many bytes at once.
    if (opgaveGrootte > MAX_ZIP_OPGAVE)
        return fout(beschadigd("de inhoudsopgave is onwaarschijnlijk groot (" +
                               megabytes(opgaveGrootte) + " MB)"));
    auto opgave = leesStuk(bron, opgavePositie, opgaveGrootte);
    if (!opgave) return fout(opgave.error());

    ZipInhoud inhoud;
    // Kept as the upper limit for headers and data of the items; gegevensPositie checks against
    // it.
    inhoud.opgavePositie = opgavePositie;
    inhoud.items.reserve(aantal);
    std::size_t p = 0;
    // The count decides how many records are read: too few bytes is an error, bytes left over are
    // ignored.
    for (std::uint32_t i = 0; i < aantal; ++i) {
        auto item = leesOpgaveRegel(*opgave, p);
        if (!item) return fout(item.error());
        inhoud.items.push_back(std::move(*item));
    }
    return inhoud;
}

// Compares names byte for byte and returns the first of any duplicates. The pointer goes into
// inhoud.items, so it lapses when inhoud disappears or that vector reallocates.
const ZipItem* zoekItem(const ZipInhoud& inhoud, std::string_view naam) {
    for (const ZipItem& item : inhoud.items)
        if (item.naam == naam) return &item;
    return nullptr;
}

namespace {

// Controleert de lokale kop tegen de inhoudsopgave en geeft waar de gegevens beginnen.
Uitkomst<std::uint64_t> gegevensPositie(ZipBron& bron, const ZipInhoud& inhoud,
                                        const ZipItem& item) {
    const std::uint64_t grens = inhoud.opgavePositie;
    const std::string buiten = beschadigd(item.naam + " valt buiten het archief");
    // The first comparison protects the subtraction in the second, which would wrap around for a
    // position beyond the limit.
    if (item.kopPositie > grens || grens - item.kopPositie < KOP_LENGTE) return fout(buiten);
    const std::string klopt =
        beschadigd("de kop van " + item.naam + " klopt niet met de inhoudsopgave");
    auto kop = leesStuk(bron, item.kopPositie, KOP_LENGTE);
    if (!kop) return fout(kop.error());
    const char* k = kop->data();
    // Sizes and checksum of the local header are not compared, since writers that stream may leave
    // them zero there. The values of the directory count, and Teller tests the data against them.
    if (lees32(k) != SIG_KOP || lees16(k + 8) != item.methode || (lees16(k + 6) & VLAG_VERSLEUTELD))
        return fout(klopt);
    // Both lengths come from the local header, because its extra field may differ in length from
    // the one in the directory. Taking the directory's would put begin in the wrong place.
    const std::size_t naam = lees16(k + 26), extra = lees16(k + 28);
    const std::uint64_t begin = item.kopPositie + KOP_LENGTE + naam + extra;
    if (begin > grens || grens - begin < item.gecomprimeerd) return fout(buiten);
    auto lokaleNaam = leesStuk(bron, item.kopPositie + KOP_LENGTE, naam);
    if (!lokaleNaam) return fout(lokaleNaam.error());
    if (*lokaleNaam != item.naam) return fout(klopt);
    return begin;
}

// Geeft de uitgepakte bytes in stukken door en telt mee: meer dan de opgave is een fout, zodra
// het blijkt.
class Teller {
  public:
    // Keeps references only, so the item and the receiver must outlive the Teller.
    Teller(const ZipItem& item, const ZipOntvanger& ontvang) : item_(item), ontvang_(ontvang) {}
    Uitkomst<void> geef(std::string_view stuk) {
        // geteld_ does not exceed the stated size, so the subtraction cannot wrap. The test comes
        // before the receiver is called, which therefore gets no byte beyond the stated size.
        if (stuk.size() > item_.grootte - geteld_)
            return fout(beschadigd("de opgegeven grootte van " + item_.naam + " klopt niet"));
        // crc32 takes its length as uInt, hence steps of 1 GiB.
        geteld_ += stuk.size();
        for (std::size_t i = 0; i < stuk.size(); i += 1u << 30)
            crc_ = crc32(crc_, reinterpret_cast<const Bytef*>(stuk.data() + i),
                         static_cast<uInt>(std::min<std::size_t>(stuk.size() - i, 1u << 30)));
        return ontvang_(stuk);
    }
    // Belongs after the last piece, because too few bytes and a wrong checksum show up only then.
    // The receiver already has the data by that time and must treat it as provisional until
    // pakUitNaar succeeds.
    Uitkomst<void> klaar() const {
        if (geteld_ != item_.grootte)
            return fout(beschadigd("de opgegeven grootte van " + item_.naam + " klopt niet"));
        if (crc_ != item_.crc)
            return fout(beschadigd("de controlesom van " + item_.naam + " klopt niet"));
        return {};
    }

  private:
    const ZipItem& item_;
    const ZipOntvanger& ontvang_;
    std::uint64_t geteld_ = 0;
    uLong crc_ = crc32(0, nullptr, 0);
};

constexpr std::size_t STROOMBLOK = 256 * 1024;

Uitkomst<void> stroomOpgeslagen(ZipBron& bron, const ZipItem& item, std::uint64_t begin,
                                Teller& teller) {
    if (item.gecomprimeerd != item.grootte)
        return fout(beschadigd("de opgegeven grootte van " + item.naam + " klopt niet"));
    // No larger than the item itself. An item of 0 bytes gives an empty block, and the loop below
    // does not run.
    std::vector<char> blok(
        static_cast<std::size_t>(std::min<std::uint64_t>(STROOMBLOK, item.grootte)));
    for (std::uint64_t pos = 0; pos < item.grootte;) {
        const std::size_t deel =
            static_cast<std::size_t>(std::min<std::uint64_t>(blok.size(), item.grootte - pos));
        if (auto r = bron.lees(begin + pos, {blok.data(), deel}); !r) return r;
        if (auto r = teller.geef({blok.data(), deel}); !r) return r;
        pos += deel;
    }
    return {};
}

Uitkomst<void> stroomOntpakt(ZipBron& bron, const ZipItem& item, std::uint64_t begin,
                             Teller& teller) {
    z_stream z{};
    // The negative window size asks for raw DEFLATE without zlib's own header and checksum, which
    // is how ZIP stores it.
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return fout("zlib kon niet beginnen met uitpakken.");
    // Releases zlib's memory on each of the returns below, including those after an error.
    struct Opruimen {
        z_stream& z;
        ~Opruimen() { inflateEnd(&z); }
    } opruimen{z};

    std::vector<char> in(65536), blok(STROOMBLOK);
    std::uint64_t gelezen = 0;
    for (;;) {
        // New input is read only when zlib has used up the old, since next_in still points into
        // the same buffer.
        if (z.avail_in == 0 && gelezen < item.gecomprimeerd) {
            const std::size_t deel = static_cast<std::size_t>(
                std::min<std::uint64_t>(in.size(), item.gecomprimeerd - gelezen));
            auto r = bron.lees(begin + gelezen, {in.data(), deel});
            if (!r) return fout(r.error());
            gelezen += deel;
            z.next_in = reinterpret_cast<Bytef*>(in.data());
            z.avail_in = static_cast<uInt>(deel);
        }
        z.next_out = reinterpret_cast<Bytef*>(blok.data());
        z.avail_out = static_cast<uInt>(blok.size());
        const int r = inflate(&z, Z_NO_FLUSH);
        // Z_BUF_ERROR means no more than that no progress was possible. That happens when the
        // previous round filled the output exactly and the input is used up; the test at the
        // bottom of the loop then decides.
        if (r != Z_OK && r != Z_STREAM_END && r != Z_BUF_ERROR)
            return fout(beschadigd(item.naam + " is niet uit te pakken (" +
                                   (z.msg ? z.msg : "zlib-fout " + std::to_string(r)) + ")"));
        // What was produced is the block minus the space left over, which may be 0 bytes. An error
        // from the receiver stops the unpacking here.
        if (auto g = teller.geef({blok.data(), blok.size() - z.avail_out}); !g) return g;
        if (r == Z_STREAM_END) return {};
        // Uitvoerruimte over en alle invoer op: de gegevens houden te vroeg op.
        if (z.avail_in == 0 && gelezen == item.gecomprimeerd && z.avail_out > 0)
            return fout(beschadigd("de gegevens van " + item.naam + " houden te vroeg op"));
    }
}

}  // namespace

Uitkomst<void> pakUitNaar(ZipBron& bron, const ZipInhoud& inhoud, const ZipItem& item,
                          std::uint64_t maximum, const ZipOntvanger& ontvang) {
    // The refusals that need only the directory come first, before anything is read from the
    // source.
    if (item.zip64) return fout(std::string(ZIP64));
    if (item.vlaggen & (VLAG_VERSLEUTELD | VLAG_STERK_VERSLEUTELD))
        return fout(item.naam + " is met een wachtwoord versleuteld; dat kan ik niet lezen.");
    if (item.methode != METHODE_OPGESLAGEN && item.methode != METHODE_DEFLATE)
        return fout(
            item.naam + " is ingepakt met methode " + std::to_string(item.methode) +
            "; ik kan alleen onderdelen lezen die opgeslagen of met DEFLATE ingepakt zijn.");
    // Tests the stated size, which is enough as a limit because Teller does not let more than that
    // through.
    if (item.grootte > maximum)
        return fout(item.naam + " is te groot: uitgepakt " + megabytes(item.grootte) +
                    " MB, en ik lees hoogstens " + megabytes(maximum) + " MB.");
    auto begin = gegevensPositie(bron, inhoud, item);
    if (!begin) return fout(begin.error());
    Teller teller(item, ontvang);
    auto r = item.methode == METHODE_OPGESLAGEN ? stroomOpgeslagen(bron, item, *begin, teller)
                                                : stroomOntpakt(bron, item, *begin, teller);
    if (!r) return r;
    return teller.klaar();
}

// Collects the pieces of pakUitNaar in one string; after an error the part already collected is
// dropped. As an example of the reservation, 100 packed bytes that claim 1 GiB get 100 * 1032 =
// 103200 bytes in advance. Dividing in the comparison keeps the multiplication from overflowing.
// Above maximum nothing is reserved, as pakUitNaar refuses the item anyway.
Uitkomst<std::string> pakUit(ZipBron& bron, const ZipInhoud& inhoud, const ZipItem& item,
                             std::uint64_t maximum) {
    std::string uit;
    // Niet meer ruimte vooraf dan de ingepakte gegevens kunnen opleveren: een liegende opgave
    // krijgt zo geen groot geheugen cadeau.
    if (item.grootte <= maximum)
        uit.reserve(
            static_cast<std::size_t>(item.gecomprimeerd > item.grootte / MAX_DEFLATE_VERHOUDING
                                         ? item.grootte
                                         : item.gecomprimeerd * MAX_DEFLATE_VERHOUDING));
    auto r = pakUitNaar(bron, inhoud, item, maximum, [&](std::string_view stuk) -> Uitkomst<void> {
        uit.append(stuk);
        return {};
    });
    if (!r) return fout(r.error());
    return uit;
}

// Packs inhoud and adds it to uit_ and its directory record to opgave_. Both change only after all
// checks have passed, so a refused item leaves the archive as it was.
Uitkomst<void> ZipSchrijver::voegToe(std::string_view naam, std::string_view inhoud) {
    // The fields for sizes and position have 32 bits, those for the count and the name length 16.
    // 0xFFFFFFFF itself is excluded too, because readers take it as the ZIP64 marker.
    if (aantal_ >= 0xFFFF || naam.size() > 0xFFFF || inhoud.size() >= 0xFFFFFFFF ||
        uit_.size() >= 0xFFFFFFFF)
        return fout(std::string(TE_GROOT_OM_TE_SCHRIJVEN));
    z_stream z{};
    if (deflateInit2(&z, 6, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return fout("zlib kon niet beginnen met inpakken.");
    // deflateBound gives the worst-case size, so a single deflate with Z_FINISH can complete the
    // work and anything but Z_STREAM_END is a failure.
    std::string ingepakt(deflateBound(&z, static_cast<uLong>(inhoud.size())), '\0');
    // The cast is there for the type of next_in; deflate does not write to its input.
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(inhoud.data()));
    z.avail_in = static_cast<uInt>(inhoud.size());
    z.next_out = reinterpret_cast<Bytef*>(ingepakt.data());
    z.avail_out = static_cast<uInt>(ingepakt.size());
    const int r = deflate(&z, Z_FINISH);
    // Uses total_out before deflateEnd clears the stream; r is examined after that, so the failing
    // path releases the memory too.
    ingepakt.resize(z.total_out);
    deflateEnd(&z);
    if (r != Z_STREAM_END)
        return fout("Het inpakken is mislukt (zlib-fout " + std::to_string(r) + ").");
    if (ingepakt.size() >= 0xFFFFFFFF) return fout(std::string(TE_GROOT_OM_TE_SCHRIJVEN));

    const auto crc = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(inhoud.data()), static_cast<uInt>(inhoud.size())));
    // Has to be taken before anything is appended: the directory points to the start of the local
    // header.
    const auto positie = static_cast<std::uint32_t>(uit_.size());
    // De velden die lokale kop en inhoudsopgave delen, vanaf "nodig om uit te pakken".
    std::string gedeeld;
    zet16(gedeeld, 20);
    // No flags: sizes and checksum are already known here, so they can stand in the header itself
    // instead of after the data.
    zet16(gedeeld, 0);
    zet16(gedeeld, METHODE_DEFLATE);
    zet16(gedeeld, 0);
    zet16(gedeeld, DOS_DATUM);
    zet32(gedeeld, crc);
    zet32(gedeeld, static_cast<std::uint32_t>(ingepakt.size()));
    zet32(gedeeld, static_cast<std::uint32_t>(inhoud.size()));
    zet16(gedeeld, static_cast<std::uint32_t>(naam.size()));
    // Length of the extra field, which is absent. The shared part is now 26 bytes, and with the 4
    // of the signature that makes KOP_LENGTE.
    zet16(gedeeld, 0);

    zet32(uit_, SIG_KOP);
    uit_ += gedeeld;
    uit_ += naam;
    uit_ += ingepakt;

    zet32(opgave_, SIG_OPGAVE);
    // The version that made the archive, a field the local header lacks. The directory record
    // comes to 4 + 2 + 26 + 14 = 46 bytes, equal to OPGAVE_LENGTE.
    zet16(opgave_, 20);
    opgave_ += gedeeld;
    zet16(opgave_, 0);  // commentaar
    zet16(opgave_, 0);  // schijf
    zet16(opgave_, 0);  // interne kenmerken
    zet32(opgave_, 0);  // externe kenmerken
    zet32(opgave_, positie);
    opgave_ += naam;
    ++aantal_;
    return {};
}

// Puts the directory after the last item and closes with the end record. Without any item this
// gives an archive of just those 22 bytes.
Uitkomst<std::string> ZipSchrijver::sluit() {
    if (uit_.size() + opgave_.size() >= 0xFFFFFFFF)
        return fout(std::string(TE_GROOT_OM_TE_SCHRIJVEN));
    // Noted before opgave_ is appended, since uit_.size() no longer gives the start of the
    // directory afterwards.
    const auto opgavePositie = static_cast<std::uint32_t>(uit_.size());
    uit_ += opgave_;
    zet32(uit_, SIG_EINDE);
    zet16(uit_, 0);
    zet16(uit_, 0);
    // Written twice, for this disk and for the whole archive; leesZipInhoud demands that the two
    // are equal.
    zet16(uit_, aantal_);
    zet16(uit_, aantal_);
    zet32(uit_, static_cast<std::uint32_t>(opgave_.size()));
    zet32(uit_, opgavePositie);
    zet16(uit_, 0);
    // Only now, because the size of opgave_ was still needed for the end record.
    opgave_.clear();
    aantal_ = 0;
    return std::move(uit_);
}

}  // namespace tekst
