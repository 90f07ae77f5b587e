#pragma once
// Een woord letter voor letter, met de Nederlandse namen van de letters ("haa, ie, jee"), zodat de
// schermlezer het spelt in plaats van het woord uit te spreken. Een hoofdletter krijgt
// "hoofdletter" ervoor, een letter met een teken de naam van dat teken erachter ("ee met trema").
#include <string>
#include <string_view>

namespace spelling {

std::string spelWoord(std::string_view woord);

}  // namespace spelling
