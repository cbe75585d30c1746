#include "net/Kanal.h"

#include "net/Sifra.h"
#include "net/TcpSoket.h"

#include <gcrypt.h>
#include <gnutls/gnutls.h>

#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>

namespace {

// Linked, GnuTLS and the libraries it brings would add a tenth of a Qt window's start-up before main
// runs; only a private game needs them, so they are loaded when its first channel is made. 30 is
// the library's ABI since 3.4.
constexpr const char* GNUTLS_KNIZNICA = "libgnutls.so.30";

struct TGnuTls {
    decltype(&::gnutls_alert_get) alert_get;
    decltype(&::gnutls_alert_send) alert_send;
    decltype(&::gnutls_alert_send_appropriate) alert_send_appropriate;
    decltype(&::gnutls_credentials_set) credentials_set;
    decltype(&::gnutls_deinit) deinit;
    decltype(&::gnutls_error_is_fatal) error_is_fatal;
    decltype(&::gnutls_handshake) handshake;
    decltype(&::gnutls_handshake_set_timeout) handshake_set_timeout;
    decltype(&::gnutls_init) init;
    decltype(&::gnutls_priority_set_direct) priority_set_direct;
    decltype(&::gnutls_psk_allocate_client_credentials) psk_allocate_client_credentials;
    decltype(&::gnutls_psk_allocate_server_credentials) psk_allocate_server_credentials;
    decltype(&::gnutls_psk_free_client_credentials) psk_free_client_credentials;
    decltype(&::gnutls_psk_free_server_credentials) psk_free_server_credentials;
    decltype(&::gnutls_psk_set_client_credentials_function) psk_set_client_credentials_function;
    decltype(&::gnutls_psk_set_server_credentials_function) psk_set_server_credentials_function;
    decltype(&::gnutls_record_check_pending) record_check_pending;
    decltype(&::gnutls_record_get_direction) record_get_direction;
    decltype(&::gnutls_record_recv) record_recv;
    decltype(&::gnutls_record_send) record_send;
    decltype(&::gnutls_session_get_ptr) session_get_ptr;
    decltype(&::gnutls_session_set_keylog_function) session_set_keylog_function;
    decltype(&::gnutls_session_set_ptr) session_set_ptr;
    decltype(&::gnutls_transport_set_ptr) transport_set_ptr;
    decltype(&::gnutls_transport_set_pull_function) transport_set_pull_function;
    decltype(&::gnutls_transport_set_pull_timeout_function) transport_set_pull_timeout_function;
    decltype(&::gnutls_transport_set_push_function) transport_set_push_function;
    // The library's own allocator, which a key handed to it must come from.
    gnutls_alloc_function* malloc;
    gnutls_free_function* free;
};

// The table, loaded once; null when the library or one of its functions is missing.
const TGnuTls* NacitajGnuTls() {
    static const TGnuTls* const tabulka = []() -> const TGnuTls* {
        void* kniznica = dlopen(GNUTLS_KNIZNICA, RTLD_NOW | RTLD_LOCAL);
        if (!kniznica) return nullptr;
        static TGnuTls t{};
        struct TSymbol {
            void* Miesto;
            const char* Meno;
        };
        const TSymbol symboly[] = {
            {&t.alert_get, "gnutls_alert_get"},
            {&t.alert_send, "gnutls_alert_send"},
            {&t.alert_send_appropriate, "gnutls_alert_send_appropriate"},
            {&t.credentials_set, "gnutls_credentials_set"},
            {&t.deinit, "gnutls_deinit"},
            {&t.error_is_fatal, "gnutls_error_is_fatal"},
            {&t.handshake, "gnutls_handshake"},
            {&t.handshake_set_timeout, "gnutls_handshake_set_timeout"},
            {&t.init, "gnutls_init"},
            {&t.priority_set_direct, "gnutls_priority_set_direct"},
            {&t.psk_allocate_client_credentials, "gnutls_psk_allocate_client_credentials"},
            {&t.psk_allocate_server_credentials, "gnutls_psk_allocate_server_credentials"},
            {&t.psk_free_client_credentials, "gnutls_psk_free_client_credentials"},
            {&t.psk_free_server_credentials, "gnutls_psk_free_server_credentials"},
            {&t.psk_set_client_credentials_function, "gnutls_psk_set_client_credentials_function"},
            {&t.psk_set_server_credentials_function, "gnutls_psk_set_server_credentials_function"},
            {&t.record_check_pending, "gnutls_record_check_pending"},
            {&t.record_get_direction, "gnutls_record_get_direction"},
            {&t.record_recv, "gnutls_record_recv"},
            {&t.record_send, "gnutls_record_send"},
            {&t.session_get_ptr, "gnutls_session_get_ptr"},
            {&t.session_set_keylog_function, "gnutls_session_set_keylog_function"},
            {&t.session_set_ptr, "gnutls_session_set_ptr"},
            {&t.transport_set_ptr, "gnutls_transport_set_ptr"},
            {&t.transport_set_pull_function, "gnutls_transport_set_pull_function"},
            {&t.transport_set_pull_timeout_function, "gnutls_transport_set_pull_timeout_function"},
            {&t.transport_set_push_function, "gnutls_transport_set_push_function"},
            {&t.malloc, "gnutls_malloc"},
            {&t.free, "gnutls_free"},
        };
        for (const TSymbol& symbol : symboly) {
            void* adresa = dlsym(kniznica, symbol.Meno);
            if (!adresa) return nullptr;
            std::memcpy(symbol.Miesto, &adresa, sizeof adresa);
        }
        return &t;
    }();
    return tabulka;
}

// Only after a session was made, which needs the table.
const TGnuTls& Tls() {
    return *NacitajGnuTls();
}

using Hodiny = std::chrono::steady_clock;

std::atomic<void (*)()> PozorovatelOdvodenia{nullptr};

// What TCP tells of the read just made on Soket.
TKoniecCitania KoniecCitania(const TTcpSoket& Soket) {
    TKoniecCitania koniec;
    const std::optional<TInfoTcp> info = Soket.InfoTcp();
    if (!info) return koniec;
    // A lost segment comes again after the peer's retransmission time-out, which is about this
    // side's own; backing off doubles it.
    koniec.CakanieNaZvysok = std::clamp(std::chrono::ceil<std::chrono::milliseconds>(2 * info->Rto),
                                        TPrijemSprav::USTALENIE, std::chrono::milliseconds(10000));
    koniec.NaHraniciSegmentu = Soket.VsetkoPrecitane();
    // Both ends take the smaller of the two announced sizes, so the peer's full segments are as long
    // as this side's own. The kernel's measure of received segments starts at the smaller of that
    // and 536 and then grows with the largest segment seen, which may be a short one: it shows a
    // different size only once two equal full segments have brought it lower.
    koniec.DlzkySegmentu[0] = info->OdosielanyMss;
    if (info->PrijimanyMss < std::min({536u, info->OdosielanyMss, info->OznamenyMss}))
        koniec.DlzkySegmentu[1] = info->PrijimanyMss;
    return koniec;
}

// TLS 1.3 only, and only the key exchange that mixes the code's key with a fresh elliptic-curve one:
// a code learnt after a game does not open its recording.
constexpr const char* PRIORITY =
    "NORMAL:-VERS-ALL:+VERS-TLS1.3:-KX-ALL:+ECDHE-PSK:-GROUP-ALL:+GROUP-X25519:+GROUP-SECP256R1";

// Argon2id: 64 MiB, three passes, one lane.
constexpr unsigned long ARGON2_PRECHODY = 3;
constexpr unsigned long ARGON2_PAMAT_KIB = 64 * 1024;

// How much later than the handshake's deadline GnuTLS's own limit falls.
constexpr unsigned ZALOHA_LIMITU_MS = 100;

// How long a write may wait for room, as the plain socket's.
constexpr int CAKANIE_NA_ZAPIS_MS = 5000;

int Cakaj(int Soket, int Prebudenie, short Udalosti, int Milisekundy, bool& Zrusene) {
    pollfd p[2] = {{Soket, Udalosti, 0}, {Prebudenie, POLLIN, 0}};
    int r;
    do r = poll(p, Prebudenie >= 0 ? 2 : 1, Milisekundy);
    while (r < 0 && errno == EINTR);
    if (r > 0 && Prebudenie >= 0 && p[1].revents) {
        Zrusene = true;
        errno = ECANCELED;
        return -1;
    }
    return r;
}

// The socket under a TLS session: non-blocking reads, and writes that wait for room a bounded time.
struct TPrenos {
    int Soket = -1;
    int Prebudenie = -1;
    bool Zrusene = false;
    // The first byte received: a server of the plain protocol sends Base64 text where TLS sends a
    // record type.
    bool PrvyPrisiel = false;
    std::uint8_t Prvy = 0;
};

ssize_t PrenosCitaj(gnutls_transport_ptr_t Ptr, void* Data, size_t Velkost) {
    auto* t = static_cast<TPrenos*>(Ptr);
    ssize_t n;
    do n = recv(t->Soket, Data, Velkost, MSG_DONTWAIT);
    while (n < 0 && errno == EINTR);
    if (n < 0 && errno == EWOULDBLOCK) errno = EAGAIN;
    if (n > 0 && !t->PrvyPrisiel) {
        t->PrvyPrisiel = true;
        t->Prvy = *static_cast<const std::uint8_t*>(Data);
    }
    return n;
}

ssize_t PrenosZapis(gnutls_transport_ptr_t Ptr, const void* Data, size_t Velkost) {
    auto* t = static_cast<TPrenos*>(Ptr);
    for (;;) {
        const ssize_t n = send(t->Soket, Data, Velkost, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n >= 0) return n;
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) return -1;
        bool zrusene = false;
        const int r = Cakaj(t->Soket, -1, POLLOUT, CAKANIE_NA_ZAPIS_MS, zrusene);
        if (r == 0) errno = ETIMEDOUT;
        if (r <= 0) return -1;
    }
}

