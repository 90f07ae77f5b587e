#pragma once
// Het enige internetverkeer van het programma: één HTTPS-GET van de updatemap, als stroom naar
// een bestand. Het downloaden zelf gaat via WinHTTP; de beslissingen eromheen (het adres
// splitsen, wat lokaal is, het deelbestand, de status) staan hier, zonder Windows.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "systeem/uitkomst.h"

namespace http {

inline constexpr std::size_t LEESBLOK = 262144;
inline constexpr int TIJD_NAAM = 15000, TIJD_VERBINDEN = 15000, TIJD_VERSTUREN = 120000,
                     TIJD_ONTVANGEN = 120000;

struct AdresDelen {
    std::string host;
    std::uint16_t poort = 443;
    std::string pad;  // met de query; "/" als het adres er geen heeft
};

// Host tot de eerste "/" na het schema; een dubbele punt erin (de laatste) scheidt de poort.
// Een poort die geen getal van 0 tot 65535 is, geeft de fout "poort".
Uitkomst<AdresDelen> splitsAdres(std::string_view adres);
// De naam van deze computer, een naam op ".local" of een IPv4-adres in een privé- of
// loopbackblok. Alleen dan staat de controle van het certificaat uit.
bool isLokaleHost(std::string_view host);
// map.zip → map.zip.part
std::string deelPad(const std::string& doel);
// "{stap} mislukt ({code})"
std::string stapFout(std::string_view stap, unsigned long code);
// "Inktvonk/{versie}"
std::string gebruikersAgent();

// Leest tot doel vol is; 0 aan het eind van het antwoord.
using Lezer = std::function<Uitkomst<std::size_t>(std::span<char> doel)>;

// Leest het antwoord met status in blokken van LEESBLOK naar het deelbestand (alleen bij 200 en
// 206) en rondt af: bij 200, 206 en 416 vervangt het deelbestand het doel in één stap, bij een
// andere status verdwijnt het deelbestand. Een leesfout laat het deelbestand staan.
Uitkomst<void> ontvang(int status, const Lezer& lees, const std::string& doel);

// Maakt het deelbestand leeg aan, nog voor er iets over het netwerk gaat.
Uitkomst<void> begin(const std::string& doel);

// Haalt adres op naar doel.
Uitkomst<void> downloadNaar(const std::string& adres, const std::string& doel);

}  // namespace http
