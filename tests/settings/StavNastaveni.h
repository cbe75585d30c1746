#pragma once
// Everything the settings file touches, as one comparable value, with the state before any file was
// read and one that differs from it in every value. Shared by the settings tests and the fuzz target.

#include "base/Typy.h"

#include <ostream>
#include <string>

struct Stav {
    std::string Nick, PortVytvorit, IpAdresaPripojit, PortPripojit;
    bool Krivost, Animacie, Farebnost, ZobrazTah, Vyhra;
    int Pozadie;
    TFarba FarbaX, FarbaO, FarbaPresk;
    std::string Sifra;
    bool operator==(const Stav&) const = default;
};

inline std::ostream& operator<<(std::ostream& o, const Stav& s) {
    return o << "{" << s.Nick << "|" << s.PortVytvorit << "|" << s.IpAdresaPripojit << "|" << s.PortPripojit
             << "|" << s.Krivost << s.Animacie << s.Farebnost << s.ZobrazTah << s.Vyhra << "|" << s.Pozadie
             << "|" << s.FarbaX << "|" << s.FarbaO << "|" << s.FarbaPresk << "|" << s.Sifra << "}";
}

inline const std::string SIFRA_A(64, 'a');
inline const std::string SIFRA_B = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz01";

// The program's state before any file was read (the passphrase being SIFRA_A).
inline const Stav POCIATOCNY{"",   "7072", "", "7072",   true, true,  true,
                             true, true,   3,  16711680, 255,  65535, SIFRA_A};
// A state in which every value differs from the initial one.
inline const Stav INY{"Ľubomír", "5000", "192.168.100.200", "65535", false,   false,  false, false,
                      false,     9,      1234567,           0,       8421504, SIFRA_B};
