// De POSIX-sockets van de naad: afsluiten vanuit een andere draad en de Winsock-codes.
#include "systeem/socket.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <future>

#include "nepollama/nepollama.h"

namespace {

using namespace systeem;

// Copies the four bytes as they stand, so the address is in network order in memory whatever the
// byte order of the machine.
std::uint32_t loopback() {
    const unsigned char bytes[4] = {127, 0, 0, 1};
    std::uint32_t ip;
    std::memcpy(&ip, bytes, 4);
    return ip;
}

TEST(Socket, AfsluitenVanHetDuplicaatWektEenWachtendeOntvangst) {
    nepollama::NepOllama server;  // wacht op een verzoek dat niet komt
    auto s = verbindTcp(loopback(), server.poort(), 3000);
    ASSERT_TRUE(s) << s.error().tekst;
    // The duplicate refers to the same connection, so shutting it down also ends the receive on
    // the original.
    auto kopie = dupliceer(*s);
    ASSERT_TRUE(kopie) << kopie.error().tekst;
    auto ontvangen = std::async(std::launch::async, [&] {
        char buf[64];
        return ontvang(*s, buf, sizeof buf);
    });
    // Shows that the receive is really waiting; otherwise the shutdown below would prove nothing.
    EXPECT_EQ(ontvangen.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
    sluitAf(*kopie);
    ASSERT_EQ(ontvangen.wait_for(std::chrono::seconds(1)), std::future_status::ready);
    auto n = ontvangen.get();
    ASSERT_TRUE(n);
    // Zero bytes means the end of the stream, not an error.
    EXPECT_EQ(*n, 0u);

    auto verstuurd = verstuurAlles(*s, "na het afsluiten");
    ASSERT_FALSE(verstuurd);
    EXPECT_EQ(verstuurd.error().code, SOCKET_AFGESLOTEN);
    EXPECT_TRUE(verstuurd.error().tekst.ends_with("(os error 10058)")) << verstuurd.error().tekst;
}

TEST(Socket, OntvangenNaDeTijdslimietGeeftCode10060) {
    nepollama::NepOllama server;
    auto s = verbindTcp(loopback(), server.poort(), 3000);
    ASSERT_TRUE(s);
    zetOntvangTijdslimiet(*s, 100);
    char buf[8];
    auto n = ontvang(*s, buf, sizeof buf);
    ASSERT_FALSE(n);
    EXPECT_EQ(n.error().code, SOCKET_TE_LANG);
    EXPECT_TRUE(n.error().tekst.ends_with("(os error 10060)")) << n.error().tekst;
}

TEST(Socket, GeweigerdeVerbindingHeeftDeWinsockCode) {
    // The inner block ends the server but keeps its port number, so that nothing listens there
    // when the connection is tried.
    std::uint16_t poort;
    {
        nepollama::NepOllama kort;
        poort = kort.poort();
    }
    auto s = verbindTcp(loopback(), poort, 3000);
    ASSERT_FALSE(s);
    // The Winsock number for a refused connection, and not the errno of the POSIX system.
    EXPECT_EQ(s.error().code, 10061);
}

}  // namespace
