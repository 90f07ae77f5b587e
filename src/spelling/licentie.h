#pragma once
// De licentie van het woordenboek van OpenTaal, dat in Inktvonk.exe zit: voor het venster Over
// Inktvonk en, woord voor woord gelijk (een test bewaakt dat), in de README.
#include <string_view>

namespace spelling {

// Regels met CR LF, zoals een tekstvak ze toont.
inline constexpr std::string_view OPENTAAL_LICENTIE =
    "Het Nederlandse woordenboek van de spellingcontrole is de woordenlijst van OpenTaal "
    "(https://www.opentaal.org), uit het Debian-pakket hunspell-nl 2.20.19, met Hunspell "
    "1.7.1.\r\n"
    "\r\n"
    "(c) 1996 Nederlandstalige TeX Gebruikersgroep\r\n"
    "(c) 2001, 2002, 2003, 2005 Simon Brouwer e.a.\r\n"
    "(c) 2006, 2007, 2008, 2009, 2010 OpenTaal\r\n"
    "(c) 2020 OpenTaal (Simon Brouwer, Sander van Geloven)\r\n"
    "\r\n"
    "OpenTaal geeft de woordenlijst uit onder twee licenties, naar keuze: de herziene "
    "BSD-licentie en Creative Commons Naamsvermelding 3.0 "
    "(https://creativecommons.org/licenses/by/3.0/legalcode). Inktvonk gebruikt haar onder de "
    "BSD-licentie:\r\n"
    "\r\n"
    "All rights reserved.\r\n"
    "\r\n"
    "Redistribution and use in source and binary forms, with or without modification, are "
    "permitted provided that the following conditions are met:\r\n"
    "\r\n"
    "* Redistributions of source code must retain the above copyright notice, this list of "
    "conditions and the following disclaimer.\r\n"
    "* Redistributions in binary form must reproduce the above copyright notice, this list of "
    "conditions and the following disclaimer in the documentation and/or other materials "
    "provided with the distribution.\r\n"
    "* Neither the name of the OpenTaal, Simon Brouwer e.a., or Nederlandstalige Tex "
    "Gebruikersgroep nor the names of its contributors may be used to endorse or promote "
    "products derived from this software without specific prior written permission.\r\n"
    "\r\n"
    "THIS SOFTWARE IS PROVIDED BY THE COPYRIGHT HOLDERS AND CONTRIBUTORS \"AS IS\" AND ANY "
    "EXPRESS OR IMPLIED WARRANTIES, INCLUDING, BUT NOT LIMITED TO, THE IMPLIED WARRANTIES OF "
    "MERCHANTABILITY AND FITNESS FOR A PARTICULAR PURPOSE ARE DISCLAIMED. IN NO EVENT SHALL THE "
    "COPYRIGHT OWNER OR CONTRIBUTORS BE LIABLE FOR ANY DIRECT, INDIRECT, INCIDENTAL, SPECIAL, "
    "EXEMPLARY, OR CONSEQUENTIAL DAMAGES (INCLUDING, BUT NOT LIMITED TO, PROCUREMENT OF "
    "SUBSTITUTE GOODS OR SERVICES; LOSS OF USE, DATA, OR PROFITS; OR BUSINESS INTERRUPTION) "
    "HOWEVER CAUSED AND ON ANY THEORY OF LIABILITY, WHETHER IN CONTRACT, STRICT LIABILITY, OR "
    "TORT (INCLUDING NEGLIGENCE OR OTHERWISE) ARISING IN ANY WAY OUT OF THE USE OF THIS "
    "SOFTWARE, EVEN IF ADVISED OF THE POSSIBILITY OF SUCH DAMAGE.";

}  // namespace spelling
