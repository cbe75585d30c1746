#pragma once
// The questions and notices of the main window, byte for byte.

namespace texty {
inline constexpr const char* NOVA_PLOCHA_SIET =
    "Naozaj chcete odoslať Vášmu protihráčovi požiadavku na kreslenie na novú plochu?";
inline constexpr const char* NOVA_PLOCHA_UZ_ODOSLANA =
    "Už ste odoslali požiadavku na novú plochu. Prosím počkajte na reakciu Vášho protihráča.";
inline constexpr const char* NOVA_PLOCHA = "Naozaj chcete vymazať súčasnú plochu a kresliť na novú plochu?";
inline constexpr const char* SKONCIT_HRU_SIET =
    "Naozaj chcete skončiť rozohratú hru? Vášmu protihráčovi bude pridaný jeden bod.";
inline constexpr const char* SKONCIT_HRU = "Naozaj chcete skončiť hru?";
inline constexpr const char* SPUSTIT_HRU_UZ_ODOSLANA =
    "Už ste odoslali požiadavku na spustenie novej hry. Prosím počkajte na reakciu Vášho protihráča.";
inline constexpr const char* ODPOJIT = "Naozaj sa chcete odpojiť?";
inline constexpr const char* BOD_HRACOVI_ZACIATOK = "Hráčovi ";
inline constexpr const char* BOD_HRACOVI_KONIEC = " bol prirátaný jeden bod.";
inline constexpr const char* BOD_VAM = "Bol Vám prirátaný jeden bod.";
inline constexpr const char* BOD_PROTIHRACOVI = "Vášmu protihráčovi bol prirátaný jeden bod.";
inline constexpr const char* ZAVRIET_SPOJENIE = "Naozaj sa chcete odpojiť a zavrieť hru?";
inline constexpr const char* ZAVRIET_HRU = "Naozaj sa chcete ukončiť rozohratú hru?";
inline constexpr const char* NEULOZENE_NASTAVENIA = "Nastavenia sa nepodarilo uložiť.";
inline constexpr const char* SA_ODPOJIL = " sa odpojil.";
inline constexpr const char* NICK_PROTIHRACA = "Nick vášho protihráča je ";
inline constexpr const char* PISE = " píše...";
inline constexpr const char* HRA_SA_ZACALA = "Hra sa začala.";
inline constexpr const char* CHCE_HRAT = " chce začať hrať. Chcete aj vy?";
inline constexpr const char* ZRUSIL_HRU = " zrušil hru.";
inline constexpr const char* NECHCE_PLOCHU = " nechce novú plochu.";
inline constexpr const char* CHCE_PLOCHU = " chce začať kresliť na novú plochu. Chcete aj vy?";
inline constexpr const char* CHYBA_SPOJENIA =
    "Nastala chyba v spojení s vašim protihráčom, boli ste odpojený.";

// The computer's levels and another program as the opponent.
inline constexpr const char* SUPER = "Súper";
inline constexpr const char* PREMYSLA = "Počítač premýšľa...";
inline constexpr const char* NEULOZENE_DOPLNKY = "Voľbu súpera sa nepodarilo uložiť.";
inline constexpr const char* SUBOR = "Súbor „";
// The caption of the file dialog that picks it.
inline constexpr const char* PROGRAM_SUPERA = "Program súpera";
inline constexpr const char* NIE_JE_PROGRAM = "“ nie je program, ktorý by sa dal spustiť.";
inline constexpr const char* PROGRAM = "Program „";
inline constexpr const char* NEDA_SA_SPUSTIT = "“ sa nepodarilo spustiť.";
inline constexpr const char* ODMIETOL_PLOCHU = "“ nevie hrať na ploche ";
inline constexpr const char* SPADOL = "“ nečakane skončil.";
inline constexpr const char* NEODPOVEDAL = "“ neodpovedal včas.";
inline constexpr const char* NEZMYSEL = "“ odpovedal niečo, čomu hra nerozumie.";
inline constexpr const char* NEPLATNY_TAH = "“ zahral neplatný ťah ";
inline constexpr const char* HRA_SKONCILA = " Hra sa skončila.";

// The clocks.
inline constexpr const char* HODINY = "Hodiny";
inline constexpr const char* BEZ_HODIN = "Bez hodín";
inline constexpr const char* SIET_BEZ_HODIN = "Sieťová hra sa hrá bez hodín";
inline constexpr const char* CAS_HRACOVI = "Hráčovi ";
inline constexpr const char* CAS_VYPRSAL = " vypršal čas. ";
inline constexpr const char* CAS_VAM = "Vypršal Vám čas. Vášmu protihráčovi bol prirátaný jeden bod.";
inline constexpr const char* CAS_POCITACU = "Počítaču vypršal čas. Bol Vám prirátaný jeden bod.";

// The person's side against the computer, from the next game on.
inline constexpr const char* STRANA = "Hrám za";
inline constexpr const char* ZA_X = "X (krížik)";
inline constexpr const char* ZA_O = "O (krúžok), počítač začína";
inline constexpr const char* ZAKAZANY_TAH = "“ zahral ťah, ktorý pravidlá renju krížiku zakazujú: ";
} // namespace texty
