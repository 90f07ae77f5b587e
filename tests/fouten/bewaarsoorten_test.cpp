// Hard beëindigd tijdens het bewaren, voor elke soort bestand die het programma schrijft naast
// het verhaal zelf: automatisch opslaan na goedkeuren, een reservekopie, de instellingen, de
// personagebibliotheek en een Word-export. Het testprogramma bewaart onder Wine in een lus met de
// echte bewaarfuncties, afwisselend versie A en B; na elk moment staat er A of B, heel en leesbaar
// met de lezer van die soort, en start het programma weer over wat er staat. INKTVONK_ZWAAR=1
// geeft tweehonderd momenten per soort met na elk een nieuwe start; INKTVONK_ZAAD=n speelt een
// eerdere reeks opnieuw af.
#include <chrono>
#include <filesystem>
#include <optional>
#include <ostream>
#include <random>
#include <thread>

#include "fouten/foutlaag.h"
#include "gegevens/bibliotheek.h"
#include "gegevens/instellingen.h"
#include "gegevens/reservekopie.h"
#include "gegevens/verhaalbestand.h"
#include "tekst/docx.h"
#include "tekst/tekstbestand.h"

namespace {

using namespace gegevens;
using testhulp::leesBestand;
using testhulp::opZ;
namespace fs = std::filesystem;

// Een soort bestand: de inhoud van een bronbestand met deze titel, waar het programma het doel
// zet (na een eerste keer bewaren), en de titel zoals de lezer van die soort hem terugleest.
struct Soort {
    const char* naam;
    std::string (*bron)(const std::string& titel);
    std::string (*doel)(const std::string& werk);
    Uitkomst<std::string> (*titel)(const std::string& pad);
};

// Een mislukt geval noemt zijn soort, niet de bytes van de tabelregel.
void PrintTo(const Soort& soort, std::ostream* os) {
    *os << soort.naam;
}

// Zo groot dat het bewaren van de bibliotheek ongeveer even lang duurt als dat van een verhaal.
constexpr int BIBLIOTHEEK_PERSONAGES = 400;

std::string verhaalBron(const std::string& titel) {
    return testhulp::grootVerhaal(titel, 60);
}

std::string instellingenBron(const std::string& titel) {
    Instellingen i = standaardInstellingen();
    zetTekstWaarde(i, instelling::LaatsteProject, titel);
    std::string woorden;
    for (int n = 0; n < 60000; ++n) woorden += titel + std::to_string(n) + "\r\n";
    zetTekstWaarde(i, instelling::Woordenlijst, woorden);
    return jsonBestandsinhoud(i);
}

std::string bibliotheekBron(const std::string& titel) {
    Json lijst = Json::array();
    for (int n = 0; n < BIBLIOTHEEK_PERSONAGES; ++n) {
        Personage p;
        p.velden[0] = n == 0 ? titel : titel + " " + std::to_string(n);
        for (std::size_t veld = 1; veld < p.velden.size(); ++veld)
            for (int zin = 0; zin < 8; ++zin) p.velden[veld] += p.velden[0] + " is wie het is. ";
        lijst.push_back(personageAlsJson(p));
    }
    return jsonBestandsinhoud(lijst);
}

std::string verhaalDoel(const std::string& werk) {
    return werk + "/verhaal.verhaal";
}

// De enige reservekopie die het programma in de map zet.
std::string reservekopieDoel(const std::string& werk) {
    auto kopieen = reservekopieenVan(werk + "/Reservekopieen", "verhaal");
    return kopieen.size() == 1 ? kopieen[0] : std::string();
}

// De instellingen en de bibliotheek staan in de datamap onder APPDATA; het programma zet APPDATA
// op de werkmap.
std::string instellingenDoel(const std::string& werk) {
    testhulp::Omgeving appdata("APPDATA", werk);
    return instellingenPad();
}

std::string bibliotheekDoel(const std::string& werk) {
    testhulp::Omgeving appdata("APPDATA", werk);
    return bibliotheekPad();
}

std::string wordDoel(const std::string& werk) {
    return werk + "/export.docx";
}

Uitkomst<std::string> verhaalTitel(const std::string& pad) {
    auto v = leesVerhaal(pad);
    if (!v) return fout(v.error());
    return tekstVan(*v, sleutel::Titel);
}

Uitkomst<std::string> instellingenTitel(const std::string& pad) {
    auto gelezen = leesJsonBestand(pad);
    if (!gelezen) return fout(gelezen.error());
    return tekstVan(instellingenUit(gelezen), instelling::LaatsteProject);
}

Uitkomst<std::string> bibliotheekTitel(const std::string& pad) {
    auto gelezen = leesJsonBestand(pad);
    if (!gelezen) return fout(gelezen.error());
    auto personages = bibliotheekUitJson(*gelezen);
    if (personages.size() != BIBLIOTHEEK_PERSONAGES)
        return fout(std::to_string(personages.size()) + " personages");
    return personages[0].naam();
}

// De titel is de eerste alinea van het document.
Uitkomst<std::string> wordTitel(const std::string& pad) {
    auto tekst = tekst::leesDocx(pad);
    if (!tekst) return fout(tekst.error());
    return tekst->substr(0, tekst->find("\r\n"));
}

const Soort SOORTEN[] = {
    {"autoopslaan", verhaalBron, verhaalDoel, verhaalTitel},
    {"reservekopie", verhaalBron, reservekopieDoel, verhaalTitel},
    {"instellingen", instellingenBron, instellingenDoel, instellingenTitel},
    {"bibliotheek", bibliotheekBron, bibliotheekDoel, bibliotheekTitel},
    {"word", verhaalBron, wordDoel, wordTitel},
};

// De fout van de lezer van dit soort bestand, leeg als het leesbaar is of geen eigen lezer heeft.
template <typename T>
std::string leesfout(const Uitkomst<T>& gelezen) {
    return gelezen ? std::string() : gelezen.error();
}

std::string leesfout(const fs::path& pad) {
    const std::string ext = pad.extension().string();
    if (ext == ".verhaal") return leesfout(leesVerhaal(pad.string()));
    if (ext == ".json") return leesfout(leesJsonBestand(pad.string()));
    if (ext == ".docx") return leesfout(tekst::leesDocx(pad.string()));
    return std::string();
}

// Elk bestand dat het programma in de werkmap liet, is heel en leesbaar met zijn eigen lezer;
// alleen een tijdelijk bestand mag half zijn. Geeft de fouten, leeg als alles goed is.
std::string halveBestanden(const std::string& werk) {
    std::string fouten;
    for (const auto& item : fs::recursive_directory_iterator(werk)) {
        if (!item.is_regular_file()) continue;
        const std::string f = leesfout(item.path());
        if (!f.empty()) fouten += item.path().string() + ": " + f + "\n";
    }
    return fouten;
}

bool heeftTijdelijkBestand(const std::string& werk) {
    for (const auto& item : fs::recursive_directory_iterator(werk))
        if (item.path().extension() == ".tijdelijk") return true;
    return false;
}

class FoutlaagPerSoort : public testhulp::Foutlaag, public testing::WithParamInterface<Soort> {
  protected:
    void SetUp() override {
        Foutlaag::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(systeem::bestaat(testhulp::bewaarlusExe())) << "eerst tools/bouw.sh win";
        fs::create_directories(werk);
        for (const auto& [pad, titel] : {std::pair{bronA, "Appel"}, std::pair{bronB, "Boom"}})
            testhulp::schrijfBestand(pad, GetParam().bron(titel));
    }
    // Het testprogramma met eerst bron A of eerst bron B, keer keer of eindeloos (0).
    std::vector<std::string> argumenten(bool eerstA, int keer) const {
        return {GetParam().naam, opZ(werk), opZ(eerstA ? bronA : bronB),
                opZ(eerstA ? bronB : bronA), std::to_string(keer)};
    }
    testhulp::WineProces start(bool eerstA, int keer) {
        return testhulp::WineProces(argumenten(eerstA, keer), testhulp::bewaarlusExe());
    }

