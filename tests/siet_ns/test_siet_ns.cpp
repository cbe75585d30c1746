// Hosting a game from home, between network namespaces: the router forwards the port (UPnP IGD or
// NAT-PMP, the real miniupnpd) for as long as the server or its game lasts, the host is shown the
// address to give, a link that dies without a word is reported on both sides, and bursts that a
// peer's stack cuts into full segments on a link with a small MTU arrive whole.

#include "SieteNs.h"

#include "PlneDeskriptory.h"

#include "net/SietUnit.h"
#include "net/Sifra.h"
#include "smerovac/MapovaniePortu.h"

#include <fcntl.h>
#include <sched.h>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <thread>
#include <unistd.h>

namespace {

using Hodiny = std::chrono::steady_clock;
using Mapy = std::vector<std::string>;

const std::string CHYBA_SPOJENIA = "box Nastala chyba v spojení s vašim protihráčom, boli ste odpojený.";

std::string Mapa(int Vonkajsi, const std::string& Kam, int Port) {
    return std::to_string(Vonkajsi) + "→" + Kam + ":" + std::to_string(Port);
}

std::string Adresa(const std::string& Ip, int Port) {
    return "adresa Protihráč sa pripojí na IP adresu " + Ip + " a port " + std::to_string(Port) + ".";
}

// Everything a player reported, for a failure's message.
std::string Zaznam(TProces& Hrac) {
    std::string z;
    for (const std::string& r : Hrac.Riadky()) z += "\n    " + r;
    return z;
}

// Both players linked through the router's forwarded port, each told the other's nickname.
void Spoj(THrac& Doma, THrac& Hostia, const std::string& Ip, int Port) {
    Hostia.Prikaz("pripoj Peter " + Ip + " " + std::to_string(Port));
    ASSERT_TRUE(Doma.Riadok("chat Nick vášho protihráča je Peter")) << Zaznam(Doma);
    ASSERT_TRUE(Hostia.Riadok("chat Nick vášho protihráča je Jana")) << Zaznam(Hostia);
}

void ZacniHru(THrac& Doma, THrac& Hostia) {
    Hostia.Prikaz("hraj");
    ASSERT_TRUE(Doma.Riadok("box Peter chce začať hrať. Chcete aj vy?")) << Zaznam(Doma);
    ASSERT_TRUE(Doma.Riadok("chat Hra sa začala.")) << Zaznam(Doma);
    ASSERT_TRUE(Hostia.Riadok("chat Hra sa začala.")) << Zaznam(Hostia);
}

// The calling thread in another network namespace for the object's life. It must be the main thread:
// libnatpmp finds the gateway in /proc/net/route, which shows the namespace of the process's main
// thread, not of the thread that reads it.
class TVNamespace {
  public:
    explicit TVNamespace(const std::string& Ns) : FPovodny(open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC)) {
        const int ns = open(("/run/netns/" + Ns).c_str(), O_RDONLY | O_CLOEXEC);
        FOk = FPovodny >= 0 && ns >= 0 && setns(ns, CLONE_NEWNET) == 0;
        if (ns >= 0) close(ns);
    }
    ~TVNamespace() {
        if (FOk) setns(FPovodny, CLONE_NEWNET);
        if (FPovodny >= 0) close(FPovodny);
    }
    bool Ok() const { return FOk; }

  private:
    int FPovodny;
    bool FOk = false;
};

bool CakajNaFazu(TMapovaniePortu& M, TStavMapovania::TFaza Faza, Milisekundy Limit) {
    const auto koniec = Hodiny::now() + Limit;
    while (M.Stav().Faza != Faza)
        if (Hodiny::now() > koniec) return false;
        else std::this_thread::sleep_for(20ms);
    return true;
}

