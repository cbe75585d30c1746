#include "settings/CFGUnit.h"

#include "base/Subory.h"
#include "base/Utf8.h"

#include "core/HraUnit.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace {

TMiestaNastaveni Miesta;

// A file we wrote is a few hundred bytes; anything far larger is not a settings file.
constexpr size_t NAJVACSI_SUBOR = 1 << 20;
constexpr size_t DLZKA_SIFRY = 64;
constexpr int32_t CHYBAJUCA_HODNOTA = -2;

TSuborVolieb Subor(NAJVACSI_SUBOR);

// The file's lines joined without separators, as values are read from them, together with the
// places where an entry may begin: the start of every line and the place right after every ";".
struct TSpojene {
    std::string Text;
    std::vector<bool> ZaciatokZaznamu;

    explicit TSpojene(const std::string& nastavenia) {
        Text.reserve(nastavenia.size());
        bool novyRiadok = true;
        for (char c : nastavenia) {
            if (c == '\n' || c == '\r') {
                novyRiadok = true;
                continue;
            }
            ZaciatokZaznamu.push_back(novyRiadok || (!Text.empty() && Text.back() == ';'));
            Text.push_back(c);
            novyRiadok = false;
        }
    }

    // Where the key's text starts an entry (after optional spaces), or npos.
    size_t NajdiKluc(const std::string& kluc) const {
        if (kluc.empty()) return std::string::npos;
        for (size_t i = 0; i < Text.size(); ++i) {
            if (!ZaciatokZaznamu[i]) continue;
            size_t p = i;
            while (p < Text.size() && Text[p] == ' ') ++p;
            if (Text.compare(p, kluc.size(), kluc) == 0) return p;
        }
        return std::string::npos;
    }

    std::optional<std::string> Hodnota(const std::string& kluc) const {
        size_t p = NajdiKluc(kluc);
        if (p == std::string::npos) return std::nullopt;
        p += kluc.size();
        while (p < Text.size() && Text[p] != '=') ++p;
        if (p < Text.size()) ++p;
        while (p < Text.size() && Text[p] == ' ') ++p;
        size_t koniec = Text.find(';', p);
        if (koniec == std::string::npos) koniec = Text.size();
        return Text.substr(p, koniec - p);
    }

    // -2 is what the lookup gives for a missing value, so no setting can be given it through the file.
    std::optional<int32_t> Cislo(const std::string& kluc) const {
        int32_t v = 0;
        std::optional<std::string> h = Hodnota(kluc);
        if (!h || !PrevedNaInt(*h, v) || v == CHYBAJUCA_HODNOTA) return std::nullopt;
        return v;
    }
};

// One entry of the file: how its value is written and how a found file is applied to its place.
struct TZaznam {
    std::string Kluc;
    std::function<std::string()> Hodnota;
    std::function<void(const TSpojene&)> Nacitaj;
};

// A text value is written up to its first ";" or line end: the rest would be read back as entries of
// their own (a nickname "a;krivost=0" would switch a setting), and a ";" ends the value on loading
// anyway. Spaces in front are left out, as loading skips them: the file then says what it gives.
std::string BezpecnyText(const std::string& text) {
    const std::string cast = text.substr(0, text.find_first_of(";\r\n"));
    return cast.substr(std::min(cast.find_first_not_of(' '), cast.size()));
}

