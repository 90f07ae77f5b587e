#pragma once
// De basis van elke venstertest: eigen mappen voor instellingen, profiel en verhalen, zodat de
// tests elkaars bestanden nooit raken.
#include <gtest/gtest.h>

#include "hulp/testmap.h"

namespace gui {

class VensterTest : public testing::Test {
  protected:
    testhulp::TestMap map;
    testhulp::Omgeving appdata{"APPDATA", map / "AppData"};
    testhulp::Omgeving profiel{"USERPROFILE", map / "Profiel"};
    testhulp::Omgeving documenten{"INKTVONK_DOCUMENTEN", map / "Documenten"};
};

}  // namespace gui
