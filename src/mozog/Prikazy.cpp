#include "mozog/Prikazy.h"

#include <algorithm>
#include <optional>

namespace {

// How a command's parameters look.
enum class TTvar : uint8_t { Nic, Cislo, Dve, InfoKluc };

struct TZnamyPrikaz {
    std::string_view Meno;
    TDruhPrikazu Druh;
    TTvar Tvar;
};

constexpr TZnamyPrikaz PRIKAZY[] = {
    {"START", TDruhPrikazu::Start, TTvar::Cislo},     {"RECTSTART", TDruhPrikazu::RectStart, TTvar::Dve},
    {"RESTART", TDruhPrikazu::Restart, TTvar::Nic},   {"BEGIN", TDruhPrikazu::Begin, TTvar::Nic},
    {"TURN", TDruhPrikazu::Turn, TTvar::Dve},         {"BOARD", TDruhPrikazu::Board, TTvar::Nic},
    {"DONE", TDruhPrikazu::Done, TTvar::Nic},         {"INFO", TDruhPrikazu::Info, TTvar::InfoKluc},
    {"END", TDruhPrikazu::End, TTvar::Nic},           {"ABOUT", TDruhPrikazu::About, TTvar::Nic},
    {"TAKEBACK", TDruhPrikazu::Takeback, TTvar::Dve}, {"PLAY", TDruhPrikazu::Play, TTvar::Dve},
    {"YXSTOP", TDruhPrikazu::Stop, TTvar::Nic},
};

constexpr std::string_view CISELNE_KLUCE[] = {"timeout_turn", "timeout_match", "time_left", "max_memory",
                                              "game_type",    "rule",          "thread_num"};

struct TZnamaOdpoved {
    std::string_view Meno;
    TDruhOdpovede Druh;
};

// A move ("x,y") has no keyword; the rest are a keyword and free text, SUGGEST a move.
constexpr TZnamaOdpoved ODPOVEDE[] = {
    {"OK", TDruhOdpovede::Ok},           {"ERROR", TDruhOdpovede::Error}, {"UNKNOWN", TDruhOdpovede::Unknown},
    {"MESSAGE", TDruhOdpovede::Message}, {"DEBUG", TDruhOdpovede::Debug}, {"SUGGEST", TDruhOdpovede::Suggest},
};

bool Medzera(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Orezane(std::string_view S) {
    while (!S.empty() && Medzera(S.front())) S.remove_prefix(1);
    while (!S.empty() && Medzera(S.back())) S.remove_suffix(1);
    return S;
}

// Keywords and keys are ASCII; other bytes stay as they are.
char Male(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool RovnakeBezVelkosti(std::string_view A, std::string_view B) {
    return A.size() == B.size() &&
           std::equal(A.begin(), A.end(), B.begin(), [](char a, char b) { return Male(a) == Male(b); });
}

// The first word and what follows it, both trimmed.
std::pair<std::string_view, std::string_view> PrveSlovo(std::string_view Riadok) {
    Riadok = Orezane(Riadok);
    const std::size_t k = std::min(Riadok.find_first_of(" \t"), Riadok.size());
    return {Riadok.substr(0, k), Orezane(Riadok.substr(k))};
}

std::optional<int64_t> Cislo(std::string_view S, std::size_t MaxCislic, bool SoZnamienkom) {
    S = Orezane(S);
    bool zaporne = false;
    if (SoZnamienkom && !S.empty() && (S.front() == '-' || S.front() == '+')) {
        zaporne = S.front() == '-';
        S.remove_prefix(1);
    }
    if (S.empty() || S.size() > MaxCislic) return std::nullopt;
    int64_t n = 0;
    for (char c : S) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return zaporne ? -n : n;
}

// Exactly Pocet numbers of at most 9 digits, separated by commas.
template <std::size_t Pocet> std::optional<std::array<int32_t, 3>> Cisla(std::string_view S) {
    std::array<int32_t, 3> vysledok{};
    for (std::size_t i = 0; i < Pocet; ++i) {
        const std::size_t ciarka = i + 1 < Pocet ? S.find(',') : S.size();
        if (ciarka == std::string_view::npos) return std::nullopt;
        const auto n = Cislo(S.substr(0, ciarka), 9, false);
        if (!n) return std::nullopt;
        vysledok[i] = static_cast<int32_t>(*n);
        S.remove_prefix(std::min(ciarka + 1, S.size()));
    }
    return vysledok;
}

// What is echoed of another program's word: a few printable bytes.
std::string Ukazka(std::string_view S) {
    return CistyText(S.substr(0, 32));
}

TPrikaz Zly(std::string Preco) {
    TPrikaz p;
    p.Druh = TDruhPrikazu::Zly;
    p.Text = std::move(Preco);
    return p;
}

TPrikaz Info(std::string_view Parametre) {
    const auto [kluc, hodnota] = PrveSlovo(Parametre);
    if (kluc.empty()) return Zly("INFO needs a key");
    TPrikaz p;
    p.Druh = TDruhPrikazu::Info;
    p.Kluc.assign(kluc);
    std::transform(p.Kluc.begin(), p.Kluc.end(), p.Kluc.begin(), Male);
    p.Text.assign(hodnota);
    if (CiselnyKluc(p.Kluc)) {
        const auto n = Cislo(hodnota, 18, true);
        if (!n) return Zly("INFO " + Ukazka(p.Kluc) + " needs a whole number");
        p.Hodnota = *n;
        p.Text = std::to_string(*n);
    }
    return p;
}

} // namespace

bool CiselnyKluc(std::string_view Kluc) {
    return std::find(std::begin(CISELNE_KLUCE), std::end(CISELNE_KLUCE), Kluc) != std::end(CISELNE_KLUCE);
}

TPrikaz ParsujPrikaz(std::string_view Riadok) {
    const auto [slovo, parametre] = PrveSlovo(Riadok);
    if (!slovo.empty() && slovo.front() >= '0' && slovo.front() <= '9') {
        const auto c = Cisla<3>(Orezane(Riadok));
        if (!c) return Zly("a BOARD line is x,y,field");
        TPrikaz p;
        p.Druh = TDruhPrikazu::Policko;
        p.Cisla = *c;
        return p;
    }
    for (const TZnamyPrikaz& z : PRIKAZY) {
        if (!RovnakeBezVelkosti(slovo, z.Meno)) continue;
        TPrikaz p;
        p.Druh = z.Druh;
        std::optional<std::array<int32_t, 3>> c;
        switch (z.Tvar) {
        case TTvar::Nic:
            if (!parametre.empty()) return Zly(std::string(z.Meno) + " takes no parameters");
            return p;
        case TTvar::Cislo:
            c = Cisla<1>(parametre);
            if (!c) return Zly(std::string(z.Meno) + " needs a number");
            break;
        case TTvar::Dve:
            c = Cisla<2>(parametre);
            if (!c) return Zly(std::string(z.Meno) + " needs two numbers: x,y");
            break;
        case TTvar::InfoKluc:
            return Info(parametre);
        }
        p.Cisla = *c;
        return p;
    }
    TPrikaz p;
    p.Text = Ukazka(slovo);
    return p;
}

TDruhPrikazu PrikazRiadku(std::string_view Riadok) {
    const std::string_view slovo = PrveSlovo(Riadok).first;
    for (const TZnamyPrikaz& z : PRIKAZY)
        if (RovnakeBezVelkosti(slovo, z.Meno)) return z.Druh;
    return TDruhPrikazu::Neznamy;
}

std::string ZapisPrikaz(const TPrikaz& P) {
    if (P.Druh == TDruhPrikazu::Policko)
        return std::to_string(P.Cisla[0]) + ',' + std::to_string(P.Cisla[1]) + ',' +
               std::to_string(P.Cisla[2]);
    for (const TZnamyPrikaz& z : PRIKAZY) {
        if (z.Druh != P.Druh) continue;
        std::string r(z.Meno);
        switch (z.Tvar) {
        case TTvar::Nic:
            break;
        case TTvar::Cislo:
            r += ' ' + std::to_string(P.Cisla[0]);
            break;
        case TTvar::Dve:
            r += ' ' + std::to_string(P.Cisla[0]) + ',' + std::to_string(P.Cisla[1]);
            break;
        case TTvar::InfoKluc:
            r += ' ' + P.Kluc + ' ' + (CiselnyKluc(P.Kluc) ? std::to_string(P.Hodnota) : P.Text);
            break;
        }
        return r;
    }
    return P.Text; // Neznamy and Zly are nothing a manager sends
}

TOdpoved ParsujOdpoved(std::string_view Riadok) {
    TOdpoved o;
    const auto [slovo, text] = PrveSlovo(Riadok);
    if (!slovo.empty() && slovo.front() >= '0' && slovo.front() <= '9') {
        if (const auto c = Cisla<2>(Orezane(Riadok))) {
            o.Druh = TDruhOdpovede::Tah;
            o.Tah = {(*c)[0], (*c)[1]};
        }
        return o;
    }
    for (const TZnamaOdpoved& z : ODPOVEDE) {
        if (!RovnakeBezVelkosti(slovo, z.Meno)) continue;
        if (z.Druh == TDruhOdpovede::Suggest) {
            if (const auto c = Cisla<2>(text)) {
                o.Druh = TDruhOdpovede::Suggest;
                o.Tah = {(*c)[0], (*c)[1]};
            }
            return o;
        }
        o.Druh = z.Druh;
        o.Text.assign(text);
        return o;
    }
    return o;
}

std::string CistyText(std::string_view Text) {
    std::string t(Text.substr(0, MAX_TEXT_ODPOVEDE));
    for (char& c : t)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    return std::string(Orezane(t));
}

std::string ZapisOdpoved(const TOdpoved& O) {
    const auto tah = [](POINT t) { return std::to_string(t.X) + ',' + std::to_string(t.Y); };
    if (O.Druh == TDruhOdpovede::Tah) return tah(O.Tah);
    for (const TZnamaOdpoved& z : ODPOVEDE) {
        if (z.Druh != O.Druh) continue;
        if (z.Druh == TDruhOdpovede::Suggest) return std::string(z.Meno) + ' ' + tah(O.Tah);
        const std::string text = CistyText(O.Text);
        return text.empty() ? std::string(z.Meno) : std::string(z.Meno) + ' ' + text;
    }
    return Ukazka(O.Text);
}
