#pragma once
// The rule of the field in a game at one computer: the submenu "Pravidlá" of the board's context
// menu, the label beside the score while a board is played under a rule other than freestyle, the
// marks on the cells renju forbids X while X is to move, and the refusal of a click on one. A network
// game always plays freestyle: the peer's program knows no other rule.

#include "pravidla/Pravidla.h"

#include <cstdint>

namespace pravidla_hry {

// Texts of the menu, the label and the notice.
inline constexpr const char* PONUKA = "Pravidlá";
inline constexpr const char* VOLNE = "Voľné (päť a viac)";
inline constexpr const char* STANDARD = "Štandardné (presne päť)";
inline constexpr const char* RENJU = "Renju";
inline constexpr const char* V_SIETI = "Sieťová hra sa hrá vždy voľne";
inline constexpr const char* STITOK_STANDARD = "Pravidlá: presne päť";
inline constexpr const char* STITOK_RENJU = "Pravidlá: renju";
inline constexpr const char* ZAKAZANY_TAH = "Krížik sem podľa pravidiel renju hrať nesmie.";
inline constexpr const char* NEULOZENE = "Voľbu pravidiel sa nepodarilo uložiť.";

// The rule of the next empty board: the one chosen, or freestyle in a network game.
pravidla::TPravidlo PravidloNovejPlochy();
// The submenu and its shortcuts; once, when the main window's context menu exists.
void PridajPolozky();
// The label beside the score follows the score's labels and the rule of the board in play.
void ObnovStitok();
// True, with a short notice, when the person's click on (X, Y) is a cell renju forbids X now.
bool OdmietniTah(int32_t X, int32_t Y);
// The marks of the forbidden cells for the board the window shows.
void ObnovZnacky();

} // namespace pravidla_hry
