// Hover → repaint of a picture button of the main window: how long the interface thread takes to
// paint a button after the mouse enters or leaves it, with no connection, while the computer's master
// level thinks about its move on the largest board, over an idle link and while the peer types (a
// typing marker every 100 ms). A thread posts the events at random moments, as the window system
// delivers them; the time runs from the posting to the button's paint. Then how soon a search of the
// master's stops after a take-back cancels it. Run by hand; the platform is Qt's offscreen one unless
// QT_QPA_PLATFORM says otherwise (xcb under Xvfb for a real X server).
//     mer_odozvu [samples per state = 300]

#include "../../tests/net/Pomocky.h"
#include "base/Hlasky.h"
#include "base/Konstanty.h"
#include "net/SietUnit.h"
#include "settings/Doplnky.h"
#include "ui/Analyza.h"
#include "ui/MainUnit.h"
#include "ui/PomocHracovi.h"
#include "ui/Premyslanie.h"
#include "ui/Super.h"
#include "widgets/TImage.h"

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QEventLoop>
#include <QPointingDevice>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <random>
#include <thread>
#include <vector>

namespace {

using Hodiny = std::chrono::steady_clock;
using Ms = std::chrono::duration<double, std::milli>;

// Runs the event loop for a while, as an idle user would let it run.
void Bez(int milisekundy) {
    QEventLoop slucka;
    QTimer::singleShot(milisekundy, &slucka, &QEventLoop::quit);
    slucka.exec();
}

// The mouse: a thread of its own that, like the X server, delivers enter and leave events at moments
// the interface thread does not choose, each once the previous one has been painted.
class TMys : public QObject {
  public:
    explicit TMys(QWidget* Ciel) : Ciel(Ciel) { Ciel->installEventFilter(this); }

    // Moves the pointer onto the button and off again Vzoriek times; the delays to the paints.
    std::vector<double> Meraj(int Vzoriek, unsigned Semienko) {
        std::vector<double> casy;
        QEventLoop slucka;
        std::thread vlakno([&] {
            std::mt19937 nahoda(Semienko);
            const QPointF stred(Ciel->width() / 2.0, Ciel->height() / 2.0);
            for (int i = 0; i < 2 * Vzoriek; ++i) {
                std::this_thread::sleep_for(
                    std::chrono::milliseconds(std::uniform_int_distribution<int>(20, 80)(nahoda)));
                for (int j = 0; j < 1000 && Caka.load(); ++j)
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                Zaciatok.store(Hodiny::now().time_since_epoch().count());
                Caka.store(true);
                if (i % 2 == 0)
                    QCoreApplication::postEvent(Ciel, new QEnterEvent(stred, stred, stred));
                else
                    QCoreApplication::postEvent(Ciel, new QEvent(QEvent::Leave));
            }
            for (int j = 0; j < 1000 && Caka.load(); ++j)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            QMetaObject::invokeMethod(&slucka, &QEventLoop::quit, Qt::QueuedConnection);
        });
        Casy = &casy;
        slucka.exec();
        vlakno.join();
        Casy = nullptr;
        return casy;
    }

    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == Ciel && e->type() == QEvent::Paint && Caka.load()) {
            const Hodiny::duration t(Hodiny::now().time_since_epoch().count() - Zaciatok.load());
            if (Casy) Casy->push_back(Ms(t).count());
            Caka.store(false);
        }
        return false;
    }

  private:
    QWidget* Ciel;
    std::atomic<bool> Caka{false};
    std::atomic<Hodiny::rep> Zaciatok{0};
    std::vector<double>* Casy = nullptr;
};

struct TVysledok {
    double priemer, median, p90, max;
};

TVysledok Meraj(TImage* tlacidlo, int vzoriek, unsigned semienko) {
    TMys mys(tlacidlo);
    std::vector<double> casy = mys.Meraj(vzoriek, semienko);
    std::sort(casy.begin(), casy.end());
    if (casy.empty()) return {-1, -1, -1, -1};
    double sucet = 0;
    for (double c : casy) sucet += c;
    return {sucet / static_cast<double>(casy.size()), casy[casy.size() / 2], casy[casy.size() * 9 / 10],
            casy.back()};
}

