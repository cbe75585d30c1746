#include "smerovac/MapovaniePortu.h"

#include "smerovac/Adresy.h"

#include <algorithm>
#include <arpa/inet.h>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <miniupnpc/miniupnpc.h>
#include <miniupnpc/upnpcommands.h>
#include <mutex>
#include <natpmp.h>
#include <optional>
#include <sys/select.h>
#include <system_error>
#include <thread>

using Hodiny = std::chrono::steady_clock;
using std::chrono::milliseconds;

struct TMapovaniePortu::TSpolocne {
    mutable std::mutex M;
    std::condition_variable Cv;
    bool Koniec = false;
    TStavMapovania Stav;
};

namespace {

// Workers still running, released objects' ones included: a program waits for them as it ends.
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

// ConflictInMappingEntry: the router holds this external port for someone else.
constexpr int UPNP_KONFLIKT = 718;
// External ports tried when the one asked for is another machine's.
constexpr int UPNP_POKUSY = 8;
constexpr const char* POPIS = "Trelun";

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

// What this side holds at the router.
struct TMapa {
    std::string Sposob;
    std::string Adresa;
    std::uint16_t Port = 0;
    Hodiny::time_point Obnovit;
};

// An Internet Gateway Device found on the LAN.
class TUpnp {
  public:
    ~TUpnp() {
        if (FNajdene) FreeUPNPUrls(&FUrl);
    }

    // Limit: how long to wait for the first answer; a router that answers adds at most as much again.
    bool Najdi(milliseconds Limit) {
        int chyba = 0;
        // One device type only: every further type searched waits the whole Limit once more when no
        // router answers. Devices of a later version answer a search for the first one.
        static const char* const TYPY[] = {"urn:schemas-upnp-org:device:InternetGatewayDevice:1", nullptr};
        UPNPDev* zoznam =
            upnpDiscoverDevices(TYPY, static_cast<int>(Limit.count()), nullptr, nullptr, 0, 0, 2, &chyba, 0);
        if (!zoznam) return false;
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
        if (UPNP_GetExternalIPAddress(FUrl.controlURL, FData.first.servicetype, vonkajsia) != UPNPCOMMAND_SUCCESS ||
            !VerejnaAdresa(vonkajsia))
            return std::nullopt;
        for (int i = 0; i < UPNP_POKUSY; ++i) {
            const std::uint16_t port = DalsiPort(Port, i);
            if (!MozemPouzit(port)) continue;
            const int r = Pridaj(port, Port, Prenajom);
            if (r == UPNPCOMMAND_SUCCESS) return TMapa{"UPnP", vonkajsia, port, {}};
            if (r != UPNP_KONFLIKT) return std::nullopt;
        }
        return std::nullopt;
    }

    bool Obnov(const TMapa& Mapa, std::uint16_t Port, std::chrono::seconds Prenajom) {
        return JeMoja(Mapa.Port, Port) && Pridaj(Mapa.Port, Port, Prenajom) == UPNPCOMMAND_SUCCESS;
    }

    void Odstran(const TMapa& Mapa, std::uint16_t Port) {
        // After a lost lease the port may be someone else's by now.
        if (!JeMoja(Mapa.Port, Port)) return;
        UPNP_DeletePortMapping(FUrl.controlURL, FData.first.servicetype, Cislo(Mapa.Port).c_str(), "TCP", nullptr);
    }

  private:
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

    UPNPUrls FUrl{};
    IGDdatas FData{};
    bool FNajdene = false;
    std::string FLan;
};

// One NAT-PMP request to the default gateway and its answer, within Limit.
std::optional<natpmpresp_t> NatPmp(const std::function<int(natpmp_t&)>& Poziadavka, milliseconds Limit) {
    natpmp_t n;
    if (initnatpmp(&n, 0, 0) < 0) return std::nullopt;
    std::optional<natpmpresp_t> vysledok;
    if (Poziadavka(n) >= 0) {
        const auto koniec = Hodiny::now() + Limit;
        for (;;) {
            timeval cakaj{};
            getnatpmprequesttimeout(&n, &cakaj);
            const auto zostava = std::chrono::duration_cast<std::chrono::microseconds>(koniec - Hodiny::now());
            if (zostava.count() <= 0) break;
            if (std::chrono::seconds(cakaj.tv_sec) + std::chrono::microseconds(cakaj.tv_usec) > zostava) {
                cakaj.tv_sec = static_cast<time_t>(zostava.count() / 1000000);
                cakaj.tv_usec = static_cast<suseconds_t>(zostava.count() % 1000000);
            }
            fd_set citat;
            FD_ZERO(&citat);
            FD_SET(n.s, &citat);
            select(n.s + 1, &citat, nullptr, nullptr, &cakaj);
            natpmpresp_t odpoved{};
            const int r = readnatpmpresponseorretry(&n, &odpoved);
            if (r == NATPMP_TRYAGAIN) continue;
            if (r >= 0) vysledok = odpoved;
            break;
        }
    }
    closenatpmp(&n);
    return vysledok;
}

std::optional<TMapa> MapujNatPmp(std::uint16_t Port, std::chrono::seconds Prenajom, milliseconds Limit) {
    const auto adresa = NatPmp([](natpmp_t& n) { return sendpublicaddressrequest(&n); }, Limit);
    if (!adresa || adresa->type != NATPMP_RESPTYPE_PUBLICADDRESS) return std::nullopt;
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &adresa->pnu.publicaddress.addr, text, sizeof text);
    if (!VerejnaAdresa(text)) return std::nullopt;
    const auto mapa = NatPmp(
        [&](natpmp_t& n) {
            return sendnewportmappingrequest(&n, NATPMP_PROTOCOL_TCP, Port, Port,
                                             static_cast<uint32_t>(Prenajom.count()));
        },
        Limit);
    if (!mapa || mapa->type != NATPMP_RESPTYPE_TCPPORTMAPPING || mapa->pnu.newportmapping.lifetime == 0)
        return std::nullopt;
    TMapa m{"NAT-PMP", text, mapa->pnu.newportmapping.mappedpublicport, {}};
    // The router may grant a shorter lease than asked.
    m.Obnovit = Hodiny::now() + std::chrono::seconds(mapa->pnu.newportmapping.lifetime) / 2;
    return m;
}

