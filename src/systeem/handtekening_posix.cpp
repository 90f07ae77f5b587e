/*
 * Checks ECDSA signatures with OpenSSL while the data arrives in pieces. Each piece goes straight
 * into a running SHA-256; klopt closes the hash once, rebuilds the key and the signature in the
 * forms OpenSSL takes, and verifies them against the stored digest. The flags goed and af in Staat
 * carry failure and completion between the calls, so an earlier hashing error makes each later
 * answer false. The free function runs the same steps on one block of bytes.
 */
#include "systeem/handtekening.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/ecdsa.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>

#include <memory>
#include <string>

namespace systeem {

namespace {

// The free function is a template argument, so the deleter holds no data and each OpenSSL type
// gets its own unique_ptr that frees it on every return path.
template <class T, void (*Vrij)(T*)>
struct Vrijgever {
    void operator()(T* p) const { Vrij(p); }
};
template <class T, void (*Vrij)(T*)>
using Houder = std::unique_ptr<T, Vrijgever<T, Vrij>>;

using Sleutel = Houder<EVP_PKEY, EVP_PKEY_free>;

const unsigned char* ruw(std::string_view s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}

// Het punt als ongecomprimeerde octetreeks (0x04, X, Y) in een EVP-sleutel van P-256.
Sleutel maakSleutel(std::string_view xy) {
    // The uncompressed form is 1 + 32 + 32 = 65 bytes; klopt has already checked that xy is 64
    // bytes long.
    std::string punt = "\x04" + std::string(xy);
    Houder<OSSL_PARAM_BLD, OSSL_PARAM_BLD_free> bouwer(OSSL_PARAM_BLD_new());
    if (!bouwer ||
        !OSSL_PARAM_BLD_push_utf8_string(bouwer.get(), OSSL_PKEY_PARAM_GROUP_NAME, "prime256v1",
                                         0) ||
        !OSSL_PARAM_BLD_push_octet_string(bouwer.get(), OSSL_PKEY_PARAM_PUB_KEY, punt.data(),
                                          punt.size()))
        return nullptr;
    Houder<OSSL_PARAM, OSSL_PARAM_free> params(OSSL_PARAM_BLD_to_param(bouwer.get()));
    Houder<EVP_PKEY_CTX, EVP_PKEY_CTX_free> ctx(EVP_PKEY_CTX_new_from_name(nullptr, "EC", nullptr));
    // Stays null unless fromdata succeeds; from then on the returned Sleutel owns it.
    EVP_PKEY* sleutel = nullptr;
    if (!params || !ctx || EVP_PKEY_fromdata_init(ctx.get()) <= 0 ||
        EVP_PKEY_fromdata(ctx.get(), &sleutel, EVP_PKEY_PUBLIC_KEY, params.get()) <= 0)
        return nullptr;
    return Sleutel(sleutel);
}

// OpenSSL wil de handtekening in DER; r en s komen los binnen.
std::string alsDer(std::string_view rs) {
    // Needs exactly 64 bytes, which klopt checks first; an empty result means failure. DER stores
    // each number with its own length and a zero byte in front when the top bit is set, so the
    // result varies in length, up to 72 bytes.
    Houder<ECDSA_SIG, ECDSA_SIG_free> sig(ECDSA_SIG_new());
    BIGNUM* r = BN_bin2bn(ruw(rs.substr(0, 32)), 32, nullptr);
    BIGNUM* s = BN_bin2bn(ruw(rs.substr(32, 32)), 32, nullptr);
    // ECDSA_SIG_set0 takes over r and s only when it succeeds. On failure they are still ours and
    // must be freed here; after success sig frees them, and a second free would corrupt memory.
    // BN_free accepts null, so a half-finished allocation needs no separate case.
    if (!sig || !r || !s || !ECDSA_SIG_set0(sig.get(), r, s)) {
        BN_free(r);
        BN_free(s);
        return {};
    }
    // With a null pointer i2d_ECDSA_SIG allocates the buffer itself, which is why it is released
    // with OPENSSL_free after the copy.
    unsigned char* der = nullptr;
    int lengte = i2d_ECDSA_SIG(sig.get(), &der);
    if (lengte <= 0) return {};
    std::string uit(reinterpret_cast<char*>(der), static_cast<std::size_t>(lengte));
    OPENSSL_free(der);
    return uit;
}

}  // namespace

// The order of the members matters: goed is initialised from md, so md must be declared before it.
// A failed allocation or start leaves goed false.
struct Handtekeningcontrole::Staat {
    Houder<EVP_MD_CTX, EVP_MD_CTX_free> md{EVP_MD_CTX_new()};
    bool goed = md && EVP_DigestInit_ex(md.get(), EVP_sha256(), nullptr) == 1;
    bool af = false;
    unsigned char hash[32]{};
};

Handtekeningcontrole::Handtekeningcontrole() : staat_(std::make_unique<Staat>()) {}
Handtekeningcontrole::~Handtekeningcontrole() = default;

void Handtekeningcontrole::voegToe(std::string_view stuk) {
    if (staat_->goed && !staat_->af)
        staat_->goed = EVP_DigestUpdate(staat_->md.get(), stuk.data(), stuk.size()) == 1;
}

bool Handtekeningcontrole::klopt(std::string_view handtekening, std::string_view publiekeSleutel) {
    Staat& s = *staat_;
    // Finalising is allowed once per digest, so the result is kept in hash and later calls reuse
    // it, for instance to try another key on the same data.
    if (!s.af) {
        unsigned int lengte = 0;
        s.goed = s.goed && EVP_DigestFinal_ex(s.md.get(), s.hash, &lengte) == 1 && lengte == 32;
        s.af = true;
    }
    // The lengths are tested before the helpers run, because alsDer and maakSleutel cut and copy
    // without checking them.
    if (!s.goed || handtekening.size() != 64 || publiekeSleutel.size() != 64) return false;
    Sleutel sleutel = maakSleutel(publiekeSleutel);
    std::string der = alsDer(handtekening);
    if (!sleutel || der.empty()) return false;
    Houder<EVP_PKEY_CTX, EVP_PKEY_CTX_free> ctx(EVP_PKEY_CTX_new(sleutel.get(), nullptr));
    if (!ctx || EVP_PKEY_verify_init(ctx.get()) != 1 ||
        EVP_PKEY_CTX_set_signature_md(ctx.get(), EVP_sha256()) != 1)
        return false;
    // Only 1 means a valid signature; 0 is a mismatch and a negative value an error, so a test for
    // nonzero would accept errors.
    return EVP_PKEY_verify(ctx.get(), ruw(der), der.size(), s.hash, sizeof s.hash) == 1;
}

bool handtekeningKlopt(std::string_view bytes, std::string_view handtekening,
                       std::string_view publiekeSleutel) {
    Handtekeningcontrole controle;
    controle.voegToe(bytes);
    return controle.klopt(handtekening, publiekeSleutel);
}

}  // namespace systeem
