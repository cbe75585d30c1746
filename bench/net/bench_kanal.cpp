// The private channel's costs, each beside its baseline in the same run:
//   - deriving the code's key (Argon2id, 64 MiB), against one key derivation of the public envelope;
//   - the whole private set-up (connect, derivation on both sides, TLS handshake, the key blob inside),
//     against the public set-up (connect, the key blob);
//   - a move's latency, from the sender's write to the receiver's Prijat handing it out, private
//     against public, both over loopback between two linked connections.

#include "Pomocky.h"
#include "net/Kanal.h"
#include "net/KodHry.h"
#include "net/SietUnit.h"
#include "net/Sifra.h"

#include <benchmark/benchmark.h>

#include <thread>

namespace {

using namespace pomocky;

void BM_KeyDerivationOfThePublicEnvelope(benchmark::State& state) {
    for (auto _ : state) {
        TSifra s;
        s.InitStr(Sukromna_Sifra);
        benchmark::DoNotOptimize(s.Inicializovana());
    }
}
BENCHMARK(BM_KeyDerivationOfThePublicEnvelope);

void BM_KeyDerivationOfTheCode(benchmark::State& state) {
    const std::string kod = NovyKod();
    for (auto _ : state) {
        TKlucKodu k;
        benchmark::DoNotOptimize(NovyKlucKodu(kod, k));
    }
}
BENCHMARK(BM_KeyDerivationOfTheCode)->Unit(benchmark::kMillisecond)->UseRealTime();

// A server on a free port and a client linked to it, the key blob taken; with a code, privately.
struct TDvojica {
    std::unique_ptr<TPripojenie> Server, Klient;
    bool Spoj(bool Sukromne) {
        const std::string port = VolnyPort();
        const std::string kod = Sukromne ? NovyKod() : "";
        Server = TPripojenie::Create(true, "Server", "S", port, "127.0.0.1");
        if (Sukromne) Server->NastavKod(kod);
        Server->Start();
        // The worker binds in its own time: a refused connect is tried again.
        for (int pokus = 0; pokus < 100; ++pokus) {
            Klient = TPripojenie::Create(true, "Klient", "K", port, "127.0.0.1");
            if (Sukromne) Klient->NastavKod(kod);
            Klient->Start();
            if (!CakajNa([&] { return Klient->FSpojenie || Klient->FStav.Prazdny(); }, 20s)) return false;
            if (Klient->FSpojenie) break;
            std::this_thread::sleep_for(2ms);
        }
        return CakajNa([&] { return Server->FSpojenie && Klient->FSpojenie; }, 20s) &&
               CakajNa([&] { return Klient->MozeCitat(1) && Klient->Prijat().empty() && !Klient->FVerejna_Sifra.empty(); }, 10s) &&
               DalsiaSprava(*Server, 10s) == "/nck/K" && DalsiaSprava(*Klient, 10s) == "/nck/S";
    }
};

void SetUp(benchmark::State& state, bool Sukromne) {
    for (auto _ : state) {
        TDvojica d;
        if (!d.Spoj(Sukromne)) state.SkipWithError("no link");
    }
}
void BM_SetUpPublic(benchmark::State& state) { SetUp(state, false); }
void BM_SetUpPrivate(benchmark::State& state) { SetUp(state, true); }
BENCHMARK(BM_SetUpPublic)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_SetUpPrivate)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

void Tah(benchmark::State& state, bool Sukromne) {
    TDvojica d;
    if (!d.Spoj(Sukromne)) {
        state.SkipWithError("no link");
        return;
    }
    for (auto _ : state) {
        d.Klient->OdosliHra("12:34");
        std::string s;
        while (s.empty())
            if (d.Server->MozeCitat(1000)) s = d.Server->Prijat();
        benchmark::DoNotOptimize(s);
    }
}
void BM_MovePublic(benchmark::State& state) { Tah(state, false); }
void BM_MovePrivate(benchmark::State& state) { Tah(state, true); }
BENCHMARK(BM_MovePublic)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_MovePrivate)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
