#include "SieteNs.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <tuple>
#include <unistd.h>

extern char** environ;

namespace {

using Hodiny = std::chrono::steady_clock;

int Zostava(Hodiny::time_point Koniec) {
    const auto z = std::chrono::duration_cast<Milisekundy>(Koniec - Hodiny::now()).count();
    return z < 0 ? 0 : static_cast<int>(z);
}

std::vector<char*> Argv(std::vector<std::string>& A) {
    std::vector<char*> v;
    for (auto& a : A) v.push_back(a.data());
    v.push_back(nullptr);
    return v;
}

const char* const IPTABLES = "iptables-legacy";

} // namespace

TProces::TProces(const std::vector<std::string>& Argumenty) {
    int vstup[2], vystup[2];
    if (pipe2(vstup, O_CLOEXEC) != 0 || pipe2(vystup, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "no pipes";
        return;
    }
    std::vector<std::string> a = Argumenty;
    auto argv = Argv(a);
    const pid_t rodic = getpid();
    FPid = fork();
    if (FPid == 0) {
        // However the test's process ends, even killed, its processes end with it.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != rodic) _exit(127);
        dup2(vstup[0], STDIN_FILENO);
        dup2(vystup[1], STDOUT_FILENO);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    if (FPid < 0) ADD_FAILURE() << "cannot start " << a[0];
    close(vstup[0]);
    close(vystup[1]);
    FVstup = vstup[1];
    FVystup = vystup[0];
    fcntl(FVystup, F_SETFL, fcntl(FVystup, F_GETFL) | O_NONBLOCK);
}

TProces::~TProces() {
    if (FPid > 0) {
        kill(FPid, SIGKILL);
        int stav;
        while (waitpid(FPid, &stav, 0) < 0 && errno == EINTR) {
        }
    }
    if (FVstup >= 0) close(FVstup);
    if (FVystup >= 0) close(FVystup);
}

void TProces::Posli(const std::string& Bajty) {
    size_t hotovo = 0;
    while (hotovo < Bajty.size() && FVstup >= 0) {
        const ssize_t n = write(FVstup, Bajty.data() + hotovo, Bajty.size() - hotovo);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        hotovo += static_cast<size_t>(n);
    }
}

bool TProces::Citaj(Milisekundy Limit) {
    if (FKoniec) return false;
    pollfd p{FVystup, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(Limit.count())) <= 0) return false;
    char buf[65536];
    const ssize_t n = read(FVystup, buf, sizeof buf);
    if (n <= 0) {
        FKoniec = n == 0;
        return false;
    }
    FText.append(buf, static_cast<size_t>(n));
    for (size_t k; (k = FText.find('\n')) != std::string::npos;) {
        FRiadky.push_back(FText.substr(0, k));
        FVzate.push_back(false);
        FText.erase(0, k + 1);
    }
    return true;
}

std::optional<std::string> TProces::Riadok(const std::string& Zaciatok, Milisekundy Limit) {
    const auto koniec = Hodiny::now() + Limit;
    size_t od = 0;
    for (;;) {
        for (size_t i = od; i < FRiadky.size(); ++i)
            if (!FVzate[i] && FRiadky[i].starts_with(Zaciatok)) {
                FVzate[i] = true;
                return FRiadky[i];
            }
        od = FRiadky.size();
        if (Zostava(koniec) == 0 || FKoniec) return std::nullopt;
        Citaj(Milisekundy(std::min(Zostava(koniec), 100)));
    }
}

const std::vector<std::string>& TProces::Riadky() {
    while (Citaj(0ms)) {
    }
    return FRiadky;
}

std::string TProces::Bajty(size_t Pocet, Milisekundy Limit) {
    const auto koniec = Hodiny::now() + Limit;
    while (FText.size() < Pocet && Zostava(koniec) > 0 && !FKoniec) Citaj(Milisekundy(std::min(Zostava(koniec), 100)));
    const std::string b = FText.substr(0, std::min(Pocet, FText.size()));
    FText.erase(0, b.size());
    return b;
}

bool TProces::Skoncil(Milisekundy Limit) {
    const auto koniec = Hodiny::now() + Limit;
    for (;;) {
        int stav;
        const pid_t r = waitpid(FPid, &stav, WNOHANG);
        if (r == FPid) {
            FPid = -1;
            return true;
        }
        if (Zostava(koniec) == 0) return false;
        Citaj(20ms);
    }
}

THrac::THrac(const std::string& Ns) : TProces(SietNs::VSieti(Ns, {HRAC})) {}

void THrac::Prikaz(const std::string& Riadok_) {
    Posli(Riadok_ + "\n");
    EXPECT_TRUE(Riadok("hotovo", 20s)) << Riadok_;
}

bool SietNs::Prikaz(const std::vector<std::string>& Argumenty, std::string* Vystup) {
    int rura[2];
    if (pipe2(rura, O_CLOEXEC) != 0) return false;
    posix_spawn_file_actions_t akcie;
    posix_spawn_file_actions_init(&akcie);
    posix_spawn_file_actions_adddup2(&akcie, rura[1], STDOUT_FILENO);
    std::vector<std::string> a = Argumenty;
    auto argv = Argv(a);
    pid_t pid;
    const int r = posix_spawnp(&pid, argv[0], &akcie, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&akcie);
    close(rura[1]);
    if (r != 0) {
        close(rura[0]);
        return false;
    }
    std::string text;
    char buf[4096];
    for (ssize_t n; (n = read(rura[0], buf, sizeof buf)) != 0;) {
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        text.append(buf, static_cast<size_t>(n));
    }
    close(rura[0]);
    int stav = 0;
    while (waitpid(pid, &stav, 0) < 0 && errno == EINTR) {
    }
    if (Vystup) *Vystup = text;
    return WIFEXITED(stav) && WEXITSTATUS(stav) == 0;
}

std::string SietNs::Ns(const std::string& Kto) const {
    return Predpona + Kto.substr(0, 1);
}

std::vector<std::string> SietNs::VSieti(const std::string& Meno, std::vector<std::string> Argumenty) {
    Argumenty.insert(Argumenty.begin(), {"nsenter", "--net=/run/netns/" + Meno});
    return Argumenty;
}

bool SietNs::VNs(const std::string& Kto, std::vector<std::string> Argumenty, std::string* Vystup) const {
    return Prikaz(VSieti(Ns(Kto), std::move(Argumenty)), Vystup);
}

namespace {

// The namespaces of this process, for the signal handler: names made before it can run.
constexpr int NAJVIAC_NS = 8;
char MenaNs[NAJVIAC_NS][32];
volatile sig_atomic_t PocetNs = 0;
char PriecinokBehu[64];

// A test's process stopped by a signal (Ctrl+C, a closed pipe, a time-out's SIGTERM) still removes its
// namespaces; its processes end by themselves (PR_SET_PDEATHSIG). Only fork, exec and wait here.
void PriSignale(int Signal) {
    for (int i = 0; i < PocetNs; ++i) {
        const pid_t p = fork();
        if (p == 0) {
            char ip[] = "ip", netns[] = "netns", del[] = "del";
            char* argv[] = {ip, netns, del, MenaNs[i], nullptr};
            execvp("ip", argv);
            _exit(127);
        }
        if (p > 0) waitpid(p, nullptr, 0);
    }
    if (PriecinokBehu[0] && fork() == 0) {
        char rm[] = "rm", rf[] = "-rf";
        char* argv[] = {rm, rf, PriecinokBehu, nullptr};
        execvp("rm", argv);
        _exit(127);
    }
    signal(Signal, SIG_DFL);
    raise(Signal);
}

// Namespaces left by a run that was killed outright (SIGKILL leaves no handler a chance): their names
// carry the PID of a process that no longer exists. Whatever still runs in them is ended first.
void OdstranOpustene() {
    std::string zoznam;
    SietNs::Prikaz({"ip", "netns", "list"}, &zoznam);
    std::istringstream r(zoznam);
    for (std::string meno; r >> meno; r.ignore(1024, '\n')) {
        if (meno.size() < 6 || !meno.starts_with("tr") || std::string("drsv").find(meno.back()) == std::string::npos)
            continue;
        const std::string pid = meno.substr(2, meno.size() - 5);
        if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
        if (access(("/proc/" + pid).c_str(), F_OK) == 0) continue;
        std::string procesy;
        SietNs::Prikaz({"ip", "netns", "pids", meno}, &procesy);
        std::istringstream p(procesy);
        for (pid_t q; p >> q;) kill(q, SIGKILL);
        SietNs::Prikaz({"ip", "netns", "del", meno});
    }
    // Their temporary folders, named with the PID too.
    for (const auto& f : std::filesystem::directory_iterator("/tmp")) {
        const std::string meno = f.path().filename().string();
        if (!meno.starts_with("trelun-ns-")) continue;
        const std::string pid = meno.substr(10, meno.find('.') - 10);
        if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) continue;
        std::error_code chyba;
        if (access(("/proc/" + pid).c_str(), F_OK) != 0) std::filesystem::remove_all(f.path(), chyba);
    }
}

} // namespace

