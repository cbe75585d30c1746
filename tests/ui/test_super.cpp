// The computer's levels through the real main window: the "Súper" submenu and its keys, the choice
// kept across runs, each level playing, the thinking done off the interface thread (shown when it
// lasts, cancelled by whatever changes the board, its stale answers never played) and take-back.

#include "OknaFixture.h"
#include "Pomocky.h"
#include "Vstup.h"
#include "ai/AIUnit.h"
#include "ai/Majster.h"
#include "ai/Zaciatocnik.h"
#include "base/Konstanty.h"
#include "settings/Doplnky.h"
#include "ui/PomocHracovi.h"
#include "ui/Premyslanie.h"
#include "ui/Super.h"
#include "ui/Swap2.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <condition_variable>
#include <fstream>
#include <map>
#include <mutex>
#include <span>
#include <sys/stat.h>
#include <thread>

using namespace ovladanie_test;

namespace {

using namespace std::chrono_literals;

// How long a test waits for what must come: a loaded machine under a sanitizer is slow.
constexpr int DLHO_MS = 30000;

struct TUrovenTestu {
    const char* Kluc;
    const char* Text;
    Qt::Key Klaves;
};
const TUrovenTestu UROVNE[] = {
    {"zaciatocnik", "Začiatočník", Qt::Key_F5},
    {"bezny", "Bežný", Qt::Key_F6},
    {"majster", "Majster", Qt::Key_F7},
};

const TUrovenTestu& Uroven(const std::string& kluc) {
    for (const TUrovenTestu& u : UROVNE)
        if (kluc == u.Kluc) return u;
    throw std::invalid_argument(kluc);
}

std::string Obsah(const QString& subor) {
    QFile f(subor);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
}

// A search that stands in for Majster's: it tells on which thread it ran and waits until the test
// lets it answer or it is cancelled. A stubborn one answers even when cancelled: a stale answer the
// window must drop.
class TDrzaneHladanie {
  public:
    explicit TDrzaneHladanie(bool Tvrdohlave = false) : FTvrdohlave(Tvrdohlave) {
        super::Nastavenia.Hladanie = [this](const TPozicia& p, bool strana, const TLimitHladania&,
                                            const std::atomic<bool>* zrus) {
            return Hladaj(p, strana, zrus);
        };
    }
    // No search may still run it: the thinking thread ends first.
    ~TDrzaneHladanie() {
        UkonciPremyslanie();
        super::Nastavenia.Hladanie = nullptr;
    }

    // Lets the waiting search answer Tah.
    void Pusti(POINT Tah) {
        std::lock_guard z(FZamok);
        FOdpoved = Tah;
        FPodmienka.notify_all();
    }
    // Waits until Pocet searches have started; false after DLHO_MS.
    bool CakajNaZaciatok(int Pocet = 1) {
        std::unique_lock z(FZamok);
        return FPodmienka.wait_for(z, std::chrono::milliseconds(DLHO_MS), [&] { return FZacate >= Pocet; });
    }
    int Skoncene() {
        std::lock_guard z(FZamok);
        return FSkoncene;
    }
    int VideloZrusenie() {
        std::lock_guard z(FZamok);
        return FVideloZrusenie;
    }
    std::thread::id Vlakno() {
        std::lock_guard z(FZamok);
        return FVlakno;
    }
    // What the last search was given.
    TPozicia Pozicia() {
        std::lock_guard z(FZamok);
        return FPozicia;
    }
    // The answer of a cancelled stubborn search.
    static constexpr POINT ZASTARANY{1, 1};

  private:
    TVysledokHladania Hladaj(const TPozicia& p, bool, const std::atomic<bool>* zrus) {
        std::unique_lock z(FZamok);
        ++FZacate;
        FVlakno = std::this_thread::get_id();
        FPozicia = p;
        FPodmienka.notify_all();
        TVysledokHladania v;
        // The cancel flag is no condition variable: it is looked at every few milliseconds, as an
        // engine checks it every so many nodes.
        const auto koniec = std::chrono::steady_clock::now() + std::chrono::milliseconds(DLHO_MS);
        while (!FOdpoved && !(zrus && zrus->load()) && std::chrono::steady_clock::now() < koniec)
            FPodmienka.wait_for(z, 5ms);
        if (zrus && zrus->load()) {
            ++FVideloZrusenie;
            if (FTvrdohlave) v.Tah = ZASTARANY;
        } else {
            v.Tah = FOdpoved;
        }
        FOdpoved.reset();
        ++FSkoncene;
        FPodmienka.notify_all();
        return v;
    }

    const bool FTvrdohlave;
    std::mutex FZamok;
    std::condition_variable FPodmienka;
    std::optional<POINT> FOdpoved;
    int FZacate = 0, FSkoncene = 0, FVideloZrusenie = 0;
    std::thread::id FVlakno;
    TPozicia FPozicia;
};

// Counts the paints of a control.
class TMaliarka : public QObject {
  public:
    explicit TMaliarka(QWidget* w) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++Pocet;
        return false;
    }
    int Pocet = 0;
};

class SuperTest : public OknaTest {
  protected:
    void SetUp() override {
        OknaTest::SetUp();
        ASSERT_TRUE(AktivujOkno());
    }
    void TearDown() override {
        // A menu left open by a failed case would take the next case's clicks.
        while (QWidget* ponuka = QApplication::activePopupWidget()) ponuka->close();
        OknaTest::TearDown();
    }
    // Chooses a level by its shortcut.
    static void Zvol(const std::string& kluc) {
        Klaves(Uroven(kluc).Klaves);
        ASSERT_EQ(Doplnky.Super, kluc);
    }
    // A game against the computer on a small board; play goes on after a five unless told otherwise.
    void Zacni(bool novaPlochaPoVyhre = false) {
        ZacniHru(1, TVelkost::Mala, novaPlochaPoVyhre);
        ASSERT_TRUE(Hra->HraSa);
        ASSERT_TRUE(AktivujOkno());
    }
    // Waits until the board holds Pocet moves.
    static bool CakajNaTahy(size_t Pocet) {
        return QTest::qWaitFor([=] { return Hra->Tahy.size() >= Pocet && !super::Premysla(); }, DLHO_MS);
    }
    // Opens the board's context menu and in it the "Súper" submenu.
    static QMenu* PonukaSupera() {
        PravyKlikNaPolicko(2, 2);
        QMenu* ponuka = OtvorenaPonuka();
        if (!ponuka) return nullptr;
        for (QAction* a : ponuka->actions())
            if (a->menu() && a->text() == QString::fromUtf8("Súper")) {
                VyberZPonuky("Súper");
                if (!QTest::qWaitFor([&] { return a->menu()->isVisible(); })) return nullptr;
                return a->menu();
            }
        return nullptr;
    }
};

