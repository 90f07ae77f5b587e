// De nagebootste server downloadt en verwijdert modellen zoals Ollama: /api/pull met een
// voortgangsregel per stukje van elk deel en "success" aan het eind, /api/delete met 200 of 404.
// Wat van een download binnen was toen de verbinding wegviel, blijft bewaard; de volgende keer
// gaat hij daar verder.
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>

#include "nepollama/lijnen.h"
#include "nepollama/nepollama.h"

namespace nepollama {

using gegevens::Json;

namespace {

// Read in both directions: naarJson looks up the name for a value, pullUitJson the value for a
// name. A PullStoring without a row here would be written as "geen" and could not be read back.
constexpr std::pair<PullStoring, const char*> STORING_NAMEN[] = {
    {PullStoring::Geen, "geen"},
    {PullStoring::SchijfVol, "schijfvol"},
    {PullStoring::Verbroken, "verbroken"},
};

// send may accept only part of the bytes, so the loop cuts off what was taken and offers the rest.
// An interrupted call is repeated; any other failure gives false, and the callers then stop
// sending. MSG_NOSIGNAL keeps a client that hung up from ending the whole process with SIGPIPE.
bool stuurAlles(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool stuurRegel(int fd, const std::string& regel) {
    return stuurAlles(fd, alsChunk(regel));
}

// The chunk of length zero is the regular end of a chunked body. A client that never receives it
// knows the answer was cut short, which is how stuurPull imitates a lost connection.
void sluitStroom(int fd) {
    stuurAlles(fd, "0\r\n\r\n");
}

std::uint64_t somVan(const std::vector<std::uint64_t>& delen) {
    std::uint64_t som = 0;
    for (std::uint64_t d : delen) som += d;
    return som;
}

}  // namespace

// The 8'500 taken off the first part equals the two small parts together, so each gemma3 and
// llama3 total is round: 814'991'500 + 8'000 + 500 = 815'000'000. For klein:test the sum is
// 2'001'000.
std::vector<ModelInBibliotheek> PullOpties::standaardBibliotheek() {
    // Het grote deel is het model, daarna de kleine delen (sjabloon, licentie, parameters).
    return {{"gemma3:1b", {815'000'000 - 8'500, 8'000, 500}},
            {"gemma3:4b", {3'300'000'000 - 8'500, 8'000, 500}},
            {"gemma3:12b", {8'100'000'000 - 8'500, 8'000, 500}},
            {"gemma3:27b", {17'000'000'000 - 8'500, 8'000, 500}},
            {"llama3:8b", {4'700'000'000 - 8'500, 8'000, 500}},
            {"klein:test", {2'000'000, 1'000}}};
}

Json naarJson(const PullOpties& p) {
    Json bibliotheek = Json::array();
    for (const ModelInBibliotheek& m : p.bibliotheek)
        bibliotheek.push_back(Json{{"naam", m.naam}, {"delen", m.delen}});
    const char* storing = "geen";
    for (auto [s, naam] : STORING_NAMEN)
        if (s == p.storing) storing = naam;
    return Json{{"bibliotheek", bibliotheek},
                {"bytesPerSeconde", p.bytesPerSeconde},
                {"regelsPerDeel", p.regelsPerDeel},
                {"storing", storing},
                {"storingNaProcent", p.storingNaProcent}};
}

// A field that is absent or of the wrong type keeps its default from PullOpties, so a partial
// object is enough.
PullOpties pullUitJson(const Json& j) {
    PullOpties p;
    if (!j.is_object()) return p;
    if (auto b = j.find("bibliotheek"); b != j.end() && b->is_array()) {
        // A given list replaces the standard library instead of adding to it; an empty array
        // therefore leaves no model to download.
        p.bibliotheek.clear();
        for (const Json& m : *b) {
            if (!m.is_object() || !m.contains("naam") || !m["naam"].is_string()) continue;
            ModelInBibliotheek model{m["naam"].get<std::string>(), {}};
            // Values that are not unsigned numbers are skipped one by one. A model without usable
            // parts stays in the library, and its download goes straight to the closing status
            // lines.
            if (m.contains("delen") && m["delen"].is_array())
                for (const Json& d : m["delen"])
                    if (d.is_number_unsigned()) model.delen.push_back(d.get<std::uint64_t>());
            p.bibliotheek.push_back(std::move(model));
        }
    }
    if (auto w = j.find("bytesPerSeconde"); w != j.end() && w->is_number_unsigned())
        p.bytesPerSeconde = w->get<std::uint64_t>();
    // The minimum of 1 matters because stuurPull divides the size of a part by this number.
    if (auto w = j.find("regelsPerDeel"); w != j.end() && w->is_number_integer())
        p.regelsPerDeel = std::max(1, w->get<int>());
    if (auto w = j.find("storing"); w != j.end() && w->is_string())
        for (auto [s, naam] : STORING_NAMEN)
            if (*w == naam) p.storing = s;
    if (auto w = j.find("storingNaProcent"); w != j.end() && w->is_number_integer())
        p.storingNaProcent = w->get<int>();
    return p;
}

void NepOllama::stuurPull(int fd, const Json& vraag) {
    const std::string model = vraag.value("model", "");
    PullOpties p;
    std::uint64_t al;
    {
        // The options are copied under the lock, so the slow download below runs without holding
        // it and keeps the same settings to its end. The iterator gevonden points into this copy.
        std::lock_guard<std::mutex> slot(mutex_);
        p = opties_.pull;
        al = binnen_[model];
    }
    auto gevonden = std::find_if(p.bibliotheek.begin(), p.bibliotheek.end(),
                                 [&](const ModelInBibliotheek& m) { return m.naam == model; });
    if (!stuurAlles(fd, stroomKop(true)) || !stuurRegel(fd, pullStatusRegel("pulling manifest")))
        return;
    // The response head has already gone out here, so an unknown model can only be reported as an
    // error line inside the stream.
    if (gevonden == p.bibliotheek.end()) {
        if (stuurRegel(fd, foutRegel("pull model manifest: file does not exist"))) sluitStroom(fd);
        return;
    }
    const std::uint64_t totaal = somVan(gevonden->delen);
    // Dividing first keeps the product small but rounds down: at 50 percent, 2'001'000 gives
    // 20'010 * 50 = 1'000'500.
    const std::uint64_t storingBij = totaal / 100 * static_cast<std::uint64_t>(p.storingNaProcent);
    std::uint64_t ervoor = 0;  // de delen voor dit deel samen
    for (std::size_t n = 0; n < gevonden->delen.size(); ++n) {
        const std::uint64_t deel = gevonden->delen[n];
        const std::string digest = digestVan(model, n);
        // At least one byte per step, otherwise a part smaller than regelsPerDeel would give a
        // step of 0 and the loop would never end.
        const std::uint64_t stap = std::max<std::uint64_t>(deel / p.regelsPerDeel, 1);
        // al counts over all parts together, so the bytes of earlier parts are taken off first.
        // With al = 2'000'400 for klein:test, the first part is complete and skips the loop, and
        // the second starts at 400 of 1'000.
        std::uint64_t gedaan = al > ervoor ? std::min(al - ervoor, deel) : 0;
        if (!stuurRegel(fd, pullDeelRegel(digest, deel, gedaan))) return;
        while (gedaan < deel) {
            std::uint64_t erbij = std::min(stap, deel - gedaan);
            // The waiting time is in milliseconds: 100'000 bytes at 1'000'000 per second takes
            // 100. A speed of 0 means no waiting at all.
            if (p.bytesPerSeconde > 0 && !wacht(static_cast<int>(erbij * 1000 / p.bytesPerSeconde)))
                return;
            gedaan += erbij;
            {
                // Saved before anything is sent about this step, so the bytes still count when the
                // send below fails.
                std::lock_guard<std::mutex> slot(mutex_);
                binnen_[model] = ervoor + gedaan;
            }
            // A full disk ends with an error line and a proper end of the stream; Verbroken
            // returns without either.
            if (p.storing != PullStoring::Geen && ervoor + gedaan >= storingBij) {
                if (p.storing == PullStoring::SchijfVol &&
                    stuurRegel(fd,
                               foutRegel("write /root/.ollama/models/blobs/sha256-" +
                                         digest.substr(7) + "-partial: no space left on device")))
                    sluitStroom(fd);
                return;
            }
            // Een client die de verbinding sloot, krijgt niets meer; wat binnen is, blijft.
            if (!stuurRegel(fd, pullDeelRegel(digest, deel, gedaan))) return;
        }
        ervoor += deel;
    }
    for (const char* status :
         {"verifying sha256 digest", "writing manifest", "removing any unused layers", "success"})
        if (!stuurRegel(fd, pullStatusRegel(status))) return;
    {
        // The model enters the list before the closing chunk, so a client that reads the stream to
        // its end will find it there. The search prevents a second entry when the model was
        // already present.
        std::lock_guard<std::mutex> slot(mutex_);
        binnen_.erase(model);
        if (std::find(opties_.modellen.begin(), opties_.modellen.end(), model) ==
            opties_.modellen.end())
            opties_.modellen.push_back(model);
    }
    sluitStroom(fd);
}

void NepOllama::verwijder(int fd, const Json& vraag) {
    const std::string model = vraag.value("model", "");
    bool gevonden;
    {
        // Only the lookup and removal happen under the lock; the answer is sent afterwards, so a
        // slow client does not hold up other requests.
        std::lock_guard<std::mutex> slot(mutex_);
        auto it = std::find(opties_.modellen.begin(), opties_.modellen.end(), model);
        gevonden = it != opties_.modellen.end();
        if (gevonden) opties_.modellen.erase(it);
    }
    if (!gevonden) {
        stuurAlles(fd, foutAntwoord(404, "model '" + model + "' not found"));
        return;
    }
    stuurAlles(fd, "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
}

}  // namespace nepollama
