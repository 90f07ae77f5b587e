#include <windows.h>

#include "gegevens/mappen.h"
#include "spelling/bron.h"
#include "spelling/uitpakken.h"
#include "systeem/paden.h"

namespace spelling {

namespace {

Uitkomst<std::string_view> hulpbron(const wchar_t* naam) {
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC bron = FindResourceW(module, naam, MAKEINTRESOURCEW(10));  // RT_RCDATA
    HGLOBAL geladen = bron ? LoadResource(module, bron) : nullptr;
    const void* bytes = geladen ? LockResource(geladen) : nullptr;
    const DWORD grootte = bron ? SizeofResource(module, bron) : 0;
    if (!bytes || grootte == 0) return fout("Het woordenboek zit niet in het programma.");
    return std::string_view(static_cast<const char*>(bytes), grootte);
}

// Hunspell opent een UTF-8-pad met \\?\ ervoor met de brede Windows-aanroep (zie
// tools/bouw-hunspell-windows.sh); zonder dat voorvoegsel leest het het pad als ANSI. Dat kan
// alleen met een volledig pad.
std::string langPad(std::string pad) {
    for (char& c : pad)
        if (c == '/') c = '\\';
    if (pad.starts_with("\\\\?\\")) return pad;
    if (pad.starts_with("\\\\")) return "\\\\?\\UNC\\" + pad.substr(2);
    if (pad.size() >= 3 && pad[1] == ':' && pad[2] == '\\') return "\\\\?\\" + pad;
    return pad;
}

}  // namespace

Uitkomst<WoordenboekBestanden> woordenboekUitProgramma(const std::string& map) {
    auto aff = hulpbron(L"NL_AFF");
    if (!aff) return fout(aff.error());
    auto dic = hulpbron(L"NL_DIC");
    if (!dic) return fout(dic.error());
    auto b = pakWoordenboekUit(*aff, *dic, map);
    if (!b) return fout(b.error());
    return WoordenboekBestanden{langPad(b->aff), langPad(b->dic)};
}

Uitkomst<WoordenboekBestanden> woordenboekBestanden() {
    return woordenboekUitProgramma(systeem::padSamen(gegevens::dataMap(), WOORDENBOEK_MAP));
}

}  // namespace spelling
