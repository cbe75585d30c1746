#pragma once
// The rule of the field in a game at one computer: the submenu "Pravidlá" of the board's context
// menu, its part of the text beside the score while a board is played under a rule other than
// freestyle, the marks on the cells renju forbids X while a person is to play X (in a replay
// whenever X is to move), and the refusal of a click on one. A network game always plays freestyle:
// the peer's program knows no other rule.

#include "pravidla/Pravidla.h"
#include "ui/Prekrytia.h"

#include <cstdint>
#include <string>
#include <vector>

class THra;

namespace pravidla_hry {

// Texts of the menu, the label and the notice.
inline constexpr const char* PONUKA = "Pravidlá";
inline constexpr const char* VOLNE = "Voľné (päť a viac)";
inline constexpr const char* STANDARD = "Štandardné (presne päť)";
inline constexpr const char* RENJU = "Renju";
inline constexpr const char* V_SIETI = "Sieťová hra sa hrá vždy voľne";
inline constexpr const char* STITOK_STANDARD = "Presne päť";
inline constexpr const char* STITOK_RENJU = "Renju";
inline constexpr const char* ZAKAZANY_TAH = "Krížik sem podľa pravidiel renju hrať nesmie.";
inline constexpr const char* NEULOZENE = "Voľbu pravidiel sa nepodarilo uložiť.";

// The rule of the next empty board: the one chosen, or freestyle in a network game.
pravidla::TPravidlo PravidloNovejPlochy();
// The submenu and its shortcuts; once, when the main window's context menu exists.
void PridajPolozky();
// The rule's part of the text beside the score: empty under freestyle and in a network game.
std::string Popis();
// The text beside the score and the swap2 line follow the score's labels and the board in play.
void ObnovStitok();
// True, with a short notice, when the person's click on (X, Y) is a cell renju forbids X now.
bool OdmietniTah(int32_t X, int32_t Y);
// The marks of the cells renju forbids X on the board shown, while a person is to play X there, or
// whenever X is to move in a replayed position.
void Prekrytia(const THra& Zobrazena, std::vector<prekrytia::TPolozka>& Polozky);

} // namespace pravidla_hry
