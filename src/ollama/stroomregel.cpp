// Eén regel van een gestroomd antwoord lezen, zonder er een JSON-boom van te bouwen: bij een
// lang antwoord zijn het er honderdduizenden. Dezelfde uitkomst als het object lezen en de velden
// opzoeken: de hele regel moet geldige JSON zijn, een latere dubbele sleutel wint.
#include <nlohmann/json.hpp>

#include "ollama/chat.h"
#include "tekst/utf8.h"

namespace ollama {

namespace {

enum class Veld { Geen, Fout, Bericht, Inhoud, Klaar, Reden };

class RegelLezer : public nlohmann::json_sax<nlohmann::json> {
  public:
    std::optional<std::string> fout, inhoud, reden;
    bool klaar = false;
    bool isObject = false;

    bool key(string_t& k) override {
        wacht_ = Veld::Geen;
        if (diepte_ == 1) {
            if (k == "error")
                wis(fout, Veld::Fout);
            else if (k == "message")
                wis(inhoud, Veld::Bericht);
            else if (k == "done")
                klaar = false, wacht_ = Veld::Klaar;
            else if (k == "done_reason")
                wis(reden, Veld::Reden);
        } else if (diepte_ == 2 && inBericht_ && k == "content") {
            wis(inhoud, Veld::Inhoud);
        }
        return true;
    }
    bool string(string_t& s) override {
        if (wacht_ == Veld::Fout)
            fout = std::move(s);
        else if (wacht_ == Veld::Inhoud)
            inhoud = std::move(s);
        else if (wacht_ == Veld::Reden)
            reden = std::move(s);
        wacht_ = Veld::Geen;
        return true;
    }
    bool boolean(bool b) override {
        if (wacht_ == Veld::Klaar) klaar = b;
        wacht_ = Veld::Geen;
        return true;
    }
    bool start_object(std::size_t) override {
        if (diepte_ == 0) isObject = true;
        if (wacht_ == Veld::Bericht) inBericht_ = true;
        wacht_ = Veld::Geen;
        ++diepte_;
        return true;
    }
    bool end_object() override {
        if (--diepte_ == 1) inBericht_ = false;
        return true;
    }
    bool start_array(std::size_t) override {
        wacht_ = Veld::Geen;
        ++diepte_;
        return true;
    }
    bool end_array() override {
        --diepte_;
        return true;
    }
    bool null() override { return waarde(); }
    bool number_integer(number_integer_t) override { return waarde(); }
    bool number_unsigned(number_unsigned_t) override { return waarde(); }
    bool number_float(number_float_t, const string_t&) override { return waarde(); }
    bool binary(binary_t&) override { return waarde(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

  private:
    void wis(std::optional<std::string>& veld, Veld v) {
        veld.reset();
        wacht_ = v;
    }
    bool waarde() {
        wacht_ = Veld::Geen;
        return true;
    }

    int diepte_ = 0;
    bool inBericht_ = false;
    Veld wacht_ = Veld::Geen;
};

bool isJsonWit(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Bijsnijden met Unicode-witruimte; de gewone regel ({...} met een regelopvoer) snel.
std::string_view kern(std::string_view regel) {
    while (!regel.empty() && isJsonWit(regel.front())) regel.remove_prefix(1);
    while (!regel.empty() && isJsonWit(regel.back())) regel.remove_suffix(1);
    if (!regel.empty() && regel.front() == '{' && regel.back() == '}') return regel;
    return tekst::bijgesneden(regel);
}

}  // namespace

StroomRegel leesStroomRegel(std::string_view regel) {
    StroomRegel uit;
    RegelLezer lezer;
    std::string_view k = kern(regel);
    if (k.empty()) return uit;
    if (!nlohmann::json::sax_parse(k.begin(), k.end(), &lezer)) {
        // Ongeldige UTF-8 in een tekst: eerst vervangen, dan nog eens.
        if (tekst::isGeldigUtf8(regel)) return uit;
        std::string geldig = tekst::maakGeldigUtf8(regel);
        return leesStroomRegel(geldig);
    }
    if (!lezer.isObject) return uit;
    if (lezer.fout) {
        uit.fout = metWaarde(MELDING_VAN_OLLAMA, *lezer.fout);
        return uit;
    }
    uit.inhoud = std::move(lezer.inhoud);
    uit.klaar = lezer.klaar;
    uit.afgekapt = lezer.klaar && lezer.reden == "length";
    return uit;
}

}  // namespace ollama
