#pragma once
// Wat de updatetests en de updatebenchmark onder Wine delen: een vrije poort, een HTTPS-server
// met python3 op 127.0.0.1 en een zelfondertekend certificaat, kleine installatieprogramma's met
// versiegegevens (mingw en windres), en de testkopie van Inktvonk.exe met het adres en de sleutel
// van deze run. Alles komt in de tijdelijke map van de aanroeper.
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "hulp/testmap.h"
#include "systeem/systeem.h"
#include "update/updatehulp.h"

namespace e2e {

using testhulp::draai;

inline int vrijePoort() {
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t lengte = sizeof a;
    bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &lengte);
    close(s);
    return ntohs(a.sin_port);
}

inline constexpr const char* UPDATESERVER = R"(
import http.server, os, ssl, sys
class Stil(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *a): pass
os.chdir(sys.argv[1])
s = http.server.ThreadingHTTPServer(('127.0.0.1', int(sys.argv[2])), Stil)
c = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
c.load_cert_chain(sys.argv[3], sys.argv[4])
s.socket = c.wrap_socket(s.socket, server_side=True)
s.serve_forever()
)";

// Alles van één run: de map, het sleutelpaar, de poort en de server.
struct UpdateOpzet {
    std::string bron;  // de bronmap van het project
    testhulp::TestMap map;
    std::unique_ptr<testhulp::Sleutelpaar> paar, vreemd;
    int poort = vrijePoort();
    pid_t server = -1;

    explicit UpdateOpzet(std::string bronmap) : bron(std::move(bronmap)) {}
    ~UpdateOpzet() { stopServer(); }

    std::string proefkopie() const { return bron + "/build/win/Inktvonk_updateproef.exe"; }
    std::string feedmap() const { return map / "feed"; }
    std::string programma(const std::string& versie) const {
        return map / ("installatie-" + versie + ".exe");
    }

    void maakSleutels() {
        paar = std::make_unique<testhulp::Sleutelpaar>(map, "update");
        vreemd = std::make_unique<testhulp::Sleutelpaar>(map, "vreemd");
    }

    // Een installatieprogramma met bestandsversie "a.b.c.d".
    void bouwProgramma(const std::string& versie) const {
        std::string komma = versie;
        for (char& c : komma)
            if (c == '.') c = ',';
        std::string rc = map / ("v" + versie + ".rc"), obj = map / ("v" + versie + ".o");
        testhulp::schrijfBestand(rc, "1 VERSIONINFO\nFILEVERSION " + komma + "\nPRODUCTVERSION " +
                                         komma + "\nBEGIN\nEND\n");
        draai("x86_64-w64-mingw32-windres '" + rc + "' -o '" + obj + "'");
        draai("x86_64-w64-mingw32-gcc -O2 -municode -mwindows -o '" + programma(versie) + "' '" +
              bron + "/tests/e2e/update_proefinstaller.c' '" + obj + "'");
    }

    // De testkopie met het adres van deze server en de sleutel van deze run (en wat verder van
    // die instelling afhangt, zoals haar installatieprogramma's).
    void bouwProefkopie(const std::string& doelen = "Inktvonk_updateproef") const {
        std::string feed = "https://127.0.0.1:" + std::to_string(poort) + "/map.zip";
        draai("cmake -DINKTVONK_UPDATE_FEED='" + feed +
              "' -DINKTVONK_UPDATE_SLEUTEL=" + paar->publiek() + " -DUIT='" + bron +
              "/build/win/updateproef/updateinstelling.h' -P '" + bron +
              "/cmake/updateinstelling.cmake'");
        draai("ninja -C '" + bron + "/build/win' " + doelen + " >/dev/null");
    }

    void startServer() {
        std::string sleutel = map / "tls.key", cert = map / "tls.crt";
        draai("openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 -keyout '" +
              sleutel + "' -out '" + cert + "' 2>/dev/null");
        (void)systeem::maakMappen(feedmap());
        std::string p = std::to_string(poort), m = feedmap();
        server = fork();
        if (server == 0) {
            execlp("python3", "python3", "-c", UPDATESERVER, m.c_str(), p.c_str(), cert.c_str(),
                   sleutel.c_str(), nullptr);
            _exit(127);
        }
        wachtOpServer();
    }

    // python3 start niet meteen: wacht tot de poort verbindingen aanneemt (hoogstens 20 s), anders
    // kan het eerste geval op een drukke machine "kan niet verbinden" krijgen.
    void wachtOpServer() const {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(static_cast<uint16_t>(poort));
        for (int i = 0; i < 400; ++i) {
            int s = socket(AF_INET, SOCK_STREAM, 0);
            const bool verbonden = connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
            close(s);
            if (verbonden) return;
            usleep(50'000);
        }
    }

    void stopServer() {
        if (server <= 0) return;
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
        server = -1;
    }
};

}  // namespace e2e
