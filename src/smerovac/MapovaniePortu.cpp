#include "smerovac/MapovaniePortu.h"

#include "smerovac/Adresy.h"
#include "smerovac/NatPmp.h"

#include <algorithm>
#include <arpa/inet.h>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <miniupnpc/miniupnpc.h>
#include <miniupnpc/upnpcommands.h>
#include <mutex>
#include <natpmp.h>
#include <optional>
#include <sys/eventfd.h>
#include <system_error>
#include <thread>
#include <unistd.h>

using Hodiny = std::chrono::steady_clock;
using std::chrono::milliseconds;

struct TMapovaniePortu::TSpolocne {
    // Without a router to ask, nothing waits for its answers: no descriptor then.
    explicit TSpolocne(bool PytatSa) : Zrusenie(PytatSa ? eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK) : -1) {}
    ~TSpolocne() {
        if (Zrusenie >= 0) close(Zrusenie);
    }
    TSpolocne(const TSpolocne&) = delete;
    TSpolocne& operator=(const TSpolocne&) = delete;

    mutable std::mutex M;
    std::condition_variable Cv;
    bool Koniec = false;
    // The router may hold a mapping of this worker's: one was asked for and is not yet removed.
    bool Drzi = false;
    // Among the workers that a program waits for as it ends: while it runs, !Koniec || Drzi.
    bool Pocitany = true;
    TStavMapovania Stav;
    // Readable once Koniec is set, so that a wait for the router's answer ends at once.
    const int Zrusenie;
};

namespace {

// Workers that a program ending waits for: those whose object lives, and released ones that may still
// hold a mapping at the router. A released one that has asked for nothing is not waited for: it
// checks the release before every request that could add a mapping, and asks for none after it.
struct TBeziace {
    std::mutex M;
    std::condition_variable Cv;
    int Pocet = 0;
};
// Never destroyed: a worker may still end while the program's statics are being destroyed.
TBeziace& Beziace() {
    static TBeziace* b = new TBeziace;
    return *b;
}

// S.M held. Bezi: the worker has not ended.
void Prepocitaj(TMapovaniePortu::TSpolocne& S, bool Bezi) {
    const bool pocitany = Bezi && (!S.Koniec || S.Drzi);
    if (pocitany == S.Pocitany) return;
    S.Pocitany = pocitany;
    std::lock_guard z(Beziace().M);
    Beziace().Pocet += pocitany ? 1 : -1;
    Beziace().Cv.notify_all();
}

// ConflictInMappingEntry: the router holds this external port for someone else.
constexpr int UPNP_KONFLIKT = 718;
// External ports tried when the one asked for is another machine's.
constexpr int UPNP_POKUSY = 8;
constexpr const char* POPIS = "Trelun";
// libminiupnpc waits for a slow router's connect with select, which cannot take a descriptor of 1024
// or more (the program would be stopped): it is called only while a new descriptor stays well below.
constexpr int UPNP_NAJVYSSI_DESKRIPTOR = 960;
// A mapping request of the search gets at least this long, however long the search took before it.
constexpr milliseconds NATPMP_NAJMENEJ{500};

std::string Cislo(unsigned n) {
    return std::to_string(n);
}

bool VerejnaAdresa(const std::string& Text) {
    in_addr a{};
    return inet_pton(AF_INET, Text.c_str(), &a) == 1 && !adresy::Neverejna(ntohl(a.s_addr));
}

std::uint16_t DalsiPort(std::uint16_t Port, int Krok) {
    // Stays among the ports a player may type (1024 to 65535).
    return static_cast<std::uint16_t>(1024 + (Port - 1024 + Krok) % (65536 - 1024));
}

bool UpnpMozno() {
    // The lowest free descriptor: the one the library's next socket gets.
    const int d = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (d < 0) return false;
    close(d);
    return d < UPNP_NAJVYSSI_DESKRIPTOR;
}

// What this side holds at the router.
struct TMapa {
    std::string Sposob;
    std::string Adresa;
    std::uint16_t Port = 0;
    Hodiny::time_point Obnovit;
};

// The worker's view of its object: whether it was released, and the promise to remove what it asks for.
class TPraca {
  public:
    explicit TPraca(TMapovaniePortu::TSpolocne& S) : FS(S) {}
    bool Zrusene() const {
        std::lock_guard z(FS.M);
        return FS.Koniec;
    }
    // Before a request that may add a mapping: false once released, and nothing may be asked then.
    bool SmiemPridat() {
        std::lock_guard z(FS.M);
        if (FS.Koniec) return false;
        FS.Drzi = true;
        return true;
    }
    int Zrusenie() const { return FS.Zrusenie; }

