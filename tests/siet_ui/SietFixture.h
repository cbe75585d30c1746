#pragma once
// The real main window connected over loopback to a scripted peer: the connection class used
// directly as the other side of the game.

#include "OknaFixture.h"
#include "net/SietUnit.h"

#include <memory>
#include <string>
#include <vector>

// A free TCP port on the loopback interface, chosen at run time.
std::string VolnyPort();

// True once some socket listens on the port (the server's worker binds it in its own time).
bool Pocuva(const std::string& port);

// Runs the event loop (timers included) until the condition holds or the time is up.
bool Cakaj(const std::function<bool()>& podmienka, int milisekundy = 10000);
// Runs the event loop (timers and sockets included) for the whole time: room for whatever must not
// happen to show itself.
void Pobez(int milisekundy);

class SietTest : public OknaTest {
  protected:
    // The main window plays the client (X, "Jana"); the peer is the server (O, "Peter").
    void SetUp() override;
    void TearDown() override;

    // Receives the peer's messages while the main window runs; returns the next one that is not empty.
    std::string OdPeera(int milisekundy = 10000);
    // Polls the peer once without waiting; collects what arrived.
    void ObsluzPeera();
    void PeerPosli(const std::string& hra) { ASSERT_TRUE(peer->OdosliHra(hra)); }
    // Any message text, wrapped under the link's key and written as the peer writes; the peer's
    // connection stays open (so "/odp/" can arrive without the link closing).
    void PeerPosliText(const std::string& text);
    // What the peer receives before a marker that our side sends now: whatever our side sent before
    // has arrived by the time the marker has, however slow the machine. A check that something was
    // not sent waits for the marker, not for a time.
    std::vector<std::string> DoZnacky();
    // What the peer receives until it sees the link closed by our side.
    std::vector<std::string> DoKoncaSpojenia();
    // A chat line of the peer's that the window shows once it has handled everything the peer sent
    // before it; false when it did not come.
    bool ZnackaOdPeera();
    // Both sides agree on a game started by the peer (size 1, mode as given).
    void ZacniHruOdPeera(bool novaPlocha);
    std::vector<std::string> ChatRiadky() const;

    // The peer's nickname; a fixture may choose another before SetUp.
    std::string nickPeera = "Peter";
    std::unique_ptr<TPripojenie> peer;
    std::vector<std::string> prijate;
    size_t precitane = 0;
};
