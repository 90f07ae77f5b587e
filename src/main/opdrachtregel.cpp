/*
 * Links each self-test option to the function that runs it, through the table PROEVEN. zoekProef
 * picks a row from the command line and returns its option with the arguments behind it;
 * voerProefUit finds that row again and calls its function. The small functions above the table
 * turn the loose text parameters into the arguments each self-test expects, and fill in the
 * default report name where the row has one.
 */
#include "main/opdrachtregel.h"

#include <algorithm>
#include <array>

#include "main/proefmodel.h"
#include "main/proefnakijken.h"
#include "main/proefupdate.h"
#include "systeem/systeem.h"

namespace hoofd {

namespace {

struct ProefOptie;
using ProefUitvoering = int (*)(const ProefOptie&, const ProefKeuze&, const Argumenten&);

struct ProefOptie {
    std::string_view optie;
    std::string_view standaardRapport;
    ProefUitvoering voerUit;
};

// Looks for "--installeer" in the whole command line, not just behind the option, so it also
// counts when it comes first. The program path is skipped; the check on an empty list keeps
// begin() + 1 within bounds.
int voerUpdateUit(const ProefOptie& p, const ProefKeuze& k, const Argumenten& argumenten) {
    bool installeren = std::find(argumenten.begin() + (argumenten.empty() ? 0 : 1),
                                 argumenten.end(), "--installeer") != argumenten.end();
    return proefUpdate(parameter(k, 0, p.standaardRapport), installeren, update::standaardBron());
}

int voerOpenUit(const ProefOptie&, const ProefKeuze& k, const Argumenten&) {
    return proefOpen(parameter(k, 0, ""), parameter(k, 1, ""));
}

int voerDelenUit(const ProefOptie& p, const ProefKeuze& k, const Argumenten&) {
    return proefDelen(parameter(k, 0, p.standaardRapport), parameter(k, 1, ""));
}

int voerNakijkenUit(const ProefOptie& p, const ProefKeuze& k, const Argumenten&) {
    return proefNakijken(parameter(k, 0, p.standaardRapport));
}

int voerOllamaUit(const ProefOptie& p, const ProefKeuze& k, const Argumenten&) {
    return proefOllama(parameter(k, 0, p.standaardRapport));
}

// The order of the rows is the search priority of zoekProef, so moving a row changes which test
// wins when two options are given.
constexpr std::array<ProefOptie, 5> PROEVEN{{
    {"--proef-update", "update.txt", voerUpdateUit},
    {"--proef-open", "", voerOpenUit},
    {"--proef-nakijken", "nakijken.txt", voerNakijkenUit},
    {"--proef-delen", "delen.txt", voerDelenUit},
    {"--proef-ollama", "ollama.txt", voerOllamaUit},
}};

}  // namespace

// The table is the outer loop, so row order beats position on the command line. With "inktvonk
// --proef-open a --proef-update" the update test is chosen, and its parameters are empty because
// nothing follows that option.
std::optional<ProefKeuze> zoekProef(const Argumenten& argumenten) {
    for (const ProefOptie& p : PROEVEN) {
        for (std::size_t i = 1; i < argumenten.size(); ++i) {
            if (argumenten[i] == p.optie)
                return ProefKeuze{p.optie, Argumenten(argumenten.begin() + static_cast<long>(i) + 1,
                                                      argumenten.end())};
        }
    }
    return std::nullopt;
}

// Only a missing parameter gets the default; an empty argument that is present is returned as it
// is.
std::string parameter(const ProefKeuze& keuze, std::size_t i, std::string_view standaard) {
    return i < keuze.parameters.size() ? keuze.parameters[i] : std::string(standaard);
}

int voerProefUit(const ProefKeuze& keuze, const Argumenten& argumenten) {
    for (const ProefOptie& p : PROEVEN)
        if (p.optie == keuze.optie) return p.voerUit(p, keuze, argumenten);
    return 1;
}

void schrijfRapport(const std::string& pad, std::string_view tekst) {
    (void)systeem::schrijfAlleBytes(pad, tekst);
}

}  // namespace hoofd
