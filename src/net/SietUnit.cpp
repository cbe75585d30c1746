#include "net/SietUnit.h"

#include "net/Protokol.h"
#include "net/Sifra.h"

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <sys/eventfd.h>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

std::string Sukromna_Sifra = "o3jvH0i2uidPpFUZDLqdSrzv6BD3v4XTj8Mmy6VAvixgtIkqS8jJYKTUQLbyRGqA";

namespace {

using Hodiny = std::chrono::steady_clock;

TRola RolaZTextu(const std::string& Text) {
    if (Text == "Server") return TRola::Server;
    if (Text == "Klient") return TRola::Klient;
    return TRola::Ziadna;
}

// Errors after which accept simply tries again: a connection that went away before it was taken, or
// a network error of the new connection that accept hands on (accept(2)).
bool SkusitZnova(int Chyba) {
    switch (Chyba) {
    case EAGAIN:
    case EINTR:
    case ECONNABORTED:
    case EPROTO:
    case ENETDOWN:
    case ENOPROTOOPT:
    case EHOSTDOWN:
    case ENONET:
    case EHOSTUNREACH:
    case EOPNOTSUPP:
    case ENETUNREACH:
        return true;
    default:
        return false;
    }
}

} // namespace

std::string TStav::Text() const {
    switch (Rola()) {
    case TRola::Server:
        return "Server";
    case TRola::Klient:
        return "Klient";
    case TRola::Ziadna:
        break;
    }
    return {};
}

TPripojenie::TPripojenie(const std::string& PStav, const std::string& PNick, const std::string& PPort,
                         const std::string& PIP)
    : FPort(PPort), FIP(PIP), FStav(RolaZTextu(PStav)), FNickMoj(PNick) {
    FPrebudenie = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    FSock = std::make_unique<TTcpSoket>(FPrebudenie);
    FKlient = std::make_unique<TTcpSoket>(FPrebudenie);
    // Without a wake-up the worker could not be called back from a wait; the set-up fails instead.
    if (FPrebudenie < 0) FStav.Nastav(TRola::Ziadna);
    if (FStav.Rola() == TRola::Server) GenerujVerejnuSifru();
}

TPripojenie::~TPripojenie() {
    ZastavVlakno();
    ZatvorSokety();
    if (FPrebudenie >= 0) close(FPrebudenie);
    Vymaz(FKod);
}

void TPripojenie::NastavKod(std::string Kod, bool Verejni) {
    Vymaz(FKod);
    FKod = std::move(Kod);
    Vymaz(Kod);
    FVerejni = Verejni;
}

bool TPripojenie::Sukromne() const {
    return FSpojenie.load() && FKanal && FKanal->Sukromny();
}

void TPripojenie::ZatvorSokety() {
    if (PredZatvorenim) std::exchange(PredZatvorenim, nullptr)();
    // The channel holds the socket's number, soon another's once closed.
    FKanal.reset();
    FSock->AbortSocket();
    FKlient->AbortSocket();
}

void TPripojenie::Start() {
    if (FVlakno.joinable() || FUkoncit.load()) return;
    try {
        FVlakno = std::thread([this] { Execute(); });
    } catch (const std::system_error&) {
        // No thread to set the link up: the dialogs see a failed set-up.
        FStav.Nastav(TRola::Ziadna);
    }
}

void TPripojenie::Zobud() {
    if (FPrebudenie < 0) return;
    const uint64_t jeden = 1;
    [[maybe_unused]] const ssize_t n = write(FPrebudenie, &jeden, sizeof jeden);
}

void TPripojenie::Terminate() {
    FUkoncit.store(true);
    Zobud();
}

void TPripojenie::ZastavVlakno() {
    Terminate();
    if (FVlakno.joinable() && FVlakno.get_id() != std::this_thread::get_id()) FVlakno.join();
}

void TPripojenie::Execute() {
    switch (FStav.Rola()) {
    case TRola::Server:
        ExecuteServer();
        break;
    case TRola::Klient:
        ExecuteKlient();
        break;
    case TRola::Ziadna:
        break;
    }
}

