// Click → the peer's board: two processes, each with the real main window, linked over loopback as
// server and client, play a game by mouse clicks on their boards. Each click's moment and the moment
// the other board first paints that symbol come from the one monotonic clock of the machine. Moves
// whose message "/hra/x:y" has "=" padding and those without are reported apart. Once the other's
// symbol stands on its board, a side waits a random time from the given range before it clicks, so
// clicks fall anywhere within a tick; a person takes some hundreds of milliseconds. Run by hand; Qt's
// offscreen platform unless QT_QPA_PLATFORM says otherwise (xcb under Xvfb for a real X server).
//     mer_tahu [moves per side = 60] [animation 0/1 = 1] [least wait ms = 300] [most wait ms = 1000]
//              [private 0/1 = 0]
// With "private" the two link through the private channel with a game code, as a private game does.

#include "../../tests/net/Pomocky.h"
#include "base/Hlasky.h"
#include "base/Konstanty.h"
#include "net/KodHry.h"
#include "net/SietUnit.h"
#include "ui/MainUnit.h"
#include "widgets/TImage.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;

long long Teraz() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The cells of one side: X on even columns and rows, O on odd ones, so neither ever has two
// symbols side by side and no five can end the board. Shuffled, so numbers of one and two digits mix.
std::vector<std::pair<int, int>> Policka(bool X, int pocet) {
    std::vector<std::pair<int, int>> p;
    for (int x = X ? 0 : 1; x < 30; x += 2)
        for (int y = X ? 0 : 1; y < 23; y += 2) p.push_back({x, y});
    std::shuffle(p.begin(), p.end(), std::mt19937(X ? 1 : 2));
    p.resize(std::min<size_t>(p.size(), static_cast<size_t>(pocet)));
    return p;
}

// Reports every cell of the opponent at the first paint of the board that follows its placing.
class TPozorovatel : public QObject {
  public:
    explicit TPozorovatel(bool Super) : Super(Super) { MainForm->ImagePlocha->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::Paint || !Hra || !Hra->HraSa) return false;
        for (int x = 0; x < Hra->PocetStlpcov(); ++x)
            for (int y = 0; y < Hra->PocetRiadkov(); ++y) {
                const auto& p = Hra->Mriezka[static_cast<size_t>(x)][static_cast<size_t>(y)];
                if (p && *p == (Super ? 1 : 0) && Videne.insert({x, y}).second)
                    std::printf("Z %d %d %lld\n", x, y, Teraz());
            }
        std::fflush(stdout);
        return false;
    }
    size_t Pocet() const { return Videne.size(); }

  private:
    const bool Super; // the opponent plays X
    std::set<std::pair<int, int>> Videne;
};

