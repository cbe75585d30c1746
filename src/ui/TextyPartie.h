#pragma once
// The entries and messages of games kept in files, replayed, copied and pasted, and of the board's
// overlays.

namespace texty_partie {

// The board's context menu.
inline constexpr const char* PONUKA_PARTIA = "Partia";
inline constexpr const char* ULOZIT = "Uložiť partiu…";
inline constexpr const char* OTVORIT = "Otvoriť partiu…";
inline constexpr const char* PREHRAT = "Prehrať partiu";
inline constexpr const char* KOPIROVAT = "Kopírovať pozíciu";
inline constexpr const char* VLOZIT = "Vložiť pozíciu";
inline constexpr const char* CISLA_TAHOV = "Čísla ťahov";
inline constexpr const char* POSLEDNY_TAH = "Označiť posledný ťah";
inline constexpr const char* PREDOSLY = "Predchádzajúci ťah";
inline constexpr const char* DALSI = "Nasledujúci ťah";
inline constexpr const char* NA_ZACIATOK = "Na začiatok partie";
inline constexpr const char* NA_KONIEC = "Na koniec partie";
inline constexpr const char* HRAT_PROTI_POCITACU = "Hrať odtiaľto proti počítaču";
inline constexpr const char* HRAT_VO_DVOJICI = "Hrať odtiaľto vo dvojici";
inline constexpr const char* UKONCIT_PREHRAVANIE = "Ukončiť prehrávanie";
inline constexpr const char* SURADNICE = "Súradnice";

// The replay's banner, "Prehrávanie: ťah 24 z 28", and the line a click on the replayed board shows.
inline constexpr const char* PREHRAVANIE_TAH = "Prehrávanie: ťah ";
inline constexpr const char* PREHRAVANIE_Z = " z ";
inline constexpr const char* POKYN_PREHRAVANIA =
    "← → ťahy, Esc koniec; pokračovať: pravé tlačidlo, Hrať odtiaľto…";

// Saving.
inline constexpr const char* PREPISAT_ZACIATOK = "Súbor „";
inline constexpr const char* PREPISAT_KONIEC = "“ už existuje. Chcete ho nahradiť?";
inline constexpr const char* NEULOZENA = "Partiu sa nepodarilo uložiť do súboru „";
inline constexpr const char* NEULOZENA_KONIEC = "“.";

// Opening: the start, then the reason.
inline constexpr const char* NEOTVORENA = "Partiu sa nepodarilo otvoriť: ";
inline constexpr const char* NIE_JE = "súbor neexistuje.";
inline constexpr const char* NIE_JE_SUBOR = "to nie je obyčajný súbor.";
inline constexpr const char* VELKY = "súbor je príliš veľký, partia má nanajvýš 1 MB.";
inline constexpr const char* NECITATELNY = "súbor sa nedá prečítať.";
inline constexpr const char* NIE_JE_PSQ = "súbor nie je partia vo formáte psq.";
inline constexpr const char* VELKOST_ZACIATOK = "partia sa hrala na ploche ";
inline constexpr const char* VELKOST_PLOCHY = ", hrať sa dá len na plochách ";
inline constexpr const char* KRAT = " × ";
inline constexpr const char* A = " a ";
inline constexpr const char* RIADOK = "riadok ";
inline constexpr const char* DLHY_RIADOK = " je príliš dlhý.";
inline constexpr const char* ZLY_RIADOK = " nie je ťah v tvare stĺpec,riadok,čas.";
inline constexpr const char* TAH = "ťah ";
inline constexpr const char* NA_RIADKU = " na riadku ";
inline constexpr const char* MIMO_PLOCHY = " leží mimo plochy.";
inline constexpr const char* OBSADENE = " je na obsadenom políčku.";
inline constexpr const char* PO_PATKE = " nasleduje po pätici, ktorá plochu ukončila.";

// Pasting: the start, then the reason; a move is told by its number and its text in quotes.
inline constexpr const char* NEVLOZENA = "Pozíciu sa nepodarilo vložiť: ";
inline constexpr const char* PRAZDNA_SCHRANKA = "schránka neobsahuje žiadny text.";
inline constexpr const char* PRAZDNA_POZICIA = "text neobsahuje žiadny ťah.";
inline constexpr const char* DLHA_POZICIA = "text je príliš dlhý na pozíciu.";
inline constexpr const char* UVODZOVKY_ZACIATOK = " „";
inline constexpr const char* UVODZOVKY_KONIEC = "“";
inline constexpr const char* ZLY_ZAPIS = " nie je v tvare písmeno stĺpca a číslo riadku, napríklad h8.";
inline constexpr const char* MIMO_PLOCHY_ZACIATOK = " leží mimo plochy ";
inline constexpr const char* BODKA = ".";

// The players of a game against the computer, as a file names them.
inline constexpr const char* HRAC = "hráč";
inline constexpr const char* POCITAC = "počítač";

// The file dialogs.
inline constexpr const char* NAVRH_MENA = "partia.psq";
inline constexpr const char* FILTER_PARTIE = "Partie (*.psq)";
inline constexpr const char* FILTER_VSETKO = "Všetky súbory (*)";

// The extras file.
inline constexpr const char* NEULOZENE_DOPLNKY = "Voľbu sa nepodarilo uložiť do súboru doplnky.cfg.";

} // namespace texty_partie