void SietNs::SetUp() {
    Root = geteuid() == 0;
    if (!Root) GTEST_SKIP() << "the namespace tests build networks and need root (CI runs them as root)";
    OdstranOpustene();
    // "tr", the PID and two characters of the time: unique to this run, and a later run can tell
    // whether the run that made them still lives. Interface names stay within 15 bytes.
    char p[16];
    std::snprintf(p, sizeof p, "tr%u%02x", static_cast<unsigned>(getpid()),
                  static_cast<unsigned>(Hodiny::now().time_since_epoch().count() >> 10) & 0xff);
    Predpona = p;
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) signal(sig, PriSignale);
    std::string sablona = "/tmp/trelun-ns-" + std::to_string(getpid()) + ".XXXXXX";
    ASSERT_TRUE(mkdtemp(sablona.data()));
    Priecinok = sablona;
    std::snprintf(PriecinokBehu, sizeof PriecinokBehu, "%s", Priecinok.c_str());

    const TMoznostiSiete m = Moznosti();
    const auto ok = [&](const std::vector<std::string>& a) {
        std::string riadok;
        for (const std::string& s : a) riadok += s + " ";
        ASSERT_TRUE(Prikaz(a)) << riadok;
    };
    for (const char* kto : {"domov", "router", "sused", "vonku"}) {
        ok({"ip", "netns", "add", Ns(kto)});
        Menne.push_back(Ns(kto));
        if (PocetNs < NAJVIAC_NS) {
            std::snprintf(MenaNs[PocetNs], sizeof MenaNs[0], "%s", Ns(kto).c_str());
            PocetNs = PocetNs + 1;
        }
        ok(VSieti(Ns(kto), {"ip", "link", "set", "lo", "up"}));
    }
    // Home and the neighbour on two LANs of the router; the outside beyond its outer interface.
    const std::string d0 = Predpona + "d0", r0 = Predpona + "r0", r2 = Predpona + "r2", s0 = Predpona + "s0",
                      r1 = Predpona + "r1", v0 = Predpona + "v0";
    struct Par {
        std::string a, nsA, adrA, b, nsB, adrB;
    };
    std::vector<Par> pary = {{d0, "domov", "192.168.77.2/24", r0, "router", "192.168.77.1/24"},
                             {s0, "sused", "192.168.78.2/24", r2, "router", "192.168.78.1/24"}};
    if (!m.Linka) pary.push_back({r1, "router", std::string(VEREJNA) + "/24", v0, "vonku", std::string(VONKU) + "/24"});
    for (const Par& x : pary) {
        ok({"ip", "link", "add", x.a, "netns", Ns(x.nsA), "type", "veth", "peer", "name", x.b, "netns", Ns(x.nsB)});
        ok(VSieti(Ns(x.nsA), {"ip", "addr", "add", x.adrA, "dev", x.a}));
        ok(VSieti(Ns(x.nsB), {"ip", "addr", "add", x.adrB, "dev", x.b}));
        ok(VSieti(Ns(x.nsA), {"ip", "link", "set", x.a, "up"}));
        ok(VSieti(Ns(x.nsB), {"ip", "link", "set", x.b, "up"}));
    }
    if (m.Linka) {
        // The outer link through the delay program: 20 ms each way, 4 Mbit/s, and an MTU of 576.
        FLinka = std::make_unique<TProces>(std::vector<std::string>{LINKA, Ns("router"), r1, Ns("vonku"), v0, "20", "4000"});
        ASSERT_TRUE(FLinka->Riadok("pripravena")) << "the delay program did not start";
        for (const auto& [kto, meno, adresa] : {std::tuple{"router", r1, VEREJNA}, std::tuple{"vonku", v0, VONKU}}) {
            ok(VSieti(Ns(kto), {"ip", "addr", "add", std::string(adresa) + "/24", "dev", meno}));
            ok(VSieti(Ns(kto), {"ip", "link", "set", meno, "mtu", "576", "up"}));
        }
    }
    ok(VSieti(Ns("domov"), {"ip", "route", "add", "default", "via", "192.168.77.1"}));
    ok(VSieti(Ns("sused"), {"ip", "route", "add", "default", "via", "192.168.78.1"}));
    ok(VSieti(Ns("router"), {"sysctl", "-qw", "net.ipv4.ip_forward=1"}));

    // The router's firewall: the LANs go anywhere, the outside only where a mapping lets it. The
    // MINIUPNPD chains are where miniupnpd puts its rules (its own set-up script would need a helper
    // of another package and would pick other tables).
    const auto ipt = [&](std::vector<std::string> a) {
        a.insert(a.begin(), IPTABLES);
        ASSERT_TRUE(VNs("router", a)) << a[1] << " " << a[2] << " " << a[3];
    };
    ipt({"-t", "nat", "-N", "MINIUPNPD"});
    ipt({"-t", "nat", "-A", "PREROUTING", "-i", r1, "-j", "MINIUPNPD"});
    ipt({"-t", "nat", "-N", "MINIUPNPD-POSTROUTING"});
    ipt({"-t", "nat", "-A", "POSTROUTING", "-o", r1, "-j", "MINIUPNPD-POSTROUTING"});
    ipt({"-t", "nat", "-A", "POSTROUTING", "-o", r1, "-j", "MASQUERADE"});
    ipt({"-t", "mangle", "-N", "MINIUPNPD"});
    ipt({"-t", "mangle", "-A", "PREROUTING", "-i", r1, "-j", "MINIUPNPD"});
    ipt({"-t", "filter", "-N", "MINIUPNPD"});
    ipt({"-t", "filter", "-P", "FORWARD", "DROP"});
    ipt({"-t", "filter", "-A", "FORWARD", "-m", "state", "--state", "ESTABLISHED,RELATED", "-j", "ACCEPT"});
    ipt({"-t", "filter", "-A", "FORWARD", "-i", r1, "!", "-o", r1, "-j", "MINIUPNPD"});
    ipt({"-t", "filter", "-A", "FORWARD", "!", "-i", r1, "-j", "ACCEPT"});

    if (!m.Miniupnpd) return;
    const std::string konf = Priecinok + "/miniupnpd.conf";
    std::ofstream(konf) << "ext_ifname=" << r1 << "\n"
                        << "listening_ip=" << r0 << "\n"
                        << "listening_ip=" << r2 << "\n"
                        << "port=0\n"
                        << "enable_upnp=" << (m.Upnp ? "yes" : "no") << "\n"
                        << "enable_natpmp=" << (m.NatPmp ? "yes" : "no") << "\n"
                        << "secure_mode=" << (m.Bezpecny ? "yes" : "no") << "\nsystem_uptime=no\n"
                        << "uuid=3b6a2f1e-0c5d-4e7f-9a8b-1c2d3e4f5a6b\n"
                        << "allow 1024-65535 192.168.77.0/24 1024-65535\n"
                        << "allow 1024-65535 192.168.78.0/24 1024-65535\n"
                        << "deny 0-65535 0.0.0.0/0 0-65535\n";
    FMiniupnpd = std::make_unique<TProces>(
        VSieti(Ns("router"), {"sh", "-c",
                              "exec /usr/sbin/miniupnpd -f " + konf + " -d -P " + Priecinok + "/miniupnpd.pid 2>" +
                                  Priecinok + "/miniupnpd.log"}));
    // It answers once its sockets are open.
    const auto koniec = Hodiny::now() + 10s;
    for (;;) {
        std::ifstream log(Priecinok + "/miniupnpd.log");
        const std::string text((std::istreambuf_iterator<char>(log)), {});
        if ((!m.Upnp || text.find("HTTP listening") != std::string::npos) &&
            (!m.NatPmp || text.find("Listening for NAT-PMP") != std::string::npos))
            break;
        ASSERT_LT(Hodiny::now(), koniec) << "miniupnpd did not start:\n" << text;
        std::this_thread::sleep_for(50ms);
    }
}

