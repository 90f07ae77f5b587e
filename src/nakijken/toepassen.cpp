#include "nakijken/toepassen.h"

#include <algorithm>
#include <cmath>

#include "nakijken/citaat.h"
#include "tekst/tekstgereedschap.h"

namespace nakijken {

namespace {

// De plek van een tekstvoorstel in een tekst van lengte n, of niets als volgorde daar niet past
// (een vreemd bestand, of een voorstel zonder stuk tekst).
std::optional<std::size_t> positie(const Voorstel& v, std::size_t n) {
    if (v.origineel.empty() || !std::isfinite(v.volgorde) || v.volgorde < 0 ||
        v.volgorde > static_cast<double>(n))
        return std::nullopt;
    return static_cast<std::size_t>(v.volgorde);
}

// Eerst precies waar het voorstel werd gevonden; is de tekst daar veranderd, dan in het eigen
// deel en daarna in de hele tekst.
std::optional<Bereik> vindPlek(std::string_view t, const Voorstel& v, const NakijkStaat& staat) {
    auto p = positie(v, t.size());
    if (p && t.substr(*p, v.origineel.size()) == v.origineel &&
        opWoordgrens(t, {*p, *p + v.origineel.size()}))
        return Bereik{*p, *p + v.origineel.size()};
    const std::size_t deel = deelVanPositie(t, staat.delen, p.value_or(0));
    return zoekOrigineel(t, v.origineel,
                         verbreed(deelBereik(t, staat.delen, deel), DEEL_MARGE, t.size()));
}

struct Wijziging {
    std::size_t begin, oud, nieuw;
};

// Zet de plekken van de andere voorstellen goed na een wijziging: wat erna staat schuift mee; wat
// overlapt wordt opnieuw gezocht rond de wijziging. Wat daar niet meer staat vervalt, als dat mag.
std::vector<Voorstel> verschuif(std::vector<Voorstel>& voorstellen, std::string_view nieuweTekst,
                                Wijziging w, bool laatVallen) {
    std::vector<Voorstel> vervallen, blijven;
    for (Voorstel& v : voorstellen) {
        auto p = positie(v, std::string_view::npos);
        const std::size_t lengte = v.origineel.size();
        if (!p || *p + lengte <= w.begin) {
            blijven.push_back(std::move(v));
            continue;
        }
        if (*p >= w.begin + w.oud) {
            v.volgorde = static_cast<double>(*p - w.oud + w.nieuw);
        } else {
            const Bereik rond{w.begin > lengte ? w.begin - lengte : 0, w.begin + w.nieuw + lengte};
            if (auto b = zoekOrigineelBinnen(nieuweTekst, v.origineel, rond)) {
                v.volgorde = static_cast<double>(b->begin);
            } else if (laatVallen) {
                vervallen.push_back(std::move(v));
                continue;
            }
        }
        blijven.push_back(std::move(v));
    }
    voorstellen = std::move(blijven);
    return vervallen;
}

Aanpassing alleen(Aanname uitkomst) {
    Aanpassing a;
    a.uitkomst = uitkomst;
    return a;
}

}  // namespace

std::string vervangingVoorVak(std::string_view voorstel) {
    return tekst::metCrLf(voorstel);
}

Aanpassing accepteer(NakijkStaat& staat, std::size_t index, std::string_view huidigeTekst) {
    if (index >= staat.voorstellen.size()) return alleen(Aanname::NietGevonden);
    Voorstel v = staat.voorstellen[index];
    if (v.voorstel.empty()) return alleen(Aanname::Tip);
    auto plek = vindPlek(huidigeTekst, v, staat);
    staat.voorstellen.erase(staat.voorstellen.begin() + static_cast<std::ptrdiff_t>(index));
    if (!plek) return alleen(Aanname::NietGevonden);

    const std::string vervanging = vervangingVoorVak(v.voorstel);
    std::string nieuw;
    nieuw.reserve(huidigeTekst.size() + vervanging.size());
    nieuw.append(huidigeTekst.substr(0, plek->begin)).append(vervanging);
    nieuw.append(huidigeTekst.substr(plek->eind));

    const Wijziging w{plek->begin, plek->eind - plek->begin, vervanging.size()};
    v.volgorde = static_cast<double>(plek->begin);
    Ongedaan record{std::string(huidigeTekst), std::move(v), w.begin, w.oud, w.nieuw, {}};
    record.vervallen = verschuif(staat.voorstellen, nieuw, w, true);
    const std::size_t vervallen = record.vervallen.size();
    staat.ongedaanStapel.push_back(std::move(record));
    if (staat.ongedaanStapel.size() > MAX_ONGEDAAN)
        staat.ongedaanStapel.erase(staat.ongedaanStapel.begin());
    ++staat.geaccepteerd;
    staat.tekst = nieuw;
    return {Aanname::Aangepast, std::move(nieuw), {w.begin, w.begin + w.nieuw}, vervallen};
}

void wijsAf(NakijkStaat& staat, std::size_t index) {
    if (index >= staat.voorstellen.size()) return;
    staat.voorstellen.erase(staat.voorstellen.begin() + static_cast<std::ptrdiff_t>(index));
    ++staat.afgewezen;
}

std::optional<std::string> maakOngedaan(NakijkStaat& staat) {
    if (staat.ongedaanStapel.empty()) return std::nullopt;
    Ongedaan record = std::move(staat.ongedaanStapel.back());
    staat.ongedaanStapel.pop_back();
    verschuif(staat.voorstellen, record.tekst,
              {record.begin, record.nieuweLengte, record.oudeLengte}, false);
    // Een voorstel dat er precies zo al weer staat (een nieuwe spellingcontrole vond het opnieuw),
    // komt er niet twee keer in.
    auto zetTerug = [&staat](Voorstel v) {
        if (std::find(staat.voorstellen.begin(), staat.voorstellen.end(), v) ==
            staat.voorstellen.end())
            staat.voorstellen.push_back(std::move(v));
    };
    zetTerug(std::move(record.voorstel));
    for (Voorstel& v : record.vervallen) zetTerug(std::move(v));
    sorteer(staat.voorstellen);
    staat.geaccepteerd = staat.geaccepteerd > 0 ? staat.geaccepteerd - 1 : 0;
    staat.heeftVoorstellen = true;
    staat.tekst = record.tekst;
    return std::move(record.tekst);
}

}  // namespace nakijken