// --- the menu -------------------------------------------------------------------------------------

TEST_F(SuperTest, LevelsAreRadioChoicesInTheBoardsMenuAndTheChoiceOutlivesTheWindows) {
    QMenu* ponuka = PonukaSupera();
    ASSERT_NE(ponuka, nullptr);
    const std::vector<TPolozka> ocakavane{{"Začiatočník", "F5", true},
                                          {"Bežný", "F6", true},
                                          {"Majster", "F7", true},
                                          {"Iný program…", "F8", true}};
    EXPECT_EQ(ObsahPonuky(), ocakavane);
    // Bežný, as a new installation plays; one choice of four.
    ASSERT_EQ(ponuka->actions().size(), 4);
    for (int i = 0; i < 4; ++i) {
        QAction* a = ponuka->actions().at(i);
        ASSERT_NE(a->actionGroup(), nullptr);
        EXPECT_TRUE(a->actionGroup()->isExclusive());
        EXPECT_EQ(a->isChecked(), i == 1) << a->text().toStdString();
    }
    // Chosen with the mouse in the submenu, and kept at once in the extras' file.
    VyberZPonuky("Majster");
    EXPECT_EQ(Doplnky.Super, "majster");
    EXPECT_NE(Obsah("doplnky.cfg").find("super = majster\n"), std::string::npos) << Obsah("doplnky.cfg");
    ASSERT_TRUE(QTest::qWaitFor([] { return OtvorenaPonuka() == nullptr; }));

    // By its key.
    Zvol("zaciatocnik");
    EXPECT_NE(Obsah("doplnky.cfg").find("super = zaciatocnik\n"), std::string::npos);

    // The next run of the windows starts with it, and the settings file gains nothing.
    ASSERT_TRUE(MainForm->close());
    ZrusOkna();
    Doplnky = TDoplnky{};
    VytvorOkna();
    MainForm->show();
    ASSERT_TRUE(AktivujOkno());
    EXPECT_EQ(Doplnky.Super, "zaciatocnik");
    ponuka = PonukaSupera();
    ASSERT_NE(ponuka, nullptr);
    EXPECT_TRUE(ponuka->actions().at(0)->isChecked());
    EXPECT_FALSE(ponuka->actions().at(1)->isChecked());
    Klaves(Qt::Key_Escape);
    Klaves(Qt::Key_Escape);
    const std::string nastavenia = Obsah("nastavenia.cfg");
    EXPECT_NE(nastavenia.find("nick = "), std::string::npos) << nastavenia;
    for (const char* doplnok : {"super", "zaciatocnik", "majster", "program"})
        EXPECT_EQ(nastavenia.find(doplnok), std::string::npos) << nastavenia;
}

// --- thinking off the interface thread ------------------------------------------------------------

TEST_F(SuperTest, TheComputerThinksOffTheInterfaceThreadWhileTheWindowAnswers) {
    TDrzaneHladanie hladanie;
    Zvol("majster");
    Zacni();
    KlikNaPolicko(5, 5);
    ASSERT_TRUE(hladanie.CakajNaZaciatok());
    ASSERT_EQ(hladanie.Skoncene(), 0) << "the search was over before the window could answer again";
    EXPECT_NE(hladanie.Vlakno(), std::this_thread::get_id());
    EXPECT_TRUE(super::Premysla());
    // It was given the board with the person's stone, and plays O.
    EXPECT_EQ(hladanie.Pozicia().Na(5, 5), TObsah::Krizik);
    EXPECT_EQ(hladanie.Pozicia().PocetKamenov(), 1);

    // Meanwhile a picture button shows its hover picture as the pointer enters it.
    TMaliarka maliarka(MainForm->ImageKoniec);
    const QPointF stred(MainForm->ImageKoniec->width() / 2.0, MainForm->ImageKoniec->height() / 2.0);
    QCoreApplication::postEvent(MainForm->ImageKoniec, new QEnterEvent(stred, stred, stred));
    EXPECT_TRUE(QTest::qWaitFor([&] { return maliarka.Pocet > 0; }, DLHO_MS));
    // A click on the board while the computer thinks plays nothing.
    KlikNaPolicko(8, 8);
    EXPECT_EQ(Hra->Tahy.size(), 1u);
    EXPECT_FALSE(Hra->Mriezka[8][8].has_value());
    ASSERT_EQ(hladanie.Skoncene(), 0);

    hladanie.Pusti({6, 6});
    ASSERT_TRUE(CakajNaTahy(2));
    EXPECT_EQ(Hra->Mriezka[6][6], 0);
    EXPECT_TRUE(Hra->NaTahu);
    KlikNaPolicko(8, 8);
    EXPECT_EQ(Hra->Mriezka[8][8], 1) << "once it has answered the board is the person's again";
}