int PrenosCakaj(gnutls_transport_ptr_t Ptr, unsigned int Milisekundy) {
    auto* t = static_cast<TPrenos*>(Ptr);
    const int ms = Milisekundy == GNUTLS_INDEFINITE_TIMEOUT ? -1 : static_cast<int>(Milisekundy);
    const int r = Cakaj(t->Soket, t->Prebudenie, POLLIN, ms, t->Zrusene);
    if (t->Zrusene) t->Prebudenie = -1; // later waits (an alert's write) run as usual
    return r;
}

int NicDoZapisnikaKlucov(gnutls_session_t, const char*, const gnutls_datum_t*) {
    return 0;
}

class TTlsKanal : public TKanal {
  public:
    TTlsKanal(int Soket, int Prebudenie, bool Server) {
        FPrenos.Soket = Soket;
        FPrenos.Prebudenie = Prebudenie;
        FOk = NacitajGnuTls() &&
              Tls().init(&FSezenie, (Server ? GNUTLS_SERVER : GNUTLS_CLIENT) | GNUTLS_NO_TICKETS) == 0;
        if (!FOk) {
            FSezenie = nullptr;
            return;
        }
        FOk = Tls().priority_set_direct(FSezenie, PRIORITY, nullptr) == 0;
        Tls().transport_set_ptr(FSezenie, &FPrenos);
        Tls().transport_set_pull_function(FSezenie, PrenosCitaj);
        Tls().transport_set_push_function(FSezenie, PrenosZapis);
        Tls().transport_set_pull_timeout_function(FSezenie, PrenosCakaj);
        // GnuTLS would write the session's secrets to the file SSLKEYLOGFILE names; they go nowhere.
        Tls().session_set_keylog_function(FSezenie, NicDoZapisnikaKlucov);
    }
    ~TTlsKanal() override {
        // Deinit wipes the session's keys.
        if (FSezenie) Tls().deinit(FSezenie);
        if (FKlientske) Tls().psk_free_client_credentials(FKlientske);
        if (FServerove) Tls().psk_free_server_credentials(FServerove);
    }
    TTlsKanal(const TTlsKanal&) = delete;
    TTlsKanal& operator=(const TTlsKanal&) = delete;

