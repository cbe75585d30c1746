// Hover → repaint of a picture button of the main window: how long the interface thread takes to
// paint a button after the mouse enters or leaves it, with no connection, over an idle link and while
// the peer types (a typing marker every 100 ms). A thread posts the events at random moments, as the
// window system delivers them; the time runs from the posting to the button's paint. Run by hand; the
// platform is Qt's offscreen one unless QT_QPA_PLATFORM says otherwise (xcb under Xvfb for a real X server).
//     mer_odozvu [samples per state = 300]

#include "../../tests/net/Pomocky.h"
#include "base/Hlasky.h"
#include "net/SietUnit.h"
#include "ui/MainUnit.h"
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
