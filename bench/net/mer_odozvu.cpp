// Hover → repaint of a picture button of the main window: how long the interface thread takes to
// paint a button after the mouse enters it, with no connection, over an idle link and while the peer
// types (a typing marker every 100 ms). The time runs from the posted enter event to the button's
// paint. Run by hand; the platform is Qt's offscreen one unless QT_QPA_PLATFORM says otherwise (xcb
// under Xvfb for a real X server).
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
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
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

// Records the first paint of one widget after it is armed.
class TStopky : public QObject {
  public:
    explicit TStopky(QWidget* w) : Ciel(w) { w->installEventFilter(this); }
    void Natiahni() {
        Namalovane = false;
        Zaciatok = Hodiny::now();
    }
    // Waits (running the event loop) for the paint; its delay in milliseconds, or -1 after a second.
    double Cakaj() {
        if (!Namalovane) {
            QTimer zaloha;
            zaloha.setSingleShot(true);
            zaloha.start(1000);
            QObject::connect(&zaloha, &QTimer::timeout, &Slucka, &QEventLoop::quit);
            Slucka.exec();
        }
        return Namalovane ? Ms(Koniec - Zaciatok).count() : -1;
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == Ciel && e->type() == QEvent::Paint && !Namalovane) {
            Namalovane = true;
            Koniec = Hodiny::now();
            Slucka.quit();
        }
        return false;
    }

  private:
    QWidget* Ciel;
    QEventLoop Slucka;
    bool Namalovane = true;
    Hodiny::time_point Zaciatok, Koniec;
};

struct TVysledok {
    double median, p90, max;
};

TVysledok Meraj(TImage* tlacidlo, int vzoriek, std::mt19937& nahoda) {
    TStopky stopky(tlacidlo);
    std::vector<double> casy;
    const QPointF stred(tlacidlo->width() / 2.0, tlacidlo->height() / 2.0);
    for (int i = 0; i < vzoriek; ++i) {
        // At a random moment, so the samples fall anywhere within the 100 ms of a tick.
        Bez(std::uniform_int_distribution<int>(20, 80)(nahoda));
        stopky.Natiahni();
        QCoreApplication::postEvent(tlacidlo, new QEnterEvent(stred, stred, tlacidlo->mapToGlobal(stred)));
        const double t = stopky.Cakaj();
        if (t >= 0) casy.push_back(t);
        stopky.Natiahni();
        QCoreApplication::postEvent(tlacidlo, new QEvent(QEvent::Leave));
        stopky.Cakaj();
    }
    std::sort(casy.begin(), casy.end());
    if (casy.empty()) return {-1, -1, -1};
    return {casy[casy.size() / 2], casy[casy.size() * 9 / 10], casy.back()};
}

void Vypis(const char* stav, const TVysledok& v, const TVysledok& zaklad) {
    std::printf("%-28s median %6.2f ms  p90 %6.2f ms  max %6.2f ms  median / unconnected %5.2f\n", stav,
                v.median, v.p90, v.max, v.median / zaklad.median);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacia(argc, argv);
    const int vzoriek = argc > 1 ? std::max(10, std::atoi(argv[1])) : 300;
    QTemporaryDir priecinok;
    QDir::setCurrent(priecinok.path());
    hlasky::NastavOdpovedac([](hlasky::Druh, const std::string&) { return true; });
    VytvorOkna();
    MainForm->show();
    Bez(200);
    std::mt19937 nahoda(5);
    std::printf("platform %s, %d samples per state\n", qPrintable(QGuiApplication::platformName()), vzoriek);

    const TVysledok nepripojene = Meraj(MainForm->ImageKoniec, vzoriek, nahoda);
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
    Vypis("connected, idle", Meraj(MainForm->ImageKoniec, vzoriek, nahoda), nepripojene);

    QTimer pisanie;
    QObject::connect(&pisanie, &QTimer::timeout, [&] { peer->OdosliPisem(); });
    pisanie.start(100);
    Vypis("connected, peer typing", Meraj(MainForm->ImageKoniec, vzoriek, nahoda), nepripojene);
    pisanie.stop();
    obsluhaPeera.stop();
    ZrusOkna();
    return 0;
}
