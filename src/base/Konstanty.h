#pragma once
// Constants of the program that several layers share.

inline constexpr const char* NAZOV_HRY = "Trelun";
inline constexpr const char* SUBOR_S_NASTAVENIAMI = "nastavenia.cfg";
inline constexpr const char* PREDVOLENY_PORT = "7072";
inline constexpr int VELKOST_STVORCA = 24;
inline constexpr const char* WRAP = "\r\n";