  private:
    TMapovaniePortu::TSpolocne& FS;
};

// An Internet Gateway Device found on the LAN. Each of its calls waits for the router (libminiupnpc
// has no way to end one early); the release is checked before each and after each.
class TUpnp {
  public:
    explicit TUpnp(TPraca& P) : FP(P) {}
    ~TUpnp() {
        if (FNajdene) FreeUPNPUrls(&FUrl);
    }
    TUpnp(const TUpnp&) = delete;
    TUpnp& operator=(const TUpnp&) = delete;

    // Limit: how long to wait for the first answer; a router that answers adds at most as much again.
    bool Najdi(milliseconds Limit) {
        if (FP.Zrusene() || !UpnpMozno()) return false;
        int chyba = 0;
        // One device type only: every further type searched waits the whole Limit once more when no
        // router answers. Devices of a later version answer a search for the first one.
        static const char* const TYPY[] = {"urn:schemas-upnp-org:device:InternetGatewayDevice:1", nullptr};
        UPNPDev* zoznam =
            upnpDiscoverDevices(TYPY, static_cast<int>(Limit.count()), nullptr, nullptr, 0, 0, 2, &chyba, 0);
        if (!zoznam) return false;
        if (FP.Zrusene() || !UpnpMozno()) {
            freeUPNPDevlist(zoznam);
            return false;
        }
        char lan[64] = {};
#if MINIUPNPC_API_VERSION >= 18
        char wan[64] = {};
        const int r = UPNP_GetValidIGD(zoznam, &FUrl, &FData, lan, sizeof lan, wan, sizeof wan);
#else
        const int r = UPNP_GetValidIGD(zoznam, &FUrl, &FData, lan, sizeof lan);
#endif
        freeUPNPDevlist(zoznam);
        if (r != 0) FNajdene = true;
        // 1: a connected IGD; anything else cannot forward from the internet.
        if (r != 1) return false;
        FLan = lan;
        return true;
    }

    std::optional<TMapa> Mapuj(std::uint16_t Port, std::chrono::seconds Prenajom) {
        char vonkajsia[40] = {};
        if (!Mozno() ||
            UPNP_GetExternalIPAddress(FUrl.controlURL, FData.first.servicetype, vonkajsia) != UPNPCOMMAND_SUCCESS ||
            !VerejnaAdresa(vonkajsia))
            return std::nullopt;
        for (int i = 0; i < UPNP_POKUSY; ++i) {
            const std::uint16_t port = DalsiPort(Port, i);
            if (!Mozno()) return std::nullopt;
            if (!MozemPouzit(port)) continue;
            if (!UpnpMozno() || !FP.SmiemPridat()) return std::nullopt;
            const int r = Pridaj(port, Port, Prenajom);
            TMapa mapa{"UPnP", vonkajsia, port, {}};
            if (r == UPNPCOMMAND_SUCCESS && !FP.Zrusene()) return mapa;
            // Released while the router added it; or no whole answer came, and the router may have
            // added it all the same.
            if (r == UPNPCOMMAND_SUCCESS || r < 0) {
                Odstran(mapa, Port);
                return std::nullopt;
            }
            if (r != UPNP_KONFLIKT) return std::nullopt;
        }
        return std::nullopt;
    }

    bool Obnov(const TMapa& Mapa, std::uint16_t Port, std::chrono::seconds Prenajom) {
        return UpnpMozno() && JeMoja(Mapa.Port, Port) && UpnpMozno() &&
               Pridaj(Mapa.Port, Port, Prenajom) == UPNPCOMMAND_SUCCESS;
    }

    void Odstran(const TMapa& Mapa, std::uint16_t Port) {
        // After a lost lease the port may be someone else's by now.
        if (!UpnpMozno() || !JeMoja(Mapa.Port, Port) || !UpnpMozno()) return;
        UPNP_DeletePortMapping(FUrl.controlURL, FData.first.servicetype, Cislo(Mapa.Port).c_str(), "TCP", nullptr);
    }

