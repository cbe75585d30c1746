#pragma once
// The settings file: read once when the main window is first shown, written when it closes.

#include <cstdint>
#include <functional>
#include <string>

class THra;

// Where each setting lives while the program runs; the windows fill this in once at start-up.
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

std::string NajdiHodnotuStr(const std::string& Nastavenia, const std::string& Nazov);
int32_t NajdiHodnotuInt(const std::string& Nastavenia, const std::string& Nazov);

void NacitajNastavenia(const std::string& NazovSuboru);
// False when the file could not be written; the previous file is then left as it was.
bool UlozNastavenia(const std::string& NazovSuboru);
