#pragma once
// Reguliere expressies over PCRE2 (UTF-8, Unicode-eigenschappen voor \b, \s en \w, hoofdletters
// naar keuze), letterlijk ontsnappen van tekst, en een voorraad vertaalde patronen.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "systeem/uitkomst.h"

namespace tekst {

struct Treffer {
    std::size_t begin = 0, eind = 0;  // byteposities in de doorzochte tekst
};

class Regex {
  public:
    // De fout is een Nederlandse tekst met de melding van PCRE2 en de plaats in het patroon.
    static Uitkomst<Regex> maak(std::string_view patroon, bool zonderHoofdletters = false);

    bool komtVoor(std::string_view tekst) const;
    // Het aantal treffers zonder overlap, van links naar rechts.
    std::size_t tel(std::string_view tekst) const;
    std::string vervangAlle(std::string_view tekst, std::string_view door) const;

    struct Code;  // het vertaalde patroon (PCRE2)

  private:
    explicit Regex(std::shared_ptr<const Code> code) : code_(std::move(code)) {}
    std::shared_ptr<const Code> code_;
    friend class Zoektocht;
};

// Herhaald zoeken in één tekst. De tekst wordt één keer op geldige UTF-8 gecontroleerd; een
// ongeldige tekst wordt doorzocht als kopie met vervangtekens, en tekst() geeft wat doorzocht
// wordt (de posities van de treffers horen daarbij).
class Zoektocht {
  public:
    Zoektocht(const Regex& regex, std::string_view tekst);
    ~Zoektocht();
    Zoektocht(const Zoektocht&) = delete;
    Zoektocht& operator=(const Zoektocht&) = delete;

    std::string_view tekst() const { return tekst_; }
    // De eerste treffer die op of na vanaf begint; geen bij geen treffer of een fout van PCRE2.
    std::optional<Treffer> zoek(std::size_t vanaf);
    // De positie één teken verder dan pos (voor verder zoeken na een lege treffer).
    std::size_t tekenVerder(std::size_t pos) const;

  private:
    std::shared_ptr<const Regex::Code> code_;
    std::string kopie_;
    std::string_view tekst_;
    struct Vondst;
    std::unique_ptr<Vondst> vondst_;
};

// Zet een backslash voor elk teken dat in een patroon iets betekent.
std::string letterlijk(std::string_view tekst);

// Een vertaald patroon uit de gedeelde voorraad (voor patronen die vaak nodig zijn); geen
// waarde als het patroon niet te vertalen is. Veilig vanuit meer draden.
std::optional<Regex> bewaardeRegex(std::string_view patroon, bool zonderHoofdletters = false);

}  // namespace tekst