// A lease far shorter than the game's hour: the mapping outlives it three times only if renewed, and
// goes once released.
void PrenajomSaObnovuje(const std::string& Ns, const std::function<Mapy()>& Mapovania, const char* Sposob) {
    TVNamespace doma(Ns);
    ASSERT_TRUE(doma.Ok());
    auto m = std::make_unique<TMapovaniePortu>(7100, TMoznostiMapovania{2000ms, 4s});
    ASSERT_TRUE(CakajNaFazu(*m, TStavMapovania::TFaza::Mapovane, 10s));
    EXPECT_EQ(m->Stav().Sposob, Sposob);
    // Each second the mapping is there, or back within a second: a renewal that comes late on a busy
    // machine may replace the router's rules under a reading. One that never comes loses it for good.
    const Mapy mapa{Mapa(7100, "192.168.77.2", 7100)};
    for (int i = 0; i < 12; ++i) {
        const auto limit = Hodiny::now() + 1s;
        Mapy teraz = Mapovania();
        while (teraz != mapa && Hodiny::now() < limit) {
            std::this_thread::sleep_for(50ms);
            teraz = Mapovania();
        }
        ASSERT_EQ(teraz, mapa) << "after " << i << " s";
        std::this_thread::sleep_for(1s);
    }
    m.reset();
    EXPECT_TRUE(TMapovaniePortu::PockajNaOdstranenie(10s));
    EXPECT_EQ(Mapovania(), Mapy{});
}

} // namespace

TEST_F(SietNs, AWholeGameWithChatFromOutsideGoesThroughTheMapping) {
    auto doma = Hrac("domov");
    doma->Prikaz("server Jana 7072");
    ASSERT_TRUE(doma->Riadok(Adresa(VEREJNA, 7072))) << Zaznam(*doma);
    EXPECT_EQ(Mapovania(), Mapy{Mapa(7072, DOMA, 7072)});
    auto vonku = Hrac("vonku");
    Spoj(*doma, *vonku, VEREJNA, 7072);
    ZacniHru(*doma, *vonku);
    // X (outside) fills a row, O (home) answers on another; each move shows on the other board.
    for (int i = 0; i < 5; ++i) {
        vonku->Prikaz("tah " + std::to_string(i) + " 0");
        ASSERT_TRUE(doma->Riadok("policko " + std::to_string(i) + " 0 1")) << Zaznam(*doma);
        if (i == 4) break;
        doma->Prikaz("tah " + std::to_string(i) + " 3");
        ASSERT_TRUE(vonku->Riadok("policko " + std::to_string(i) + " 3 0")) << Zaznam(*vonku);
    }
    vonku->Prikaz("chat Ahoj z druhého domu!");
    EXPECT_TRUE(doma->Riadok("chat <Peter>: Ahoj z druhého domu!")) << Zaznam(*doma);
    doma->Prikaz("chat Vitaj, Peter.");
    EXPECT_TRUE(vonku->Riadok("chat <Jana>: Vitaj, Peter.")) << Zaznam(*vonku);
    vonku->Prikaz("odpoj");
    EXPECT_TRUE(doma->Riadok("box Peter sa odpojil.")) << Zaznam(*doma);
    EXPECT_TRUE(CakajNaMapovania([](const Mapy& m) { return m.empty(); })) << "still forwarded";
}

