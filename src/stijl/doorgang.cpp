#include "stijl/doorgang.h"

#include <optional>
#include <span>

#include "stijl/lijstautomaat.h"
#include "stijl/woordgeheugen.h"
#include "stijl/woordtabel.h"
#include "tekst/utf8.h"

namespace stijl {

namespace {

using Soort = Tekenkennis::Soort;

bool isAanhaling(char32_t c) {
    return c == U'"' || c == U'\u00AB' || c == U'\u201E' || c == U'\u201C';
}

bool isZinseinde(char32_t c) {
    return c == '.' || c == '!' || c == '?' || c == U'\u2026';
}

// Zinnen: een zin eindigt direct na een slotteken als daarop witruimte volgt.
struct Zinnenmachine {
    Zinnentelling telling;
    std::size_t woorden = 0;
    bool inWoord = false, naEinde = false;

    void sluit() {
        if (woorden == 0) return;
        ++telling.aantal;
        telling.woorden += woorden;
        if (woorden < 7) ++telling.kort;
        if (woorden >= 25) ++telling.lang;
        woorden = 0;
    }
    void voed(char32_t c, bool wit) {
        if (wit) {
            if (naEinde) sluit();
            naEinde = inWoord = false;
            return;
        }
        if (!inWoord) ++woorden;
        inWoord = true;
        naEinde = isZinseinde(c);
    }
};

template <bool Volledig>
class Doorgang {
  public:
    Doorgang(std::string_view t, Tekenkennis& kennis, std::span<const std::size_t> naden = {})
        : t_(t), kennis_(kennis), naden_(naden), geheugen_(Volledig ? t.size() : 0) {}

    void loop() {
        for (std::size_t i = 0; i < t_.size();) {
            const auto b = static_cast<unsigned char>(t_[i]);
            if (isAsciiLetter(b)) {
                i = woorden(i);
                continue;
            }
            const std::size_t hier = i;
            const char32_t c = b < 0x80 ? (++i, b) : tekst::leesTeken(t_, i);
            const Soort& s = b < 0x80 ? ASCII_SOORTEN[b] : kennis_.van(c);
            zinTeken(c, s, hier);
            if constexpr (Volledig) volledigTeken(c, s);
        }
        zinnen_.sluit();
        if constexpr (Volledig) {
            sluitVoorbeeld();
            if (woordsoortOpen_) sluitWoord(0);
            if (regelBegonnen_) sluitRegel();
        }
    }

    Zinnentelling zinnen() const { return zinnen_.telling; }
    const Teksttelling& telling() {
        uit_.zinnen = zinnen_.telling;
        uit_.lijstwoorden = lijsttelling_.keer;
        return uit_;
    }

  private:
    // Vanaf een ASCII-letter: de letters, en zolang er precies één ASCII-spatie en dan weer een
    // ASCII-letter volgt ook de woorden daarna. Voor het leeuwendeel van de tekst is dit alle
    // boekhouding die nodig is; de algemene weg per teken hieronder doet precies hetzelfde.
    std::size_t woorden(std::size_t i) {
        const std::size_t n = t_.size();
        // Wat elk teken doet, voor een letter: de rest van de reeks verandert hier niets meer aan.
        if (!zinnen_.inWoord) ++zinnen_.woorden;
        zinnen_.inWoord = true;
        if constexpr (Volledig) {
            if (!perVoorbeeld_.inWoord) ++perVoorbeeld_.woorden;
            perVoorbeeld_.inWoord = true;
            if (!inWoord_) {
                ++uit_.woorden;
                ++regelWoorden_;
            }
            inWoord_ = regelBegonnen_ = true;
            if (!regelGevuld_) {
                regelGevuld_ = true;
                regelAanhaling_ = false;
            }
            if (!woordsoortOpen_) begin();
        }
        for (;;) {
            const std::size_t eind = letterreeksEinde(i);
            if constexpr (Volledig) letters(i, eind);
            i = eind;
            if (!(i + 1 < n && t_[i] == ' ' &&
                  isAsciiLetter(static_cast<unsigned char>(t_[i + 1]))))
                break;
            if constexpr (Volledig) eenvoudigeWoordgrens();
            ++zinnen_.woorden;
            ++perVoorbeeld_.woorden;
            ++i;
        }
        zinnen_.naEinde = perVoorbeeld_.naEinde = false;
        if constexpr (Volledig) voorvorigeVrij_ = vorigeVrij_ = vorigeStreep_ = false;
        return i;
    }

