// The settings file against arbitrary bytes, taken both as the file and as the texts the program holds.
// Whatever the file holds, loading it, saving and loading the saved file gives the same settings and
// the same text again; the saved text is one entry per line in the fixed order, no value can start an
// entry of its own or change another setting, and every value reads back as written.

#include "Kontrola.h"
#include "StavNastaveni.h"

#include "core/HraUnit.h"
#include "render/TPlatno.h"
#include "settings/CFGUnit.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The keys in the order the program writes them.
const std::vector<std::string> KLUCE = {
    "nick",     "port_vytvorit", "ip_adresa_pripojit", "port_pripojit",   "krivost",
    "animacie", "farebnost",     "vypisovat_tah",      "oznamovat_vyhru", "pozadie",
    "farba_x",  "farba_o",       "farba_preskrtnutie", "sukromna_sifra"};

class TMiesta {
  public:
    TMiesta() {
        TMiestaNastaveni m;
        m.Nick = &Drzane.Nick;
        m.PortVytvorit = &Drzane.PortVytvorit;
        m.IpAdresaPripojit = &Drzane.IpAdresaPripojit;
        m.PortPripojit = &Drzane.PortPripojit;
        m.Hra = &Hra;
        m.VratZobrazTah = [this] { return Drzane.ZobrazTah; };
        m.NastavZobrazTah = [this](bool h) { Drzane.ZobrazTah = h; };
        m.VratVyhra = [this] { return Drzane.Vyhra; };
        m.NastavVyhra = [this](bool h) { Drzane.Vyhra = h; };
        m.SukromnaSifra = &Drzane.Sifra;
        NastavMiestaNastaveni(m);
    }
    ~TMiesta() { NastavMiestaNastaveni({}); }

    void Nastav(const Stav& s) {
        Drzane = s;
        Hra.NastavKrivost(s.Krivost);
        Hra.NastavAnimacie(s.Animacie);
        Hra.NastavFarebnost(s.Farebnost);
        Hra.NastavPozadie(static_cast<uint8_t>(s.Pozadie));
        Hra.NastavFarbu(true, s.FarbaX);
        Hra.NastavFarbu(false, s.FarbaO);
        Hra.NastavFarbaPresk(s.FarbaPresk);
    }
    Stav Zachyt() const {
        Stav s = Drzane;
        s.Krivost = Hra.VratKrivost();
        s.Animacie = Hra.VratAnimacie();
        s.Farebnost = Hra.VratFarebnost();
        s.Pozadie = Hra.VratPozadie();
        s.FarbaX = Hra.VratFarbu(true);
        s.FarbaO = Hra.VratFarbu(false);
        s.FarbaPresk = Hra.VratFarbaPresk();
        return s;
    }

  private:
    TPlatno Platno{48, 48};
    THra Hra{&Platno};
    // The text values and the two check boxes live here; the rest is read from Hra.
    Stav Drzane = POCIATOCNY;
};

std::string Subor;

