// The receive step, bytes in → messages out, for a single move (unpadded), two moves in one write and
// a 1000-character chat. Three figures per case:
//   BM_Rozbal     the baseline: unwrapping the same messages, two key derivations and the cipher each;
//   BM_Buffer     cutting the bytes into messages in the receive buffer, then unwrapping them;
//   BM_KrokPrijmu the whole step of the window over loopback: a peer writes the bytes, the connection
//                 reads what is queued, cuts, unwraps and filters until every message is out.

#include "../../tests/net/Pomocky.h"
#include "net/PrijemSprav.h"
#include "net/SietUnit.h"
#include "net/Sifra.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

// A read that took all that was queued, from a peer sending full segments of 1448 bytes.
const TKoniecCitania KONIEC_SEGMENTU{true, {1448, 0}, std::chrono::milliseconds(500)};

using namespace pomocky;

std::string Chat() {
    std::string s = "/spr/";
    for (int i = 0; i < 1000; ++i) s += "\xC5\xBE"; // 1000 two-byte characters ("ž")
    return s;
}

const std::vector<std::vector<std::string>>& Pripady() {
    static const std::vector<std::vector<std::string>> pripady = {
        {"/hra/12:3"}, {"/hra/1:1", "/hra/12:3"}, {Chat()}};
    return pripady;
}

// A server connection linked to a peer that writes raw bytes, set up once for every benchmark.
struct TSpojenie {
    std::unique_ptr<TPripojenie> server;
    TSurovySoket peer;
    std::string blob;

    TSpojenie() {
        const std::string port = VolnyPort();
        server = TPripojenie::Create(false, "Server", "Server", port, "127.0.0.1");
        if (!CakajNa([&] { return peer.Pripoj(port); }, 2s)) throw std::runtime_error("no link");
        blob = peer.Citaj(DLZKA_VEREJNEJ_SIFRY, 2s);
        if (!CakajNa([&] { return server->FSpojenie.load(); }, 2s)) throw std::runtime_error("no link");
    }
    std::string Drot(const std::vector<std::string>& Spravy) const {
        std::string spolu;
        for (const auto& s : Spravy) spolu += ZabalSpravu(Sukromna_Sifra, blob, s);
        return spolu;
    }
};

TSpojenie& Spojenie() {
    static TSpojenie spojenie;
    return spojenie;
}

// The wire text of the five bare tags, which the buffer recognises messages by.
std::vector<std::string> ZnackySpojenia() {
    std::vector<std::string> znacky;
    for (std::string_view z : {TPripojenie::CNick, TPripojenie::COdpoj, TPripojenie::CHra,
                               TPripojenie::CSprava, TPripojenie::CPisem})
        znacky.push_back(ZabalSpravu(Sukromna_Sifra, Spojenie().blob, z));
    return znacky;
}

void BM_Rozbal(benchmark::State& state) {
    const auto& spravy = Pripady()[static_cast<size_t>(state.range(0))];
    std::vector<std::string> drot;
    for (const auto& s : spravy) drot.push_back(Spojenie().Drot({s}));
    for (auto _ : state)
        for (const auto& d : drot) benchmark::DoNotOptimize(RozbalSpravu(Sukromna_Sifra, Spojenie().blob, d));
}

void BM_Buffer(benchmark::State& state) {
    const auto& spravy = Pripady()[static_cast<size_t>(state.range(0))];
    const std::string drot = Spojenie().Drot(spravy);
    TPrijemSprav prijem;
    prijem.NastavZaciatky(ZnackySpojenia());
    const auto t = std::chrono::steady_clock::now();
    for (auto _ : state) {
        prijem.Pridaj(drot, t, KONIEC_SEGMENTU);
        for (size_t i = 0; i < spravy.size(); ++i)
            benchmark::DoNotOptimize(RozbalSpravu(Sukromna_Sifra, Spojenie().blob, prijem.Vyber(t)));
    }
}

void BM_KrokPrijmu(benchmark::State& state) {
    const auto& spravy = Pripady()[static_cast<size_t>(state.range(0))];
    TSpojenie& s = Spojenie();
    const std::string drot = s.Drot(spravy);
    for (auto _ : state) {
        s.peer.Posli(drot);
        for (size_t n = 0; n < spravy.size();) {
            if (!s.server->MozeCitat(1000)) {
                state.SkipWithError("nothing arrived");
                return;
            }
            n += !s.server->Prijat().empty();
        }
    }
}

// A flooding peer's garbage: 64 KB of random bytes, none a message, through the receive buffer,
// against the least any buffer does with them (append and drop).
void BM_SmetiZaklad(benchmark::State& state) {
    const std::string smeti = NahodneBajty(65536);
    std::string text;
    for (auto _ : state) {
        text.append(smeti);
        benchmark::DoNotOptimize(text.data());
        text.erase(0, text.size());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 65536);
}

void BM_Smeti(benchmark::State& state) {
    const std::string smeti = NahodneBajty(65536);
    TPrijemSprav prijem;
    prijem.NastavZaciatky(ZnackySpojenia());
    const auto t = std::chrono::steady_clock::now();
    for (auto _ : state) {
        prijem.Pridaj(smeti, t, KONIEC_SEGMENTU);
        benchmark::DoNotOptimize(prijem.Velkost());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 65536);
}

BENCHMARK(BM_SmetiZaklad);
BENCHMARK(BM_Smeti);

// 0: one unpadded move, 1: two moves in one write, 2: a 1000-character chat.
BENCHMARK(BM_Rozbal)->DenseRange(0, 2);
BENCHMARK(BM_Buffer)->DenseRange(0, 2);
BENCHMARK(BM_KrokPrijmu)->DenseRange(0, 2);

} // namespace

BENCHMARK_MAIN();
