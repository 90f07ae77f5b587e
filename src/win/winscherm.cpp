#include "win/winscherm.h"

#include <commctrl.h>
#include <shellapi.h>

#include "dialogen/formulier.h"
#include "dialogen/modaalvenster.h"
#include "systeem/utf16.h"
#include "tekst/tekstgereedschap.h"
#include "tekst/utf8.h"
#include "venster/meldingen.h"
#include "win/diensten.h"

namespace win {

using systeem::breed;
using systeem::smal;

using venster::Bediening;

namespace {

std::string vensterTekst(HWND h) {
    if (!h) return {};
    int lengte = GetWindowTextLengthW(h);
    // GetWindowTextLengthW may report more than there is, so the number of characters really
    // copied sets the final size. The extra place is for the closing zero.
    std::wstring tekst(static_cast<std::size_t>(lengte) + 1, L'\0');
    int gelezen = GetWindowTextW(h, tekst.data(), lengte + 1);
    tekst.resize(static_cast<std::size_t>(std::max(gelezen, 0)));
    return smal(tekst);
}

// De berichten van een keuzelijst en een lijst verschillen alleen in hun nummer.
struct Lijstberichten {
    UINT leeg, voegToe, voegIn, verwijder, kies, gekozen, aantal, tekstLengte, tekst;
};
// The values follow the order of the fields. All are UINT, so the compiler does not notice when
// two are swapped.
constexpr Lijstberichten KEUZELIJST{CB_RESETCONTENT, CB_ADDSTRING,    CB_INSERTSTRING,
                                    CB_DELETESTRING, CB_SETCURSEL,    CB_GETCURSEL,
                                    CB_GETCOUNT,     CB_GETLBTEXTLEN, CB_GETLBTEXT};
constexpr Lijstberichten LIJST{LB_RESETCONTENT, LB_ADDSTRING,  LB_INSERTSTRING,
                               LB_DELETESTRING, LB_SETCURSEL,  LB_GETCURSEL,
                               LB_GETCOUNT,     LB_GETTEXTLEN, LB_GETTEXT};

UINT meldingVlaggen(venster::Melding soort) {
    switch (soort) {
        case venster::Melding::Informatie:
            return MB_OK | MB_ICONINFORMATION;
        case venster::Melding::Vraag:
            return MB_YESNO | MB_ICONQUESTION;
        case venster::Melding::VraagMetAnnuleren:
            return MB_YESNOCANCEL | MB_ICONEXCLAMATION;
        case venster::Melding::Fout:
            return MB_OK | MB_ICONERROR;
    }
    return MB_OK;
}

}  // namespace

std::optional<std::size_t> WinScherm::maak(Bediening b) {
    if (const venster::Besturingsrij* r = venster::zoekBesturing(b); r && !b_.element(b))
        maakPagina(b_, r->pagina);
    return b_.index(b);
}

HWND WinScherm::gemaakt(Bediening b) {
    if (auto i = maak(b)) zetWachtendeTekst(b_, *i);
    return b_.element(b);
}

bool WinScherm::isKeuzelijst(Bediening b) const {
    const venster::Besturingsrij* r = venster::zoekBesturing(b);
    return r && r->element == venster::Element::Keuzelijst;
}

std::string WinScherm::tekst(Bediening b) {
    if (const venster::Schaduw* s = b_.schaduwVan(b)) return s->gelezenTekst();
    if (auto i = b_.index(b); i && b_.wachtend[*i]) return *b_.wachtend[*i];
    return vensterTekst(b_.element(b));
}

void WinScherm::zetTekst(Bediening b, std::string_view tekst) {
    // Een knop is zo breed als zijn tekst: zijn tabblad moet daarna opnieuw geschikt worden.
    if (const venster::Besturingsrij* r = venster::zoekBesturing(b))
        b_.schikgeheugen.tekstVeranderd(*r);
    if (venster::Schaduw* s = b_.schaduwVan(b)) {
        if (!isKeuzelijst(b)) s->tekst = tekst::metCrLf(tekst);
        return;
    }
    auto i = b_.index(b);
    HWND h = i ? b_.elementen[*i] : nullptr;
    if (!h) return;
    std::string metRegeleinden = tekst::metCrLf(tekst);
    if (venster::tekstMagWachten(venster::besturingen()[*i], metRegeleinden.size())) {
        b_.wachtend[*i] = std::move(metRegeleinden);
        meldWachtendeTekst(b_);
        return;
    }
    b_.wachtend[*i].reset();
    SetWindowTextW(h, breed(metRegeleinden).c_str());
    if (b_.wachtendeFocus && b_.wachtendeFocus->element == *i)
        geefFocus(b_, *i, b_.wachtendeFocus->cursorVooraan);
}

std::optional<int> WinScherm::keuze(Bediening b) {
    if (const venster::Schaduw* s = b_.schaduwVan(b)) return s->keuze;
    HWND h = b_.element(b);
    if (!h) return std::nullopt;
    const Lijstberichten& m = isKeuzelijst(b) ? KEUZELIJST : LIJST;
    auto i = static_cast<int>(SendMessageW(h, m.gekozen, 0, 0));
    // Without a selection both kinds of list answer -1 (CB_ERR, LB_ERR), which becomes nullopt;
    // row 0 is a valid choice.
    return i < 0 ? std::nullopt : std::optional<int>(i);
}

void WinScherm::kies(Bediening b, std::optional<int> index) {
    if (venster::Schaduw* s = b_.schaduwVan(b)) return s->kies(index);
    if (HWND h = b_.element(b)) {
        const Lijstberichten& m = isKeuzelijst(b) ? KEUZELIJST : LIJST;
        // No index becomes -1, which clears the selection. Windows sends the parent no selection
        // notice for this message.
        SendMessageW(h, m.kies, static_cast<WPARAM>(index.value_or(-1)), 0);
    }
}

void WinScherm::zetRegels(Bediening b, const std::vector<std::string>& regels) {
    if (venster::Schaduw* s = b_.schaduwVan(b)) return s->zetRegels(regels);
    HWND h = b_.element(b);
    if (!h) return;
    const Lijstberichten& m = isKeuzelijst(b) ? KEUZELIJST : LIJST;
    SendMessageW(h, m.leeg, 0, 0);
    for (const std::string& r : regels)
        SendMessageW(h, m.voegToe, 0, reinterpret_cast<LPARAM>(breed(r).c_str()));
}

std::vector<std::string> WinScherm::regels(Bediening b) {
    if (const venster::Schaduw* s = b_.schaduwVan(b)) return s->regels;
    std::vector<std::string> uit;
    HWND h = b_.element(b);
    if (!h) return uit;
    const Lijstberichten& m = isKeuzelijst(b) ? KEUZELIJST : LIJST;
    auto aantal = static_cast<int>(SendMessageW(h, m.aantal, 0, 0));
    for (int i = 0; i < aantal; ++i) {
        // An error comes back as -1; without the lower bound of 0 that would become a huge size.
        auto lengte =
            static_cast<std::size_t>(std::max<LRESULT>(SendMessageW(h, m.tekstLengte, i, 0), 0));
        // The message also writes a closing zero: a row of 5 characters needs 6 places, and resize
        // takes the last one off again.
        std::wstring tekst(lengte + 1, L'\0');
        SendMessageW(h, m.tekst, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(tekst.data()));
        tekst.resize(lengte);
        uit.push_back(smal(tekst));
    }
    return uit;
}

void WinScherm::zetRegel(Bediening b, int index, std::string_view tekst) {
    if (venster::Schaduw* s = b_.schaduwVan(b)) return s->zetRegel(index, std::string(tekst));
    HWND h = b_.element(b);
    if (!h) return;
    const Lijstberichten& m = isKeuzelijst(b) ? KEUZELIJST : LIJST;
    // Windows has no message that changes the text of a row, so it is deleted and inserted again.
    // Deleting the chosen row clears the selection: if row 2 is chosen and replaced, the last
    // message chooses 2 again. If nothing was chosen, -1 goes back.
    auto gekozen = SendMessageW(h, m.gekozen, 0, 0);
    // Deleting comes before inserting: the other way round, the old row would move to index + 1
    // and the new one would be deleted.
    SendMessageW(h, m.verwijder, static_cast<WPARAM>(index), 0);
    SendMessageW(h, m.voegIn, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(breed(tekst).c_str()));
    SendMessageW(h, m.kies, static_cast<WPARAM>(gekozen), 0);
}

bool WinScherm::aangevinkt(Bediening b) {
    if (const venster::Schaduw* s = b_.schaduwVan(b)) return s->vinkje;
    HWND h = b_.element(b);
    return h && SendMessageW(h, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void WinScherm::vink(Bediening b, bool aan) {
    if (venster::Schaduw* s = b_.schaduwVan(b)) {
        s->vinkje = aan;
        return;
    }
    // BM_SETCHECK sends the parent no click, so the change does not come back as an action of the
    // user.
    if (HWND h = b_.element(b)) SendMessageW(h, BM_SETCHECK, aan ? BST_CHECKED : BST_UNCHECKED, 0);
}

void WinScherm::schakel(Bediening b, bool aan) {
    if (venster::Schaduw* s = b_.schaduwVan(b)) {
        s->aan = aan;
        return;
    }
    if (HWND h = b_.element(b)) EnableWindow(h, aan);
}

bool WinScherm::ingeschakeld(Bediening b) {
    if (const venster::Schaduw* s = b_.schaduwVan(b)) return s->aan;
    HWND h = b_.element(b);
    return h && IsWindowEnabled(h);
}

void WinScherm::zetAlleenLezen(Bediening b, bool alleenLezen) {
    if (venster::Schaduw* s = b_.schaduwVan(b)) {
        s->alleenLezen = alleenLezen;
        return;
    }
    if (HWND h = b_.element(b)) SendMessageW(h, EM_SETREADONLY, alleenLezen, 0);
}

void WinScherm::zetVoortgang(Bediening b, int procent) {
    if (venster::Schaduw* s = b_.schaduwVan(b)) return s->zetVoortgang(procent);
    if (HWND h = b_.element(b)) SendMessageW(h, PBM_SETPOS, static_cast<WPARAM>(procent), 0);
}

void WinScherm::selecteer(Bediening b, std::size_t begin, std::size_t eind) {
    HWND h = gemaakt(b);
    if (!h) return;
    // The positions count UTF-16 units, not UTF-8 bytes: é as one character is 1 here and 2 there.
    // Scrolling comes afterwards, because it follows the cursor that this message moves.
    SendMessageW(h, EM_SETSEL, static_cast<WPARAM>(begin), static_cast<LPARAM>(eind));
    SendMessageW(h, EM_SCROLLCARET, 0, 0);
}

void WinScherm::focus(Bediening b, bool cursorVooraan) {
    if (auto i = maak(b)) geefFocus(b_, *i, cursorVooraan);
}

bool WinScherm::heeftFocus(Bediening b) {
    auto i = b_.index(b);
    if (!i || !b_.elementen[*i]) return false;
    if (b_.wachtendeFocus) return b_.wachtendeFocus->element == *i;
    return GetFocus() == b_.elementen[*i];
}

void WinScherm::zetVenstertitel(std::string_view titel) {
    SetWindowTextW(b_.venster, breed(titel).c_str());
}

void WinScherm::zetMenuVinkje(int opdracht, bool aan) {
    // With MF_BYCOMMAND Windows also looks in the submenus, so the bar and the command number are
    // enough to find the item.
    CheckMenuItem(b_.menu, static_cast<UINT>(opdracht),
                  MF_BYCOMMAND | (aan ? MF_CHECKED : MF_UNCHECKED));
}

void WinScherm::schakelMenu(int opdracht, bool aan) {
    EnableMenuItem(b_.menu, static_cast<UINT>(opdracht),
                   MF_BYCOMMAND | (aan ? MF_ENABLED : MF_GRAYED));
}

void WinScherm::zetRecentMenu(const std::vector<venster::MenuRegel>& regels) {
    // Without the submenu from maakUitklapmenu there is nothing to fill. The loop below keeps
    // deleting position 0, because the remaining items move up each time.
    if (!b_.recentMenu) return;
    while (GetMenuItemCount(b_.recentMenu) > 0) DeleteMenu(b_.recentMenu, 0, MF_BYPOSITION);
    // A row with command 0 is greyed and cannot be chosen.
    for (const venster::MenuRegel& r : regels)
        AppendMenuW(b_.recentMenu, MF_STRING | (r.opdracht == 0 ? MF_GRAYED : 0),
                    static_cast<UINT_PTR>(r.opdracht), breed(r.tekst).c_str());
}

venster::Antwoord WinScherm::melding(std::string_view titel, std::string_view tekst,
                                     venster::Melding soort) {
    int antwoord = MessageBoxW(b_.venster, breed(venster::meldingInhoud(titel, tekst)).c_str(),
                               breed(venster::meldingBijschrift(titel)).c_str(),
                               meldingVlaggen(soort) | MB_SETFOREGROUND);
    // IDOK ends up in default, as does the 0 that MessageBoxW returns when it fails.
    switch (antwoord) {
        case IDYES:
            return venster::Antwoord::Ja;
        case IDNO:
            return venster::Antwoord::Nee;
        case IDCANCEL:
            return venster::Antwoord::Annuleren;
        default:
            return venster::Antwoord::Ok;
    }
}

std::optional<int> WinScherm::kiesUitLijst(std::string_view titel, std::string_view label,
                                           const std::vector<std::string>& regels, int voorkeuze) {
    return dialogen::kiesUitLijst(b_.venster, titel, label, regels, voorkeuze);
}

venster::TekstvensterAntwoord WinScherm::toonTekst(const venster::Tekstvenster& v) {
    return dialogen::toonTekst(b_.venster, v);
}

venster::LijstvensterAntwoord WinScherm::toonLijst(const venster::Lijstvenster& l) {
    return dialogen::toonLijst(b_.venster, l);
}

venster::FormulierAntwoord WinScherm::toonFormulier(const venster::Formulier& f) {
    return dialogen::toonFormulier(b_.venster, f);
}

std::optional<std::string> WinScherm::kiesBestand(const venster::BestandsKeuze& keuze) {
    // The win:: is needed: inside this class the bare name finds the method itself, not the free
    // function. The same holds for naarKlembord and kondigAan.
    return win::kiesBestand(b_.venster, keuze);
}

bool WinScherm::naarKlembord(std::string_view tekst) {
    return win::naarKlembord(b_.venster, tekst);
}

void WinScherm::openMetVerkenner(const std::string& pad) {
    ShellExecuteW(b_.venster, L"open", breed(pad).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void WinScherm::kondigAan(std::string_view tekst) {
    win::kondigAan(b_.venster, tekst);
}

}  // namespace win
