// NAT-PMP as the port mapping speaks it: which datagrams are taken as the answer to a request, and one
// request's exchange with a router of the test's own on the loopback (silent, slow, answering with
// garbage first, refusing, absent), cancelled, and on a descriptor above select's limit.

#include "smerovac/NatPmp.h"

#include "PlneDeskriptory.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace std::chrono_literals;
using natpmp::Hodiny;
using TKoniec = natpmp::TVymena::TKoniec;

namespace {

std::string B(std::initializer_list<int> Bajty) {
    std::string s;
    for (int b : Bajty) s += static_cast<char>(b);
    return s;
}

// The router's answers, byte by byte as the protocol lays them out.
const std::string ADRESA_OK = B({0, 128, 0, 0, 0, 0, 0, 9, 11, 22, 33, 1});
const std::string MAPA_OK = B({0, 130, 0, 0, 0, 0, 0, 9, 0x1b, 0xa0, 0x1b, 0xa1, 0, 0, 0x0e, 0x10});

struct TRozbor {
    const char* nazov;
    std::string ziadost, datagram;
    bool prijate;
    std::uint16_t vysledok = 0;
};

void PrintTo(const TRozbor& R, std::ostream* O) {
    *O << R.nazov;
}

class Rozbor : public ::testing::TestWithParam<TRozbor> {};

TEST_P(Rozbor, OnlyTheAnswerToTheRequestIsTaken) {
    const TRozbor& p = GetParam();
    const auto o = natpmp::Rozober(p.ziadost, p.datagram);
    ASSERT_EQ(o.has_value(), p.prijate);
    if (o) {
        EXPECT_EQ(o->Vysledok, p.vysledok);
    }
}

const std::string MAPUJ = natpmp::ZiadostOMapovanie(7072, 7073, 3600);
const std::string ODSTRAN = natpmp::ZiadostOMapovanie(7072, 0, 0);

INSTANTIATE_TEST_SUITE_P(
    NatPmp, Rozbor,
    ::testing::Values(
        TRozbor{"AddressWhole", natpmp::ZiadostOAdresu(), ADRESA_OK, true},
        TRozbor{"AddressLongerThanItsFields", natpmp::ZiadostOAdresu(), ADRESA_OK + "xy", true},
        TRozbor{"AddressCutShort", natpmp::ZiadostOAdresu(), ADRESA_OK.substr(0, 11), false},
        TRozbor{"AddressAnsweredAsAMapping", natpmp::ZiadostOAdresu(), MAPA_OK, false},
        TRozbor{"AddressRefusedInEightBytes", natpmp::ZiadostOAdresu(), B({0, 128, 0, 3, 0, 0, 0, 9}), true, 3},
        TRozbor{"MappingWhole", MAPUJ, MAPA_OK, true},
        TRozbor{"MappingCutShort", MAPUJ, MAPA_OK.substr(0, 15), false},
        TRozbor{"MappingOnlyItsHeader", MAPUJ, MAPA_OK.substr(0, 4), false},
        TRozbor{"MappingAnsweredAsTheAddress", MAPUJ, ADRESA_OK + "abcd", false},
        TRozbor{"MappingAnsweredAsUdp", MAPUJ, B({0, 129, 0, 0, 0, 0, 0, 9, 0x1b, 0xa0, 0x1b, 0xa1, 0, 0, 0x0e, 0x10}),
                false},
        TRozbor{"MappingEchoedWithoutTheAnswerBit", MAPUJ, MAPUJ + "abcd", false},
        TRozbor{"MappingOfAnotherPort", MAPUJ, B({0, 130, 0, 0, 0, 0, 0, 9, 0x1b, 0xa1, 0x1b, 0xa1, 0, 0, 0x0e, 0x10}),
                false},
        TRozbor{"MappingOfAnotherVersion", MAPUJ, B({1, 130, 0, 0, 0, 0, 0, 9, 0x1b, 0xa0, 0x1b, 0xa1, 0, 0, 0x0e, 0x10}),
                false},
        TRozbor{"MappingRefusedWhole", MAPUJ, B({0, 130, 0, 4, 0, 0, 0, 9, 0x1b, 0xa0, 0, 0, 0, 0, 0, 0}), true, 4},
        TRozbor{"MappingRefusedInEightBytes", MAPUJ, B({0, 130, 0, 2, 0, 0, 0, 9}), true, 2},
        TRozbor{"MappingAnsweredAsARemoval", MAPUJ, B({0, 130, 0, 0, 0, 0, 0, 9, 0x1b, 0xa0, 0, 0, 0, 0, 0, 0}), false},
        TRozbor{"RemovalWhole", ODSTRAN, B({0, 130, 0, 0, 0, 0, 0, 9, 0x1b, 0xa0, 0, 0, 0, 0, 0, 0}), true},
        TRozbor{"RemovalAnsweredAsAMapping", ODSTRAN, MAPA_OK, false},
        TRozbor{"RemovalRefused", ODSTRAN, B({0, 130, 0, 2, 0, 0, 0, 9, 0x1b, 0xa0, 0, 0, 0, 0, 0, 0}), true, 2},
        TRozbor{"Empty", MAPUJ, "", false}),
    [](const auto& i) { return std::string(i.param.nazov); });

TEST(NatPmp, RequestsAreLaidOutAsTheProtocolSays) {
    EXPECT_EQ(natpmp::ZiadostOAdresu(), B({0, 0}));
    EXPECT_EQ(MAPUJ, B({0, 2, 0, 0, 0x1b, 0xa0, 0x1b, 0xa1, 0, 0, 0x0e, 0x10}));
    const auto o = natpmp::Rozober(MAPUJ, MAPA_OK);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->Vnutorny, 7072);
    EXPECT_EQ(o->Vonkajsi, 7073);
    EXPECT_EQ(o->Prenajom, 3600u);
    const auto a = natpmp::Rozober(natpmp::ZiadostOAdresu(), ADRESA_OK);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Adresa, 11u << 24 | 22u << 16 | 33u << 8 | 1u);
}

