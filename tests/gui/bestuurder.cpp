/*
 * Starts a program as a separate process, finds its window by process and class, and then reads
 * and operates it with window messages and simulated keys. The constructor fills the process
 * handles and the window handle that the other methods rely on; both stay empty if the start
 * fails, so callers check venster() first. Actions that can open a dialog are posted, so the test
 * keeps running and can wait for that dialog by polling. Screenshots come from the screen through
 * GDI or from a framebuffer file, and end as RGB rows in a PNG. The destructor ends a process that
 * is still running.
 */
#include "gui/bestuurder.h"

#include <commctrl.h>

#include <cstring>
#include <thread>

#include "gui/png.h"
#include "systeem/paden.h"
#include "systeem/systeem.h"
#include "systeem/utf16.h"

namespace gui {

using systeem::breed;
using systeem::smal;

namespace {

// Puts an argument between quotes so that spaces don't split it, and escapes quotes inside it: a"b
// becomes "a\"b".
std::string aanhalen(const std::string& s) {
    std::string uit = "\"";
    for (char c : s) {
        if (c == '"') uit += '\\';
        uit += c;
    }
    return uit + "\"";
}

// GetClassNameW gives 0 on failure, for example for a window that has just gone; the result is
// then an empty string.
std::string klasseVan(HWND h) {
    wchar_t naam[128];
    int n = GetClassNameW(h, naam, 128);
    return smal(std::wstring_view(naam, static_cast<std::size_t>(std::max(n, 0))));
}

// Question and answer for zoekVenster in one: the caller fills in the first four fields and reads
// gevonden after EnumWindows. With metBijschrift false the title plays no part.
struct Zoek {
    DWORD proces;
    std::wstring klasse;
    std::string bijschrift;
    bool metBijschrift;
    HWND gevonden = nullptr;
};

// Called by EnumWindows for top-level windows; TRUE goes on, FALSE stops at the first match. The
// title is checked last because tekstVan has to send messages to the window, which can take
// seconds if it hangs.
BOOL CALLBACK zoekVenster(HWND h, LPARAM l) {
    Zoek& z = *reinterpret_cast<Zoek*>(l);
    DWORD proces = 0;
    GetWindowThreadProcessId(h, &proces);
    if (proces != z.proces || !IsWindowVisible(h)) return TRUE;
    wchar_t klasse[128];
    GetClassNameW(h, klasse, 128);
    if (z.klasse != klasse) return TRUE;
    if (z.metBijschrift && Programma::tekstVan(h) != z.bijschrift) return TRUE;
    z.gevonden = h;
    return FALSE;
}

// Schrijft een structuur in het geheugen van het andere proces en leest hem na de vraag terug.
class VreemdGeheugen {
  public:
    // The handle is borrowed and must stay open longer than this object, because the destructor
    // uses it to release the memory.
    VreemdGeheugen(HANDLE proces, std::size_t grootte) : proces_(proces) {
        adres_ = VirtualAllocEx(proces, nullptr, grootte, MEM_COMMIT, PAGE_READWRITE);
    }
    ~VreemdGeheugen() {
        // MEM_RELEASE demands size 0 and frees the whole block.
        if (adres_) VirtualFreeEx(proces_, adres_, 0, MEM_RELEASE);
    }
    char* adres() const { return static_cast<char*>(adres_); }
    void schrijf(std::size_t plek, const void* data, std::size_t n) const {
        WriteProcessMemory(proces_, adres() + plek, data, n, nullptr);
    }
    void lees(std::size_t plek, void* data, std::size_t n) const {
        ReadProcessMemory(proces_, adres() + plek, data, n, nullptr);
    }