    const std::string werk = map / "werk", bronA = map / "a.bron", bronB = map / "b.bron";
};

TEST_P(FoutlaagPerSoort, GedoodTijdensHetBewarenStaatErOudOfNieuw) {
    const Soort& soort = GetParam();
    const auto begin = std::chrono::steady_clock::now();
    const bool zwaar = testhulp::aan("INKTVONK_ZWAAR");
    const int momenten = zwaar ? 200 : 50;
    const std::uint64_t zaad = testhulp::zaadVanMomenten();
    std::mt19937_64 kans(zaad);

    // Twee keer zonder onderbreking: de versies zoals het programma ze schrijft, en hoe lang
    // twee beurten bewaren duren (vanaf het eerste tijdelijke bestand).
    auto eerste = start(false, 2);
    ASSERT_EQ(eerste.wacht(), 0);
    const std::string doel = soort.doel(werk), tijdelijk = tekst::tijdelijkPad(doel);
    ASSERT_FALSE(doel.empty());
    auto bewaarBegin = std::chrono::steady_clock::now();
    auto twee = start(true, 2);
    if (testhulp::wachtOpBewaren(twee, tijdelijk)) bewaarBegin = std::chrono::steady_clock::now();
    ASSERT_EQ(twee.wacht(), 0);
    const auto venster =
        std::max<std::chrono::microseconds>(std::chrono::duration_cast<std::chrono::microseconds>(
                                                std::chrono::steady_clock::now() - bewaarBegin),
                                            std::chrono::milliseconds(20));
    const std::string versieB = leesBestand(doel);
    ASSERT_EQ(soort.titel(doel), "Boom");
    auto drie = start(true, 1);
    ASSERT_EQ(drie.wacht(), 0);
    const std::string versieA = leesBestand(doel);
    ASSERT_NE(versieA, versieB);
    ASSERT_EQ(soort.titel(doel), "Appel");

    int oud = 0, nieuw = 0;
    for (int ronde = 0; ronde < momenten; ++ronde) {
        const bool nuA = leesBestand(doel) == versieA;
        const auto moment = std::chrono::microseconds(
            std::uniform_int_distribution<std::int64_t>(0, venster.count())(kans));
        SCOPED_TRACE(std::string(soort.naam) + ", zaad " + std::to_string(zaad) + ", ronde " +
                     std::to_string(ronde) + ", moment " + std::to_string(moment.count()) +
                     " µs na het begin");

        // Een tijdelijk bestand van de vorige ronde zou het begin van het bewaren voorwenden.
        // Stopt het testprogramma nog voor het eerste bewaren (onder Wine op een drukke machine
        // zelden, vlak na het doden van het vorige), dan zegt dat niets over het bewaren zelf:
        // het start opnieuw, hoogstens drie keer, en de log noemt de afsluitcode.
        std::optional<testhulp::WineProces> p;
        for (int poging = 1;; ++poging) {
            fs::remove(tijdelijk);
            p.emplace(argumenten(!nuA, 0), testhulp::bewaarlusExe());
            if (testhulp::wachtOpBewaren(*p, tijdelijk)) break;
            const int code = p->wacht();
            std::printf("%s: ronde %d, het testprogramma stopte voor het bewaren (code %d)\n",
                        soort.naam, ronde, code);
            ASSERT_LT(poging, 3) << "het bewaren begon niet";
        }
        std::this_thread::sleep_for(moment);
        ASSERT_TRUE(p->loopt()) << "het testprogramma stopte vanzelf";
        p->dood();

        const std::string opSchijf = leesBestand(doel);
        ASSERT_TRUE(opSchijf == versieA || opSchijf == versieB)
            << "half of leeg bestand: " << opSchijf.size() << " bytes";
        (opSchijf == (nuA ? versieA : versieB) ? oud : nieuw)++;
        EXPECT_EQ(soort.titel(doel), opSchijf == versieA ? "Appel" : "Boom");
        ASSERT_EQ(halveBestanden(werk), "");

        // Het programma start weer, leest wat er staat en bewaart eroverheen, ook als er een
        // tijdelijk bestand is blijven staan; daarna is dat weg.
        if (zwaar || ronde % 10 == 9) {
            const bool naarA = opSchijf != versieA;
            auto weer = start(naarA, 1);
            ASSERT_EQ(weer.wacht(), 0);
            EXPECT_EQ(leesBestand(doel), naarA ? versieA : versieB);
            EXPECT_FALSE(heeftTijdelijkBestand(werk));
        }
    }
    const auto duur = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin);
    std::printf(
        "%s: na %d momenten %d keer de oude versie, %d keer de nieuwe (momenten tot %lld "
        "ms, alles samen %.1f s)\n",
        soort.naam, momenten, oud, nieuw, static_cast<long long>(venster.count() / 1000),
        duur.count());
}

INSTANTIATE_TEST_SUITE_P(Bewaren, FoutlaagPerSoort, testing::ValuesIn(SOORTEN),
                         [](const testing::TestParamInfo<Soort>& info) {
                             return std::string(info.param.naam);
                         });

}  // namespace
