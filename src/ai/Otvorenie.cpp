/*
 * Chooses opening stones and sides from the static evaluation alone, without a tree search. Trial
 * stones go on a TDoska built from the position, so the caller's position stays as it was. Both
 * choices of side read X's standing from PreX, while the stone pickers keep the set whose
 * evaluation lies closest to zero.
 */
#include "ai/Otvorenie.h"

#include "ai/Doska.h"
#include "ai/Hodnotenie.h"

#include <cstdlib>
#include <limits>

namespace otvorenie {

// The evaluation is taken for O, the side to move, and negated: -80 for O reads as 80 for X.
int32_t PreX(const TPozicia& Pozicia) {
    const TDoska D(Pozicia);
    return -Ohodnot(D, false);
}

std::array<POINT, 3> TriKamene(const TPozicia& Pozicia) {
    TDoska D(Pozicia);
    const POINT s{Pozicia.VelX / 2, Pozicia.VelY / 2};
    std::array<POINT, 3> najlepsie{s, {s.X + 1, s.Y}, {s.X, s.Y + 1}};
    int64_t najmenej = std::numeric_limits<int64_t>::max();
    // O beside the first X, the second X within two cells: the shapes openings are made of.
    for (int32_t ox = -1; ox <= 1; ++ox)
        for (int32_t oy = -1; oy <= 1; ++oy)
            for (int32_t xx = -2; xx <= 2; ++xx)
                for (int32_t xy = -2; xy <= 2; ++xy) {
                    const POINT o{s.X + ox, s.Y + oy}, x{s.X + xx, s.Y + xy};
                    if ((ox == 0 && oy == 0) || (xx == 0 && xy == 0) || (xx == ox && xy == oy)) continue;
                    if (!Pozicia.NaPloche(o.X, o.Y) || !Pozicia.NaPloche(x.X, x.Y)) continue;
                    D.Poloz(D.Index(s.X, s.Y), true);
                    D.Poloz(D.Index(o.X, o.Y), false);
                    D.Poloz(D.Index(x.X, x.Y), true);
                    const int64_t h = std::llabs(Ohodnot(D, false));
                    // All three trial stones come off again, so the next shape starts from the
                    // same board.
                    for (int i = 0; i < 3; ++i) D.Zober();
                    if (h < najmenej) {
                        najmenej = h;
                        najlepsie = {s, o, x};
                    }
                }
    return najlepsie;
}

TVolba PrvaVolba(const TPozicia& Pozicia) {
    const int32_t h = PreX(Pozicia);
    // The bound itself is not plain yet: 61 takes X, -61 takes O, 60 places two more.
    if (h > JASNA_VYHODA) return TVolba::HratX;
    if (h < -JASNA_VYHODA) return TVolba::HratO;
    return TVolba::DalsieDva;
}

std::array<POINT, 2> DvaKamene(const TPozicia& Pozicia) {
    TDoska D(Pozicia);
    std::array<POINT, 2> najlepsie{};
    int64_t najmenej = std::numeric_limits<int64_t>::max();
    const std::vector<int16_t> prve(D.Kandidati().begin(), D.Kandidati().end());
    for (int16_t o : prve) {
        D.Poloz(o, false);
        // Read anew with O down, since the candidates follow the stones; the copy keeps the loop
        // steady while Poloz and Zober change the board.
        const std::vector<int16_t> druhe(D.Kandidati().begin(), D.Kandidati().end());
        for (int16_t x : druhe) {
            D.Poloz(x, true);
            const int64_t h = std::llabs(Ohodnot(D, false));
            D.Zober();
            // Ties go to the lower cell numbers, so the same position draws the same stones.
            if (h < najmenej) {
                najmenej = h;
                najlepsie = {D.Bod(o), D.Bod(x)};
            }
        }
        D.Zober();
    }
    return najlepsie;
}

// No third option remains, so there is no margin: an exact 0 gives O.
bool DruhaVolba(const TPozicia& Pozicia) {
    return PreX(Pozicia) > 0;
}

} // namespace otvorenie
