// Geheimen beschermen in de eigen bouw: AES-256-GCM (OpenSSL) met een sleutel van deze gebruiker
// in een bestand met modus 0600. Het blok is een versiebyte, twaalf bytes nonce, het versleutelde
// geheim en zestien bytes controle; een blok met een andere sleutel of één veranderd byte gaat
// niet open.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "systeem/geheim.h"
#include "systeem/paden.h"
#include "systeem/systeem.h"

namespace systeem {

namespace {

constexpr std::size_t SLEUTEL = 32, NONCE = 12, CONTROLE = 16;
constexpr unsigned char VERSIE = 1;
// Wat het blok aan dit programma bindt: een blok van een ander doel gaat niet open.
constexpr std::string_view BINDING = "Inktvonk geheim 1";

struct CtxVrij {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using Ctx = std::unique_ptr<EVP_CIPHER_CTX, CtxVrij>;

// De sleutel blijft niet in het geheugen rondslingeren als hij op is.
struct Sleutel {
    unsigned char bytes[SLEUTEL]{};
    ~Sleutel() { OPENSSL_cleanse(bytes, sizeof bytes); }
};

std::string sleutelPad(const std::string& map) {
    return padSamen(map, GEHEIMSLEUTEL_BESTAND);
}

std::string systeemfout(std::string_view wat) {
    return std::string(wat) + ": " + std::strerror(errno) + " (os error " + std::to_string(errno) +
           ")";
}

// Alleen een gewoon bestand van deze gebruiker dat niemand anders mag lezen, van precies 32 bytes.
Uitkomst<bool> leesSleutel(const std::string& pad, Sleutel& s) {
    int fd = ::open(pad.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return false;
        return fout(systeemfout("de geheimsleutel is niet te openen"));
    }
    struct stat st {};
    bool goed = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
                (st.st_mode & 077) == 0 && st.st_size == static_cast<off_t>(SLEUTEL) &&
                ::read(fd, s.bytes, SLEUTEL) == static_cast<ssize_t>(SLEUTEL);
    ::close(fd);
    if (!goed)
        return fout("de geheimsleutel " + pad +
                    " is geen eigen bestand van 32 bytes met modus 0600");
    return true;
}

// Maakt de sleutel naast zijn plek en zet hem er in één stap neer; wie tegelijk een sleutel
// maakte en eerder was, wint, en dan geldt die.
Uitkomst<void> maakSleutel(const std::string& map) {
    if (auto m = maakMappen(map); !m) return m;
    Sleutel s;
    if (RAND_bytes(s.bytes, SLEUTEL) != 1)
        return fout("geen willekeurige bytes voor de geheimsleutel");
    std::string sjabloon = sleutelPad(map) + ".XXXXXX";
    int fd = ::mkstemp(sjabloon.data());  // modus 0600
    if (fd < 0) return fout(systeemfout("de geheimsleutel is niet te maken"));
    bool geschreven =
        ::write(fd, s.bytes, SLEUTEL) == static_cast<ssize_t>(SLEUTEL) && ::fsync(fd) == 0;
    ::close(fd);
    bool geplaatst =
        geschreven && (::link(sjabloon.c_str(), sleutelPad(map).c_str()) == 0 || errno == EEXIST);
    ::unlink(sjabloon.c_str());
    if (!geplaatst) return fout(systeemfout("de geheimsleutel is niet te bewaren"));
    return {};
}

const unsigned char* ruw(std::string_view s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}

}  // namespace

Uitkomst<std::string> beschermGeheim(std::string_view geheim, const std::string& sleutelMap) {
    Sleutel s;
    auto gelezen = leesSleutel(sleutelPad(sleutelMap), s);
    if (gelezen && !*gelezen) {
        if (auto gemaakt = maakSleutel(sleutelMap); !gemaakt) return fout(gemaakt.error());
        gelezen = leesSleutel(sleutelPad(sleutelMap), s);
        if (gelezen && !*gelezen) return fout("de geheimsleutel verdween na het maken");
    }
    if (!gelezen) return fout(gelezen.error());

    std::string blok(1 + NONCE + geheim.size() + CONTROLE, '\0');
    auto* b = reinterpret_cast<unsigned char*>(blok.data());
    b[0] = VERSIE;
    if (RAND_bytes(b + 1, NONCE) != 1) return fout("geen willekeurige bytes voor het geheim");
    Ctx ctx(EVP_CIPHER_CTX_new());
    int n = 0, slot = 0;
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, s.bytes, b + 1) != 1 ||
        EVP_EncryptUpdate(ctx.get(), nullptr, &n, ruw(BINDING), BINDING.size()) != 1 ||
        EVP_EncryptUpdate(ctx.get(), b + 1 + NONCE, &n, ruw(geheim), geheim.size()) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), b + 1 + NONCE + n, &slot) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, CONTROLE,
                            b + 1 + NONCE + geheim.size()) != 1)
        return fout("het geheim is niet te versleutelen");
    return blok;
}

Uitkomst<std::string> ontsleutelGeheim(std::string_view blok, const std::string& sleutelMap) {
    if (blok.size() < 1 + NONCE + CONTROLE || static_cast<unsigned char>(blok[0]) != VERSIE)
        return fout("het beschermde geheim is onleesbaar");
    Sleutel s;
    auto gelezen = leesSleutel(sleutelPad(sleutelMap), s);
    if (!gelezen) return fout(gelezen.error());
    if (!*gelezen) return fout("er is geen geheimsleutel op deze computer");

    const auto* b = ruw(blok);
    const std::size_t lengte = blok.size() - 1 - NONCE - CONTROLE;
    std::string geheim(lengte, '\0');
    Ctx ctx(EVP_CIPHER_CTX_new());
    int n = 0, slot = 0;
    unsigned char controle[CONTROLE];
    std::memcpy(controle, b + 1 + NONCE + lengte, CONTROLE);
    bool goed = ctx &&
                EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, s.bytes, b + 1) == 1 &&
                EVP_DecryptUpdate(ctx.get(), nullptr, &n, ruw(BINDING), BINDING.size()) == 1 &&
                EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(geheim.data()), &n,
                                  b + 1 + NONCE, lengte) == 1 &&
                EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, CONTROLE, controle) == 1 &&
                EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(geheim.data()) + n,
                                    &slot) == 1;
    if (!goed) {
        OPENSSL_cleanse(geheim.data(), geheim.size());
        return fout("het beschermde geheim hoort bij een andere sleutel of is veranderd");
    }
    return geheim;
}

}  // namespace systeem
