#pragma once
// The settings file: read once when the main window is first shown, written when it closes.
//
// The file is a sequence of entries "key = value;". Line ends carry no meaning for a value: the lines
// are joined without separators, so a value without its ";" runs on into the next line. A key is only
// recognised where an entry can begin, at the start of a line or right after a ";" (spaces before it
// are allowed); a key's text inside another entry's value, say a nickname "farba_x", is never taken
// for that key. When a key occurs twice the first occurrence counts.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

class THra;

// Where each setting lives while the program runs; the windows fill this in once at start-up.
// A place left empty is neither loaded nor saved.
struct TMiestaNastaveni {
    std::string* Nick = nullptr;
    std::string* PortVytvorit = nullptr;
    std::string* IpAdresaPripojit = nullptr;
    std::string* PortPripojit = nullptr;
    THra* Hra = nullptr;
    // The two check boxes of the settings dialog.
    std::function<bool()> VratZobrazTah;
    std::function<void(bool)> NastavZobrazTah;
    std::function<bool()> VratVyhra;
    std::function<void(bool)> NastavVyhra;
    // The passphrase of the network envelope.
    std::string* SukromnaSifra = nullptr;
};

void NastavMiestaNastaveni(const TMiestaNastaveni& miesta);

// Nastavenia is the text of the file; "\n", "\r\n" or "\r" end its lines. The result is the value of
// key Nazov, or the empty text when the key does not occur.
std::string NajdiHodnotuStr(const std::string& Nastavenia, const std::string& Nazov);
// The same value as a signed 32-bit integer; -2 when the key is missing or its value is not one.
int32_t NajdiHodnotuInt(const std::string& Nastavenia, const std::string& Nazov);

// A whole decimal integer with an optional sign that fits 32 bits; nothing else is accepted.
bool PrevedNaInt(const std::string& Text, int32_t& Hodnota);

// A missing file leaves every setting as it is. So does a file that is there but is not read (no
// regular file, over 1 MiB, unreadable); the result is then false, and until a later load reads the
// file, saving leaves it alone.
bool NacitajNastavenia(const std::string& NazovSuboru);
// False when the file could not be written, or was found but not read at loading; the previous file
// is then left as it was. The file is replaced in one step and is readable and writable by its owner
// only, as it holds the passphrase.
bool UlozNastavenia(const std::string& NazovSuboru);