TEST_F(SuperTest, ThinkingIsShownOnlyOnceItLastsAMomentAndGoesWithTheAnswer) {
    TDrzaneHladanie hladanie;
    Zvol("majster");
    Zacni();
    QLabel* stitok = MainForm->LabelPremysla;
    EXPECT_TRUE(stitok->isHidden());
    QElapsedTimer cas;
    cas.start();
    KlikNaPolicko(5, 5);
    ASSERT_TRUE(hladanie.CakajNaZaciatok());
    // Not at once: a quick answer would only flicker.
    if (cas.elapsed() < 250) {
        EXPECT_TRUE(stitok->isHidden());
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return stitok->isVisible(); }, DLHO_MS));
    EXPECT_GE(cas.elapsed(), 300);
    EXPECT_EQ(stitok->text().toStdString(), "Počítač premýšľa...");
    EXPECT_EQ(MainForm->ImagePlocha->cursor().shape(), Qt::BusyCursor);
    // It fits the window and stands clear of the picture buttons of a game.
    EXPECT_TRUE(MainForm->rect().contains(stitok->geometry()));
    EXPECT_GE(stitok->width(), stitok->sizeHint().width());
    for (QWidget* w :
         std::initializer_list<QWidget*>{MainForm->ImageNovaPlocha, MainForm->ImageSkoncitHru,
                                         MainForm->ImageKoniec, MainForm->LabelBodyX, MainForm->LabelBodyO})
        EXPECT_FALSE(stitok->geometry().intersects(w->geometry())) << w->objectName().toStdString();

    hladanie.Pusti({6, 6});
    ASSERT_TRUE(CakajNaTahy(2));
    EXPECT_TRUE(stitok->isHidden());
    EXPECT_NE(MainForm->ImagePlocha->cursor().shape(), Qt::BusyCursor);

    // A quick answer is never shown: the label does not appear before the answer is played.
    int ukazani = 0;
    struct TSledovanie : QObject {
        int* Pocet;
        explicit TSledovanie(int* p) : Pocet(p) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Show) ++*Pocet;
            return false;
        }
    } sledovanie(&ukazani);
    stitok->installEventFilter(&sledovanie);
    cas.restart();
    hladanie.Pusti({7, 7});
    KlikNaPolicko(8, 8);
    ASSERT_TRUE(CakajNaTahy(4));
    EXPECT_EQ(Hra->Mriezka[7][7], 0);
    if (cas.elapsed() < 250) {
        EXPECT_EQ(ukazani, 0);
    }
}

// --- cancelling -----------------------------------------------------------------------------------

// What changes the board while the computer thinks; each cancels the search, and its answer, which
// the stubborn search gives anyway, is never played.
enum class TAkcia { VratitTah, NovaPlocha, SkoncitHru, ZavrietOkno };

struct TPripadZrusenia {
    TAkcia Akcia;
    const char* Nazov;
};

class ZrusenieTest : public SuperTest, public testing::WithParamInterface<TPripadZrusenia> {};

TEST_P(ZrusenieTest, WhatChangesTheBoardCancelsTheSearchAndItsAnswerIsNeverPlayed) {
    TDrzaneHladanie hladanie(true);
    Zvol("majster");
    Zacni();
    KlikNaPolicko(5, 5);
    ASSERT_TRUE(hladanie.CakajNaZaciatok());
    ASSERT_TRUE(super::Premysla());
    const uint64_t zahodenePred = Premyslanie().Zahodene();

    switch (GetParam().Akcia) {
    case TAkcia::VratitTah:
        Klaves(Qt::Key_Z, Qt::ControlModifier);
        break;
    case TAkcia::NovaPlocha:
        hlasky.Odpovedz(true);
        Klaves(Qt::Key_N, Qt::ControlModifier);
        break;
    case TAkcia::SkoncitHru:
        hlasky.Odpovedz(true);
        Klaves(Qt::Key_W, Qt::ControlModifier);
        break;
    case TAkcia::ZavrietOkno:
        hlasky.Odpovedz(true);
        ASSERT_TRUE(MainForm->close());
        // The window waited for the thread as it closed: the search had seen the cancel by then.
        EXPECT_EQ(hladanie.VideloZrusenie(), 1);
        EXPECT_EQ(hladanie.Skoncene(), 1);
        EXPECT_EQ(PremyslanieAkJe(), nullptr) << "the thinking thread went with the window";
        EXPECT_FALSE(Hra->Mriezka[TDrzaneHladanie::ZASTARANY.X][TDrzaneHladanie::ZASTARANY.Y].has_value());
        return;
    }
    EXPECT_EQ(hlasky.NezodpovedaneOtazky(), 0u);
    // A new board still leaves the computer to move: it thinks about its opening.
    EXPECT_EQ(super::Premysla(), GetParam().Akcia == TAkcia::NovaPlocha);
    // The stale answer came back and was dropped.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Premyslanie().Zahodene() > zahodenePred; }, DLHO_MS));
    EXPECT_EQ(hladanie.VideloZrusenie(), 1);
    EXPECT_FALSE(Hra->Mriezka[TDrzaneHladanie::ZASTARANY.X][TDrzaneHladanie::ZASTARANY.Y].has_value());

    switch (GetParam().Akcia) {
    case TAkcia::VratitTah:
        // The person's move is gone and it is the person's turn again.
        EXPECT_TRUE(Hra->Tahy.empty());
        EXPECT_TRUE(Hra->NaTahu);
        KlikNaPolicko(3, 3);
        EXPECT_EQ(Hra->Mriezka[3][3], 1);
        break;
    case TAkcia::NovaPlocha: {
        // The board is empty and the computer, still to move, opens it.
        ASSERT_TRUE(hladanie.CakajNaZaciatok(2));
        EXPECT_EQ(hladanie.Pozicia().PocetKamenov(), 0);
        hladanie.Pusti({10, 8});
        ASSERT_TRUE(CakajNaTahy(1));
        EXPECT_EQ(Hra->Tahy.size(), 1u);
        EXPECT_EQ(Hra->Mriezka[10][8], 0);
        break;
    }
    case TAkcia::SkoncitHru:
        EXPECT_EQ(TypHry, 0);
        EXPECT_FALSE(super::Existuje());
        EXPECT_TRUE(MainForm->ImageJedenHrac->isVisible());
        break;
    case TAkcia::ZavrietOkno:
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Akcie, ZrusenieTest,
                         testing::Values(TPripadZrusenia{TAkcia::VratitTah, "vratit_tah"},
                                         TPripadZrusenia{TAkcia::NovaPlocha, "nova_plocha"},
                                         TPripadZrusenia{TAkcia::SkoncitHru, "skoncit_hru"},
                                         TPripadZrusenia{TAkcia::ZavrietOkno, "zavriet_okno"}),
                         [](const auto& info) { return std::string(info.param.Nazov); });

TEST_F(SuperTest, AnAnswerThatComesWhileAQuestionIsOpenWaitsForItAndIsPlayedOnNo) {
    TDrzaneHladanie hladanie;
    Zvol("majster");
    Zacni();
    KlikNaPolicko(5, 5);
    ASSERT_TRUE(hladanie.CakajNaZaciatok());
    // While the question is open the search answers; the board does not change behind the box.
    bool otvorena = false;
    hlasky.KymJeOtvorena = [&](const SkriptovaneHlasky::Zaznam&) {
        otvorena = true;
        hladanie.Pusti({6, 6});
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return hladanie.Skoncene() == 1 && !Premyslanie().Pracuje(); }, DLHO_MS));
        // Long enough for the posted answer to be delivered and parked.
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
        EXPECT_EQ(Hra->Tahy.size(), 1u);
        EXPECT_FALSE(Hra->Mriezka[6][6].has_value());
    };
    hlasky.Odpovedz(false);
    Klaves(Qt::Key_N, Qt::ControlModifier);
    hlasky.KymJeOtvorena = nullptr;
    ASSERT_TRUE(otvorena);
    ASSERT_TRUE(CakajNaTahy(2));
    EXPECT_EQ(Hra->Mriezka[6][6], 0) << "after No the answer is played";
    EXPECT_EQ(Hra->Mriezka[5][5], 1);
}

