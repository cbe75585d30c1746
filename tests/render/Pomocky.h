#pragma once
// Helpers of the render tests: reading back what a surface holds.

#include "render/TPlatno.h"

#include <QRect>
#include <vector>

// The pixels that differ from `pozadie`.
inline std::vector<QPoint> Namalovane(const TPlatno& platno, TFarba pozadie = RGB(255, 255, 255)) {
    std::vector<QPoint> body;
    for (int y = 0; y < platno.Vyska(); ++y)
        for (int x = 0; x < platno.Sirka(); ++x)
            if (platno.Pixel(x, y) != pozadie) body.emplace_back(x, y);
    return body;
}

inline QRect Ohranicenie(const std::vector<QPoint>& body) {
    QRect r;
    for (const QPoint& b : body) r |= QRect(b, QSize(1, 1));
    return r;
}

// Records every synchronous repaint the surface asks for.
struct Prekreslenia {
    explicit Prekreslenia(TPlatno& platno) {
        platno.Prekresli(); // what was there before is not the test's
        platno.PriPrekresleni = [this](const QRect& r) { Oblasti.push_back(r); };
    }
    std::vector<QRect> Oblasti;
};
