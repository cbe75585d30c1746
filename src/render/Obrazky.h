#pragma once
// The store of pictures built into the program: 31 named PNG pictures (nine board backgrounds and
// eleven pairs of button pictures), filled once at start-up before any window exists, and the
// program's icon.

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QSize>
#include <optional>
#include <string>
#include <vector>

// Fills the store from the resources compiled into the program. The entry point calls it once,
// before any window is created; later calls change nothing, and a lookup in a store not yet
// filled fills it.
void InicializujObrazky();

namespace obrazky {

struct TZaznam {
    std::string Meno;  // lower case, e.g. "pozadie3" or "koniec_nad"
    std::string Typ;   // "PNG": selects the decoder
    QByteArray Data;   // the complete bytes of the file
    QByteArray Data2x; // the same picture drawn twice as fine, for screens of device pixel ratio 2
};

// The entries in the order they were registered.
const std::vector<TZaznam>& Zaznamy();

// The entry of that name; a name not in the store throws std::out_of_range.
const TZaznam& Najdi(const std::string& meno);

// The picture of that name (alpha kept), decoded the first time it is asked for and kept for the
// rest of the run. A name not in the store throws std::out_of_range, data that does not decode
// std::runtime_error (and is tried again the next time). For a device pixel ratio `pomer` of 2 or
// more it is the picture drawn twice as fine, with its device pixel ratio 2: the same size in pixels.
QImage Nacitaj(const std::string& meno, int pomer = 1);

// The names of the pictures decoded so far, at either resolution, in the store's order.
std::vector<std::string> Dekodovane();

// The size of the picture of that name in pixels, read from its header without decoding it; throws
// as Nacitaj.
QSize Velkost(const std::string& meno);

// A PNG decoded as Qt's reader decodes it (ARGB32 with alpha, RGB32 without), or a null picture
// when the data is not a whole PNG.
QImage DekodujPng(const QByteArray& data);

// The size a PNG's header gives (its first chunk, IHDR), or nullopt when the data does not begin
// with a PNG signature and a whole header of a non-empty picture.
std::optional<QSize> VelkostPng(const QByteArray& data);

// The sizes the program's icon is drawn at, in pixels.
inline constexpr int VELKOSTI_IKONY[] = {16, 24, 32, 48, 64, 96, 128, 256};

// The largest size of the icon a window offers: 64 pixels twice as fine. The larger pictures are for
// the desktop's menus, which take them from the installed icon theme.
inline constexpr int NAJVACSIA_IKONA_OKNA = 128;

// The program's icon, a hand-drawn X and O, with a picture drawn for each size; each is decoded when
// first asked for.
QIcon Ikona();

} // namespace obrazky
