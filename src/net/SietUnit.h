#pragma once
// The one network connection of a network game: the server that waits for one opponent or the client
// that connects to it, the key hand-over, and every message sent and received.
//
// Threads. A worker thread exists only while the link is set up (accept or connect); it publishes its
// outcome in FSpojenie and FStav, which the dialogs may read at any time. Everything else is for the
// user-interface thread, and the socket objects are touched there only once FSpojenie is true or after
// Odpoj: before that they belong to the worker.
//
// How the main window receives, in one step (every 100 ms, and as soon as the data socket is readable):
//     if (Pripojenie && Pripojenie->MozeCitat(0)) {
//         std::string Buffer = Pripojenie->Prijat();
//         if (Pripojenie->Pise()) ...show the typing label...
//         ...handle Buffer: "/odp/", "/nck/...", "/hra/...", "/spr/...", or empty text (nothing)...
//     }
//     if (Pripojenie && Pripojenie->ChybaSpojenia()) ...the link is broken: Odpoj, drop, error box...
// MozeCitat is true when Prijat has something to do: a whole message is already buffered (several can
// arrive in one read), or the data socket is readable; it waits at most the given time, and with 0
// never. Prijat reads whatever is queued without waiting and hands out one message per call.
//
// A broken link stays broken: a failed read (the peer closed) or a failed or timed-out write marks
// it, later sends do nothing at once, and ChybaSpojenia reports it once the messages that arrived
// before it have been handed out.
//
// Abandoning a set-up (cancel, closing a dialog): Terminate and Odpoj, or just release the object;
// both return at once and the worker ends within milliseconds, also while it waits in accept or in a
// connect that nobody answers.

#include "net/Kanal.h"
#include "net/PrijemSprav.h"
#include "net/TcpSoket.h"
#include "smerovac/MapovaniePortu.h"

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

// The passphrase both peers must hold: 64 ASCII letters and digits. A setting; the built-in value
// serves until the settings file gives another.
extern std::string Sukromna_Sifra;

enum class TRola : unsigned char { Ziadna, Server, Klient };

// FStav: the role, or none when the link failed or was closed. Written by the worker and the
// user-interface thread, read by both.
class TStav {
  public:
    explicit TStav(TRola Rola = TRola::Ziadna) : FRola(Rola) {}
    TRola Rola() const { return FRola.load(); }
    void Nastav(TRola Rola) { FRola.store(Rola); }
    // "Server", "Klient" or empty text.
    std::string Text() const;
    bool Prazdny() const { return Rola() == TRola::Ziadna; }

  private:
    std::atomic<TRola> FRola;
};

// Why a private set-up failed (the client), or why a server with a code stopped.
enum class TDovodZlyhania : unsigned char { Ziadny, ZlyKod, PrilisVelaZlychKodov, VerejnyServer };

class TPripojenie {
  public:
    static constexpr std::string_view CNick = "/nck/";
    static constexpr std::string_view COdpoj = "/odp/";
    static constexpr std::string_view CHra = "/hra/";
    static constexpr std::string_view CSprava = "/spr/";
    static constexpr std::string_view CPisem = "/###/";

    // PStav "Server" (PIP "0.0.0.0") or "Klient" (PIP the server's address); the server makes its
    // connection key here. Nothing runs yet: Start sets the link up.
    TPripojenie(const std::string& PStav, const std::string& PNick, const std::string& PPort,
                const std::string& PIP);
    // A connection whose worker starts at once unless CreateSuspended. The worker calls the virtual
    // Execute, so it starts only once the object, a subclass's included, is whole.
    template <class T = TPripojenie>
    static std::unique_ptr<T> Create(bool CreateSuspended, const std::string& PStav, const std::string& PNick,
                                     const std::string& PPort, const std::string& PIP) {
        auto pripojenie = std::make_unique<T>(PStav, PNick, PPort, PIP);
        if (!CreateSuspended) pripojenie->Start();
        return pripojenie;
    }
    // Ends and joins the worker (at once, whatever it waits for) and closes every socket.
    virtual ~TPripojenie();
    TPripojenie(const TPripojenie&) = delete;
    TPripojenie& operator=(const TPripojenie&) = delete;

    // Before Start. Server: Kod is this server's game code (net/KodHry.h, canonical); with it the
    // server speaks the private channel, and with Verejni it also takes a player of the plain
    // protocol, known by saying nothing for CAKANIE_NA_POZDRAV after the connect (a private client's
    // hello comes at once). Without Verejni such a player is closed with nothing sent. Without a code
    // the server is the plain protocol's as always. Client: with a code the link is private or
    // nothing; it never falls back. The code is wiped with the connection.
    void NastavKod(std::string Kod, bool Verejni = false);
    const std::string& Kod() const { return FKod; }
    // Linked through the private channel.
    bool Sukromne() const;
    static constexpr std::chrono::milliseconds CAKANIE_NA_POZDRAV{1500};
    // A server with a code stops after this many wrong codes in a row.
    static constexpr int NAJVIAC_ZLYCH_KODOV = 5;
    // Written by the worker; the dialogs read them while it runs.
    std::atomic<TDovodZlyhania> FDovod{TDovodZlyhania::Ziadny};
    // Server: the wrong codes in a row so far.
    std::atomic<int> FZleKody{0};

