#include "gegevens/ingebouwd.h"

namespace gegevens {

const std::string_view INGEBOUWDE_RADIO_BESCHRIJVING =
    "Ik schrijf de aankondigingen voor Het Luisteruur, een wekelijks radioprogramma van Omroep "
    "Voorbeeld. De toon is vriendelijk, warm en persoonlijk: ik spreek de luisteraar aan met je "
    "en jij, alsof we samen aan de keukentafel zitten. De zinnen zijn kort en makkelijk uit te "
    "spreken, want ze worden hardop voorgelezen. Ik begin met een groet en de datum van de "
    "uitzending, noem daarna kort wat er te horen is en sluit af met een uitnodiging om te "
    "luisteren of te reageren. Ik vermijd moeilijke woorden, afkortingen en lange opsommingen, "
    "en ik schrijf getallen zo dat ze goed klinken. Humor mag, maar licht en nooit ten koste van "
    "iemand. Elke week komt de vaste rubriek De Stille Minuut terug, met een korte gedachte om "
    "even bij stil te staan. Ik eindig altijd positief en kijk vooruit naar de volgende week, "
    "zodat de luisteraar zin krijgt om weer af te stemmen. Aan het eind noem ik het adres voor "
    "verzoekjes en reacties: post@luisteruur.example.";

const std::string_view INGEBOUWDE_RADIO_VOORBEELD =
    "Goedemorgen, en welkom bij Het Luisteruur van zondag!\r\n\r\n"
    "Vandaag hebben we weer een mooie uitzending voor je klaargezet. We beginnen met muziek uit "
    "de jaren zestig, want jullie vroegen er de afgelopen weken zo vaak om. Daarna praten we met "
    "een imker uit het oosten van het land over het drukste seizoen van het jaar: wat doen de "
    "bijen eigenlijk als het koud wordt, en hoe komen ze de winter door?\r\n\r\n"
    "In De Stille Minuut staan we stil bij het begin van de herfst. De bladeren kleuren, de "
    "dagen worden korter, en misschien is dat juist een mooi moment om iemand eens een kaartje "
    "te sturen. Gewoon zomaar, omdat het kan. Je weet nooit hoeveel plezier je er iemand mee "
    "doet.\r\n\r\n"
    "Na het nieuws van tien uur lees ik jullie reacties voor. Er kwamen deze week veel lieve "
    "berichten binnen, en een paar grappige ook. Iemand schreef dat haar kat altijd gaat zitten "
    "luisteren zodra de tune begint, en dat hij pas weer wegloopt als het programma is afgelopen. "
    "Wil je zelf iets laten horen? Stuur dan een berichtje naar post@luisteruur.example. Ik lees "
    "alles, echt waar.\r\n\r\n"
    "Zet de radio maar lekker hard, pak een kop koffie of thee, en luister mee. Fijne zondag, en "
    "tot zo meteen, lieve mensen!";

const std::string_view INGEBOUWDE_RADIO_VAAK =
    "Welkom bij Het Luisteruur, zet de radio maar lekker hard, De Stille Minuut, pak er een kop "
    "koffie bij, ik lees alles, echt waar, stuur ons een berichtje, fijne zondag, tot volgende "
    "week, tot zo, luister mee";

const std::string_view INGEBOUWDE_WOORDENLIJST =
    "Inktvonk\r\nHet Luisteruur\r\nOmroep Voorbeeld\r\nDe Stille Minuut\r\nLuisterpost\r\n"
    "Zondagskoffie\r\nVerzoekjesuur\r\nKlankkleur\r\nWoordwaaier\r\nVerhalenkist\r\n"
    "Schrijfhoek\r\nVonkpost\r\nLindewaard FM\r\nNachtlampje\r\nOchtendrood\r\nPraatpaal\r\n"
    "Luistervink\r\nZinsbouw\r\nLetterlantaarn\r\nInktpot\r\nKladblok\r\nVoorleesuur\r\n"
    "Woordenweb\r\nKlankbord\r\nZomerzender";

const std::string_view OUD_CONTACTADRES = "luisteruur@oud.example";
const std::string_view HUIDIG_CONTACTADRES = "post@luisteruur.example";

}  // namespace gegevens
