/*
 * Fetches one address with an HTTPS GET through WinHTTP and streams the body to a file.
 * downloadNaar creates the empty part file, splits the address, then opens a session, a connection
 * and a request, each built on the handle before it. After sending, it hands the status and a
 * reader to ontvang, which pulls the body and decides what happens to the part file. A failed
 * open, send, receive or read comes back as an error with the step name and the Windows error
 * code.
 */
#include <windows.h>

#include <winhttp.h>

#include "http/download.h"
#include "systeem/utf16.h"

namespace http {

namespace {

// Owns one WinHTTP handle and closes it at the end of the scope, also on an early return. Copying
// is deleted because two owners would close the same handle twice.
struct Handvat {
    HINTERNET h = nullptr;
    Handvat(HINTERNET x) : h(x) {}
    ~Handvat() {
        if (h) WinHttpCloseHandle(h);
    }
    Handvat(const Handvat&) = delete;
    Handvat& operator=(const Handvat&) = delete;
    explicit operator bool() const { return h != nullptr; }
};

// Reads GetLastError while the caller's handles are still open: the return value is built before
// their destructors run, so closing them cannot overwrite the code.
std::unexpected<std::string> stap(std::string_view naam) {
    return fout(stapFout(naam, GetLastError()));
}

// Alleen voor een lokale host: een eigen of verlopen certificaat mag daar.
void zonderCertificaatcontrole(HINTERNET verzoek) {
    DWORD vlaggen = SECURITY_FLAG_IGNORE_UNKNOWN_CA | SECURITY_FLAG_IGNORE_CERT_WRONG_USAGE |
                    SECURITY_FLAG_IGNORE_CERT_CN_INVALID | SECURITY_FLAG_IGNORE_CERT_DATE_INVALID;
    WinHttpSetOption(verzoek, WINHTTP_OPTION_SECURITY_FLAGS, &vlaggen, sizeof vlaggen);
}

// Gives 0 when the status cannot be read. ontvang then handles it like any status other than 200,
// 206 and 416, so the part file goes away.
int leesStatus(HINTERNET verzoek) {
    DWORD status = 0, lengte = sizeof status;
    if (!WinHttpQueryHeaders(verzoek, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                             WINHTTP_HEADER_NAME_BY_INDEX, &status, &lengte,
                             WINHTTP_NO_HEADER_INDEX))
        return 0;
    return static_cast<int>(status);
}

// The reader borrows the request handle, so it may only be called while the owning Handvat lives.
// A successful read of 0 bytes marks the end of the body.
Lezer lezerVan(HINTERNET verzoek) {
    return [verzoek](std::span<char> doel) -> Uitkomst<std::size_t> {
        DWORD gelezen = 0;
        if (!WinHttpReadData(verzoek, doel.data(), static_cast<DWORD>(doel.size()), &gelezen))
            return stap("lezen");
        return static_cast<std::size_t>(gelezen);
    };
}

}  // namespace

Uitkomst<void> downloadNaar(const std::string& adres, const std::string& doel) {
    if (auto b = begin(doel); !b) return b;
    auto delen = splitsAdres(adres);
    if (!delen) return fout(delen.error());
    Handvat sessie(WinHttpOpen(systeem::breed(gebruikersAgent()).c_str(),
                               WINHTTP_ACCESS_TYPE_DEFAULT_PROXY, WINHTTP_NO_PROXY_NAME,
                               WINHTTP_NO_PROXY_BYPASS, 0));
    if (!sessie) return stap("WinHttpOpen");
    WinHttpSetTimeouts(sessie.h, TIJD_NAAM, TIJD_VERBINDEN, TIJD_VERSTUREN, TIJD_ONTVANGEN);
    Handvat verbinding(
        WinHttpConnect(sessie.h, systeem::breed(delen->host).c_str(), delen->poort, 0));
    if (!verbinding) return stap("verbinden");
    Handvat verzoek(WinHttpOpenRequest(verbinding.h, L"GET", systeem::breed(delen->pad).c_str(),
                                       nullptr, WINHTTP_NO_REFERER, WINHTTP_DEFAULT_ACCEPT_TYPES,
                                       WINHTTP_FLAG_SECURE));
    if (!verzoek) return stap("verzoek");
    // Has to come between opening and sending the request, because the certificate is checked
    // during the send.
    if (isLokaleHost(delen->host)) zonderCertificaatcontrole(verzoek.h);
    if (!WinHttpSendRequest(verzoek.h, WINHTTP_NO_ADDITIONAL_HEADERS, 0, WINHTTP_NO_REQUEST_DATA, 0,
                            0, 0))
        return stap("versturen");
    if (!WinHttpReceiveResponse(verzoek.h, nullptr)) return stap("antwoord");
    return ontvang(leesStatus(verzoek.h), lezerVan(verzoek.h), doel);
}

}  // namespace http
