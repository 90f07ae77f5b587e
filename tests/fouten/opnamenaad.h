#pragma once
// Een dubbel van de schrijfnaad dat elke stap opneemt en doorgeeft aan de echte naad, zodat de
// bestanden echt ontstaan. Het kan één soort stap laten mislukken, zoals een volle schijf of een
// schijf die het spoelen weigert. Het venster schrijft zijn reservekopieën op een eigen draad:
// de naad neemt de stappen van beide draden op, elk met zijn draad, en kijkt elke vervanging na
// binnen de stappen van haar eigen draad.
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "systeem/paden.h"
#include "systeem/schrijfnaad.h"

namespace testhulp {

struct NaadStap {
    std::string soort;  // maak, schrijf, spoel, sluit, hernoem, spoelMap
    std::string pad;    // bij hernoem de bron
    std::string doel;   // alleen bij hernoem
    std::size_t bytes = 0;
    std::thread::id draad = std::this_thread::get_id();
};

class OpnameNaad : public systeem::Schrijfnaad {
  public:
    std::vector<NaadStap> stappen;
    std::optional<std::string> faalBij;  // de soort stap die mislukt
    std::string faalTekst = "Input/output error (os error 5)";

    OpnameNaad() : zolang_(*this) {}

    Uitkomst<systeem::Bestandshandvat> maak(const std::string& pad) override;
    Uitkomst<void> schrijf(systeem::Bestandshandvat h, std::string_view bytes) override;
    Uitkomst<void> spoel(systeem::Bestandshandvat h) override;
    Uitkomst<void> sluit(systeem::Bestandshandvat h) override;
    Uitkomst<void> hernoem(const std::string& bron, const std::string& doel) override;
    void spoelMap(const std::string& map) override;

    // De doelen die via een hernoeming vervangen zijn, in volgorde.
    std::vector<std::string> vervangen() const;
    // Leeg als elke vervanging de veilige volgorde had; anders wat er misging.
    std::string volgordeFout() const;

  private:
    bool faalt(const char* soort, const std::string& pad, std::size_t bytes = 0);
    void neemOp(NaadStap stap);
    std::string padVan(systeem::Bestandshandvat h);

    std::mutex slot_;
    systeem::Schrijfnaad& echt_ = systeem::systeemSchrijfnaad();
    std::map<systeem::Bestandshandvat, std::string> paden_;
    systeem::AndereSchrijfnaad zolang_;
};

inline void OpnameNaad::neemOp(NaadStap stap) {
    std::lock_guard<std::mutex> slot(slot_);
    stappen.push_back(std::move(stap));
}

inline std::string OpnameNaad::padVan(systeem::Bestandshandvat h) {
    std::lock_guard<std::mutex> slot(slot_);
    return paden_[h];
}

inline bool OpnameNaad::faalt(const char* soort, const std::string& pad, std::size_t bytes) {
    neemOp({soort, pad, "", bytes});
    return faalBij == soort;
}

inline Uitkomst<systeem::Bestandshandvat> OpnameNaad::maak(const std::string& pad) {
    if (faalt("maak", pad)) return fout(faalTekst);
    auto h = echt_.maak(pad);
    if (h) {
        std::lock_guard<std::mutex> slot(slot_);
        paden_[*h] = pad;
    }
    return h;
}

inline Uitkomst<void> OpnameNaad::schrijf(systeem::Bestandshandvat h, std::string_view bytes) {
    if (faalt("schrijf", padVan(h), bytes.size())) return fout(faalTekst);
    return echt_.schrijf(h, bytes);
}

inline Uitkomst<void> OpnameNaad::spoel(systeem::Bestandshandvat h) {
    if (faalt("spoel", padVan(h))) return fout(faalTekst);
    return echt_.spoel(h);
}

inline Uitkomst<void> OpnameNaad::sluit(systeem::Bestandshandvat h) {
    const std::string pad = padVan(h);
    {
        std::lock_guard<std::mutex> slot(slot_);
        paden_.erase(h);
    }
    // Een mislukte sluiting sluit het handvat toch; anders lekt de test het.
    auto r = echt_.sluit(h);
    if (faalt("sluit", pad)) return fout(faalTekst);
    return r;
}

inline Uitkomst<void> OpnameNaad::hernoem(const std::string& bron, const std::string& doel) {
    neemOp({"hernoem", bron, doel, 0});
    if (faalBij == "hernoem") return fout(faalTekst);
    return echt_.hernoem(bron, doel);
}

inline void OpnameNaad::spoelMap(const std::string& map) {
    neemOp({"spoelMap", map, "", 0});
    echt_.spoelMap(map);
}

inline std::vector<std::string> OpnameNaad::vervangen() const {
    std::vector<std::string> uit;
    for (const NaadStap& s : stappen)
        if (s.soort == "hernoem") uit.push_back(s.doel);
    return uit;
}

namespace opname {

// Kijkt de stappen van één vervanging na: vanaf het maken van bron tot en met de hernoeming,
// binnen de stappen van de draad die vervangt.
inline std::string nakijken(const std::vector<NaadStap>& alle, std::size_t hernoeming) {
    const std::thread::id draad = alle[hernoeming].draad;
    const std::size_t plek = hernoeming;
    std::vector<NaadStap> stappen;
    for (std::size_t i = 0; i < alle.size(); ++i) {
        if (alle[i].draad != draad) continue;
        if (i == plek) hernoeming = stappen.size();
        stappen.push_back(alle[i]);
    }
    const NaadStap& h = stappen[hernoeming];
    std::size_t begin = hernoeming;
    while (begin > 0 && !(stappen[begin].soort == "maak" && stappen[begin].pad == h.pad)) --begin;
    if (stappen[begin].soort != "maak") return h.doel + ": hernoemd zonder het bestand te maken";
    bool geschreven = false, gespoeld = false, gesloten = false;
    for (std::size_t i = begin + 1; i < hernoeming; ++i) {
        const NaadStap& s = stappen[i];
        if (s.pad != h.pad) continue;
        if (s.soort == "schrijf" && (gespoeld || gesloten))
            return h.doel + ": geschreven na het spoelen of sluiten";
        if (s.soort == "schrijf") geschreven = true;
        if (s.soort == "spoel") gespoeld = geschreven;
        if (s.soort == "sluit") gesloten = true;
        if (s.soort == "sluit" && !gespoeld) return h.doel + ": gesloten voor het spoelen";
    }
    if (!geschreven || !gespoeld || !gesloten)
        return h.doel + ": hernoemd voor het schrijven, spoelen en sluiten klaar waren";
    const bool mapGespoeld = hernoeming + 1 < stappen.size() &&
                             stappen[hernoeming + 1].soort == "spoelMap" &&
                             stappen[hernoeming + 1].pad == systeem::ouderMap(h.doel);
    if (!mapGespoeld) return h.doel + ": de map is na de hernoeming niet gespoeld";
    return std::string();
}

}  // namespace opname

inline std::string OpnameNaad::volgordeFout() const {
    for (std::size_t i = 0; i < stappen.size(); ++i) {
        if (stappen[i].soort != "hernoem") continue;
        std::string f = opname::nakijken(stappen, i);
        if (!f.empty()) return f;
    }
    return std::string();
}

}  // namespace testhulp
