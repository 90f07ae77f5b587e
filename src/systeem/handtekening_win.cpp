/*
 * Checks ECDSA signatures with Windows CNG while the data arrives in pieces. The pieces feed a
 * running SHA-256; klopt finishes it once, imports the public key and verifies the signature
 * against the stored digest. Staat keeps the handles and the flags goed and af between calls, so
 * an earlier hashing error makes each later answer false.
 */
#include "systeem/handtekening.h"

#include <windows.h>

#include <bcrypt.h>

#include <algorithm>
#include <string>
#include <vector>

namespace systeem {

namespace {

// Zero and positive NTSTATUS values are success or information; warnings and errors are negative.
bool gelukt(NTSTATUS s) {
    return s >= 0;
}

// Owns the provider handle; h is null when opening failed, and users test that before going on.
struct Algoritme {
    BCRYPT_ALG_HANDLE h = nullptr;
    explicit Algoritme(LPCWSTR naam) {
        if (!gelukt(BCryptOpenAlgorithmProvider(&h, naam, nullptr, 0))) h = nullptr;
    }
    ~Algoritme() {
        if (h) BCryptCloseAlgorithmProvider(h, 0);
    }
};

// CNG declares its input buffers without const; the cast only serves that signature, for data that
// is read.
PUCHAR ruw(std::string_view s) {
    return reinterpret_cast<PUCHAR>(const_cast<char*>(s.data()));
}

}  // namespace

// The members depend on their order: alg opens first, then the hash is made from it, then goed
// records both. On destruction the body destroys the hash before the member alg closes its
// provider.
struct Handtekeningcontrole::Staat {
    Algoritme alg{BCRYPT_SHA256_ALGORITHM};
    BCRYPT_HASH_HANDLE hash = nullptr;
    bool goed = alg.h && gelukt(BCryptCreateHash(alg.h, &hash, nullptr, 0, nullptr, 0, 0));
    bool af = false;
    UCHAR uit[32]{};
    ~Staat() {
        if (hash) BCryptDestroyHash(hash);
    }
};

Handtekeningcontrole::Handtekeningcontrole() : staat_(std::make_unique<Staat>()) {}
Handtekeningcontrole::~Handtekeningcontrole() = default;

// In stukken van hoogstens 1 GB: de lengtes van CNG zijn ULONG.
void Handtekeningcontrole::voegToe(std::string_view stuk) {
    for (std::size_t pos = 0; staat_->goed && !staat_->af && pos < stuk.size(); pos += 1u << 30) {
        // A piece of 2.5 GB is hashed as 1, 1 and 0.5 GB, and substr shortens the last part by
        // itself.
        auto deel = stuk.substr(pos, 1u << 30);
        staat_->goed =
            gelukt(BCryptHashData(staat_->hash, ruw(deel), static_cast<ULONG>(deel.size()), 0));
    }
}

bool Handtekeningcontrole::klopt(std::string_view handtekening, std::string_view publiekeSleutel) {
    Staat& s = *staat_;
    // A CNG hash can be finished once, so uit keeps the digest for later calls.
    if (!s.af) {
        s.goed = s.goed && gelukt(BCryptFinishHash(s.hash, s.uit, sizeof s.uit, 0));
        s.af = true;
    }
    if (!s.goed || handtekening.size() != 64 || publiekeSleutel.size() != 64) return false;
    Algoritme alg(BCRYPT_ECDSA_P256_ALGORITHM);
    if (!alg.h) return false;
    // The import format is an 8-byte header followed by X and Y, together 72 bytes; cbKey is the
    // size of one coordinate, not of both.
    std::vector<UCHAR> blob(sizeof(BCRYPT_ECCKEY_BLOB) + 64);
    auto* kop = reinterpret_cast<BCRYPT_ECCKEY_BLOB*>(blob.data());
    kop->dwMagic = BCRYPT_ECDSA_PUBLIC_P256_MAGIC;
    kop->cbKey = 32;
    std::copy(publiekeSleutel.begin(), publiekeSleutel.end(), blob.begin() + sizeof *kop);
    BCRYPT_KEY_HANDLE sleutel = nullptr;
    if (!gelukt(BCryptImportKeyPair(alg.h, nullptr, BCRYPT_ECCPUBLIC_BLOB, &sleutel, blob.data(),
                                    static_cast<ULONG>(blob.size()), 0)))
        return false;
    // CNG takes r and s as the raw 64 bytes, so no DER step is needed here.
    NTSTATUS r = BCryptVerifySignature(sleutel, nullptr, s.uit, sizeof s.uit, ruw(handtekening),
                                       static_cast<ULONG>(handtekening.size()), 0);
    // The key is released before the return, while alg still holds its provider open.
    BCryptDestroyKey(sleutel);
    return gelukt(r);
}

bool handtekeningKlopt(std::string_view bytes, std::string_view handtekening,
                       std::string_view publiekeSleutel) {
    Handtekeningcontrole controle;
    controle.voegToe(bytes);
    return controle.klopt(handtekening, publiekeSleutel);
}

}  // namespace systeem
