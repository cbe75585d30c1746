#pragma once
// Helpers of the network tests: a connection key with the wire starts of its tags, raw loopback
// sockets that play a peer byte by byte, and bounded waiting.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TPripojenie;

namespace pomocky {

using namespace std::chrono_literals;
using Milisekundy = std::chrono::milliseconds;

// A passphrase, a connection-key blob made under it, and the wire text of the five bare tags.
struct TKluce {
    std::string Heslo;
    std::string Blob;
    std::vector<std::string> Znacky;
    explicit TKluce(std::string heslo);
    std::string Zabal(const std::string& Sprava) const;
    std::string Rozbal(const std::string& Text) const;
};

// Bytes from the seeded generator.
std::string NahodneBajty(std::size_t Pocet);

// Polls Podmienka every millisecond until it holds or Limit passes.
bool CakajNa(const std::function<bool()>& Podmienka, Milisekundy Limit);

// A loopback port nobody listens on right now.
std::string VolnyPort();

// A connect to 127.0.0.1:Port has been sent and waits for an answer (the kernel's SYN_SENT).
bool PripajanieCaka(const std::string& Port);

// One end of a TCP connection driven by hand.
class TSurovySoket {
  public:
    TSurovySoket() = default;
    explicit TSurovySoket(int Fd) : FFd(Fd) {}
    ~TSurovySoket();
    TSurovySoket(TSurovySoket&& Iny) noexcept;
    TSurovySoket& operator=(TSurovySoket&&) = delete;

    // Connects to 127.0.0.1:Port; false when refused or not done within a second. With Mss the
    // connection's segments are no longer than that (TCP_MAXSEG), as on a path with a small MTU.
    bool Pripoj(const std::string& Port, int Mss = 0);
    // The size of the full segments this end sends (TCP_INFO), 0 when unknown.
    std::size_t Segment() const;
    void Posli(const std::string& Bajty);
    // Reads until Pocet bytes have come or Limit passes.
    std::string Citaj(std::size_t Pocet, Milisekundy Limit);
    // Reads everything that comes within Limit.
    std::string CitajVsetko(Milisekundy Limit);
    void Zavri();
    int Fd() const { return FFd; }

  private:
    int FFd = -1;
};

// A listening socket on 127.0.0.1 and a free port.
class TSurovyServer {
  public:
    explicit TSurovyServer(int Backlog = 16);
    ~TSurovyServer();
    const std::string& Port() const { return FPort; }
    // Accepts one connection within Limit; an unopened socket when none came.
    TSurovySoket Prijmi(Milisekundy Limit);

  private:
    int FFd = -1;
    std::string FPort;
};

// Bytes the connection's data socket has taken from its peer so far, and whether every one of them
// has been read.
uint64_t PrijateBajty(const TPripojenie& Pripojenie);
bool NicNecaka(const TPripojenie& Pripojenie);

// Polls the connection as the main window does until Prijat gives non-empty text or Limit passes.
std::string DalsiaSprava(TPripojenie& Pripojenie, Milisekundy Limit);

} // namespace pomocky
