// Eén gebeurtenis van een gestroomd antwoord in het protocol van OpenAI lezen, zonder er een
// JSON-boom van te bouwen: een lang hoofdstuk zijn er duizenden. Alleen wat Inktvonk nodig heeft:
// choices[0].delta.content, choices[0].finish_reason en een fout. Een latere dubbele sleutel wint,
// zoals bij het lezen als object.
#include <nlohmann/json.hpp>

#include "ollama/openai.h"
#include "ollama/sse.h"
#include "ollama/tekstvorm.h"
#include "tekst/utf8.h"

namespace ollama {

namespace {

enum class Veld { Geen, Fout, Object, Bericht, Keuzes, FoutBericht, Delta, Reden, Inhoud };

class StukLezer : public nlohmann::json_sax<nlohmann::json> {
  public:
    std::optional<std::string> inhoud, reden, fout, object, bericht;
    bool foutGezien = false, isObject = false;

    bool key(string_t& k) override {
        wacht_ = Veld::Geen;
        if (diepte_ == 1) {
            if (k == "error") {
                fout.reset();
                foutGezien = false;
                wacht_ = Veld::Fout;
            } else if (k == "object") {
                wis(object, Veld::Object);
            } else if (k == "message") {
                wis(bericht, Veld::Bericht);
            } else if (k == "choices") {
                // Een latere "choices" vervangt de eerdere helemaal.
                inhoud.reset();
                reden.reset();
                wacht_ = Veld::Keuzes;
            }
        } else if (diepte_ == 2 && inFout_ && k == "message") {
            wis(fout, Veld::FoutBericht);
        } else if (diepte_ == 3 && inEerste_) {
            if (k == "delta")
                wis(inhoud, Veld::Delta);
            else if (k == "finish_reason")
                wis(reden, Veld::Reden);
        } else if (diepte_ == 4 && inDelta_ && k == "content") {
            wis(inhoud, Veld::Inhoud);
        }
        return true;
    }
    bool string(string_t& s) override {
        element();
        switch (wacht_) {
            case Veld::Fout:
                foutGezien = true;
                fout = std::move(s);
                break;
            case Veld::FoutBericht:
                fout = std::move(s);
                break;
            case Veld::Object:
                object = std::move(s);
                break;
            case Veld::Bericht:
                bericht = std::move(s);
                break;
            case Veld::Reden:
                reden = std::move(s);
                break;
            case Veld::Inhoud:
                inhoud = std::move(s);
                break;
            default:
                break;
        }
        wacht_ = Veld::Geen;
        return true;
    }
    bool start_object(std::size_t) override {
        if (diepte_ == 0) isObject = true;
        if (wacht_ == Veld::Fout) inFout_ = foutGezien = true;
        if (wacht_ == Veld::Delta) inDelta_ = true;
        if (diepte_ == 2 && inKeuzes_) inEerste_ = ++keuze_ == 0;
        wacht_ = Veld::Geen;
        ++diepte_;
        return true;
    }
    bool end_object() override {
        --diepte_;
        if (diepte_ == 1) inFout_ = false;
        if (diepte_ == 2) inEerste_ = false;
        if (diepte_ == 3) inDelta_ = false;
        return true;
    }
    bool start_array(std::size_t) override {
        element();
        if (wacht_ == Veld::Keuzes && diepte_ == 1) {
            inKeuzes_ = true;
            keuze_ = -1;
        }
        wacht_ = Veld::Geen;
        ++diepte_;
        return true;
    }
    bool end_array() override {
        if (--diepte_ == 1) inKeuzes_ = false;
        return true;
    }
    bool null() override { return waarde(); }
    bool boolean(bool) override { return waarde(); }
    bool number_integer(number_integer_t) override { return waarde(); }
    bool number_unsigned(number_unsigned_t) override { return waarde(); }
    bool number_float(number_float_t, const string_t&) override { return waarde(); }
    bool binary(binary_t&) override { return waarde(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

  private:
    // Een element van choices dat geen object is, telt wel mee: choices[0] is het eerste.
    void element() {
        if (diepte_ == 2 && inKeuzes_) ++keuze_;
    }
    void wis(std::optional<std::string>& veld, Veld v) {
        veld.reset();
        wacht_ = v;
    }
    // Een andere waarde dan tekst: het veld geldt als afwezig ("error": null is geen fout).
    bool waarde() {
        element();
        if (wacht_ == Veld::Fout) foutGezien = false;
        wacht_ = Veld::Geen;
        return true;
    }

    int diepte_ = 0, keuze_ = -1;
    bool inFout_ = false, inKeuzes_ = false, inEerste_ = false, inDelta_ = false;
    Veld wacht_ = Veld::Geen;
};

std::string meldingsZin(const std::optional<std::string>& melding) {
    if (!melding || melding->empty()) return std::string(FOUT_MODELSERVER_ZONDER_UITLEG);
    return metWaarde(MELDING_VAN_MODELSERVER, *melding);
}

// Voegt wat een gebeurtenis zegt bij wat eerder in dezelfde regel stond (alleen bij losse CR's
// kunnen het er meer zijn).
void voegSamen(StroomRegel& uit, StroomRegel r) {
    if (uit.fout) return;
    if (r.fout) {
        uit = std::move(r);
        return;
    }
    if (r.inhoud) uit.inhoud = uit.inhoud.value_or("") + *r.inhoud;
    uit.klaar = uit.klaar || r.klaar;
    uit.afgekapt = uit.afgekapt || r.afgekapt;
}

class OpenAiLezer final : public StroomLezer {
  public:
    StroomRegel regel(std::string_view regel) override {
        StroomRegel uit;
        perSseRegel(regel, [&](std::string_view r) {
            if (auto data = sse_.regel(r)) voegSamen(uit, lees(*data));
        });
        if (sse_.teGroot() && !uit.fout) uit.fout = std::string(FOUT_REGEL_TE_LANG_MODELSERVER);
        return uit;
    }
    StroomRegel einde() override {
        StroomRegel uit;
        if (auto data = sse_.einde()) uit = lees(*data);
        if (!uit.fout && !uit.klaar && !klaar_) uit.fout = std::string(FOUT_AFGEBROKEN_MODELSERVER);
        return uit;
    }
    std::size_t maxRegel() const override { return MAX_SSE_REGEL; }
    std::string_view teLang() const override { return FOUT_REGEL_TE_LANG_MODELSERVER; }

  private:
    StroomRegel lees(std::string_view data) {
        StroomRegel r = leesOpenAiGebeurtenis(data);
        klaar_ = klaar_ || r.klaar;
        return r;
    }

    SseLezer sse_;
    bool klaar_ = false;
};

}  // namespace

StroomRegel leesOpenAiGebeurtenis(std::string_view data) {
    StroomRegel uit;
    std::string_view kern = data;
    while (!kern.empty() && (kern.front() == ' ' || kern.front() == '\t')) kern.remove_prefix(1);
    while (!kern.empty() && (kern.back() == ' ' || kern.back() == '\t' || kern.back() == '\n'))
        kern.remove_suffix(1);
    if (kern == "[DONE]") {
        uit.klaar = true;
        return uit;
    }
    StukLezer lezer;
    if (kern.empty() || !nlohmann::json::sax_parse(kern.begin(), kern.end(), &lezer)) {
        // Ongeldige UTF-8 in een tekst: eerst vervangen, dan nog eens.
        if (kern.empty() || tekst::isGeldigUtf8(kern)) return uit;
        return leesOpenAiGebeurtenis(tekst::maakGeldigUtf8(kern));
    }
    if (!lezer.isObject) return uit;
    if (lezer.foutGezien) {
        uit.fout = meldingsZin(lezer.fout);
        return uit;
    }
    if (lezer.object == "error") {
        uit.fout = meldingsZin(lezer.bericht);
        return uit;
    }
    uit.inhoud = std::move(lezer.inhoud);
    uit.klaar = lezer.reden.has_value();
    uit.afgekapt = lezer.reden == "length";
    return uit;
}

std::unique_ptr<StroomLezer> maakOpenAiLezer() {
    return std::make_unique<OpenAiLezer>();
}

}  // namespace ollama
