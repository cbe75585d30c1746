// A link between two network namespaces with a delay and a rate of its own, as the kernel's netem
// would make it (it has none here): a tun interface in each namespace, and every IP packet that one
// of them sends comes out of the other after the delay, no faster than the rate allows.
//   linka NS_A IF_A NS_B IF_B DELAY_MS RATE_KBIT_S
// Prints "pripravena" once both interfaces exist; the caller gives them addresses, MTUs and routes.
// Ends on SIGTERM or SIGKILL, and the interfaces go with it.

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <linux/if.h>
#include <linux/if_tun.h>
#include <poll.h>
#include <sched.h>
#include <string>
#include <sys/ioctl.h>
#include <unistd.h>
#include <vector>

namespace {

using Hodiny = std::chrono::steady_clock;

int Tun(const char* Ns, const char* Meno) {
    const int ns = open((std::string("/run/netns/") + Ns).c_str(), O_RDONLY | O_CLOEXEC);
    if (ns < 0 || setns(ns, CLONE_NEWNET) != 0) return -1;
    close(ns);
    const int fd = open("/dev/net/tun", O_RDWR | O_CLOEXEC);
    if (fd < 0) return -1;
    ifreq r{};
    r.ifr_flags = IFF_TUN | IFF_NO_PI;
    std::strncpy(r.ifr_name, Meno, IFNAMSIZ - 1);
    if (ioctl(fd, TUNSETIFF, &r) != 0) return -1;
    fcntl(fd, F_SETFL, O_NONBLOCK);
    return fd;
}

struct TPaket {
    Hodiny::time_point Kedy;
    std::vector<char> Data;
};

// One direction: packets wait for their time, and leave one after another at the rate.
struct TSmer {
    int Z, Do;
    std::deque<TPaket> Rad;
    Hodiny::time_point Volne{};
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 7) return 64;
    const int a = Tun(argv[1], argv[2]);
    const int b = Tun(argv[3], argv[4]);
    if (a < 0 || b < 0) {
        std::perror("linka");
        return 1;
    }
    const auto oneskorenie = std::chrono::milliseconds(std::atoi(argv[5]));
    const double bajtovZaUs = std::atof(argv[6]) * 1000.0 / 8.0 / 1e6;
    std::printf("pripravena\n");
    std::fflush(stdout);
    TSmer smery[2] = {{a, b, {}, {}}, {b, a, {}, {}}};
    for (;;) {
        auto teraz = Hodiny::now();
        int cakaj = -1;
        for (TSmer& s : smery) {
            while (!s.Rad.empty() && s.Rad.front().Kedy <= teraz) {
                const TPaket& p = s.Rad.front();
                [[maybe_unused]] const ssize_t n = write(s.Do, p.Data.data(), p.Data.size());
                s.Rad.pop_front();
            }
            if (!s.Rad.empty()) {
                const auto z = std::chrono::duration_cast<std::chrono::milliseconds>(s.Rad.front().Kedy - teraz).count();
                cakaj = cakaj < 0 ? static_cast<int>(z) + 1 : std::min(cakaj, static_cast<int>(z) + 1);
            }
        }
        pollfd p[2] = {{a, POLLIN, 0}, {b, POLLIN, 0}};
        if (poll(p, 2, cakaj) < 0 && errno != EINTR) return 1;
        teraz = Hodiny::now();
        for (int i = 0; i < 2; ++i) {
            if (!(p[i].revents & POLLIN)) continue;
            TSmer& s = smery[i];
            for (;;) {
                std::vector<char> data(65536);
                const ssize_t n = read(s.Z, data.data(), data.size());
                if (n <= 0) break;
                data.resize(static_cast<size_t>(n));
                // Serialised after the packet before it at the rate, then carried for the delay.
                const auto zaciatok = std::max(teraz, s.Volne);
                s.Volne = zaciatok + std::chrono::microseconds(static_cast<long long>(n / bajtovZaUs));
                s.Rad.push_back({s.Volne + oneskorenie, std::move(data)});
            }
        }
    }
}
