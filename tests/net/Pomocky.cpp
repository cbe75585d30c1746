#include "Pomocky.h"

#include "Slucka.h"

#include "base/Nahoda.h"
#include "net/SietUnit.h"
#include "net/Sifra.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <netinet/in.h>
#include <linux/tcp.h> // tcp_info with the bytes received
#include <poll.h>
#include <sstream>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace pomocky {

namespace {

std::string PortSoketu(int Fd) {
    sockaddr_in a{};
    socklen_t d = sizeof a;
    getsockname(Fd, reinterpret_cast<sockaddr*>(&a), &d);
    return std::to_string(ntohs(a.sin_port));
}

int Zostava(std::chrono::steady_clock::time_point Koniec) {
    const auto z = std::chrono::duration_cast<Milisekundy>(Koniec - std::chrono::steady_clock::now()).count();
    return z < 0 ? 0 : static_cast<int>(z);
}

} // namespace

TKluce::TKluce(std::string heslo) : Heslo(std::move(heslo)), Blob(ZabalKluc(Heslo, NahodnyKluc())) {
    for (std::string_view z : {TPripojenie::CNick, TPripojenie::COdpoj, TPripojenie::CHra,
                               TPripojenie::CSprava, TPripojenie::CPisem})
        Znacky.push_back(ZabalSpravu(Heslo, Blob, z));
}

std::string TKluce::Zabal(const std::string& Sprava) const {
    return ZabalSpravu(Heslo, Blob, Sprava);
}
std::string TKluce::Rozbal(const std::string& Text) const {
    return RozbalSpravu(Heslo, Blob, Text);
}

std::string NahodneBajty(std::size_t Pocet) {
    std::string b(Pocet, '\0');
    for (char& c : b) c = static_cast<char>(nahoda::Random(256));
    return b;
}

bool CakajNa(const std::function<bool()>& Podmienka, Milisekundy Limit) {
    const auto koniec = std::chrono::steady_clock::now() + Limit;
    while (!Podmienka()) {
        if (std::chrono::steady_clock::now() >= koniec) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

std::string VolnyPort() {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a = AdresaSlucky(0);
    bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    std::string port = PortSoketu(fd);
    close(fd);
    return port;
}

bool PripajanieCaka(const std::string& Port) {
    // Each line: number, local address, remote address, state, all in hex.
    char hladane[32];
    std::snprintf(hladane, sizeof hladane, "0100007F:%04X", static_cast<unsigned>(std::stoi(Port)));
    std::ifstream tcp("/proc/net/tcp");
    std::string riadok;
    while (std::getline(tcp, riadok)) {
        std::istringstream polia(riadok);
        std::string poradie, miestna, vzdialena, stav;
        polia >> poradie >> miestna >> vzdialena >> stav;
        if (vzdialena == hladane && stav == "02") return true;
    }
    return false;
}

TSurovySoket::~TSurovySoket() {
    Zavri();
}

TSurovySoket::TSurovySoket(TSurovySoket&& Iny) noexcept : FFd(Iny.FFd) {
    Iny.FFd = -1;
}

bool TSurovySoket::Pripoj(const std::string& Port, int Mss) {
    Zavri();
    FFd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (Mss > 0) setsockopt(FFd, IPPROTO_TCP, TCP_MAXSEG, &Mss, sizeof Mss);
    sockaddr_in a = AdresaSlucky(static_cast<unsigned short>(std::stoi(Port)));
    if (connect(FFd, reinterpret_cast<sockaddr*>(&a), sizeof a) < 0) {
        if (errno != EINPROGRESS) return false;
        pollfd p{FFd, POLLOUT, 0};
        if (poll(&p, 1, 1000) <= 0) return false;
        int chyba = 0;
        socklen_t d = sizeof chyba;
        getsockopt(FFd, SOL_SOCKET, SO_ERROR, &chyba, &d);
        if (chyba != 0) return false;
    }
    fcntl(FFd, F_SETFL, fcntl(FFd, F_GETFL) & ~O_NONBLOCK);
    return true;
}

std::size_t TSurovySoket::Segment() const {
    tcp_info i{};
    socklen_t d = sizeof i;
    if (getsockopt(FFd, IPPROTO_TCP, TCP_INFO, &i, &d) < 0) return 0;
    return i.tcpi_snd_mss;
}

void TSurovySoket::Posli(const std::string& Bajty) {
    std::size_t hotovo = 0;
    while (hotovo < Bajty.size()) {
        const ssize_t n = send(FFd, Bajty.data() + hotovo, Bajty.size() - hotovo, MSG_NOSIGNAL);
        if (n <= 0) return;
        hotovo += static_cast<std::size_t>(n);
    }
}

std::string TSurovySoket::Citaj(std::size_t Pocet, Milisekundy Limit) {
    const auto koniec = std::chrono::steady_clock::now() + Limit;
    std::string out;
    while (out.size() < Pocet) {
        pollfd p{FFd, POLLIN, 0};
        if (poll(&p, 1, Zostava(koniec)) <= 0) break;
        char buf[4096];
        const ssize_t n = recv(FFd, buf, std::min(sizeof buf, Pocet - out.size()), 0);
        if (n <= 0) break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    return out;
}

std::string TSurovySoket::CitajVsetko(Milisekundy Limit) {
    return Citaj(std::string::npos / 2, Limit);
}

void TSurovySoket::Zavri() {
    if (FFd >= 0) close(FFd);
    FFd = -1;
}

TSurovyServer::TSurovyServer(int Backlog) {
    FFd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a = AdresaSlucky(0);
    bind(FFd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    listen(FFd, Backlog);
    FPort = PortSoketu(FFd);
}

TSurovyServer::~TSurovyServer() {
    close(FFd);
}

TSurovySoket TSurovyServer::Prijmi(Milisekundy Limit) {
    pollfd p{FFd, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(Limit.count())) <= 0) return TSurovySoket();
    return TSurovySoket(accept4(FFd, nullptr, nullptr, SOCK_CLOEXEC));
}

uint64_t PrijateBajty(const TPripojenie& Pripojenie) {
    tcp_info info{};
    socklen_t dlzka = sizeof info;
    if (getsockopt(Pripojenie.DatovyDeskriptor(), IPPROTO_TCP, TCP_INFO, &info, &dlzka) != 0) return 0;
    return info.tcpi_bytes_received;
}

bool NicNecaka(const TPripojenie& Pripojenie) {
    int necitane = -1;
    return ioctl(Pripojenie.DatovyDeskriptor(), FIONREAD, &necitane) == 0 && necitane == 0;
}

std::string DalsiaSprava(TPripojenie& Pripojenie, Milisekundy Limit) {
    const auto koniec = std::chrono::steady_clock::now() + Limit;
    while (std::chrono::steady_clock::now() < koniec) {
        if (Pripojenie.MozeCitat(50)) {
            std::string s = Pripojenie.Prijat();
            if (!s.empty()) return s;
        }
    }
    return {};
}

} // namespace pomocky