void SietNs::TearDown() {
    if (!Root) return;
    // The processes first, by their PIDs; then the namespaces, and with them every interface.
    FMiniupnpd.reset();
    FLinka.reset();
    PocetNs = 0;
    for (const std::string& n : Menne) Prikaz({"ip", "netns", "del", n});
    Menne.clear();
    PriecinokBehu[0] = '\0';
    if (!Priecinok.empty()) Prikaz({"rm", "-rf", Priecinok});
}

std::vector<std::string> SietNs::Mapovania() const {
    // miniupnpd writes each mapping into three chains; this tools' version cannot print the target of
    // its DNAT rule, but the masquerade rule for the answers names all three numbers:
    //   -A MINIUPNPD-POSTROUTING -s 192.168.77.2/32 -p tcp -m tcp --sport 7072 -j MASQUERADE --to-ports 7073
    std::string text;
    VNs("router", {IPTABLES, "-t", "nat", "-S", "MINIUPNPD-POSTROUTING"}, &text);
    std::vector<std::string> mapy;
    std::istringstream r(text);
    for (std::string riadok; std::getline(r, riadok);) {
        std::istringstream slova(riadok);
        std::string slovo, kto, port, von;
        while (slova >> slovo) {
            if (slovo == "-s") slova >> kto;
            if (slovo == "--sport") slova >> port;
            if (slovo == "--to-ports") slova >> von;
        }
        if (kto.empty() || port.empty() || von.empty()) continue;
        mapy.push_back(von + "→" + kto.substr(0, kto.find('/')) + ":" + port);
    }
    std::sort(mapy.begin(), mapy.end());
    return mapy;
}

bool SietNs::CakajNaMapovania(const std::function<bool(const std::vector<std::string>&)>& Podmienka,
                              Milisekundy Limit) const {
    const auto koniec = Hodiny::now() + Limit;
    for (;;) {
        if (Podmienka(Mapovania())) return true;
        if (Hodiny::now() > koniec) return false;
        std::this_thread::sleep_for(100ms);
    }
}

std::unique_ptr<THrac> SietNs::Hrac(const std::string& Kto) const {
    return std::make_unique<THrac>(Ns(Kto));
}

void SietNs::PrerusLinku() const {
    ASSERT_TRUE(VNs("router", {IPTABLES, "-I", "FORWARD", "1", "-j", "DROP"}));
}
