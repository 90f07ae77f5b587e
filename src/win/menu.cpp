// De menubalk en de sneltoetstabel, gebouwd uit de opdrachtentabel van de vensterlogica.
#include "systeem/utf16.h"
#include "venster/opdrachten.h"
#include "win/besturing.h"

namespace win {

using systeem::breed;

namespace {

// maakSneltoetsen puts these key numbers into the table unchanged, so they must equal the Windows
// key codes.
static_assert(venster::toets::Tab == VK_TAB && venster::toets::Escape == VK_ESCAPE &&
              venster::toets::PageUp == VK_PRIOR && venster::toets::PageDown == VK_NEXT &&
              venster::toets::F1 == VK_F1 && venster::toets::F4 == VK_F4 &&
              venster::toets::F5 == VK_F5 && venster::toets::F9 == VK_F9);

// Het uitklapmenu van één menu van de balk; nullptr als er (nog) niets in staat.
HMENU maakUitklapmenu(Besturing& b, venster::Menu menu) {
    // The first matching command makes the menu, so no separator can stand at the top and the
    // starting value of groep is never compared.
    HMENU uit = nullptr;
    int groep = 0;
    for (const venster::Opdracht& o : venster::opdrachten()) {
        if (o.menu != menu) continue;
        if (!uit)
            uit = CreatePopupMenu();
        else if (o.groep != groep)
            AppendMenuW(uit, MF_SEPARATOR, 0, nullptr);
        // Commands in groups 1, 1, 2 give one separator, just before the third item.
        groep = o.groep;
        std::wstring tekst = breed(venster::menutekst(o));
        if (o.recentMenu) {
            // Still empty here; WinScherm::zetRecentMenu fills it later through this handle.
            b.recentMenu = CreatePopupMenu();
            AppendMenuW(uit, MF_POPUP, reinterpret_cast<UINT_PTR>(b.recentMenu), tekst.c_str());
        } else {
            AppendMenuW(uit, MF_STRING, static_cast<UINT_PTR>(o.id), tekst.c_str());
        }
    }
    return uit;
}

}  // namespace

HMENU maakMenu(Besturing& b) {
    HMENU balk = CreateMenu();
    // i is also the value of venster::Menu, so MENU_NAMEN must keep the order of that enumeration.
    for (std::size_t i = 0; i < venster::MENU_NAMEN.size(); ++i) {
        HMENU uitklap = maakUitklapmenu(b, static_cast<venster::Menu>(i));
        if (uitklap)
            AppendMenuW(balk, MF_POPUP, reinterpret_cast<UINT_PTR>(uitklap),
                        breed(venster::MENU_NAMEN[i]).c_str());
    }
    return balk;
}

HACCEL maakSneltoetsen() {
    std::vector<ACCEL> tabel;
    for (const venster::Opdracht& o : venster::opdrachten()) {
        for (const venster::Sneltoets& s : o.sneltoetsen) {
            BYTE vlaggen = FVIRTKEY;
            if (s.ctrl) vlaggen |= FCONTROL;
            if (s.shift) vlaggen |= FSHIFT;
            // The menu item carries the same id, so both arrive as the same command. The id has to
            // fit in 16 bits.
            tabel.push_back({vlaggen, s.toets, static_cast<WORD>(o.id)});
        }
    }
    return CreateAcceleratorTableW(tabel.data(), static_cast<int>(tabel.size()));
}

}  // namespace win
