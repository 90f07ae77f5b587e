#pragma once
// Welke soort modelserver de schrijver gebruikt: Ollama, of een server die het protocol van
// OpenAI spreekt (/v1/chat/completions), zoals de server van llama.cpp, LM Studio of vLLM. De
// namen zijn de waarden van de instelling ModelserverSoort.
#include <string_view>

namespace ollama {

enum class ServerSoort { Ollama, OpenAI };

inline constexpr std::string_view SOORT_OLLAMA = "Ollama";
inline constexpr std::string_view SOORT_OPENAI = "OpenAI-compatibel";

std::string_view soortNaam(ServerSoort soort);
// Een onbekende of lege naam is Ollama; hoofdletters en witruimte eromheen tellen niet.
ServerSoort soortVanNaam(std::string_view naam);

}  // namespace ollama
