#pragma once
// Ends a start-up measurement at the first paint of a window or of any control in it (a window
// covered by opaque controls gets no paint of its own). With the argument --ostan the program
// instead prints "namalovane" and keeps running, so that its resident memory can be read from
// outside.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>

class TPrvyObraz : public QObject {
  public:
    TPrvyObraz(QWidget* okno, int argc, char** argv) : QObject(okno), Okno(okno) {
        for (int i = 1; i < argc; ++i) Ostan |= std::strcmp(argv[i], "--ostan") == 0;
        QCoreApplication::instance()->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override {
        const bool mojObraz = udalost->type() == QEvent::Paint && objekt->isWidgetType() &&
                              static_cast<QWidget*>(objekt)->window() == Okno;
        if (!mojObraz || Hotovo) return QObject::eventFilter(objekt, udalost);
        Hotovo = true;
        // Queued: the window and its children paint and reach the screen before this runs.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [ostan = Ostan] {
                if (!ostan) std::_Exit(0); // no teardown: only the way to the first picture counts
                std::puts("namalovane");
                std::fflush(stdout);
            },
            Qt::QueuedConnection);
        return false;
    }

  private:
    QWidget* Okno;
    bool Ostan = false;
    bool Hotovo = false;
};