void TPripojenie::ExecuteServer() {
    FSock->SetLinger(true, 1000);
    FSock->Bind(FIP, FPort);
    if (FSock->LastError() == 0) FSock->Listen();
    // A port in use or not ours: there is nothing to accept on, so the failure shows at once.
    if (FSock->LastError() != 0) {
        FStav.Nastav(TRola::Ziadna);
        return;
    }
    while (!Terminated() && !FSpojenie.load()) {
        const int novy = FSock->Accept();
        if (Terminated()) {
            FKlient->Adopt(novy);
            return;
        }
        if (novy < 0) {
            if (SkusitZnova(FSock->LastError())) continue;
            FStav.Nastav(TRola::Ziadna);
            return;
        }
        FKlient->Adopt(novy);
        if (!FKod.empty() && !Privitaj()) {
            FKanal.reset();
            FKlient->AbortSocket();
            if (Terminated() || FStav.Prazdny()) return;
            continue;
        }
        if (!FKanal) FKanal = std::make_unique<TTcpKanal>(*FKlient);
        // Inside the private channel the key blob is its first record: the protocol runs unchanged.
        FKanal->Posli(FVerejna_Sifra);
        // Only one opponent: later connects are refused.
        FSock->AbortSocket();
        // Last, so that whoever sees the link also sees everything the worker did.
        FSpojenie.store(true);
    }
}

bool TPripojenie::Privitaj() {
    const int soket = FKlient->Handle();
    pollfd p[2] = {{soket, POLLIN, 0}, {FPrebudenie, POLLIN, 0}};
    int r;
    do r = poll(p, 2, static_cast<int>(CAKANIE_NA_POZDRAV.count()));
    while (r < 0 && errno == EINTR);
    if (r < 0 || p[1].revents) return false;
    // Silence: a player of the plain protocol, who waits for the key.
    if (r == 0) return FVerejni;
    std::uint8_t prvy = 0;
    if (recv(soket, &prvy, 1, MSG_PEEK | MSG_DONTWAIT) != 1 || prvy != ZACIATOK_HANDSHAKE) return false;
    TPokusKanala pokus = SukromnyServer(soket, FPrebudenie, FKod);
    switch (pokus.Vysledok) {
    case TVysledokKanala::Spojene:
        FZleKody.store(0);
        FKanal = std::move(pokus.Kanal);
        return true;
    case TVysledokKanala::ZlyKod:
        // Each attempt is one guess; a handful in a row is somebody guessing, not the friend mistyping.
        if (FZleKody.fetch_add(1) + 1 >= NAJVIAC_ZLYCH_KODOV) {
            FDovod.store(TDovodZlyhania::PrilisVelaZlychKodov);
            FStav.Nastav(TRola::Ziadna);
        }
        return false;
    default:
        return false;
    }
}

void TPripojenie::ExecuteKlient() {
    // The key is derived before the connect, so that the hello follows the connect at once.
    TKlucKodu kluc;
    if (!FKod.empty() && !NovyKlucKodu(FKod, kluc)) {
        FStav.Nastav(TRola::Ziadna);
        return;
    }
    if (Terminated()) return;
    FSock->Connect(FIP, FPort);
    if (Terminated()) return;
    if (FSock->LastError() != 0) {
        FSock->AbortSocket();
        FStav.Nastav(TRola::Ziadna);
        return;
    }
    if (FKod.empty()) {
        FKanal = std::make_unique<TTcpKanal>(*FSock);
        FSpojenie.store(true);
        return;
    }
    TPokusKanala pokus = SukromnyKlient(FSock->Handle(), FPrebudenie, kluc);
    if (Terminated()) return;
    if (pokus.Vysledok != TVysledokKanala::Spojene) {
        if (pokus.Vysledok == TVysledokKanala::ZlyKod) FDovod.store(TDovodZlyhania::ZlyKod);
        if (pokus.Vysledok == TVysledokKanala::VerejnyServer) FDovod.store(TDovodZlyhania::VerejnyServer);
        FSock->AbortSocket();
        FStav.Nastav(TRola::Ziadna);
        return;
    }
    FKanal = std::move(pokus.Kanal);
    FSpojenie.store(true);
}

void TPripojenie::Odpoj() {
    ZastavVlakno();
    ZatvorSokety();
    FMapovanie.reset();
    FSpojenie.store(false);
    FStav.Nastav(TRola::Ziadna);
}

void TPripojenie::OtvorPortNaRouteri(TMoznostiMapovania Moznosti) {
    const std::optional<unsigned> port = TTcpSoket::ParsujPort(FPort);
    if (FStav.Rola() != TRola::Server || !port || FMapovanie) return;
    FMapovanie = std::make_unique<TMapovaniePortu>(static_cast<std::uint16_t>(*port), Moznosti);
}