TEST_F(SuperTest, TheHintIsSoughtOffTheInterfaceThreadAndAMoveMadeMeanwhileDropsIt) {
    TDrzaneHladanie hladanie;
    ZacniHru(2, TVelkost::Mala, false);
    ASSERT_TRUE(AktivujOkno());
    auto rada = [] { return MainForm->ImagePlocha->Znacka(ZNACKA_RADA); };
    KlikNaPolicko(5, 5);
    Klaves(Qt::Key_H);
    ASSERT_TRUE(hladanie.CakajNaZaciatok());
    EXPECT_NE(hladanie.Vlakno(), std::this_thread::get_id());
    EXPECT_EQ(hladanie.Pozicia().Na(5, 5), TObsah::Krizik);
    EXPECT_FALSE(rada().has_value()) << "not before the search answers";
    // The window answers meanwhile: a move of O's is played.
    const uint64_t zahodene = Premyslanie().Zahodene();
    KlikNaPolicko(6, 6);
    EXPECT_EQ(Hra->Mriezka[6][6], 0);
    // The move cancelled the search for the board before it, whose answer is never shown.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Premyslanie().Zahodene() > zahodene; }, DLHO_MS));
    EXPECT_EQ(hladanie.VideloZrusenie(), 1);
    EXPECT_FALSE(rada().has_value());

    Klaves(Qt::Key_H);
    ASSERT_TRUE(hladanie.CakajNaZaciatok(2));
    hladanie.Pusti({4, 4});
    ASSERT_TRUE(QTest::qWaitFor([&] { return rada().has_value(); }, DLHO_MS));
    EXPECT_EQ(rada()->Oblast, OblastPolicka({4, 4}));
}

// --- each level ----------------------------------------------------------------------------------

// The board as the searches see it, made apart from the window's own copy.
TPozicia Doska() {
    TPozicia p(NaBajt(Hra->PocetStlpcov(), "x"), NaBajt(Hra->PocetRiadkov(), "y"));
    for (int x = 0; x < p.VelX; ++x)
        for (int y = 0; y < p.VelY; ++y)
            if (const auto& c = Hra->Mriezka[x][y])
                p.Poloz(x, y,
                        *c == THra::ZABLOKOVANE ? TObsah::Zablokovane
                        : *c == 1               ? TObsah::Krizik
                                                : TObsah::Kruzok);
    return p;
}

// What a level would answer, computed apart from the window: fed the same calls in the same order, a
// level's engine gives the same answers.
class TVzorUrovne {
  public:
    explicit TVzorUrovne(const std::string& Kluc) : FKluc(Kluc) {}
    // Before the computer answers the person's move Tah on board Pred (which holds it).
    POINT Odpoved(const TPozicia& Pred, POINT Tah) {
        if (FKluc == "bezny") return FBezny.UrobTah(Tah.X, Tah.Y);
        if (FKluc == "zaciatocnik") return FZaciatocnik.NajdiTah(Pred, false).value_or(POINT{-1, -1});
        TLimitHladania limit;
        limit.MaxUzlov = OknaTest::UZLY_HLADANIA;
        return FMajster.NajdiTah(Pred, false, limit).Tah.value_or(POINT{-1, -1});
    }

  private:
    std::string FKluc;
    TTrelunAI FBezny{false, 20, 16, nullptr};
    TZaciatocnik FZaciatocnik{OknaTest::ZARODOK_ZACIATOCNIKA};
    TMajster FMajster;
};

class UrovenTest : public SuperTest, public testing::WithParamInterface<const char*> {
  protected:
    // The next free cell of a walk across the small board.
    POINT DalsieVolne() {
        for (;;) {
            const POINT b{static_cast<int32_t>((dalsi * 7) % 20),
                          static_cast<int32_t>((dalsi * 3 + dalsi / 20) % 16)};
            ++dalsi;
            if (!Hra->Mriezka[b.X][b.Y].has_value()) return b;
        }
    }
    // The person moves and the computer answers; the answer is checked against the pattern.
    void Vymena(TVzorUrovne& vzor) {
        const POINT b = DalsieVolne();
        const size_t pred = Hra->Tahy.size();
        const int32_t bodyPred = Body[true];
        TPozicia doska = Doska();
        doska.Poloz(b.X, b.Y, TObsah::Krizik);
        const POINT ocakavana = vzor.Odpoved(doska, b);
        KlikNaPolicko(b.X, b.Y);
        ASSERT_TRUE(CakajNaTahy(pred + 2)) << "move " << pred;
        ASSERT_EQ(Hra->Tahy.size(), pred + 2);
        const THra::TTah& odpoved = Hra->Tahy.back();
        EXPECT_FALSE(odpoved.Strana) << "the computer plays O";
        EXPECT_EQ(doska.Na(odpoved.X, odpoved.Y), TObsah::Prazdne) << "on a free cell";
        // A five of the person's blocks cells the pattern was not told of.
        if (Body[true] == bodyPred) {
            EXPECT_EQ((POINT{odpoved.X, odpoved.Y}), ocakavana) << "move " << pred;
        }
        EXPECT_TRUE(Hra->NaTahu);
    }
    size_t dalsi = 0;
};