// A game against the master on the largest board, its search given a minute: it thinks until a
// take-back cancels it. The person's stones go on a diagonal from the middle.
void HrajProtiMajstrovi() {
    super::Nastavenia.CasMajstra = std::chrono::minutes(1);
    Doplnky.Super = "majster";
    TypHry = 1;
    SpustiHru(TVelkost::Velka, false);
    Hra->NastavAnimacie(false);
}

// The person moves and the master starts thinking.
void Tahni(int n) {
    const int stred = VELKOST_STVORCA / 2;
    MainForm->ImagePlochaMouseDown((20 + n % 7) * VELKOST_STVORCA + stred,
                                   (14 + n % 5) * VELKOST_STVORCA + stred);
    Bez(50);
}

// Searches cancelled by a take-back after a random time: how long after the take-back the thinking
// thread is idle again, in ms (a search whose tables were still being made counts as well).
std::vector<double> MerajZrusenie(int Pokusov, unsigned Semienko) {
    std::mt19937 nahoda(Semienko);
    std::vector<double> casy;
    for (int i = 0; i < Pokusov; ++i) {
        Tahni(i);
        if (!super::Premysla()) continue;
        Bez(std::uniform_int_distribution<int>(100, 400)(nahoda));
        const Hodiny::time_point zaciatok = Hodiny::now();
        VratTahHraca();
        while (Premyslanie().Pracuje()) std::this_thread::yield();
        casy.push_back(Ms(Hodiny::now() - zaciatok).count());
    }
    std::sort(casy.begin(), casy.end());
    return casy;
}

// Hints through a game against the master, one at each of Tahov turns of the person's: from the
// request to the mark, in ms. The person's stones are scattered, so that few of its moves are forced.
std::vector<double> MerajRady(int Tahov) {
    std::vector<double> casy;
    for (int i = 0; i < Tahov; ++i) {
        const int stred = VELKOST_STVORCA / 2;
        MainForm->ImagePlocha->NastavZnacku(ZNACKA_RADA, std::nullopt);
        const Hodiny::time_point zaciatok = Hodiny::now();
        PoradTahHraca();
        while (!MainForm->ImagePlocha->Znacka(ZNACKA_RADA) &&
               Hodiny::now() - zaciatok < std::chrono::seconds(5))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 1);
        casy.push_back(Ms(Hodiny::now() - zaciatok).count());
        MainForm->ImagePlochaMouseDown((14 + (5 * i) % 13) * VELKOST_STVORCA + stred,
                                       (10 + (7 * i) % 9) * VELKOST_STVORCA + stred);
        while (super::Premysla()) Bez(10);
    }
    std::sort(casy.begin(), casy.end());
    return casy;
}

