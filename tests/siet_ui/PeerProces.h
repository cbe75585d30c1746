#pragma once
// The test's side of surovy_peer: a peer in a process of its own that relays bytes between the test
// and one TCP connection, and that the test can kill outright.

#include <string>
#include <sys/types.h>

class TPeerProces {
  public:
    // Connects to 127.0.0.1:Port, or with no port listens on one of its own (Port() names it); then
    // with Mss its connection's segments are no longer than that.
    explicit TPeerProces(const std::string& Port = "", int Mss = 0);
    ~TPeerProces();
    TPeerProces(const TPeerProces&) = delete;
    TPeerProces& operator=(const TPeerProces&) = delete;

    bool Bezi() const { return FPid > 0; }
    const std::string& Port() const { return FPort; }
    // Bytes for the socket. Blocks while the peer cannot take them (its socket is full).
    void Posli(const std::string& Bajty);
    // What came from the socket: at least Pocet bytes, or all there was once Milisekundy passed. The
    // event loop runs meanwhile, so the windows keep sending.
    std::string Citaj(size_t Pocet, int Milisekundy = 10000);
    // True once the socket was closed from our program's side (the peer's output ended).
    bool Skoncil(int Milisekundy = 10000);
    // Ends the input: the peer closes its socket in order and exits.
    void Zatvor();
    // SIGKILL: the process is gone at once, with no goodbye; the kernel closes its socket.
    void Zabi();
    // The descriptor of the peer's input, for a thread that feeds it without end.
    int Vstup() const { return FVstup; }

  private:
    // Moves what the peer's output holds now into FPrijate; false once it has ended.
    bool Vyber();
    void Pockaj();

    pid_t FPid = -1;
    int FVstup = -1;
    int FVystup = -1;
    bool FKoniecVystupu = false;
    std::string FPort;
    std::string FPrijate;
};