TEST_P(UrovenTest, PlaysWhatItsLevelChoosesForTheBoardAsItStands) {
    Zvol(GetParam());
    Zacni();
    EXPECT_EQ(AI != nullptr, GetParam() == std::string("bezny"));
    EXPECT_EQ(super::PocetMozgov(), GetParam() == std::string("bezny") ? 0 : 1);
    TVzorUrovne vzor(GetParam());
    // Up to the first five, which blocks cells the patterns are not told of.
    int vymen = 0;
    for (; vymen < 40 && Body[true] + Body[false] == 0; ++vymen) {
        Vymena(vzor);
        if (HasFatalFailure()) return;
    }
    EXPECT_GE(vymen, 4);
    EXPECT_TRUE(Hra->HraSa);
    // Its tables go with the game.
    hlasky.Odpovedz(true);
    Klaves(Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(AI, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([] { return super::PocetMozgov() == 0; }, DLHO_MS));
}

TEST_P(UrovenTest, TakeBackRestoresTheBoardAndPlayGoesOn) {
    Zvol(GetParam());
    Zacni();
    Hra->NastavKrivost(true); // a symbol drawn again would not come out the same
    TVzorUrovne vzor(GetParam());
    // The board after each exchange.
    std::map<size_t, std::pair<QImage, std::vector<std::vector<THra::TPolicko>>>> stavy;
    for (int i = 0; i < 5; ++i) {
        Vymena(vzor);
        stavy[Hra->Tahy.size()] = {MainForm->ImagePlocha->Platno.Obraz.copy(), Hra->Mriezka};
    }
    Klaves(Qt::Key_Z, Qt::ControlModifier);
    Klaves(Qt::Key_Z, Qt::ControlModifier);
    // Back two exchanges, but never behind a five the computer or the person completed meanwhile.
    const size_t patka = Hra->PoslednaPatka;
    const size_t ocakavane = std::max<size_t>(6, patka + patka % 2);
    ASSERT_EQ(Hra->Tahy.size(), ocakavane) << "the last five ends at move " << patka;
    EXPECT_TRUE(Hra->Mriezka == stavy[ocakavane].second);
    EXPECT_TRUE(MainForm->ImagePlocha->Platno.Obraz == stavy[ocakavane].first);
    EXPECT_TRUE(Hra->NaTahu);
    // Play goes on: the computer answers a new move on a free cell.
    const auto mriezka = Hra->Mriezka;
    const POINT b = DalsieVolne();
    KlikNaPolicko(b.X, b.Y);
    ASSERT_TRUE(CakajNaTahy(ocakavane + 2));
    const THra::TTah& odpoved = Hra->Tahy.back();
    EXPECT_FALSE(odpoved.Strana);
    EXPECT_EQ(mriezka[odpoved.X][odpoved.Y], std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Urovne, UrovenTest, testing::Values("zaciatocnik", "bezny", "majster"),
                         [](const auto& info) { return std::string(info.param); });

// --- changing the level during a game -------------------------------------------------------------

TEST_F(SuperTest, ALevelChosenDuringAGamePlaysFromTheComputersNextMoveOnTheBoardAsItStands) {
    Zacni();
    ASSERT_EQ(Doplnky.Super, "bezny");
    KlikNaPolicko(3, 3);
    KlikNaPolicko(4, 6);
    ASSERT_EQ(Hra->Tahy.size(), 4u);

    // Majster, fresh, given the board as it stands.
    Zvol("majster");
    EXPECT_EQ(AI, nullptr) << "Bežný's tables go with it";
    KlikNaPolicko(12, 9);
    TPozicia doska = Doska();
    TMajster majster;
    TLimitHladania limit;
    limit.MaxUzlov = UZLY_HLADANIA;
    const POINT odMajstra = *majster.NajdiTah(doska, false, limit).Tah;
    ASSERT_TRUE(CakajNaTahy(6));
    EXPECT_EQ((POINT{Hra->Tahy.back().X, Hra->Tahy.back().Y}), odMajstra);

    // Bežný again: it learns every stone on the board, and answers as one fed them all would.
    Zvol("bezny");
    ASSERT_NE(AI, nullptr);
    TTrelunAI bezny(false, 20, 16, nullptr);
    for (const THra::TTah& t : Hra->Tahy) {
        bezny.ZaznacTah(t.X, t.Y, t.Strana);
        bezny.OhodnotPolicka(t.X, t.Y);
    }
    EXPECT_EQ(AI->Ohodnotenie, bezny.Ohodnotenie);
    KlikNaPolicko(15, 2);
    ASSERT_EQ(Hra->Tahy.size(), 8u) << "Bežný answers at once";
    EXPECT_EQ((POINT{Hra->Tahy.back().X, Hra->Tahy.back().Y}), bezny.UrobTah(15, 2));
    // Taking back behind the change leaves it as if fed the stones that remain.
    Klaves(Qt::Key_Z, Qt::ControlModifier);
    Klaves(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(Hra->Tahy.size(), 4u);
    TTrelunAI zostatok(false, 20, 16, nullptr);
    for (const THra::TTah& t : Hra->Tahy) {
        zostatok.ZaznacTah(t.X, t.Y, t.Strana);
        zostatok.OhodnotPolicka(t.X, t.Y);
    }
    EXPECT_EQ(AI->Ohodnotenie, zostatok.Ohodnotenie);

    // Changed while Majster thinks: its search is cancelled and the new level answers instead.
    TDrzaneHladanie hladanie;
    Zvol("majster");
    KlikNaPolicko(17, 13);
    ASSERT_TRUE(hladanie.CakajNaZaciatok());
    const POINT odBezneho = zostatok.UrobTah(17, 13);
    Zvol("bezny");
    ASSERT_EQ(Hra->Tahy.size(), 6u);
    EXPECT_EQ((POINT{Hra->Tahy.back().X, Hra->Tahy.back().Y}), odBezneho);
    EXPECT_FALSE(super::Premysla());
    ASSERT_TRUE(QTest::qWaitFor([&] { return hladanie.VideloZrusenie() == 1; }, DLHO_MS));
}

// --- another program -----------------------------------------------------------------------------

const std::string PBRAIN = PBRAIN_TRELUN;

class ProgramTest : public SuperTest {
  protected:
    void SetUp() override {
        SuperTest::SetUp();
        // Short moves for a quick game; a long grace, so a loaded machine is never taken for a hung
        // program. Cases about hanging shorten it.
        super::Nastavenia.CasProgramu = 200ms;
        super::Nastavenia.RezervaProgramu = super::Nastavenia.CasPrikazuProgramu =
            std::chrono::milliseconds(DLHO_MS);
    }
    // An executable script in the test's folder that runs the misbehaving brain in one of its ways,
    // after noting its process number (which exec keeps, so it is also the program's group).
    // With a log, the brain writes every line it reads into it.
    std::string ZlyMozog(const std::string& rezim, const std::string& zaznam = "") {
        const std::string cesta =
            priecinok.filePath(QString::fromStdString("zly_" + rezim + ".sh")).toStdString();
        std::ofstream(cesta) << "#!/bin/sh\necho $$ > '" << cesta << ".pid'\nexec '" << ZLY_MOZOG << "' "
                             << rezim << (zaznam.empty() ? "" : " '" + zaznam + "'") << "\n";
        chmod(cesta.c_str(), 0700);
        return cesta;
    }
    static pid_t Pid(const std::string& skript) {
        pid_t pid = -1;
        std::ifstream(skript + ".pid") >> pid;
        return pid;
    }
    // Chooses the program through "Iný program…" and its file dialog.
    void ZvolProgram(const std::string& cesta) {
        dialogy.Vyber(cesta);
        Klaves(Qt::Key_F8);
        ASSERT_EQ(dialogy.NezodpovedaneDialogy(), 0u);
        ASSERT_EQ(Doplnky.Super, "iny");
        ASSERT_EQ(Doplnky.CudziProgram, cesta);
    }
    // The person moves on a free cell near the middle; false when the game ended instead of an answer.
    bool Vymena() {
        const size_t pred = Hra->Tahy.size();
        for (int i = 0; i < 40; ++i) {
            const POINT b{4 + (i * 7) % 12, 3 + (i * 5) % 10};
            if (Hra->Mriezka[b.X][b.Y].has_value()) continue;
            KlikNaPolicko(b.X, b.Y);
            break;
        }
        EXPECT_EQ(Hra->Tahy.size(), pred + 1);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return TypHry != 1 || (Hra->Tahy.size() >= pred + 2 && !super::Premysla()); }, DLHO_MS));
        return TypHry == 1;
    }
};