std::optional<TStavMapovania> TPripojenie::StavMapovania() const {
    if (!FMapovanie) return std::nullopt;
    return FMapovanie->Stav();
}

TTcpSoket* TPripojenie::DatovySoket() const {
    if (!FSpojenie.load()) return nullptr;
    switch (FStav.Rola()) {
    case TRola::Server:
        return FKlient.get();
    case TRola::Klient:
        return FSock.get();
    case TRola::Ziadna:
        break;
    }
    return nullptr;
}

bool TPripojenie::Odosli(std::string_view Text) {
    TTcpSoket* soket = DatovySoket();
    // Before the key blob has arrived there is no key to send under.
    if (!soket || !FKanal || FVerejna_Sifra.empty() || FPrerusene) return false;
    // The next readiness check clears the socket's error; the break must outlive it.
    if (!FKanal->Posli(ZabalSpravu(Sukromna_Sifra, FVerejna_Sifra, Text))) FPrerusene = true;
    return true;
}

void TPripojenie::OdosliOdpojit() {
    Odosli(COdpoj);
    Odpoj();
}

void TPripojenie::OdosliNick() {
    Odosli(std::string(CNick) + FNickMoj);
}
bool TPripojenie::OdosliPisem() {
    return Odosli(CPisem);
}
bool TPripojenie::OdosliChat(const std::string& Sprava) {
    return Odosli(std::string(CSprava) + Sprava);
}
bool TPripojenie::OdosliHra(const std::string& Sprava) {
    return Odosli(std::string(CHra) + Sprava);
}

void TPripojenie::GenerujVerejnuSifru() {
    std::string kluc = NahodnyKluc();
    FVerejna_Sifra = ZabalKluc(Sukromna_Sifra, kluc);
    Vymaz(kluc);
    NastavZaciatky();
}

void TPripojenie::NastavZaciatky() {
    std::vector<std::string> znacky;
    for (std::string_view z : {CNick, COdpoj, CHra, CSprava, CPisem})
        znacky.push_back(ZabalSpravu(Sukromna_Sifra, FVerejna_Sifra, z));
    FPrijem.NastavZaciatky(znacky);
}

void TPripojenie::PrijmiData(std::string_view Data, const TKoniecCitania& Koniec) {
    const auto teraz = Hodiny::now();
    if (FStav.Rola() == TRola::Klient && FVerejna_Sifra.empty()) {
        // The blob is exactly 88 characters; whatever came with it is already messages.
        const std::size_t chyba = DLZKA_VEREJNEJ_SIFRY - FKlucPrichadza.size();
        FKlucPrichadza.append(Data.substr(0, chyba));
        Data.remove_prefix(std::min(chyba, Data.size()));
        if (FKlucPrichadza.size() < DLZKA_VEREJNEJ_SIFRY) return;
        FVerejna_Sifra = std::move(FKlucPrichadza);
        FKlucPrichadza.clear();
        NastavZaciatky();
        FPrijem.Pridaj(Data, teraz, Koniec);
        OdosliNick();
        return;
    }
    FPrijem.Pridaj(Data, teraz, Koniec);
}

namespace {
// A peer that floods cannot keep one step reading for ever; the rest waits for the next step.
constexpr int NAJVIAC_CITANI_NARAZ = 16;
} // namespace

void TPripojenie::PrijmiZaznam(std::string Zaznam) {
    if (FStav.Rola() == TRola::Klient && FVerejna_Sifra.empty()) {
        // The private channel's first record is the key blob, whole.
        if (Zaznam.size() != DLZKA_VEREJNEJ_SIFRY) {
            FPrerusene = true;
            return;
        }
        FVerejna_Sifra = std::move(Zaznam);
        OdosliNick();
        return;
    }
    FZaznamy.push_back(std::move(Zaznam));
}

namespace {
// Records of the private channel held at once; the rest waits in the channel and the kernel.
constexpr std::size_t NAJVIAC_ZAZNAMOV = 64;
} // namespace

