#include "ollama/chat.h"

#include <cstring>
#include <thread>

#include "gegevens/json.h"
#include "ollama/sleutel.h"
#include "tekst/utf8.h"

namespace ollama {

using gegevens::Json;

namespace {

bool bevat(std::string_view tekst, std::string_view stuk) {
    return tekst.find(stuk) != std::string_view::npos;
}

// Legt de uitkomst van de werkdraad vast, tenzij er gestopt is: een gestopt verzoek legt niets
// meer vast.
void legVast(ChatGedeeld& g, const Protocol& p, const std::optional<std::string>& ruw) {
    werkBij(g, [&](ChatToestand& t) {
        if (ruw)
            t.fout = p.gebruikersFout(*ruw, t.gestart);
        else
            t.klaar = true;
    });
}

// Voegt wat een regel zegt toe aan de toestand; geeft een fout als de regel er een is.
std::optional<std::string> verwerk(ChatGedeeld& g, StroomRegel r) {
    if (r.fout) return r.fout;
    Wekker w;
    {
        std::lock_guard<std::mutex> slot(g.slot);
        if (r.inhoud) {
            if (g.toestand.tekst.size() + r.inhoud->size() > MAX_ANTWOORD)
                return std::string(FOUT_LICHAAM_TE_GROOT);
            g.toestand.tekst += *r.inhoud;
            if (!r.inhoud->empty()) g.toestand.eersteToken = true;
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
struct Opdracht {
    const Protocol* protocol;
    std::string model, lichaam, adres;
    std::string sleutel;  // bewaard (beschermd); pas op de werkdraad gelezen
    int leestijd;
};

std::optional<std::string> vraag(ChatGedeeld& g, const Opdracht& o) {
    // Een sleutel die hier niet te lezen is, gaat niet als lege kop mee: dan gaat er niets weg.
    auto sleutel = leesSleutel(o.sleutel);
    if (!sleutel) return sleutel.error();
    auto antwoord =
        verstuur("POST", o.protocol->chatPad(), o.lichaam, o.leestijd, &g.vak, o.adres, *sleutel);
    if (!antwoord) return antwoord.error();
    if (antwoord->status != 200) {
        auto tekst = leesAlles(*antwoord);
        StatusFout f = o.protocol->statusFout(antwoord->status, tekst ? *tekst : std::string());
        if (f.modelOntbreekt) {
            std::lock_guard<std::mutex> slot(g.slot);
            g.toestand.ontbrekendModel = o.model;
        }
        return f.zin;
    }
    {
        std::lock_guard<std::mutex> slot(g.slot);
        g.toestand.gestart = true;
    }
    return leesStroom(g, *antwoord, *o.protocol);
}

// Niets mag de draad uit: een onverwachte fout wordt een mislukt verzoek, geen afgebroken
// programma.
void werkdraad(std::shared_ptr<ChatGedeeld> g, Opdracht o) {
    try {
        legVast(*g, *o.protocol, vraag(*g, o));
    } catch (...) {
        try {
            werkBij(*g, [&](ChatToestand& t) { t.fout = std::string(o.protocol->interneFout()); });
        } catch (...) {
        }
    }
    g->afgelopen.store(true);
}

}  // namespace

std::optional<std::string> leesStroom(ChatGedeeld& g, Antwoord& a, const Protocol& p) {
    std::unique_ptr<StroomLezer> lezer = p.stroomLezer();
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
            regelFout =
                verwerk(g, lezer->regel(std::string_view(wachtend).substr(begin, eind - begin)));
            if (regelFout) return false;
            begin = eind;
            lf = static_cast<const char*>(
                std::memchr(wachtend.data() + begin, '\n', wachtend.size() - begin));
        }
        wachtend.erase(0, begin);
        if (wachtend.size() > lezer->maxRegel()) {
            regelFout.emplace(lezer->teLang());
            return false;
        }
        return true;
    });
    if (!gelezen) return gelezen.error();
    if (regelFout) return regelFout;
    if (g.stop.load()) return std::nullopt;
    if (!wachtend.empty())
        if (auto f = verwerk(g, lezer->regel(wachtend))) return f;
    return verwerk(g, lezer->einde());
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
    Server server;
    server.adres = adres;
    return startGesprek(server,
                        {std::string(model), systeem, gebruiker, numPredict, temperatuur, json});
}

// Alleen een server die het protocol van OpenAI spreekt, krijgt de sleutel.
ChatTaak startGesprek(const Server& server, const ChatVraag& vraag) {
    const Protocol& protocol = protocolVoor(server.soort);
    ChatTaak taak{std::make_shared<ChatGedeeld>()};
    taak.gedeeld->toestand.begin = std::chrono::steady_clock::now();
    try {
        std::thread(werkdraad, taak.gedeeld,
                    Opdracht{&protocol, vraag.model, protocol.chatLichaam(vraag), server.adres,
                             server.soort == ServerSoort::OpenAI ? server.sleutel : std::string(),
                             protocol.chatLeestijd(vraag)})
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
    taak.stop();
}

void zetWekker(const ChatTaak& taak, Wekker wekker) {
    taak.zetWekker(std::move(wekker));
}

bool laadmeldingNodig(std::chrono::steady_clock::time_point begin,
                      std::chrono::steady_clock::time_point nu, bool eersteToken) {
    return !eersteToken && nu - begin >= std::chrono::seconds(LAADMELDING_NA_SECONDEN);
}

std::string meldingIn(std::string_view lichaam) {
    Json j = Json::parse(lichaam.begin(), lichaam.end(), nullptr, false);
    if (!j.is_object()) return {};
    auto f = j.find("error");
    return f != j.end() && f->is_string() ? f->get<std::string>() : std::string();
}

std::string statusFout(std::uint32_t status, std::string_view lichaam) {
    std::string zin;
    if (status == 404)
        zin = FOUT_NIET_GEDOWNLOAD;
    else if (status >= 500)
        zin = FOUT_MODEL_KAN_NIET_DRAAIEN;
    else
        zin = FOUT_SCHRIJVEN_MISLUKT;
    std::string melding = meldingIn(lichaam);
    if (!melding.empty()) zin += "\r\n\r\n" + metWaarde(MELDING_VAN_OLLAMA, melding);
    return zin;
}

bool modelOntbreekt(std::uint32_t status, std::string_view lichaam) {
    return status == 404 && bevat(meldingIn(lichaam), "not found");
}

std::string gebruikersFout(std::string_view ruw, bool gestart) {
    // Alleen een adres uit de instellingen kan onleesbaar zijn; "adres" alleen zegt de schrijver
    // niets.
    if (ruw == FOUT_ADRES) return std::string(FOUT_ADRES_INSTELLING);
    if (bevat(ruw, "geen verbinding")) return std::string(FOUT_GEEN_VERBINDING_GEBRUIKER);
    if (!gestart && bevat(ruw, "10054")) return std::string(FOUT_GEEN_VERBINDING_GEBRUIKER);
    // Geen enkel antwoord binnen de leestijd: een Nederlandse zin, geen tekst van het systeem.
    if (!gestart && bevat(ruw, "10060")) return std::string(FOUT_TE_LANG_GEEN_ANTWOORD);
    if (!gestart || bevat(ruw, "Ollama")) return std::string(ruw);
    return metWaarde(FOUT_ONDERBROKEN, ruw);
}

}  // namespace ollama
