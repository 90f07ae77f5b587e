// Geheimen beschermen met de gegevensbescherming van Windows (crypt32, per gebruiker): alleen
// dezelfde gebruiker op dezelfde computer krijgt het geheim terug. crypt32.dll laadt pas bij het
// eerste gebruik (cmake/uitgestelde-dlls.txt).
#include <windows.h>

#include <wincrypt.h>

#include <dpapi.h>

#include "systeem/geheim.h"
#include "systeem/systeemfout_win.h"

namespace systeem {

namespace {

// Extra bytes die bij het blok horen: een ander programma van dezelfde gebruiker dat
// CryptUnprotectData zonder deze bytes aanroept, krijgt het geheim niet zomaar.
constexpr char BINDING[] = "Inktvonk geheim 1";

DATA_BLOB blobVan(std::string_view s) {
    return {static_cast<DWORD>(s.size()), reinterpret_cast<BYTE*>(const_cast<char*>(s.data()))};
}

DATA_BLOB binding() {
    return blobVan(std::string_view(BINDING, sizeof BINDING - 1));
}

// Neemt de uitvoer over en geeft het geheugen van Windows vrij, gewist als het een geheim was.
std::string neemOver(DATA_BLOB& uit, bool wis) {
    std::string bytes(reinterpret_cast<const char*>(uit.pbData), uit.cbData);
    if (wis) SecureZeroMemory(uit.pbData, uit.cbData);
    LocalFree(uit.pbData);
    return bytes;
}

}  // namespace

Uitkomst<std::string> beschermGeheim(std::string_view geheim, const std::string&) {
    if (geheim.size() > MAXDWORD) return fout("het geheim is te groot");
    DATA_BLOB in = blobVan(geheim), extra = binding(), uit{};
    if (!CryptProtectData(&in, L"Inktvonk", &extra, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN,
                          &uit))
        return fout(windowsFoutTekst(GetLastError()));
    return neemOver(uit, false);
}

Uitkomst<std::string> ontsleutelGeheim(std::string_view blok, const std::string&) {
    if (blok.size() > MAXDWORD) return fout("het beschermde geheim is te groot");
    DATA_BLOB in = blobVan(blok), extra = binding(), uit{};
    if (!CryptUnprotectData(&in, nullptr, &extra, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN,
                            &uit))
        return fout(windowsFoutTekst(GetLastError()));
    return neemOver(uit, true);
}

}  // namespace systeem
