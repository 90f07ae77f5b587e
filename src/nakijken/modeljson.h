#pragma once
// Antwoorden van het model als JSON lezen, toegeeflijk: een rommelig antwoord geeft lege teksten
// en lijsten, nooit een fout. Gedeeld door elke stap die JSON vraagt.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gegevens/json.h"

namespace nakijken {

// Het object tussen de eerste "{" en de laatste "}" erna; niets als dat geen geldig object is.
std::optional<gegevens::Json> leesModelJson(std::string_view antwoord);

// Een veld als tekst: tekst bijgesneden, waar/onwaar en getallen als hun JSON-tekst, al het andere
// (ontbrekend, null, lijst, object) leeg.
std::string veldTekst(const gegevens::Json& object, std::string_view sleutel);
// De objecten van een lijstveld; geen lijst geeft een lege lijst, andere elementen tellen niet.
std::vector<gegevens::Json> veldObjecten(const gegevens::Json& object, std::string_view sleutel);
// Een lijst van teksten: een losse waarde telt als lijst van één; teksten bijgesneden en niet
// leeg, getallen als hun JSON-tekst, de rest valt weg.
std::vector<std::string> veldTeksten(const gegevens::Json& object, std::string_view sleutel);

}  // namespace nakijken
