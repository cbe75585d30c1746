#pragma once
// Fitting the leaves' weights to the outcomes of games: each example is a quiet position's counts
// (Hodnotenie.h, ZnakyListka) and what came of the game for the side to move (1 won, 0 lost, 0.5
// drawn). The evaluation w . x is turned into an expected score by the logistic curve
// 1 / (1 + exp(-K w . x)); the fit minimises the mean squared difference from the outcomes, first
// over K with the weights held (so that the weights keep their scale), then over the free weights by
// gradient descent with per-weight steps (Adam) proportional to each weight's size.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ladenie {

template <size_t N>
struct TPriklad {
    std::array<int32_t, N> Znaky;
    double Vysledok = 0.5;
};

inline double Sigmoida(double x) {
    return 1.0 / (1.0 + std::exp(-x));
}

template <size_t N>
double Hodnota(const std::array<int32_t, N>& Znaky, const std::vector<double>& Vahy) {
    double h = 0;
    for (size_t i = 0; i < N; ++i) h += Vahy[i] * Znaky[i];
    return h;
}

// The mean squared difference between the expected scores and the outcomes.
template <size_t N>
double Chyba(const std::vector<TPriklad<N>>& Data, const std::vector<double>& Vahy, double K) {
    double e = 0;
    for (const TPriklad<N>& p : Data) {
        const double d = Sigmoida(K * Hodnota(p.Znaky, Vahy)) - p.Vysledok;
        e += d * d;
    }
    return Data.empty() ? 0 : e / static_cast<double>(Data.size());
}

// The K that fits the weights best, searched on a logarithmic scale between Od and Do.
template <size_t N>
double NajdiK(const std::vector<TPriklad<N>>& Data, const std::vector<double>& Vahy, double Od = 1e-6,
              double Do = 10) {
    double a = std::log(Od), b = std::log(Do);
    const double zlaty = (std::sqrt(5.0) - 1) / 2;
    double c = b - zlaty * (b - a), d = a + zlaty * (b - a);
    double fc = Chyba(Data, Vahy, std::exp(c)), fd = Chyba(Data, Vahy, std::exp(d));
    for (int32_t k = 0; k < 100; ++k) {
        if (fc < fd) {
            b = d, d = c, fd = fc;
            c = b - zlaty * (b - a);
            fc = Chyba(Data, Vahy, std::exp(c));
        } else {
            a = c, c = d, fc = fd;
            d = a + zlaty * (b - a);
            fd = Chyba(Data, Vahy, std::exp(d));
        }
    }
    return std::exp((a + b) / 2);
}

struct TNastavenieFitu {
    int32_t Krokov = 2000;
    double Rychlost = 0.02; // a weight's first steps are about this share of its size
    double NajmensiaVelkost = 4; // the size of a weight that starts at 0 or near it
};

// The free weights (Volne[i]) fitted from Vahy for the given K; the others stay. Deterministic.
template <size_t N>
std::vector<double> Prisposob(const std::vector<TPriklad<N>>& Data, std::vector<double> Vahy,
                              const std::vector<bool>& Volne, double K, const TNastavenieFitu& Nastavenie = {}) {
    std::vector<double> velkost(N), m(N, 0), v(N, 0), g(N);
    for (size_t i = 0; i < N; ++i) velkost[i] = std::max(std::abs(Vahy[i]), Nastavenie.NajmensiaVelkost);
    constexpr double B1 = 0.9, B2 = 0.999, EPS = 1e-12;
    const double n = static_cast<double>(std::max<size_t>(1, Data.size()));
    for (int32_t krok = 1; krok <= Nastavenie.Krokov; ++krok) {
        std::fill(g.begin(), g.end(), 0.0);
        for (const TPriklad<N>& p : Data) {
            const double s = Sigmoida(K * Hodnota(p.Znaky, Vahy));
            const double f = 2 * (s - p.Vysledok) * s * (1 - s) * K / n;
            for (size_t i = 0; i < N; ++i) g[i] += f * p.Znaky[i];
        }
        // The steps shrink towards the end (a cosine), so the weights settle instead of circling.
        const double rychlost =
            Nastavenie.Rychlost * 0.5 * (1 + std::cos(M_PI * (krok - 1) / static_cast<double>(Nastavenie.Krokov)));
        for (size_t i = 0; i < N; ++i) {
            if (!Volne[i]) continue;
            m[i] = B1 * m[i] + (1 - B1) * g[i];
            v[i] = B2 * v[i] + (1 - B2) * g[i] * g[i];
            const double mh = m[i] / (1 - std::pow(B1, krok)), vh = v[i] / (1 - std::pow(B2, krok));
            Vahy[i] -= rychlost * velkost[i] * mh / (std::sqrt(vh) + EPS);
        }
    }
    return Vahy;
}

} // namespace ladenie
