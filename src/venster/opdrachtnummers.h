#pragma once
// De nummers van alle opdrachten van het venster, elk eenmaal genoemd. Menu-items, sneltoetsen
// en knoppen dragen deze nummers; de verdeler voert ze uit. Een nummer staat hier ook als de
// opdracht nog geen gedrag heeft: pas met het gedrag krijgt hij een regel in de opdrachttabel.

namespace venster::opdracht {

enum Nummer : int {
    // Bestand
    NieuwVerhaal = 1001,
    VerhaalOpenen = 1002,
    VerhaalOpslaan = 1003,
    VerhaalOpslaanAls = 1004,
    ExporterenWord = 1005,
    ExporterenTekst = 1006,
    OpVoltooidZetten = 1007,
    WeerOpenZetten = 1008,
    ReservekopieMaken = 1009,
    ReservekopieTerugzetten = 1010,
    ReservekopieMapBekijken = 1011,
    Afsluiten = 1012,

    // Verhaal
    SchrijfVolgende = 1101,
    HerschrijfMetOpmerking = 1102,
    HerschrijfInStijl = 1103,
    Goedkeuren = 1104,
    StopSchrijven = 1105,
    VoortgangMelden = 1106,
    ConceptKopieren = 1107,
    HoofdstukWijzigingBewaren = 1108,
    TerugNaarConcept = 1109,
    PlanBekijken = 1110,
    HoofdstukKopieren = 1111,
    SchrijfAlles = 1112,

    // Personages
    NieuwPersonage = 1201,
    PersonageUitBibliotheek = 1202,
    Voorbeeldpersonage = 1203,
    PersonageInBibliotheek = 1204,
    PersonageVerwijderen = 1205,
    PersonageUitleg = 1206,

    // Ga naar: één opdracht per tabblad, in de volgorde van de tabbladen.
    EersteTabblad = 1300,
    LaatsteTabblad = 1307,

    // Opties
    EigenSfeer = 1401,
    AutoOpslaan = 1402,
    MeldingKlaar = 1403,
    ModelKiezen = 1404,
    StijlGebruiken = 1405,
    StijlVermijdAI = 1406,
    Woordenlijst = 1407,
    StijlControleren = 1408,
    StijlUitTeksten = 1409,
    StijlTekstUitBestand = 1410,
    ModellenBeheren = 1411,
    Modelserver = 1412,

    // Help
    Handleiding = 1501,
    Sneltoetsen = 1502,
    Logboek = 1503,
    OverInktvonk = 1504,
    StijlUitleg = 1505,
    UpdatesZoeken = 1506,

    VolgendTabblad = 1601,
    VorigTabblad = 1602,

    // Nakijken
    EigenVerhaalUitBestand = 1701,
    NakijkenStarten = 1702,
    PersonagesUitVerhaal = 1703,
    NakijkenStoppen = 1704,
    NakijkenDoorgaan = 1705,
    AnalyseBekijken = 1706,
    VerbeterdVerhaalOpslaan = 1707,
    NakijkenUitleg = 1708,
    MijnTekstKopieren = 1709,
    VoorstelAccepteren = 1710,
    VoorstelAfwijzen = 1711,
    WijzigingOngedaanMaken = 1712,
    SpellingControleren = 1713,
    ToevoegenAanWoordenlijst = 1714,
    WoordSpellen = 1715,

    // Controleren
    Tegenstrijdigheden = 1751,
    Tijdlijn = 1752,
    ControleStoppen = 1753,
    ZoekenInVerhalen = 1754,
    TekstenVergelijken = 1755,
    HoofdstukSamenvatting = 1756,
    ResultatenKopieren = 1757,
    ResultatenOpslaan = 1758,
    ControlerenUitleg = 1759,

    // Recente verhalen: plaats 1 tot en met 8 van het submenu.
    EersteRecent = 1900,
    LaatsteRecent = 1907,
};

}  // namespace venster::opdracht