void OdstranNatPmp(std::uint16_t Port, milliseconds Limit) {
    // Lifetime 0 removes this machine's mapping of the port; the router keeps everyone else's.
    NatPmp([&](natpmp_t& n) { return sendnewportmappingrequest(&n, NATPMP_PROTOCOL_TCP, Port, 0, 0); }, Limit);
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

void Pracuj(const std::shared_ptr<TMapovaniePortu::TSpolocne>& S, std::uint16_t Port, TMoznostiMapovania M) {
    if (!M.PytatSaRoutera) {
        Zverejni(*S, std::nullopt);
        return;
    }
    const auto skoncene = [&] {
        std::lock_guard z(S->M);
        return S->Koniec;
    };
    const auto polovica = std::chrono::duration_cast<milliseconds>(M.Prenajom) / 2;
    // Half of the search for a UPnP router, the rest for NAT-PMP; a renewal's or removal's request
    // waits as long as NAT-PMP's search.
    const auto koniecHladania = Hodiny::now() + M.Hladanie;
    const milliseconds poziadavka = std::max(M.Hladanie / 2, milliseconds(500));
    TUpnp upnp;
    std::optional<TMapa> mapa;
    if (!skoncene() && upnp.Najdi(M.Hladanie / 2)) {
        mapa = upnp.Mapuj(Port, M.Prenajom);
        if (mapa) mapa->Obnovit = Hodiny::now() + polovica;
    }
    if (!mapa && !skoncene()) {
        const auto zostava = std::chrono::duration_cast<milliseconds>(koniecHladania - Hodiny::now());
        mapa = MapujNatPmp(Port, M.Prenajom, std::max(zostava, milliseconds(200)));
    }
    Zverejni(*S, mapa);
    while (mapa) {
        {
            std::unique_lock z(S->M);
            if (S->Cv.wait_until(z, mapa->Obnovit, [&] { return S->Koniec; })) break;
        }
        std::optional<TMapa> obnovena;
        if (mapa->Sposob == "UPnP") {
            if (upnp.Obnov(*mapa, Port, M.Prenajom)) {
                obnovena = mapa;
                obnovena->Obnovit = Hodiny::now() + polovica;
            }
        } else {
            obnovena = MapujNatPmp(Port, M.Prenajom, poziadavka);
        }
        // A lease that could not be renewed is lost: nothing is left to remove.
        if (!obnovena || obnovena->Port != mapa->Port) {
            if (obnovena) OdstranNatPmp(Port, poziadavka);
            mapa.reset();
            Zverejni(*S, mapa);
            break;
        }
        mapa = obnovena;
    }
    if (mapa) {
        if (mapa->Sposob == "UPnP")
            upnp.Odstran(*mapa, Port);
        else
            OdstranNatPmp(Port, poziadavka);
    }
}

} // namespace

TMoznostiMapovania& PredvoleneMapovanie() {
    static TMoznostiMapovania moznosti;
    return moznosti;
}

TMapovaniePortu::TMapovaniePortu(std::uint16_t Port, TMoznostiMapovania Moznosti)
    : F(std::make_shared<TSpolocne>()) {
    {
        std::lock_guard z(Beziace().M);
        ++Beziace().Pocet;
    }
    try {
        std::thread([s = F, Port, Moznosti] {
            Pracuj(s, Port, Moznosti);
            std::lock_guard z(Beziace().M);
            --Beziace().Pocet;
            Beziace().Cv.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        // No thread: nothing asks the router, and the port is shown as not mapped.
        Zverejni(*F, std::nullopt);
        std::lock_guard z(Beziace().M);
        --Beziace().Pocet;
    }
}

TMapovaniePortu::~TMapovaniePortu() {
    std::lock_guard z(F->M);
    F->Koniec = true;
    F->Cv.notify_all();
}

TStavMapovania TMapovaniePortu::Stav() const {
    std::lock_guard z(F->M);
    return F->Stav;
}

bool TMapovaniePortu::PockajNaOdstranenie(std::chrono::milliseconds Limit) {
    std::unique_lock z(Beziace().M);
    return Beziace().Cv.wait_for(z, Limit, [] { return Beziace().Pocet == 0; });
}