TEST_F(ProgramTest, PlaysAGameThroughTheProtocolTakesBackAndLeavesNoProcessBehind) {
    ZvolProgram(PBRAIN);
    ZacniHru(1, TVelkost::Mala, false);
    ASSERT_TRUE(AktivujOkno());
    ASSERT_TRUE(QTest::qWaitFor([] { return !super::Premysla(); }, DLHO_MS)) << "the program starts";
    EXPECT_FALSE(ZiadneDieta()) << "it runs as the game begins";
    for (int i = 0; i < 4; ++i) {
        const auto pred = Hra->Mriezka;
        ASSERT_TRUE(Vymena()) << hlasky.Texty().back();
        const THra::TTah& odpoved = Hra->Tahy.back();
        EXPECT_FALSE(odpoved.Strana);
        EXPECT_FALSE(pred[odpoved.X][odpoved.Y].has_value());
    }
    // A take-back, and play goes on from the board as it now stands.
    Klaves(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(Hra->Tahy.size(), 6u);
    ASSERT_TRUE(Vymena());
    ASSERT_EQ(Hra->Tahy.size(), 8u);
    EXPECT_TRUE(hlasky.Zaznamy.empty()) << hlasky.Texty().front();

    // Ending the game ends the program.
    hlasky.Odpovedz(true);
    Klaves(Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor(ZiadneDieta, DLHO_MS));

    // So does closing the window in the middle of a game, before the window is gone.
    ZacniHru(1, TVelkost::Velka, false);
    ASSERT_TRUE(AktivujOkno());
    ASSERT_TRUE(QTest::qWaitFor([] { return !super::Premysla(); }, DLHO_MS));
    ASSERT_TRUE(Vymena());
    EXPECT_FALSE(ZiadneDieta());
    hlasky.Odpovedz(true);
    ASSERT_TRUE(MainForm->close());
    EXPECT_TRUE(ZiadneDieta());
}

TEST_F(ProgramTest, AProgramChosenDuringAGameIsStartedAndGivenTheBoardAsItStands) {
    Zacni();
    KlikNaPolicko(3, 3);
    KlikNaPolicko(8, 5);
    ASSERT_EQ(Hra->Tahy.size(), 4u);
    const std::string zaznam = priecinok.filePath("zaznam.txt").toStdString();
    ZvolProgram(ZlyMozog("dobry", zaznam));
    ASSERT_TRUE(QTest::qWaitFor([] { return !super::Premysla(); }, DLHO_MS)) << "the program starts";
    EXPECT_TRUE(hlasky.Zaznamy.empty());
    KlikNaPolicko(12, 9);
    ASSERT_TRUE(CakajNaTahy(6));
    // It plays the first free cell, column by column, and was told every stone, its own as 1.
    EXPECT_EQ(Hra->Mriezka[0][0], 0);
    std::ifstream subor(zaznam);
    std::vector<std::string> riadky;
    for (std::string r; std::getline(subor, r);)
        if (r.rfind("INFO", 0) != 0) riadky.push_back(r);
    std::vector<std::string> doska;
    for (const THra::TTah& t : std::span(Hra->Tahy).first(5))
        doska.push_back(std::to_string(t.X) + "," + std::to_string(t.Y) + "," + (t.Strana ? "2" : "1"));
    ASSERT_GE(riadky.size(), 8u);
    EXPECT_EQ(riadky[0], "RECTSTART 20,16");
    EXPECT_EQ(riadky[1], "BOARD");
    // In any order, as the protocol lets a board come.
    std::vector<std::string> povedane(riadky.begin() + 2, riadky.begin() + 7);
    std::sort(povedane.begin(), povedane.end());
    std::sort(doska.begin(), doska.end());
    EXPECT_EQ(povedane, doska);
    EXPECT_EQ(riadky[7], "DONE");
}

TEST_F(ProgramTest, ChoosingAFileThatIsNoProgramChangesNothing) {
    dialogy.Vyber(std::nullopt);
    Klaves(Qt::Key_F8);
    ASSERT_EQ(dialogy.Dialogy.size(), 1u);
    EXPECT_EQ(dialogy.Dialogy[0].Druh, dialogy::Druh::Program);
    EXPECT_EQ(dialogy.Dialogy[0].Navrh, "");
    EXPECT_EQ(Doplnky.Super, "bezny") << "a cancelled dialog";
    const std::string subor = priecinok.filePath("text.txt").toStdString();
    std::ofstream(subor) << "ahoj\n";
    dialogy.Vyber(subor);
    Klaves(Qt::Key_F8);
    EXPECT_EQ(Doplnky.Super, "bezny");
    EXPECT_EQ(hlasky.Texty(),
              std::vector<std::string>{"Súbor „text.txt“ nie je program, ktorý by sa dal spustiť."});
    EXPECT_EQ(hlasky.Zaznamy.back().Druh, hlasky::Druh::Chyba);
    // A program chosen once is offered the next time.
    ZvolProgram(PBRAIN);
    dialogy.Vyber(std::nullopt);
    Klaves(Qt::Key_F8);
    EXPECT_EQ(dialogy.Dialogy.back().Navrh, PBRAIN);
    EXPECT_EQ(Doplnky.Super, "iny");
    EXPECT_NE(Obsah("doplnky.cfg").find("cudzi_program = " + PBRAIN + "\n"), std::string::npos);
}

// A program that fails: the game ends with what went wrong, and nothing of it is left running.
struct TPripadZlyhania {
    const char* Rezim;
    int Vymen;          // exchanges that go well before it fails (-1: it fails as the game starts)
    bool Zasekne;       // it hangs: the grace is short
    const char* Sprava; // after "Program „zly_<way>.sh“"
};

class ZlyhanieTest : public ProgramTest, public testing::WithParamInterface<TPripadZlyhania> {};

TEST_P(ZlyhanieTest, EndsTheGameWithAMessageAndLeavesNoProcess) {
    const TPripadZlyhania& p = GetParam();
    if (p.Zasekne) super::Nastavenia.RezervaProgramu = 300ms;
    const std::string skript = ZlyMozog(p.Rezim);
    ZvolProgram(skript);
    ZacniHru(1, TVelkost::Mala, false);
    ASSERT_TRUE(QTest::qWaitFor([] { return !super::Premysla(); }, DLHO_MS));
    const pid_t pid = Pid(skript);
    ASSERT_GT(pid, 0);
    for (int i = 0; i <= p.Vymen; ++i) {
        const bool ide = Vymena();
        ASSERT_EQ(ide, i < p.Vymen) << "exchange " << i << ": " << testing::PrintToString(hlasky.Texty());
    }
    const std::string sprava = std::string("Program „zly_") + p.Rezim + ".sh“" + p.Sprava;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !hlasky.Zaznamy.empty(); }, DLHO_MS));
    EXPECT_EQ(hlasky.Texty(), std::vector<std::string>{sprava});
    EXPECT_EQ(hlasky.Zaznamy.back().Druh, hlasky::Druh::Chyba);
    EXPECT_EQ(TypHry, 0);
    EXPECT_FALSE(Hra->HraSa);
    EXPECT_TRUE(MainForm->ImageJedenHrac->isVisible()) << "back in the main menu";
    EXPECT_TRUE(QTest::qWaitFor(ZiadneDieta, DLHO_MS)) << "reaped";
    EXPECT_TRUE(SkupinaSkoncila(pid)) << "nothing it started is left";
    // The choice stays: the next game starts the program again.
    EXPECT_EQ(Doplnky.Super, "iny");
}

