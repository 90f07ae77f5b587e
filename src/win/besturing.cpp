#include "win/besturing.h"

#include <commctrl.h>

#include "dialogen/lettertype.h"
#include "dialogen/tekstvak.h"
#include "systeem/utf16.h"
#include "venster/indeling.h"

namespace win {

using systeem::breed;

using venster::Besturingsrij;
using venster::Element;

namespace {

struct Klasse {
    const wchar_t* naam;
    DWORD stijl;
    DWORD extra;
};

// None of these styles contains WS_VISIBLE, so a new element stays hidden until toonPagina shows
// its tab.
Klasse klasseVan(Element e) {
    // ES_WANTRETURN lets Enter start a new line although the message loop uses dialog navigation.
    // ES_NOHIDESEL keeps the selection visible when the focus is elsewhere.
    constexpr DWORD tekstvak =
        WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | ES_NOHIDESEL;
    // Without LBS_NOTIFY a list box does not report a changed selection to its parent.
    // LBS_NOINTEGRALHEIGHT keeps the height that the layout gives, instead of rounding it down to
    // whole rows.
    constexpr DWORD lijst = WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
    switch (e) {
        case Element::Label:
            return {L"STATIC", SS_NOPREFIX, 0};
        case Element::Regel:
            return {L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
        case Element::Getal:
            return {L"EDIT", WS_TABSTOP | ES_NUMBER | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
        case Element::Status:
            return {L"EDIT", WS_TABSTOP | ES_READONLY | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
        case Element::Tekstvak:
            return {L"EDIT", tekstvak, WS_EX_CLIENTEDGE};
        case Element::LeesTekstvak:
            return {L"EDIT", tekstvak | ES_READONLY, WS_EX_CLIENTEDGE};
        case Element::Keuzelijst:
            return {L"COMBOBOX", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0};
        case Element::Lijst:
            return {L"LISTBOX", lijst, WS_EX_CLIENTEDGE};
        case Element::BredeLijst:
            return {L"LISTBOX", lijst | WS_HSCROLL, WS_EX_CLIENTEDGE};
        case Element::Knop:
            return {L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0};
        case Element::Vinkje:
            return {L"BUTTON", WS_TABSTOP | BS_AUTOCHECKBOX, 0};
        case Element::Voortgang:
            return {PROGRESS_CLASSW, 0, 0};
    }
    return {L"STATIC", 0, 0};
}

// Maakt het element van rij r met stand s: wat de logica erop zette voordat het bestond.
HWND maakElement(HWND venster, const Besturingsrij& r, const venster::Schaduw& s,
                 HFONT lettertype) {
    Klasse k = klasseVan(r.element);
    const bool keuzelijst = r.element == Element::Keuzelijst;
    const bool lijst =
        keuzelijst || r.element == Element::Lijst || r.element == Element::BredeLijst;
    // Position and size are zero here; schikBesturing supplies them. For a child window the menu
    // parameter carries the control id, which returns in the low word of WM_COMMAND. A combo box
    // gets its content from the lines below, not from the window text.
    HWND h = CreateWindowExW(k.extra, k.naam, keuzelijst ? L"" : breed(s.tekst).c_str(),
                             WS_CHILD | k.stijl | (s.aan ? 0 : WS_DISABLED), 0, 0, 0, 0, venster,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(r.id)),
                             GetModuleHandleW(nullptr), nullptr);
    if (!h) return nullptr;
    SendMessageW(h, WM_SETFONT, reinterpret_cast<WPARAM>(lettertype), FALSE);
    if (r.element == Element::Tekstvak || r.element == Element::LeesTekstvak) {
        // Zero lifts the default limit on typed text, which for an edit control is about 32,000
        // characters.
        SendMessageW(h, EM_LIMITTEXT, 0, 0);
        dialogen::onderscheptTab(h);
    }
    // The style may already have made the element read-only, so a message is sent only when the
    // shadow wants something else.
    if (s.alleenLezen != venster::alleenLezenGemaakt(r.element))
        SendMessageW(h, EM_SETREADONLY, s.alleenLezen, 0);
    if (r.element == Element::Voortgang) {
        SendMessageW(h, PBM_SETRANGE32, 0, 100);
        SendMessageW(h, PBM_SETPOS, static_cast<WPARAM>(s.voortgang), 0);
    }
    if (lijst) {
        // The wide string is a temporary that lives until SendMessageW returns. That is long
        // enough, because the control copies the text.
        for (const std::string& regel : s.regels)
            SendMessageW(h, keuzelijst ? CB_ADDSTRING : LB_ADDSTRING, 0,
                         reinterpret_cast<LPARAM>(breed(regel).c_str()));
        // Selecting comes after filling, since the position must refer to an existing line: choice
        // 2 needs at least three lines. Setting it by message sends no selection notification to
        // the parent.
        if (s.keuze)
            SendMessageW(h, keuzelijst ? CB_SETCURSEL : LB_SETCURSEL, static_cast<WPARAM>(*s.keuze),
                         0);
    }
    if (s.vinkje) SendMessageW(h, BM_SETCHECK, BST_CHECKED, 0);
    return h;
}

bool zichtbaar(HWND h) {
    return (GetWindowLongW(h, GWL_STYLE) & WS_VISIBLE) != 0;
}

// Verbergt de elementen van tabblad vorige en toont die van tabblad nu, alle in één keer en zonder
// dat er tussendoor getekend wordt; daarna tekent het venster één keer. Onder Wine kostte elk
// element dat los verdween of verscheen zijn eigen tekenbeurt, samen het grootste deel van een
// tabwissel. Alleen de elementen van deze twee tabbladen: de andere zijn al verborgen.
void wisselZichtbaar(Besturing& b, int vorige, int nu) {
    const auto& rijen = venster::besturingen();
    std::vector<std::pair<HWND, bool>> wissels;
    for (std::size_t i = 0; i < rijen.size(); ++i) {
        HWND h = b.elementen[i];
        const bool tonen = rijen[i].pagina == nu;
        if (h && (tonen || rijen[i].pagina == vorige) && zichtbaar(h) != tonen)
            wissels.emplace_back(h, tonen);
    }
    if (wissels.empty()) return;
    HDWP plaatsing = BeginDeferWindowPos(static_cast<int>(wissels.size()));
    for (auto [h, tonen] : wissels) {
        const UINT vlaggen = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE |
                             SWP_NOREDRAW | (tonen ? SWP_SHOWWINDOW : SWP_HIDEWINDOW);
        if (plaatsing) plaatsing = DeferWindowPos(plaatsing, h, nullptr, 0, 0, 0, 0, vlaggen);
    }
    if (plaatsing) EndDeferWindowPos(plaatsing);
    // Lukte de bundel niet, dan elk element apart.
    for (auto [h, tonen] : wissels)
        if (zichtbaar(h) != tonen) ShowWindow(h, tonen ? SW_SHOW : SW_HIDE);
    // Zoals ShowWindow het doet: de focus blijft niet op een verborgen element, hij gaat naar het
    // venster.
    HWND focus = GetFocus();
    if (b.wachtendeFocus && rijen[b.wachtendeFocus->element].pagina != nu) {
        b.wachtendeFocus.reset();
        SetFocus(b.venster);
    } else if (focus && focus != b.venster && IsChild(b.venster, focus) &&
               !IsWindowVisible(focus)) {
        SetFocus(b.venster);
    }
    RedrawWindow(b.venster, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// Measures the window text in pixels. A device context starts with its own default font, so the
// element's font is selected first, and the old one is put back before the release.
int tekstBreedte(HWND h, HFONT lettertype) {
    int lengte = GetWindowTextLengthW(h);
    std::wstring tekst(static_cast<std::size_t>(lengte) + 1, L'\0');
    GetWindowTextW(h, tekst.data(), lengte + 1);
    HDC dc = GetDC(h);
    HGDIOBJ oud = SelectObject(dc, lettertype);
    SIZE maat{};
    GetTextExtentPoint32W(dc, tekst.c_str(), lengte, &maat);
    SelectObject(dc, oud);
    ReleaseDC(h, dc);
    return maat.cx;
}

}  // namespace

// The loop also stops at the end of elementen, so before bouwBesturing has filled that vector each
// name counts as unknown.
std::optional<std::size_t> Besturing::index(venster::Bediening naam) const {
    const auto& rijen = venster::besturingen();
    for (std::size_t i = 0; i < rijen.size() && i < elementen.size(); ++i)
        if (rijen[i].naam == naam) return i;
    return std::nullopt;
}

HWND Besturing::element(venster::Bediening naam) const {
    auto i = index(naam);
    return i ? elementen[*i] : nullptr;
}

// The pointer refers into the vector and becomes invalid when bouwBesturing fills it again. Once
// the element exists its state has to be set on the window itself.
venster::Schaduw* Besturing::schaduwVan(venster::Bediening naam) {
    auto i = index(naam);
    if (!i || elementen[*i] || *i >= schaduw.size()) return nullptr;
    return &schaduw[*i];
}

// Pass a real handle: rows that have not been created hold nullptr and would match an empty one.
const Besturingsrij* Besturing::rijVan(HWND h) const {
    for (std::size_t i = 0; i < elementen.size(); ++i)
        if (elementen[i] == h) return &venster::besturingen()[i];
    return nullptr;
}

void maakPagina(Besturing& b, int pagina) {
    if (pagina < 0 || pagina >= venster::AANTAL_PAGINAS || b.paginaGemaakt[pagina]) return;
    b.paginaGemaakt[pagina] = true;
    b.zetZelf = true;
    const auto& rijen = venster::besturingen();
    for (std::size_t i = 0; i < rijen.size(); ++i)
        if (rijen[i].pagina == pagina && !b.elementen[i])
            b.elementen[i] = maakElement(b.venster, rijen[i], b.schaduw[i], b.lettertype);
    b.zetZelf = false;
}

void zetWachtendeTekst(Besturing& b, std::size_t i) {
    if (i >= b.wachtend.size() || !b.wachtend[i] || !b.elementen[i]) return;
    const std::wstring tekst = breed(*b.wachtend[i]);
    b.wachtend[i].reset();
    const bool was = b.zetZelf;
    b.zetZelf = true;
    SetWindowTextW(b.elementen[i], tekst.c_str());
    b.zetZelf = was;
    if (b.wachtendeFocus && b.wachtendeFocus->element == i)
        geefFocus(b, i, b.wachtendeFocus->cursorVooraan);
}

bool zetEenWachtendeTekst(Besturing& b) {
    const auto& rijen = venster::besturingen();
    std::optional<std::size_t> eerst;
    if (b.wachtendeFocus) {
        if (!b.wachtend[b.wachtendeFocus->element])
            geefFocus(b, b.wachtendeFocus->element, b.wachtendeFocus->cursorVooraan);
        else
            eerst = b.wachtendeFocus->element;
    }
    for (std::size_t i = 0; i < b.wachtend.size() && !eerst; ++i)
        if (b.wachtend[i] && rijen[i].pagina == b.pagina) eerst = i;
    for (std::size_t i = 0; i < b.wachtend.size() && !eerst; ++i)
        if (b.wachtend[i]) eerst = i;
    if (!eerst) return false;
    zetWachtendeTekst(b, *eerst);
    for (const auto& w : b.wachtend)
        if (w) return true;
    return false;
}

void meldWachtendeTekst(Besturing& b) {
    if (!b.wachtBericht)
        b.wachtBericht = PostMessageW(b.venster, BERICHT_WACHTENDE_TEKST, 0, 0) != FALSE;
}

void geefFocus(Besturing& b, std::size_t i, bool cursorVooraan) {
    HWND h = i < b.elementen.size() ? b.elementen[i] : nullptr;
    if (!h) return;
    if (b.wachtend[i]) {
        b.wachtendeFocus = Besturing::WachtendeFocus{i, cursorVooraan};
        meldWachtendeTekst(b);
        return;
    }
    b.wachtendeFocus.reset();
    SetFocus(h);
    if (cursorVooraan) {
        SendMessageW(h, EM_SETSEL, 0, 0);
        SendMessageW(h, EM_SCROLLCARET, 0, 0);
    }
}

// With tabs 0 and 2 made this returns 1. The result -1 may go straight into maakPagina, which
// ignores numbers outside the range.
int ontbrekendePagina(const Besturing& b) {
    for (int p = 0; p < venster::AANTAL_PAGINAS; ++p)
        if (!b.paginaGemaakt[p]) return p;
    return -1;
}

void bouwBesturing(Besturing& b, HWND venster, int eerste) {
    b.venster = venster;
    b.dpi = dialogen::vensterDpi(venster);
    b.lettertype = dialogen::maakLettertype(b.dpi);
    b.tab = CreateWindowExW(0, WC_TABCONTROLW, L"",
                            WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP, 0, 0, 0, 0,
                            venster, reinterpret_cast<HMENU>(static_cast<INT_PTR>(TABBESTURING_ID)),
                            GetModuleHandleW(nullptr), nullptr);
    SendMessageW(b.tab, WM_SETFONT, reinterpret_cast<WPARAM>(b.lettertype), FALSE);
    for (int i = 0; i < venster::AANTAL_PAGINAS; ++i) {
        std::wstring tekst = breed(venster::tabbladTekst(i));
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = tekst.data();
        SendMessageW(b.tab, TCM_INSERTITEMW, static_cast<WPARAM>(i),
                     reinterpret_cast<LPARAM>(&item));
    }
    const auto& rijen = venster::besturingen();
    b.elementen.assign(rijen.size(), nullptr);
    b.wachtend.assign(rijen.size(), std::nullopt);
    b.schaduw.clear();
    for (const Besturingsrij& r : rijen) b.schaduw.push_back(venster::Schaduw::van(r));
    b.paginaGemaakt.assign(venster::AANTAL_PAGINAS, false);
    maakPagina(b, eerste);
    b.menu = maakMenu(b);
    SetMenu(venster, b.menu);
    b.sneltoetsen = maakSneltoetsen();
}

// Call this after the message loop, which still uses the accelerator table. The child windows and
// the attached menu are destroyed together with the window, so they are not released here.
void ruimBesturingOp(Besturing& b) {
    if (b.sneltoetsen) DestroyAcceleratorTable(b.sneltoetsen);
    if (b.lettertype) DeleteObject(b.lettertype);
    b.sneltoetsen = nullptr;
    b.lettertype = nullptr;
}

void schikBesturing(Besturing& b, bool alleenAlsAnders) {
    if (!b.venster || !b.tab || !IsWindowVisible(b.venster)) return;
    RECT r{};
    GetClientRect(b.venster, &r);
    const venster::Schikmaat maat{r.right, r.bottom, b.dpi};
    if (alleenAlsAnders && b.schikgeheugen.klopt(b.pagina, maat)) return;
    b.schikgeheugen.onthoud(b.pagina, maat);
    MoveWindow(b.tab, 0, 0, r.right, r.bottom, TRUE);
    std::vector<std::size_t> op;
    const auto& rijen = venster::besturingen();
    for (std::size_t i = 0; i < rijen.size(); ++i)
        if (rijen[i].pagina == b.pagina && b.elementen[i]) op.push_back(i);
    auto plekken = venster::schikPagina(
        venster::indelingVanPagina(b.pagina), r.right, r.bottom, b.dpi,
        [&](std::size_t j) { return tekstBreedte(b.elementen[op[j]], b.lettertype); });
    HDWP plaatsing = BeginDeferWindowPos(static_cast<int>(op.size()));
    for (std::size_t j = 0; j < op.size() && j < plekken.size(); ++j) {
        const venster::Rechthoek& p = plekken[j];
        if (plaatsing)
            plaatsing = DeferWindowPos(plaatsing, b.elementen[op[j]], nullptr, p.x, p.y, p.breedte,
                                       p.hoogte, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (plaatsing) EndDeferWindowPos(plaatsing);
}

void toonPagina(Besturing& b, int index, bool focus) {
    if (index < 0 || index >= venster::AANTAL_PAGINAS) return;
    maakPagina(b, index);
    // Een tekst die nog wacht, komt met zijn eigen bericht: dat staat voor het tekenen en voor
    // elke toets in de rij, dus niemand ziet of hoort het vak leeg.
    const auto& rijen = venster::besturingen();
    const int vorige = b.pagina;
    b.pagina = index;
    SendMessageW(b.tab, TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
    schikBesturing(b, true);
    wisselZichtbaar(b, vorige, index);
    if (!focus) return;
    int eerste = venster::eersteFocus(index, [&](const Besturingsrij& r) {
        HWND h = b.elementen[static_cast<std::size_t>(&r - rijen.data())];
        return h && IsWindowEnabled(h);
    });
    if (eerste >= 0) geefFocus(b, static_cast<std::size_t>(eerste), false);
}

void wisselDpi(Besturing& b, int dpi) {
    HFONT nieuw = dialogen::maakLettertype(dpi);
    b.dpi = dpi;
    SendMessageW(b.tab, WM_SETFONT, reinterpret_cast<WPARAM>(nieuw), TRUE);
    for (HWND h : b.elementen)
        if (h) SendMessageW(h, WM_SETFONT, reinterpret_cast<WPARAM>(nieuw), TRUE);
    if (b.lettertype) DeleteObject(b.lettertype);
    b.lettertype = nieuw;
    // Met een ander lettertype zijn alle knoppen anders breed.
    b.schikgeheugen.vergeetAlles();
    schikBesturing(b);
}

}  // namespace win
