#!/usr/bin/env bash
# Maakt de .docx- en .odt-voorbeelden in deze map opnieuw met LibreOffice, uit onze eigen
# bronnen: opmaak.fodt (kop, nadruk, tabstops en tabs, regeleinde, bijgehouden wijzigingen, een
# paginanummerveld, een voetnoot, een koptekst, een tabel, een tekstvak en een nieuwe bladzijde)
# als .docx en .odt, en eenvoudig.txt (gewone regels, ingelezen als UTF-8) als .docx. Eenmalig
# gedraaid; de tests lezen de bewaarde bestanden en hebben LibreOffice daarvoor niet nodig.
# Gemaakt met LibreOffice 7.4.7 uit Debian 12 (libreoffice-writer-nogui). verhaal.fodt zet de
# samenwerkingstest zelf om, in elke run.
set -euo pipefail
cd "$(dirname "$0")"
profiel=$(mktemp -d)
trap 'rm -rf "$profiel"' EXIT
soffice -env:UserInstallation="file://$profiel" --headless \
    --convert-to docx:"MS Word 2007 XML" --outdir . opmaak.fodt
soffice -env:UserInstallation="file://$profiel" --headless --convert-to odt --outdir . opmaak.fodt
soffice -env:UserInstallation="file://$profiel" --headless --infilter="Text (encoded):UTF8,LF,,," \
    --convert-to docx:"MS Word 2007 XML" --outdir . eenvoudig.txt
