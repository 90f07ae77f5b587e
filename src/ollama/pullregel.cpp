// De voortgangsregels van een download lezen en optellen. Een model van enkele gigabytes geeft
// tienduizenden regels, dus zonder een JSON-boom per regel; wel met dezelfde uitkomst: de hele
// regel moet geldige JSON zijn en een latere dubbele sleutel wint.
#include <nlohmann/json.hpp>

#include <algorithm>

#include "ollama/download.h"
#include "tekst/utf8.h"

namespace ollama {

namespace {

enum class Veld { Geen, Fout, Status, Digest, Totaal, Gedaan };

class PullLezer : public nlohmann::json_sax<nlohmann::json> {
  public:
    PullRegel regel;
    bool isObject = false;

    bool key(string_t& k) override {
        wacht_ = Veld::Geen;
        if (diepte_ != 1) return true;
        if (k == "error")
            wacht_ = Veld::Fout, regel.fout.reset();
        else if (k == "status")
            wacht_ = Veld::Status, regel.status.clear();
        else if (k == "digest")
            wacht_ = Veld::Digest, regel.digest.clear();
        else if (k == "total")
            wacht_ = Veld::Totaal, regel.totaal.reset();
        else if (k == "completed")
            wacht_ = Veld::Gedaan, regel.gedaan.reset();
        return true;
    }
    bool string(string_t& s) override {
        if (wacht_ == Veld::Fout)
            regel.fout = std::move(s);
        else if (wacht_ == Veld::Status)
            regel.status = std::move(s);
        else if (wacht_ == Veld::Digest)
            regel.digest = s.substr(0, MAX_DIGEST);
        return waarde();
    }
    bool number_unsigned(number_unsigned_t n) override {
        if (n <= MAX_LAAGGROOTTE) {
            if (wacht_ == Veld::Totaal) regel.totaal = n;
            if (wacht_ == Veld::Gedaan) regel.gedaan = n;
        }
        return waarde();
    }
    bool start_object(std::size_t) override {
        if (diepte_ == 0) isObject = true;
        wacht_ = Veld::Geen;
        ++diepte_;
        return true;
    }
    bool end_object() override {
        --diepte_;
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
    bool boolean(bool) override { return waarde(); }
    bool null() override { return waarde(); }
    bool number_integer(number_integer_t) override { return waarde(); }
    bool number_float(number_float_t, const string_t&) override { return waarde(); }
    bool binary(binary_t&) override { return waarde(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

  private:
    bool waarde() {
        wacht_ = Veld::Geen;
        return true;
    }
    int diepte_ = 0;
    Veld wacht_ = Veld::Geen;
};

bool isAfrondStatus(std::string_view s) {
    return s.starts_with("verifying") || s.starts_with("writing") || s.starts_with("removing");
}

}  // namespace

PullRegel leesPullRegel(std::string_view regel) {
    std::string_view kern = tekst::bijgesneden(regel);
    if (kern.empty()) return {};
    PullLezer lezer;
    if (!nlohmann::json::sax_parse(kern.begin(), kern.end(), &lezer)) {
        // Ongeldige UTF-8 in een tekst: eerst vervangen, dan nog eens.
        if (tekst::isGeldigUtf8(kern)) return {};
        return leesPullRegel(tekst::maakGeldigUtf8(kern));
    }
    if (!lezer.isObject) return {};
    return std::move(lezer.regel);
}

void PullVoortgang::neemOp(const PullRegel& r) {
    if (!r.status.empty()) status_ = r.status.substr(0, 200);
    if (!r.totaal && !r.gedaan) return;
    // Meestal dezelfde laag als de vorige regel.
    if (laatste_ >= lagen_.size() || lagen_[laatste_].digest != r.digest) {
        auto it = std::find_if(lagen_.begin(), lagen_.end(),
                               [&](const Laag& l) { return l.digest == r.digest; });
        if (it == lagen_.end()) {
            if (lagen_.size() >= MAX_LAGEN) return;
            lagen_.push_back({r.digest, 0, 0});
            it = lagen_.end() - 1;
        }
        laatste_ = static_cast<std::size_t>(it - lagen_.begin());
    }
    Laag& l = lagen_[laatste_];
    totaal_ -= l.totaal;
    gedaan_ -= l.gedaan;
    if (r.totaal) l.totaal = *r.totaal;
    if (r.gedaan) l.gedaan = *r.gedaan;
    // Meer gedaan dan er is (of gedaan zonder totaal) telt als het totaal: nooit boven 100 %.
    l.gedaan = std::min(l.gedaan, l.totaal);
    totaal_ += l.totaal;
    gedaan_ += l.gedaan;
}

bool PullVoortgang::afronden() const {
    return isAfrondStatus(status_);
}

void SnelheidsMeter::meet(Moment nu, std::uint64_t gedaan) {
    using namespace std::chrono;
    // Teruggelopen (Ollama rekent een mislukt stuk terug) of een klok die achteruit gaat: opnieuw.
    if (!punten_.empty() && (gedaan < punten_.back().second || nu < punten_.back().first))
        punten_.clear();
    // Hoogstens vier punten per seconde; het laatste punt schuift mee.
    if (punten_.size() >= 2 && nu - punten_[punten_.size() - 2].first < milliseconds(250))
        punten_.back() = {nu, gedaan};
    else
        punten_.emplace_back(nu, gedaan);
    while (punten_.size() > 2 && nu - punten_[1].first >= seconds(20)) punten_.pop_front();
}

std::optional<double> SnelheidsMeter::snelheid() const {
    if (punten_.size() < 2) return std::nullopt;
    const auto& [t0, b0] = punten_.front();
    const auto& [t1, b1] = punten_.back();
    double seconden = std::chrono::duration<double>(t1 - t0).count();
    if (seconden < 3) return std::nullopt;
    return static_cast<double>(b1 - b0) / seconden;
}

std::optional<std::int64_t> SnelheidsMeter::resterendeSeconden(std::uint64_t totaal,
                                                               std::uint64_t gedaan) const {
    auto s = snelheid();
    if (!s || *s <= 0 || totaal <= gedaan) return std::nullopt;
    double seconden = static_cast<double>(totaal - gedaan) / *s;
    // Langer dan een week zegt niets meer.
    if (seconden > 7 * 24 * 3600.0) return std::nullopt;
    return static_cast<std::int64_t>(seconden + 0.999);
}

}  // namespace ollama