TEST_F(SietNs, TheMappingGoesWithEveryWayTheServerEnds) {
    struct Pripad {
        const char* nazov;
        bool spojit;
        std::function<void(SietNs&, std::unique_ptr<THrac>&, std::unique_ptr<THrac>&)> koniec;
    };
    const std::vector<Pripad> pripady = {
        {"cancel", false, [](SietNs&, auto& d, auto&) { d->Prikaz("zrus"); }},
        {"closing the dialog", false, [](SietNs&, auto& d, auto&) { d->Prikaz("zatvor_dialog"); }},
        {"closing the main window while waiting", false,
         [](SietNs&, auto& d, auto&) {
             d->Posli("koniec\n");
             EXPECT_TRUE(d->Skoncil(20s));
         }},
        {"the opponent disconnects", true,
         [](SietNs&, auto& d, auto& v) {
             v->Prikaz("odpoj");
             EXPECT_TRUE(d->Riadok("box Peter sa odpojil."));
         }},
        {"disconnecting", true, [](SietNs&, auto& d, auto&) { d->Prikaz("odpoj"); }},
        {"the opponent's program dies", true,
         [](SietNs&, auto& d, auto& v) {
             v.reset();
             EXPECT_TRUE(d->Riadok(CHYBA_SPOJENIA));
         }},
        {"closing the main window during the game", true,
         [](SietNs&, auto& d, auto&) {
             d->Posli("koniec\n");
             EXPECT_TRUE(d->Skoncil(20s));
         }},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazov);
        auto doma = Hrac("domov");
        std::unique_ptr<THrac> vonku;
        doma->Prikaz("server Jana 7072");
        ASSERT_TRUE(doma->Riadok(Adresa(VEREJNA, 7072))) << Zaznam(*doma);
        ASSERT_EQ(Mapovania(), Mapy{Mapa(7072, DOMA, 7072)});
        if (p.spojit) {
            vonku = Hrac("vonku");
            Spoj(*doma, *vonku, VEREJNA, 7072);
            if (HasFatalFailure()) return;
        }
        p.koniec(*this, doma, vonku);
        EXPECT_TRUE(CakajNaMapovania([](const Mapy& m) { return m.empty(); })) << "still forwarded";
    }
}

TEST_F(SietNs, AServerThatCannotListenLeavesTheRunningOnesMappingAlone) {
    // The first server holds the port; a second on the same machine cannot listen. Its own mapping
    // (another external port: the router's first one is not overwritten) goes with its failure.
    auto prvy = Hrac("domov");
    prvy->Prikaz("server Jana 7072");
    ASSERT_TRUE(prvy->Riadok(Adresa(VEREJNA, 7072))) << Zaznam(*prvy);
    auto druhy = Hrac("domov");
    druhy->Prikaz("server Jano 7072");
    EXPECT_TRUE(druhy->Riadok("box Nepodarilo sa vytvoriť server!")) << Zaznam(*druhy);
    std::this_thread::sleep_for(3s); // room for a late mapping of the failed server to show
    EXPECT_TRUE(CakajNaMapovania([&](const Mapy& m) { return m == Mapy{Mapa(7072, DOMA, 7072)}; }))
        << Mapovania().size();
}

TEST_F(SietNs, AnotherMachinesMappingIsNeverOverwritten) {
    auto sused = Hrac("sused");
    sused->Prikaz("server Fero 7072");
    ASSERT_TRUE(sused->Riadok(Adresa(VEREJNA, 7072))) << Zaznam(*sused);
    auto doma = Hrac("domov");
    doma->Prikaz("server Jana 7072");
    ASSERT_TRUE(doma->Riadok(Adresa(VEREJNA, 7073))) << Zaznam(*doma);
    EXPECT_EQ(Mapovania(), (Mapy{Mapa(7072, SUSED, 7072), Mapa(7073, DOMA, 7072)}));
    auto vonku = Hrac("vonku");
    Spoj(*doma, *vonku, VEREJNA, 7073);
    vonku->Prikaz("odpoj");
    EXPECT_TRUE(doma->Riadok("box Peter sa odpojil."));
    EXPECT_TRUE(CakajNaMapovania([&](const Mapy& m) { return m == Mapy{Mapa(7072, SUSED, 7072)}; }));
}

