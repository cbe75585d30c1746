#include "core/HraUnit.h"

#include "base/Nahoda.h"

#include <cmath>

THra::THra(TPlatno* IM) : Plocha(0xFF0000, 0x0000FF, 0x00FFFF, IM) {
    Hraci[true] = "krížik";
    Hraci[false] = "krúžok";
    Symboly[true] = 'X';
    Symboly[false] = 'O';
}

THra::~THra() {
    Mriezka.clear();
}

void THra::SpustiHru(bool TypH) {
    HraSa = true;
    ModHry = TypH;
}

void THra::SkonciHru() {
    HraSa = false;
    ModHry = false;
    NaTahu = true;
}

void THra::VykresliPozadie(int32_t VelX, int32_t VelY, int32_t VelStv) {
    if (VelX < 0 || VelY < 0 || VelX > 256 || VelY > 256)
        throw std::out_of_range("rozmery plochy mimo rozsahu: " + std::to_string(VelX) + "x" +
                                std::to_string(VelY));
    const uint8_t stvorec = NaBajt(VelStv, "velkost stvorca");
    Mriezka.assign(static_cast<size_t>(VelX), std::vector<TPolicko>(static_cast<size_t>(VelY)));
    ZabudniTahy();
    Plocha.VelkostX = VelX;
    Plocha.VelkostY = VelY;
    Plocha.VelkostStvorca = stvorec;
    if (GrafickePozadie != 0)
        Plocha.VykresliPozadie(GrafickePozadie);
    else
        Plocha.VykresliMriezku();
}

void THra::VygumujPlochu() {
    for (auto& stlpec : Mriezka)
        for (auto& policko : stlpec) policko.reset();
    ZabudniTahy();
}

void THra::ZabudniTahy() {
    Tahy.clear();
    PoslednaPatka = 0;
    Otvorenie = 0;
    PoslednyCas = Hodiny();
    Zmenene();
}

void THra::Zmenene() {
    if (PoZmeneTahov) PoZmeneTahov();
}

bool THra::VratTah() {
    if (!MozeVratit()) return false;
    TTah tah = std::move(Tahy.back());
    Tahy.pop_back();
    Mriezka[static_cast<size_t>(tah.X)][static_cast<size_t>(tah.Y)].reset();
    Plocha.Image->Vloz(tah.Pixely);
    NaTahu = tah.Strana;
    PoslednyCas = Hodiny();
    Zmenene();
    return true;
}

void THra::OverPolicko(int32_t X, int32_t Y) const {
    NaBajt(X, "stlpec");
    NaBajt(Y, "riadok");
    if (X >= PocetStlpcov() || Y >= PocetRiadkov())
        throw std::out_of_range("policko mimo plochy: " + std::to_string(X) + ":" + std::to_string(Y));
}

uint8_t THra::UrobTah(int32_t X, int32_t Y) {
    return Urob(X, Y, [&](TKresba& kresba) {
        kresba.Animacia = Plocha.NastavenieAnimacie;
        kresba.Krivost = Plocha.NastavenieKrivosti;
        const nahoda::TNahravka nahravka(kresba.Hodnoty);
        Plocha.Kresli(static_cast<uint8_t>(X), static_cast<uint8_t>(Y), NaTahu);
    });
}

uint8_t THra::PrehrajTah(int32_t X, int32_t Y, const std::optional<TKresba>& Kresba) {
    // The recorded switches choose the strokes of the symbol and of a strike-through alike; they and
    // the instant mode hold for this move only.
    struct TPrepinace {
        TPlocha& P;
        const bool Animacia = P.NastavenieAnimacie, Krivost = P.NastavenieKrivosti;
        ~TPrepinace() {
            P.NastavenieAnimacie = Animacia;
            P.NastavenieKrivosti = Krivost;
            P.BezCakania = false;
        }
    } povodne{Plocha};
    if (Kresba) {
        Plocha.NastavenieAnimacie = Kresba->Animacia;
        Plocha.NastavenieKrivosti = Kresba->Krivost;
    }
    Plocha.BezCakania = true;
    return Urob(X, Y, [&](TKresba& kresba) {
        kresba.Animacia = Plocha.NastavenieAnimacie;
        kresba.Krivost = Plocha.NastavenieKrivosti;
        const std::vector<int32_t> zaznam = Kresba ? Kresba->Hodnoty : std::vector<int32_t>{};
        const nahoda::TPrehravka prehravka(zaznam);
        const nahoda::TNahravka nahravka(kresba.Hodnoty);
        Plocha.Kresli(static_cast<uint8_t>(X), static_cast<uint8_t>(Y), NaTahu);
    });
}