    // The handshake within Limit; the error code of GnuTLS, 0 when up.
    int Handshake(std::chrono::milliseconds Limit) {
        if (!FOk) return GNUTLS_E_INTERNAL_ERROR;
        const auto koniec = Hodiny::now() + Limit;
        int e;
        for (;;) {
            const auto zostava = std::chrono::ceil<std::chrono::milliseconds>(koniec - Hodiny::now()).count();
            if (zostava <= 0) return GNUTLS_E_TIMEDOUT;
            // The deadline is this loop's. GnuTLS's own limit only backs it up: its clock can come
            // to the same limit a little sooner, which ended a handshake before its time.
            Tls().handshake_set_timeout(FSezenie, static_cast<unsigned>(zostava) + ZALOHA_LIMITU_MS);
            e = Tls().handshake(FSezenie);
            if (e == 0 || FPrenos.Zrusene || Tls().error_is_fatal(e)) return e;
            if (e == GNUTLS_E_AGAIN) {
                bool zrusene = false;
                Cakaj(FPrenos.Soket, FPrenos.Prebudenie,
                      Tls().record_get_direction(FSezenie) ? POLLOUT : POLLIN,
                      static_cast<int>(std::min<long long>(zostava, 100)), zrusene);
                if (zrusene) {
                    FPrenos.Zrusene = true;
                    return GNUTLS_E_INTERRUPTED;
                }
            }
        }
    }