void TPripojenie::CitajCoCaka() {
    if (FKanal->Zaznamy()) {
        // Every record the channel can give: what it holds beyond what the socket shows must not
        // wait for bytes that may never come.
        while (!FPrerusene && FZaznamy.size() < NAJVIAC_ZAZNAMOV) {
            TPrecitane p = FKanal->Citaj();
            if (p.Stav == TPrecitane::TStav::Nic) return;
            if (p.Stav == TPrecitane::TStav::Koniec) {
                FPrerusene = true;
                return;
            }
            PrijmiZaznam(std::move(p.Data));
        }
        return;
    }
    // Each step hands out one message. Once one is whole the rest can wait in the kernel: reading on
    // would pile up whole messages of a flooding peer without bound, where the kernel's own window
    // holds the peer back. Until then the next bytes may be what decides it (its rest, the next
    // message's start, the close), so reading goes on whatever the buffer holds; a buffer without a
    // whole message is never longer than NAJVIAC_NEROZHODNUTYCH. Stopping at a length instead left a
    // message of the longest length followed by part of a start undecided for ever, its close unseen.
    for (int i = 0; i < NAJVIAC_CITANI_NARAZ && !FPrerusene && !FPrijem.MaCeluSpravu(); ++i) {
        const TPrecitane p = FKanal->Citaj();
        if (p.Stav == TPrecitane::TStav::Nic) return;
        if (p.Stav == TPrecitane::TStav::Koniec) {
            // The peer closed, or the read failed. Nothing more will come, so a message waiting for
            // its end is final now.
            FPrerusene = true;
            FPrijem.UkonciPrud();
            return;
        }
        PrijmiData(p.Data, p.Koniec);
    }
}

bool TPripojenie::MozeCitat(int Milisekundy) {
    if (!DatovySoket() || !FKanal) return false;
    const auto teraz = Hodiny::now();
    if (FPrijem.Pripravena(teraz) || !FZaznamy.empty()) return true;
    if (FPrerusene) return false;
    int cakaj = std::max(Milisekundy, 0);
    // A long message that nothing has followed becomes final at its deadline even if no byte arrives.
    if (const auto termin = FPrijem.Termin()) {
        const auto zostava = std::chrono::ceil<std::chrono::milliseconds>(*termin - teraz).count();
        cakaj = static_cast<int>(std::clamp<long long>(zostava, 0, cakaj));
    }
    if (FKanal->MozeCitat(cakaj)) return true;
    return FPrijem.Pripravena(Hodiny::now());
}

std::string TPripojenie::Prijat() {
    if (!DatovySoket() || !FKanal) return {};
    const bool predKlucom = FStav.Rola() == TRola::Klient && FVerejna_Sifra.empty();
    CitajCoCaka();
    if (predKlucom) return {};
    if (FKanal->Zaznamy()) {
        if (FZaznamy.empty()) return {};
        std::string zaznam = std::move(FZaznamy.front());
        FZaznamy.pop_front();
        return Filtruj(RozbalSpravu(Sukromna_Sifra, FVerejna_Sifra, zaznam));
    }
    const auto teraz = Hodiny::now();
    if (!FPrijem.Pripravena(teraz)) return {};
    return Filtruj(RozbalSpravu(Sukromna_Sifra, FVerejna_Sifra, FPrijem.Vyber(teraz)));
}

std::string TPripojenie::Filtruj(std::string R) {
    // Typing markers, except inside a chat or nickname text where they are what the user typed.
    if (R.find(CSprava) == std::string::npos && R.find(CNick) == std::string::npos) {
        bool nasiel = false;
        for (auto p = R.find(CPisem); p != std::string::npos; p = R.find(CPisem)) {
            R.erase(p, CPisem.size());
            nasiel = true;
        }
        if (nasiel) FPise = true;
    }

    if (ZacinaNa(R, CSprava) || ZacinaNa(R, CHra) || R == COdpoj) return R;
    if (ZacinaNa(R, CNick) && FNickProtihrac.empty()) {
        FNickProtihrac = OrezNick(R.substr(CNick.size()));
        if (FStav.Rola() == TRola::Server) OdosliNick();
        return std::string(CNick) + FNickProtihrac;
    }
    return {};
}

bool TPripojenie::ChybaSpojenia() const {
    return DatovySoket() && FPrerusene && FZaznamy.empty() && !FPrijem.Pripravena(Hodiny::now());
}

int TPripojenie::DatovyDeskriptor() const {
    const TTcpSoket* soket = DatovySoket();
    return soket ? soket->Handle() : -1;
}

bool TPripojenie::Pise() {
    return std::exchange(FPise, false);
}
