#pragma once
// De vensterlogica: de staat van het venster (het open verhaal en de instellingen) en de
// bewerkingen die het venster op het verhaal doet, geschreven tegen het abstracte scherm.
#include <string>

#include "gegevens/instellingen.h"
#include "gegevens/verhaal.h"
#include "systeem/uitkomst.h"
#include "venster/scherm.h"

namespace venster {

struct Venster {
    Scherm& scherm;
    gegevens::Verhaal verhaal;
    gegevens::Instellingen instellingen;
};

// Toont een foutmelding en schrijft "Melding: {}" in het logboek.
void toonFout(Venster& v, std::string_view tekst);

void kopieerVeldenNaarVerhaal(Venster& v);
void vulVensterUitVerhaal(Venster& v);

// Opent een verhaal uit een bestand; bij een fout blijft het huidige verhaal staan.
void openVerhaal(Venster& v, const std::string& pad);
// Bewaart het verhaal onder pad; bij een fout verandert er buiten Pad niets.
Uitkomst<void> slaVerhaalOp(Venster& v, const std::string& pad);

}  // namespace venster
