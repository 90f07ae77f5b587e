// Een klein Windows-programma voor de foutlaag: het bewaart steeds opnieuw met de echte
// bewaarfuncties, afwisselend versie A en versie B, zodat de test het op elk moment van een
// bewaarbeurt hard kan beëindigen. Bij het starten leest het eerst wat er op het doel staat, met
// de lezer van die soort, zoals het programma dat na een nieuwe start doet.
//
//   bewaarlus <soort> <map> <bron A> <bron B> <keer>
//
// De map is APPDATA (instellingen en bibliotheek komen in map\Inktvonk); keer 0 is eindeloos.
// Afsluitcode 0: alles bewaard; 1: bewaren mislukt; 2: verkeerde aanroep; 3: het bestaande doel
// is niet te lezen.
#include <windows.h>

#include <array>
#include <cstdio>
#include <cwchar>
#include <functional>
#include <memory>
#include <string>

#include "gegevens/bibliotheek.h"
#include "gegevens/export.h"
#include "gegevens/instellingen.h"
#include "gegevens/jsonbestand.h"
#include "gegevens/reservekopie.h"
#include "gegevens/verhaalbestand.h"
#include "hulp/nepscherm.h"
#include "systeem/paden.h"
#include "systeem/systeem.h"
#include "systeem/utf16.h"
#include "tekst/docx.h"
#include "venster/opslaan.h"
#include "venster/venster.h"
#include "venster/vullen.h"

namespace {

using namespace gegevens;

// Eén soort bestand: waar het staat, hoe het bestaande doel gelezen wordt en hoe versie 0 of 1
// bewaard wordt.
struct Bewaarder {
    std::string doel;
    std::function<bool()> leesDoel;
    std::function<Uitkomst<void>(int versie)> bewaar;
};

bool leesbaarVerhaal(const std::string& pad) {
    return !systeem::bestaat(pad) || leesVerhaal(pad).has_value();
}

bool leesbareJson(const std::string& pad) {
    return !systeem::bestaat(pad) || leesJsonBestand(pad).has_value();
}

// Beide versies van het verhaal, met Pad op het doel: dan hebben ook hun reservekopieën
// dezelfde naam.
std::shared_ptr<std::array<Verhaal, 2>> leesVersies(const std::string& a, const std::string& b,
                                                    const std::string& pad) {
    auto va = leesVerhaal(a), vb = leesVerhaal(b);
    if (!va || !vb) return nullptr;
    auto versies = std::make_shared<std::array<Verhaal, 2>>(std::array{*va, *vb});
    for (Verhaal& v : *versies) zetTekstWaarde(v, sleutel::Pad, pad);
    return versies;
}

// Het automatisch opslaan na het goedkeuren van een hoofdstuk, zoals het venster het doet: het
// verhaal en daarna de instellingen. De reservekopie die daarbij hoort, laat de klok hier weg:
// die zou in de echte Documenten van de Wine-omgeving komen, en heeft haar eigen soort.
struct AutoOpslaan {
    testhulp::NepScherm scherm;
    std::array<Verhaal, 2> versies;
    venster::Venster v;

