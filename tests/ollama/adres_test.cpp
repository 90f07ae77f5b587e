// Het adres van de modelserver: de vorm, de regel dat een tekst alleen naar deze computer of een
// computer thuis gaat (ook via een naam), de Host-kop en wanneer het programma zelf mag starten.
#include "ollama/adres.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "ollama/tekstvorm.h"

namespace {

using namespace ollama;

// Puts the first number in the highest byte, so ip(127, 0, 0, 1) is 0x7F000001 on every machine.
// netwerkVan is tested with this form; the name table and the expected ipv4 of a target use
// netwerk() instead. Mixing the two swaps the bytes on a little-endian machine.
std::uint32_t ip(unsigned a, unsigned b, unsigned c, unsigned d) {
    return (a << 24) | (b << 16) | (c << 8) | d;
}

// Zoals het systeem het geeft: de bytes in netwerkvolgorde.
std::uint32_t netwerk(unsigned a, unsigned b, unsigned c, unsigned d) {
    const unsigned char bytes[4] = {static_cast<unsigned char>(a), static_cast<unsigned char>(b),
                                    static_cast<unsigned char>(c), static_cast<unsigned char>(d)};
    std::uint32_t uit;
    std::memcpy(&uit, bytes, 4);
    return uit;
}

// Each row has either an address or an error text. Ports run from 1 to 65535, without a sign. A
// host made of digits and dots must be a complete IPv4 address and is not accepted as a name, so
// 1.2.3 is refused while pc-boven.fritz.box passes.
TEST(ServerAdres, Vorm) {
    const std::string vorm(FOUT_ADRES_VORM), poort(FOUT_ADRES_POORT), ipv6(FOUT_ADRES_IPV6);
    struct Geval {
        const char* tekst;
        std::optional<ServerAdres> adres;
        std::string fout;
    } gevallen[] = {
        {"127.0.0.1:11434", ServerAdres{"127.0.0.1", 11434}, ""},
        {"192.168.1.20:1", ServerAdres{"192.168.1.20", 1}, ""},
        {"studeerkamer:65535", ServerAdres{"studeerkamer", 65535}, ""},
        {"pc-boven.fritz.box:11434", ServerAdres{"pc-boven.fritz.box", 11434}, ""},
        {"pc_2:80", ServerAdres{"pc_2", 80}, ""},
        {"127.0.0.1:0", std::nullopt, poort},
        {"127.0.0.1:65536", std::nullopt, poort},
        {"127.0.0.1:123456", std::nullopt, poort},
        {"127.0.0.1:", std::nullopt, poort},
        {"127.0.0.1:-1", std::nullopt, poort},
        {"127.0.0.1:+80", std::nullopt, poort},
        {"127.0.0.1", std::nullopt, vorm},
        {"", std::nullopt, vorm},
        {":11434", std::nullopt, vorm},
        {"1.2.3:11434", std::nullopt, vorm},  // geen 1.2.0.3
        {"256.1.1.1:11434", std::nullopt, vorm},
        {"010.0.0.1:11434", std::nullopt, vorm},  // geen octaal
        {"10.0.0.1.5:11434", std::nullopt, vorm},
        {"-pc:11434", std::nullopt, vorm},
        {"pc..thuis:11434", std::nullopt, vorm},
        {"pc thuis:11434", std::nullopt, vorm},
        {"pc/../x:11434", std::nullopt, vorm},
        {"pc\r\nX-Kop:11434", std::nullopt, vorm},  // geen kop via de naam
        {"café:11434", std::nullopt, vorm},
        {"::1:11434", std::nullopt, ipv6},
        {"[::1]:11434", std::nullopt, ipv6},
        {"[fe80::1]:11434", std::nullopt, ipv6},
        {"fd00::5:11434", std::nullopt, ipv6},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        auto a = leesServerAdres(g.tekst);
        if (g.adres) {
            // ASSERT and not EXPECT, because the lines below read the value and that only exists
            // after success.
            ASSERT_TRUE(a) << a.error();
            EXPECT_EQ(*a, *g.adres);
            // Writing the address out again must give the same text that was read.
            EXPECT_EQ(adresTekst(*a), g.tekst);
        } else {
            ASSERT_FALSE(a);
            EXPECT_EQ(a.error(), g.fout);
        }
    }
}

// Spaces around both fields are dropped. The first field may carry the port itself, provided the
// second is empty; a port in both is a form error even if the two would agree. An IPv6 address is
// recognised before its colons can be taken for a port.
TEST(ServerAdres, TweeVakkenVanDeSchrijver) {
    EXPECT_EQ(leesServerInvoer("  192.168.1.20 ", " 11434 "), (ServerAdres{"192.168.1.20", 11434}));
    EXPECT_EQ(leesServerInvoer("studeerkamer:8080", ""), (ServerAdres{"studeerkamer", 8080}));
    EXPECT_EQ(leesServerInvoer("studeerkamer:8080", "11434").error(), FOUT_ADRES_VORM);
    EXPECT_EQ(leesServerInvoer("fe80::1", "11434").error(), FOUT_ADRES_IPV6);
    EXPECT_EQ(leesServerInvoer("pc", "poort").error(), FOUT_ADRES_POORT);
}

TEST(ServerAdres, NetwerkGrenzen) {
    struct Geval {
        std::uint32_t ip;
        Netwerk netwerk;
    } gevallen[] = {
        {ip(127, 0, 0, 1), Netwerk::Lus},          {ip(127, 255, 255, 255), Netwerk::Lus},
        {ip(126, 255, 255, 255), Netwerk::Buiten}, {ip(128, 0, 0, 0), Netwerk::Buiten},
        {ip(10, 0, 0, 0), Netwerk::Thuis},         {ip(10, 255, 255, 255), Netwerk::Thuis},
        {ip(9, 255, 255, 255), Netwerk::Buiten},   {ip(11, 0, 0, 0), Netwerk::Buiten},
        {ip(172, 16, 0, 0), Netwerk::Thuis},       {ip(172, 31, 255, 255), Netwerk::Thuis},
        {ip(172, 15, 255, 255), Netwerk::Buiten},  {ip(172, 32, 0, 0), Netwerk::Buiten},
        {ip(192, 168, 0, 0), Netwerk::Thuis},      {ip(192, 168, 255, 255), Netwerk::Thuis},
        {ip(192, 167, 255, 255), Netwerk::Buiten}, {ip(192, 169, 0, 0), Netwerk::Buiten},
        {ip(169, 254, 0, 0), Netwerk::Thuis},      {ip(169, 254, 255, 255), Netwerk::Thuis},
        {ip(169, 253, 255, 255), Netwerk::Buiten}, {ip(169, 255, 0, 0), Netwerk::Buiten},
        {ip(100, 64, 0, 1), Netwerk::Buiten},      {ip(8, 8, 8, 8), Netwerk::Buiten},
        {ip(0, 0, 0, 0), Netwerk::Geen},           {ip(224, 0, 0, 1), Netwerk::Geen},
        {ip(255, 255, 255, 255), Netwerk::Geen},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.ip);
        EXPECT_EQ(netwerkVan(g.ip), g.netwerk);
    }
}

