/*
 * Downloads an archive into a freshly made work directory, unpacks the installers whose signature
 * holds, and reports the highest version if it is above the program's own. Entries are handled one
 * by one: name, duplicates and stated size are tested first, then the signature while unpacking,
 * and the version is read last from the file on disk. An entry that fails such a test is skipped,
 * but a read or write error ends the whole search. The winning installer stays in the work
 * directory with its signature beside it, for the later start.
 */
#include "update/zoeken.h"

#include <set>

#include "gegevens/logboek.h"
#include "gegevens/versie.h"
#include "http/download.h"
#include "systeem/handtekening.h"
#include "systeem/paden.h"
#include "systeem/schrijfnaad.h"
#include "systeem/systeem.h"
#include "systeem/uitvoerbaar.h"
#include "tekst/zip.h"
#include "update/kandidaat.h"
#include "update/sleutel.h"

namespace update {

namespace {

using Soort = UpdateUitslag::Soort;

// Een archief dat zo kort is, is een leeg antwoord van de server en geen fout.
constexpr std::uint64_t KORT_ANTWOORD = 199;

struct Beste {
    Versie versie;
    std::string pad;
};

// Wat een doorzochte kandidaat oplevert: niets (overgeslagen), een fout, of een versie.
struct Gevonden {
    // At most one of the two is filled; both empty means the entry was skipped and the search goes
    // on.
    std::optional<Beste> beste;
    std::optional<std::string> fout;
};

UpdateUitslag mislukt(std::string tekst) {
    gegevens::schrijfLog("Updates zoeken: " + tekst);
    return {Soort::Fout, {}, {}, std::move(tekst)};
}

std::string klein(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// De losse handtekening naast het onderdeel in het archief, of leeg.
std::string handtekeningVan(tekst::ZipBron& zip, const tekst::ZipInhoud& inhoud,
                            const tekst::ZipItem& item) {
    const tekst::ZipItem* sig =
        tekst::zoekItem(inhoud, item.naam + std::string(HANDTEKENING_EXTENSIE));
    if (!sig) return {};
    // Anything larger than a signature is refused by the limit. A failure here becomes an empty
    // string, so the entry is treated as unsigned instead of stopping the search.
    auto bytes = tekst::pakUit(zip, inhoud, *sig, HANDTEKENING_LENGTE);
    return bytes ? *bytes : std::string();
}

// Writes under a temporary name first, so a failed write leaves whatever was at pad untouched.
Uitkomst<void> schrijfVeilig(const std::string& pad, std::string_view bytes) {
    std::string tijdelijk = pad + ".tijdelijk";
    if (auto s = systeem::schrijfAlleBytes(tijdelijk, bytes); !s) return s;
    return systeem::vervangBestand(tijdelijk, pad);
}

// Pakt het onderdeel in stukken uit naar het tijdelijke bestand en gaat intussen de
// handtekening na: een installatieprogramma van honderden MB staat nooit als geheel in het
// geheugen. Waar is: uitgepakt en de handtekening klopt; onwaar: ze klopt niet (het tijdelijke
// bestand is weg).
Uitkomst<bool> pakUitEnControleer(tekst::ZipBron& zip, const tekst::ZipInhoud& inhoud,
                                  const tekst::ZipItem& item, const std::string& tijdelijk,
                                  std::string_view handtekening, std::string_view sleutel) {
    systeem::Schrijfnaad& naad = systeem::schrijfnaad();
    auto h = naad.maak(tijdelijk);
    if (!h) return fout(h.error());
    systeem::Handtekeningcontrole controle;
    // Each piece goes to the signature check and to the file in the same order, so the signature
    // covers exactly the bytes handed to the writer. A write error returned from here stops the
    // unpacking.
    auto uit = tekst::pakUitNaar(zip, inhoud, item, MAX_KANDIDAAT,
                                 [&](std::string_view stuk) -> Uitkomst<void> {
                                     controle.voegToe(stuk);
                                     return naad.schrijf(*h, stuk);
                                 });
    // Closing happens after a failed unpacking too, and before the temporary file is removed.
    auto gesloten = naad.sluit(*h);
    // The signature is judged only when unpacking and closing both succeeded; otherwise the check
    // may have seen only part of the data.
    if (!uit || !gesloten || !controle.klopt(handtekening, sleutel)) {
        (void)systeem::verwijderBestand(tijdelijk);
        if (!uit) return fout(uit.error());
        if (!gesloten) return fout(gesloten.error());
        return false;
    }
    return true;
}

// Holds references to the source, the archive and its contents, so it may not outlive them. Only
// the set of written names changes during the search.
struct Zoektocht {
    const UpdateBron& bron;
    std::string sleutel;
    tekst::ZipBron& zip;
    const tekst::ZipInhoud& inhoud;
    std::set<std::string> geschreven;  // klein geschreven: Windows maakt geen verschil

    Gevonden bekijk(const tekst::ZipItem& item);
    Gevonden schrijf(const tekst::ZipItem& item, const std::string& naam, const std::string& pad,
                     std::string_view handtekening);
};

Gevonden Zoektocht::bekijk(const tekst::ZipItem& item) {
    std::string naam = bestandsnaamUitItem(item.naam);
    if (!isKandidaat(naam)) return {};
    auto pad = padInWerkmap(bron.werkmap, naam);
    if (!pad) {
        gegevens::schrijfLog("Updates zoeken: " + item.naam + " overgeslagen (onveilige naam)");
        return {};
    }
    // Een tweede onderdeel met dezelfde naam zou het eerste op schijf overschrijven.
    if (geschreven.contains(klein(naam))) {
        gegevens::schrijfLog("Updates zoeken: " + item.naam + " overgeslagen (naam dubbel)");
        return {};
    }
    // This is the size the archive states, tested to avoid useless work. The same limit is passed
    // on when unpacking, where the real size counts.
    if (item.grootte > MAX_KANDIDAAT) {
        gegevens::schrijfLog("Updates zoeken: " + naam + " overgeslagen (te groot)");
        return {};
    }
    return schrijf(item, naam, *pad, handtekeningVan(zip, inhoud, item));
}

Gevonden Zoektocht::schrijf(const tekst::ZipItem& item, const std::string& naam,
                            const std::string& pad, std::string_view handtekening) {
    const std::string tijdelijk = pad + ".tijdelijk";
    // Without a signature the entry is not unpacked at all and goes straight to the rejection
    // below.
    auto klopt = handtekening.empty()
                     ? Uitkomst<bool>(false)
                     : pakUitEnControleer(zip, inhoud, item, tijdelijk, handtekening, sleutel);
    // An empty result is an error that ends the search; a result holding false is merely a bad
    // signature, and the entry is skipped.
    if (!klopt) return {{}, klopt.error()};
    if (!*klopt) {
        gegevens::schrijfLog("Updates zoeken: " + naam + " heeft geen geldige handtekening");
        return {};
    }
    // The name is recorded only once the signature holds, so a rejected entry does not block a
    // later one with the same name.
    geschreven.insert(klein(naam));
    if (auto s = systeem::vervangBestand(tijdelijk, pad); !s) return {{}, s.error()};
    // De handtekening gaat mee: vlak voor het starten wordt ze opnieuw nagegaan.
    std::string sigPad = pad + std::string(HANDTEKENING_EXTENSIE);
    if (auto s = schrijfVeilig(sigPad, handtekening); !s) return {{}, s.error()};
    // The version is read after the signature check and from the final path, which is also the
    // path returned. A file without version data is skipped, though it stays in the work
    // directory.
    auto versie = bron.versieVan(pad);
    if (!versie) return {};
    return {Beste{*versie, pad}, {}};
}

// Loopt de onderdelen in archiefvolgorde af; bij gelijke versies blijft de eerste de beste.
UpdateUitslag doorzoek(const UpdateBron& bron, const std::string& sleutel, tekst::ZipBron& zip,
                       const tekst::ZipInhoud& inhoud) {
    Zoektocht z{bron, sleutel, zip, inhoud, {}};
    std::optional<Beste> beste;
    for (const tekst::ZipItem& item : inhoud.items) {
        Gevonden g = z.bekijk(item);
        if (g.fout) return mislukt(*g.fout);
        if (g.beste && (!beste || g.beste->versie > beste->versie)) beste = g.beste;
    }
    // An equal version counts as up to date, just like finding no usable installer.
    if (!beste || leesVersie(bron.eigenVersie) >= beste->versie) return {Soort::Actueel};
    std::string tekst = versieTekst(beste->versie);
    gegevens::schrijfLog("Nieuwe versie gevonden: " + tekst);
    return {Soort::NieuweVersie, tekst, beste->pad, {}};
}

UpdateUitslag leesArchief(const UpdateBron& bron, const std::string& sleutel,
                          const std::string& archief) {
    auto zip = tekst::openBestandsBron(archief);
    if (!zip) return mislukt(zip.error());
    auto inhoud = tekst::leesZipInhoud(**zip);
    if (!inhoud) {
        // An unreadable archive is an error only if its size is known and above KORT_ANTWOORD: 199
        // bytes still means up to date, 200 gives an error.
        auto grootte = systeem::bestandsgrootte(archief);
        if (!grootte || *grootte <= KORT_ANTWOORD) return {Soort::Actueel};
        return mislukt("zip: " + inhoud.error());
    }
    return doorzoek(bron, sleutel, **zip, *inhoud);
}

}  // namespace

std::string updateMap() {
    return systeem::padSamen(systeem::tijdelijkeMap(), "Inktvonk update");
}

std::optional<Versie> versieVanBestand(const std::string& pad) {
    auto helften = systeem::bestandsversie(pad);
    if (!helften) return std::nullopt;
    return versieUitHelften((*helften)[0], (*helften)[1]);
}

UpdateBron standaardBron() {
    return {std::string(ingebouwdeFeed()),
            std::string(ingebouwdeSleutel()),
            updateMap(),
            std::string(gegevens::programmaVersie()),
            http::downloadNaar,
            versieVanBestand};
}

UpdateUitslag zoekUpdate(const UpdateBron& bron) {
    // A build without a feed or key stops here, before the work directory is touched.
    if (bron.feed.empty() || bron.sleutel.empty()) return {Soort::GeenLink};
    auto sleutel = leesSleutel(bron.sleutel);
    if (!sleutel) return mislukt("de updatesleutel van deze versie is ongeldig");
    (void)systeem::verwijderMapBoom(bron.werkmap);
    // The old contents are removed first, so installers from an earlier search do not linger
    // beside the new ones.
    if (auto m = systeem::maakMappen(bron.werkmap); !m) return mislukt(m.error());
    std::string archief = systeem::padSamen(bron.werkmap, "map.zip");
    if (auto d = bron.download(bron.feed, archief); !d) return mislukt(d.error());
    // The open archive belongs to leesArchief and is released when it returns, before the file is
    // removed below. The archive is removed whatever the outcome.
    UpdateUitslag uitslag = leesArchief(bron, *sleutel, archief);
    (void)systeem::verwijderBestand(archief);
    return uitslag;
}

}  // namespace update
