/*
 * Splits and joins paths purely as text, without asking the file system, so "." and ".." are
 * ordinary parts. The functions for parent, name and extension rest on one search for the last
 * separator, and comparison works on the list of parts.
 */
#include "systeem/paden.h"

#include <vector>

namespace systeem {

char padScheider() {
#ifdef _WIN32
    return '\\';
#else
    return '/';
#endif
}

bool isScheider(char c) {
#ifdef _WIN32
    return c == '\\' || c == '/';
#else
    return c == '/';
#endif
}

std::string padSamen(std::string_view map, std::string_view naam) {
    std::string uit(map);
    // An empty map adds no separator, since that would turn a relative name into an absolute one.
    if (!uit.empty() && !isScheider(uit.back())) uit += padScheider();
    uit += naam;
    return uit;
}

static std::size_t laatsteScheider(std::string_view pad) {
    // Counts from size down to 1 and reads at i - 1, so the unsigned index never drops below zero
    // and an empty path simply gives npos.
    for (std::size_t i = pad.size(); i > 0; --i)
        if (isScheider(pad[i - 1])) return i - 1;
    return std::string_view::npos;
}

std::string ouderMap(std::string_view pad) {
    std::size_t s = laatsteScheider(pad);
    if (s == std::string_view::npos) return {};
    // The root keeps its separator: "/a" gives "/", where cutting at s would give an empty text.
    if (s == 0) return std::string(pad.substr(0, 1));
    return std::string(pad.substr(0, s));
}

std::string bestandsnaam(std::string_view pad) {
    std::size_t s = laatsteScheider(pad);
    // A path ending in a separator has an empty name.
    return std::string(s == std::string_view::npos ? pad : pad.substr(s + 1));
}

// Positie van de extensiepunt in het laatste onderdeel, of npos.
static std::size_t extensiePunt(std::string_view pad) {
    std::size_t begin = laatsteScheider(pad);
    begin = begin == std::string_view::npos ? 0 : begin + 1;
    std::size_t punt = pad.rfind('.');
    // A point before begin belongs to a folder, as in "map.d/naam", where the point is at 3 and
    // begin is 6. A point at begin itself opens a hidden name such as ".verhaal".
    if (punt == std::string_view::npos || punt <= begin) return std::string_view::npos;
    return punt;
}

std::string naamZonderExtensie(std::string_view pad) {
    std::string naam = bestandsnaam(pad);
    std::size_t punt = extensiePunt(naam);
    return punt == std::string::npos ? naam : naam.substr(0, punt);
}

std::string metExtensie(std::string_view pad, std::string_view extensie) {
    std::size_t punt = extensiePunt(pad);
    std::string uit(punt == std::string_view::npos ? pad : pad.substr(0, punt));
    uit += '.';
    uit += extensie;
    return uit;
}

static std::vector<std::string_view> onderdelen(std::string_view pad) {
    std::vector<std::string_view> uit;
    std::size_t begin = 0;
    // Runs one step past the end so that the last part is closed too. Empty parts are dropped, and
    // the views point into pad, so they may not outlive its text.
    for (std::size_t i = 0; i <= pad.size(); ++i) {
        if (i == pad.size() || isScheider(pad[i])) {
            if (i > begin) uit.push_back(pad.substr(begin, i - begin));
            begin = i + 1;
        }
    }
    return uit;
}

bool zelfdePad(std::string_view a, std::string_view b) {
    // The parts lose the leading separator, so it is compared apart: "a//b/" equals "a/b", but
    // "/a" differs from "a".
    bool absA = !a.empty() && isScheider(a.front());
    bool absB = !b.empty() && isScheider(b.front());
    return absA == absB && onderdelen(a) == onderdelen(b);
}

}  // namespace systeem
