/*
 * Unpacks the two compressed dictionary files in memory and puts them in a folder as nl.aff and
 * nl.dic. Each is unpacked completely and checked before its copy on disk is compared, and a copy
 * is written only when it differs. The first error ends the work and goes back to the caller.
 */
#include "spelling/uitpakken.h"

#include <zlib.h>

#include "systeem/paden.h"
#include "systeem/systeem.h"
#include "tekst/tekstbestand.h"

namespace spelling {

Uitkomst<std::string> pakGzipUit(std::string_view gz, std::size_t maximum) {
    z_stream z{};
    // 16 + venster: alleen een gzip-kop, zodat zlib ook de CRC en de lengte nagaat.
    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK)
        return fout("zlib kon niet beginnen met uitpakken.");
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gz.data()));
    z.avail_in = static_cast<uInt>(gz.size());
    std::string uit;
    char buf[64 * 1024];
    int r = Z_OK;
    while (r == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(buf);
        z.avail_out = sizeof buf;
        r = inflate(&z, Z_NO_FLUSH);
        const std::size_t n = sizeof buf - z.avail_out;
        // Tested before appending, so the result never grows beyond maximum; exactly maximum is
        // still allowed. Any code other than Z_STREAM_END leads to the error below.
        if (uit.size() + n > maximum) {
            r = Z_MEM_ERROR;
            break;
        }
        uit.append(buf, n);
        if (r == Z_BUF_ERROR && z.avail_in == 0) break;
    }
    inflateEnd(&z);
    // A stream that is cut off never reaches Z_STREAM_END, and bytes left over after the end are
    // refused as well.
    if (r != Z_STREAM_END || z.avail_in != 0)
        return fout("Het woordenboek in het programma is beschadigd.");
    return uit;
}

Uitkomst<void> zorgVoorKopie(const std::string& pad, std::string_view inhoud) {
    // The size is compared first, so a copy of another length is replaced without being read. A
    // copy that cannot be read is also written again.
    if (systeem::bestandsgrootte(pad) == inhoud.size()) {
        auto er = systeem::leesAlleBytes(pad, inhoud.size());
        if (er && *er == inhoud) return {};
    }
    return tekst::schrijfViaTijdelijk(pad, inhoud);
}

Uitkomst<WoordenboekBestanden> pakWoordenboekUit(std::string_view affGz, std::string_view dicGz,
                                                 const std::string& map) {
    const WoordenboekBestanden b{systeem::padSamen(map, "nl.aff"),
                                 systeem::padSamen(map, "nl.dic")};
    // The folder must exist first, since zorgVoorKopie does not make it.
    if (auto m = systeem::maakMappen(map); !m)
        return fout("De map " + map + " kon niet worden gemaakt: " + m.error());
    for (auto [gz, pad] : {std::pair{affGz, &b.aff}, std::pair{dicGz, &b.dic}}) {
        auto inhoud = pakGzipUit(gz);
        if (!inhoud) return fout(inhoud.error());
        if (auto k = zorgVoorKopie(*pad, *inhoud); !k)
            return fout("Het woordenboek kon niet worden uitgepakt in " + map + ": " + k.error());
    }
    return b;
}

}  // namespace spelling
