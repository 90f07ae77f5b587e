/*
 * Checks the path functions on plain strings, without touching the disk: changing an extension,
 * taking a path apart, joining and comparing.
 */
#include "systeem/paden.h"

#include <gtest/gtest.h>

namespace {

TEST(Paden, ExtensieVervangenOfToevoegen) {
    struct Geval {
        const char *in, *uit;
    };
    // Only a dot in the last part counts, and not one at its start: the dot in "/a.b" stays,
    // ".verhaal" gets an extension added, and "x.tar.gz" loses only ".gz".
    const Geval gevallen[] = {
        {"/a/Mijn verhaal.verhaal", "/a/Mijn verhaal.tijdelijk"},
        {"/a/uitvoer", "/a/uitvoer.tijdelijk"},
        {"/a.b/uitvoer", "/a.b/uitvoer.tijdelijk"},
        {"/a/.verhaal", "/a/.verhaal.tijdelijk"},
        {"x.tar.gz", "x.tar.tijdelijk"},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(systeem::metExtensie(g.in, "tijdelijk"), g.uit) << g.in;
}

TEST(Paden, OnderdelenVanEenPad) {
    EXPECT_EQ(systeem::ouderMap("/a/b/c.txt"), "/a/b");
    EXPECT_EQ(systeem::ouderMap("c.txt"), "");
    EXPECT_EQ(systeem::ouderMap("/c.txt"), "/");
    EXPECT_EQ(systeem::bestandsnaam("/a/b/c.txt"), "c.txt");
    EXPECT_EQ(systeem::naamZonderExtensie("/a/Reis naar Rome.verhaal"), "Reis naar Rome");
    EXPECT_EQ(systeem::padSamen("/a/", "b"), "/a/b");
    EXPECT_EQ(systeem::padSamen("/a", "b"), "/a/b");
}

TEST(Paden, VergelijkenPerOnderdeel) {
    // Double and trailing slashes do not matter; capitals and the leading slash do.
    EXPECT_TRUE(systeem::zelfdePad("/a/b/c", "/a//b/c/"));
    EXPECT_FALSE(systeem::zelfdePad("/a/b/c", "/a/b/C"));
    EXPECT_FALSE(systeem::zelfdePad("/a/b", "a/b"));
}

}  // namespace