    std::size_t letterreeksEinde(std::size_t i) const {
        const std::size_t n = t_.size();
        if constexpr (ZESTIEN_TEGELIJK) {
            for (; i + 16 <= n; i += 16) {
                const unsigned m = lettermasker(t_.data() + i);
                if (m != 0xFFFF) return i + static_cast<std::size_t>(std::countr_one(m));
            }
        }
        while (i < n && isAsciiLetter(static_cast<unsigned char>(t_[i]))) ++i;
        return i;
    }

    // De letters van i tot eind: de sleutel van het woord en de automaat van de lijstwoorden lopen
    // mee. Een heel woord van hoogstens twaalf letters gaat via het woordgeheugen.
    void letters(std::size_t i, std::size_t eind) {
        const std::size_t lengte = eind - i;
        const std::size_t basis = lijsttelling_.pos - i;  // een ASCII-letter is één teken
        std::size_t rij = lijsttelling_.rij;
        Geheugenvak* vak = nullptr;
        Geheugenvak nieuw;
        // Een woord dat na de ASCII-letters verdergaat met een letter buiten ASCII ("caf" van
        // "café") komt als stuk zelden terug; dat loopt de automaat gewoon af.
        if (ZESTIEN_TEGELIJK && sleutel_.lengte == 0 && lengte <= MAX_WOORDLENGTE &&
            i + 16 <= t_.size() && static_cast<unsigned char>(t_[eind]) < 0x80 && geheugen_.aan()) {
            sleutel_ = {sleutelVanLetters(t_.data() + i, lengte), lengte};
            vak = &geheugen_.vak(sleutel_.k, rij);
            const bool gevonden = vak->sleutel == sleutel_.k && vak->inRij == rij;
            geheugen_.tel(gevonden);
            if (gevonden) {
                soort_ = vak->soort;
                for (std::size_t h = 0; h < vak->treffers; ++h)
                    treffersBij(vak->rij[h], basis + i + vak->na[h]);
                lijsttelling_.rij = vak->uitRij;
                lijsttelling_.pos = basis + eind;
                return;
            }
            nieuw.sleutel = sleutel_.k;
            nieuw.inRij = static_cast<std::uint16_t>(rij);
            nieuw.soort = woorden_.soort(sleutel_);
            soort_ = nieuw.soort;
        } else {
            soort_.reset();
        }
        bool past = true;
        for (std::size_t j = i; j < eind; ++j) {
            const unsigned letter = static_cast<unsigned char>(t_[j]) & 31u;  // a = 1
            if (!vak) sleutel_.voegToe(static_cast<char>(letter));
            rij = lijst_.volgende(rij, static_cast<int>(letter) - 1);
            if (!lijst_.raak(rij)) continue;
            treffersBij(rij, basis + j + 1);
            if (!vak) continue;
            if (nieuw.treffers == Geheugenvak::MAX_TREFFERS) {
                past = false;
                continue;
            }
            nieuw.na[nieuw.treffers] = static_cast<std::uint8_t>(j + 1 - i);
            nieuw.rij[nieuw.treffers++] = static_cast<std::uint16_t>(rij);
        }
        lijsttelling_.rij = rij;
        lijsttelling_.pos = basis + eind;
        if (vak && past) {
            nieuw.uitRij = static_cast<std::uint16_t>(rij);
            *vak = nieuw;
        }
    }

    // De lijstwoorden die eindigen waar de automaat in toestand rij staat, na pos tekens.
    void treffersBij(std::size_t rij, std::size_t pos) {
        lijsttelling_.rij = rij;
        lijsttelling_.pos = pos;
        lijst_.treffers(lijsttelling_);
    }

    // Woord, spatie, woord: alleen de woorden tellen door en het vorige woord wordt gewogen.
    void eenvoudigeWoordgrens() {
        lijst_.stap(lijsttelling_, Lijstautomaat::SPATIE);
        sluitWoord(' ');
        tussen_ = 1;
        tussenEnkel_ = U' ';
        ++uit_.woorden;
        ++regelWoorden_;
        begin();
    }