INSTANTIATE_TEST_SUITE_P(
    Sposoby, ZlyhanieTest,
    testing::Values(TPripadZlyhania{"odmietni", -1, false, " nevie hrať na ploche 20 × 16."},
                    TPripadZlyhania{"spadni", 0, false, " nečakane skončil. Hra sa skončila."},
                    TPripadZlyhania{"skonci", 1, false, " nečakane skončil. Hra sa skončila."},
                    TPripadZlyhania{"zatvor", 0, false, " nečakane skončil. Hra sa skončila."},
                    TPripadZlyhania{"zamrzni", 0, true, " neodpovedal včas. Hra sa skončila."},
                    TPripadZlyhania{"tvrdohlavy", 0, true, " neodpovedal včas. Hra sa skončila."},
                    TPripadZlyhania{"potomok", 0, true, " neodpovedal včas. Hra sa skončila."},
                    TPripadZlyhania{"nezmysel", 0, false,
                                    " odpovedal niečo, čomu hra nerozumie. Hra sa skončila."},
                    TPripadZlyhania{"mimo", 0, false, " zahral neplatný ťah 20:0. Hra sa skončila."},
                    TPripadZlyhania{"navrhni_inak", 0, false, " zahral neplatný ťah 0:1. Hra sa skončila."}),
    [](const auto& info) { return std::string(info.param.Rezim); });

// A program that holds the game however it can (silence, a flood of MESSAGE lines, one endless line,
// SIGTERM ignored after leaving its group for the game's own, a grandchild in a session of its own):
// the game ends with its message by the time for a move and the grace, plus a second; the window
// answers throughout, its timer never held for as long as the program is waited for; and nothing the
// program started is left, wherever it went (found by the log's path, which all of it carries).
class ZdrzanieTest : public ProgramTest, public testing::WithParamInterface<const char*> {
  protected:
    // The longest pause of a 10 ms timer of the window while Pokial holds.
    template <typename F> static std::chrono::milliseconds NajdlhsiaPauza(F Pokial) {
        QTimer tik;
        auto posledny = std::chrono::steady_clock::now();
        std::chrono::steady_clock::duration najdlhsia{};
        QObject::connect(&tik, &QTimer::timeout, [&] {
            const auto teraz = std::chrono::steady_clock::now();
            najdlhsia = std::max(najdlhsia, teraz - posledny);
            posledny = teraz;
        });
        tik.start(10);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !Pokial(); }, DLHO_MS));
        return std::chrono::duration_cast<std::chrono::milliseconds>(najdlhsia);
    }
};