    void Start();
    // The thread's terminate request: the worker stops waiting and ends. Harmless once linked.
    void Terminate();
    bool Terminated() const { return FUkoncit.load(); }

    // Closes the sockets (ending the worker first if it still runs); FSpojenie := false, FStav := empty.
    void Odpoj();
    // Called once, on the user-interface thread, just before the data socket is closed (Odpoj or
    // release), so that whoever watches its descriptor stops first.
    std::function<void()> PredZatvorenim;
    // Server: asks the home router to forward the port to this machine for as long as the server or
    // the game on it lasts; Odpoj and releasing the connection remove the mapping.
    void OtvorPortNaRouteri(TMoznostiMapovania Moznosti = PredvoleneMapovanie());
    // What the router said; nullopt while it was not asked.
    std::optional<TStavMapovania> StavMapovania() const;
    // Sends "/odp/", then Odpoj.
    void OdosliOdpojit();
    void OdosliNick();
    // True when the message was handed to the data socket of a linked role; a write error does not
    // change that, it breaks the link, which ChybaSpojenia reports. Once the link is broken nothing
    // more is sent and the result is false: a peer that stopped reading would otherwise hold every
    // send for the whole write time-out.
    bool OdosliPisem();
    bool OdosliChat(const std::string& Sprava);
    bool OdosliHra(const std::string& Sprava);

    // See the receive step at the top.
    bool MozeCitat(int Milisekundy);
    // One message, unwrapped and filtered: "/spr/…", "/hra/…", "/nck/…" (the first one only, its
    // nickname cut to MAX_NICK_ZNAKOV characters) or exactly "/odp/"; anything else is empty text.
    // On the client the first 88 characters are the key blob: taking them sends the own nickname and
    // gives empty text. Never waits: it reads only what is queued.
    std::string Prijat();
    // What Prijat makes of one unwrapped text R: typing markers are taken out (and noted for Pise)
    // unless R is a chat or a nickname; the first nickname is taken and, on the server, answered.
    std::string Filtruj(std::string R);
    // When a message that may still go on becomes final if nothing more comes (its own timer should
    // run a receive step then); nullopt when none waits.
    std::optional<TPrijemSprav::Cas> TerminSpravy() const { return FPrijem.Termin(); }
    // The link is broken and nothing that arrived before the break waits to be handed out.
    bool ChybaSpojenia() const;
    // The data socket's descriptor while linked, else -1.
    int DatovyDeskriptor() const;
    // A typing marker arrived since the last call (read and reset in one step).
    bool Pise();

    void GenerujVerejnuSifru();

    std::string FVerejna_Sifra;
    // Server: the listening socket; client: the data socket. Both exist for the object's life.
    std::unique_ptr<TTcpSoket> FSock;
    // Server: the accepted opponent's data socket.
    std::unique_ptr<TTcpSoket> FKlient;
    std::string FPort;
    std::string FIP;
    TStav FStav;
    std::atomic<bool> FSpojenie{false};
    std::string FNickMoj;
    std::string FNickProtihrac;
    bool FPise = false;

  protected:
    // The set-up, run by the worker.
    virtual void Execute();

  private:
    void ExecuteServer();
    void ExecuteKlient();
    TTcpSoket* DatovySoket() const;
    bool Odosli(std::string_view Text);
    void PrijmiData(std::string_view Data, const TKoniecCitania& Koniec);
    void PrijmiZaznam(std::string Zaznam);
    // Reads everything queued on the channel into the receive buffer, without waiting.
    void CitajCoCaka();
    // Server with a code: the new peer is linked (privately, or as a plain player when allowed).
    bool Privitaj();
    void ZatvorSokety();
    // Tells the receiver how each tag begins on the wire under this connection's key.
    void NastavZaciatky();
    void Zobud();
    void ZastavVlakno();

    int FPrebudenie = -1; // eventfd that ends the worker's waits
    std::atomic<bool> FUkoncit{false};
    std::thread FVlakno;
    std::string FKlucPrichadza; // client: the blob while it arrives
    TPrijemSprav FPrijem;
    bool FPrerusene = false; // the link broke: a read or a write failed
    std::unique_ptr<TMapovaniePortu> FMapovanie;
    // The channel of the linked data socket; records the private channel handed out, one message each.
    std::unique_ptr<TKanal> FKanal;
    std::deque<std::string> FZaznamy;
    std::string FKod;
    bool FVerejni = false;
};