    // Een reeks \s met een regeleinde erin is voor de zinnen één spatie.
    void zinTeken(char32_t c, const Soort& s, std::size_t hier) {
        const bool naad = naad_ < naden_.size() && hier == naden_[naad_];
        naad_ += naad;
        if (hier < spatiereeksEinde_) {
            uit_.perVoorbeeldKlopt = uit_.perVoorbeeldKlopt && !naad;
            if (!reeksMetRegeleinde_) voedZin(c, s.wit);
            return;
        }
        if (s.spatie) {
            bekijkSpatiereeks(hier);
            if (naad) return naadTeken(hier);
            if (reeksMetRegeleinde_) return voedZin(U' ', true);
        }
        voedZin(c, s.wit);
    }

    void voedZin(char32_t c, bool wit) {
        zinnen_.voed(c, wit);
        if constexpr (Volledig) perVoorbeeld_.voed(c, wit);
    }

    // De spatie van de naad tussen twee voorbeelden hoort bij geen van beide. Dat de zinnen per
    // voorbeeld zo kloppen, geldt alleen als de naad precies één reeks witruimte is.
    void naadTeken(std::size_t hier) {
        if (spatiereeksEinde_ != hier + NAAD.size()) uit_.perVoorbeeldKlopt = false;
        zinnen_.voed(U' ', true);
        sluitVoorbeeld();
    }

    void sluitVoorbeeld() {
        perVoorbeeld_.sluit();
        uit_.perVoorbeeld.push_back(perVoorbeeld_.telling);
        perVoorbeeld_ = {};
    }

    void bekijkSpatiereeks(std::size_t begin) {
        reeksMetRegeleinde_ = false;
        // Het gewone geval: één ASCII-spatie tussen twee woorden.
        if (begin + 1 < t_.size() && t_[begin] != '\n' &&
            static_cast<unsigned char>(t_[begin + 1]) < 0x80 &&
            !ASCII_SOORTEN[static_cast<unsigned char>(t_[begin + 1])].spatie &&
            static_cast<unsigned char>(t_[begin]) < 0x80) {
            spatiereeksEinde_ = begin + 1;
            return;
        }
        std::size_t j = begin;
        while (j < t_.size()) {
            std::size_t k = j;
            const auto b = static_cast<unsigned char>(t_[j]);
            const char32_t c = b < 0x80 ? (++k, b) : tekst::leesTeken(t_, k);
            if (!(b < 0x80 ? ASCII_SOORTEN[b] : kennis_.van(c)).spatie) break;
            if (c == U'\n') reeksMetRegeleinde_ = true;
            j = k;
        }
        spatiereeksEinde_ = j;
    }

    void volledigTeken(char32_t c, const Soort& s) {
        lijst_.stap(lijsttelling_, Lijstautomaat::symbool(s));
        woordenEnRegels(c, s);
        tekens(c);
        patroonwoorden(c, s);
        streepje(c, s);
    }

    void woordenEnRegels(char32_t c, const Soort& s) {
        if (!s.wit && !inWoord_) {
            ++uit_.woorden;
            ++regelWoorden_;
        }
        inWoord_ = !s.wit;
        if (c == U'\n') return sluitRegel();
        regelBegonnen_ = true;
        if (!s.wit && !regelGevuld_) {
            regelGevuld_ = true;
            regelAanhaling_ = isAanhaling(c);
        }
    }

    void sluitRegel() {
        if (!regelGevuld_) {
            ++uit_.legeRegels;
        } else {
            ++uit_.gevuldeRegels;
            if (regelAanhaling_) {
                ++uit_.aanhalingsregels;
            } else {
                ++uit_.alineas;
                uit_.alineaWoorden += regelWoorden_;
            }
        }
        regelBegonnen_ = regelGevuld_ = regelAanhaling_ = false;
        regelWoorden_ = 0;
    }

    void tekens(char32_t c) {
        uit_.vragen += c == U'?';
        uit_.uitroepen += c == U'!';
        uit_.puntkommas += c == U';';
        uit_.gekruld = uit_.gekruld || c == U'\u201C';
    }

    // Een gedachtestreepje met aan beide kanten \s, zonder overlap van links naar rechts.
    void streepje(char32_t c, const Soort& s) {
        const bool streep = c == U'\u2013' || c == U'\u2014';
        bool vrij = s.spatie;
        if (s.spatie && vorigeStreep_ && voorvorigeVrij_) {
            ++uit_.streepjes;
            vrij = false;  // deze spatie is al gebruikt
        }
        voorvorigeVrij_ = vorigeVrij_;
        vorigeVrij_ = vrij;
        vorigeStreep_ = streep;
    }

