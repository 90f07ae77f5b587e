#pragma once
// De updatecontrole: de updatemap als ZIP-archief downloaden, het ondertekende
// installatieprogramma met de hoogste versie kiezen en die met de eigen versie vergelijken.
// Blokkeert zolang de download duurt; raakt alleen de werkmap en het logboek.
#include <functional>
#include <optional>
#include <string>

#include "systeem/uitkomst.h"
#include "update/versie.h"

namespace update {

struct UpdateUitslag {
    enum class Soort { Actueel, GeenLink, Fout, NieuweVersie } soort = Soort::Actueel;
    std::string versie;  // NieuweVersie: "{}.{}.{}.{}"
    std::string pad;     // NieuweVersie: het installatieprogramma in de werkmap
    std::string fout;    // Fout
};

// Waar de controle zoekt en hoe ze haalt en leest. De tests zetten hier hun eigen download in.
struct UpdateBron {
    std::string feed;
    std::string sleutel;  // 128 hexadecimale cijfers
    std::string werkmap;
    std::string eigenVersie;
    std::function<Uitkomst<void>(const std::string& adres, const std::string& doel)> download;
    std::function<std::optional<Versie>(const std::string& pad)> versieVan;
};

// "Inktvonk update" in de tijdelijke map.
std::string updateMap();
// De bron van deze bouw: de ingebouwde feed en sleutel, WinHTTP en de versiegegevens.
UpdateBron standaardBron();
// De versie uit de versiegegevens van een programmabestand.
std::optional<Versie> versieVanBestand(const std::string& pad);

UpdateUitslag zoekUpdate(const UpdateBron& bron);

}  // namespace update
