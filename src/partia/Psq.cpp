#include "partia/Psq.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace partia {
namespace {

constexpr std::string_view HLAVICKA = "Piskvorky ";
constexpr std::string_view BOM = "\xEF\xBB\xBF";
constexpr std::string_view KONIEC_RIADKU = "\r\n";
// What the tools of the field write after the size; its numbers are read past, not used.
constexpr std::string_view ZVYSOK_HLAVICKY = ", 11:11, 0";
constexpr std::string_view NASE = "trelun ";
// The standard footer, two names and the result, comes before any line of ours.
constexpr size_t STANDARDNA_PATA = 3;
// A symbol draws at most ten values; anything far longer is no drawing of ours.
constexpr size_t NAJVIAC_HODNOT = 64;

// LF, CR LF and CR alone each end a line, as different systems write them; a last line without an
// end counts too.
std::vector<std::string_view> Riadky(std::string_view t) {
    std::vector<std::string_view> riadky;
    while (!t.empty()) {
        const size_t koniec = t.find_first_of("\r\n");
        riadky.push_back(t.substr(0, koniec));
        if (koniec == std::string_view::npos) break;
        const bool crlf = t[koniec] == '\r' && koniec + 1 < t.size() && t[koniec + 1] == '\n';
        t.remove_prefix(koniec + (crlf ? 2 : 1));
    }
    return riadky;
}

std::string_view Orez(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

bool Cifry(std::string_view s, size_t najviac) {
    return !s.empty() && s.size() <= najviac &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int64_t Hodnota(std::string_view cifry) {
    int64_t v = 0;
    for (char c : cifry) v = v * 10 + (c - '0');
    return v;
}

// A whole number of at most `najviac` digits that fits 64 bits, with a minus sign where one is allowed.
std::optional<int64_t> Cislo(std::string_view s, size_t najviac, bool zaporne) {
    const bool minus = zaporne && !s.empty() && s.front() == '-';
    if (minus) s.remove_prefix(1);
    if (!Cifry(s, najviac)) return std::nullopt;
    uint64_t v = 0;
    for (char c : s) {
        const uint64_t cifra = static_cast<uint64_t>(c - '0');
        if (v > (uint64_t{INT64_MAX} - cifra) / 10) return std::nullopt;
        v = v * 10 + cifra;
    }
    return minus ? -static_cast<int64_t>(v) : static_cast<int64_t>(v);
}

std::vector<std::string_view> Rozdel(std::string_view s, char oddelovac) {
    std::vector<std::string_view> casti;
    for (;;) {
        const size_t p = s.find(oddelovac);
        casti.push_back(s.substr(0, p));
        if (p == std::string_view::npos) return casti;
        s.remove_prefix(p + 1);
    }
}

struct TRiadokTahu {
    int64_t X, Y, Cas;
};

// "column,row,time", spaces allowed around each; the coordinates as the file counts them, from 1.
std::optional<TRiadokTahu> Tah(std::string_view riadok) {
    const auto casti = Rozdel(riadok, ',');
    if (casti.size() != 3) return std::nullopt;
    const auto x = Cislo(Orez(casti[0]), 9, false);
    const auto y = Cislo(Orez(casti[1]), 9, false);
    const auto cas = Cislo(Orez(casti[2]), 19, true);
    if (!x || !y || !cas) return std::nullopt;
    return TRiadokTahu{*x, *y, *cas};
}

// After the moves, a line of numbers and commas can only be a move that went wrong.
bool VyzeraAkoTah(std::string_view r) {
    return r.find(',') != std::string_view::npos && std::all_of(r.begin(), r.end(), [](char c) {
               return (c >= '0' && c <= '9') || c == ',' || c == '-' || c == '+' || c == ' ' || c == '\t';
           });
}

// The digits at the front of `s`, taken off it: one to `najviac` of them, else none.
std::optional<std::string_view> VezmiCifry(std::string_view& s, size_t najviac) {
    size_t n = 0;
    while (n < s.size() && s[n] >= '0' && s[n] <= '9') ++n;
    if (n == 0 || n > najviac) return std::nullopt;
    const std::string_view cifry = s.substr(0, n);
    s.remove_prefix(n);
    return cifry;
}

bool VezmiText(std::string_view& s, std::string_view text) {
    if (s.substr(0, text.size()) != text) return false;
    s.remove_prefix(text.size());
    return true;
}

// Exactly "Piskvorky <columns>x<rows>, <n>:<n>, <n>", blanks after it allowed: a line that only
// begins like it is some other file.
std::optional<TRozmer> Hlavicka(std::string_view r) {
    if (!VezmiText(r, HLAVICKA)) return std::nullopt;
    const auto stlpcov = VezmiCifry(r, 3);
    if (!stlpcov || !VezmiText(r, "x")) return std::nullopt;
    const auto riadkov = VezmiCifry(r, 3);
    if (!riadkov) return std::nullopt;
    for (const std::string_view oddelovac : {", ", ":", ", "})
        if (!VezmiText(r, oddelovac) || !VezmiCifry(r, 9)) return std::nullopt;
    if (!Orez(r).empty()) return std::nullopt;
    return TRozmer{static_cast<int32_t>(Hodnota(*stlpcov)), static_cast<int32_t>(Hodnota(*riadkov))};
}

// "trelun partia zacina=x|o plocha=nova|ista"
void NasaPartia(const std::vector<std::string_view>& slova, TPartia& p, bool& mame) {
    if (mame || slova.size() != 4) return;
    const std::string_view zacina = slova[2], plocha = slova[3];
    if ((zacina != "zacina=x" && zacina != "zacina=o") ||
        (plocha != "plocha=nova" && plocha != "plocha=ista"))
        return;
    p.ZacinaX = zacina == "zacina=x";
    p.PatkaKonciPlochu = plocha == "plocha=nova";
    mame = true;
}

// "trelun pravidlo volne|standard|renju"; the first line that names a rule counts.
void NasePravidlo(const std::vector<std::string_view>& slova, TPartia& p, bool& mame) {
    if (mame || slova.size() != 3) return;
    mame = pravidla::PravidloZKluca(slova[2], p.Pravidlo);
}

// "trelun otvorenie swap2 <3|5>", at most the moves there are; the first such line counts.
void NaseOtvorenie(const std::vector<std::string_view>& slova, TPartia& p, bool& mame) {
    if (mame || slova.size() != 4 || slova[2] != "swap2" || (slova[3] != "3" && slova[3] != "5")) return;
    const uint32_t n = static_cast<uint32_t>(slova[3][0] - '0');
    if (n > p.Tahy.size()) return;
    p.Otvorenie = n;
    mame = true;
}

// "trelun kresba <move> <a|-><k|-> [values]"
void NasaKresba(const std::vector<std::string_view>& slova, TPartia& p) {
    if (slova.size() != 4 && slova.size() != 5) return;
    const std::string_view cislo = slova[2], prepinace = slova[3];
    if (!Cifry(cislo, 4) || cislo.front() == '0') return;
    const size_t n = static_cast<size_t>(Hodnota(cislo));
    if (n > p.Tahy.size() || p.Tahy[n - 1].Kresba) return;
    if (prepinace.size() != 2 || (prepinace[0] != 'a' && prepinace[0] != '-') ||
        (prepinace[1] != 'k' && prepinace[1] != '-'))
        return;
    TKresba k;
    k.Animacia = prepinace[0] == 'a';
    k.Krivost = prepinace[1] == 'k';
    if (slova.size() == 5) {
        if (!Cifry(slova[4], NAJVIAC_HODNOT)) return;
        for (char c : slova[4]) k.Hodnoty.push_back(c - '0');
    }
    p.Tahy[n - 1].Kresba = std::move(k);
}

TChyba Chyba(TChyba::TDruh druh, size_t riadok, size_t tah = 0) {
    TChyba ch;
    ch.Druh = druh;
    ch.Riadok = riadok;
    ch.Tah = tah;
    return ch;
}

} // namespace

std::variant<TPartia, TChyba> CitajPsq(std::string_view Obsah, std::span<const TRozmer> Plochy) {
    if (Obsah.substr(0, BOM.size()) == BOM) Obsah.remove_prefix(BOM.size());
    if (Obsah.find('\0') != std::string_view::npos) return Chyba(TChyba::TDruh::NieJePsq, 1);
    std::vector<std::string_view> riadky = Riadky(Obsah);
    for (size_t i = 0; i < riadky.size(); ++i)
        if (riadky[i].size() > NAJDLHSI_RIADOK)
            return Chyba(i == 0 ? TChyba::TDruh::NieJePsq : TChyba::TDruh::DlhyRiadok, i + 1);
    const std::optional<TRozmer> plocha = riadky.empty() ? std::nullopt : Hlavicka(riadky[0]);
    if (!plocha) return Chyba(TChyba::TDruh::NieJePsq, 1);
    if (std::none_of(Plochy.begin(), Plochy.end(), [&](const TRozmer& r) {
            return r.Stlpcov == plocha->Stlpcov && r.Riadkov == plocha->Riadkov;
        })) {
        TChyba ch = Chyba(TChyba::TDruh::Velkost, 1);
        ch.Plocha = *plocha;
        return ch;
    }

    TPartia p;
    p.Stlpcov = plocha->Stlpcov;
    p.Riadkov = plocha->Riadkov;
    TObsadenie obsadenie(p.Stlpcov, p.Riadkov);
    size_t i = 1;
    for (; i < riadky.size(); ++i) {
        const std::optional<TRiadokTahu> t = Tah(riadky[i]);
        if (!t) break;
        const size_t cislo = p.Tahy.size() + 1;
        switch (obsadenie.Poloz(t->X - 1, t->Y - 1)) {
        case TObsadenie::TPolozenie::MimoPlochy:
            return Chyba(TChyba::TDruh::MimoPlochy, i + 1, cislo);
        case TObsadenie::TPolozenie::Obsadene:
            return Chyba(TChyba::TDruh::Obsadene, i + 1, cislo);
        case TObsadenie::TPolozenie::Polozeny:
            break;
        }
        p.Tahy.push_back(
            {static_cast<int32_t>(t->X - 1), static_cast<int32_t>(t->Y - 1), t->Cas, std::nullopt});
    }

    // Empty lines at the very end are no part of the footer.
    while (riadky.size() > i && Orez(riadky.back()).empty()) riadky.pop_back();
    const size_t pata = i;
    bool mameNasu = false, mamePravidlo = false, mameOtvorenie = false;
    for (; i < riadky.size(); ++i) {
        const std::string_view r = riadky[i];
        // Reported where the moves stopped: a move follows, so that line was meant as one.
        if (VyzeraAkoTah(r)) return Chyba(TChyba::TDruh::ZlyRiadok, pata + 1);
        const size_t k = i - pata;
        if (k < p.Hraci.size()) {
            p.Hraci[k] = UpravMeno(std::string(r));
        } else if (k == STANDARDNA_PATA - 1) {
            const auto v = Cislo(Orez(r), 1, false);
            if (v && *v >= 0 && *v <= 2) p.Vysledok = static_cast<TVysledok>(*v);
        } else if (r.substr(0, NASE.size()) == NASE) {
            const auto slova = Rozdel(r, ' ');
            if (slova[1] == "partia") NasaPartia(slova, p, mameNasu);
            if (slova[1] == "kresba") NasaKresba(slova, p);
            if (slova[1] == "pravidlo") NasePravidlo(slova, p, mamePravidlo);
            if (slova[1] == "otvorenie") NaseOtvorenie(slova, p, mameOtvorenie);
        }
    }
    return p;
}

std::string ZapisPsq(const TPartia& Partia) {
    std::string t;
    auto riadok = [&](const std::string& r) {
        t += r;
        t += KONIEC_RIADKU;
    };
    riadok(std::string(HLAVICKA) + std::to_string(Partia.Stlpcov) + "x" + std::to_string(Partia.Riadkov) +
           std::string(ZVYSOK_HLAVICKY));
    for (const TTah& tah : Partia.Tahy)
        riadok(std::to_string(tah.X + 1) + "," + std::to_string(tah.Y + 1) + "," + std::to_string(tah.Cas));
    riadok(UpravMeno(Partia.Hraci[0]));
    riadok(UpravMeno(Partia.Hraci[1]));
    riadok(std::to_string(static_cast<int32_t>(Partia.Vysledok)));
    riadok(std::string(NASE) + "partia zacina=" + (Partia.ZacinaX ? "x" : "o") +
           " plocha=" + (Partia.PatkaKonciPlochu ? "nova" : "ista"));
    // Freestyle, the rule every program reads a file by, is not written: such a file stays as it was.
    if (Partia.Pravidlo != pravidla::TPravidlo::Volne)
        riadok(std::string(NASE) + "pravidlo " + pravidla::KlucPravidla(Partia.Pravidlo));
    if ((Partia.Otvorenie == 3 || Partia.Otvorenie == 5) && Partia.Otvorenie <= Partia.Tahy.size())
        riadok(std::string(NASE) + "otvorenie swap2 " + std::to_string(Partia.Otvorenie));
    for (size_t n = 0; n < Partia.Tahy.size(); ++n) {
        const std::optional<TKresba>& k = Partia.Tahy[n].Kresba;
        // Only what the reader takes back: one digit per value.
        if (!k || k->Hodnoty.size() > NAJVIAC_HODNOT ||
            std::any_of(k->Hodnoty.begin(), k->Hodnoty.end(), [](int32_t v) { return v < 0 || v > 9; }))
            continue;
        std::string r = std::string(NASE) + "kresba " + std::to_string(n + 1) + " " +
                        (k->Animacia ? "a" : "-") + (k->Krivost ? "k" : "-");
        if (!k->Hodnoty.empty()) {
            r += ' ';
            for (int32_t v : k->Hodnoty) r += static_cast<char>('0' + v);
        }
        riadok(r);
    }
    return t;
}

} // namespace partia