    // Woorden in de zin van \w, hoofdletterongevoelig vergeleken met de woorden van de patronen.
    void patroonwoorden(char32_t c, const Soort& s) {
        if (s.woord) {
            if (!woordsoortOpen_) begin();
            // Een letter zonder ASCII-tegenhanger maakt het woord onbruikbaar, net als te lang.
            soort_.reset();
            if (s.vouw)
                sleutel_.voegToe(s.vouw);
            else
                sleutel_.lengte = MAX_WOORDLENGTE + 1;
            return;
        }
        if (woordsoortOpen_) sluitWoord(c);
        ++tussen_;
        tussenSpaties_ = tussenSpaties_ && s.spatie;
        tussenEnkel_ = tussen_ == 1 ? c : 0;
    }

    void begin() {
        woordsoortOpen_ = true;
        sleutel_ = {};
        soort_.reset();
    }

    void sluitWoord(char32_t volgend) {
        woordsoortOpen_ = false;
        const std::uint16_t w = soort_ ? *soort_ : woorden_.soort(sleutel_);
        // Het gewone geval: een woord dat in geen patroon voorkomt, na een woord dat dat ook niet
        // deed. Dan verandert alleen dat het vorige woord niets was.
        if (w == 0 && vorige_ == 0) {
            zegStap_ = 0;
            tussen_ = 0;
            tussenSpaties_ = true;
            return;
        }
        uit_.ik += (w & IK) != 0;
        uit_.jij += (w & JIJ) != 0;
        uit_.hijZij += (w & HIJ_ZIJ) != 0;
        uit_.gevoel += (w & GEVOEL) != 0;
        uit_.grapjes += (w & GRAP) != 0;
        uit_.grapjes += (w & TOCH) && volgend == U'?';
        if (vorige_ & VOORNAAMWOORD && tussen_ > 0 && tussenSpaties_) {
            uit_.tegenwoordig += (w & TEGENWOORDIG) != 0;
            uit_.verleden += (w & VERLEDEN) != 0;
        }
        const bool apostrof = tussen_ == 1 && (tussenEnkel_ == U'\'' || tussenEnkel_ == U'\u2019');
        uit_.ik += (vorige_ & M) && apostrof && (w & N);
        zegNouZelf(w);
        vorige_ = w;
        tussen_ = 0;
        tussenSpaties_ = true;
    }

    void zegNouZelf(std::uint16_t w) {
        const bool spatie = tussen_ == 1 && tussenEnkel_ == U' ';
        int stap = 0;
        if (spatie && zegStap_ == 1 && (w & NOU)) {
            stap = 2;
        } else if (spatie && zegStap_ == 2 && (w & ZELF)) {
            ++uit_.grapjes;
        }
        if (stap == 0 && (w & ZEG)) stap = 1;
        zegStap_ = stap;
    }

    std::string_view t_;
    Tekenkennis& kennis_;
    std::span<const std::size_t> naden_;
    std::size_t naad_ = 0;
    Zinnenmachine zinnen_, perVoorbeeld_;
    std::size_t spatiereeksEinde_ = 0;
    bool reeksMetRegeleinde_ = false;

    Teksttelling uit_;
    const Woordtabel& woorden_ = woordtabel();
    const Lijstautomaat& lijst_ = lijstautomaat();
    Lijstautomaat::Telling lijsttelling_;
    Woordgeheugen geheugen_;
    bool inWoord_ = false;
    bool regelBegonnen_ = false, regelGevuld_ = false, regelAanhaling_ = false;
    std::size_t regelWoorden_ = 0;
    bool vorigeStreep_ = false, vorigeVrij_ = false, voorvorigeVrij_ = false;
    bool woordsoortOpen_ = false;
    Sleutel sleutel_;
    // De soort van sleutel_ als die al bekend is uit het woordgeheugen.
    std::optional<std::uint16_t> soort_;
    std::uint16_t vorige_ = 0;
    std::size_t tussen_ = 0;
    bool tussenSpaties_ = true;
    char32_t tussenEnkel_ = 0;
    int zegStap_ = 0;
};

}  // namespace

Teksttelling telTekst(std::string_view t, Tekenkennis& kennis, std::span<const std::size_t> naden) {
    Doorgang<true> d(t, kennis, naden);
    d.loop();
    return d.telling();
}

Zinnentelling telZinnen(std::string_view t, Tekenkennis& kennis) {
    Doorgang<false> d(t, kennis);
    d.loop();
    return d.zinnen();
}

}  // namespace stijl