    bool Posli(std::string_view Text) override {
        if (!FSezenie || FZlomeny) return false;
        ssize_t r;
        do r = Tls().record_send(FSezenie, Text.data(), Text.size());
        while (r == GNUTLS_E_AGAIN || r == GNUTLS_E_INTERRUPTED);
        if (r < 0 || static_cast<std::size_t>(r) != Text.size()) FZlomeny = true;
        return !FZlomeny;
    }

    bool MozeCitat(int Milisekundy) override {
        if (FZlomeny) return true;
        if (Tls().record_check_pending(FSezenie) > 0) return true;
        bool zrusene = false;
        return Cakaj(FPrenos.Soket, -1, POLLIN, std::max(Milisekundy, 0), zrusene) != 0;
    }

    TPrecitane Citaj() override {
        TPrecitane vysledok;
        if (FZlomeny) {
            vysledok.Stav = TPrecitane::TStav::Koniec;
            return vysledok;
        }
        // The largest record's text: one call hands out at most one record.
        std::string data(16384, '\0');
        const ssize_t r = Tls().record_recv(FSezenie, data.data(), data.size());
        if (r > 0) {
            data.resize(static_cast<std::size_t>(r));
            vysledok.Stav = TPrecitane::TStav::Data;
            vysledok.Data = std::move(data);
            return vysledok;
        }
        if (r == GNUTLS_E_AGAIN || r == GNUTLS_E_INTERRUPTED) return vysledok;
        // A forged or damaged record, a closed link: the peer is told (bad_record_mac for a record
        // that does not authenticate) and the link ends here, nothing of the record handed out.
        if (r < 0 && Tls().error_is_fatal(static_cast<int>(r)))
            Tls().alert_send_appropriate(FSezenie, static_cast<int>(r));
        FZlomeny = true;
        vysledok.Stav = TPrecitane::TStav::Koniec;
        return vysledok;
    }

    bool Zaznamy() const override { return true; }
    bool Sukromny() const override { return true; }

    gnutls_session_t FSezenie = nullptr;
    gnutls_psk_client_credentials_t FKlientske = nullptr;
    gnutls_psk_server_credentials_t FServerove = nullptr;
    TPrenos FPrenos;
    bool FOk = false;
    bool FZlomeny = false;
};

// The server's side of the key: the client's hello names the salt it derived its key with.
struct TServerKod {
    std::string_view Kod;
    bool Zavolane = false;
};

bool ZHexu(const char* Text, std::array<std::uint8_t, 16>& Sol) {
    auto hodnota = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    for (std::size_t i = 0; i < Sol.size(); ++i) {
        const int h = hodnota(Text[2 * i]);
        const int l = h < 0 ? -1 : hodnota(Text[2 * i + 1]);
        if (l < 0) return false;
        Sol[i] = static_cast<std::uint8_t>(h * 16 + l);
    }
    return Text[2 * Sol.size()] == '\0';
}

std::string DoHexu(const std::array<std::uint8_t, 16>& Sol) {
    static constexpr char CIFRY[] = "0123456789abcdef";
    std::string text;
    for (std::uint8_t b : Sol) {
        text += CIFRY[b >> 4];
        text += CIFRY[b & 15];
    }
    return text;
}

