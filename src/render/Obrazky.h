#pragma once
// The store of pictures built into the program: 31 named PNG pictures (nine board backgrounds and
// eleven pairs of button pictures), filled once at start-up before any window exists, and the
// program's icon.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <string>
#include <vector>

// Fills the store from the resources compiled into the program. The entry point calls it once,
// before any window is created; later calls change nothing, and a lookup in a store not yet
// filled fills it.
void InicializujObrazky();

namespace obrazky {

struct TZaznam {
    std::string Meno; // lower case, e.g. "pozadie3" or "koniec_nad"
    std::string Typ;  // "PNG": selects the decoder
    QByteArray Data;  // the complete bytes of the file
};

// The entries in the order they were registered.
const std::vector<TZaznam>& Zaznamy();

// The entry of that name; a name not in the store throws std::out_of_range.
const TZaznam& Najdi(const std::string& meno);

// The picture of that name (alpha kept), decoded the first time it is asked for and kept for the
// rest of the run. A name not in the store throws std::out_of_range, data that does not decode
// std::runtime_error (and is tried again the next time).
QImage Nacitaj(const std::string& meno);

// The names of the pictures decoded so far, in the store's order.
std::vector<std::string> Dekodovane();

// The size of the picture of that name, read from its header without decoding it; throws as Nacitaj.
QSize Velkost(const std::string& meno);

// The program's icon: a small hand-drawn X and O.
QImage Ikona();

} // namespace obrazky
