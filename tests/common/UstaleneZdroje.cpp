#include "UstaleneZdroje.h"

#include <QSemaphore>
#include <QThreadPool>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Every thread the pool may have is started and left waiting for work without a limit; from then on
// the pool reuses them and never starts nor ends one.
bool NaplnPoolQt() {
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setExpiryTimeout(-1);
    const int n = pool->maxThreadCount();
    struct Zavora {
        QSemaphore Bezia, Pust;
    };
    // Shared with the tasks: one that starts only after a failed wait still finds it.
    const auto zavora = std::make_shared<Zavora>();
    for (int i = 0; i < n; ++i)
        pool->start([zavora] {
            zavora->Bezia.release();
            zavora->Pust.acquire();
        });
    // All of them at once: each task holds its thread until the last one has one.
    const bool vsetky = zavora->Bezia.tryAcquire(n, 30000);
    zavora->Pust.release(n);
    return vsetky && pool->maxThreadCount() == n;
}

} // namespace

TZdroje UstaleneZdroje() {
    static const bool naplneny = NaplnPoolQt();
    EXPECT_TRUE(naplneny) << "Qt's thread pool did not start all its threads";
    return ZdrojeProcesu();
}