// De regel met een vaste naamtabel in plaats van het systeem.
class Doelen : public testing::Test {
  protected:
    // The values are in network order, as the system would return them. Three names cover special
    // cases: nas has two allowed addresses, half-thuis mixes one at home with one outside, and
    // alleen-ipv6 exists but has no IPv4 address.
    std::map<std::string, std::vector<std::uint32_t>> namen{
        {"localhost", {netwerk(127, 0, 0, 1)}},
        {"studeerkamer", {netwerk(192, 168, 1, 20)}},
        {"nas", {netwerk(10, 0, 0, 5), netwerk(127, 0, 1, 1)}},
        {"half-thuis", {netwerk(192, 168, 1, 21), netwerk(93, 184, 216, 34)}},
        {"ollama.com", {netwerk(34, 36, 133, 15)}},
        {"alleen-ipv6", {}},
    };
    // A missing name gives an error, while alleen-ipv6 succeeds with an empty list. bepaalDoel has
    // to turn both into the same message about an unknown name.
    NaamZoeker zoek = [this](const std::string& naam) -> Uitkomst<std::vector<std::uint32_t>> {
        auto n = namen.find(naam);
        if (n == namen.end()) return fout(std::string("onbekend (11001)"));
        return n->second;
    };
};

TEST_F(Doelen, ToegestaanMetHostKopEnOfHetDezeComputerIs) {
    struct Geval {
        const char* tekst;
        std::uint32_t ipv4;
        const char* hostKop;
        bool lokaal;
    } gevallen[] = {
        // Het standaardadres houdt de Host-kop van altijd.
        {"127.0.0.1:11434", netwerk(127, 0, 0, 1), "localhost:11434", true},
        {"127.0.0.2:11434", netwerk(127, 0, 0, 2), "127.0.0.2:11434", true},
        {"localhost:11434", netwerk(127, 0, 0, 1), "localhost:11434", true},
        {"192.168.1.20:11434", netwerk(192, 168, 1, 20), "192.168.1.20:11434", false},
        {"169.254.3.4:8080", netwerk(169, 254, 3, 4), "169.254.3.4:8080", false},
        {"studeerkamer:11434", netwerk(192, 168, 1, 20), "studeerkamer:11434", false},
        {"nas:11434", netwerk(10, 0, 0, 5), "nas:11434", false},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        auto d = bepaalDoel(g.tekst, zoek);
        // Stops this test on a refusal and prints the reason, since d has no value to inspect
        // then.
        ASSERT_TRUE(d) << d.error().tekst;
        EXPECT_EQ(d->ipv4, g.ipv4);
        EXPECT_EQ(d->hostKop, g.hostKop);
        EXPECT_EQ(d->poort, leesServerAdres(g.tekst)->poort);
        EXPECT_EQ(d->lokaal, g.lokaal);
    }
}

