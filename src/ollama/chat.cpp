#include "ollama/chat.h"

#include <cstring>
#include <thread>

#include "gegevens/json.h"
#include "tekst/utf8.h"

namespace ollama {

using gegevens::Json;

std::string metWaarde(std::string_view sjabloon, std::string_view waarde) {
    std::string uit(sjabloon);
    auto plek = uit.find("{}");
    if (plek != std::string::npos) uit.replace(plek, 2, waarde);
    return uit;
}

namespace {

bool bevat(std::string_view tekst, std::string_view stuk) {
    return tekst.find(stuk) != std::string_view::npos;
}

// Onder het slot: de wekker, als de toestand nu af is en er nog niet gewekt is. Een gestopt
// verzoek wekt niemand meer; het venster volgt het dan niet meer.
Wekker wekkerAlsAf(ChatGedeeld& g) {
    const bool af = g.toestand.klaar || g.toestand.fout;
    if (!af || g.gewekt || !g.wekker || g.stop.load()) return {};
    g.gewekt = true;
    return g.wekker;
}

// Buiten het slot. Een wekker die faalt, kost alleen snelheid: de timer vindt het antwoord ook.
void wek(const Wekker& w) noexcept {
    try {
        if (w) w();
    } catch (...) {
    }
}

// Legt de uitkomst van de werkdraad vast, tenzij er gestopt is: een gestopt verzoek legt niets
// meer vast.
void legVast(ChatGedeeld& g, const std::optional<std::string>& ruw) {
    Wekker w;
    {
        std::lock_guard<std::mutex> slot(g.slot);
        if (g.stop.load()) return;
        if (ruw)
            g.toestand.fout = gebruikersFout(*ruw, g.toestand.gestart);
        else
            g.toestand.klaar = true;
        w = wekkerAlsAf(g);
    }
    wek(w);
}

// Voegt wat een regel zegt toe aan de toestand; geeft een fout als de regel er een is.
std::optional<std::string> verwerkRegel(ChatGedeeld& g, std::string_view bytes) {
    StroomRegel r = leesStroomRegel(bytes);
    if (r.fout) return r.fout;
    Wekker w;
    {
        std::lock_guard<std::mutex> slot(g.slot);
        if (r.inhoud) {
            if (g.toestand.tekst.size() + r.inhoud->size() > MAX_ANTWOORD)
                return std::string(FOUT_LICHAAM_TE_GROOT);
            g.toestand.tekst += *r.inhoud;
        }
        if (r.klaar) {
            g.toestand.klaar = true;
            if (r.afgekapt) g.toestand.afgekapt = true;
        }
        // De laatste regel maakt het antwoord compleet; de verbinding gaat daarna nog dicht,
        // maar daar hoeft het venster niet op te wachten.
        w = wekkerAlsAf(g);
    }
    wek(w);
    return std::nullopt;
}

// Het verzoek zelf; de verbinding is dicht als dit terugkeert. Geeft de ruwe fout, als die er is.
std::optional<std::string> vraag(ChatGedeeld& g, const std::string& lichaam,
                                 const std::string& adres) {
    auto antwoord = verstuur("POST", "/api/chat", lichaam, CHAT_LEESTIJD_SECONDEN, &g.vak, adres);
    if (!antwoord) return antwoord.error();
    if (antwoord->status != 200) {
        auto tekst = leesAlles(*antwoord);
        return statusFout(antwoord->status, tekst ? *tekst : std::string());
    }
    {
        std::lock_guard<std::mutex> slot(g.slot);
        g.toestand.gestart = true;
    }
    return leesStroom(g, *antwoord);
}

// Niets mag de draad uit: een onverwachte fout wordt een mislukt verzoek, geen afgebroken
// programma.
void werkdraad(std::shared_ptr<ChatGedeeld> g, std::string lichaam, std::string adres) {
    try {
        legVast(*g, vraag(*g, lichaam, adres));
    } catch (...) {
        Wekker w;
        try {
            std::lock_guard<std::mutex> slot(g->slot);
            if (!g->stop.load()) g->toestand.fout = std::string(FOUT_INTERN);
            w = wekkerAlsAf(*g);
        } catch (...) {
        }
        wek(w);
    }
    g->afgelopen.store(true);
}

}  // namespace

std::optional<std::string> leesStroom(ChatGedeeld& g, Antwoord& a) {
    std::string wachtend;
    std::optional<std::string> regelFout;
    auto gelezen = leesBlokken(a, [&](std::string_view blok) {
        if (g.stop.load()) return false;
        std::size_t oud = wachtend.size();
        wachtend.append(blok);
        std::size_t begin = 0;
        // Pas zoeken vanaf het nieuwe blok: het oude stuk had geen regelopvoer.
        const char* lf = static_cast<const char*>(
            std::memchr(wachtend.data() + oud, '\n', wachtend.size() - oud));
        while (lf) {
            std::size_t eind = static_cast<std::size_t>(lf - wachtend.data()) + 1;
            regelFout = verwerkRegel(g, std::string_view(wachtend).substr(begin, eind - begin));
            if (regelFout) return false;
            begin = eind;
            lf = static_cast<const char*>(
                std::memchr(wachtend.data() + begin, '\n', wachtend.size() - begin));
        }
        wachtend.erase(0, begin);
        if (wachtend.size() > MAX_ANTWOORD) {
            regelFout.emplace(FOUT_LICHAAM_TE_GROOT);
            return false;
        }
        return true;
    });
    if (!gelezen) return gelezen.error();
    if (regelFout) return regelFout;
    if (!wachtend.empty() && !g.stop.load()) return verwerkRegel(g, wachtend);
    return std::nullopt;
}

ChatToestand ChatTaak::lees() const {
    std::lock_guard<std::mutex> slot(gedeeld->slot);
    return gedeeld->toestand;
}

bool ChatTaak::afgelopen() const {
    return gedeeld->afgelopen.load();
}

std::string chatLichaam(std::string_view model, std::string_view systeem,
                        std::string_view gebruiker, std::int64_t numPredict, double temperatuur,
                        bool json) {
    Json lichaam = Json::object();
    lichaam["model"] = model;
    lichaam["stream"] = !json;
    lichaam["keep_alive"] = "30m";
    lichaam["messages"] = Json::array({Json{{"role", "system"}, {"content", systeem}},
                                       Json{{"role", "user"}, {"content", gebruiker}}});
    lichaam["options"] = Json{
        {"num_ctx", CONTEXT_GROOTTE}, {"num_predict", numPredict}, {"temperature", temperatuur}};
    if (json) lichaam["format"] = "json";
    return lichaam.dump(-1, ' ', false, Json::error_handler_t::replace);
}

ChatTaak startGesprek(std::string_view model, std::string_view systeem, std::string_view gebruiker,
                      std::int64_t numPredict, double temperatuur, bool json,
                      std::string_view adres) {
    ChatTaak taak{std::make_shared<ChatGedeeld>()};
    try {
        std::thread(werkdraad, taak.gedeeld,
                    chatLichaam(model, systeem, gebruiker, numPredict, temperatuur, json),
                    std::string(adres))
            .detach();
    } catch (...) {
        // Geen draad (of geen geheugen voor het lichaam): het verzoek is meteen mislukt.
        std::lock_guard<std::mutex> slot(taak.gedeeld->slot);
        taak.gedeeld->toestand.fout = std::string(FOUT_SCHRIJVEN_MISLUKT);
        taak.gedeeld->afgelopen.store(true);
    }
    return taak;
}

void stopVerzoek(const ChatTaak& taak) {
    taak.gedeeld->stop.store(true);
    taak.gedeeld->vak.sluitAf();
}

// Is het antwoord er al (of de fout), dan wekt hij meteen; anders wekt de werkdraad één keer,
// zodra het compleet of mislukt is.
void zetWekker(const ChatTaak& taak, Wekker wekker) {
    ChatGedeeld& g = *taak.gedeeld;
    Wekker w;
    {
        std::lock_guard<std::mutex> slot(g.slot);
        g.wekker = std::move(wekker);
        w = wekkerAlsAf(g);
    }
    wek(w);
}

std::string statusFout(std::uint32_t status, std::string_view lichaam) {
    std::string zin;
    if (status == 404)
        zin = FOUT_NIET_GEDOWNLOAD;
    else if (status >= 500)
        zin = FOUT_MODEL_KAN_NIET_DRAAIEN;
    else
        zin = FOUT_SCHRIJVEN_MISLUKT;
    Json j = Json::parse(lichaam.begin(), lichaam.end(), nullptr, false);
    if (j.is_object()) {
        auto f = j.find("error");
        if (f != j.end() && f->is_string() && !f->get_ref<const std::string&>().empty())
            zin += "\r\n\r\n" + metWaarde(MELDING_VAN_OLLAMA, f->get_ref<const std::string&>());
    }
    return zin;
}

std::string gebruikersFout(std::string_view ruw, bool gestart) {
    if (bevat(ruw, "geen verbinding")) return std::string(FOUT_GEEN_VERBINDING_GEBRUIKER);
    if (!gestart && bevat(ruw, "10054")) return std::string(FOUT_GEEN_VERBINDING_GEBRUIKER);
    if (!gestart || bevat(ruw, "Ollama")) return std::string(ruw);
    return metWaarde(FOUT_ONDERBROKEN, ruw);
}

}  // namespace ollama