// A UDP socket bound to a free port of the loopback, which Port gets.
int Viazany(std::uint16_t& Port) {
    const int s = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    socklen_t d = sizeof a;
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &d);
    Port = ntohs(a.sin_port);
    return s;
}

// A router on the loopback: to the n-th datagram it receives it answers with the n-th list of the
// script (nothing, one datagram or several), and with nothing once the script is over.
class TRouter {
  public:
    explicit TRouter(std::vector<std::vector<std::string>> Skript) : FSkript(std::move(Skript)) {
        FSoket = Viazany(FPort);
        const int zapnute = 1;
        setsockopt(FSoket, SOL_SOCKET, SO_TIMESTAMPNS, &zapnute, sizeof zapnute);
        FVlakno = std::thread([this] { Bez(); });
    }
    ~TRouter() {
        FKoniec = true;
        FVlakno.join();
        close(FSoket);
    }
    std::uint16_t Port() const { return FPort; }
    // When each datagram arrived, by the kernel's clock: the router's own thread may be slow to look.
    std::vector<std::chrono::nanoseconds> Prijate() {
        std::lock_guard z(FM);
        return FPrijate;
    }
    // The longest time from a datagram's arrival to the router's answer: a busy machine may hold its
    // thread, and an answer late enough makes the client ask again.
    std::chrono::nanoseconds NajdlhsieOneskorenie() {
        std::lock_guard z(FM);
        return FOneskorenie;
    }

