// Benchmark: hoe lang het venster niet antwoordt. Inktvonk.exe draait als eigen proces op een boek
// van 60 hoofdstukken van 4000 woorden (zo'n 1,7 MB) en op een verhaal van twee zulke
// hoofdstukken, en wordt van buitenaf bediend met toetsen en vensterberichten. Een peildraad
// stuurt ondertussen steeds WM_NULL naar het venster en onthoudt de langste rondgang; die staat
// per handeling naast de rondgang van het stille venster in dezelfde run. Het doel: elke handeling
// onder de 100 ms, zoals een gebruiker met een schermlezer het merkt.
//
//   reactie_bench.exe [vorige Inktvonk.exe]
//
// Met een vorige bouw draaien die en de bouw naast de meting om beurten, een paar keer, en staan
// hun cijfers als bereik (laagste tot hoogste over de herhalingen) naast elkaar.
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "gegevens/mappen.h"
#include "gegevens/reservekopie.h"
#include "gegevens/verhaal.h"
#include "gegevens/verhaalbestand.h"
#include "gui/bestuurder.h"
#include "gui/peiler.h"
#include "systeem/paden.h"
#include "systeem/utf16.h"
#include "venster/opdrachtnummers.h"

namespace {

using gui::Peiler;
using gui::Programma;
using venster::Bediening;
namespace opdracht = venster::opdracht;

constexpr double DOEL_MS = 100;
constexpr int RONDES = 4;
// Hoe vaak elke bouw elk verhaal meet; met een vorige bouw om beurten, de volgorde elke keer om.
constexpr int HERHALINGEN = 3;
constexpr int WOORDEN = 4000;
// Meer hoofdstukken kan een verhaal niet hebben.
constexpr int MAX_HOOFDSTUKKEN = 60;

// Tekst die op Nederlands lijkt: zinnen van wisselende lengte, alinea's met een lege regel.
std::string hoofdstukTekst(int nr, int woorden) {
    static const char* const WOORDENLIJST[] = {
        "de",          "het",           "een",       "en",         "van",          "ze",
        "liep",        "naar",          "onderweg",  "schemering", "boerderij",    "verwachtte",
        "herinnering", "voorzichtig",   "wandelden", "eigenlijk",  "nieuwsgierig", "tegenover",
        "ongeduldig",  "aantekeningen", "huis",      "zonder",     "iets",         "te",
        "zeggen",      "vos",           "zocht",     "een",        "hol",          "onder",
        "de",          "oude",          "eik",       "terwijl",    "de",           "regen",
        "langzaam",    "ophield",       "boven",     "het",        "water",        "hing",
        "mist",        "Marieke",       "keek",      "om",         "zich",         "heen",
        "niemand",     "wist",          "waarom",    "de",         "brug",         "verdwenen",
        "was",         "misschien",     "morgen",    "vertelde",   "grootvader",   "alles"};
    constexpr std::size_t AANTAL = sizeof(WOORDENLIJST) / sizeof(WOORDENLIJST[0]);
    std::string t;
    unsigned toestand = 2166136261u ^ static_cast<unsigned>(nr);
    int inZin = 0, inAlinea = 0;
    for (int i = 0; i < woorden; ++i) {
        toestand = toestand * 1103515245u + 12345u;
        std::string woord = WOORDENLIJST[(toestand >> 8) % AANTAL];
        if (inZin == 0) woord[0] = static_cast<char>(std::toupper(woord[0]));
        t += woord;
        ++inZin;
        ++inAlinea;
        if (inZin >= 8 + static_cast<int>((toestand >> 20) % 10)) {
            t += '.';
            inZin = 0;
            if (inAlinea > 90) {
                t += "\r\n\r\n";
                inAlinea = 0;
                continue;
            }
        }
        t += ' ';
    }
    return t + ".";
}

// Een verhaal zoals het programma het zelf bewaart, met aantal hoofdstukken van 4000 woorden (hun
// tekst volgt uit zaad) en ruimte voor nog twee (het boek van 60 is dan al vol).
bool maakVerhaal(const std::string& pad, const std::string& titel, int aantal, int zaad) {
    gegevens::Verhaal v = gegevens::nieuwVerhaal(pad);
    gegevens::zetTekstWaarde(v, gegevens::sleutel::Titel, titel);
    gegevens::zetTekstWaarde(v, gegevens::sleutel::Beschrijving,
                             "Een vos zoekt een hol onder de oude eik.");
    gegevens::zetWaarde(v, gegevens::sleutel::AantalHoofdstukken,
                        std::min(aantal + 2, MAX_HOOFDSTUKKEN));
    gegevens::zetWaarde(v, gegevens::sleutel::WoordenPerHoofdstuk, WOORDEN);
    std::vector<gegevens::Hoofdstuk> hoofdstukken;
    for (int i = 1; i <= aantal; ++i)
        hoofdstukken.push_back(
            {static_cast<std::uint64_t>(i), "Hoofdstuk over de eik " + std::to_string(i),
             hoofdstukTekst(zaad + i, WOORDEN), "Samenvatting " + std::to_string(i)});
    gegevens::zetHoofdstukken(v, hoofdstukken);
    return gegevens::bewaarVerhaal(v, pad).has_value();
}

long long bestandsgrootte(const std::string& pad) {
    WIN32_FILE_ATTRIBUTE_DATA d{};
    if (!GetFileAttributesExW(systeem::breed(pad).c_str(), GetFileExInfoStandard, &d)) return 0;
    return (static_cast<long long>(d.nFileSizeHigh) << 32) | d.nFileSizeLow;
}

std::string tekstVan(const Programma& p, Bediening b) {
    return Programma::tekstVan(p.element(b));
}

bool klikMelding(const Programma& p, const std::string& titel, int knop) {
    HWND m = p.wachtOpMelding(titel + " - Inktvonk");
    if (!m) return false;
    Programma::klik(m, knop);
    return true;
}

bool kiesBestand(const Programma& p, const std::string& titel, const std::string& pad) {
    HWND d = p.wachtOpVenster(L"#32770", titel);
    return d && Programma::kiesInDialoog(d, pad);
}

struct Open {
    DWORD proces;
    std::vector<HWND> vensters;
};

BOOL CALLBACK verzamel(HWND h, LPARAM l) {
    Open& o = *reinterpret_cast<Open*>(l);
    DWORD proces = 0;
    GetWindowThreadProcessId(h, &proces);
    if (proces == o.proces && IsWindowVisible(h)) o.vensters.push_back(h);
    return TRUE;
}

// Na een mislukte ronde: zeg welke vensters openstaan en sluit de dialogen, zodat de volgende
// handeling weer op het hoofdvenster begint.
void ruimOp(const Programma& p, const std::string& handeling) {
    Open o{p.procesId(), {}};
    EnumWindows(verzamel, reinterpret_cast<LPARAM>(&o));
    for (HWND h : o.vensters) {
        if (h == p.venster()) continue;
        std::printf("  (%s: open venster \"%s\")\n", handeling.c_str(),
                    Programma::tekstVan(h).c_str());
        PostMessageW(h, WM_COMMAND, IDCANCEL, 0);
        PostMessageW(h, WM_CLOSE, 0, 0);
    }
    Sleep(500);
}

struct Meting {
    std::string naam;
    std::vector<double> rondes;  // de langste rondgang per ronde, in ms
    bool gelukt = true;
    void voegToe(double ms, bool ok) {
        rondes.push_back(ms);
        gelukt = gelukt && ok;
    }
    // De eerste keer doet het venster soms eenmalig werk (een tabblad dat nog nooit geschikt
    // was); wat daarna komt, merkt de schrijver elke dag.
    double eerste() const { return rondes.empty() ? 0 : rondes.front(); }
    double daarna() const {
        return rondes.size() < 2 ? 0 : *std::max_element(rondes.begin() + 1, rondes.end());
    }
};

// Eén boek: het venster opent het, en elke handeling draait een paar keer.
class Ronde {
  public:
    Ronde(const std::string& map, const std::string& naam, int hoofdstukken)
        : map_(map), naam_(naam), aantal_(hoofdstukken) {}