std::string Citaj(const std::string& nazov) {
    std::ifstream f(nazov, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

void Zapis(const std::string& nazov, const std::string& obsah) {
    std::ofstream f(nazov, std::ios::binary | std::ios::trunc);
    f.write(obsah.data(), static_cast<std::streamsize>(obsah.size()));
    KONTROLA(f.good());
}

// The saved text is exactly one line "key = value;" per key, in order, and each value, found by
// the program's own lookup, is the one written.
void OverUlozene(const std::string& Text) {
    size_t p = 0;
    for (const std::string& kluc : KLUCE) {
        const size_t koniec = Text.find('\n', p);
        KONTROLA(koniec != std::string::npos);
        const std::string riadok = Text.substr(p, koniec - p);
        p = koniec + 1;
        const std::string zaciatok = kluc + " = ";
        KONTROLA(riadok.compare(0, zaciatok.size(), zaciatok) == 0);
        KONTROLA(riadok.size() > zaciatok.size() && riadok.back() == ';');
        const std::string hodnota = riadok.substr(zaciatok.size(), riadok.size() - zaciatok.size() - 1);
        KONTROLA(hodnota.find_first_of(";\r\n") == std::string::npos);
        KONTROLA(NajdiHodnotuStr(Text, kluc) == hodnota);
    }
    KONTROLA(p == Text.size());
}

// Saves the state Ulozit and loads the saved file into a state that differs in every value; the text
// saved is left in Text.
Stav UlozANacitaj(TMiesta& Miesta, const Stav& Ulozit, std::string& Text) {
    Miesta.Nastav(Ulozit);
    KONTROLA(UlozNastavenia(Subor));
    Text = Citaj(Subor);
    Miesta.Nastav(INY);
    NacitajNastavenia(Subor);
    return Miesta.Zachyt();
}

// A text the program held, saved and loaded again: what is left of it after the spaces that follow
// "=" and up to its first separator, within the key's limit, and nothing else.
void OverText(const std::string& Drzany, const std::string& Nacitany, size_t Limit) {
    const std::string bezMedzier = Drzany.substr(std::min(Drzany.find_first_not_of(' '), Drzany.size()));
    KONTROLA(Nacitany.size() <= Limit);
    KONTROLA(bezMedzier.compare(0, Nacitany.size(), Nacitany) == 0);
    KONTROLA(Nacitany.find_first_of(";\r\n") == std::string::npos);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A directory in memory where there is one: every save is flushed to disk before it replaces the
    // file, which would make each run cost a disk write.
    std::string vzor =
        access("/dev/shm", W_OK) == 0 ? "/dev/shm/trelun_fuzz_XXXXXX" : "/tmp/trelun_fuzz_XXXXXX";
    if (!mkdtemp(vzor.data())) std::abort();
    Subor = vzor + "/nastavenia.cfg";
    static const std::string adresar = vzor;
    std::atexit([] {
        unlink(Subor.c_str());
        rmdir(adresar.c_str());
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const std::string vstup(reinterpret_cast<const char*>(Data), Size);
    TMiesta miesta;
    std::string prvy, druhy;

    // The bytes as the file: whatever was loaded survives a save and a load exactly, and saving it
    // again writes the same text.
    Zapis(Subor, vstup);
    NacitajNastavenia(Subor);
    const Stav nacitany = miesta.Zachyt();
    KONTROLA(UlozANacitaj(miesta, nacitany, prvy) == nacitany);
    OverUlozene(prvy);
    KONTROLA(UlozANacitaj(miesta, nacitany, druhy) == nacitany);
    KONTROLA(druhy == prvy);

    // The same bytes as the texts the program holds (typed into the dialogs): saving them cannot
    // touch any other setting, and what comes back is a stable beginning of each.
    Stav drzany = nacitany;
    drzany.Nick = vstup.substr(0, 24);
    drzany.PortVytvorit = vstup.substr(std::min<size_t>(3, Size), 7);
    drzany.IpAdresaPripojit = vstup.substr(std::min<size_t>(5, Size), 17);
    drzany.PortPripojit = vstup.substr(std::min<size_t>(7, Size), 7);
    const Stav spat = UlozANacitaj(miesta, drzany, prvy);
    OverUlozene(prvy);
    Stav ostatne = spat;
    ostatne.Nick = drzany.Nick;
    ostatne.PortVytvorit = drzany.PortVytvorit;
    ostatne.IpAdresaPripojit = drzany.IpAdresaPripojit;
    ostatne.PortPripojit = drzany.PortPripojit;
    KONTROLA(ostatne == drzany);
    OverText(drzany.Nick, spat.Nick, 20);
    OverText(drzany.PortVytvorit, spat.PortVytvorit, 5);
    OverText(drzany.IpAdresaPripojit, spat.IpAdresaPripojit, 15);
    OverText(drzany.PortPripojit, spat.PortPripojit, 5);
    KONTROLA(UlozANacitaj(miesta, spat, druhy) == spat);
    OverUlozene(druhy);
    return 0;
}
