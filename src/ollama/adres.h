#pragma once
// Het adres van de modelserver ("naam:poort" of "a.b.c.d:poort") en de regel die bepaalt waarheen
// een tekst mag: alleen naar deze computer of naar een computer in het eigen netwerk thuis. Het
// lezen en de regels zijn zuiver; het opzoeken van een naam gaat door de naad.
#include <cstdint>
#include <expected>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "systeem/uitkomst.h"

namespace ollama {

// De server van het product: Ollama op deze computer.
inline constexpr std::string_view SERVER_ADRES = "127.0.0.1:11434";

inline constexpr std::string_view FOUT_ADRES_VORM =
    "Het adres van de modelserver is niet goed. Schrijf de naam of het IPv4-adres van de "
    "computer, een dubbele punt en het poortnummer, bijvoorbeeld 192.168.1.20:11434.";
inline constexpr std::string_view FOUT_ADRES_POORT =
    "Het poortnummer moet een getal van 1 tot en met 65535 zijn. Ollama gebruikt normaal 11434.";
inline constexpr std::string_view FOUT_ADRES_IPV6 =
    "Inktvonk werkt alleen met een IPv4-adres of de naam van de computer, niet met een "
    "IPv6-adres. Vul het IPv4-adres in, bijvoorbeeld 192.168.1.20:11434.";
inline constexpr std::string_view FOUT_ADRES_BUITEN =
    "Het adres {} ligt buiten je eigen netwerk thuis. Inktvonk stuurt je teksten alleen naar "
    "deze computer of naar een computer in je eigen netwerk, zodat ze het huis niet verlaten. "
    "Een adres thuis begint meestal met 192.168 of 10.";
inline constexpr std::string_view FOUT_NAAM_BUITEN =
    "De naam {} wijst naar een adres buiten je eigen netwerk thuis. Inktvonk stuurt je teksten "
    "alleen naar deze computer of naar een computer in je eigen netwerk, zodat ze het huis niet "
    "verlaten.";
inline constexpr std::string_view FOUT_GEEN_COMPUTER =
    "Het adres {} is niet het adres van een computer. Vul het adres van de computer met Ollama "
    "in, bijvoorbeeld 192.168.1.20:11434.";
inline constexpr std::string_view FOUT_NAAM_ONBEKEND =
    "De computer {} is niet gevonden in het netwerk. Controleer de naam, of vul het IPv4-adres "
    "van de computer in.";
// Wat de schrijver hoort als de teksten naar een andere computer gaan.
inline constexpr std::string_view MELDING_ANDERE_COMPUTER =
    "Let op: je teksten gaan nu naar de computer {} in je eigen netwerk. Ollama op die computer "
    "leest en schrijft ze.";

struct ServerAdres {
    std::string host;  // een naam of een IPv4-adres, zoals geschreven
    std::uint16_t poort = 0;
    bool operator==(const ServerAdres&) const = default;
};

// Alleen de vorm: een naam of IPv4-adres, een dubbele punt, een poort van 1 tot en met 65535.
// Een IPv6-adres wordt met zijn eigen zin geweigerd.
Uitkomst<ServerAdres> leesServerAdres(std::string_view tekst);
// Wat de schrijver in de twee vakken typte; witruimte eromheen telt niet.
Uitkomst<ServerAdres> leesServerInvoer(std::string_view host, std::string_view poort);
std::string adresTekst(const ServerAdres& adres);

// Een IPv4-adres in vier decimale delen zonder voorloopnullen, als getal (a in de hoogste byte).
std::optional<std::uint32_t> leesIpv4(std::string_view tekst);

enum class Netwerk {
    Lus,    // 127/8: deze computer
    Thuis,  // 10/8, 172.16/12, 192.168/16, 169.254/16
    Buiten,
    Geen,  // 0/8, multicast en gereserveerd: geen computer
};
Netwerk netwerkVan(std::uint32_t ipv4);

// Waarheen een verzoek gaat: het adres in netwerkvolgorde, de poort, de Host-kop en of het deze
// computer is (alleen dan mag het programma zelf Ollama starten).
struct Doel {
    std::uint32_t ipv4 = 0;
    std::uint16_t poort = 0;
    std::string hostKop;
    bool lokaal = false;
};

struct AdresFout {
    bool vorm = false;  // het adres zelf is onleesbaar (anders: geweigerd of niet gevonden)
    std::string tekst;
};

// Zoekt de IPv4-adressen van een naam (netwerkvolgorde); de naad, of in tests een tabel.
using NaamZoeker = std::function<Uitkomst<std::vector<std::uint32_t>>(const std::string&)>;

// Leest het adres en past de regel toe: een naam telt alleen als al zijn adressen thuis of op
// deze computer liggen.
std::expected<Doel, AdresFout> bepaalDoel(std::string_view tekst, const NaamZoeker& zoek);
std::expected<Doel, AdresFout> bepaalDoel(std::string_view tekst);

}  // namespace ollama