TEST_F(SietNs, ALinkCutMidGameIsReportedOnBothSidesWithin45Seconds) {
    auto doma = Hrac("domov");
    doma->Prikaz("server Jana 7072");
    ASSERT_TRUE(doma->Riadok(Adresa(VEREJNA, 7072))) << Zaznam(*doma);
    auto vonku = Hrac("vonku");
    Spoj(*doma, *vonku, VEREJNA, 7072);
    ZacniHru(*doma, *vonku);
    vonku->Prikaz("tah 5 5");
    ASSERT_TRUE(doma->Riadok("policko 5 5 1"));
    // The router dies. Home, on turn, moves: its move waits for an acknowledgement that never
    // comes; the outside waits for that move on an idle link.
    PrerusLinku();
    const auto zaciatok = Hodiny::now();
    doma->Prikaz("tah 6 6");
    const auto limit = zaciatok + 45s;
    for (THrac* h : {doma.get(), vonku.get()}) {
        const auto zostava = std::chrono::duration_cast<Milisekundy>(limit - Hodiny::now());
        EXPECT_TRUE(h->Riadok(CHYBA_SPOJENIA, std::max(zostava, 0ms))) << Zaznam(*h);
    }
    std::cout << "the cut link was reported after "
              << std::chrono::duration_cast<Milisekundy>(Hodiny::now() - zaciatok).count() << " ms\n";
    EXPECT_TRUE(doma->Riadok("menu"));
    EXPECT_TRUE(vonku->Riadok("menu"));
}

TEST_F(SietNs, TheLeaseIsRenewedWhileTheMappingLivesAndItGoesWithIt) {
    PrenajomSaObnovuje(Ns("domov"), [this] { return Mapovania(); }, "UPnP");
}

namespace {
class SietNsNatPmp : public SietNs {
    TMoznostiSiete Moznosti() const override { return {true, false, true, false}; }
};
class SietNsBezRoutera : public SietNs {
    TMoznostiSiete Moznosti() const override { return {false, false, false, false}; }
};
class SietNsLinka : public SietNs {
    TMoznostiSiete Moznosti() const override { return {true, true, true, true}; }
};
} // namespace

TEST_F(SietNsNatPmp, ARouterWithNatPmpOnlyForwardsThePortToo) {
    auto doma = Hrac("domov");
    doma->Prikaz("server Jana 7072");
    ASSERT_TRUE(doma->Riadok(Adresa(VEREJNA, 7072))) << Zaznam(*doma);
    auto vonku = Hrac("vonku");
    Spoj(*doma, *vonku, VEREJNA, 7072);
    vonku->Prikaz("chat Cez NAT-PMP.");
    EXPECT_TRUE(doma->Riadok("chat <Peter>: Cez NAT-PMP.")) << Zaznam(*doma);
    doma->Prikaz("odpoj");
    EXPECT_TRUE(vonku->Riadok("box Jana sa odpojil.")) << Zaznam(*vonku);
    EXPECT_TRUE(CakajNaMapovania([](const Mapy& m) { return m.empty(); }));
}

TEST_F(SietNsNatPmp, TheLeaseIsRenewedWhileTheMappingLivesAndItGoesWithIt) {
    PrenajomSaObnovuje(Ns("domov"), [this] { return Mapovania(); }, "NAT-PMP");
}

TEST_F(SietNsBezRoutera, TheHostIsToldToForwardByHandAndTheLanStillPlays) {
    auto doma = Hrac("domov");
    const auto zaciatok = Hodiny::now();
    doma->Prikaz("server Jana 7072");
    const auto adresa = doma->Riadok("adresa Protihráč z vašej siete sa pripojí na IP adresu 192.168.77.2 a port "
                                     "7072. Protihráčovi mimo vašej siete musíte tento port na routeri "
                                     "presmerovať na tento počítač.");
    ASSERT_TRUE(adresa) << Zaznam(*doma);
    // The search for a router is bounded.
    EXPECT_LT(Hodiny::now() - zaciatok, 5s);
    auto sused = Hrac("sused");
    Spoj(*doma, *sused, DOMA, 7072);
    sused->Prikaz("chat Zo susedstva.");
    EXPECT_TRUE(doma->Riadok("chat <Peter>: Zo susedstva.")) << Zaznam(*doma);
}