bool JeSifra(const std::string& text) {
    if (text.size() != DLZKA_SIFRY) return false;
    for (unsigned char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    return true;
}

// The entries in the order they are written; each only when its place is known.
std::vector<TZaznam> Zaznamy() {
    std::vector<TZaznam> z;
    auto text = [&](const char* kluc, std::string* miesto, size_t limit) {
        if (!miesto) return;
        z.push_back({kluc, [miesto] { return BezpecnyText(*miesto); },
                     [miesto, kluc, limit](const TSpojene& s) {
                         *miesto = OrezNaBajty(s.Hodnota(kluc).value_or(""), limit);
                     }});
    };
    auto prepinac = [&](const char* kluc, std::function<bool()> vrat, std::function<void(bool)> nastav) {
        if (!vrat || !nastav) return;
        z.push_back({kluc, [vrat] { return std::string(vrat() ? "1" : "0"); },
                     [nastav, kluc](const TSpojene& s) {
                         // Any value whose lowest byte is not zero switches on.
                         if (auto v = s.Cislo(kluc)) nastav((static_cast<uint32_t>(*v) & 0xFF) != 0);
                     }});
    };
    auto farba = [&](const char* kluc, std::function<TFarba()> vrat, std::function<void(TFarba)> nastav) {
        z.push_back({kluc, [vrat] { return std::to_string(static_cast<int32_t>(vrat())); },
                     [nastav, kluc](const TSpojene& s) {
                         if (auto v = s.Cislo(kluc)) nastav(static_cast<TFarba>(*v));
                     }});
    };

    text("nick", Miesta.Nick, 20);
    text("port_vytvorit", Miesta.PortVytvorit, 5);
    text("ip_adresa_pripojit", Miesta.IpAdresaPripojit, 15);
    text("port_pripojit", Miesta.PortPripojit, 5);
    if (THra* hra = Miesta.Hra) {
        prepinac(
            "krivost", [hra] { return hra->VratKrivost(); }, [hra](bool h) { hra->NastavKrivost(h); });
        prepinac(
            "animacie", [hra] { return hra->VratAnimacie(); }, [hra](bool h) { hra->NastavAnimacie(h); });
        prepinac(
            "farebnost", [hra] { return hra->VratFarebnost(); }, [hra](bool h) { hra->NastavFarebnost(h); });
    }
    prepinac("vypisovat_tah", Miesta.VratZobrazTah, Miesta.NastavZobrazTah);
    prepinac("oznamovat_vyhru", Miesta.VratVyhra, Miesta.NastavVyhra);
    if (THra* hra = Miesta.Hra) {
        z.push_back({"pozadie", [hra] { return std::to_string(hra->VratPozadie()); },
                     [hra](const TSpojene& s) {
                         // The setting is one byte; a number outside it is ignored. 10 and above
                         // name no picture, and the painter deals with them when it draws.
                         if (auto v = s.Cislo("pozadie"); v && *v >= 0 && *v <= 255)
                             hra->NastavPozadie(static_cast<uint8_t>(*v));
                     }});
        farba(
            "farba_x", [hra] { return hra->VratFarbu(true); },
            [hra](TFarba f) { hra->NastavFarbu(true, f); });
        farba(
            "farba_o", [hra] { return hra->VratFarbu(false); },
            [hra](TFarba f) { hra->NastavFarbu(false, f); });
        farba(
            "farba_preskrtnutie", [hra] { return hra->VratFarbaPresk(); },
            [hra](TFarba f) { hra->NastavFarbaPresk(f); });
    }
    if (std::string* sifra = Miesta.SukromnaSifra) {
        z.push_back({"sukromna_sifra", [sifra] { return BezpecnyText(*sifra); },
                     [sifra](const TSpojene& s) {
                         // Anything but a well-formed passphrase keeps the one in use, so a damaged
                         // entry cannot leave the two players with mismatched keys silently.
                         if (auto v = s.Hodnota("sukromna_sifra"); v && JeSifra(*v)) *sifra = *v;
                     }});
    }
    return z;
}

} // namespace

void NastavMiestaNastaveni(const TMiestaNastaveni& miesta) {
    Miesta = miesta;
}

bool PrevedNaInt(const std::string& Text, int32_t& Hodnota) {
    size_t i = 0;
    bool zaporne = false;
    if (i < Text.size() && (Text[i] == '+' || Text[i] == '-')) zaporne = Text[i++] == '-';
    if (i == Text.size()) return false;
    int64_t v = 0;
    for (; i < Text.size(); ++i) {
        if (Text[i] < '0' || Text[i] > '9') return false;
        v = v * 10 + (Text[i] - '0');
        if (v > int64_t{INT32_MAX} + 1) return false;
    }
    if (zaporne) v = -v;
    if (v > INT32_MAX || v < INT32_MIN) return false;
    Hodnota = static_cast<int32_t>(v);
    return true;
}

std::string NajdiHodnotuStr(const std::string& Nastavenia, const std::string& Nazov) {
    return TSpojene(Nastavenia).Hodnota(Nazov).value_or("");
}

int32_t NajdiHodnotuInt(const std::string& Nastavenia, const std::string& Nazov) {
    return TSpojene(Nastavenia).Cislo(Nazov).value_or(-2);
}

bool NacitajNastavenia(const std::string& NazovSuboru) {
    std::string obsah;
    const TCitanie citanie = Subor.Nacitaj(NazovSuboru, obsah);
    if (citanie != TCitanie::Precitany) return citanie == TCitanie::NieJe;
    const TSpojene spojene(obsah);
    for (const TZaznam& z : Zaznamy()) z.Nacitaj(spojene);
    return true;
}

bool UlozNastavenia(const std::string& NazovSuboru) {
    std::string obsah;
    for (const TZaznam& z : Zaznamy()) obsah += z.Kluc + " = " + z.Hodnota() + ";\n";
    return Subor.Uloz(NazovSuboru, obsah);
}
