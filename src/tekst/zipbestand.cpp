// Een bestand als archiefbron: de naad met het systeem leest op positie, hier wordt een te kort
// stuk een fout.
#include "systeem/systeem.h"
#include "tekst/zip.h"

namespace tekst {

namespace {

class BestandsBron final : public ZipBron {
  public:
    explicit BestandsBron(std::unique_ptr<systeem::LeesBestand> bestand)
        : bestand_(std::move(bestand)) {}

    std::uint64_t grootte() const override { return bestand_->grootte(); }

    Uitkomst<void> lees(std::uint64_t pos, std::span<char> doel) override {
        auto n = bestand_->leesOp(pos, doel);
        if (!n) return fout(std::move(n.error()));
        if (*n < doel.size()) return fout(std::string(BESTAND_WERD_KORTER));
        return {};
    }

  private:
    std::unique_ptr<systeem::LeesBestand> bestand_;
};

}  // namespace

Uitkomst<std::unique_ptr<ZipBron>> openBestandsBron(const std::string& pad) {
    auto bestand = systeem::openOmTeLezen(pad);
    if (!bestand) return fout(std::move(bestand.error()));
    return std::make_unique<BestandsBron>(std::move(*bestand));
}

}  // namespace tekst
