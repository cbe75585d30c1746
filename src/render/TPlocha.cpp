#include "render/TPlocha.h"

#include "base/Hlasky.h"
#include "base/Nahoda.h"
#include "render/Obrazky.h"
#include "render/TPlatno.h"

#include <chrono>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <thread>

namespace animacia {
std::function<Hodiny::time_point()> Teraz = [] { return Hodiny::now(); };
std::function<void(Hodiny::time_point)> SpiDo = [](Hodiny::time_point kedy) {
    std::this_thread::sleep_until(kedy);
};
} // namespace animacia

namespace {

constexpr int Okraj = 5; // between the cell border and the symbol's box
constexpr int SirkaSymbolu = 3;
constexpr int SirkaPreskrtnutia = 6;
constexpr TFarba Cierna = 0;

// Waits on the calling thread without letting any event through: the drawing must stay in step.
// The thread sleeps rather than spins; a sleep cut short (a signal) sleeps again to the same deadline.
void Cakaj(int milisekundy) {
    if (milisekundy <= 0) return;
    const auto koniec = animacia::Teraz() + std::chrono::milliseconds(milisekundy);
    while (animacia::Teraz() < koniec) animacia::SpiDo(koniec);
}

int Znamienko(int32_t v) {
    return (v > 0) - (v < 0);
}

} // namespace

TPlocha::TPlocha(TFarba F1, TFarba F2, TFarba F3, TPlatno* I) : Image(I), FarbaPresk(F3) {
    Farby[true] = F1;
    Farby[false] = F2;
}

uint8_t TPlocha::ZistiXP(int32_t X) const {
    return NaBajt(X / VelkostStvorca, "stlpec");
}
uint8_t TPlocha::ZistiYP(int32_t Y) const {
    return NaBajt(Y / VelkostStvorca, "riadok");
}

void TPlocha::VykresliMriezku() {
    Image->StetecStyl = TPlatno::StylStetca::Plny;
    Image->FillRect(0, 0, Image->Sirka(), Image->Vyska());
    Image->StetecStyl = TPlatno::StylStetca::Ziadny;
    Image->PeroFarba = Cierna;
    Image->PeroSirka = 1;
    const int S = VelkostStvorca;
    for (int i = 1; i <= VelkostX * S / S; ++i) {
        Image->MoveTo(i * S, 0);
        Image->LineTo(i * S, Image->Vyska());
    }
    for (int j = 1; j <= VelkostY * S / S; ++j) {
        Image->MoveTo(0, j * S);
        Image->LineTo(Image->Sirka(), j * S);
    }
}

void TPlocha::VykresliPozadie(uint8_t P) {
    try {
        const QImage obrazok = obrazky::Nacitaj("pozadie" + std::to_string(P), Image->Pomer);
        // In pixels: a picture for a HiDPI screen holds twice as many device pixels each way.
        const QSize velkost = obrazok.deviceIndependentSize().toSize();
        const int W = velkost.width(), H = velkost.height();
        if (W == 0 || H == 0) throw std::runtime_error("obrázok pozadia nemá rozmery");
        // The tiles start one pixel in: each picture's grid lies in its last row and column of
        // every square, which lands on the cell borders of the board.
        const int S = VelkostStvorca;
        for (int I = 0; I <= VelkostX * S / W; ++I)
            for (int J = 0; J <= VelkostY * S / H; ++J) Image->Draw(I * W + 1, J * H + 1, obrazok);
    } catch (...) {
        hlasky::Chyba("Vyskytla sa chyba pri načítavaní obrázku pozadia, program teraz skončí.");
        UkonciProgram(1);
    }
}

uint8_t TPlocha::Krivost() {
    return NastavenieKrivosti ? static_cast<uint8_t>(nahoda::Random(MieraKrivosti)) : 0;
}

QRect TPlocha::OblastSymbolu(uint8_t X, uint8_t Y) const {
    const int S = VelkostStvorca;
    // The cell and a pen's width around it, should a stroke ever stray past the border.
    return QRect(X * S, Y * S, S, S).adjusted(-SirkaSymbolu, -SirkaSymbolu, SirkaSymbolu, SirkaSymbolu);
}

