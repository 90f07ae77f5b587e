#include "http/download.h"

namespace http {

// De eigen bouw heeft geen HTTPS-client: de updates draaien alleen op Windows. De tests van de
// updatecontrole geven hun eigen download mee.
Uitkomst<void> downloadNaar(const std::string& adres, const std::string& doel) {
    if (auto b = begin(doel); !b) return b;
    auto delen = splitsAdres(adres);
    if (!delen) return fout(delen.error());
    return fout("downloaden kan alleen in de Windows-versie");
}

}  // namespace http
