// The mini-games' names by their best-score ids, as reported to the host's analytics.

#include "game/record/qwertyCatalog.h"

// The tables keep the layout of the rows they hold.
// clang-format off

std::string qwertyCatalog::getGamesName(int id) {
    switch (id) {
        case 16965: return "Rodizu Zizavo";
        case 16966: return "Vavadu Zedo";
        case 16967: return "Let's Count";
        case 16968: return "Slide Puzzle";
        case 16969: return "Tap The Number";
        case 16970: return "Great Race";
        case 16971: return "Voravi Vadoruzu";
        case 16972: return "Ze Da Zudizad!!";
        case 16973: return "Vuviriv Orur";
        case 16974: return "Zezu VAR";
        case 16975: return "Vovi Zaz Irodoz";
        case 16976: return "Doziz Ezevo";
        default:    return "Kavro games";
    }
}
// clang-format on