  private:
    void Bez() {
        while (!FKoniec) {
            pollfd p{FSoket, POLLIN, 0};
            if (poll(&p, 1, 20) <= 0) continue;
            char buf[64];
            sockaddr_in od{};
            iovec iov{buf, sizeof buf};
            alignas(cmsghdr) char riadiace[CMSG_SPACE(sizeof(timespec))];
            msghdr sprava{};
            sprava.msg_name = &od;
            sprava.msg_namelen = sizeof od;
            sprava.msg_iov = &iov;
            sprava.msg_iovlen = 1;
            sprava.msg_control = riadiace;
            sprava.msg_controllen = sizeof riadiace;
            if (recvmsg(FSoket, &sprava, 0) < 0) continue;
            const socklen_t d = sprava.msg_namelen;
            timespec kedy{};
            for (cmsghdr* c = CMSG_FIRSTHDR(&sprava); c; c = CMSG_NXTHDR(&sprava, c))
                if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_TIMESTAMPNS)
                    std::memcpy(&kedy, CMSG_DATA(c), sizeof kedy);
            size_t n;
            {
                std::lock_guard z(FM);
                n = FPrijate.size();
                FPrijate.push_back(std::chrono::seconds(kedy.tv_sec) + std::chrono::nanoseconds(kedy.tv_nsec));
            }
            if (n >= FSkript.size() || FSkript[n].empty()) continue;
            // The arrival is stamped by the kernel's wall clock.
            timespec teraz{};
            clock_gettime(CLOCK_REALTIME, &teraz);
            {
                std::lock_guard z(FM);
                FOneskorenie = std::max(FOneskorenie, std::chrono::seconds(teraz.tv_sec - kedy.tv_sec) +
                                                          std::chrono::nanoseconds(teraz.tv_nsec - kedy.tv_nsec));
            }
            for (const std::string& o : FSkript[n])
                sendto(FSoket, o.data(), o.size(), 0, reinterpret_cast<sockaddr*>(&od), d);
        }
    }

    std::vector<std::vector<std::string>> FSkript;
    int FSoket = -1;
    std::uint16_t FPort = 0;
    std::atomic<bool> FKoniec{false};
    std::mutex FM;
    std::vector<std::chrono::nanoseconds> FPrijate;
    std::chrono::nanoseconds FOneskorenie{};
    std::thread FVlakno;
};