int KlucServera(gnutls_session_t Sezenie, const char* Meno, gnutls_datum_t* Kluc) {
    auto* kod = static_cast<TServerKod*>(Tls().session_get_ptr(Sezenie));
    kod->Zavolane = true;
    TKlucKodu k;
    if (!Meno || !ZHexu(Meno, k.Sol) || !OdvodKluc(kod->Kod, k.Sol, k.Kluc)) return -1;
    // GnuTLS wipes this copy with the session; only after a hello whose proof failed does it free it
    // unwiped, and that key opens nothing once this server and its code are gone.
    Kluc->data = static_cast<unsigned char*>((*Tls().malloc)(k.Kluc.size()));
    if (!Kluc->data) return -1;
    std::copy(k.Kluc.begin(), k.Kluc.end(), Kluc->data);
    Kluc->size = static_cast<unsigned>(k.Kluc.size());
    return 0;
}

// The client's side: the salt goes out as the identity.
int KlucKlienta(gnutls_session_t Sezenie, char** Identita, gnutls_datum_t* Kluc) {
    const auto* k = static_cast<const TKlucKodu*>(Tls().session_get_ptr(Sezenie));
    if (!k) return -1;
    const std::string identita = DoHexu(k->Sol);
    *Identita = static_cast<char*>((*Tls().malloc)(identita.size() + 1));
    Kluc->data = static_cast<unsigned char*>((*Tls().malloc)(k->Kluc.size()));
    if (!*Identita || !Kluc->data) {
        (*Tls().free)(*Identita);
        (*Tls().free)(Kluc->data);
        *Identita = nullptr;
        Kluc->data = nullptr;
        return -1;
    }
    std::copy(identita.begin(), identita.end(), *Identita);
    (*Identita)[identita.size()] = '\0';
    std::copy(k->Kluc.begin(), k->Kluc.end(), Kluc->data);
    Kluc->size = static_cast<unsigned>(k->Kluc.size());
    return 0;
}

TVysledokKanala Vysledok(const TTlsKanal& Kanal, int Chyba) {
    if (Chyba == 0) return TVysledokKanala::Spojene;
    if (Kanal.FPrenos.Zrusene) return TVysledokKanala::Zrusene;
    return TVysledokKanala::Zlyhalo;
}

} // namespace

bool TTcpKanal::Posli(std::string_view Text) {
    FSoket.SendString(Text);
    return FSoket.LastError() == 0;
}

bool TTcpKanal::MozeCitat(int Milisekundy) {
    return FSoket.CanRead(Milisekundy);
}

TPrecitane TTcpKanal::Citaj() {
    TPrecitane vysledok;
    if (!FSoket.CanRead(0)) {
        if (FSoket.LastError() != 0) vysledok.Stav = TPrecitane::TStav::Koniec;
        return vysledok;
    }
    vysledok.Data = FSoket.RecvPacket(0);
    // Readable with nothing to read: the peer closed, or the read failed.
    vysledok.Stav = vysledok.Data.empty() ? TPrecitane::TStav::Koniec : TPrecitane::TStav::Data;
    if (!vysledok.Data.empty()) vysledok.Koniec = KoniecCitania(FSoket);
    return vysledok;
}

TKlucKodu::~TKlucKodu() {
    Vymaz(Kluc.data(), Kluc.size());
}

void PozorujOdvodenie(void (*Pozorovatel)()) {
    PozorovatelOdvodenia.store(Pozorovatel);
}

bool OdvodKluc(std::string_view Kod, const std::array<std::uint8_t, 16>& Sol, std::array<std::uint8_t, 32>& Kluc) {
    if (void (*pozorovatel)() = PozorovatelOdvodenia.load()) pozorovatel();
    ZaistiGcrypt();
    const unsigned long parametre[4] = {Kluc.size(), ARGON2_PRECHODY, ARGON2_PAMAT_KIB, 1};
    gcry_kdf_hd_t h = nullptr;
    if (gcry_kdf_open(&h, GCRY_KDF_ARGON2, GCRY_KDF_ARGON2ID, parametre, 4, Kod.data(), Kod.size(), Sol.data(),
                      Sol.size(), nullptr, 0, nullptr, 0) != 0)
        return false;
    const bool ok = gcry_kdf_compute(h, nullptr) == 0 && gcry_kdf_final(h, Kluc.size(), Kluc.data()) == 0;
    gcry_kdf_close(h);
    return ok;
}

