#include "spelling/woordenboek.h"

#include <hunspell/hunspell.hxx>

#include <algorithm>
#include <system_error>
#include <thread>

#include "systeem/systeem.h"

namespace spelling {

struct Woordenboek::Exemplaar {
    std::mutex slot;
    std::unique_ptr<Hunspell> hunspell;
};

namespace {

// Hunspell telt bij het maken en opruimen van een exemplaar een gedeelde tekentabel op en af,
// zonder slot; twee exemplaren mogen dus niet tegelijk gemaakt of opgeruimd worden.
std::mutex& maakSlot() {
    static std::mutex slot;
    return slot;
}

void ruimOp(std::unique_ptr<Hunspell>& h) {
    std::lock_guard<std::mutex> lk(maakSlot());
    h.reset();
}

// Een woord dat in elk Nederlands woordenboek staat: zo blijkt dat beide bestanden gelezen zijn.
constexpr const char* PROEFWOORD = "huis";

Uitkomst<std::unique_ptr<Hunspell>> maakHunspell(const WoordenboekBestanden& b) {
    for (const std::string* pad : {&b.aff, &b.dic})
        if (!systeem::isGewoonBestand(*pad))
            return fout("Het woordenboekbestand " + *pad + " ontbreekt.");
    std::unique_ptr<Hunspell> h;
    try {
        std::lock_guard<std::mutex> lk(maakSlot());
        h = std::make_unique<Hunspell>(b.aff.c_str(), b.dic.c_str());
    } catch (const std::exception&) {
        return fout("Er was niet genoeg geheugen om het woordenboek te laden.");
    }
    // Hunspell meldt een bestand dat het niet kan lezen niet; een woordenboek zonder regels of
    // woorden kent dan geen enkel woord.
    if (h->get_dict_encoding() != "UTF-8" || !h->spell(PROEFWOORD)) {
        ruimOp(h);
        return fout("Het woordenboek is onvolledig of beschadigd.");
    }
    return h;
}

std::vector<std::string> eerste(std::vector<std::string> v) {
    if (v.size() > MAX_VOORSTELLEN) v.resize(MAX_VOORSTELLEN);
    return v;
}

}  // namespace

Woordenboek::Woordenboek(WoordenboekBestanden bestanden) : bestanden_(std::move(bestanden)) {}

Woordenboek::~Woordenboek() {
    for (auto& e : exemplaren_) ruimOp(e->hunspell);
}

Uitkomst<std::unique_ptr<Woordenboek>> Woordenboek::laad(const WoordenboekBestanden& bestanden) {
    auto h = maakHunspell(bestanden);
    if (!h) return fout(h.error());
    std::unique_ptr<Woordenboek> w(new Woordenboek(bestanden));
    w->exemplaren_.push_back(std::make_unique<Exemplaar>());
    w->exemplaren_.back()->hunspell = std::move(*h);
    return w;
}

bool Woordenboek::kent(const std::string& woord) {
    Exemplaar& e = *exemplaren_.front();
    std::lock_guard<std::mutex> lk(e.slot);
    return e.hunspell->spell(woord);
}

std::vector<std::string> Woordenboek::voorstellen(const std::string& woord) {
    Exemplaar& e = *exemplaren_.front();
    std::lock_guard<std::mutex> lk(e.slot);
    return eerste(e.hunspell->suggest(woord));
}

// Het exemplaar met nummer i, zo nodig nu geladen; lukt dat niet, dan het eerste.
Woordenboek::Exemplaar& Woordenboek::extraExemplaar(std::size_t i) {
    std::lock_guard<std::mutex> lk(lijstSlot_);
    while (exemplaren_.size() <= i) {
        auto h = maakHunspell(bestanden_);
        if (!h) return *exemplaren_.front();
        exemplaren_.push_back(std::make_unique<Exemplaar>());
        exemplaren_.back()->hunspell = std::move(*h);
    }
    return *exemplaren_[i];
}

std::vector<std::vector<std::string>> Woordenboek::voorstellenVoor(
    const std::vector<std::string>& woorden, std::size_t draden, const std::atomic<bool>* stop,
    const std::function<void(std::size_t)>& klaar) {
    std::vector<std::vector<std::string>> uit(woorden.size());
    draden = std::clamp<std::size_t>(draden, 1, std::max<std::size_t>(woorden.size(), 1));
    std::vector<Exemplaar*> gebruikt{exemplaren_.front().get()};
    for (std::size_t i = 1; i < draden; ++i) gebruikt.push_back(&extraExemplaar(i));

    std::atomic<std::size_t> volgende{0};
    std::mutex meldSlot;
    std::size_t af = 0;
    auto werk = [&](Exemplaar& e) {
        for (;;) {
            const std::size_t k = volgende.fetch_add(1);
            if (k >= woorden.size() || (stop && stop->load())) return;
            try {
                std::lock_guard<std::mutex> lk(e.slot);
                uit[k] = eerste(e.hunspell->suggest(woorden[k]));
            } catch (...) {
                // Zonder geheugen voor de voorstellen blijft dit woord zonder voorstel.
            }
            std::lock_guard<std::mutex> lk(meldSlot);
            ++af;
            if (klaar) klaar(af);
        }
    };
    std::vector<std::thread> extra;
    for (std::size_t i = 1; i < gebruikt.size(); ++i) {
        if (gebruikt[i] == gebruikt[0]) continue;
        try {
            extra.emplace_back(werk, std::ref(*gebruikt[i]));
        } catch (const std::system_error&) {
            // Geen draad erbij: de draad die vraagt, doet de rest zelf.
        }
    }
    werk(*gebruikt[0]);
    for (std::thread& t : extra) t.join();
    return uit;
}

}  // namespace spelling