// vorm separates two kinds of refusal: true when the text cannot be read as an address, false when
// it can but the destination is not allowed or not found. The message for an outside address
// differs from that for a name leading outside, and both repeat what was typed.
TEST_F(Doelen, GeweigerdMetEenZinDieZegtWaarom) {
    struct Geval {
        const char* tekst;
        bool vorm;
        std::string fout;
    } gevallen[] = {
        {"8.8.8.8:11434", false, metWaarde(FOUT_ADRES_BUITEN, "8.8.8.8")},
        {"172.32.0.1:11434", false, metWaarde(FOUT_ADRES_BUITEN, "172.32.0.1")},
        {"0.0.0.0:11434", false, metWaarde(FOUT_GEEN_COMPUTER, "0.0.0.0")},
        {"239.1.1.1:11434", false, metWaarde(FOUT_GEEN_COMPUTER, "239.1.1.1")},
        {"ollama.com:11434", false, metWaarde(FOUT_NAAM_BUITEN, "ollama.com")},
        // Eén adres buiten het huis is genoeg om te weigeren.
        {"half-thuis:11434", false, metWaarde(FOUT_NAAM_BUITEN, "half-thuis")},
        {"nergens:11434", false, metWaarde(FOUT_NAAM_ONBEKEND, "nergens")},
        {"alleen-ipv6:11434", false, metWaarde(FOUT_NAAM_ONBEKEND, "alleen-ipv6")},
        {"[::1]:11434", true, std::string(FOUT_ADRES_IPV6)},
        {"127.0.0.1", true, std::string(FOUT_ADRES_VORM)},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        auto d = bepaalDoel(g.tekst, zoek);
        // The error can only be read after a refusal, so an unexpected success must end the test
        // here.
        ASSERT_FALSE(d);
        EXPECT_EQ(d.error().vorm, g.vorm);
        EXPECT_EQ(d.error().tekst, g.fout);
    }
}

TEST(Doel, EenIpv4AdresWordtNietOpgezocht) {
    int gezocht = 0;
    NaamZoeker teller = [&](const std::string&) -> Uitkomst<std::vector<std::uint32_t>> {
        ++gezocht;
        return std::vector<std::uint32_t>{};
    };
    EXPECT_TRUE(bepaalDoel("192.168.0.1:11434", teller));
    EXPECT_FALSE(bepaalDoel("8.8.8.8:11434", teller));
    EXPECT_EQ(gezocht, 0);
}

}  // namespace
