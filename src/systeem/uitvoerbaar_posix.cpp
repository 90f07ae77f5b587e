/*
 * Reads the version number out of a Windows program by searching its raw bytes, and starts a
 * program only after a callback has approved its contents. Both work on the file read into memory.
 * The start runs in a fixed order: read, approve, split the parameters, spawn.
 */
#include <spawn.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <sstream>
#include <vector>

#include "systeem/systeem.h"
#include "systeem/uitvoerbaar.h"

extern char** environ;

namespace systeem {

namespace {

// De vaste handtekening waarmee de versiegegevens van een Windows-programma beginnen.
constexpr std::string_view VASTE_INFO = "\xBD\x04\xEF\xFE";

std::uint32_t leesLE(std::string_view b, std::size_t pos) {
    std::uint32_t w = 0;
    for (int i = 3; i >= 0; --i) w = (w << 8) | static_cast<unsigned char>(b[pos + i]);
    return w;
}

}  // namespace

// Zonder de versiefuncties van Windows: zoek het blok VS_VERSION_INFO en de vaste informatie
// die erop volgt.
std::optional<std::array<std::uint32_t, 2>> bestandsversie(const std::string& pad) {
    auto bytes = leesAlleBytes(pad, 1ull << 30);
    if (!bytes) return std::nullopt;
    static const std::string naam = [] {
        std::string s;
        for (char c : std::string_view("VS_VERSION_INFO")) s += {c, '\0'};
        return s;
    }();
    auto blok = bytes->find(naam);
    if (blok == std::string::npos) return std::nullopt;
    auto vast = bytes->find(VASTE_INFO, blok + naam.size());
    // The signature must start within 8 bytes after the name, leaving room for its terminator and
    // padding. With the name (30 bytes) at 100, positions 130 to 138 pass. The last test keeps
    // both leesLE calls inside the buffer.
    if (vast == std::string::npos || vast > blok + naam.size() + 8 || vast + 16 > bytes->size())
        return std::nullopt;
    return std::array<std::uint32_t, 2>{leesLE(*bytes, vast + 8), leesLE(*bytes, vast + 12)};
}

Programmastart startNaControle(const std::string& pad, const std::string& parameters,
                               std::uint64_t maximum,
                               const std::function<bool(std::string_view)>& controle) {
    using S = Programmastart::Soort;
    if (access(pad.c_str(), R_OK) != 0) return {S::Mislukt, static_cast<unsigned long>(errno)};
    auto bytes = leesAlleBytes(pad, maximum);
    if (!bytes) return {S::Mislukt, static_cast<unsigned long>(EIO)};
    if (!controle(*bytes)) return {S::Afgekeurd, 0};
    std::vector<std::string> woorden{pad};
    std::istringstream in(parameters);
    for (std::string w; in >> w;) woorden.push_back(w);
    std::vector<char*> argv;
    // argv points into the strings of woorden, so woorden must not change from here on.
    for (auto& w : woorden) argv.push_back(w.data());
    argv.push_back(nullptr);
    pid_t pid;
    // posix_spawn returns the error number itself, so errno is not consulted; pad is used as a
    // path, without a PATH search.
    int r = posix_spawn(&pid, pad.c_str(), nullptr, nullptr, argv.data(), environ);
    if (r != 0) return {S::Mislukt, static_cast<unsigned long>(r)};
    return {S::Gestart, 0};
}

}  // namespace systeem
