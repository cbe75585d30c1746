#pragma once
// Where the computer thinks: jobs (a search, starting another program, letting an engine go) run one
// after another on a thread of their own, so the window repaints and answers meanwhile. What a job
// returns runs back on the interface thread, unless the job was cancelled first: an answer of a
// search that no longer applies is never played.

#include <QObject>
#include <QPointer>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

class TPremyslanie : public QObject {
    Q_OBJECT
  public:
    // Runs on the interface thread.
    using TVysledok = std::function<void()>;
    // Runs on the thinking thread; once Zrus holds true it should return soon, and what it returns is
    // dropped. Whatever it captures is also let go on that thread.
    using TUloha = std::function<TVysledok(const std::atomic<bool>& Zrus)>;

    explicit TPremyslanie(QObject* Rodic = nullptr);
    // Cancels every job and waits for the thread, which lets go of what the jobs captured first.
    ~TPremyslanie() override;
    TPremyslanie(const TPremyslanie&) = delete;
    TPremyslanie& operator=(const TPremyslanie&) = delete;

    // Queues a job; the number names it (never 0).
    uint64_t Zacni(TUloha Uloha);
    // Its result never runs, and the job is told to stop. Nothing for a job that is done or unknown.
    void Zrus(uint64_t Id);
    // True from Zacni until the job's result has run or the job was cancelled.
    bool Caka(uint64_t Id) const { return FCakajuce.count(Id) > 0; }

    // While held, results that arrive wait, in order; when the last hold ends, those still not
    // cancelled run. A question asked over the board holds them: the board does not change behind it.
    void Pozdrz() { ++FZadrzanie; }
    void Uvolni();

    // How many results were dropped because their job had been cancelled: a test waits for this to
    // know that a stale answer came and went.
    uint64_t Zahodene() const { return FZahodene; }
    // True while a job runs on the thread; once false, its result has been sent to the interface
    // thread (tests and measurements wait for it).
    bool Pracuje() const { return FPracuje.load(); }

  private slots:
    // Takes the results the thread has finished (interface thread). The thread asks for it by name,
    // with nothing of its own in the request: a thread checker cannot see the lock inside Qt's
    // queue, and sees ours.
    void Vyber();

  private:
    struct TPoziadavka {
        uint64_t Id = 0;
        TUloha Uloha;
        std::shared_ptr<std::atomic<bool>> Zrusena;
    };
    void Slucka();
    void Dorucene(uint64_t Id, TVysledok Vysledok);

    std::mutex FZamok;
    std::condition_variable FPodmienka;
    std::deque<TPoziadavka> FFronta;                 // under FZamok
    std::shared_ptr<std::atomic<bool>> FBeziZrusena; // the running job's flag, under FZamok
    uint64_t FBeziId = 0;                            // under FZamok
    bool FKoniec = false;                            // under FZamok
    // Results not yet taken by the interface thread, under FZamok.
    std::vector<std::pair<uint64_t, TVysledok>> FHotove;
    std::atomic<bool> FPracuje{false};

    // Interface thread only.
    uint64_t FPosledne = 0;
    std::set<uint64_t> FCakajuce;
    int FZadrzanie = 0;
    std::vector<std::pair<uint64_t, TVysledok>> FOdlozene;
    uint64_t FZahodene = 0;

    // Last: it starts once everything it uses exists.
    std::thread FVlakno;
};

// The main window's thinking thread, made when first asked for.
TPremyslanie& Premyslanie();
// The same, none while it has not been made.
TPremyslanie* PremyslanieAkJe();
// Cancels every job and ends the thread (the main window closes or goes).
void UkonciPremyslanie();

// Holds the results of the main window's thinking thread while it lives (and the thread does). A
// thread not yet made has nothing to hold.
class TZadrzanie {
  public:
    TZadrzanie() : FPremyslanie(PremyslanieAkJe()) {
        if (FPremyslanie) FPremyslanie->Pozdrz();
    }
    ~TZadrzanie() {
        if (FPremyslanie) FPremyslanie->Uvolni();
    }
    TZadrzanie(const TZadrzanie&) = delete;
    TZadrzanie& operator=(const TZadrzanie&) = delete;

  private:
    QPointer<TPremyslanie> FPremyslanie;
};