void Vypis(const char* stav, const TVysledok& v, const TVysledok& zaklad) {
    std::printf(
        "%-24s mean %6.2f ms  median %6.2f ms  p90 %6.2f ms  max %6.2f ms  mean / unconnected %5.2f\n", stav,
        v.priemer, v.median, v.p90, v.max, v.priemer / zaklad.priemer);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacia(argc, argv);
    const int vzoriek = argc > 1 ? std::max(10, std::atoi(argv[1])) : 300;
    QTemporaryDir priecinok;
    QDir::setCurrent(priecinok.path());
    hlasky::NastavOdpovedac([](hlasky::Druh, const std::string&) { return true; });
    // The events' pointing device is made here, on the interface thread, not in the mouse's thread.
    QPointingDevice::primaryPointingDevice();
    VytvorOkna();
    MainForm->show();
    Bez(200);
    unsigned semienko = 5;
    std::printf("platform %s, %d samples per state\n", qPrintable(QGuiApplication::platformName()), vzoriek);

    const TVysledok nepripojene = Meraj(MainForm->ImageKoniec, vzoriek, ++semienko);
    Vypis("unconnected", nepripojene, nepripojene);

    // The master thinks on its own thread all the while (one core of its own when there are two).
    HrajProtiMajstrovi();
    Tahni(0);
    Bez(300);
    const TVysledok nehra = Meraj(MainForm->ImageKoniec, vzoriek, ++semienko);
    const bool premyslal = super::Premysla();
    Vypis("master thinking", nehra, nepripojene);
    if (!premyslal) std::printf("  (the master was no longer thinking at the end)\n");
    VratTahHraca();
    const std::vector<double> zrusenie = MerajZrusenie(std::max(10, vzoriek / 10), ++semienko);
    if (!zrusenie.empty())
        std::printf("take-back cancels the search: %zu searches, median %.2f ms, p90 %.2f ms, max %.2f ms\n",
                    zrusenie.size(), zrusenie[zrusenie.size() / 2], zrusenie[zrusenie.size() * 9 / 10],
                    zrusenie.back());
    // A fresh game, the master given a third of a second a move.
    SkonciHru();
    super::Nastavenia.CasMajstra = std::chrono::milliseconds(300);
    SpustiHru(TVelkost::Velka, false);
    const std::vector<double> rady = MerajRady(20);
    std::printf(
        "hint through a game on a 40 x 28 board: %zu hints, median %.0f ms, p90 %.0f ms, max %.0f ms\n",
        rady.size(), rady[rady.size() / 2], rady[rady.size() * 9 / 10], rady.back());
    SkonciHru();

    // The analysis thinks about a board of two players all the while, looking longer and longer, and
    // its marks and verdict are drawn over the board as each look comes.
    TypHry = 2;
    SpustiHru(TVelkost::Velka, false);
    Hra->NastavAnimacie(false);
    // Stones apart from each other: no move is forced, and every look searches.
    for (int n = 0; n < 12; ++n)
        MainForm->ImagePlochaMouseDown((4 + n * 7 % 32) * VELKOST_STVORCA + 12, (3 + n * 5 % 22) * VELKOST_STVORCA + 12);
    analyza::Prepni();
    Bez(300);
    const TVysledok analyzuje = Meraj(MainForm->ImageKoniec, vzoriek, ++semienko);
    // Between two looks the thread is idle for a moment: it counts as thinking when it is at work at
    // any of a few moments after the measurement.
    bool analyzoval = false;
    for (int i = 0; i < 10 && !analyzoval; ++i) {
        analyzoval = PremyslanieAkJe() && PremyslanieAkJe()->Pracuje();
        Bez(20);
    }
    Vypis("analysis thinking", analyzuje, nepripojene);
    if (!analyzoval) std::printf("  (the analysis was no longer thinking at the end)\n");
    analyza::Prepni();
    SkonciHru();
    TypHry = 0;

    // Linked as the connect dialog links it; the peer lives in this process and is polled by a timer.
    const std::string port = pomocky::VolnyPort();
    auto peer = TPripojenie::Create(false, "Server", "Peter", port, "127.0.0.1");
    Bez(100);
    Pripojenie = TPripojenie::Create(false, "Klient", "Jana", port, "127.0.0.1");
    for (int i = 0; i < 200 && !(peer->FSpojenie && Pripojenie->FSpojenie); ++i) Bez(10);
    if (!Pripojenie->FSpojenie) {
        std::fprintf(stderr, "no link\n");
        return 1;
    }
    MainForm->Timer1->start();
    TypHry = 3;
    MojSymbol = true;
    ZobrazTlacidlaMenuSiet();
    QTimer obsluhaPeera;
    QObject::connect(&obsluhaPeera, &QTimer::timeout, [&] {
        while (peer->MozeCitat(0) && !peer->ChybaSpojenia()) peer->Prijat();
    });
    obsluhaPeera.start(20);
    Bez(500);
    Vypis("connected, idle", Meraj(MainForm->ImageKoniec, vzoriek, ++semienko), nepripojene);

    QTimer pisanie;
    QObject::connect(&pisanie, &QTimer::timeout, [&] { peer->OdosliPisem(); });
    pisanie.start(100);
    Vypis("connected, peer typing", Meraj(MainForm->ImageKoniec, vzoriek, ++semienko), nepripojene);
    pisanie.stop();
    obsluhaPeera.stop();
    ZrusOkna();
    return 0;
}