  private:
    bool Mozno() const { return !FP.Zrusene() && UpnpMozno(); }
    // The external port is free. One that forwards to this very port of this machine already is not
    // touched either: another program may be serving it (one that could not listen would otherwise
    // remove the working one's mapping), and a crashed game's mapping runs out with its lease.
    bool MozemPouzit(std::uint16_t Vonkajsi) { return !Zaznam(Vonkajsi); }
    bool JeMoja(std::uint16_t Vonkajsi, std::uint16_t Port) {
        const auto z = Zaznam(Vonkajsi);
        return z && z->first == FLan && z->second == Cislo(Port);
    }
    // The machine and port the router forwards Vonkajsi to, if it does.
    std::optional<std::pair<std::string, std::string>> Zaznam(std::uint16_t Vonkajsi) {
        char klient[64] = {}, port[8] = {}, popis[128] = {}, zapnute[8] = {}, prenajom[16] = {};
        if (UPNP_GetSpecificPortMappingEntry(FUrl.controlURL, FData.first.servicetype, Cislo(Vonkajsi).c_str(),
                                             "TCP", nullptr, klient, port, popis, zapnute,
                                             prenajom) != UPNPCOMMAND_SUCCESS)
            return std::nullopt;
        return std::make_pair(std::string(klient), std::string(port));
    }
    int Pridaj(std::uint16_t Vonkajsi, std::uint16_t Port, std::chrono::seconds Prenajom) {
        return UPNP_AddPortMapping(FUrl.controlURL, FData.first.servicetype, Cislo(Vonkajsi).c_str(),
                                   Cislo(Port).c_str(), FLan.c_str(), POPIS, "TCP", nullptr,
                                   Cislo(static_cast<unsigned>(Prenajom.count())).c_str());
    }

    TPraca& FP;
    UPNPUrls FUrl{};
    IGDdatas FData{};
    bool FNajdene = false;
    std::string FLan;
};

// The default gateway (as libnatpmp finds it) and a UDP socket connected to its NAT-PMP port.
class TBrana {
  public:
    TBrana() { FOk = initnatpmp(&FN, 0, 0) >= 0; }
    ~TBrana() {
        if (FOk) closenatpmp(&FN);
    }
    TBrana(const TBrana&) = delete;
    TBrana& operator=(const TBrana&) = delete;
    int Soket() const { return FOk ? FN.s : -1; }

  private:
    natpmp_t FN{};
    bool FOk = false;
};

bool Mapovane(const natpmp::TVymena& V) {
    return V.Koniec == natpmp::TVymena::TKoniec::Odpoved && V.Odpoved.Vysledok == 0 && V.Odpoved.Prenajom > 0;
}

// Lifetime 0 removes this machine's mapping of the port; the router keeps everyone else's. Not cut
// short by the release: it is what the release asks for. Any answer ends it.
void OdstranNatPmp(int Soket, std::uint16_t Port) {
    natpmp::Vymen(Soket, natpmp::ZiadostOMapovanie(Port, 0, 0), Hodiny::now() + TMapovaniePortu::ODSTRANENIE);
}

void OdstranNatPmp(std::uint16_t Port) {
    const TBrana brana;
    if (brana.Soket() >= 0) OdstranNatPmp(brana.Soket(), Port);
}

std::optional<TMapa> MapujNatPmp(TPraca& P, std::uint16_t Port, std::chrono::seconds Prenajom,
                                 Hodiny::time_point Koniec) {
    const TBrana brana;
    if (brana.Soket() < 0) return std::nullopt;
    const auto adresa = natpmp::Vymen(brana.Soket(), natpmp::ZiadostOAdresu(), Koniec, P.Zrusenie());
    if (adresa.Koniec != natpmp::TVymena::TKoniec::Odpoved || adresa.Odpoved.Vysledok != 0) return std::nullopt;
    in_addr a{};
    a.s_addr = htonl(adresa.Odpoved.Adresa);
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &a, text, sizeof text);
    if (!VerejnaAdresa(text) || !P.SmiemPridat()) return std::nullopt;
    const auto mapa =
        natpmp::Vymen(brana.Soket(), natpmp::ZiadostOMapovanie(Port, Port, static_cast<std::uint32_t>(Prenajom.count())),
                      std::max(Koniec, Hodiny::now() + NATPMP_NAJMENEJ), P.Zrusenie());
    if (Mapovane(mapa) && !P.Zrusene()) {
        TMapa m{"NAT-PMP", text, mapa.Odpoved.Vonkajsi, {}};
        // The router may grant a shorter lease than asked.
        m.Obnovit = Hodiny::now() + std::chrono::seconds(mapa.Odpoved.Prenajom) / 2;
        return m;
    }
    // A refusal leaves nothing at the router. No answer, or one after the release, may: the router may
    // have mapped the port and its answer been lost or late.
    if (mapa.Koniec != natpmp::TVymena::TKoniec::Odpoved || Mapovane(mapa)) OdstranNatPmp(brana.Soket(), Port);
    return std::nullopt;
}

// False: the lease is lost (refused, no answer, or another external port given).
bool ObnovNatPmp(TPraca& P, std::uint16_t Port, TMapa& Mapa, std::chrono::seconds Prenajom) {
    const TBrana brana;
    if (brana.Soket() < 0) return false;
    const auto v = natpmp::Vymen(brana.Soket(),
                                 natpmp::ZiadostOMapovanie(Port, Mapa.Port, static_cast<std::uint32_t>(Prenajom.count())),
                                 Hodiny::now() + TMapovaniePortu::ODSTRANENIE, P.Zrusenie());
    // Released meanwhile: the mapping stays as it was until it is removed.
    if (v.Koniec == natpmp::TVymena::TKoniec::Zrusene) return true;
    if (!Mapovane(v) || v.Odpoved.Vonkajsi != Mapa.Port) return false;
    Mapa.Obnovit = Hodiny::now() + std::chrono::seconds(v.Odpoved.Prenajom) / 2;
    return true;
}

