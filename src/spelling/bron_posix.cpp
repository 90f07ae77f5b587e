#include "spelling/bron.h"

#include "systeem/systeem.h"

namespace spelling {

Uitkomst<WoordenboekBestanden> woordenboekBestanden() {
    WoordenboekBestanden b{"/usr/share/hunspell/nl.aff", "/usr/share/hunspell/nl.dic"};
    if (!systeem::isGewoonBestand(b.aff) || !systeem::isGewoonBestand(b.dic))
        return fout("Het Nederlandse woordenboek ontbreekt. Installeer het pakket hunspell-nl.");
    return b;
}

}  // namespace spelling