// A UDP socket connected to Port on the loopback, as the mapping's socket is to the router.
int Klient(std::uint16_t Port) {
    const int s = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(Port);
    EXPECT_EQ(connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    return s;
}

struct TPripad {
    const char* nazov;
    std::string ziadost;
    std::vector<std::vector<std::string>> skript;
    TKoniec koniec;
    int odoslane; // how many times the request must have gone out
    std::uint16_t vysledok = 0;
};

void PrintTo(const TPripad& P, std::ostream* O) {
    *O << P.nazov;
}

// What one exchange gave, against the case.
void OverVymenu(const TPripad& p, const natpmp::TVymena& v, const std::vector<std::chrono::nanoseconds>& prijate) {
    ASSERT_EQ(v.Koniec, p.koniec);
    EXPECT_EQ(v.Odpoved.Vysledok, p.vysledok);
    EXPECT_EQ(v.Odoslane, p.odoslane);
    ASSERT_EQ(prijate.size(), static_cast<size_t>(p.odoslane));
    // Never sooner than the protocol's waits: 250 ms after the first sending, 500 ms after the next.
    for (size_t i = 1; i < prijate.size(); ++i)
        EXPECT_GE(prijate[i] - prijate[i - 1], natpmp::CakanieNaOdpoved(static_cast<int>(i - 1)) - 5ms) << i;
}

class Vymena : public ::testing::TestWithParam<TPripad> {};

TEST_P(Vymena, GarbageIsDroppedAndTheRequestRepeatedOnTheProtocolsSchedule) {
    const TPripad& p = GetParam();
    // An answer the machine held near the first wait (250 ms) may come after the client asked again:
    // such a try says nothing and is made again.
    for (int pokus = 0;; ++pokus) {
        ASSERT_LT(pokus, 5) << "the router never answered in time";
        TRouter router(p.skript);
        const int s = Klient(router.Port());
        const auto v = natpmp::Vymen(s, p.ziadost, Hodiny::now() + 30s);
        close(s);
        if (router.NajdlhsieOneskorenie() >= natpmp::CakanieNaOdpoved(0) / 2) continue;
        OverVymenu(p, v, router.Prijate());
        return;
    }
}

const std::string KRATKA = MAPA_OK.substr(0, 6);
const std::string ZLY_KOD = B({0, 128, 0, 0, 0, 0, 0, 9, 11, 22, 33, 1, 0, 0, 0, 0});
const std::string ODMIETNUTIE = B({0, 130, 0, 3, 0, 0, 0, 9});

INSTANTIATE_TEST_SUITE_P(
    NatPmp, Vymena,
    ::testing::Values(
        TPripad{"GarbageBeforeTheAnswerIsSkipped", MAPUJ, {{KRATKA, ZLY_KOD, "", MAPA_OK}}, TKoniec::Odpoved, 1},
        TPripad{"OnlyGarbageThenTheAnswerToARepetition", MAPUJ, {{KRATKA}, {ZLY_KOD}, {MAPA_OK}}, TKoniec::Odpoved, 3},
        TPripad{"SilenceThenTheAnswer", MAPUJ, {{}, {}, {}, {MAPA_OK}}, TKoniec::Odpoved, 4},
        TPripad{"ARefusalEndsTheExchange", MAPUJ, {{ODMIETNUTIE}, {MAPA_OK}}, TKoniec::Odpoved, 1, 3},
        TPripad{"TheAddress", natpmp::ZiadostOAdresu(), {{MAPA_OK}, {ADRESA_OK}}, TKoniec::Odpoved, 2}),
    [](const auto& i) { return std::string(i.param.nazov); });

TEST(NatPmp, ASilentRouterIsAskedUntilTheDeadlineAndNoLonger) {
    TRouter router({});
    const int s = Klient(router.Port());
    const auto zaciatok = Hodiny::now();
    const auto v = natpmp::Vymen(s, MAPUJ, zaciatok + 1s);
    const auto trvalo = Hodiny::now() - zaciatok;
    close(s);
    EXPECT_EQ(v.Koniec, TKoniec::Ticho);
    EXPECT_GE(trvalo, 1s);
    // At 0, 250 and 750 ms; the next would be at 1750 ms. A slow machine may send fewer, never more.
    EXPECT_LE(v.Odoslane, 3);
    EXPECT_GE(v.Odoslane, 1);
    // The router's thread notes the last one when it next looks, which a busy machine may delay.
    const auto limit = Hodiny::now() + 10s;
    while (router.Prijate().size() < static_cast<size_t>(v.Odoslane) && Hodiny::now() < limit)
        std::this_thread::sleep_for(5ms);
    EXPECT_EQ(router.Prijate().size(), static_cast<size_t>(v.Odoslane));
}

TEST(NatPmp, ARouterWithoutNatPmpEndsTheWaitAtOnce) {
    // A port nobody listens on: the kernel reports it unreachable, as a router without NAT-PMP does.
    std::uint16_t port = 0;
    close(Viazany(port));
    const int s = Klient(port);
    const auto koniec = Hodiny::now() + 60s;
    const auto v = natpmp::Vymen(s, MAPUJ, koniec);
    close(s);
    EXPECT_EQ(v.Koniec, TKoniec::Ticho);
    EXPECT_LT(Hodiny::now(), koniec);
}

TEST(NatPmp, ACancelEndsTheWaitAtOnce) {
    TRouter router({});
    const int s = Klient(router.Port());
    const int zrusenie = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    std::thread zrus([&] {
        // Once the request is at the router, as a player cancels while it thinks.
        while (router.Prijate().empty()) std::this_thread::sleep_for(5ms);
        const std::uint64_t jedna = 1;
        EXPECT_EQ(write(zrusenie, &jedna, sizeof jedna), 8);
    });
    const auto koniec = Hodiny::now() + 60s;
    const auto v = natpmp::Vymen(s, MAPUJ, koniec, zrusenie);
    zrus.join();
    close(s);
    close(zrusenie);
    EXPECT_EQ(v.Koniec, TKoniec::Zrusene);
    EXPECT_LT(Hodiny::now(), koniec);
}

TEST(NatPmp, ASocketAboveSelectsLimitIsWaitedOn) {
    const TPlneDeskriptory plne(1100);
    if (!plne.Ok()) GTEST_SKIP() << "no 1200 descriptors allowed here";
    TRouter router({{}, {KRATKA, MAPA_OK}});
    const int s = Klient(router.Port());
    const int zrusenie = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    EXPECT_GE(s, 1024);
    EXPECT_GE(zrusenie, 1024);
    const auto v = natpmp::Vymen(s, MAPUJ, Hodiny::now() + 30s, zrusenie);
    close(s);
    close(zrusenie);
    EXPECT_EQ(v.Koniec, TKoniec::Odpoved);
    EXPECT_EQ(v.Odoslane, 2);
    EXPECT_EQ(v.Odpoved.Vonkajsi, 7073);
}

} // namespace
