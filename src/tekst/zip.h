#pragma once
// ZIP-archieven lezen en schrijven: een eigen kleine container over zlib (alleen opgeslagen en
// DEFLATE, geen ZIP64, geen versleuteling). De lezer leest met willekeurige toegang uit een bron,
// zodat alleen het gevraagde onderdeel in het geheugen komt, en gelooft niets wat het archief
// over zichzelf zegt zonder het na te gaan.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "systeem/uitkomst.h"

namespace tekst {

// Een archief om uit te lezen: een bestand op schijf of bytes in het geheugen.
class ZipBron {
  public:
    virtual ~ZipBron() = default;
    virtual std::uint64_t grootte() const = 0;
    // Leest precies doel.size() bytes vanaf pos.
    virtual Uitkomst<void> lees(std::uint64_t pos, std::span<char> doel) = 0;
};

class GeheugenBron final : public ZipBron {
  public:
    explicit GeheugenBron(std::string_view bytes) : bytes_(bytes) {}
    std::uint64_t grootte() const override { return bytes_.size(); }
    Uitkomst<void> lees(std::uint64_t pos, std::span<char> doel) override;

  private:
    std::string_view bytes_;
};

// Opent een bestand om eruit te lezen; een fout is de tekst van het systeem.
inline constexpr std::string_view BESTAND_WERD_KORTER =
    "Het bestand werd korter terwijl ik het las.";
Uitkomst<std::unique_ptr<ZipBron>> openBestandsBron(const std::string& pad);

// Eén onderdeel zoals de inhoudsopgave het beschrijft.
struct ZipItem {
    std::string naam;
    std::uint16_t vlaggen = 0;
    std::uint16_t methode = 0;
    std::uint32_t crc = 0;
    std::uint64_t gecomprimeerd = 0;
    std::uint64_t grootte = 0;
    std::uint64_t kopPositie = 0;
    bool zip64 = false;  // een van de velden verwijst naar ZIP64-gegevens
};

struct ZipInhoud {
    std::vector<ZipItem> items;
    std::uint64_t opgavePositie = 0;  // waar de inhoudsopgave begint; de gegevens staan ervoor
};

// Grotere inhoudsopgaven leest het programma niet; een document heeft er een van enkele kB.
inline constexpr std::uint64_t MAX_ZIP_OPGAVE = 64ull << 20;

Uitkomst<ZipInhoud> leesZipInhoud(ZipBron& bron);
// Het eerste onderdeel met precies deze naam, of nullptr.
const ZipItem* zoekItem(const ZipInhoud& inhoud, std::string_view naam);
// Pakt één onderdeel uit. Uitgepakt groter dan maximum is een fout, nog voor het uitpakken als
// de opgave het zegt, en anders zodra het blijkt.
Uitkomst<std::string> pakUit(ZipBron& bron, const ZipInhoud& inhoud, const ZipItem& item,
                             std::uint64_t maximum);
// Hetzelfde in stukken: ontvang krijgt de uitgepakte bytes op volgorde, zonder dat het hele
// onderdeel in het geheugen staat. Een fout (ook een controlesom die aan het eind niet klopt)
// komt pas nadat ontvang al stukken kreeg: de ontvanger gooit dan weg wat hij had.
using ZipOntvanger = std::function<Uitkomst<void>(std::string_view)>;
Uitkomst<void> pakUitNaar(ZipBron& bron, const ZipInhoud& inhoud, const ZipItem& item,
                          std::uint64_t maximum, const ZipOntvanger& ontvang);

// Bouwt een archief in het geheugen: elk onderdeel met DEFLATE op niveau 6, in de volgorde van
// toevoegen, zonder commentaar of extra velden.
class ZipSchrijver {
  public:
    Uitkomst<void> voegToe(std::string_view naam, std::string_view inhoud);
    // Zet de inhoudsopgave erachter en geeft het hele archief.
    Uitkomst<std::string> sluit();

  private:
    std::string uit_;
    std::string opgave_;
    std::uint32_t aantal_ = 0;
};

}  // namespace tekst