void Klikni(int x, int y) {
    const QPointF bod(x * VELKOST_STVORCA + 12, y * VELKOST_STVORCA + 12);
    TImage* plocha = MainForm->ImagePlocha;
    const QPointF globalny = plocha->mapToGlobal(bod);
    QMouseEvent stlac(QEvent::MouseButtonPress, bod, globalny, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent pusti(QEvent::MouseButtonRelease, bod, globalny, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(plocha, &stlac);
    QCoreApplication::sendEvent(plocha, &pusti);
}

// One instance: links, starts a game (the client asks, the server's box says yes) and plays.
int Hrac(bool Server, const std::string& Port, int Tahov, bool Animacie, int Najmenej, int Najviac,
         const std::string& Kod) {
    static int argc = 1;
    static char nazov[] = "mer_tahu";
    static char* argv[] = {nazov, nullptr};
    QApplication aplikacia(argc, argv);
    QTemporaryDir priecinok;
    QDir::setCurrent(priecinok.path());
    hlasky::NastavOdpovedac([](hlasky::Druh, const std::string&) { return true; });
    VytvorOkna();
    MainForm->show();
    Hra->NastavAnimacie(Animacie);
    if (Server) {
        Pripojenie = TPripojenie::Create(true, "Server", "S", Port, "127.0.0.1");
        if (!Kod.empty()) Pripojenie->NastavKod(Kod);
        Pripojenie->Start();
    } else {
        for (int i = 0; i < 100 && !(Pripojenie && Pripojenie->FSpojenie); ++i) {
            Pripojenie = TPripojenie::Create(true, "Klient", "K", Port, "127.0.0.1");
            if (!Kod.empty()) Pripojenie->NastavKod(Kod);
            Pripojenie->Start();
            pomocky::CakajNa([] { return Pripojenie->FSpojenie || Pripojenie->FStav.Prazdny(); }, 1s);
        }
    }
    if (!pomocky::CakajNa([] { return Pripojenie && Pripojenie->FSpojenie; }, 5s)) return 1;
    MainForm->Timer1->start();
    TypHry = 3;
    MojSymbol = !Server;
    VynulujBody();
    ZobrazTlacidlaMenuSiet();

    TPozorovatel pozorovatel(Server);
    const auto moje = Policka(!Server, Tahov);
    size_t dalsi = 0;
    bool naplanovane = false, poziadane = false;
    std::mt19937 nahoda(Server ? 11 : 12);
    QTimer hodiny;
    QObject::connect(&hodiny, &QTimer::timeout, [&] {
        if (!Pripojenie) QCoreApplication::exit(2);
        // The client asks for a game of the medium board once the nicknames are known.
        if (!Server && !poziadane && !Pripojenie->FNickProtihrac.empty()) {
            poziadane = ChcemHrat = true;
            Pripojenie->OdosliHra("*11");
        }
        if (dalsi == moje.size() && pozorovatel.Pocet() >= static_cast<size_t>(Tahov)) {
            QTimer::singleShot(300, [] { QCoreApplication::exit(0); });
            hodiny.stop();
        }
        if (naplanovane || dalsi == moje.size() || !Hra->HraSa || Hra->NaTahu != MojSymbol) return;
        naplanovane = true;
        QTimer::singleShot(std::uniform_int_distribution<int>(Najmenej, Najviac)(nahoda), [&] {
            const auto [x, y] = moje[dalsi++];
            std::printf("K %d %d %lld\n", x, y, Teraz());
            std::fflush(stdout);
            Klikni(x, y);
            naplanovane = false;
        });
    });
    hodiny.start(2);
    const int vysledok = QApplication::exec();
    if (Pripojenie) Pripojenie->OdosliOdpojit();
    return vysledok;
}

struct TRiadok {
    char druh;
    int x, y;
    long long t;
};

std::vector<TRiadok> Citaj(int fd) {
    std::string text;
    char buf[4096];
    for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
    std::vector<TRiadok> riadky;
    std::istringstream vstup(text);
    for (TRiadok r; vstup >> r.druh >> r.x >> r.y >> r.t;) riadky.push_back(r);
    return riadky;
}

void Vypis(const char* nazov, std::vector<double> ms) {
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    std::printf("%-10s %4zu moves  median %6.1f ms  p90 %6.1f ms  max %6.1f ms\n", nazov, ms.size(),
                ms[ms.size() / 2], ms[ms.size() * 9 / 10], ms.back());
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const int tahov = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;
    const bool animacie = argc > 2 ? std::atoi(argv[2]) != 0 : true;
    const int najmenej = argc > 3 ? std::max(0, std::atoi(argv[3])) : 300;
    const int najviac = argc > 4 ? std::max(najmenej, std::atoi(argv[4])) : std::max(najmenej, 1000);
    const std::string kod = argc > 5 && std::atoi(argv[5]) != 0 ? NovyKod() : "";
    const std::string port = pomocky::VolnyPort();
    int rury[2][2];
    pid_t deti[2];
    for (int i = 0; i < 2; ++i) {
        if (pipe(rury[i]) != 0) return 1;
        deti[i] = fork();
        if (deti[i] == 0) {
            dup2(rury[i][1], STDOUT_FILENO);
            close(rury[i][0]);
            _exit(Hrac(i == 0, port, tahov, animacie, najmenej, najviac, kod));
        }
        close(rury[i][1]);
    }
    // Each side's clicks are matched with what the other side's board showed.
    std::vector<TRiadok> riadky[2];
    for (int i = 0; i < 2; ++i) riadky[i] = Citaj(rury[i][0]);
    int stav[2];
    for (int i = 0; i < 2; ++i) waitpid(deti[i], &stav[i], 0);
    std::vector<double> vyplnene, nevyplnene;
    size_t chyba = 0;
    for (int i = 0; i < 2; ++i) {
        std::map<std::pair<int, int>, long long> videne;
        for (const TRiadok& r : riadky[1 - i])
            if (r.druh == 'Z') videne[{r.x, r.y}] = r.t;
        for (const TRiadok& r : riadky[i]) {
            if (r.druh != 'K') continue;
            const auto v = videne.find({r.x, r.y});
            if (v == videne.end()) {
                ++chyba;
                continue;
            }
            const std::string sprava = "/hra/" + std::to_string(r.x) + ":" + std::to_string(r.y);
            (sprava.size() % 3 == 0 ? nevyplnene : vyplnene).push_back((v->second - r.t) / 1000.0);
        }
    }
    std::printf("platform %s, animation %s, %s link, %d moves per side, %d..%d ms before each click\n",
                std::getenv("QT_QPA_PLATFORM"), animacie ? "on" : "off", kod.empty() ? "public" : "private", tahov,
                najmenej, najviac);
    Vypis("padded", vyplnene);
    Vypis("unpadded", nevyplnene);
    if (chyba || !WIFEXITED(stav[0]) || !WIFEXITED(stav[1]) || WEXITSTATUS(stav[0]) || WEXITSTATUS(stav[1])) {
        std::printf("%zu clicks never showed on the other board; exit %d %d\n", chyba, stav[0], stav[1]);
        return 1;
    }
    return 0;
}
