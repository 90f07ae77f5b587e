// POSIX-uitvoering van de systeemnaad, voor de eigen bouw op Linux en haar tests.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysinfo.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "systeem/paden.h"
#include "systeem/systeem.h"

namespace systeem {

namespace {

std::string systeemFout(int code) {
    return std::string(std::strerror(code)) + " (os error " + std::to_string(code) + ")";
}

// Reads errno, so nothing that may change it can come between the failing call and this one.
std::unexpected<std::string> laatsteFout() {
    return fout(systeemFout(errno));
}

// write may take only part of the bytes, so the loop continues from klaar. EINTR means nothing was
// written yet and the same piece is offered again.
Uitkomst<void> schrijfAlles(int fd, std::string_view bytes) {
    std::size_t klaar = 0;
    while (klaar < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + klaar, bytes.size() - klaar);
        if (n < 0) {
            if (errno == EINTR) continue;
            return laatsteFout();
        }
        klaar += static_cast<std::size_t>(n);
    }
    return {};
}

}  // namespace

// A file over maximum is an error, not a truncated result: with maximum 100, a file of 100 bytes
// is returned and one of 101 is refused.
Uitkomst<std::string> leesAlleBytes(const std::string& pad, std::uint64_t maximum) {
    int fd = ::open(pad.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return laatsteFout();
    std::string uit;
    // Meteen op maat: groeien in stappen kost bij een groot bestand tijdelijk het dubbele.
    struct stat st;
    // The size is only a hint for reserving. If it is unknown or 0, as for files under /proc, the
    // loop still reads to the end; the cap stops a huge file from reserving more than could be
    // returned.
    if (::fstat(fd, &st) == 0 && st.st_size > 0)
        uit.reserve(static_cast<std::size_t>(
            std::min<std::uint64_t>(static_cast<std::uint64_t>(st.st_size), maximum)));
    char blok[65536];
    for (;;) {
        ssize_t n = ::read(fd, blok, sizeof blok);
        if (n < 0) {
            if (errno == EINTR) continue;
            // Saved first, since close can overwrite errno.
            int code = errno;
            ::close(fd);
            return fout(systeemFout(code));
        }
        if (n == 0) break;
        // Checked against what was really read, because the file may have grown since fstat.
        if (uit.size() + static_cast<std::uint64_t>(n) > maximum) {
            ::close(fd);
            return fout("het bestand is te groot");
        }
        uit.append(blok, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return uit;
}

namespace {

// Owns the descriptor and closes it once; copying is deleted because two owners would close the
// same number twice.
class PosixLeesBestand final : public LeesBestand {
  public:
    PosixLeesBestand(int fd, std::uint64_t grootte) : fd_(fd), grootte_(grootte) {}
    ~PosixLeesBestand() override { ::close(fd_); }
    PosixLeesBestand(const PosixLeesBestand&) = delete;
    PosixLeesBestand& operator=(const PosixLeesBestand&) = delete;

    std::uint64_t grootte() const override { return grootte_; }

    // pread takes the position with each call and leaves the descriptor's own offset alone, so
    // reads do not depend on earlier ones. For a 100-byte file, pos 90 and room for 20, the first
    // pread gives 10, the next gives 0, and the result is 10.
    Uitkomst<std::size_t> leesOp(std::uint64_t pos, std::span<char> doel) override {
        std::size_t klaar = 0;
        while (klaar < doel.size()) {
            ssize_t n = ::pread(fd_, doel.data() + klaar, doel.size() - klaar,
                                static_cast<off_t>(pos + klaar));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return laatsteFout();
            if (n == 0) break;
            klaar += static_cast<std::size_t>(n);
        }
        return klaar;
    }

  private:
    int fd_;
    std::uint64_t grootte_;
};

}  // namespace

Uitkomst<std::unique_ptr<LeesBestand>> openOmTeLezen(const std::string& pad) {
    int fd = ::open(pad.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return laatsteFout();
    struct stat st;
    // POSIX lets a directory be opened read-only, so it has to be refused here with EISDIR. The
    // code is taken before close can change errno.
    int code = ::fstat(fd, &st) != 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : 0;
    if (code != 0) {
        ::close(fd);
        return fout(systeemFout(code));
    }
    return std::make_unique<PosixLeesBestand>(fd, static_cast<std::uint64_t>(st.st_size));
}

Uitkomst<void> schrijfAlleBytes(const std::string& pad, std::string_view bytes) {
    // O_TRUNC empties an existing file at once, so an error further on leaves it incomplete.
    // Writing to another file and then calling vervangBestand keeps the old content until the new
    // is complete.
    int fd = ::open(pad.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return laatsteFout();
    auto r = schrijfAlles(fd, bytes);
    // The first error wins: fsync runs only after a full write, and close runs regardless but
    // reports its failure only if all went well before.
    if (r && ::fsync(fd) != 0) r = laatsteFout();
    if (::close(fd) != 0 && r) r = laatsteFout();
    return r;
}

Uitkomst<void> voegBytesToe(const std::string& pad, std::string_view bytes) {
    // With O_APPEND the system moves to the current end before each write, so bytes added by
    // another process in the meantime are not overwritten.
    int fd = ::open(pad.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return laatsteFout();
    auto r = schrijfAlles(fd, bytes);
    ::close(fd);
    return r;
}

Uitkomst<void> vervangBestand(const std::string& bron, const std::string& doel) {
    // rename works only within one file system, so bron should be placed next to doel; across file
    // systems it fails and doel stays as it was.
    if (::rename(bron.c_str(), doel.c_str()) != 0) return laatsteFout();
    return {};
}

// Works upwards until a directory exists, then creates on the way back: with only /a present,
// /a/b/c makes /a/b first. The test ouder != pad ends the recursion at a path that is its own
// parent.
Uitkomst<void> maakMappen(const std::string& pad) {
    if (pad.empty() || isMap(pad)) return {};
    std::string ouder = ouderMap(pad);
    if (!ouder.empty() && ouder != pad) {
        auto r = maakMappen(ouder);
        if (!r) return r;
    }
    // Another process may have created the directory since the check above; EEXIST is accepted
    // only if a directory is really there.
    if (::mkdir(pad.c_str(), 0755) != 0 && !(errno == EEXIST && isMap(pad))) return laatsteFout();
    return {};
}

Uitkomst<void> verwijderBestand(const std::string& pad) {
    if (::unlink(pad.c_str()) != 0) return laatsteFout();
    return {};
}

// Deletes depth first, because rmdir accepts only an empty directory, and stops at the first error
// with the rest still in place.
Uitkomst<void> verwijderMapBoom(const std::string& pad) {
    struct stat st;
    // lstat looks at a link itself, so a link to a directory is unlinked below and its target
    // keeps its contents.
    if (::lstat(pad.c_str(), &st) != 0) return errno == ENOENT ? Uitkomst<void>{} : laatsteFout();
    if (!S_ISDIR(st.st_mode)) return verwijderBestand(pad);
    // mapInhoud returns a finished list, so deleting does not disturb a directory scan. An
    // unreadable directory yields an empty list, after which rmdir reports the error if it was not
    // empty.
    for (const std::string& naam : mapInhoud(pad)) {
        auto r = verwijderMapBoom(padSamen(pad, naam));
        if (!r) return r;
    }
    if (::rmdir(pad.c_str()) != 0) return laatsteFout();
    return {};
}

// Follows links, so a link whose target is gone counts as absent.
bool bestaat(const std::string& pad) {
    struct stat st;
    return ::stat(pad.c_str(), &st) == 0;
}

bool isMap(const std::string& pad) {
    struct stat st;
    return ::stat(pad.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool isGewoonBestand(const std::string& pad) {
    struct stat st;
    return ::lstat(pad.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::uint64_t> bestandsgrootte(const std::string& pad) {
    struct stat st;
    if (::stat(pad.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return std::nullopt;
    return static_cast<std::uint64_t>(st.st_size);
}

std::optional<std::int64_t> secondenSindsWijziging(const std::string& pad) {
    struct stat st;
    if (::stat(pad.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return std::nullopt;
    return std::max<std::int64_t>(static_cast<std::int64_t>(std::time(nullptr) - st.st_mtime), 0);
}

std::vector<std::string> mapInhoud(const std::string& pad) {
    std::vector<std::string> uit;
    DIR* d = ::opendir(pad.c_str());
    if (!d) return uit;
    while (dirent* e = ::readdir(d)) {
        // Copied at once, as the next readdir may reuse the entry. The names come in the file
        // system's order, unsorted.
        std::string naam = e->d_name;
        if (naam != "." && naam != "..") uit.push_back(std::move(naam));
    }
    ::closedir(d);
    return uit;
}

// A variable that is set but empty gives an empty string, not nullopt.
std::optional<std::string> omgevingsVariabele(const std::string& naam) {
    const char* w = std::getenv(naam.c_str());
    if (!w) return std::nullopt;
    return std::string(w);
}

std::optional<std::string> documentenMapVanShell() {
    // There is no shell lookup here, so callers need a fallback of their own.
    return std::nullopt;
}

std::string tijdelijkeMap() {
    auto t = omgevingsVariabele("TMPDIR");
    return t && !t->empty() ? *t : std::string("/tmp");
}

std::string programmaPad() {
    char buf[4096];
    // readlink writes no terminating zero; the string is built from the returned length. On
    // failure the result is empty.
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
}

Tijdstip lokaleTijd() {
    std::time_t nu = std::time(nullptr);
    std::tm t{};
    ::localtime_r(&nu, &t);
    // tm counts years from 1900 and months from 0, so 100 and 0 become 2000 and 1.
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

void slaap(int milliseconden) {
    struct timespec ts {
        milliseconden / 1000, static_cast<long>(milliseconden % 1000) * 1000000L
    };
    // An interrupted nanosleep writes the remaining time back to ts, so repeating it sleeps only
    // the remainder.
    while (::nanosleep(&ts, &ts) != 0 && errno == EINTR) {
    }
}

std::optional<std::uint64_t> totaalGeheugen() {
    struct sysinfo info {};
    if (::sysinfo(&info) != 0 || info.totalram == 0) return std::nullopt;
    // totalram counts units of mem_unit bytes: 4,000,000 units of 4096 give 16,384,000,000 bytes.
    return static_cast<std::uint64_t>(info.totalram) * std::max<std::uint64_t>(info.mem_unit, 1);
}

bool startProces(const std::string& programma, const std::string& argument) {
    // Dubbele fork: het kleinkind wordt door init opgeruimd, wij wachten nergens op.
    pid_t kind = ::fork();
    if (kind < 0) return false;
    if (kind == 0) {
        // The grandchild swaps its standard streams for /dev/null so it does not hold on to ours.
        // Both children leave through _exit, which skips the exit handlers and the buffered output
        // copied from the parent.
        if (::fork() == 0) {
            int nul = ::open("/dev/null", O_RDWR);
            if (nul >= 0) {
                ::dup2(nul, 0);
                ::dup2(nul, 1);
                ::dup2(nul, 2);
            }
            ::execl(programma.c_str(), programma.c_str(), argument.c_str(),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::_exit(0);
    }
    // This waits only for the first child, which exits right after its fork, and so leaves no
    // zombie.
    int status = 0;
    ::waitpid(kind, &status, 0);
    // The exec happens in the grandchild and its outcome does not come back; the result says
    // whether the program may be executed.
    return ::access(programma.c_str(), X_OK) == 0;
}

bool openMetShell(const std::string& doel) {
    return startProces("/usr/bin/xdg-open", doel);
}

}  // namespace systeem
