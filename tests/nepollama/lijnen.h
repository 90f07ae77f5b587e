#pragma once
// De bytes die de nagebootste server verstuurt, in de vorm van Ollama: koppen, stroomregels,
// het slot met done_reason en tellers, foutlichamen en de modellenlijst.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nepollama {

// Splitst tekst in stukken zoals een model ze stuurt: witruimte gaat met het woord erna mee.
// Samen geven de stukken de tekst precies terug.
std::vector<std::string> inWoorden(std::string_view tekst);

std::string stroomKop(bool chunks);
std::string alsChunk(std::string_view regel);
// Eén regel van de stroom, met regelopvoer.
std::string stroomRegel(std::string_view model, std::string_view inhoud);
// De slotregel (done: true, done_reason en de tellers), zonder regelopvoer; ook het hele
// antwoord als er niet gestroomd wordt.
std::string slotRegel(std::string_view model, std::string_view inhoud, std::string_view doneReason);
std::string foutRegel(std::string_view fout);
std::string foutAntwoord(int status, std::string_view fout);
std::string jsonAntwoord(int status, std::string_view lichaam);
std::string tagsLichaam(const std::vector<std::string>& modellen);
// De digest van deel n van een model: "sha256:" en 64 hexadecimale cijfers.
std::string digestVan(std::string_view model, std::size_t n);
// Voortgangsregels van een download, met regelopvoer: alleen een status, of een deel met zijn
// totaal en (als er al iets binnen is) wat er binnen is.
std::string pullStatusRegel(std::string_view status);
std::string pullDeelRegel(std::string_view digest, std::uint64_t totaal, std::uint64_t gedaan);
// Een volledig chunked stroomantwoord, om vooraf klaar te zetten (benchmark).
std::string chatStroomBytes(std::string_view model, const std::vector<std::string>& stukken,
                            std::string_view doneReason);

}  // namespace nepollama
