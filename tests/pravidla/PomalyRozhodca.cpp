/*
 * Answers whether X is forbidden on a cell by placing stones on the one shared board and taking
 * them off again. Zakazany puts X on the cell, gathers the four lines through it, and derives
 * fours and threes from the fives Patky finds one stone away. It calls itself to learn whether a
 * three's next stone is allowed.
 */
#include "PomalyRozhodca.h"

#include <algorithm>
#include <set>

TPomalyRozhodca::TLinia TPomalyRozhodca::Linia(int32_t X, int32_t Y, int32_t DX, int32_t DY) const {
    int32_t x = X, y = Y;
    while (NaPloche(x - DX, y - DY)) x -= DX, y -= DY;
    TLinia l;
    for (; NaPloche(x, y); x += DX, y += DY) {
        if (x == X && y == Y) l.Stred = l.X.size();
        l.X.push_back(x);
        l.Y.push_back(y);
    }
    return l;
}

// The length of the run of X through position I of the line (0 when I holds no X).
size_t TPomalyRozhodca::Beh(const TLinia& L, size_t I) const {
    if (Na(L.X[I], L.Y[I]) != 'X') return 0;
    size_t a = I, b = I;
    while (a > 0 && Na(L.X[a - 1], L.Y[a - 1]) == 'X') --a;
    while (b + 1 < L.X.size() && Na(L.X[b + 1], L.Y[b + 1]) == 'X') ++b;
    return b - a + 1;
}

std::vector<std::vector<size_t>> TPomalyRozhodca::Patky(const TLinia& L) const {
    std::vector<std::vector<size_t>> v;
    // The board is written to inside a const method, so calls on one object must not overlap.
    auto& ja = const_cast<TPomalyRozhodca&>(*this);
    for (size_t j = 0; j < L.X.size(); ++j) {
        if (Na(L.X[j], L.Y[j]) != '.') continue;
        ja.Na(L.X[j], L.Y[j]) = 'X';
        size_t a = j, b = j;
        while (a > 0 && Na(L.X[a - 1], L.Y[a - 1]) == 'X') --a;
        while (b + 1 < L.X.size() && Na(L.X[b + 1], L.Y[b + 1]) == 'X') ++b;
        if (b - a + 1 == 5 && a <= L.Stred && L.Stred <= b) {
            std::vector<size_t> kamene;
            // Leaving out the filled cell makes both ends of a straight four give the same list:
            // stones 3 to 6 result from filling 2 or 7.
            for (size_t k = a; k <= b; ++k)
                if (k != j) kamene.push_back(k);
            v.push_back(kamene);
        }
        ja.Na(L.X[j], L.Y[j]) = '.';
    }
    return v;
}

bool TPomalyRozhodca::Zakazany(int32_t X, int32_t Y) {
    if (Na(X, Y) != '.') return false;
    Na(X, Y) = 'X';
    static constexpr int32_t SMERY[4][2] = {{0, 1}, {1, 0}, {1, 1}, {1, -1}};
    std::vector<TLinia> linie;
    for (const auto& s : SMERY) linie.push_back(Linia(X, Y, s[0], s[1]));
    bool patka = false, dlhy = false;
    for (const TLinia& l : linie) {
        patka = patka || Beh(l, l.Stred) == 5;
        dlhy = dlhy || Beh(l, l.Stred) > 5;
    }
    bool vysledok = false;
    // A five on one line keeps the answer false, whatever the others hold.
    if (!patka) {
        if (dlhy) vysledok = true;
        size_t stvorky = 0, trojky = 0;
        for (const TLinia& l : linie) {
            const auto p = Patky(l);
            // Merges a straight four into one, yet keeps two fours of one line apart: stones 1, 3,
            // 4, 5, 7 give {1,3,4,5} and {3,4,5,7}.
            const std::set<std::vector<size_t>> rozne(p.begin(), p.end());
            stvorky += rozne.size();
            if (!rozne.empty()) continue;
            // A three: an allowed stone on an empty cell of the line makes a straight four through the
            // cell tested, one that two different cells each make five of.
            bool trojka = false;
            for (size_t j = 0; j < l.X.size() && !trojka; ++j) {
                if (Na(l.X[j], l.Y[j]) != '.') continue;
                Na(l.X[j], l.Y[j]) = 'X';
                const auto q = Patky(l);
                bool rovna = false;
                for (size_t a = 0; a < q.size(); ++a)
                    for (size_t b = a + 1; b < q.size(); ++b) rovna = rovna || q[a] == q[b];
                // Must precede the recursive call, which returns false for a taken cell. The stone
                // at (X, Y) stays, so each deeper call has fewer empty cells and the recursion
                // ends.
                Na(l.X[j], l.Y[j]) = '.';
                trojka = rovna && !Zakazany(l.X[j], l.Y[j]);
            }
            trojky += trojka;
        }
        vysledok = vysledok || stvorky >= 2 || trojky >= 2;
    }
    Na(X, Y) = '.';
    return vysledok;
}
