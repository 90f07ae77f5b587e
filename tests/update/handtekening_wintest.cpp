// De handtekeningcontrole met CNG en het vergrendelde starten, onder Wine. Het sleutelpaar maakt
// de test zelf met CNG; de privésleutel bestaat alleen in het geheugen van de test.
#include <windows.h>

#include <bcrypt.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hulp/testmap.h"
#include "systeem/handtekening.h"
#include "systeem/uitvoerbaar.h"
#include "systeem/utf16.h"
#include "update/handtekeninggevallen.h"
#include "update/installeren.h"
#include "update/sleutel.h"

namespace {

// Holds a fresh P-256 key pair from CNG and plays the Ondertekenaar role for
// controleerHandtekeningen through onderteken(). The public key is kept as 64 raw bytes, X
// followed by Y, which is the form that handtekeningKlopt takes; hex() gives the same key as text.
class CngSleutel {
  public:
    CngSleutel() {
        BCryptOpenAlgorithmProvider(&ecdsa_, BCRYPT_ECDSA_P256_ALGORITHM, nullptr, 0);
        BCryptGenerateKeyPair(ecdsa_, &sleutel_, 256, 0);
        BCryptFinalizeKeyPair(sleutel_, 0);
        // An exported public key is a BCRYPT_ECCKEY_BLOB header followed by X and Y, each 32 bytes
        // on P-256, hence the extra 64.
        std::vector<UCHAR> blob(sizeof(BCRYPT_ECCKEY_BLOB) + 64);
        ULONG lengte = 0;
        BCryptExportKey(sleutel_, nullptr, BCRYPT_ECCPUBLIC_BLOB, blob.data(),
                        static_cast<ULONG>(blob.size()), &lengte, 0);
        // Skips the header, so that publiek_ holds only X and Y.
        publiek_.assign(reinterpret_cast<char*>(blob.data()) + sizeof(BCRYPT_ECCKEY_BLOB), 64);
    }
    ~CngSleutel() {
        // The key goes before the provider it was made with.
        BCryptDestroyKey(sleutel_);
        BCryptCloseAlgorithmProvider(ecdsa_, 0);
    }
    const std::string& publiek() const { return publiek_; }
    // Writes the high half of each byte first, so 0xAF becomes "AF" and the 64 bytes become 128
    // digits. startInstallatie takes the key in this form.
    std::string hex() const {
        static const char* c = "0123456789ABCDEF";
        std::string uit;
        for (unsigned char b : publiek_) uit += {c[b >> 4], c[b & 15]};
        return uit;
    }
    // Hashes the bytes with SHA-256 and signs the digest. CNG returns r and s as two raw numbers
    // of 32 bytes each, so no DER has to be unpacked here, unlike with the openssl key pair.
    std::string onderteken(std::string_view bytes) const {
        BCRYPT_ALG_HANDLE sha = nullptr;
        BCRYPT_HASH_HANDLE h = nullptr;
        UCHAR hash[32];
        BCryptOpenAlgorithmProvider(&sha, BCRYPT_SHA256_ALGORITHM, nullptr, 0);
        BCryptCreateHash(sha, &h, nullptr, 0, nullptr, 0, 0);
        // BCryptHashData takes a non-const pointer but only reads the input, which is why the
        // const can be cast away.
        BCryptHashData(h, reinterpret_cast<PUCHAR>(const_cast<char*>(bytes.data())),
                       static_cast<ULONG>(bytes.size()), 0);
        BCryptFinishHash(h, hash, sizeof hash, 0);
        BCryptDestroyHash(h);
        BCryptCloseAlgorithmProvider(sha, 0);
        std::string sig(64, '\0');
        ULONG lengte = 0;
        BCryptSignHash(sleutel_, nullptr, hash, sizeof hash, reinterpret_cast<PUCHAR>(sig.data()),
                       64, &lengte, 0);
        sig.resize(lengte);
        return sig;
    }

  private:
    BCRYPT_ALG_HANDLE ecdsa_ = nullptr;
    BCRYPT_KEY_HANDLE sleutel_ = nullptr;
    std::string publiek_;
};

TEST(UpdateHandtekeningWin, CngKeurtAlleenDeEigenSleutelOverDezelfdeBytes) {
    CngSleutel eigen, ander;
    testhulp::controleerHandtekeningen(eigen, ander, eigen.publiek());
}

// Tijdens de controle zit het bestand op slot: verwisselen kan pas na het starten.
TEST(UpdateHandtekeningWin, TijdensDeControleKanNiemandHetBestandVervangen) {
    testhulp::TestMap map;
    const std::string pad = map / "inktvonk-installatie.exe", ander = map / "ander.exe";
    testhulp::schrijfBestand(pad, "MZ echt");
    testhulp::schrijfBestand(ander, "MZ kwaad");
    bool gecontroleerd = false;
    // The callback returns false, so the outcome must be Afgekeurd and the fake program is not
    // started.
    auto start = systeem::startNaControle(pad, "", 1 << 20, [&](std::string_view bytes) {
        gecontroleerd = true;
        EXPECT_EQ(bytes, "MZ echt");
        // Asking for write access fails as long as another open handle on the file does not share
        // writing. The move and the delete below fail in the same way when deletion is not shared.
        HANDLE h = CreateFileW(systeem::breed(pad).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                               OPEN_EXISTING, 0, nullptr);
        EXPECT_EQ(h, INVALID_HANDLE_VALUE);
        if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
        EXPECT_FALSE(MoveFileExW(systeem::breed(ander).c_str(), systeem::breed(pad).c_str(),
                                 MOVEFILE_REPLACE_EXISTING));
        EXPECT_FALSE(DeleteFileW(systeem::breed(pad).c_str()));
        return false;
    });
    // Without this flag the test could pass its inner checks simply because the callback never
    // ran.
    EXPECT_TRUE(gecontroleerd);
    EXPECT_EQ(start.soort, systeem::Programmastart::Soort::Afgekeurd);
    EXPECT_EQ(testhulp::leesBestand(pad), "MZ echt");
}

// The signature belongs to "MZ echt" while the file holds "MZ kwaad", so startInstallatie has to
// judge the bytes that are on disk at the moment of starting.
TEST(UpdateHandtekeningWin, VerwisseldNaDeZoektochtWordtNietGestart) {
    testhulp::TestMap map;
    CngSleutel sleutel;
    const std::string pad = map / "inktvonk-installatie.exe";
    testhulp::schrijfBestand(pad + ".sig", sleutel.onderteken("MZ echt"));
    testhulp::schrijfBestand(pad, "MZ kwaad");
    auto r = update::startInstallatie(pad, sleutel.hex());
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), "het installatieprogramma heeft geen geldige handtekening");
}

}  // namespace
