#pragma once
// A node in the middle of a loopback TCP link: it forwards every byte both ways, records them, and on
// request changes the next write it forwards in one direction.

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace pomocky {

class TMedzi {
  public:
    enum Smer { KuServeru = 0, KuKlientovi = 1 };
    // Listens on a loopback port of its own and forwards one connection to CielovaAdresa:CielovyPort.
    explicit TMedzi(const std::string& CielovyPort, const std::string& CielovaAdresa = "127.0.0.1");
    ~TMedzi();
    TMedzi(const TMedzi&) = delete;
    TMedzi& operator=(const TMedzi&) = delete;

    const std::string& Port() const { return FPort; }
    // Everything forwarded in the direction so far.
    std::string Zaznam(Smer S);
    // The next read forwarded in the direction gets one bit flipped in its middle byte.
    void PrevratDalsi(Smer S);
    // Where Povodne stands in what is forwarded next in the direction, it goes on as Nove (same length).
    void Nahrad(Smer S, std::string Povodne, std::string Nove);
    // Reads forwarded in the direction so far.
    int Citani(Smer S);

  private:
    void Bez(std::string CielovaAdresa, std::string CielovyPort);

    int FPocuva = -1;
    int FStop = -1;
    std::string FPort;
    std::mutex FZamok;
    std::string FZaznam[2];
    bool FPrevrat[2] = {false, false};
    std::string FPovodne[2], FNove[2];
    int FCitani[2] = {0, 0};
    std::thread FVlakno;
};

} // namespace pomocky