    bool maak() {
        pad_ = map_ + "\\" + naam_ + ".verhaal";
        anderPad_ = map_ + "\\" + naam_ + " (kopie).verhaal";
        // De kopie heeft andere hoofdstukken: openen zet dan echt een ander hoofdstuk klaar.
        return maakVerhaal(pad_, naam_, aantal_, 0) &&
               maakVerhaal(anderPad_, naam_ + " kopie", aantal_, 100);
    }
    const std::string& pad() const { return pad_; }

    // Meet met het programma exe, op verhalen die net opnieuw gemaakt zijn en zonder hun oude
    // reservekopieën: elke bouw begint zo met dezelfde bestanden.
    std::vector<Meting> meet(const std::string& exe, double& stilMs) {
        std::vector<Meting> uit;
        if (!maak()) return uit;
        const std::string kopieen = gegevens::reservekopieMap();
        for (const std::string& stam : {naam_, naam_ + " (kopie)"})
            for (const std::string& pad : gegevens::reservekopieenVan(kopieen, stam))
                DeleteFileW(systeem::breed(pad).c_str());
        Programma p(exe, "\"" + pad_ + "\"", L"InktvonkHoofdvenster");
        if (!p.venster()) return uit;
        p.wachtStil();
        Sleep(1000);
        Peiler peiler(p.venster());
        peiler.neem();
        Sleep(2000);
        stilMs = peiler.neem();
        auto doe = [&](const std::string& naam, const std::function<bool()>& handeling) {
            Meting m{naam, {}};
            for (int r = 0; r < RONDES; ++r) {
                p.wachtStil();
                peiler.neem();
                const bool ok = handeling();
                if (!ok) ruimOp(p, naam);
                p.wachtStil();
                m.voegToe(peiler.neem(), ok);
            }
            uit.push_back(m);
        };
        for (int pagina = 0; pagina < venster::AANTAL_PAGINAS; ++pagina)
            doe("Ctrl+" + std::to_string(pagina + 1) + " (" + std::string(kortePaginaNaam(pagina)) +
                    ")",
                [&, pagina] {
                    // Eerst naar een andere pagina, zodat elke ronde echt wisselt.
                    p.toets(static_cast<WORD>('1' + (pagina + 1) % venster::AANTAL_PAGINAS), true);
                    p.wachtStil();
                    peilerNul(peiler);
                    p.toets(static_cast<WORD>('1' + pagina), true);
                    return gui::wachtTot([&] { return p.tabblad() == pagina; });
                });
        bool omhoog = true;
        doe("ander hoofdstuk kiezen op Lezen", [&] {
            p.toets('6', true);
            p.wachtStil();
            peilerNul(peiler);
            HWND keuze = p.element(Bediening::HoofdstukKeuze);
            const auto voor = SendMessageW(keuze, CB_GETCURSEL, 0, 0);
            p.toets(omhoog ? VK_UP : VK_DOWN, false);
            omhoog = !omhoog;
            return gui::wachtTot([&] { return SendMessageW(keuze, CB_GETCURSEL, 0, 0) != voor; });
        });
        doe("Ctrl+S (opslaan)", [&] {
            p.toets('S', true);
            return klikMelding(p, "Opgeslagen", IDOK);
        });
        // Terugzetten brengt een ander laatste hoofdstuk terug, zoals wie een kopie terugzet omdat
        // er iets anders in stond: de nieuwste kopie (met een tijd ver vooruit) heeft het.
        int terugzetting = 0;
        doe("reservekopie terugzetten", [&] {
            auto kopie = gegevens::leesVerhaal(pad_);
            if (!kopie) return false;
            auto hoofdstukken = gegevens::leesHoofdstukken(*kopie);
            ++terugzetting;
            hoofdstukken.back().tekst = hoofdstukTekst(5000 + terugzetting, WOORDEN);
            gegevens::zetHoofdstukken(*kopie, hoofdstukken);
            if (!gegevens::schrijfReservekopie(*kopie, "opgeslagen",
                                               {2099, 1, 1, 0, 0, terugzetting},
                                               gegevens::reservekopieMap()))
                return false;
            p.opdracht(opdracht::ReservekopieTerugzetten);
            HWND lijst = p.wachtOpVenster(L"InktvonkVenster", "Reservekopie terugzetten");
            if (!lijst) return false;
            Programma::klik(lijst, 1);
            return klikMelding(p, "Reservekopie terugzetten?", IDYES) &&
                   klikMelding(p, "Teruggezet", IDOK);
        });
        // Goedkeuren en terugzetten wisselen elkaar af: het teruggezette hoofdstuk is weer het
        // concept voor de volgende goedkeuring.
        HWND conceptVak = p.element(Bediening::Concept);
        const std::wstring conceptTekst = systeem::breed(hoofdstukTekst(999, WOORDEN));
        // Ter vergelijking: een hoofdstuk in een zichtbaar tekstvak zetten, wat het tabblad Lezen
        // vroeger bij elk tonen deed.
        doe("hoofdstuk in een zichtbaar tekstvak zetten", [&] {
            p.toets('5', true);
            p.wachtStil();
            peilerNul(peiler);
            SendMessageW(conceptVak, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(conceptTekst.c_str()));
            return true;
        });
        const bool vol = aantal_ + 1 >= MAX_HOOFDSTUKKEN;
        std::vector<Meting> goedkeuren{{"F7 (concept goedkeuren)", {}}},
            terugzetten{{"laatste hoofdstuk terugzetten", {}}};
        for (int r = 0; r < RONDES; ++r) {
            p.wachtStil();
            peiler.neem();
            p.toets(VK_F7, false);
            bool ok = gui::wachtTot([&] { return tekstVan(p, Bediening::Concept).empty(); });
            // Het zestigste hoofdstuk maakt het boek af: het venster zegt dat en vraagt of het
            // verhaal op voltooid moet; dat hoort bij goedkeuren zoals de schrijver het meemaakt.
            if (ok && vol)
                ok = klikMelding(p, "Verhaal af", IDOK) &&
                     klikMelding(p, "Op voltooid zetten?", IDNO);
            if (!ok) ruimOp(p, goedkeuren[0].naam);
            p.wachtStil();
            goedkeuren[0].voegToe(peiler.neem(), ok);

            p.opdracht(opdracht::TerugNaarConcept);
            ok = klikMelding(p, "Terugzetten naar concept?", IDYES) &&
                 gui::wachtTot([&] { return !tekstVan(p, Bediening::Concept).empty(); });
            if (!ok) ruimOp(p, terugzetten[0].naam);
            p.wachtStil();
            terugzetten[0].voegToe(peiler.neem(), ok);
        }
        uit.push_back(goedkeuren[0]);
        uit.push_back(terugzetten[0]);
        // Ter vergelijking, wat Wine zelf kost: een melding die het venster zonder ander werk
        // toont (terugzetten terwijl er een concept staat) en de tabbesturing die zich helemaal
        // opnieuw tekent, wat bij elke tabwissel gebeurt.
        doe("alleen een melding (ter vergelijking)", [&] {
            p.opdracht(opdracht::TerugNaarConcept);
            return klikMelding(p, "Er staat al een concept", IDOK);
        });
        doe("tabbesturing opnieuw tekenen (ter vergelijking)", [&] {
            return RedrawWindow(p.kind(200), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE) != FALSE;
        });
        int uitvoer = 0;
        for (auto [naam, toets, extensie] : {std::tuple{"exporteren als Word", 'W', ".docx"},
                                             std::tuple{"exporteren als tekst", 'T', ".txt"}})
            doe(naam, [&, toets, extensie] {
                p.toets(static_cast<WORD>(toets), true, true);
                const std::string doel =
                    map_ + "\\export-" + naam_ + "-" + std::to_string(++uitvoer) + extensie;
                // Een bestand van een vorige run liet de dialoog eerst om vervangen vragen.
                DeleteFileW(systeem::breed(doel).c_str());
                return kiesBestand(p, "Verhaal exporteren", doel) &&
                       klikMelding(p, "Geëxporteerd", IDOK);
            });
        doe("een regel typen in het concept", [&] {
            p.toets('5', true);
            p.wachtStil();
            peilerNul(peiler);
            SendMessageW(conceptVak, EM_SETSEL, static_cast<WPARAM>(-1), -1);
            for (char c : std::string("Ze liep zonder iets te zeggen naar huis, ver weg.\r"))
                PostMessageW(conceptVak, WM_CHAR, static_cast<WPARAM>(c), 1);
            return true;
        });
        bool ander = true;
        doe("verhaal openen (Bestand, Openen)", [&] {
            p.toets('O', true);
            const std::string doel = ander ? anderPad_ : pad_;
            const std::string titel = "Inktvonk - " + naam_ + (ander ? " kopie" : "");
            ander = !ander;
            return kiesBestand(p, "Verhaal openen", doel) &&
                   gui::wachtTot([&] { return Programma::tekstVan(p.venster()) == titel; });
        });
        // En de dialoog om op te slaan, geopend en weer gesloten: exporteren en openen tonen er
        // een.
        doe("alleen de opslaandialoog (ter vergelijking)", [&] {
            p.opdracht(opdracht::VerhaalOpslaanAls);
            HWND d = p.wachtOpVenster(L"#32770", "Verhaal opslaan als");
            if (!d) return false;
            Programma::klik(d, IDCANCEL);
            return gui::wachtTot([&] { return !IsWindow(d); });
        });
        PostMessageW(p.venster(), WM_CLOSE, 0, 0);
        // Zonder automatisch opslaan vraagt het venster nog; alles mag weg.
        if (HWND vraag =
                p.wachtOpVenster(L"#32770", "Verhaal opslaan? - Inktvonk", std::chrono::seconds(5)))
            Programma::klik(vraag, IDNO);
        p.wachtOpEinde();
        return uit;
    }

