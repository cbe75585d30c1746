// Two threads write one counter without any synchronisation: a data race made of our own code, which
// ThreadSanitizer must report whatever the suppressions hide. With "slucka" one of the writes runs
// from a timer of Qt's event loop, as every handler of the windows does, so the stack of that access
// is full of Qt's frames below ours: the race is still ours and must still be reported.

#include <QCoreApplication>
#include <QTimer>
#include <cstring>
#include <thread>

namespace {
int Pocitadlo = 0;

__attribute__((noinline)) void ZapisBezZamku() {
    for (int i = 0; i < 1000; ++i) Pocitadlo = Pocitadlo + 1;
}
} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "slucka") == 0) {
        QCoreApplication app(argc, argv);
        std::thread vlakno(ZapisBezZamku);
        QTimer::singleShot(0, &app, [] {
            ZapisBezZamku();
            QCoreApplication::quit();
        });
        app.exec();
        vlakno.join();
    } else {
        std::thread a(ZapisBezZamku), b(ZapisBezZamku);
        a.join();
        b.join();
    }
    return Pocitadlo > 0 ? 0 : 1;
}
