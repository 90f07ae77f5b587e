#pragma once
// De zelftest "--proef-nakijken": de eerste stap van het nakijken op een vaste voorbeeldtekst,
// met de prompt, het budget en de lezer van het venster, en een rapport van wat eruit kwam.
#include <string>
#include <string_view>

#include "main/proefmodel.h"

namespace hoofd {

// De voorbeeldtekst: drie alinea's met een lege regel ertussen, CR LF, geen regeleinde aan het
// eind.
extern const std::string_view PROEF_NAKIJKTEKST;

std::string proefNakijkenRapport(const ProefOmgeving& omgeving);
// Met de modelserver van het product; schrijft het rapport en geeft de afsluitcode.
int proefNakijken(const std::string& rapportPad);

}  // namespace hoofd
