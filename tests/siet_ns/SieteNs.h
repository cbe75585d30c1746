#pragma once
// Networks of network namespaces for the tests of hosting from home: a home with the game's server, a
// router with NAT (masquerade) and, when asked, the real miniupnpd with a configuration the test
// writes, a neighbour's machine on a second LAN of the same router, and the outside with the
// friend's machine. Addresses exist only inside the namespaces and nothing routes out of them, so
// no packet leaves the machine. Every name starts with a prefix unique to the run; every process
// the test starts is ended by its PID and every namespace is removed, whatever way a test ends.
// Needs root; without it the tests are skipped.

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

using namespace std::chrono_literals;
using Milisekundy = std::chrono::milliseconds;

// A process the test started, with pipes to its input and from its output.
class TProces {
  public:
    explicit TProces(const std::vector<std::string>& Argumenty);
    ~TProces();
    TProces(const TProces&) = delete;
    TProces& operator=(const TProces&) = delete;

    pid_t Pid() const { return FPid; }
    void Posli(const std::string& Bajty);
    // The first line of output starting with Zaciatok not yet taken, waiting up to Limit; the lines
    // before it stay for later questions.
    std::optional<std::string> Riadok(const std::string& Zaciatok, Milisekundy Limit = 10s);
    // Every whole line of output so far.
    const std::vector<std::string>& Riadky();
    // Raw output: Pocet bytes, or what came within Limit.
    std::string Bajty(size_t Pocet, Milisekundy Limit = 10s);
    // Waits until the process has ended by itself.
    bool Skoncil(Milisekundy Limit);

  private:
    bool Citaj(Milisekundy Limit);
    pid_t FPid = -1;
    int FVstup = -1, FVystup = -1;
    bool FKoniec = false;
    std::string FText;
    std::vector<std::string> FRiadky;
    std::vector<bool> FVzate;
};

// A player of the game (tests/siet_ns/hrac) in a namespace.
class THrac : public TProces {
  public:
    THrac(const std::string& Ns);
    // A command, and the wait until it has been carried out.
    void Prikaz(const std::string& Riadok);
};

struct TMoznostiSiete {
    bool Miniupnpd = true; // a router that forwards ports on request
    bool Upnp = true;
    bool NatPmp = true;
    // The router reaches the outside through the delay program, with a small MTU.
    bool Linka = false;
    // miniupnpd forwards only to the machine that asks (off: a relay on the router may ask for it).
    bool Bezpecny = true;
};

class SietNs : public ::testing::Test {
  public:
    // Runs a command and waits for it: true when it ended with 0. Vystup gets its output.
    static bool Prikaz(const std::vector<std::string>& Argumenty, std::string* Vystup = nullptr);
    // The start of a command that runs Argumenty in the named network namespace. Only the network is
    // switched: "ip netns exec" and "ip -n" also remount the root and /sys, which fails where the root
    // is no mount point (a chroot), and neither the router nor the players need it.
    static std::vector<std::string> VSieti(const std::string& Meno, std::vector<std::string> Argumenty);

  protected:
    void SetUp() override;
    void TearDown() override;
    virtual TMoznostiSiete Moznosti() const { return {}; }

    // The namespace of "domov" (home), "router", "sused" (the neighbour) or "vonku" (outside).
    std::string Ns(const std::string& Kto) const;
    bool VNs(const std::string& Kto, std::vector<std::string> Argumenty, std::string* Vystup = nullptr) const;
    // The router's forwarded ports now, as "port→address:port".
    std::vector<std::string> Mapovania() const;
    // Waits until the router's forwarded ports are what Podmienka wants.
    bool CakajNaMapovania(const std::function<bool(const std::vector<std::string>&)>& Podmienka,
                          Milisekundy Limit = 10s) const;
    std::unique_ptr<THrac> Hrac(const std::string& Kto) const;
    // Cuts the router's forwarding both ways, as a router that has died.
    void PrerusLinku() const;

    static constexpr const char* DOMA = "192.168.77.2";
    static constexpr const char* SUSED = "192.168.78.2";
    static constexpr const char* VEREJNA = "11.22.33.1"; // the router's outside address
    static constexpr const char* VONKU = "11.22.33.2";

    std::string Predpona;
    std::string Priecinok; // a temporary folder of the run: the router's configuration and log
    std::vector<std::string> Menne;
    std::unique_ptr<TProces> FMiniupnpd, FLinka;
    bool Root = false;
};