void Zverejni(TMapovaniePortu::TSpolocne& S, const std::optional<TMapa>& Mapa) {
    std::lock_guard z(S.M);
    S.Stav = {};
    S.Stav.Faza = Mapa ? TStavMapovania::TFaza::Mapovane : TStavMapovania::TFaza::Nemapovane;
    if (Mapa) {
        S.Stav.Sposob = Mapa->Sposob;
        S.Stav.VonkajsiaAdresa = Mapa->Adresa;
        S.Stav.VonkajsiPort = Mapa->Port;
    }
}

void Odstran(TUpnp& Upnp, const TMapa& Mapa, std::uint16_t Port) {
    if (Mapa.Sposob == "UPnP")
        Upnp.Odstran(Mapa, Port);
    else
        OdstranNatPmp(Port);
}

void Pracuj(TMapovaniePortu::TSpolocne& S, std::uint16_t Port, const TMoznostiMapovania& M) {
    if (!M.PytatSaRoutera) {
        Zverejni(S, std::nullopt);
        return;
    }
    TPraca praca(S);
    const auto polovica = std::chrono::duration_cast<milliseconds>(M.Prenajom) / 2;
    // Half of the search for a UPnP router, the rest for NAT-PMP.
    const auto koniecHladania = Hodiny::now() + M.Hladanie;
    TUpnp upnp(praca);
    std::optional<TMapa> mapa;
    if (upnp.Najdi(M.Hladanie / 2)) {
        mapa = upnp.Mapuj(Port, M.Prenajom);
        if (mapa) mapa->Obnovit = Hodiny::now() + polovica;
    }
    if (!mapa && !praca.Zrusene())
        mapa = MapujNatPmp(praca, Port, M.Prenajom, std::max(koniecHladania, Hodiny::now() + NATPMP_NAJMENEJ));
    Zverejni(S, mapa);
    while (mapa) {
        {
            std::unique_lock z(S.M);
            if (S.Cv.wait_until(z, mapa->Obnovit, [&] { return S.Koniec; })) break;
        }
        const bool obnovene = mapa->Sposob == "UPnP" ? upnp.Obnov(*mapa, Port, M.Prenajom)
                                                     : ObnovNatPmp(praca, Port, *mapa, M.Prenajom);
        if (mapa->Sposob == "UPnP" && obnovene) mapa->Obnovit = Hodiny::now() + polovica;
        if (!obnovene) {
            // The lease is lost; what the router may still hold of it goes all the same.
            Odstran(upnp, *mapa, Port);
            mapa.reset();
            Zverejni(S, mapa);
        }
    }
    if (mapa) Odstran(upnp, *mapa, Port);
}

} // namespace

TMoznostiMapovania& PredvoleneMapovanie() {
    static TMoznostiMapovania moznosti;
    return moznosti;
}

TMapovaniePortu::TMapovaniePortu(std::uint16_t Port, TMoznostiMapovania Moznosti)
    : F(std::make_shared<TSpolocne>(Moznosti.PytatSaRoutera)) {
    {
        std::lock_guard z(Beziace().M);
        ++Beziace().Pocet;
    }
    try {
        std::thread([s = F, Port, Moznosti] {
            Pracuj(*s, Port, Moznosti);
            std::lock_guard z(s->M);
            Prepocitaj(*s, false);
        }).detach();
    } catch (const std::system_error&) {
        // No thread: nothing asks the router, and the port is shown as not mapped.
        Zverejni(*F, std::nullopt);
        std::lock_guard z(F->M);
        Prepocitaj(*F, false);
    }
}

TMapovaniePortu::~TMapovaniePortu() {
    std::lock_guard z(F->M);
    F->Koniec = true;
    if (F->Zrusenie >= 0) {
        const std::uint64_t jedna = 1;
        [[maybe_unused]] const ssize_t n = write(F->Zrusenie, &jedna, sizeof jedna);
    }
    F->Cv.notify_all();
    Prepocitaj(*F, F->Pocitany);
}

TStavMapovania TMapovaniePortu::Stav() const {
    std::lock_guard z(F->M);
    return F->Stav;
}

bool TMapovaniePortu::PockajNaOdstranenie(std::chrono::milliseconds Limit) {
    std::unique_lock z(Beziace().M);
    return Beziace().Cv.wait_for(z, Limit, [] { return Beziace().Pocet == 0; });
}