bool NovyKlucKodu(std::string_view Kod, TKlucKodu& Kluc) {
    ZaistiGcrypt();
    gcry_randomize(Kluc.Sol.data(), Kluc.Sol.size(), GCRY_STRONG_RANDOM);
    return OdvodKluc(Kod, Kluc.Sol, Kluc.Kluc);
}

TPokusKanala SukromnyKlient(int Soket, int Prebudenie, const TKlucKodu& Kluc, std::chrono::milliseconds Limit) {
    TPokusKanala pokus;
    auto kanal = std::make_unique<TTlsKanal>(Soket, Prebudenie, false);
    if (!kanal->FOk || Tls().psk_allocate_client_credentials(&kanal->FKlientske) != 0) return pokus;
    // The key is handed over when the hello is written, not kept in the credentials: GnuTLS frees a key
    // set there without wiping it, while the copy it takes from the function it wipes with the session.
    Tls().psk_set_client_credentials_function(kanal->FKlientske, KlucKlienta);
    if (Tls().credentials_set(kanal->FSezenie, GNUTLS_CRD_PSK, kanal->FKlientske) != 0) return pokus;
    Tls().session_set_ptr(kanal->FSezenie, const_cast<TKlucKodu*>(&Kluc));
    const int e = kanal->Handshake(Limit);
    Tls().session_set_ptr(kanal->FSezenie, nullptr);
    pokus.Vysledok = Vysledok(*kanal, e);
    if (pokus.Vysledok == TVysledokKanala::Zlyhalo) {
        const std::uint8_t prvy = kanal->FPrenos.Prvy;
        // TLS records begin with a type from 20 to 23; the plain protocol's server sends Base64.
        if (kanal->FPrenos.PrvyPrisiel && (prvy < 20 || prvy > 23))
            pokus.Vysledok = TVysledokKanala::VerejnyServer;
        else if (e == GNUTLS_E_FATAL_ALERT_RECEIVED &&
                 Tls().alert_get(kanal->FSezenie) == GNUTLS_A_DECRYPT_ERROR)
            pokus.Vysledok = TVysledokKanala::ZlyKod;
    }
    if (pokus.Vysledok == TVysledokKanala::Spojene) pokus.Kanal = std::move(kanal);
    return pokus;
}

TPokusKanala SukromnyServer(int Soket, int Prebudenie, std::string_view Kod, std::chrono::milliseconds Limit) {
    TPokusKanala pokus;
    auto kanal = std::make_unique<TTlsKanal>(Soket, Prebudenie, true);
    if (!kanal->FOk || Tls().psk_allocate_server_credentials(&kanal->FServerove) != 0) return pokus;
    TServerKod kod{Kod};
    Tls().psk_set_server_credentials_function(kanal->FServerove, KlucServera);
    if (Tls().credentials_set(kanal->FSezenie, GNUTLS_CRD_PSK, kanal->FServerove) != 0) return pokus;
    Tls().session_set_ptr(kanal->FSezenie, &kod);
    const int e = kanal->Handshake(Limit);
    pokus.Vysledok = Vysledok(*kanal, e);
    // The hello's proof of the key did not hold (or the hello was changed): a wrong code, which the
    // client is told in so many words. A hello that stalls or a link that breaks counts for nothing.
    if (pokus.Vysledok == TVysledokKanala::Zlyhalo && kod.Zavolane && e != GNUTLS_E_TIMEDOUT &&
        e != GNUTLS_E_PULL_ERROR && e != GNUTLS_E_PUSH_ERROR && e != GNUTLS_E_PREMATURE_TERMINATION) {
        pokus.Vysledok = TVysledokKanala::ZlyKod;
        Tls().alert_send(kanal->FSezenie, GNUTLS_AL_FATAL, GNUTLS_A_DECRYPT_ERROR);
    }
    Tls().session_set_ptr(kanal->FSezenie, nullptr);
    if (pokus.Vysledok == TVysledokKanala::Spojene) pokus.Kanal = std::move(kanal);
    return pokus;
}
