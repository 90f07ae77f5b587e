#include "nepollama/nepollama.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <utility>

#include "nepollama/demo.h"
#include "nepollama/lijnen.h"
#include "systeem/paden.h"
#include "systeem/systeem.h"

namespace nepollama {

using gegevens::Json;

namespace {

// The size is tested before each read, so the received data can pass this limit by at most one
// buffer of 16384 bytes before reading stops.
constexpr std::size_t MAX_KOP = 1 << 20;
// Compared with the announced Content-Length before the rest of the body is read, so a request
// that announces more is dropped without waiting for it.
constexpr std::size_t MAX_VERZOEK = std::size_t{64} << 20;

// send may take just part of the bytes, so the loop goes on with the remainder. MSG_NOSIGNAL turns
// a client that has gone into an error result; otherwise SIGPIPE could end the whole process.
// Callers use false to stop a stream early.
bool stuur(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Handles ASCII letters alone, independent of the locale: 'A' (65) becomes 'a' (97).
std::string kleineLetters(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return s;
}

// Leest één verzoek: de kop tot de lege regel en zoveel lichaam als Content-Length zegt.
std::optional<Verzoek> leesVerzoek(int fd) {
    std::string data;
    std::size_t kopEinde;
    char buf[16384];
    // The search covers everything received so far, so a blank line that is split over two reads
    // is still found.
    while ((kopEinde = data.find("\r\n\r\n")) == std::string::npos) {
        if (data.size() > MAX_KOP) return std::nullopt;
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return std::nullopt;
        data.append(buf, static_cast<std::size_t>(n));
    }
    Verzoek v;
    v.kop = data.substr(0, kopEinde + 4);
    std::size_t lengte = 0;
    // Header names are case-insensitive, so the search runs on a lowercase copy while v.kop keeps
    // the bytes exactly as sent for the later check. The leading line break in the search text
    // makes the name match at the start of a line, and 17 is the length of that text including the
    // colon. Without the header the length stays 0.
    std::string kop = kleineLetters(v.kop);
    if (auto p = kop.find("\r\ncontent-length:"); p != std::string::npos)
        lengte = std::strtoull(kop.c_str() + p + 17, nullptr, 10);
    if (lengte > MAX_VERZOEK) return std::nullopt;
    // The reads for the header may already have brought in part of the body; the loop below
    // fetches what is still lacking. A client that closes too early gives no request at all.
    v.lichaam = data.substr(kopEinde + 4);
    while (v.lichaam.size() < lengte) {
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return std::nullopt;
        v.lichaam.append(buf, static_cast<std::size_t>(n));
    }
    // Cuts off bytes beyond Content-Length. A connection serves one request, so nothing after it
    // is needed.
    v.lichaam.resize(lengte);
    // For "POST /api/chat HTTP/1.1" the spaces are at 4 and 14, which gives the method "POST" and
    // the 9 characters "/api/chat". Without two spaces both fields stay empty.
    auto spatie1 = v.kop.find(' ');
    auto spatie2 = v.kop.find(' ', spatie1 + 1);
    if (spatie1 != std::string::npos && spatie2 != std::string::npos) {
        v.methode = v.kop.substr(0, spatie1);
        v.pad = v.kop.substr(spatie1 + 1, spatie2 - spatie1 - 1);
    }
    return v;
}

// A value of another type counts as missing, so wrong input gives the default instead of an
// exception.
std::string tekstOf(const Json& j, const char* sleutel, const std::string& standaard) {
    auto w = j.find(sleutel);
    return w != j.end() && w->is_string() ? w->get<std::string>() : standaard;
}

// T follows from the default that is passed in, so a field is read in its own type. A fraction is
// accepted too: 2.7 becomes 2 for an int.
template <class T>
T getal(const Json& j, const char* sleutel, T standaard) {
    auto w = j.find(sleutel);
    return w != j.end() && w->is_number() ? w->get<T>() : standaard;
}

// Used in both directions, by naarJson and gedragUitJson. A scenario without an entry here would
// be written as "normaal" and could not be chosen over HTTP.
constexpr std::pair<Scenario, const char*> SCENARIO_NAMEN[] = {
    {Scenario::Normaal, "normaal"},
    {Scenario::FoutRegel, "foutregel"},
    {Scenario::SluitHalverwege, "sluit"},
    {Scenario::Hangt, "hangt"},
    {Scenario::NietGechunkt, "nietgechunkt"},
    {Scenario::AccepteerEnSluit, "accepteerensluit"},
    {Scenario::Reset, "reset"},
    {Scenario::Ruw, "ruw"},
};

const char* scenarioNaam(Scenario s) {
    for (auto [scenario, naam] : SCENARIO_NAMEN)
        if (scenario == s) return naam;
    return "normaal";
}

// Lingering on with a time of 0 makes the next close send a reset instead of a normal end. The
// close itself follows in the connection's thread.
void sluitMetReset(int fd) {
    linger l{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &l, sizeof l);
}

}  // namespace

Gedrag metStatus(int status, std::string fout) {
    Gedrag g;
    g.status = status;
    g.fout = std::move(fout);
    return g;
}

Gedrag metScenario(Scenario scenario, std::size_t na) {
    Gedrag g;
    g.scenario = scenario;
    g.na = na;
    return g;
}

Gedrag ruwAntwoord(std::string bytes) {
    Gedrag g = metScenario(Scenario::Ruw);
    g.ruw = std::move(bytes);
    return g;
}

Json naarJson(const Gedrag& g) {
    Json j{{"pad", g.pad},
           {"systeem", g.systeem},
           {"tekst", g.tekst},
           {"stukken", g.stukken},
           {"doneReason", g.doneReason},
           {"status", g.status},
           {"fout", g.fout},
           {"scenario", scenarioNaam(g.scenario)},
           {"na", g.na},
           {"stukVertragingMs", g.stukVertragingMs},
           {"startVertragingMs", g.startVertragingMs},
           {"ruw", g.ruw}};
    // Leaving the key out loses nothing, because gedragUitJson then keeps the empty default.
    if (!g.bevat.empty()) j["bevat"] = g.bevat;
    return j;
}

// Starts from a default Gedrag and overwrites what is usable. Anything but an object, such as the
// result of a failed parse, gives that default unchanged.
Gedrag gedragUitJson(const Json& j) {
    Gedrag g;
    if (!j.is_object()) return g;
    g.pad = tekstOf(j, "pad", g.pad);
    g.systeem = tekstOf(j, "systeem", g.systeem);
    g.bevat = tekstOf(j, "bevat", g.bevat);
    g.tekst = tekstOf(j, "tekst", g.tekst);
    if (auto s = j.find("stukken"); s != j.end() && s->is_array())
        for (const Json& stuk : *s)
            if (stuk.is_string()) g.stukken.push_back(stuk.get<std::string>());
    g.doneReason = tekstOf(j, "doneReason", g.doneReason);
    g.status = getal(j, "status", g.status);
    g.fout = tekstOf(j, "fout", g.fout);
    std::string scenario = tekstOf(j, "scenario", "normaal");
    // An unknown name matches no entry, and the scenario stays Normaal.
    for (auto [s, naam] : SCENARIO_NAMEN)
        if (scenario == naam) g.scenario = s;
    g.na = getal(j, "na", g.na);
    g.stukVertragingMs = getal(j, "stukVertragingMs", g.stukVertragingMs);
    g.startVertragingMs = getal(j, "startVertragingMs", g.startVertragingMs);
    g.ruw = tekstOf(j, "ruw", g.ruw);
    return g;
}

// Processes that share the temporary directory exclude each other through a lock on a file named
// after the port, such as inktvonk-poort-11434.slot. O_CLOEXEC keeps a started command from
// inheriting the descriptor and with it the lock.
PoortSlot::PoortSlot(std::uint16_t poort) {
    std::string pad = systeem::padSamen(systeem::tijdelijkeMap(),
                                        "inktvonk-poort-" + std::to_string(poort) + ".slot");
    fd_ = ::open(pad.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd_ < 0) throw std::runtime_error("slotbestand niet te openen: " + pad);
    bool gemeld = false;
    auto einde = std::chrono::steady_clock::now() + std::chrono::minutes(20);
    // Tries without blocking every 100 ms, because a blocking flock could not keep to the limit of
    // 20 minutes.
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        // A constructor that throws does not run its own destructor, so the descriptor has to be
        // closed here.
        if (std::chrono::steady_clock::now() > einde) {
            ::close(fd_);
            throw std::runtime_error("poort " + std::to_string(poort) + " bleef bezet");
        }
        if (!gemeld) std::fprintf(stderr, "nepollama: wacht op poort %u...\n", poort);
        gemeld = true;
        systeem::slaap(100);
    }
}

PoortSlot::~PoortSlot() {
    if (fd_ >= 0) ::close(fd_);  // het slot gaat mee met het bestand
}

NepOllama::NepOllama(Opties opties) : opties_(std::move(opties)) {
    // The lock comes before the bind, so a second server on this port waits its turn instead of
    // failing on an occupied address. If a later step throws, the member is destroyed and the lock
    // is released.
    if (opties_.poort == PRODUCTPOORT) slot_ = std::make_unique<PoortSlot>(opties_.poort);
    if (::pipe2(wekPijp_, O_CLOEXEC) != 0) throw std::runtime_error("geen wekpijp");
    luisterFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Lets the bind succeed while connections of an earlier run on this port are still in
    // TIME_WAIT.
    int aan = 1;
    ::setsockopt(luisterFd_, SOL_SOCKET, SO_REUSEADDR, &aan, sizeof aan);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(opties_.poort);
    bool adresGoed = ::inet_pton(AF_INET, opties_.ip.c_str(), &a.sin_addr) == 1;
    // Binden maakt de poort meteen bezet; wie verbindt voordat er geluisterd wordt, wordt
    // geweigerd, zoals bij een server die nog niet draait.
    if (!adresGoed || ::bind(luisterFd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        (opties_.startNaMs <= 0 && ::listen(luisterFd_, 64) != 0)) {
        // errno is read before the close calls, which may overwrite it.
        std::string reden = adresGoed ? std::strerror(errno) : "onleesbaar adres";
        ::close(luisterFd_);
        ::close(wekPijp_[0]);
        ::close(wekPijp_[1]);
        throw std::runtime_error("nepollama kan niet luisteren op " + opties_.ip + ":" +
                                 std::to_string(opties_.poort) + ": " + reden);
    }
    // With port 0 the system picks a free port; this asks which one it became, for adres() and
    // hostKop().
    socklen_t lengte = sizeof a;
    ::getsockname(luisterFd_, reinterpret_cast<sockaddr*>(&a), &lengte);
    poort_ = ntohs(a.sin_port);
    // The thread starts last, because it works with the socket, pipe and port set above. Just one
    // of the two threads runs, depending on startNaMs.
    if (opties_.startNaMs <= 0)
        luisteraar_ = std::thread([this] { luister(); });
    else
        starter_ = std::thread([this] { startLuisteren(); });
}

// The wait can be cut short by stop(), in which case listening never begins. Afterwards the accept
// loop runs on this same thread, so joining starter_ also waits for that loop.
void NepOllama::startLuisteren() {
    if (!wacht(opties_.startNaMs)) return;
    if (::listen(luisterFd_, 64) != 0) return;
    luister();
}

NepOllama::~NepOllama() {
    stop();
}

std::string NepOllama::adres() const {
    return opties_.ip + ":" + std::to_string(poort_);
}

std::string NepOllama::hostKop() const {
    return (opties_.ip == "127.0.0.1" ? std::string("localhost") : opties_.ip) + ":" +
           std::to_string(poort_);
}

// The order matters: first set the flag and wake the waiters, then join the listener so no new
// connection can arrive, then wait until the open ones are done, and only then close the
// descriptors they use. A second call returns at once, so calling it before the destructor is
// fine.
void NepOllama::stop() {
    {
        std::lock_guard<std::mutex> slot(mutex_);
        if (stoppen_) return;
        stoppen_ = true;
    }
    veranderd_.notify_all();
    // This byte is never read, so the pipe stays readable and wakes every thread that polls it,
    // not just the first.
    char c = 1;
    (void)!::write(wekPijp_[1], &c, 1);
    if (starter_.joinable()) starter_.join();
    if (luisteraar_.joinable()) luisteraar_.join();
    std::unique_lock<std::mutex> slot(mutex_);
    // Connection threads are detached and cannot be joined; the count is what shows that none
    // still uses this object.
    veranderd_.wait(slot, [this] { return open_ == 0; });
    slot.unlock();
    ::close(luisterFd_);
    ::close(wekPijp_[0]);
    ::close(wekPijp_[1]);
    // Released after the listening socket is closed, so the next holder finds the port free.
    slot_.reset();
}

void NepOllama::zetModellen(std::vector<std::string> modellen) {
    std::lock_guard<std::mutex> slot(mutex_);
    opties_.modellen = std::move(modellen);
}

std::vector<std::string> NepOllama::modellen() const {
    std::lock_guard<std::mutex> slot(mutex_);
    return opties_.modellen;
}

void NepOllama::zetPull(PullOpties pull) {
    std::lock_guard<std::mutex> slot(mutex_);
    opties_.pull = std::move(pull);
}

std::uint64_t NepOllama::alBinnen(const std::string& model) const {
    std::lock_guard<std::mutex> slot(mutex_);
    auto b = binnen_.find(model);
    return b == binnen_.end() ? 0 : b->second;
}

void NepOllama::zetModus(Modus modus, OpenAiOpties openai) {
    std::lock_guard<std::mutex> slot(mutex_);
    opties_.modus = modus;
    opties_.openai = std::move(openai);
}

bool NepOllama::modelBekend(const std::string& model) const {
    std::lock_guard<std::mutex> slot(mutex_);
    return std::find(opties_.modellen.begin(), opties_.modellen.end(), model) !=
           opties_.modellen.end();
}

void NepOllama::voegToe(Gedrag gedrag) {
    std::lock_guard<std::mutex> slot(mutex_);
    wachtrij_.push_back(std::move(gedrag));
}

void NepOllama::zetStandaard(Gedrag gedrag) {
    std::lock_guard<std::mutex> slot(mutex_);
    standaard_ = std::move(gedrag);
}

std::vector<Verzoek> NepOllama::verzoeken() const {
    std::lock_guard<std::mutex> slot(mutex_);
    return verzoeken_;
}

std::vector<std::string> NepOllama::afwijkingen() const {
    std::lock_guard<std::mutex> slot(mutex_);
    std::vector<std::string> uit;
    for (const Verzoek& v : verzoeken_)
        for (const std::string& a : v.afwijkingen)
            uit.push_back(v.methode + " " + v.pad + ": " + a);
    return uit;
}

// Keeps the default behaviour, the models and the numbering. Because numbers are not reused, a
// request still being answered cannot be mistaken for a later one in bedien.
void NepOllama::wis() {
    std::lock_guard<std::mutex> slot(mutex_);
    verzoeken_.clear();
    wachtrij_.clear();
}

// Counts requests recorded since the last wis(), including those whose answer is still under way.
bool NepOllama::wachtOpVerzoeken(std::size_t n, int tijdslimietMs) const {
    std::unique_lock<std::mutex> slot(mutex_);
    return veranderd_.wait_for(slot, std::chrono::milliseconds(tijdslimietMs),
                               [&] { return verzoeken_.size() >= n; });
}

std::size_t NepOllama::openVerbindingen() const {
    std::lock_guard<std::mutex> slot(mutex_);
    return open_;
}

// A sleep that stop() can interrupt: wait_for returns the value of stoppen_, so a full wait gives
// true. Zero or less returns true without looking at the flag.
bool NepOllama::wacht(int ms) {
    if (ms <= 0) return true;
    std::unique_lock<std::mutex> slot(mutex_);
    return !veranderd_.wait_for(slot, std::chrono::milliseconds(ms), [this] { return stoppen_; });
}

void NepOllama::luister() {
    for (;;) {
        pollfd p[2] = {{luisterFd_, POLLIN, 0}, {wekPijp_[0], POLLIN, 0}};
        // After an interrupted poll the revents are still 0, so the loop simply starts again.
        if (::poll(p, 2, -1) < 0 && errno != EINTR) return;
        if (p[1].revents) return;
        if (!(p[0].revents & POLLIN)) continue;
        int fd = ::accept4(luisterFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        {
            std::lock_guard<std::mutex> slot(mutex_);
            // Counted before the thread exists. If the thread did this itself, stop() could see 0
            // while a connection was just starting.
            ++open_;
        }
        // An exception that left the thread would end the program, so it is swallowed and the
        // client just sees the connection close. The socket closes before the count drops.
        // Notifying under the lock keeps stop() from finishing, and the object from being
        // destroyed, while notify_all is still running.
        std::thread([this, fd] {
            try {
                bedien(fd);
            } catch (...) {
            }
            ::close(fd);
            std::lock_guard<std::mutex> slot(mutex_);
            --open_;
            veranderd_.notify_all();
        }).detach();
    }
}

void NepOllama::hangTotSluiten(int fd) {
    char buf[256];
    for (;;) {
        pollfd p[2] = {{fd, POLLIN, 0}, {wekPijp_[0], POLLIN, 0}};
        if (::poll(p, 2, -1) < 0 && errno != EINTR) return;
        if (p[1].revents) return;
        if (p[0].revents & (POLLERR | POLLHUP)) return;
        // Data from the client is read and thrown away; 0 means it has closed, a negative result
        // that the connection failed.
        if ((p[0].revents & POLLIN) && ::recv(fd, buf, sizeof buf, 0) <= 0) return;
    }
}

void NepOllama::bedien(int fd) {
    auto verzoek = leesVerzoek(fd);
    if (!verzoek) return;
    if (bediendBesturing(fd, *verzoek)) return;
    bool openAi;
    {
        std::lock_guard<std::mutex> slot(mutex_);
        openAi = opties_.modus == Modus::OpenAI;
    }
    verzoek->afwijkingen = openAi ? controleerOpenAiVerzoek(*verzoek, hostKop())
                                  : controleerVerzoek(*verzoek, hostKop());
    {
        std::lock_guard<std::mutex> slot(mutex_);
        verzoek->volgnummer = ++volgende_;
        verzoeken_.push_back(*verzoek);
    }
    veranderd_.notify_all();
    beantwoord(fd, *verzoek);
    const auto klaar = std::chrono::duration_cast<std::chrono::microseconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    std::lock_guard<std::mutex> slot(mutex_);
    for (auto it = verzoeken_.rbegin(); it != verzoeken_.rend(); ++it)
        if (it->volgnummer == verzoek->volgnummer) it->klaarOpUs = klaar;
}

// Takes the first queued behaviour that fits, otherwise the default for this path, otherwise a
// plain Gedrag. Entries that do not fit stay queued: with one for "A" and then one for "B"
// waiting, a system message starting with "B" takes the second and leaves the first.
Gedrag NepOllama::volgendGedrag(const std::string& pad, const Json* vraag) {
    std::string systeem;
    // Messages are told apart by position, not by role: the first counts as the system message,
    // the second as the user's. For other paths vraag is null and both texts stay empty, so an
    // entry with a filter does not match there.
    const Json* berichten = vraag && vraag->is_object() && vraag->contains("messages")
                                ? &(*vraag)["messages"]
                                : nullptr;
    if (berichten && berichten->is_array() && !berichten->empty() && (*berichten)[0].is_object() &&
        (*berichten)[0].contains("content") && (*berichten)[0]["content"].is_string())
        systeem = (*berichten)[0]["content"].get<std::string>();
    std::string gebruiker;
    if (berichten && berichten->is_array() && berichten->size() > 1 &&
        (*berichten)[1].is_object() && (*berichten)[1].contains("content") &&
        (*berichten)[1]["content"].is_string())
        gebruiker = (*berichten)[1]["content"].get<std::string>();
    std::lock_guard<std::mutex> slot(mutex_);
    for (auto it = wachtrij_.begin(); it != wachtrij_.end(); ++it) {
        if (it->pad != pad || !systeem.starts_with(it->systeem)) continue;
        if (gebruiker.find(it->bevat) == std::string::npos) continue;
        Gedrag g = std::move(*it);
        wachtrij_.erase(it);
        return g;
    }
    // Here the path alone decides, and the behaviour is copied because it has to serve again.
    if (standaard_ && (standaard_->pad == pad)) return *standaard_;
    Gedrag g;
    g.pad = pad;
    if (opties_.demo && vraag) {
        g.tekst = demoAntwoord(*vraag);
        g.stukVertragingMs = opties_.demoVertragingMs;
    }
    return g;
}

void NepOllama::beantwoord(int fd, const Verzoek& verzoek) {
    Json vraag = Json::parse(verzoek.lichaam, nullptr, false);
    bool openAi;
    {
        std::lock_guard<std::mutex> slot(mutex_);
        openAi = opties_.modus == Modus::OpenAI;
    }
    // De scenario's horen bij de vraag, niet bij het protocol: in de stand OpenAI gelden die van
    // /api/chat en /api/tags voor hun tegenhangers.
    std::string pad = verzoek.pad;
    if (openAi && pad == "/v1/chat/completions") pad = "/api/chat";
    if (openAi && pad == "/v1/models") pad = "/api/tags";
    Gedrag g = volgendGedrag(pad, pad == "/api/chat" ? &vraag : nullptr);
    if (!wacht(g.startVertragingMs)) return;
    switch (g.scenario) {
        case Scenario::Ruw:
            stuur(fd, g.ruw);
            return;
        case Scenario::AccepteerEnSluit:
            return;
        case Scenario::Reset:
            sluitMetReset(fd);
            return;
        default:
            break;
    }
    if (openAi) return beantwoordOpenAi(fd, verzoek, vraag, g);
    if (!verzoek.afwijkingen.empty()) {
        stuur(fd, foutAntwoord(400, "nepollama: " + verzoek.afwijkingen.front()));
        return;
    }
    if (g.status != 200) {
        stuur(fd, foutAntwoord(g.status, g.fout));
        return;
    }
    if (verzoek.methode == "GET" && verzoek.pad == "/api/tags") {
        std::vector<std::string> modellen;
        {
            std::lock_guard<std::mutex> slot(mutex_);
            modellen = opties_.modellen;
        }
        stuur(fd, jsonAntwoord(200, tagsLichaam(modellen)));
        return;
    }
    if (verzoek.methode == "POST" && verzoek.pad == "/api/chat") {
        std::string model = vraag.value("model", "");
        if (!modelBekend(model)) {
            stuur(fd, foutAntwoord(404, "model \"" + model + "\" not found, try pulling it first"));
            return;
        }
        stuurChat(fd, vraag, g);
        return;
    }
    if (verzoek.methode == "POST" && verzoek.pad == "/api/pull") {
        stuurPull(fd, vraag);
        return;
    }
    if (verzoek.methode == "DELETE" && verzoek.pad == "/api/delete") {
        verwijder(fd, vraag);
        return;
    }
    stuur(fd,
          "HTTP/1.1 404 Not Found\r\nContent-Type: text/plain\r\nContent-Length: 18\r\n\r\n"
          "404 page not found");
}

void NepOllama::stuurChat(int fd, const Json& vraag, const Gedrag& g) {
    std::string model = vraag.value("model", "");
    std::vector<std::string> stukken = g.stukken.empty() ? inWoorden(g.tekst) : g.stukken;
    if (!vraag.value("stream", true)) {
        std::string alles;
        for (const std::string& s : stukken) alles += s;
        stuur(fd, jsonAntwoord(200, slotRegel(model, alles, g.doneReason)));
        return;
    }
    Stroomvorm vorm;
    vorm.kop = stroomKop;
    vorm.stuk = [&](std::string_view stuk) { return stroomRegel(model, stuk); };
    vorm.fout = foutRegel(g.fout);
    vorm.slot = {slotRegel(model, "", g.doneReason) + "\n"};
    stuurStroom(fd, g, stukken, vorm);
}

void NepOllama::stuurStroom(int fd, const Gedrag& g, const std::vector<std::string>& stukken,
                            const Stroomvorm& vorm) {
    bool chunks = g.scenario != Scenario::NietGechunkt;
    auto stuurRegel = [&](const std::string& regel) {
        return stuur(fd, chunks ? alsChunk(regel) : regel);
    };
    // De storing van het scenario, na `na` stukken; true als de stroom daarmee ophoudt.
    auto verstoor = [&] {
        if (g.scenario == Scenario::SluitHalverwege) return true;
        if (g.scenario == Scenario::Hangt) {
            hangTotSluiten(fd);
            return true;
        }
        if (g.scenario != Scenario::FoutRegel) return false;
        if (stuurRegel(vorm.fout) && chunks) stuur(fd, "0\r\n\r\n");
        return true;
    };
    if (!stuur(fd, vorm.kop(chunks))) return;
    if (!vorm.begin.empty() && !stuurRegel(vorm.begin)) return;
    for (std::size_t i = 0; i <= stukken.size(); ++i) {
        if (i == std::min(g.na, stukken.size()) && verstoor()) return;
        if (i == stukken.size()) break;
        if (i > 0 && !wacht(g.stukVertragingMs)) return;
        if (!stuurRegel(vorm.stuk(stukken[i]))) return;
    }
    for (const std::string& regel : vorm.slot)
        if (!stuurRegel(regel)) return;
    if (chunks) stuur(fd, "0\r\n\r\n");
}

bool NepOllama::bediendBesturing(int fd, const Verzoek& verzoek) {
    if (verzoek.pad.rfind("/nep/", 0) != 0) return false;
    Json lichaam = Json::parse(verzoek.lichaam, nullptr, false);
    if (verzoek.pad == "/nep/verzoeken") {
        Json lijst = Json::array();
        for (const Verzoek& v : verzoeken())
            lijst.push_back(Json{{"methode", v.methode},
                                 {"pad", v.pad},
                                 {"kop", v.kop},
                                 {"lichaam", v.lichaam},
                                 {"afwijkingen", v.afwijkingen},
                                 {"klaarOpUs", v.klaarOpUs}});
        stuur(fd, jsonAntwoord(200, lijst.dump(-1, ' ', false, Json::error_handler_t::replace)));
        return true;
    }
    if (verzoek.pad == "/nep/gedrag")
        voegToe(gedragUitJson(lichaam));
    else if (verzoek.pad == "/nep/modellen" && lichaam.is_array())
        zetModellen(lichaam.get<std::vector<std::string>>());
    else if (verzoek.pad == "/nep/wis")
        wis();
    else if (verzoek.pad == "/nep/pull")
        zetPull(pullUitJson(lichaam));
    else if (verzoek.pad == "/nep/modus") {
        auto [modus, openai] = modusUitJson(lichaam);
        zetModus(modus, std::move(openai));
    } else {
        stuur(fd, foutAntwoord(404, "onbekende besturing"));
        return true;
    }
    stuur(fd, jsonAntwoord(200, "{}"));
    return true;
}

}  // namespace nepollama
