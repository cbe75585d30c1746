#pragma once
// The time control of a search: a node budget, a deadline and a cancel flag, checked cheaply at every
// node. A node budget alone never reads the clock's verdict, so a budgeted search is deterministic.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>

namespace stary {

struct TLimitHladania {
    std::chrono::steady_clock::time_point Koniec = std::chrono::steady_clock::time_point::max();
    uint64_t MaxUzlov = 0; // 0: no node budget. Tests use budgets: deterministic.
};

class TStrazca {
  public:
    using THodiny = std::chrono::steady_clock;

    TStrazca(const TLimitHladania& Limit, const std::atomic<bool>* Zrus)
        : Zaciatok(THodiny::now()), Koniec(SVyhradou(Zaciatok, Limit.Koniec)), MaxUzlov(Limit.MaxUzlov), Zrus(Zrus) {}

    // Counts a node; true once the search must stop (and from then on).
    bool Uzol() {
        ++Uzly;
        if (MaxUzlov != 0 && Uzly >= MaxUzlov) Stop = true;
        // The clock and the flag every 64 nodes: a node costs about a microsecond or a few, so a cancel
        // or a deadline is seen within a fraction of a millisecond of processor time, and reading the
        // clock (tens of nanoseconds) stays a small part of the work.
        if ((Uzly & 63) == 0) Skontroluj();
        return Stop;
    }
    bool Zastavene() const { return Stop; }
    uint64_t PocetUzlov() const { return Uzly; }
    uint64_t ZostavaUzlov() const { return MaxUzlov == 0 ? UINT64_MAX : MaxUzlov - std::min(Uzly, MaxUzlov); }
    THodiny::time_point Start() const { return Zaciatok; }
    THodiny::time_point Termin() const { return Koniec; }
    // The point `Podiel` of the way from the start to the deadline (the deadline itself when none).
    THodiny::time_point Cast(double Podiel) const {
        if (Koniec == THodiny::time_point::max()) return Koniec;
        if (Koniec <= Zaciatok) return Zaciatok;
        return Zaciatok + std::chrono::duration_cast<THodiny::duration>((Koniec - Zaciatok) * Podiel);
    }
    void Skontroluj() {
        if ((Zrus != nullptr && Zrus->load(std::memory_order_relaxed)) ||
            (Koniec != THodiny::time_point::max() && THodiny::now() >= Koniec))
            Stop = true;
    }

  private:
    // The search stops a little before the caller's deadline (a twentieth of the time, at most 20 ms),
    // so that the answer is back by it even when the thread loses the processor for a moment.
    static THodiny::time_point SVyhradou(THodiny::time_point Zaciatok, THodiny::time_point Koniec) {
        if (Koniec == THodiny::time_point::max() || Koniec <= Zaciatok) return Koniec;
        const THodiny::duration vyhrada = std::min<THodiny::duration>((Koniec - Zaciatok) / 20, std::chrono::milliseconds(20));
        return Koniec - vyhrada;
    }

    THodiny::time_point Zaciatok;
    THodiny::time_point Koniec;
    uint64_t MaxUzlov;
    const std::atomic<bool>* Zrus;
    uint64_t Uzly = 0;
    bool Stop = false;
};

} // namespace stary
