// The cost of one message: wrapping and unwrapping a move and a 1000-character chat, each with its two
// key derivations (passphrase cipher, then message cipher). The baseline is one key derivation alone.

#include "net/PrijemSprav.h"
#include "net/Sifra.h"

#include <benchmark/benchmark.h>

namespace {

// A read that took all that was queued, from a peer sending full segments of 1448 bytes.
const TKoniecCitania KONIEC_SEGMENTU{true, {1448, 0}, std::chrono::milliseconds(500)};

const std::string HESLO = "TestovacieHesloPreObalkuSprav0123456789PevnyVektorNaDroteabcdefg";

const std::string& Blob() {
    static const std::string blob = ZabalKluc(HESLO, NahodnyKluc());
    return blob;
}

std::string Chat() {
    std::string s = "/spr/";
    for (int i = 0; i < 1000; ++i) s += "\xC5\xBE"; // 1000 two-byte characters ("ž")
    return s;
}

void BM_KeyDerivation(benchmark::State& state) {
    for (auto _ : state) {
        TSifra s;
        s.InitStr(HESLO);
        benchmark::DoNotOptimize(s.Inicializovana());
    }
}
BENCHMARK(BM_KeyDerivation);

void BM_WrapMove(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ZabalSpravu(HESLO, Blob(), "/hra/12:34"));
}
BENCHMARK(BM_WrapMove);

void BM_UnwrapMove(benchmark::State& state) {
    const std::string wire = ZabalSpravu(HESLO, Blob(), "/hra/12:34");
    for (auto _ : state) benchmark::DoNotOptimize(RozbalSpravu(HESLO, Blob(), wire));
}
BENCHMARK(BM_UnwrapMove);

void BM_WrapChat1000(benchmark::State& state) {
    const std::string chat = Chat();
    for (auto _ : state) benchmark::DoNotOptimize(ZabalSpravu(HESLO, Blob(), chat));
}
BENCHMARK(BM_WrapChat1000);

void BM_UnwrapChat1000(benchmark::State& state) {
    const std::string wire = ZabalSpravu(HESLO, Blob(), Chat());
    for (auto _ : state) benchmark::DoNotOptimize(RozbalSpravu(HESLO, Blob(), wire));
}
BENCHMARK(BM_UnwrapChat1000);

// Cutting a read that holds a chat and a move into its two messages.
void BM_FrameChatAndMove(benchmark::State& state) {
    std::vector<std::string> znacky;
    for (const char* z : {"/nck/", "/odp/", "/hra/", "/spr/", "/###/"})
        znacky.push_back(ZabalSpravu(HESLO, Blob(), z));
    const std::string citanie = ZabalSpravu(HESLO, Blob(), Chat()) + ZabalSpravu(HESLO, Blob(), "/hra/12:34");
    const auto t = std::chrono::steady_clock::now();
    for (auto _ : state) {
        TPrijemSprav p;
        p.NastavZaciatky(znacky);
        p.Pridaj(citanie, t, KONIEC_SEGMENTU);
        benchmark::DoNotOptimize(p.Vyber(t));
        benchmark::DoNotOptimize(p.Vyber(t));
    }
}
BENCHMARK(BM_FrameChatAndMove);

} // namespace

BENCHMARK_MAIN();
