#include "systeem/handtekening.h"

#include <windows.h>

#include <bcrypt.h>

#include <algorithm>
#include <string>
#include <vector>

namespace systeem {

namespace {

bool gelukt(NTSTATUS s) {
    return s >= 0;
}

struct Algoritme {
    BCRYPT_ALG_HANDLE h = nullptr;
    explicit Algoritme(LPCWSTR naam) {
        if (!gelukt(BCryptOpenAlgorithmProvider(&h, naam, nullptr, 0))) h = nullptr;
    }
    ~Algoritme() {
        if (h) BCryptCloseAlgorithmProvider(h, 0);
    }
};

PUCHAR ruw(std::string_view s) {
    return reinterpret_cast<PUCHAR>(const_cast<char*>(s.data()));
}

// SHA-256 in stukken, zodat ook een installatieprogramma van honderden MB past (ULONG-lengtes).
bool sha256(std::string_view bytes, UCHAR (&uit)[32]) {
    Algoritme alg(BCRYPT_SHA256_ALGORITHM);
    BCRYPT_HASH_HANDLE hash = nullptr;
    if (!alg.h || !gelukt(BCryptCreateHash(alg.h, &hash, nullptr, 0, nullptr, 0, 0))) return false;
    bool goed = true;
    for (std::size_t pos = 0; goed && pos < bytes.size(); pos += 1u << 30) {
        auto stuk = bytes.substr(pos, 1u << 30);
        goed = gelukt(BCryptHashData(hash, ruw(stuk), static_cast<ULONG>(stuk.size()), 0));
    }
    goed = goed && gelukt(BCryptFinishHash(hash, uit, sizeof uit, 0));
    BCryptDestroyHash(hash);
    return goed;
}

}  // namespace

bool handtekeningKlopt(std::string_view bytes, std::string_view handtekening,
                       std::string_view publiekeSleutel) {
    if (handtekening.size() != 64 || publiekeSleutel.size() != 64) return false;
    UCHAR hash[32];
    if (!sha256(bytes, hash)) return false;
    Algoritme alg(BCRYPT_ECDSA_P256_ALGORITHM);
    if (!alg.h) return false;
    std::vector<UCHAR> blob(sizeof(BCRYPT_ECCKEY_BLOB) + 64);
    auto* kop = reinterpret_cast<BCRYPT_ECCKEY_BLOB*>(blob.data());
    kop->dwMagic = BCRYPT_ECDSA_PUBLIC_P256_MAGIC;
    kop->cbKey = 32;
    std::copy(publiekeSleutel.begin(), publiekeSleutel.end(), blob.begin() + sizeof *kop);
    BCRYPT_KEY_HANDLE sleutel = nullptr;
    if (!gelukt(BCryptImportKeyPair(alg.h, nullptr, BCRYPT_ECCPUBLIC_BLOB, &sleutel, blob.data(),
                                    static_cast<ULONG>(blob.size()), 0)))
        return false;
    NTSTATUS s = BCryptVerifySignature(sleutel, nullptr, hash, sizeof hash, ruw(handtekening),
                                       static_cast<ULONG>(handtekening.size()), 0);
    BCryptDestroyKey(sleutel);
    return gelukt(s);
}

}  // namespace systeem