void TPlocha::Kresli(uint8_t X, uint8_t Y, bool Kto) {
    const int S = VelkostStvorca;
    Image->StetecStyl = TPlatno::StylStetca::Ziadny;
    Image->PeroFarba = NastavenieFarebnosti ? Farby[Kto] : Cierna;
    Image->PeroSirka = SirkaSymbolu;
    // Each end point takes its own wobble, drawn in the order the coordinates are named.
    auto dnu = [&](int okraj) { return okraj + Krivost(); };
    auto von = [&](int okraj) { return okraj - Krivost(); };
    if (Kto) {
        for (bool prvy : {true, false}) {
            int x1, y1, x2, y2;
            if (prvy) { // top left to bottom right
                x1 = dnu(X * S + Okraj);
                y1 = dnu(Y * S + Okraj);
                x2 = von((X + 1) * S - Okraj);
                y2 = von((Y + 1) * S - Okraj);
            } else { // top right to bottom left
                x1 = von((X + 1) * S - Okraj);
                y1 = dnu(Y * S + Okraj);
                x2 = dnu(X * S + Okraj);
                y2 = von((Y + 1) * S - Okraj);
            }
            if (NastavenieAnimacie) {
                KresliCiaru(x1, y1, x2, y2, true);
            } else {
                Image->MoveTo(x1, y1);
                Image->LineTo(x2, y2);
            }
        }
    } else if (NastavenieAnimacie) {
        KresliKruznicu(X * S + S / 2, Y * S + S / 2, (S - 2 * Okraj) / 2 - Krivost());
    } else {
        const int x1 = dnu(X * S + Okraj);
        const int y1 = dnu(Y * S + Okraj);
        const int x2 = von((X + 1) * S - Okraj);
        const int y2 = von((Y + 1) * S - Okraj);
        Image->Ellipse(x1, y1, x2, y2);
    }
}

void TPlocha::Preskrtni(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
    const int S = VelkostStvorca;
    Image->PeroFarba = NastavenieFarebnosti ? FarbaPresk : Cierna;
    Image->PeroSirka = SirkaPreskrtnutia;
    const int32_t x1 = X1 * S + S / 2, y1 = Y1 * S + S / 2;
    const int32_t x2 = X2 * S + S / 2, y2 = Y2 * S + S / 2;
    if (NastavenieAnimacie) {
        KresliCiaru(x1, y1, x2, y2, false);
    } else {
        Image->MoveTo(x1, y1);
        Image->LineTo(x2, y2);
    }
}

void TPlocha::KresliCiaru(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, bool Prych) {
    const int sx = Znamienko(X2 - X1), sy = Znamienko(Y2 - Y1);
    int32_t x = X1, y = Y1;
    const int d = Prych ? nahoda::Random(10) + 5 : 0;
    // Both coordinates step together until both have reached their targets, so a line whose
    // extents differ runs at 45 degrees and the shorter coordinate passes its target.
    while ((sx > 0 && x < X2) || (sx < 0 && x > X2) || (sy > 0 && y < Y2) || (sy < 0 && y > Y2)) {
        if (!BezCakania) Cakaj(d);
        Image->MoveTo(x, y);
        Image->LineTo(x + sx, y + sy);
        if (!BezCakania) Image->Prekresli();
        x += sx;
        y += sy;
    }
}

void TPlocha::KresliKruznicu(int32_t X, int32_t Y, int32_t R) {
    const int N = static_cast<int>(std::nearbyint(2 * std::numbers::pi * R));
    const int d = nahoda::Random(10) + 5;
    Image->PeroSirka = Image->PeroSirka + 1;
    // N + 1 dots: the last one falls on the first and closes the ring.
    for (int i = 2 * N / 3; i <= 2 * N / 3 + N; ++i) {
        if (!BezCakania) Cakaj(d);
        const double a = i == 0 ? 0.0 : 2 * std::numbers::pi / (static_cast<double>(N) / i);
        const int px = static_cast<int>(std::nearbyint(R * std::cos(a) + X));
        const int py = static_cast<int>(std::nearbyint(R * std::sin(a) + Y));
        Image->MoveTo(px, py);
        Image->LineTo(px, py);
        if (!BezCakania) Image->Prekresli();
    }
    Image->PeroSirka = Image->PeroSirka - 1;
}
