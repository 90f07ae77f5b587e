// Het installatieprogramma van deze bouw met zijn vragen, van buitenaf bediend zoals een
// schermlezer het ziet: elke pagina een schermafdruk (build/schermafdrukken/{dpi}/installatie-*)
// en elk element met een naam. Daarna Inktvonk starten vanaf de laatste pagina, en het
// verwijderprogramma, dat zegt waar de verhalen en instellingen blijven.
#include <windows.h>

#include "gegevens/mappen.h"
#include "gegevens/versie.h"
#include "gui/installatiehulp.h"
#include "gui/venstertest.h"

namespace {

using gui::Programma;
using namespace gui::installatie;

constexpr int VOLGENDE = 1;  // ook Installeren, Verwijderen en Voltooien

class Installatieprogramma : public gui::VensterTest {
  protected:
    // De pagina zelf: het dialoogvenster binnen het installatievenster.
    static HWND pagina(HWND venster) { return FindWindowExW(venster, nullptr, L"#32770", nullptr); }

    // Het eerste element van de pagina met deze klasse en (als die niet leeg is) deze naam.
    static HWND element(HWND venster, const std::string& klasse, const std::string& naam = "") {
        HWND p = pagina(venster);
        for (HWND h = p ? GetWindow(p, GW_CHILD) : nullptr; h; h = GetWindow(h, GW_HWNDNEXT))
            if (klein(klasseVan(h)) == klasse && (naam.empty() || naamVan(h) == naam)) return h;
        return nullptr;
    }

    // Alle teksten op de pagina, elk op een regel.
    static std::string paginaTekst(HWND venster) {
        std::string uit;
        HWND p = pagina(venster);
        for (HWND h = p ? GetWindow(p, GW_CHILD) : nullptr; h; h = GetWindow(h, GW_HWNDNEXT))
            uit += Programma::tekstVan(h) + "\n";
        return uit;
    }
    static bool paginaZegt(HWND venster, const std::string& stuk) {
        return paginaTekst(venster).find(stuk) != std::string::npos;
    }

    static void bekijk(HWND venster, const std::string& naam) {
        SCOPED_TRACE(naam);
        elkElementHeeftEenNaam(venster);
        std::string map =
            systeem::padSamen(systeem::ouderMap(gui::programmaMap()), "schermafdrukken");
        map = systeem::padSamen(map, std::to_string(GetDpiForWindow(venster)));
        EXPECT_TRUE(
            gui::schermafdrukVan(venster, systeem::padSamen(map, "installatie-" + naam + ".png")));
    }

    static bool knopKlaar(HWND venster) { return IsWindowEnabled(GetDlgItem(venster, VOLGENDE)); }
    // De kop boven elke pagina van het installatievenster.
    static std::string kop(HWND venster) { return Programma::tekstVan(GetDlgItem(venster, 1037)); }
};

TEST_F(Installatieprogramma, PaginasMetNamenSchermafdrukkenEnVerwijderen) {
    const std::string versie(gegevens::programmaVersie());
    const std::string doel = map / "Mijn programma's\\Inktvonk";
    {
        Programma installatie(gewoneInstallatie(versie), "", L"#32770");
        HWND v = installatie.venster();
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(Programma::tekstVan(v), "Inktvonk " + versie + " installeren");

        ASSERT_TRUE(gui::wachtTot([&] { return paginaZegt(v, "alleen voor jou"); }));
        bekijk(v, "1-welkom");
        Programma::klik(v, VOLGENDE);

        ASSERT_TRUE(gui::wachtTot([&] { return element(v, "edit") != nullptr; }));
        HWND map = element(v, "edit");
        EXPECT_EQ(klein(Programma::tekstVan(map)), klein(installatieMap()));
        SendMessageW(map, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(systeem::breed(doel).c_str()));
        EXPECT_EQ(naamVan(GetDlgItem(v, VOLGENDE)), "Installeren");
        bekijk(v, "2-map");
        Programma::klik(v, VOLGENDE);

        // De kop wordt "Klaar" als alles geïnstalleerd is.
        ASSERT_TRUE(gui::wachtTot([&] { return kop(v) == "Klaar" && knopKlaar(v); },
                                  std::chrono::seconds(60)));
        ASSERT_NE(element(v, "msctls_progress32"), nullptr);
        bekijk(v, "3-voortgang");
        Programma::klik(v, VOLGENDE);

        ASSERT_TRUE(gui::wachtTot([&] { return element(v, "button", "Inktvonk nu starten"); }));
        HWND starten = element(v, "button", "Inktvonk nu starten");
        EXPECT_EQ(SendMessageW(starten, BM_GETCHECK, 0, 0), BST_CHECKED);
        EXPECT_EQ(naamVan(GetDlgItem(v, VOLGENDE)), "Voltooien");
        bekijk(v, "4-klaar");
        Programma::klik(v, VOLGENDE);
        EXPECT_TRUE(installatie.wachtOpEinde());
    }
    const std::string exe = doel + "\\Inktvonk.exe";
    EXPECT_EQ(appsTekst(L"InstallLocation"), doel);

    // "Inktvonk nu starten" start het geïnstalleerde programma.
    HWND gestart = wachtOpInktvonk(exe);
    ASSERT_NE(gestart, nullptr);
    EXPECT_TRUE(sluitEnWacht(gestart));

    // Verwijderen met vragen, op zijn plaats (_?=), zodat de test op dit proces kan wachten.
    Programma verwijderen(doel + "\\Verwijderen.exe", "_?=" + doel, L"#32770");
    HWND v = verwijderen.venster();
    ASSERT_NE(v, nullptr);
    // Modern UI zet een spatie achter de titel van elke pagina.
    EXPECT_EQ(Programma::tekstVan(v), "Inktvonk verwijderen ");
    const std::string verhalen = gegevens::verhalenMap(), data = gegevens::dataMap();
    ASSERT_TRUE(gui::wachtTot([&] { return element(v, "edit") != nullptr; }));
    EXPECT_TRUE(paginaZegt(v, verhalen)) << verhalen << "\n" << paginaTekst(v);
    EXPECT_TRUE(paginaZegt(v, data)) << data << "\n" << paginaTekst(v);
    EXPECT_EQ(naamVan(GetDlgItem(v, VOLGENDE)), "Verwijderen");
    bekijk(v, "5-verwijderen");
    Programma::klik(v, VOLGENDE);

    ASSERT_TRUE(
        gui::wachtTot([&] { return paginaZegt(v, "is er nog"); }, std::chrono::seconds(60)));
    EXPECT_TRUE(paginaZegt(v, verhalen)) << paginaTekst(v);
    EXPECT_TRUE(paginaZegt(v, data)) << paginaTekst(v);
    bekijk(v, "6-verwijderd");
    Programma::klik(v, VOLGENDE);
    EXPECT_TRUE(verwijderen.wachtOpEinde());
    EXPECT_FALSE(systeem::bestaat(exe));
    EXPECT_FALSE(systeem::bestaat(snelkoppeling()));
    EXPECT_EQ(appsTekst(L"DisplayName"), std::nullopt);
}

}  // namespace
