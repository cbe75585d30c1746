#pragma once
// What the dialogs and the chat window say of private games and of public ones.

namespace texty_sukromia {
// The server dialog.
inline constexpr const char* VEREJNI = "Povoliť hráčov bez kódu hry";
inline constexpr const char* POZVANKA = "Pozvánka pre protihráča";
inline constexpr const char* ZLY_KOD_HOSTITEL =
    "Kód hry nesedí: niekto sa pokúsil pripojiť s iným kódom. Server čaká ďalej na vášho protihráča.";
inline constexpr const char* VELA_ZLYCH_KODOV =
    "Kód hry nesedel päťkrát za sebou, tak ho asi niekto háda. Server sa zastavil; nový server dostane "
    "nový kód.";
// The connect dialog.
inline constexpr const char* KOD = "Kód hry:";
inline constexpr const char* ZLY_TVAR_KODU =
    "Kód hry má desať znakov, ako ho ukazuje server, napríklad K7QF2-M9D4X. Bez kódu nechajte pole prázdne.";
inline constexpr const char* ZLY_KOD = "Kód hry nesedí.";
inline constexpr const char* VEREJNY_SERVER =
    "Server nepozná kód hry: hrá len bez súkromného spojenia. S kódom sa k nemu pripojiť nedá; bez kódu "
    "by hra nebola súkromná.";
// The chat window, at the start of the game.
inline constexpr const char* SPOJENIE_SUKROMNE =
    "Spojenie je súkromné: chráni ho kód hry, bez neho správy nikto neprečíta ani nezmení.";
inline constexpr const char* SPOJENIE_VEREJNE =
    "Spojenie je verejné, bez kódu hry: kto vidí sieť medzi vami, môže správy čítať aj meniť.";
} // namespace texty_sukromia
