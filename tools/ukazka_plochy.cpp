// Draws sample boards for looking at the artwork: every background (and the plain grid) with a few
// hand-drawn symbols, a struck-through five and the menu's picture buttons laid over it, plus a
// sheet of all button pictures. Writes PNG files into the directory given (default: the current
// one):
//   QT_QPA_PLATFORM=offscreen build/tools/trelun_ukazka_plochy /tmp/ukazka

#include "base/Nahoda.h"
#include "render/Obrazky.h"
#include "render/TPlatno.h"
#include "render/TPlocha.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <cstdio>
#include <string>

namespace {

struct Tlacidlo {
    const char* meno;
    int x, y;
};

// The menu as it stands outside a game, over a board of 30 x 23 cells.
const Tlacidlo MENU[] = {{"jeden_hrac", 16, 12},   {"dvaja_hraci", 160, 12}, {"sietova_hra", 320, 12},
                         {"nastavenia", 248, 414}, {"o_hre", 392, 414},      {"koniec", 480, 414}};

QImage Plocha(int pozadie, bool nad) {
    TPlatno platno(720, 552);
    TPlocha plocha(0xFF0000, 0x0000FF, 0x00FFFF, &platno);
    plocha.VelkostX = 30;
    plocha.VelkostY = 23;
    plocha.VelkostStvorca = 24;
    plocha.NastavenieAnimacie = false;
    if (pozadie == 0)
        plocha.VykresliMriezku();
    else
        plocha.VykresliPozadie(static_cast<uint8_t>(pozadie));
    nahoda::Nasej(5);
    for (int i = 0; i < 5; ++i) plocha.Kresli(static_cast<uint8_t>(8 + i), static_cast<uint8_t>(6 + i), true);
    const int o[][2] = {{9, 6}, {10, 7}, {12, 8}, {13, 9}, {7, 11}, {14, 12}, {8, 7}};
    for (auto [x, y] : o) plocha.Kresli(static_cast<uint8_t>(x), static_cast<uint8_t>(y), false);
    const int x[][2] = {{15, 8}, {16, 10}, {11, 12}};
    for (auto [a, b] : x) plocha.Kresli(static_cast<uint8_t>(a), static_cast<uint8_t>(b), true);
    plocha.Preskrtni(8, 6, 12, 10);
    for (const Tlacidlo& t : MENU) {
        const bool hover = nad && std::string(t.meno) == "dvaja_hraci";
        platno.Draw(t.x, t.y, obrazky::Nacitaj(std::string(t.meno) + (hover ? "_nad" : "")));
    }
    return platno.Obraz;
}

QImage Harok() {
    const char* mena[] = {"jeden_hrac", "dvaja_hraci", "sietova_hra", "nastavenia",  "o_hre",      "koniec",
                          "chat",       "odpojit_sa",  "spustit_hru", "nova_plocha", "skoncit_hru"};
    QImage harok(2 * 154 + 76, 11 * 36 + 4, QImage::Format_RGB32);
    harok.fill(QColor(251, 249, 241));
    QPainter p(&harok);
    int y = 4;
    for (const char* meno : mena) {
        p.drawImage(4, y, obrazky::Nacitaj(meno));
        p.drawImage(158, y, obrazky::Nacitaj(std::string(meno) + "_nad"));
        y += 36;
    }
    p.drawPixmap(harok.width() - 68, 4, obrazky::Ikona().pixmap(64));
    return harok;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplikacia(argc, argv);
    InicializujObrazky();
    const QDir kam(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    bool ok = true;
    for (int i = 0; i <= 9; ++i)
        ok &= Plocha(i, i % 2 == 1).save(kam.filePath(QStringLiteral("plocha%1.png").arg(i)));
    ok &= Harok().save(kam.filePath(QStringLiteral("tlacidla.png")));
    std::printf("%s\n", ok ? "written" : "cannot write");
    return ok ? 0 : 1;
}