TEST_F(SietNsLinka, BurstsFromANaglePeerCutIntoFullSegmentsArriveWhole) {
    // The friend's program is a peer with Nagle's algorithm on that writes each message at once, in
    // bursts: typing markers, moves and chat lines of every length. Its stack holds the writes back
    // while a segment waits for its acknowledgement (40 ms there and back) and sends them as runs of
    // full segments on the outer link's MTU of 576; the link's rate spreads the segments, so the
    // home's reads end between two of them, inside messages. Every line and move must arrive whole,
    // and no other move may be played.
    auto doma = Hrac("domov");
    doma->Prikaz("server Jana 7072");
    ASSERT_TRUE(doma->Riadok(Adresa(VEREJNA, 7072))) << Zaznam(*doma);
    TProces peer(VSieti(Ns("vonku"), {SUROVY_PEER, "pripoj", "7072", VEREJNA, "zapisy"}));
    const std::string blob = peer.Bajty(88, 10s);
    ASSERT_EQ(blob.size(), 88u);
    const auto zapis = [&](const std::string& Text) {
        const std::string d = ZabalSpravu(Sukromna_Sifra, blob, Text);
        const uint32_t n = static_cast<uint32_t>(d.size());
        return std::string{char(n >> 24), char(n >> 16 & 0xff), char(n >> 8 & 0xff), char(n & 0xff)} + d;
    };
    peer.Posli(zapis("/nck/Peter"));
    ASSERT_TRUE(doma->Riadok("chat Nick vášho protihráča je Peter")) << Zaznam(*doma);
    peer.Posli(zapis("/hra/*11"));
    ASSERT_TRUE(doma->Riadok("chat Hra sa začala.")) << Zaznam(*doma);

    // Cells three columns and two rows apart: no five can end the game early.
    std::vector<std::pair<int, int>> policka;
    for (int x = 0; x < 30; x += 3)
        for (int y = 0; y < 23; y += 2) policka.emplace_back(x, y);
    std::vector<std::string> riadky;
    std::set<std::string> tahy;
    const auto zaciatok = Hodiny::now();
    for (size_t d = 0; d < policka.size(); ++d) {
        std::string davka;
        for (int i = 0; i < 3; ++i) davka += zapis("/###/");
        const auto [x, y] = policka[d];
        davka += zapis("/hra/" + std::to_string(x) + ":" + std::to_string(y));
        tahy.insert("policko " + std::to_string(x) + " " + std::to_string(y));
        for (int i = 0; i < 2; ++i) {
            // Every length from 1 to 1000 comes up over the bursts.
            const size_t dlzka = (d * 2 + i) * 389 % 1000 + 1;
            std::string riadok = std::to_string(d) + "." + std::to_string(i) + ":";
            riadok += std::string(dlzka > riadok.size() ? dlzka - riadok.size() : 0, static_cast<char>('a' + d % 26));
            riadok.resize(dlzka);
            riadky.push_back(riadok);
            davka += zapis("/spr/" + riadok);
        }
        peer.Posli(davka);
        std::this_thread::sleep_for(std::chrono::milliseconds(d % 4 * 10));
    }
    peer.Posli(zapis("/spr/koniec"));
    ASSERT_TRUE(doma->Riadok("chat <Peter>: koniec", 120s)) << Zaznam(*doma);
    doma->Prikaz("pozri");
    std::cout << policka.size() << " bursts arrived in "
              << std::chrono::duration_cast<Milisekundy>(Hodiny::now() - zaciatok).count() << " ms\n";

    std::vector<std::string> prijate;
    std::set<std::string> zahrane;
    for (const std::string& r : doma->Riadky()) {
        if (r.starts_with("chat <Peter>: ") && r != "chat <Peter>: koniec") prijate.push_back(r.substr(14));
        if (r.starts_with("policko ")) zahrane.insert(r.substr(0, r.rfind(' ')));
    }
    ASSERT_EQ(prijate.size(), riadky.size());
    for (size_t i = 0; i < riadky.size(); ++i) EXPECT_EQ(prijate[i], riadky[i]) << "line " << i;
    std::vector<std::string> navyse, chyba;
    std::set_difference(zahrane.begin(), zahrane.end(), tahy.begin(), tahy.end(), std::back_inserter(navyse));
    std::set_difference(tahy.begin(), tahy.end(), zahrane.begin(), zahrane.end(), std::back_inserter(chyba));
    EXPECT_EQ(navyse, std::vector<std::string>{}) << "played but not sent";
    EXPECT_EQ(chyba, std::vector<std::string>{}) << "sent but not played";
}

