#include "venster/werk/controletik.h"

#include "controleren/run.h"
#include "venster/controlepagina.h"
#include "venster/werk/controle.h"
#include "venster/werk/controlesamenvatting.h"

namespace venster {

namespace {

constexpr std::string_view TE_LANG = "De controle duurde te lang en is gestopt.";

std::unique_ptr<ControleTaak> haalUitVak(Venster& v) {
    return neemStapUit<ControleTaak>(v, v.controleTaak, TIMER_CONTROLE);
}

void samenvattingKlaar(Venster& v, const ControleTaak& t, std::string_view antwoord) {
    zetControleStand(v, 100, "De samenvatting is klaar.");
    verwerkSamenvatting(v, *t.doel.samenvatting, antwoord);
}

}  // namespace

void controleTik(Venster& v, const TikBlik& blik) {
    auto* t = stapIn<ControleTaak>(v.controleTaak);
    if (!t) return;
    switch (blik.besluit) {
        case TikBesluit::Bezig:
            if (t->eerste && blik.laden) {
                meldLaden(v, Bediening::ControleStatus, t->laadGemeld);
                return;
            }
            if (t->getoond != blik.seconden) {
                t->getoond = blik.seconden;
                zetStatus(v, Bediening::ControleStatus, controleStatus(v, *t, blik.seconden));
            }
            return;
        case TikBesluit::TeLang:
            haalUitVak(v)->seinStop();
            eindigControleVroeg(v, TE_LANG, true);
            return;
        case TikBesluit::Fout:
            haalUitVak(v)->seinStop();
            eindigControleVroeg(v, *blik.toestand.fout, true, blik.toestand.ontbrekendModel);
            return;
        case TikBesluit::Klaar: {
            auto stap = haalUitVak(v);
            if (stap->doel.samenvatting)
                samenvattingKlaar(v, *stap, blik.toestand.tekst);
            else
                verwerkControlestap(v, *stap, blik.toestand.tekst);
            return;
        }
    }
}

}  // namespace venster
