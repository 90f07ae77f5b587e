/*
 * Puts together the Dutch messages for a checking round from the counts and name lists in
 * NakijkStaat, without changing that state. Each message starts with a base text and gains
 * sentences for the lists and flags that are filled. Those sentences begin with a space, so they
 * can be glued on in any combination. The closing messages are meant for a state that is complete,
 * while stopbericht and stapStatus also work with a half-finished one.
 */
#include "nakijken/berichten.h"

#include <array>

namespace nakijken {

namespace {

// An empty list gives an empty string, which would leave a hole in the sentence; callers test for
// that first.
std::string namen(const std::vector<std::string>& lijst) {
    std::string uit;
    for (const std::string& n : lijst) uit += (uit.empty() ? "" : ", ") + n;
    return uit;
}

std::string aantal(std::size_t n) {
    return std::to_string(n);
}

std::string telling(const NakijkStaat& staat) {
    // The value of Groep is the index, so the order of that enum has to match the sentence below:
    // language, show, plot, characters, tips. Changing the enum order alone would put the numbers
    // beside the wrong words.
    std::array<std::size_t, 5> per{};
    for (const Voorstel& v : staat.voorstellen) {
        const auto g = static_cast<std::size_t>(groepVan(v.soort));
        // A group outside these five still counts in the total, but not in one of the partial
        // numbers. With three show suggestions and two tips the sentence reads 5 in total and 0,
        // 3, 0, 0, 2.
        if (g < per.size()) ++per[g];
    }
    return "Het nakijken is klaar. Ik heb " + aantal(staat.voorstellen.size()) +
           " voorstellen: " + aantal(per[0]) + " voor grammatica, spelling en interpunctie, " +
           aantal(per[1]) + " voor show, don't tell, " + aantal(per[2]) + " over het plot, " +
           aantal(per[3]) + " over personages en " + aantal(per[4]) +
           " algemene tips. Bij elk voorstel kies je zelf: accepteren of afwijzen.";
}

}  // namespace

std::string eindbericht(const NakijkStaat& staat) {
    std::string b = staat.voorstellen.empty()
                        ? "Het nakijken is klaar. Ik heb niets gevonden om aan te passen. Let op: "
                          "een model op je eigen computer kan dingen missen."
                        : telling(staat);
    // From here each condition stands alone, so these sentences can also follow the message that
    // nothing was found.
    if (!staat.ingevuld.empty())
        b += " Ik heb " + aantal(staat.ingevuld.size()) +
             " personages ingevuld op het tabblad Personages: " + namen(staat.ingevuld) + ".";
    if (!staat.aangevuld.empty())
        b += " Bij " + namen(staat.aangevuld) +
             " heb ik de lege velden aangevuld. Wat je zelf had ingevuld, is niet veranderd.";
    if (!staat.bewaard.empty()) b += " In de bibliotheek bewaard: " + namen(staat.bewaard) + ".";
    if (staat.heeftVerhaalgegevens)
        b += " De verhaalgegevens staan op het tabblad Aantekeningen. Het programma gebruikt ze "
             "om het verhaal consistent te houden.";
    if (!staat.analyse.empty()) b += " De analyse en de ideeën om verder te schrijven staan klaar.";
    // mislukt counts answers that could not be read. The rest of the message still holds for the
    // steps that did succeed.
    if (staat.mislukt != 0)
        b += " Let op: " + std::to_string(staat.mislukt) +
             " stap of stappen kon ik niet goed lezen. Probeer het eventueel nog eens, of kies "
             "een groter model.";
    return b;
}

std::string personagesKlaarBericht(const NakijkStaat& staat) {
    std::string b;
    // Either list is enough for the success text. The library sentences sit inside this branch and
    // so don't appear on their own.
    if (!staat.ingevuld.empty() || !staat.aangevuld.empty()) {
        b = "Klaar. Ik heb de personages uit je verhaal gehaald.";
        if (!staat.ingevuld.empty())
            b += " Nieuw op het tabblad Personages: " + namen(staat.ingevuld) + ".";
        if (!staat.aangevuld.empty())
            b += " Aangevuld: " + namen(staat.aangevuld) +
                 ". Wat je zelf had ingevuld, is niet veranderd.";
        if (!staat.bewaard.empty()) b += " Nieuw in de bibliotheek: " + namen(staat.bewaard) + ".";
        if (!staat.bibliotheekAangevuld.empty())
            b += " In de bibliotheek aangevuld: " + namen(staat.bibliotheekAangevuld) + ".";
        b += " Je kunt ze in elk volgend verhaal kiezen met Kies uit bibliotheek.";
    } else {
        b = "Ik heb geen nieuwe personages in je verhaal gevonden. Let op: een model op je eigen "
            "computer kan dingen missen.";
    }
    if (staat.heeftVerhaalgegevens) b += " De verhaalgegevens staan op het tabblad Aantekeningen.";
    // Added in both cases, because getting the characters out does not check the text.
    b += " Het verhaal is nog niet gecontroleerd. Kies Nakijken starten als je dat wilt.";
    if (staat.mislukt != 0)
        b += " Let op: een deel kon ik niet goed lezen. Probeer het eventueel nog eens, of kies "
             "een groter model.";
    return b;
}

std::string stopbericht(const NakijkStaat& staat, bool personagesHalen) {
    // This test comes first: suggestions left in staat say nothing about a run that only collects
    // characters.
    if (personagesHalen)
        return "Het halen van de personages is gestopt. Wat al klaar was, is bewaard. Kies "
               "Personages uit mijn verhaal halen om opnieuw te beginnen.";
    if (staat.voorstellen.empty())
        return "Het nakijken is gestopt voordat het eerste deel klaar was, dus er zijn nog geen "
               "voorstellen. Kies Doorgaan met nakijken om verder te gaan.";
    return "Het nakijken is gestopt. Er zijn al " + aantal(staat.voorstellen.size()) +
           " voorstellen klaar. Je ziet ze in de lijst. Kies Doorgaan met nakijken om verder te "
           "gaan waar je gebleven was.";
}

// The label comes from stapLabel in both cases. While collecting characters the line gives just
// the time; during checking it also shows how many suggestions are in the list so far.
std::string stapStatus(int stap, const NakijkStaat& staat, bool personagesHalen,
                       std::int64_t seconden) {
    const std::string label = stapLabel(stap, staat, personagesHalen);
    if (personagesHalen) return label + ". Het duurt nu " + std::to_string(seconden) + " seconden.";
    return label + " wordt nagekeken. Het duurt nu " + std::to_string(seconden) +
           " seconden. Tot nu toe " + aantal(staat.voorstellen.size()) + " voorstellen.";
}

}  // namespace nakijken
