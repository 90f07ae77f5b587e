#include "nepollama/lijnen.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "gegevens/json.h"

namespace nepollama {

using gegevens::Json;

namespace {

// Dumps without indentation, and line breaks inside strings are escaped, so one object stays on
// one line, as a line-based stream needs. Invalid UTF-8 is replaced rather than causing a throw.
std::string compact(const Json& j) {
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string nuRfc3339() {
    auto nu = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(nu);
    // Keeps only the part after the whole second. The format pads it to nine digits, so 5000000 ns
    // becomes ".005000000" and not ".5000000".
    auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(nu.time_since_epoch()).count() %
              1000000000;
    std::tm u{};
    ::gmtime_r(&t, &u);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%09lldZ", u.tm_year + 1900,
                  u.tm_mon + 1, u.tm_mday, u.tm_hour, u.tm_min, u.tm_sec,
                  static_cast<long long>(ns));
    return buf;
}

// Brings its own line end, so callers paste it between headers as it is. The day and month names
// follow the C locale setting; HTTP expects the English ones.
std::string datumKop() {
    std::time_t t = std::time(nullptr);
    std::tm u{};
    ::gmtime_r(&t, &u);
    char buf[64];
    std::strftime(buf, sizeof buf, "Date: %a, %d %b %Y %H:%M:%S GMT\r\n", &u);
    return buf;
}

const char* reden(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 400:
            return "Bad Request";
        case 401:
            return "Unauthorized";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        case 503:
            return "Service Unavailable";
        default:
            return "Status";
    }
}

bool isWit(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// Writes the lowest four bits first, so hex(0x1a, 4) gives "a100". The modulo keeps the shift
// below 64; past 16 digits the pattern repeats.
std::string hex(std::uint64_t w, int cijfers) {
    static const char* h = "0123456789abcdef";
    std::string s;
    for (int i = 0; i < cijfers; ++i) s += h[(w >> ((i % 16) * 4)) & 15];
    return s;
}

}  // namespace

// Whitespace stays attached to the word after it, so joining the pieces gives back the exact text:
// "Er was eens" becomes "Er", " was", " eens". Whitespace at the end forms a last piece of its
// own.
std::vector<std::string> inWoorden(std::string_view tekst) {
    std::vector<std::string> uit;
    std::size_t i = 0;
    while (i < tekst.size()) {
        std::size_t begin = i;
        while (i < tekst.size() && isWit(tekst[i])) ++i;
        while (i < tekst.size() && !isWit(tekst[i])) ++i;
        uit.emplace_back(tekst.substr(begin, i - begin));
    }
    return uit;
}

// Without chunks the head gives no length at all, so the client can only see the end of the body
// when the connection closes.
std::string stroomKop(bool chunks) {
    return "HTTP/1.1 200 OK\r\nContent-Type: application/x-ndjson\r\n" + datumKop() +
           (chunks ? "Transfer-Encoding: chunked\r\n" : "") + "\r\n";
}

// The size is in hexadecimal and counts the bytes of regel without the closing line end: 26 bytes
// give "1a". Do not pass an empty regel, because a chunk of size 0 ends the body.
std::string alsChunk(std::string_view regel) {
    char grootte[32];
    std::snprintf(grootte, sizeof grootte, "%zx\r\n", regel.size());
    std::string uit = grootte;
    uit.append(regel).append("\r\n");
    return uit;
}

std::string stroomRegel(std::string_view model, std::string_view inhoud) {
    return compact(Json{{"model", model},
                        {"created_at", nuRfc3339()},
                        {"message", Json{{"role", "assistant"}, {"content", inhoud}}},
                        {"done", false}}) +
           "\n";
}

// Unlike stroomRegel this adds no line break; the caller does that where one is needed, as
// chatStroomBytes does.
std::string slotRegel(std::string_view model, std::string_view inhoud,
                      std::string_view doneReason) {
    return compact(Json{{"model", model},
                        {"created_at", nuRfc3339()},
                        {"message", Json{{"role", "assistant"}, {"content", inhoud}}},
                        {"done_reason", doneReason},
                        {"done", true},
                        {"total_duration", 4215083125LL},
                        {"load_duration", 31245708},
                        {"prompt_eval_count", 412},
                        {"prompt_eval_duration", 512000000},
                        {"eval_count", 356},
                        {"eval_duration", 3650000000LL}});
}

std::string foutRegel(std::string_view fout) {
    return compact(Json{{"error", fout}}) + "\n";
}

std::string jsonAntwoord(int status, std::string_view lichaam) {
    return "HTTP/1.1 " + std::to_string(status) + " " + reden(status) +
           "\r\nContent-Type: application/json; charset=utf-8\r\n" + datumKop() +
           "Content-Length: " + std::to_string(lichaam.size()) + "\r\n\r\n" + std::string(lichaam);
}

std::string foutAntwoord(int status, std::string_view fout) {
    return jsonAntwoord(status, compact(Json{{"error", fout}}));
}

std::string tagsLichaam(const std::vector<std::string>& modellen) {
    Json lijst = Json::array();
    for (const std::string& naam : modellen) {
        // Size and digest derive from the name, so a model looks the same in every listing within
        // a run.
        std::uint64_t h = std::hash<std::string>{}(naam);
        // Takes the part before the colon, so "model:4b" gives "model". Without a colon find
        // returns npos and substr keeps the whole name.
        std::string familie = naam.substr(0, naam.find(':'));
        lijst.push_back(
            Json{{"name", naam},
                 {"model", naam},
                 {"modified_at", "2025-04-12T10:31:07.482913571+02:00"},
                 {"size", 3338801804ULL + h % 1000000000ULL},
                 {"digest", hex(h, 16) + hex(h * 31, 16) + hex(h * 131, 16) + hex(h * 1313, 16)},
                 {"details", Json{{"parent_model", ""},
                                  {"format", "gguf"},
                                  {"family", familie},
                                  {"families", Json::array({familie})},
                                  {"parameter_size", "4.3B"},
                                  {"quantization_level", "Q4_K_M"}}}});
    }
    return compact(Json{{"models", lijst}});
}

// Mixing in n gives the parts of one model different digests, while the same model and n repeat
// the same one. Four blocks of 16 digits make the 64 of a SHA-256 digest.
std::string digestVan(std::string_view model, std::size_t n) {
    std::uint64_t h = std::hash<std::string_view>{}(model) + n * 0x9e3779b97f4a7c15ULL;
    return "sha256:" + hex(h, 16) + hex(h * 31, 16) + hex(h * 131, 16) + hex(h * 1313, 16);
}

std::string pullStatusRegel(std::string_view status) {
    return compact(Json{{"status", status}}) + "\n";
}

// Expects a digest as digestVan makes it: the status text skips the 7 characters of "sha256:" and
// shows the next 12.
std::string pullDeelRegel(std::string_view digest, std::uint64_t totaal, std::uint64_t gedaan) {
    // Zoals Ollama: "completed" ontbreekt tot er iets binnen is.
    Json j{{"status", "pulling " + std::string(digest.substr(7, 12))},
           {"digest", digest},
           {"total", totaal}};
    if (gedaan > 0) j["completed"] = gedaan;
    return compact(j) + "\n";
}

std::string chatStroomBytes(std::string_view model, const std::vector<std::string>& stukken,
                            std::string_view doneReason) {
    std::string uit = stroomKop(true);
    for (const std::string& s : stukken) uit += alsChunk(stroomRegel(model, s));
    uit += alsChunk(slotRegel(model, "", doneReason) + "\n");
    // The empty chunk closes the body; without it a client would keep waiting for more.
    uit += "0\r\n\r\n";
    return uit;
}

}  // namespace nepollama