  private:
    HANDLE proces_;
    void* adres_ = nullptr;
};

// Het scherm zoals Xvfb het in zijn framebufferbestand bijhoudt (XWD-opmaak, -fbdir). Onder Wine
// geeft BitBlt van het scherm alleen zwart; dit bestand is wat er echt te zien is.
bool leesFramebuffer(const std::string& pad, const RECT& r, std::vector<std::uint8_t>& rgb) {
    auto bytes = systeem::leesAlleBytes(pad);
    if (!bytes || bytes->size() < 100) return false;
    // Header fields are 32-bit numbers with the high byte first, whatever the order of the pixels.
    // Field 4 is at bytes 16 to 19; the highest one used, 19, ends at byte 79, within the 100
    // bytes checked above.
    auto veld = [&](std::size_t i) {
        const auto* p = reinterpret_cast<const unsigned char*>(bytes->data()) + i * 4;
        return static_cast<std::uint32_t>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
    };
    const std::uint32_t kop = veld(0), breedte = veld(4), hoogte = veld(5), volgorde = veld(7);
    const std::uint32_t bits = veld(11), regel = veld(12), kleuren = veld(19);
    // The loop below steps four bytes per pixel, so other depths are refused.
    if (bits != 32) return false;
    const std::uint32_t rood = veld(14), groen = veld(15), blauw = veld(16);
    // Counts the zero bits below the mask: 0xFF0000 gives 16, so pixel 0x123456 yields 0x12 for
    // that colour. An empty mask gives 0 instead of looping forever.
    auto verschuiving = [](std::uint32_t masker) {
        int s = 0;
        while (masker && !(masker & 1)) {
            masker >>= 1;
            ++s;
        }
        return s;
    };
    // The pixels come after the header and the colour table of 12 bytes per entry: a header of 100
    // bytes and 256 colours put the first pixel at 100 + 3072 = 3172.
    const std::size_t begin = kop + static_cast<std::size_t>(kleuren) * 12;
    rgb.clear();
    for (LONG y = r.top; y < r.bottom; ++y)
        for (LONG x = r.left; x < r.right; ++x) {
            // Parts of the window outside the screen stay black instead of being skipped, so the
            // image keeps the exact width and height that schrijfPng is given.
            std::uint32_t pixel = 0;
            if (x >= 0 && y >= 0 && static_cast<std::uint32_t>(x) < breedte &&
                static_cast<std::uint32_t>(y) < hoogte) {
                // Rows are regel bytes apart, which may be more than the width times four. With
                // begin 3172 and regel 4096, pixel x=2, y=1 is at 3172 + 4096 + 8 = 7276.
                std::size_t plek =
                    begin + static_cast<std::size_t>(y) * regel + static_cast<std::size_t>(x) * 4;
                if (plek + 4 > bytes->size()) return false;
                const auto* p = reinterpret_cast<const unsigned char*>(bytes->data()) + plek;
                pixel =
                    volgorde == 0
                        ? (p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24)
                        : (static_cast<std::uint32_t>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3]);
            }
            rgb.push_back(static_cast<std::uint8_t>((pixel & rood) >> verschuiving(rood)));
            rgb.push_back(static_cast<std::uint8_t>((pixel & groen) >> verschuiving(groen)));
            rgb.push_back(static_cast<std::uint8_t>((pixel & blauw) >> verschuiving(blauw)));
        }
    return true;
}

}  // namespace

std::string programmaMap() {
    wchar_t pad[MAX_PATH];
    DWORD n = GetModuleFileNameW(nullptr, pad, MAX_PATH);
    return systeem::ouderMap(smal(std::wstring_view(pad, n)));
}

namespace {

// Quotes the arguments one by one and joins them with spaces; an empty list gives an empty string,
// for which the constructor adds nothing to the command line.
std::string parametersVan(const std::vector<std::string>& argumenten) {
    std::string uit;
    for (const std::string& a : argumenten) uit += (uit.empty() ? "" : " ") + aanhalen(a);
    return uit;
}

}  // namespace

Programma::Programma(const std::vector<std::string>& argumenten)
    : Programma(systeem::padSamen(programmaMap(), "Inktvonk.exe"), parametersVan(argumenten),
                L"InktvonkHoofdvenster") {}

Programma::Programma(const std::string& exe, const std::string& parameters,
                     const std::wstring& klasse) {
    std::string opdracht = aanhalen(exe);
    if (!parameters.empty()) opdracht += " " + parameters;
    // CreateProcessW may write in the command line, so it gets the buffer of a local string and
    // not a constant.
    std::wstring regel = breed(opdracht);
    STARTUPINFOW si{};
    si.cb = sizeof si;
    // On failure the handles and venster_ stay null. The constructor doesn't throw; the caller
    // notices through venster().
    if (!CreateProcessW(nullptr, regel.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si,
                        &proces_))
        return;
    // Idle means that the program waits for input, not that its main window is visible yet, so the
    // search below still has to poll.
    WaitForInputIdle(proces_.hProcess, 30000);
    wachtTot(
        [&] {
            Zoek z{proces_.dwProcessId, klasse, "", false};
            EnumWindows(zoekVenster, reinterpret_cast<LPARAM>(&z));
            venster_ = z.gevonden;
            return venster_ != nullptr;
        },
        std::chrono::seconds(30));
}