namespace {

// The router's own NAT-PMP replaced by one that answers as the test scripts it (no miniupnpd runs).
class SietNsNatPmpTestu : public SietNs {
  protected:
    TMoznostiSiete Moznosti() const override { return {false, false, false, false}; }

    std::unique_ptr<TProces> Smerovac(const std::vector<std::string>& Sposoby) const {
        std::vector<std::string> a = {SMEROVAC_NATPMP, "192.168.77.1", VEREJNA};
        a.insert(a.end(), Sposoby.begin(), Sposoby.end());
        auto s = std::make_unique<TProces>(VSieti(Ns("router"), a));
        EXPECT_TRUE(s->Riadok("pripraveny")) << "the router's NAT-PMP did not start";
        return s;
    }
    // The mappings the router holds now.
    static std::string Mapy(TProces& Smerovac) {
        Smerovac.Posli("?\n");
        return Smerovac.Riadok("mapy").value_or("no answer");
    }
    static int Ziadosti(TProces& Smerovac, const std::string& Druh) {
        int n = 0;
        for (const std::string& r : Smerovac.Riadky()) n += r.starts_with("ziadost " + Druh + " ");
        return n;
    }
};

// The router maps at once but answers the mapping 3 s late, and drops the first four removals.
const std::vector<std::string> POMALY = {"mapuj=pomaly3000", "odstran=ticho,ticho,ticho,ticho,ok"};

} // namespace

TEST_F(SietNsNatPmpTestu, AMappingTheRouterMadeAfterTheReleaseIsRemovedBeforeTheWaitEnds) {
    auto smerovac = Smerovac(POMALY);
    TVNamespace doma(Ns("domov"));
    ASSERT_TRUE(doma.Ok());
    auto m = std::make_unique<TMapovaniePortu>(7100, TMoznostiMapovania{2000ms, 3600s});
    ASSERT_TRUE(smerovac->Riadok("ziadost mapuj 7100 7100 3600", 10s)) << Zaznam(*smerovac);
    EXPECT_EQ(m->Stav().Faza, TStavMapovania::TFaza::Hlada);
    // Released while the router's answer is on its way: the router holds the mapping already.
    m.reset();
    EXPECT_TRUE(TMapovaniePortu::PockajNaOdstranenie(10s));
    EXPECT_EQ(Mapy(*smerovac), "mapy") << Zaznam(*smerovac);
    EXPECT_EQ(Ziadosti(*smerovac, "odstran"), 5) << Zaznam(*smerovac);
    EXPECT_EQ(Ziadosti(*smerovac, "mapuj"), 1) << "asked again after the release" << Zaznam(*smerovac);
}

TEST_F(SietNsNatPmpTestu, ClosingTheGameDuringASlowRoutersSearchLeavesNoMapping) {
    // The removal is answered 3.75 s after the window closed: the program stays until then.
    auto smerovac = Smerovac(POMALY);
    auto doma = Hrac("domov");
    doma->Prikaz("server Jana 7072");
    ASSERT_TRUE(smerovac->Riadok("ziadost mapuj 7072 7072", 10s)) << Zaznam(*smerovac);
    doma->Posli("koniec\n");
    EXPECT_TRUE(doma->Skoncil(20s));
    EXPECT_EQ(Mapy(*smerovac), "mapy") << Zaznam(*smerovac);
    EXPECT_EQ(Ziadosti(*smerovac, "odstran"), 5) << Zaznam(*smerovac);
}

namespace {

struct TZlyRouter {
    const char* nazov;
    std::vector<std::string> sposoby;
    bool prezije; // the mapping outlives a renewal
};

void PrintTo(const TZlyRouter& Z, std::ostream* O) {
    *O << Z.nazov;
}

class SietNsZlyRouter : public SietNsNatPmpTestu, public ::testing::WithParamInterface<TZlyRouter> {};

} // namespace

