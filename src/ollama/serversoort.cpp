#include "ollama/serversoort.h"

#include "tekst/utf8.h"

namespace ollama {

namespace {

bool gelijkZonderHoofdletters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    auto klein = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (klein(a[i]) != klein(b[i])) return false;
    return true;
}

}  // namespace

std::string_view soortNaam(ServerSoort soort) {
    return soort == ServerSoort::OpenAI ? SOORT_OPENAI : SOORT_OLLAMA;
}

ServerSoort soortVanNaam(std::string_view naam) {
    return gelijkZonderHoofdletters(tekst::bijgesneden(naam), SOORT_OPENAI) ? ServerSoort::OpenAI
                                                                            : ServerSoort::Ollama;
}

}  // namespace ollama