Programma::~Programma() {
    if (!proces_.hProcess) return;
    if (draait()) {
        // Ending it by force avoids a question about unsaved work that nobody would answer. The
        // wait after it gives the process up to five seconds to be really gone before the next
        // test.
        TerminateProcess(proces_.hProcess, 1);
        WaitForSingleObject(proces_.hProcess, 5000);
    }
    CloseHandle(proces_.hThread);
    CloseHandle(proces_.hProcess);
}

// A wait of zero milliseconds only asks for the state: a timeout means that the process is still
// running.
bool Programma::draait() const {
    return proces_.hProcess && WaitForSingleObject(proces_.hProcess, 0) == WAIT_TIMEOUT;
}

// After a failed start the handle is null and the wait fails, which gives false just like a
// timeout.
bool Programma::wachtOpEinde(std::chrono::milliseconds tijd) {
    return WaitForSingleObject(proces_.hProcess, static_cast<DWORD>(tijd.count())) == WAIT_OBJECT_0;
}

std::vector<Kind> Programma::kinderen() const {
    std::vector<Kind> uit;
    for (HWND h = GetWindow(venster_, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
        uit.push_back({h, klasseVan(h), tekstVan(h), GetDlgCtrlID(h), IsWindowVisible(h) != FALSE});
    return uit;
}

HWND Programma::kind(int id) const {
    for (HWND h = GetWindow(venster_, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
        if (GetDlgCtrlID(h) == id) return h;
    return nullptr;
}

HWND Programma::element(venster::Bediening naam) const {
    const venster::Besturingsrij* rij = venster::zoekBesturing(naam);
    if (!rij) return nullptr;
    // The row's distance from the start of the table is its index; one more skips the tab control,
    // which is the first child. Row 2 is thus the fourth child. Creating controls in another order
    // than the table breaks this lookup.
    const auto plek = static_cast<std::size_t>(rij - venster::besturingen().data()) + 1;
    HWND h = GetWindow(venster_, GW_CHILD);
    for (std::size_t i = 0; h && i < plek; ++i) h = GetWindow(h, GW_HWNDNEXT);
    return h;
}

std::vector<std::string> Programma::tabTeksten() const {
    std::vector<std::string> uit;
    HWND tab = kind(200);
    if (!tab) return uit;
    auto aantal = static_cast<int>(SendMessageW(tab, TCM_GETITEMCOUNT, 0, 0));
    constexpr std::size_t buffer = 256;
    // Windows doesn't translate the pointers in TCM_GETITEMW between processes, so both the
    // structure and the text buffer must be in the memory of the program itself. The block holds
    // the structure first and the text right behind it.
    VreemdGeheugen geheugen(proces_.hProcess, sizeof(TCITEMW) + buffer * sizeof(wchar_t));
    for (int i = 0; i < aantal; ++i) {
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        // An address in the other process: it may be passed on, but not dereferenced here.
        item.pszText = reinterpret_cast<LPWSTR>(geheugen.adres() + sizeof(TCITEMW));
        item.cchTextMax = buffer;
        geheugen.schrijf(0, &item, sizeof item);
        SendMessageW(tab, TCM_GETITEMW, static_cast<WPARAM>(i),
                     reinterpret_cast<LPARAM>(geheugen.adres()));
        wchar_t tekst[buffer] = {};
        geheugen.lees(sizeof(TCITEMW), tekst, sizeof tekst);
        // Guarantees an end to the string, even if the text fills the buffer.
        tekst[buffer - 1] = 0;
        uit.push_back(smal(tekst));
    }
    return uit;
}

int Programma::tabblad() const {
    return static_cast<int>(SendMessageW(kind(200), TCM_GETCURSEL, 0, 0));
}

// GetFocus knows only the windows of the calling thread's own queue, so the thread of the other
// window is asked instead. If that fails, the zeroed structure gives nullptr.
HWND Programma::focus() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(GetWindowThreadProcessId(venster_, nullptr), &info);
    return info.hwndFocus;
}

// Posted, because a command that opens a modal dialog would keep SendMessage waiting until
// somebody closed it, and that somebody is this test.
void Programma::opdracht(int id) const {
    PostMessageW(venster_, WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

// SendInput types into whatever window has the foreground, hence the first line. Modifiers go down
// before the key and up after it in reverse order: Ctrl+S is Ctrl down, S down, S up, Ctrl up.
void Programma::toets(WORD virtueleToets, bool ctrl, bool shift, bool alt) const {
    SetForegroundWindow(venster_);
    std::vector<INPUT> invoer;
    auto zet = [&](WORD vk, bool los) {
        INPUT i{};
        i.type = INPUT_KEYBOARD;
        i.ki.wVk = vk;
        i.ki.dwFlags = los ? KEYEVENTF_KEYUP : 0;
        invoer.push_back(i);
    };
    if (ctrl) zet(VK_CONTROL, false);
    if (shift) zet(VK_SHIFT, false);
    if (alt) zet(VK_MENU, false);
    zet(virtueleToets, false);
    zet(virtueleToets, true);
    if (alt) zet(VK_MENU, true);
    if (shift) zet(VK_SHIFT, true);
    if (ctrl) zet(VK_CONTROL, true);
    // One call for the whole series keeps other input from getting in between and leaving a
    // modifier held down halfway.
    SendInput(static_cast<UINT>(invoer.size()), invoer.data(), sizeof(INPUT));
}

void Programma::wachtStil() const {
    // Eerst de rij laten leeglopen, dan een bericht dat pas terugkomt als het venster vrij is.
    Sleep(150);
    SendMessageTimeoutW(venster_, WM_NULL, 0, 0, SMTO_BLOCK, 10000, nullptr);
}

HWND Programma::wachtOpVenster(const std::wstring& klasse, const std::string& bijschrift,
                               std::chrono::milliseconds tijd) const {
    HWND gevonden = nullptr;
    wachtTot(
        [&] {
            Zoek z{proces_.dwProcessId, klasse, bijschrift, true};
            EnumWindows(zoekVenster, reinterpret_cast<LPARAM>(&z));
            gevonden = z.gevonden;
            return gevonden != nullptr;
        },
        tijd);
    return gevonden;
}

// Imitates the message a button sends its dialog, with its id and handle. It is posted, so the
// dialog may still exist when this returns.
void Programma::klik(HWND dialoog, int knop) {
    PostMessageW(dialoog, WM_COMMAND, MAKEWPARAM(knop, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialoog, knop)));
}

// Both questions have a time limit, so a hanging window gives an empty text instead of a hanging
// test. The buffer has room for the closing zero; afterwards it shrinks to the number of
// characters really copied.
std::string Programma::tekstVan(HWND h) {
    DWORD_PTR lengte = 0;
    if (!SendMessageTimeoutW(h, WM_GETTEXTLENGTH, 0, 0, SMTO_BLOCK, 5000, &lengte)) return {};
    std::wstring tekst(lengte + 1, L'\0');
    DWORD_PTR gelezen = 0;
    SendMessageTimeoutW(h, WM_GETTEXT, lengte + 1, reinterpret_cast<LPARAM>(tekst.data()),
                        SMTO_BLOCK, 5000, &gelezen);
    tekst.resize(gelezen);
    return smal(tekst);
}

std::vector<std::string> Programma::lijstregels(HWND lijst) {
    std::vector<std::string> regels;
    for (int i = 0; i < SendMessageW(lijst, LB_GETCOUNT, 0, 0); ++i) {
        // LB_GETTEXTLEN gives -1 for a row that has disappeared; the lower limit of 0 turns that
        // into an empty line instead of a huge size.
        auto lengte =
            std::max<LRESULT>(SendMessageW(lijst, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0), 0);
        std::wstring regel(static_cast<std::size_t>(lengte) + 1, L'\0');
        SendMessageW(lijst, LB_GETTEXT, static_cast<WPARAM>(i),
                     reinterpret_cast<LPARAM>(regel.data()));
        regel.resize(static_cast<std::size_t>(lengte));
        regels.push_back(smal(regel));
    }
    return regels;
}

std::string Programma::meldingTekst(HWND melding) {
    return tekstVan(GetDlgItem(melding, 0xFFFF));
}

bool Programma::schermafdruk(const std::string& pad) const {
    SetForegroundWindow(venster_);
    wachtStil();
    return schermafdrukVan(venster_, pad);
}

bool schermafdrukVan(HWND venster, const std::string& pad) {
    SetForegroundWindow(venster);
    // Has the window and its children paint now; the pause after it gives the screen time to show
    // the result before it is copied.
    RedrawWindow(venster, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Sleep(300);
    RECT r{};
    GetWindowRect(venster, &r);
    int b = r.right - r.left, h = r.bottom - r.top;
    if (b <= 0 || h <= 0) return false;
    if (auto framebuffer = systeem::omgevingsVariabele("INKTVONK_FRAMEBUFFER")) {
        std::vector<std::uint8_t> rgb;
        return leesFramebuffer(*framebuffer, r, rgb) && schrijfPng(pad, b, h, rgb);
    }
    HDC scherm = GetDC(nullptr);
    HDC geheugen = CreateCompatibleDC(scherm);
    HBITMAP beeld = CreateCompatibleBitmap(scherm, b, h);
    HGDIOBJ oud = SelectObject(geheugen, beeld);
    BitBlt(geheugen, 0, 0, b, h, scherm, r.left, r.top, SRCCOPY);
    // GetDIBits requires that the bitmap is no longer selected in a device context.
    SelectObject(geheugen, oud);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = b;
    info.bmiHeader.biHeight = -h;  // van boven naar beneden
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    std::vector<std::uint8_t> bgra(static_cast<std::size_t>(b) * static_cast<std::size_t>(h) * 4);
    GetDIBits(geheugen, beeld, 0, static_cast<UINT>(h), bgra.data(), &info, DIB_RGB_COLORS);
    DeleteObject(beeld);
    DeleteDC(geheugen);
    ReleaseDC(nullptr, scherm);
    std::vector<std::uint8_t> rgb;
    rgb.reserve(bgra.size() / 4 * 3);
    // Windows delivers blue, green, red and a fourth byte; the PNG gets red, green, blue. At 32
    // bits per pixel rows have no padding, so one loop can run over all pixels.
    for (std::size_t i = 0; i < bgra.size(); i += 4) {
        rgb.push_back(bgra[i + 2]);
        rgb.push_back(bgra[i + 1]);
        rgb.push_back(bgra[i]);
    }
    return schrijfPng(pad, b, h, rgb);
}

}  // namespace gui

namespace gui {

// Keeps pictures at different scales apart: a window at 96 dpi ends up in schermafdrukken/96, next
// to the folder that holds the test program.
bool Programma::schermafdrukBijDpi(const std::string& naam) const {
    std::string map = systeem::padSamen(systeem::ouderMap(programmaMap()), "schermafdrukken");
    int dpi = static_cast<int>(GetDpiForWindow(venster_));
    return schermafdruk(systeem::padSamen(systeem::padSamen(map, std::to_string(dpi)), naam));
}

namespace {

// EnumChildWindows also visits nested children, so the Edit is found however deep it sits in the
// box. FALSE stops at the first one.
BOOL CALLBACK zoekInvoer(HWND h, LPARAM l) {
    wchar_t klasse[32];
    GetClassNameW(h, klasse, 32);
    if (std::wstring_view(klasse) != L"Edit") return TRUE;
    *reinterpret_cast<HWND*>(l) = h;
    return FALSE;
}

}  // namespace

bool Programma::kiesInDialoog(HWND dialoog, const std::string& pad) {
    HWND invoer = nullptr;
    EnumChildWindows(GetDlgItem(dialoog, 1148), zoekInvoer, reinterpret_cast<LPARAM>(&invoer));
    if (!invoer) return false;
    // Sent and not posted: the name is in the box before the click on OK is queued, and the
    // temporary string lives until the call returns.
    SendMessageW(invoer, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(systeem::breed(pad).c_str()));
    klik(dialoog, IDOK);
    return true;
}

}  // namespace gui