TEST_P(SietNsZlyRouter, MalformedAnswersAreAskedAgainAndWhatWasMappedIsRemoved) {
    const TZlyRouter& p = GetParam();
    auto smerovac = Smerovac(p.sposoby);
    TVNamespace doma(Ns("domov"));
    ASSERT_TRUE(doma.Ok());
    // A lease of 4 s, renewed after 2 s; the search leaves NAT-PMP 2 s, room for three requests.
    auto m = std::make_unique<TMapovaniePortu>(7100, TMoznostiMapovania{4000ms, 4s});
    ASSERT_TRUE(CakajNaFazu(*m, TStavMapovania::TFaza::Mapovane, 15s)) << Zaznam(*smerovac);
    EXPECT_EQ(m->Stav().Sposob, "NAT-PMP");
    EXPECT_EQ(m->Stav().VonkajsiaAdresa, VEREJNA);
    EXPECT_EQ(m->Stav().VonkajsiPort, 7100);
    EXPECT_EQ(Mapy(*smerovac), "mapy 7100→192.168.77.2:7100");
    if (p.prezije) {
        ASSERT_TRUE(smerovac->Riadok("ziadost mapuj 7100 7100 4 ok", 10s)) << "no renewal" << Zaznam(*smerovac);
        EXPECT_EQ(m->Stav().Faza, TStavMapovania::TFaza::Mapovane);
        m.reset();
        EXPECT_TRUE(TMapovaniePortu::PockajNaOdstranenie(10s));
    } else {
        // The lease is lost; what the router still holds of it goes all the same.
        ASSERT_TRUE(CakajNaFazu(*m, TStavMapovania::TFaza::Nemapovane, 15s)) << Zaznam(*smerovac);
        EXPECT_TRUE(smerovac->Riadok("ziadost odstran 7100 0 0 ok", 5s)) << Zaznam(*smerovac);
    }
    EXPECT_EQ(Mapy(*smerovac), "mapy") << Zaznam(*smerovac);
}

INSTANTIATE_TEST_SUITE_P(
    Odpovede, SietNsZlyRouter,
    ::testing::Values(TZlyRouter{"AShortAnswerToTheMapping", {"mapuj=kratka,ok"}, true},
                      TZlyRouter{"TheAddressAnsweredAsAMapping", {"adresa=kod,ok"}, true},
                      TZlyRouter{"TheMappingAnsweredAsTheAddressThenShort", {"mapuj=kod,kratka,ok"}, true},
                      TZlyRouter{"ARefusedRenewal", {"mapuj=ok,chyba"}, false},
                      TZlyRouter{"ARenewalAnsweredOnlyWithGarbage", {"mapuj=ok,kratka,kod"}, false}),
    [](const auto& i) { return std::string(i.param.nazov); });

TEST_F(SietNs, DescriptorsAboveSelectsLimitMapAndRemoveThePort) {
    auto plne = std::make_unique<TPlneDeskriptory>(1100);
    if (!plne->Ok()) GTEST_SKIP() << "no 1200 descriptors allowed here";
    {
        TVNamespace doma(Ns("domov"));
        ASSERT_TRUE(doma.Ok());
        auto m = std::make_unique<TMapovaniePortu>(7100, TMoznostiMapovania{2000ms, 4s});
        EXPECT_TRUE(CakajNaFazu(*m, TStavMapovania::TFaza::Mapovane, 10s));
        // libminiupnpc would wait on a slow connect with select: NAT-PMP maps instead, on poll.
        EXPECT_EQ(m->Stav().Sposob, "NAT-PMP");
        EXPECT_EQ(Mapovania(), Mapy{Mapa(7100, DOMA, 7100)});
        std::this_thread::sleep_for(3s); // past a renewal
        EXPECT_EQ(Mapovania(), Mapy{Mapa(7100, DOMA, 7100)});
        EXPECT_EQ(m->Stav().Faza, TStavMapovania::TFaza::Mapovane);
        m.reset();
        EXPECT_TRUE(TMapovaniePortu::PockajNaOdstranenie(10s));
    }
    plne.reset();
    EXPECT_EQ(Mapovania(), Mapy{});
}