  private:
    static std::string_view kortePaginaNaam(int i) {
        static const char* const NAMEN[] = {"Verhaal",      "Personages", "Aantekeningen",
                                            "Schrijfstijl", "Schrijven",  "Lezen",
                                            "Nakijken",     "Controleren"};
        return NAMEN[i];
    }
    // Wat vóór de gemeten toets gebeurde, telt niet mee.
    static void peilerNul(Peiler& peiler) { peiler.neem(); }

    std::string map_, naam_, pad_, anderPad_;
    int aantal_;
};

// Laagste en hoogste waarde over de herhalingen.
struct Bereik {
    double laag = 0, hoog = 0;
    bool leeg = true;
    void neem(double x) {
        laag = leeg ? x : std::min(laag, x);
        hoog = leeg ? x : std::max(hoog, x);
        leeg = false;
    }
    std::string tekst() const {
        char buf[32];
        if (leeg) return "-";
        if (static_cast<long>(laag + 0.5) == static_cast<long>(hoog + 0.5))
            std::snprintf(buf, sizeof buf, "%.0f", laag);
        else
            std::snprintf(buf, sizeof buf, "%.0f-%.0f", laag, hoog);
        return buf;
    }
};

// Wat één bouw op één verhaal over alle herhalingen liet zien, per handeling in volgorde.
struct Uitslag {
    std::vector<std::string> namen;
    std::vector<Bereik> eerste, daarna;
    std::vector<bool> gelukt;
    Bereik stil;
    bool verschenen = true;
    void neem(const std::vector<Meting>& metingen, double stilMs) {
        if (metingen.empty()) {
            verschenen = false;
            return;
        }
        stil.neem(stilMs);
        for (std::size_t i = 0; i < metingen.size(); ++i) {
            if (i == namen.size()) {
                namen.push_back(metingen[i].naam);
                eerste.emplace_back();
                daarna.emplace_back();
                gelukt.push_back(true);
            }
            eerste[i].neem(metingen[i].eerste());
            daarna[i].neem(metingen[i].daarna());
            gelukt[i] = gelukt[i] && metingen[i].gelukt;
        }
    }
    double hoogste(std::size_t i) const { return std::max(eerste[i].hoog, daarna[i].hoog); }
};

struct Bouw {
    std::string naam, exe;
};

void drukAf(const std::vector<Bouw>& bouwen, const std::vector<Uitslag>& uitslagen) {
    std::printf("  %-44s", "handeling (ms: eerste / daarna)");
    for (const Bouw& b : bouwen) std::printf(" %21s", b.naam.c_str());
    std::printf("\n");
    const Uitslag& nu = uitslagen.back();
    for (std::size_t i = 0; i < nu.namen.size(); ++i) {
        std::printf("  %-44s", nu.namen[i].c_str());
        for (const Uitslag& u : uitslagen) {
            std::string cel =
                i < u.namen.size()
                    ? u.eerste[i].tekst() + " / " + u.daarna[i].tekst() + (u.gelukt[i] ? "" : " !")
                    : "-";
            std::printf(" %21s", cel.c_str());
        }
        std::printf("%s\n", !nu.gelukt[i]             ? "  MISLUKT"
                            : nu.hoogste(i) < DOEL_MS ? ""
                                                      : "  boven het doel");
    }
    std::printf("  %-44s", "stil venster");
    for (const Uitslag& u : uitslagen) std::printf(" %21s", u.stil.tekst().c_str());
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<Bouw> bouwen;
    if (argc > 1) bouwen.push_back({"vorige bouw", argv[1]});
    bouwen.push_back({"deze bouw", systeem::padSamen(gui::programmaMap(), "Inktvonk.exe")});

    wchar_t tijdelijk[MAX_PATH];
    GetTempPathW(MAX_PATH, tijdelijk);
    const std::wstring map = std::wstring(tijdelijk) + L"inktvonk-reactiebench";
    CreateDirectoryW(map.c_str(), nullptr);
    for (const wchar_t* sub : {L"\\AppData", L"\\AppData\\Inktvonk", L"\\Profiel", L"\\Verhalen"})
        CreateDirectoryW((map + sub).c_str(), nullptr);
    SetEnvironmentVariableW(L"APPDATA", (map + L"\\AppData").c_str());
    SetEnvironmentVariableW(L"USERPROFILE", (map + L"\\Profiel").c_str());
    SetEnvironmentVariableW(L"INKTVONK_DOCUMENTEN", (map + L"\\Verhalen").c_str());
    const std::string verhalen = systeem::smal(map + L"\\Verhalen");

    Ronde boek(verhalen, "Boek", 60), verhaal(verhalen, "Verhaal", 2);
    if (!boek.maak() || !verhaal.maak()) {
        std::puts("Meting mislukt: de verhalen konden niet worden gemaakt.");
        return 1;
    }
    std::printf(
        "Langste rondgang van WM_NULL naar het venster tijdens elke handeling, van buitenaf\n"
        "gemeten: in de eerste ronde en de hoogste van de %d rondes daarna, als bereik over %d\n"
        "herhalingen per bouw (de bouwen om beurten), naast de rondgang van het stille venster.\n"
        "Doel: elke handeling onder %.0f ms.\n",
        RONDES - 1, HERHALINGEN, DOEL_MS);
    for (const Bouw& b : bouwen) std::printf("  %s: %s\n", b.naam.c_str(), b.exe.c_str());
    bool gehaald = true;
    for (auto [ronde, omschrijving] :
         {std::pair{&boek, "boek van 60 hoofdstukken van 4000 woorden"},
          std::pair{&verhaal, "verhaal van 2 hoofdstukken van 4000 woorden"}}) {
        std::vector<Uitslag> uitslagen(bouwen.size());
        for (int h = 0; h < HERHALINGEN; ++h)
            for (std::size_t j = 0; j < bouwen.size(); ++j) {
                // Om de beurt eerst de ene en dan de andere bouw: een drukte die langzaam komt
                // of gaat, treft ze zo allebei.
                const std::size_t b = h % 2 == 0 ? j : bouwen.size() - 1 - j;
                double stil = 0;
                const std::vector<Meting> metingen = ronde->meet(bouwen[b].exe, stil);
                uitslagen[b].neem(metingen, stil);
            }
        std::printf("\n%s (%.2f MB):\n", omschrijving,
                    static_cast<double>(bestandsgrootte(ronde->pad())) / 1e6);
        for (std::size_t b = 0; b < bouwen.size(); ++b)
            if (!uitslagen[b].verschenen) {
                std::printf("  Meting mislukt: het venster van de %s verscheen niet.\n",
                            bouwen[b].naam.c_str());
                return 1;
            }
        drukAf(bouwen, uitslagen);
        const Uitslag& nu = uitslagen.back();
        for (std::size_t i = 0; i < nu.namen.size(); ++i)
            gehaald = gehaald && nu.gelukt[i] && nu.hoogste(i) < DOEL_MS;
    }
    std::printf("\ndoel (deze bouw): elke handeling onder %.0f ms: %s\n", DOEL_MS,
                gehaald ? "gehaald" : "niet gehaald");
    return 0;
}
