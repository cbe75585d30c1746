#pragma once
// The program's one pseudo-random generator: the drawing wobble and the animation delays draw from it.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace nahoda {
// A uniformly distributed integer 0 .. rozsah - 1 (0 when rozsah <= 1). Seeds itself from the
// millisecond tick counter on first use unless Nasej came first.
int32_t Random(int32_t rozsah);
// Seeds the generator; tests use it to make drawing repeatable.
void Nasej(uint32_t semienko);

// While alive, every value Random gives on this thread is also appended to Hodnoty, in order. The
// generator gives what it would have given anyway: recording changes nothing that is drawn.
class TNahravka {
  public:
    explicit TNahravka(std::vector<int32_t>& Hodnoty);
    ~TNahravka();
    TNahravka(const TNahravka&) = delete;
    TNahravka& operator=(const TNahravka&) = delete;

  private:
    std::vector<int32_t>& Ciel;
    TNahravka* Predosla;
    friend int32_t Random(int32_t);
};

// While alive, Random on this thread gives the recorded values in order instead of drawing, so a
// drawing made again asks for and gets exactly what it got the first time. A value that is missing or
// outside the range asked for (a damaged record) is drawn from the generator instead.
class TPrehravka {
  public:
    explicit TPrehravka(const std::vector<int32_t>& Hodnoty);
    ~TPrehravka();
    TPrehravka(const TPrehravka&) = delete;
    TPrehravka& operator=(const TPrehravka&) = delete;
    // Every value asked for came from the record and every recorded value was asked for.
    bool Presna() const { return !Odbocila && Dalsia == Zdroj.size(); }

  private:
    const std::vector<int32_t>& Zdroj;
    size_t Dalsia = 0;
    bool Odbocila = false;
    TPrehravka* Predosla;
    friend int32_t Random(int32_t);
};
} // namespace nahoda