namespace {

// A router whose UPnP answers every request 2 s late: a relay on the router in front of miniupnpd's
// HTTP port, which the home's requests are redirected to. miniupnpd then sees the relay ask for the
// home's mapping, and must allow it (secure mode off).
class SietNsPomalyUpnp : public SietNs {
  protected:
    TMoznostiSiete Moznosti() const override {
        TMoznostiSiete m;
        m.NatPmp = false;
        m.Bezpecny = false;
        return m;
    }
    void SetUp() override {
        SietNs::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        std::ifstream log(Priecinok + "/miniupnpd.log");
        const std::string text((std::istreambuf_iterator<char>(log)), {});
        const std::string znacka = "HTTP listening on port ";
        const size_t k = text.find(znacka);
        ASSERT_NE(k, std::string::npos) << text;
        const std::string port = std::to_string(std::atoi(text.c_str() + k + znacka.size()));
        FPomaly = std::make_unique<TProces>(VSieti(Ns("router"), {POMALY_UPNP, "5001", "192.168.77.1", port, "2000"}));
        ASSERT_TRUE(FPomaly->Riadok("pripraveny"));
        ASSERT_TRUE(VNs("router", {"iptables-legacy", "-t", "nat", "-I", "PREROUTING", "1", "-i", Predpona + "r0", "-p",
                                   "tcp", "--dport", port, "-j", "REDIRECT", "--to-ports", "5001"}));
    }
    void TearDown() override {
        FPomaly.reset();
        SietNs::TearDown();
    }
    // The home asks for port 7100, and releases it once the router's relay passes the action on.
    void UvolniPocas(const std::string& Akcia) {
        TVNamespace doma(Ns("domov"));
        ASSERT_TRUE(doma.Ok());
        auto m = std::make_unique<TMapovaniePortu>(7100, TMoznostiMapovania{2000ms, 3600s});
        ASSERT_TRUE(FPomaly->Riadok("akcia " + Akcia, 40s)) << Zaznam(*FPomaly);
    }
    bool Videne(const std::string& Akcia) {
        const auto& r = FPomaly->Riadky();
        return std::find(r.begin(), r.end(), "akcia " + Akcia) != r.end();
    }
    std::unique_ptr<TProces> FPomaly;
};

} // namespace

TEST_F(SietNsPomalyUpnp, AReleaseBeforeTheAddAsksForNoMappingAndIsNotWaitedFor) {
    // Released while the router looks up whether the port is free.
    UvolniPocas("GetSpecificPortMappingEntry");
    if (HasFatalFailure()) return;
    EXPECT_TRUE(TMapovaniePortu::PockajNaOdstranenie(0ms)) << "nothing was asked for, yet a program ending waits";
    // The lookup's answer comes 2 s later: room for an add that must not follow.
    std::this_thread::sleep_for(4s);
    EXPECT_FALSE(Videne("AddPortMapping")) << Zaznam(*FPomaly);
    EXPECT_EQ(Mapovania(), Mapy{});
}

TEST_F(SietNsPomalyUpnp, AMappingAddedAfterTheReleaseIsRemovedAtOnceAndWaitedFor) {
    // Released while the router adds it: its answer comes 2 s later.
    UvolniPocas("AddPortMapping");
    if (HasFatalFailure()) return;
    EXPECT_FALSE(TMapovaniePortu::PockajNaOdstranenie(0ms)) << "the router may hold it, yet nobody waits";
    EXPECT_TRUE(TMapovaniePortu::PockajNaOdstranenie(20s));
    EXPECT_TRUE(Videne("DeletePortMapping")) << Zaznam(*FPomaly);
    EXPECT_EQ(Mapovania(), Mapy{});
    EXPECT_EQ(std::count(FPomaly->Riadky().begin(), FPomaly->Riadky().end(), "akcia AddPortMapping"), 1);
}
