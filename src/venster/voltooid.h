#pragma once
// Een verhaal op voltooid zetten en weer openen, met de opdrachten en de knop die dat doen.
#include "venster/venster.h"

namespace venster {

// Zet Voltooid en VoltooidOp, maakt een reservekopie, slaat zo nodig automatisch op en meldt
// het; het bijwerken van het scherm vergrendelt of ontgrendelt de velden.
void zetVoltooid(Venster& v, bool voltooid);
void voltooidOpdracht(Venster& v);
void heropenOpdracht(Venster& v);
// De knop op het tabblad Verhaal die tussen voltooid en open wisselt.
void bijVoltooidKnop(Venster& v);

}  // namespace venster
