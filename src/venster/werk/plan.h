#pragma once
// Het hoofdstukplan: één regel per hoofdstuk, door het model gemaakt als eerste stap van Schrijf
// alles, of door de schrijver bekeken en aangepast in een eigen venster.
#include <cstdint>
#include <string>
#include <string_view>

#include "venster/venster.h"
#include "venster/werk/taken.h"

namespace venster {

// Start het verzoek voor het plan als schrijftaak.
void startPlan(Venster& v, const std::string& model);
// De tik terwijl het plan geschreven wordt, en als het klaar is.
void toonPlanVoortgang(Venster& v, SchrijfTaak& t, const TikBlik& blik);
void planKlaar(Venster& v, const SchrijfTaak& t, std::string_view antwoord);
// Opdracht PlanBekijken: het plan bekijken en aanpassen.
void toonPlan(Venster& v);

}  // namespace venster
