#include "net/PrijemSprav.h"

#include "net/Base64.h"

#include <algorithm>

namespace {

constexpr std::uint64_t SKUPINA = 4;

// A run that began Vzdialenost bytes before a segment's end can have gone on past it only if that
// end lies a whole number of full segments into the run.
bool MozeBytPlny(std::uint64_t Vzdialenost, const TKoniecCitania& Info) {
    bool znama = false;
    for (const std::uint32_t dlzka : Info.DlzkySegmentu) {
        if (dlzka == 0) continue;
        znama = true;
        if (Vzdialenost % dlzka == 0) return true;
    }
    return !znama;
}

} // namespace

void TPrijemSprav::NastavZaciatky(const std::vector<std::string>& Znacky) {
    FZaciatky.clear();
    FPrvyZnak.fill(false);
    for (const std::string& z : Znacky) {
        if (z.size() < DLZKA_ZACIATKU) continue;
        std::array<char, DLZKA_ZACIATKU> a;
        std::copy_n(z.begin(), DLZKA_ZACIATKU, a.begin());
        FZaciatky.push_back(a);
        FPrvyZnak[static_cast<unsigned char>(a[0])] = true;
    }
    Uprav();
}

TPrijemSprav::Zhoda TPrijemSprav::Porovnaj(std::size_t Od) const {
    const std::size_t k = std::min(FText.size() - Od, DLZKA_ZACIATKU);
    for (const auto& z : FZaciatky) {
        bool zhoda = true;
        for (std::size_t i = 0; zhoda && i < k; ++i) {
            const char c = FText[Od + i];
            if (i + 1 < DLZKA_ZACIATKU) {
                zhoda = c == z[i];
            } else {
                // The seventh character carries two bits of the first payload byte.
                const int h = base64::Hodnota(c);
                zhoda = h >= 0 && h >> 2 == base64::Hodnota(z[i]) >> 2;
            }
        }
        if (zhoda) return k == DLZKA_ZACIATKU ? Zhoda::Plna : Zhoda::Castocna;
    }
    return Zhoda::Ziadna;
}

void TPrijemSprav::ZahodPredZaciatok(std::size_t Od) {
    const char* const text = FText.data();
    const std::size_t n = FText.size();
    std::size_t q = Od;
    for (; q < n; ++q)
        if (FPrvyZnak[static_cast<unsigned char>(text[q])] && Porovnaj(q) != Zhoda::Ziadna) break;
    FText.erase(0, q);
    FPozicia += q;
}

void TPrijemSprav::Uprav() {
    FCela = FMozna = 0;
    for (;;) {
        if (FText.empty()) return;
        const Zhoda zaciatok = Porovnaj(0);
        if (zaciatok == Zhoda::Castocna) return;
        if (zaciatok == Zhoda::Ziadna) {
            ZahodPredZaciatok(1);
            continue;
        }
        // The first group is part of the recognised start; walk the groups after it.
        const std::size_t n = FText.size();
        for (std::size_t k = 4;;) {
            if (k + 4 > NAJDLHSIA_SPRAVA) break;
            // Part of a group: more is on its way, whatever it turns out to be.
            if (k + 4 > n) return;
            const base64::Skupina s = base64::Druh(FText.data() + k);
            if (s == base64::Skupina::Chybna) {
                // What came before in whole groups is a message (cut short only by a peer that
                // sends garbage, which could as well have sent that message); the rest is dropped.
                if (k < 8) break;
                FCela = k;
                return;
            }
            k += 4;
            if (s != base64::Skupina::Plna) {
                FCela = k;
                return;
            }
            if (k == n) {
                (FMozePokracovat ? FMozna : FCela) = k;
                return;
            }
            // A start cut short waits for its rest like any part of a group.
            const Zhoda dalsia = Porovnaj(k);
            if (dalsia == Zhoda::Plna) {
                FCela = k;
                return;
            }
            if (dalsia == Zhoda::Castocna) return;
        }
        // Longer than any message, or shorter than a tag: not a message.
        ZahodPredZaciatok(1);
    }
}

void TPrijemSprav::NajdiZaciatky() {
    if (FZaciatky.empty()) return;
    const std::uint64_t koniec = FPozicia + FText.size();
    std::uint64_t p = std::max(FPrezrete, (FPozicia + SKUPINA - 1) / SKUPINA * SKUPINA);
    for (; p + DLZKA_ZACIATKU <= koniec; p += SKUPINA) {
        const std::size_t i = static_cast<std::size_t>(p - FPozicia);
        if (!FPrvyZnak[static_cast<unsigned char>(FText[i])] || Porovnaj(i) != Zhoda::Plna) continue;
        if (FBehy.size() < NAJVIAC_BEHOV)
            FBehy.push_back(p);
        else
            FPrilisVela = true;
    }
    FPrezrete = p;
}

void TPrijemSprav::Odfiltruj(std::uint64_t Koniec, const TKoniecCitania& Info) {
    std::erase_if(FBehy, [&](std::uint64_t p) { return !MozeBytPlny(Koniec - p, Info); });
}

void TPrijemSprav::Pridaj(std::string_view Data, Cas Teraz, const TKoniecCitania& Koniec) {
    if (Data.empty()) return;
    FText.append(Data);
    FPosledne = Teraz;
    FCakanie = std::max(Koniec.CakanieNaZvysok, USTALENIE);
    NajdiZaciatky();
    if (Koniec.NaHraniciSegmentu) Odfiltruj(FPozicia + FText.size(), Koniec);
    FMozePokracovat = !Koniec.NaHraniciSegmentu || FPrilisVela || !FBehy.empty();
    Uprav();
}

bool TPrijemSprav::Pripravena(Cas Teraz) const {
    return FCela > 0 || (FMozna > 0 && (FUkonceny || Teraz - FPosledne >= FCakanie));
}

std::optional<TPrijemSprav::Cas> TPrijemSprav::Termin() const {
    if (FCela > 0 || FMozna == 0) return std::nullopt;
    return FPosledne + FCakanie;
}

std::string TPrijemSprav::Vyber(Cas Teraz) {
    std::size_t dlzka = FCela;
    if (dlzka == 0 && Pripravena(Teraz)) {
        dlzka = FMozna;
        // Nothing followed in time: the run is taken to have ended with this message.
        FBehy.clear();
        FPrilisVela = false;
        FMozePokracovat = false;
    }
    if (dlzka == 0) return {};
    std::string sprava = FText.substr(0, dlzka);
    FText.erase(0, dlzka);
    FPozicia += dlzka;
    Uprav();
    return sprava;
}
