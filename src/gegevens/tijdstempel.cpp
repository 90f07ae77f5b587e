/*
 * Formats a moment as fixed-width text from year down to second, so for four-digit years text
 * order is time order, which the sorting of backups relies on.
 */
#include "gegevens/tijdstempel.h"

#include <cstdio>

namespace gegevens {

std::string datumTijdTekst(const systeem::Tijdstip& t) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", t.jaar, t.maand, t.dag, t.uur,
                  t.minuut, t.seconde);
    return buf;
}

std::string bestandsStempel(const systeem::Tijdstip& t) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d", t.jaar, t.maand, t.dag, t.uur,
                  t.minuut, t.seconde);
    return buf;
}

}  // namespace gegevens
