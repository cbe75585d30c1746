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
    // From the next read in the direction on, the middle forwards nothing in it and plays the other end:
    // the first such read is answered with Odpoved, sent back to where it came from.
    void OdpovedzNa(Smer S, std::string Odpoved);
    // The direction's sender has closed its end.
    bool Zatvorene(Smer S);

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
    std::string FOdpoved[2];
    bool FHrajeKoniec[2] = {false, false};
    bool FZatvorene[2] = {false, false};
    std::thread FVlakno;
};

} // namespace pomocky
