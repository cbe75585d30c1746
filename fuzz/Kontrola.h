#pragma once
// A check inside a fuzz target. A failure names the condition and aborts: libFuzzer reports that as
// a crash and keeps the input, and the replay test of the corpus fails.

#include <cstdio>
#include <cstdlib>

[[noreturn]] inline void ZlyhalaKontrola(const char* Podmienka, const char* Subor, int Riadok) {
    std::fprintf(stderr, "%s:%d: check failed: %s\n", Subor, Riadok, Podmienka);
    std::abort();
}

// A macro only to name the failed condition in the message.
#define KONTROLA(podmienka)                                                                                  \
    do {                                                                                                     \
        if (!(podmienka)) ZlyhalaKontrola(#podmienka, __FILE__, __LINE__);                                   \
    } while (0)
