#pragma once
// Server-sent events lezen, regel voor regel: de regels "data: ..." van één gebeurtenis horen bij
// elkaar (samen met een regelopvoer ertussen) tot een lege regel de gebeurtenis afsluit; regels
// die met ":" beginnen zijn commentaar (ook de regels die een verbinding levend houden), en
// "event:", "id:" en "retry:" zeggen voor Inktvonk niets. Zuiver: het splitsen in regels en het
// lezen van de gegevens doet de aanroeper.
#include <optional>
#include <string>
#include <string_view>

namespace ollama {

// De gegevens van één gebeurtenis zijn hoogstens zo lang; wat erboven komt, sluit het lezen af.
inline constexpr std::size_t MAX_SSE_GEBEURTENIS = std::size_t{1} << 20;

class SseLezer {
  public:
    // Eén regel zonder regeleinde. Sluit hij een gebeurtenis met gegevens af, dan de gegevens
    // (geldig tot de volgende aanroep).
    std::optional<std::string_view> regel(std::string_view regel);
    // Het einde van de stroom: een gebeurtenis zonder lege regel erna telt toch.
    std::optional<std::string_view> einde();
    // De gegevens van de gebeurtenis werden te groot.
    bool teGroot() const { return teGroot_; }

  private:
    std::string data_;
    bool heeftData_ = false, wis_ = false, teGroot_ = false;
};

// Splitst een regel uit de stroom (tot en met zijn LF) op zijn regeleinden: LF, CR LF en een losse
// CR. Roept per regel doe(regel) aan, zonder het regeleinde.
template <class F>
void perSseRegel(std::string_view regel, F&& doe) {
    if (!regel.empty() && regel.back() == '\n') regel.remove_suffix(1);
    if (!regel.empty() && regel.back() == '\r') regel.remove_suffix(1);
    for (std::size_t cr; (cr = regel.find('\r')) != std::string_view::npos;) {
        doe(regel.substr(0, cr));
        regel.remove_prefix(cr + 1);
    }
    doe(regel);
}

}  // namespace ollama
