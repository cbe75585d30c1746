#include "ui/Premyslanie.h"

#include <QPointer>
#include <sys/resource.h>
#include <unistd.h>

namespace {
constexpr int NICE_PREMYSLANIA = 5;
}

TPremyslanie::TPremyslanie(QObject* Rodic) : QObject(Rodic), FVlakno([this] { Slucka(); }) {}

TPremyslanie::~TPremyslanie() {
    {
        std::lock_guard zamok(FZamok);
        FKoniec = true;
        for (TPoziadavka& p : FFronta) p.Zrusena->store(true);
        if (FBeziZrusena) FBeziZrusena->store(true);
    }
    FPodmienka.notify_all();
    FVlakno.join();
    // Results posted meanwhile go with the object, unrun.
}

uint64_t TPremyslanie::Zacni(TUloha Uloha) {
    const uint64_t id = ++FPosledne;
    FCakajuce.insert(id);
    {
        std::lock_guard zamok(FZamok);
        FFronta.push_back({id, std::move(Uloha), std::make_shared<std::atomic<bool>>(false)});
    }
    FPodmienka.notify_all();
    return id;
}

void TPremyslanie::Zrus(uint64_t Id) {
    if (!FCakajuce.erase(Id)) return;
    std::lock_guard zamok(FZamok);
    // A queued job still runs on the thread, told at once to stop, so that what it holds is let go
    // there and in its turn.
    for (TPoziadavka& p : FFronta)
        if (p.Id == Id) p.Zrusena->store(true);
    if (FBeziId == Id && FBeziZrusena) FBeziZrusena->store(true);
}

void TPremyslanie::Uvolni() {
    if (--FZadrzanie > 0) return;
    for (auto& [id, v] : std::exchange(FOdlozene, {}))
        QMetaObject::invokeMethod(
            this, [this, id = id, v = std::move(v)]() mutable { Dorucene(id, std::move(v)); },
            Qt::QueuedConnection);
}

void TPremyslanie::Slucka() {
    // The window comes first: where the cores are busy, the search yields to the interface thread
    // and the display server rather than share with them equally (Linux gives a thread its own nice).
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), NICE_PREMYSLANIA);
    for (;;) {
        TPoziadavka p;
        {
            std::unique_lock zamok(FZamok);
            FPodmienka.wait(zamok, [this] { return FKoniec || !FFronta.empty(); });
            // At the end the queue is still emptied: what the jobs hold is let go here.
            if (FFronta.empty()) return;
            p = std::move(FFronta.front());
            FFronta.pop_front();
            FBeziId = p.Id;
            FBeziZrusena = p.Zrusena;
        }
        FPracuje = true;
        TVysledok v;
        // A job cancelled before it started has nothing to do.
        if (!p.Zrusena->load()) v = p.Uloha(*p.Zrusena);
        p.Uloha = nullptr;
        // Every job's end is told to the interface thread, which runs the result or counts it dropped;
        // the result passes under our lock. A result of a dying object goes with it.
        {
            std::lock_guard zamok(FZamok);
            FBeziId = 0;
            FBeziZrusena.reset();
            FHotove.emplace_back(p.Id, std::move(v));
        }
        QMetaObject::invokeMethod(this, "Vyber", Qt::QueuedConnection);
        // Only now: whoever waits for the thread to be idle finds the result already on its way.
        FPracuje = false;
    }
}

void TPremyslanie::Vyber() {
    std::vector<std::pair<uint64_t, TVysledok>> hotove;
    {
        std::lock_guard zamok(FZamok);
        hotove.swap(FHotove);
    }
    for (auto& [id, v] : hotove) Dorucene(id, std::move(v));
}

void TPremyslanie::Dorucene(uint64_t Id, TVysledok Vysledok) {
    if (!FCakajuce.count(Id)) {
        ++FZahodene;
        return;
    }
    if (FZadrzanie > 0) {
        FOdlozene.emplace_back(Id, std::move(Vysledok));
        return;
    }
    FCakajuce.erase(Id);
    if (Vysledok) Vysledok();
}

namespace {
QPointer<TPremyslanie> jedine;
}

TPremyslanie& Premyslanie() {
    if (!jedine) jedine = new TPremyslanie();
    return *jedine;
}

TPremyslanie* PremyslanieAkJe() {
    return jedine.data();
}

void UkonciPremyslanie() {
    delete jedine.data();
}