TEST_P(ZdrzanieTest, EndsTheGameByItsDeadlineWhileTheWindowAnswersAndLeavesNothing) {
    const std::string rezim = GetParam();
    // Long enough that a window held for the wait would show it in its timer.
    super::Nastavenia.RezervaProgramu = 1500ms;
    const auto cakanie = super::Nastavenia.CasProgramu + super::Nastavenia.RezervaProgramu;
    const std::string zaznam = priecinok.filePath("zaznam.txt").toStdString();
    const std::string skript = ZlyMozog(rezim, zaznam);
    ZvolProgram(skript);
    ZacniHru(1, TVelkost::Mala, false);
    ASSERT_TRUE(QTest::qWaitFor([] { return !super::Premysla(); }, DLHO_MS));
    ASSERT_TRUE(AktivujOkno());
    ASSERT_FALSE(ZiveSArgumentom(zaznam).empty());
    const auto zaciatok = std::chrono::steady_clock::now();
    KlikNaPolicko(4, 3);
    const auto pauza = NajdlhsiaPauza([&] { return hlasky.Zaznamy.empty(); });
    const auto trvalo = std::chrono::steady_clock::now() - zaciatok;
    EXPECT_EQ(hlasky.Texty(),
              std::vector<std::string>{"Program „zly_" + rezim + ".sh“ neodpovedal včas. Hra sa skončila."});
    EXPECT_LT(trvalo, cakanie + 1s);
    EXPECT_LT(pauza, cakanie) << "the window was held";
    EXPECT_EQ(TypHry, 0);
    EXPECT_TRUE(QTest::qWaitFor(ZiadneDieta, DLHO_MS)) << "reaped";
    EXPECT_EQ(ZiveSArgumentom(zaznam), std::vector<pid_t>{});
}

// Closing the window while such a program thinks: the window goes within a bounded moment, and the
// program and what it started go before it.
TEST_P(ZdrzanieTest, ClosingTheWindowWhileItThinksEndsItAll) {
    const std::string rezim = GetParam();
    super::Nastavenia.RezervaProgramu = std::chrono::milliseconds(DLHO_MS);
    const std::string zaznam = priecinok.filePath("zaznam.txt").toStdString();
    ZvolProgram(ZlyMozog(rezim, zaznam));
    ZacniHru(1, TVelkost::Mala, false);
    ASSERT_TRUE(QTest::qWaitFor([] { return !super::Premysla(); }, DLHO_MS));
    ASSERT_TRUE(AktivujOkno());
    KlikNaPolicko(4, 3);
    ASSERT_TRUE(super::Premysla());
    hlasky.Odpovedz(true);
    const auto zaciatok = std::chrono::steady_clock::now();
    ASSERT_TRUE(MainForm->close());
    // SIGTERM, its moment and SIGKILL; far below the half minute the program was allowed.
    EXPECT_LT(std::chrono::steady_clock::now() - zaciatok, 5s);
    EXPECT_TRUE(ZiadneDieta());
    EXPECT_EQ(ZiveSArgumentom(zaznam), std::vector<pid_t>{});
}

INSTANTIATE_TEST_SUITE_P(Sposoby, ZdrzanieTest,
                         testing::Values("zamrzni", "zaplava", "nekonecny", "tvrdohlavy", "utecie",
                                         "sedenie"));

TEST_F(ProgramTest, AProgramThatIsGoneWhenTheGameBeginsIsReported) {
    const std::string skript = ZlyMozog("dobry");
    ZvolProgram(skript);
    std::remove(skript.c_str());
    ZacniHru(1, TVelkost::Stredna, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !hlasky.Zaznamy.empty(); }, DLHO_MS));
    EXPECT_EQ(hlasky.Texty(), std::vector<std::string>{"Program „zly_dobry.sh“ sa nepodarilo spustiť."});
    EXPECT_EQ(TypHry, 0);
    EXPECT_TRUE(ZiadneDieta());
}

TEST_F(ProgramTest, AnIllegalMoveOnAnOccupiedCellIsCaught) {
    ZvolProgram(ZlyMozog("obsadene"));
    ZacniHru(1, TVelkost::Mala, false);
    ASSERT_TRUE(QTest::qWaitFor([] { return !super::Premysla(); }, DLHO_MS));
    ASSERT_TRUE(AktivujOkno());
    // The first stone it knows of is the person's.
    KlikNaPolicko(3, 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !hlasky.Zaznamy.empty(); }, DLHO_MS));
    EXPECT_EQ(hlasky.Texty(), std::vector<std::string>{
                                  "Program „zly_obsadene.sh“ zahral neplatný ťah 3:2. Hra sa skončila."});
    EXPECT_EQ(TypHry, 0);
    EXPECT_TRUE(QTest::qWaitFor(ZiadneDieta, DLHO_MS));
}

// Under renju another program that took X in the swap2 opening and plays a cell renju forbids X
// (two open threes) ends the game with a message, as an illegal move does; the program is ended.
TEST_F(ProgramTest, UnderRenjuAForbiddenMoveOfTheProgramEndsTheGame) {
    const std::string skript = priecinok.filePath("zly_renju.sh").toStdString();
    std::ofstream(skript) << "#!/bin/sh\nZLY_TAHY='5,2;5,3;5,4' exec '" << ZLY_MOZOG << "' postupnost\n";
    chmod(skript.c_str(), 0700);
    ZvolProgram(skript);
    Doplnky.Pravidlo = pravidla::TPravidlo::Renju;
    Doplnky.Swap2 = true;
    ZacniHru(1, TVelkost::Mala, false);
    ASSERT_TRUE(QTest::qWaitFor([] { return !super::Premysla(); }, DLHO_MS));
    ASSERT_TRUE(AktivujOkno());
    // Two X side by side against a lone O: the computer's evaluation takes X, or places two more
    // and the person then takes O.
    for (const POINT& b : {POINT{3, 4}, POINT{12, 12}, POINT{4, 4}}) KlikNaPolicko(b.X, b.Y);
    if (MainForm->LabelOtvorenie->text().toStdString() == swap2::VOLBA2_VY) Klaves(Qt::Key_O);
    ASSERT_FALSE(MojSymbol) << MainForm->LabelOtvorenie->text().toStdString();
    for (const POINT& b : {POINT{14, 14}, POINT{16, 14}, POINT{18, 14}}) {
        ASSERT_TRUE(QTest::qWaitFor([] { return !super::Premysla(); }, DLHO_MS));
        if (TypHry == 0) break;
        KlikNaPolicko(b.X, b.Y);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !hlasky.Zaznamy.empty(); }, DLHO_MS));
    EXPECT_EQ(hlasky.Texty(), std::vector<std::string>{"Program „zly_renju.sh“ zahral ťah, ktorý pravidlá renju "
                                                       "krížiku zakazujú: 5:4. Hra sa skončila."});
    EXPECT_EQ(TypHry, 0);
    EXPECT_TRUE(QTest::qWaitFor(ZiadneDieta, DLHO_MS));
}

} // namespace
