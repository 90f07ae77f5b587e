#include "venster/werk/verzoek.h"

namespace venster {

Uitkomst<ollama::ChatTaak> verstuurVerzoek(Venster& v, schrijver::Verzoek verzoek) {
    return schrijver::verstuur(std::move(verzoek), v.server);
}

}  // namespace venster