uint8_t THra::Urob(int32_t X, int32_t Y, const std::function<void(TKresba&)>& Kresli) {
    OverPolicko(X, Y);
    auto& policko = Mriezka[static_cast<size_t>(X)][static_cast<size_t>(Y)];
    if (policko.has_value()) return 0;
    policko = NaTahu ? 1 : 0;
    const auto teraz = Hodiny();
    Tahy.push_back({X,
                    Y,
                    NaTahu,
                    Plocha.Image->Vyrez(Plocha.OblastSymbolu(X, Y)),
                    {},
                    std::chrono::duration_cast<std::chrono::milliseconds>(teraz - PoslednyCas).count()});
    Kresli(Tahy.back().Kresba);
    const BODY Ciara = JePatka(X, Y);
    uint8_t vysledok = 1;
    if (!(Ciara[1] == Ciara[2])) {
        Plocha.Preskrtni(Ciara[1].X, Ciara[1].Y, Ciara[2].X, Ciara[2].Y);
        if (ModHry) HraSa = false;
        // The five's point is scored: the moves up to it stay, and their pixels are needed no more.
        for (size_t i = PoslednaPatka; i < Tahy.size(); ++i) Tahy[i].Pixely = {};
        PoslednaPatka = Tahy.size();
        vysledok = 2;
    }
    NaTahu = !NaTahu;
    PoslednyCas = teraz;
    Zmenene();
    return vysledok;
}

BODY THra::JePatka(int32_t X, int32_t Y) {
    OverPolicko(X, Y);
    // The axes in the order they are examined, each as its first and second direction.
    static constexpr int32_t Osi[4][4] = {{0, 1, 0, -1}, {1, 0, -1, 0}, {-1, -1, 1, 1}, {1, -1, -1, 1}};
    TPatka p;
    p.X = X;
    p.Y = Y;
    // The axes are the referee's in its order; it measures the whole line where the rule asks how long
    // it is (a five or more counts as five without asking).
    std::optional<pravidla::TRozhodca> rozhodca;
    for (int32_t o = 0; o < 4; ++o) {
        const auto& os = Osi[o];
        NastavBody(p);
        Analyzuj(p, os[0], os[1], 1);
        Analyzuj(p, os[2], os[3], 2);
        if (p.Pocet == 5 && Pravidlo != pravidla::TPravidlo::Volne) {
            if (!rozhodca) rozhodca = Rozhodca();
            if (!pravidla::Boduje(Pravidlo, NaTahu, rozhodca->Dlzka(X, Y, NaTahu, o))) continue;
        }
        if (p.Pocet == 5) {
            Vymen(p);
            if (!ModHry) Zablokuj(p);
            return p.Vysledok;
        }
    }
    return BODY{};
}

pravidla::TRozhodca THra::Rozhodca() const {
    pravidla::TRozhodca r(PocetStlpcov(), PocetRiadkov());
    for (int32_t x = 0; x < PocetStlpcov(); ++x)
        for (int32_t y = 0; y < PocetRiadkov(); ++y) {
            const TPolicko& c = Mriezka[static_cast<size_t>(x)][static_cast<size_t>(y)];
            if (c) r.Nastav(x, y, *c == ZABLOKOVANE ? pravidla::STENA : pravidla::KodStrany(*c == 1));
        }
    return r;
}

bool THra::JeZakazany(int32_t X, int32_t Y) const {
    OverPolicko(X, Y);
    return Pravidlo == pravidla::TPravidlo::Renju && NaTahu && Rozhodca().JeZakazany(X, Y);
}

std::vector<POINT> THra::ZakazanePolicka() const {
    if (Pravidlo != pravidla::TPravidlo::Renju || !NaTahu || Mriezka.empty()) return {};
    return Rozhodca().Zakazane();
}

void THra::NastavBody(TPatka& p) const {
    p.Pocet = 1;
    p.Vysledok[1] = p.Vysledok[2] = POINT{p.X, p.Y};
    p.NaZablokovanie.fill(POINT{p.X, p.Y});
}

void THra::Analyzuj(TPatka& p, int32_t XX, int32_t YY, int Cis) const {
    const int32_t hrac = NaTahu ? 1 : 0;
    for (int32_t i = 1; i <= 4; ++i) {
        const int32_t nx = p.X + XX * i;
        if (nx < 0 || nx > PocetStlpcov() - 1) return;
        const int32_t ny = p.Y + YY * i;
        if (ny < 0 || ny > PocetRiadkov() - 1) return;
        const auto& policko = Mriezka[static_cast<size_t>(nx)][static_cast<size_t>(ny)];
        if (!policko.has_value() || *policko != hrac) return;
        if (p.Pocet < 5) {
            ++p.Pocet;
            p.Vysledok[Cis] = POINT{nx, ny};
            p.NaZablokovanie[p.Pocet - 1] = POINT{nx, ny};
        }
        if (p.Pocet == 5) return;
    }
}

void THra::Vymen(TPatka& p) const {
    auto vzdialenost = [&](const POINT& b) {
        const double dx = b.X - p.X, dy = b.Y - p.Y;
        return std::sqrt(dx * dx + dy * dy);
    };
    if (vzdialenost(p.Vysledok[2]) < vzdialenost(p.Vysledok[1])) std::swap(p.Vysledok[1], p.Vysledok[2]);
}

void THra::Zablokuj(const TPatka& p) {
    for (const POINT& b : p.NaZablokovanie)
        Mriezka[static_cast<size_t>(b.X)][static_cast<size_t>(b.Y)] = ZABLOKOVANE;
}
