#pragma once
// Asks the home router to forward a TCP port to this machine for as long as the object lives: first
// through UPnP IGD, then through NAT-PMP. All talk with the router runs on a worker thread of its
// own, so neither the search (bounded, about two seconds) nor a slow router can hold the caller.
//
// The mapping has a lease and is renewed at half of it while the object lives, so a program that
// crashes leaves the port open at most one lease long. Releasing the object returns at once; the
// worker then asks for nothing more that could add a mapping, and removes what it asked for: a
// mapping the router made after the release, one whose answer never came, and one whose renewal
// failed are removed too. PockajNaOdstranenie lets a program that ends wait for that.
// A mapping that the router already holds, for whichever machine, is never overwritten: another
// external port is tried (UPnP), or the router chooses one (NAT-PMP).

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

struct TStavMapovania {
    enum class TFaza {
        Hlada,      // the router is being asked
        Mapovane,   // the router forwards VonkajsiPort of VonkajsiaAdresa to the port
        Nemapovane, // no router answered, or it refused, or its own address is not public
    };
    TFaza Faza = TFaza::Hlada;
    std::string Sposob; // "UPnP" or "NAT-PMP" once mapped
    std::string VonkajsiaAdresa;
    std::uint16_t VonkajsiPort = 0;
};

struct TMoznostiMapovania {
    // How long the search for a router may take before the port is taken as not mapped.
    std::chrono::milliseconds Hladanie{2000};
    std::chrono::seconds Prenajom{3600};
    // False: no router is asked at all, and the port shows as not mapped at once. The test suites
    // turn it off, so that no run of theirs reaches a real router of the machine's network.
    bool PytatSaRoutera = true;
};

// The options with which the program's server asks the router.
TMoznostiMapovania& PredvoleneMapovanie();

class TMapovaniePortu {
  public:
    explicit TMapovaniePortu(std::uint16_t Port, TMoznostiMapovania Moznosti = {});
    ~TMapovaniePortu();
    TMapovaniePortu(const TMapovaniePortu&) = delete;
    TMapovaniePortu& operator=(const TMapovaniePortu&) = delete;

    // What the worker knows now; may be read from any thread.
    TStavMapovania Stav() const;

    // How long a NAT-PMP removal (or renewal) tries: five requests, 250 ms apart and doubling.
    static constexpr std::chrono::milliseconds ODSTRANENIE{4000};
    // Waits until no released object's mapping can be left at the router, at most Limit: true when
    // none can. A released object that had asked for no mapping yet is not waited for; one that had
    // is, until its removal is answered or has tried its time (a NAT-PMP removal ODSTRANENIE, a UPnP
    // one as long as libminiupnpc's own time-outs let it). A program that ends calls it, or a mapping
    // would stay until its lease ran out.
    static bool PockajNaOdstranenie(std::chrono::milliseconds Limit = std::chrono::seconds(10));

    struct TSpolocne;

  private:
    std::shared_ptr<TSpolocne> F;
};