    AutoOpslaan(std::array<Verhaal, 2> vs, const Instellingen& instellingen)
        : versies(std::move(vs)),
          v(scherm, versies[0], instellingen,
            venster::Klok{[] { return venster::Klok::Moment{}; },
                          [] { return systeem::Tijdstip{2026, 12, 12, 14, 5, 9}; }}) {
        v.laatsteReservekopie = venster::Klok::Moment{};
    }
    Uitkomst<void> bewaar(int versie) {
        venster::vervangVerhaal(v, versies[versie]);
        v.laatsteReservekopie = venster::Klok::Moment{};
        venster::vulVensterUitVerhaal(v);
        venster::autoOpslaan(v);
        if (!scherm.meldingen.empty()) return fout(scherm.meldingen.back().tekst);
        return {};
    }
};

std::optional<Bewaarder> autoOpslaan(const std::string& map, const std::string& a,
                                     const std::string& b) {
    const std::string doel = systeem::padSamen(map, "verhaal.verhaal");
    auto versies = leesVersies(a, b, doel);
    if (!versies) return std::nullopt;
    Instellingen instellingen = standaardInstellingen();
    instellingen[std::string(instelling::AutoOpslaan)] = true;
    auto lus = std::make_shared<AutoOpslaan>(*versies, instellingen);
    return Bewaarder{doel,
                     [doel] { return leesbaarVerhaal(doel) && leesbareJson(instellingenPad()); },
                     [lus](int versie) { return lus->bewaar(versie); }};
}

std::optional<Bewaarder> reservekopie(const std::string& map, const std::string& a,
                                      const std::string& b) {
    const std::string kopieMap = systeem::padSamen(map, "Reservekopieen");
    auto versies = leesVersies(a, b, systeem::padSamen(map, "verhaal.verhaal"));
    if (!versies) return std::nullopt;
    const systeem::Tijdstip moment{2026, 12, 12, 14, 5, 9};
    const std::string doel = systeem::padSamen(
        kopieMap, reservekopieNaam(reservekopieStam((*versies)[0]), moment, "opgeslagen"));
    auto leesAlle = [kopieMap] {
        for (const std::string& naam : systeem::mapInhoud(kopieMap))
            if (naam.ends_with(".verhaal") && !leesbaarVerhaal(systeem::padSamen(kopieMap, naam)))
                return false;
        return true;
    };
    return Bewaarder{doel, leesAlle, [=](int versie) -> Uitkomst<void> {
                         auto r = schrijfReservekopie((*versies)[versie], "opgeslagen", moment,
                                                      kopieMap);
                         if (!r) return fout(r.error());
                         return {};
                     }};
}

std::optional<Bewaarder> instellingen(const std::string&, const std::string& a,
                                      const std::string& b) {
    auto ia = leesJsonBestand(a), ib = leesJsonBestand(b);
    if (!ia || !ib) return std::nullopt;
    auto versies = std::make_shared<std::array<Instellingen, 2>>(
        std::array{instellingenUit(ia), instellingenUit(ib)});
    const std::string doel = instellingenPad();
    return Bewaarder{doel, [doel] { return leesbareJson(doel); },
                     [versies](int versie) -> Uitkomst<void> {
                         bewaarInstellingen((*versies)[versie]);
                         return {};
                     }};
}

std::optional<Bewaarder> bibliotheek(const std::string&, const std::string& a,
                                     const std::string& b) {
    auto ba = leesJsonBestand(a), bb = leesJsonBestand(b);
    if (!ba || !bb) return std::nullopt;
    auto versies = std::make_shared<std::array<std::vector<Personage>, 2>>(
        std::array{bibliotheekUitJson(*ba), bibliotheekUitJson(*bb)});
    const std::string doel = bibliotheekPad();
    return Bewaarder{doel, [doel] { return leesbareJson(doel); },
                     [versies](int versie) { return bewaarBibliotheek((*versies)[versie]); }};
}

std::optional<Bewaarder> word(const std::string& map, const std::string& a, const std::string& b) {
    auto versies = leesVersies(a, b, systeem::padSamen(map, "verhaal.verhaal"));
    if (!versies) return std::nullopt;
    const std::string doel = systeem::padSamen(map, "export.docx");
    return Bewaarder{
        doel, [doel] { return !systeem::bestaat(doel) || tekst::leesDocx(doel).has_value(); },
        [=](int versie) { return schrijfExport((*versies)[versie], ExportSoort::Word, doel); }};
}

using Maker = std::optional<Bewaarder> (*)(const std::string&, const std::string&,
                                           const std::string&);
constexpr std::array<std::pair<std::string_view, Maker>, 5> BEWAARSOORTEN{{
    {"autoopslaan", autoOpslaan},
    {"reservekopie", reservekopie},
    {"instellingen", instellingen},
    {"bibliotheek", bibliotheek},
    {"word", word},
}};

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 6) {
        std::fputs("gebruik: bewaarlus <soort> <map> <bron A> <bron B> <keer>\n", stderr);
        return 2;
    }
    const std::string soort = systeem::smal(argv[1]), map = systeem::smal(argv[2]);
    SetEnvironmentVariableW(L"APPDATA", argv[2]);
    std::optional<Bewaarder> bewaarder;
    for (const auto& [naam, maak] : BEWAARSOORTEN)
        if (naam == soort) bewaarder = maak(map, systeem::smal(argv[3]), systeem::smal(argv[4]));
    if (!bewaarder) {
        std::fprintf(stderr, "onbekende soort of onleesbare bron: %s\n", soort.c_str());
        return 2;
    }
    if (!bewaarder->leesDoel()) {
        std::fprintf(stderr, "het doel is niet te lezen: %s\n", bewaarder->doel.c_str());
        return 3;
    }
    const long keer = std::wcstol(argv[5], nullptr, 10);
    for (long i = 0; keer == 0 || i < keer; ++i) {
        auto r = bewaarder->bewaar(static_cast<int>(i % 2));
        if (!r) {
            std::fprintf(stderr, "bewaren mislukt: %s\n", r.error().c_str());
            return 1;
        }
    }
    return 0;
}
