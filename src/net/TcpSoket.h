#pragma once
// A TCP/IPv4 socket that never raises: every operation clears the last error first and records the
// operating system's error number when it fails, and the caller looks at LastError.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What the kernel knows of a connected socket's segments and timing (TCP_INFO).
struct TInfoTcp {
    std::uint32_t PrijimanyMss = 0;  // the largest segment received so far, or the kernel's first guess
    std::uint32_t OdosielanyMss = 0; // the segment size this side sends with
    std::uint32_t OznamenyMss = 0;   // the segment size this side announced to the peer
    std::chrono::microseconds Rto{0}; // the retransmission time-out
};

class TTcpSoket {
  public:
    // Prebudenie: a descriptor (an eventfd or a pipe's read end, not owned) that ends a waiting
    // Accept or Connect as soon as it becomes readable; they record ECANCELED then. -1 for none.
    explicit TTcpSoket(int Prebudenie = -1) : FPrebudenie(Prebudenie) {}
    ~TTcpSoket() { AbortSocket(); }
    TTcpSoket(const TTcpSoket&) = delete;
    TTcpSoket& operator=(const TTcpSoket&) = delete;

    int LastError() const { return FChyba; }
    // The operating-system socket, -1 while there is none.
    int Handle() const { return FSocket; }

    // Linger on close for Milliseconds div 1000 seconds; kept until the socket exists if it does not yet.
    void SetLinger(bool Enable, int Milliseconds);
    // IP as ParsujIPv4 (net/Adresa.h) takes it, Port as ParsujPort.
    void Bind(const std::string& IP, const std::string& Port);
    void Listen();
    // Waits for a connection and returns the new socket's handle, or -1.
    int Accept();
    // The object takes over Handle as its socket, closing the one it had.
    void Adopt(int Handle);
    // Waits until connected, refused, timed out by the operating system, or woken.
    void Connect(const std::string& IP, const std::string& Port);
    // Writes exactly the bytes of Text. Never raises SIGPIPE: a closed peer records EPIPE. A peer
    // that stops reading cannot hold the caller for ever: no progress for CakanieNaZapis records
    // ETIMEDOUT.
    void SendString(std::string_view Text);
    // How long SendString waits for room in a full socket; 5 seconds unless set.
    void NastavCakanieNaZapis(int Milisekundy) { FCakanieNaZapis = Milisekundy; }
    // True when the socket is readable (data, end of stream or an error) within Milliseconds.
    bool CanRead(int Milliseconds);
    // Every byte queued now, at most 65,536. With none queued it waits up to Milliseconds: readable
    // but still nothing queued means the peer closed (ECONNRESET); not readable records ETIMEDOUT.
    std::string RecvPacket(int Milliseconds);
    // The last RecvPacket took every byte that was queued: it ended where a segment ended.
    bool VsetkoPrecitane() const { return FVsetkoPrecitane; }
    // nullopt when the kernel does not tell (no socket, not TCP).
    std::optional<TInfoTcp> InfoTcp() const;
    // Closes the socket at once, with no orderly shutdown. Closing no socket is a no-op.
    void AbortSocket();

    // A port as the socket takes it: decimal digits only, 0..65535; nullopt otherwise.
    static std::optional<unsigned> ParsujPort(std::string_view Port);

  private:
    bool Vytvor();
    bool NastavAdresu(const std::string& IP, const std::string& Port, void* Adresa);
    // Waits for Udalosti on the socket and the wake-up descriptor: 1 ready, 0 woken, -1 failed.
    int CakajSPrebudenim(short Udalosti);
    void Zaznamenaj(int Chyba) { FChyba = Chyba; }

    int FSocket = -1;
    int FPrebudenie;
    int FChyba = 0;
    int FCakanieNaZapis = 5000;
    bool FVsetkoPrecitane = false;
    std::optional<int> FLinger; // seconds, kept until the socket exists
};
