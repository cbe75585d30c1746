// The peer's requests to start a game or to draw a new board: their questions are not accepted by a
// key meant for something else, and a peer that repeats a request gets one question and one answer.

#include "SietFixture.h"
#include "Vstup.h"
#include "ui/QtHlasky.h"
#include "ui/Texty.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

using Riadky = std::vector<std::string>;

// A request of the peer, where the game must stand for it, and what each answer sends.
struct TZiadost {
    const char* nazov;
    const char* sprava;
    bool vHre;
    const char* ano;
    const char* nie;
    const char* otazka;
};

const TZiadost ZIADOSTI[] = {
    {"start", "*11", false, "/hra/*11", "/hra/#", "Peter chce začať hrať. Chcete aj vy?"},
    {"nova plocha", "+", true, "/hra/+", "/hra/+-", "Peter chce začať kresliť na novú plochu. Chcete aj vy?"},
};

// Runs akcia once, inside the event loop of the first message box that opens, as a person acts on it.
class TNaBoxe {
  public:
    explicit TNaBoxe(std::function<void(QMessageBox*)> akcia) {
        QObject::connect(&Casovac, &QTimer::timeout, [this, akcia] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || Hotovo) return;
            Hotovo = true;
            akcia(box);
        });
        Casovac.start(10);
    }
    bool Hotovo = false;

  private:
    QTimer Casovac;
};

class Ziadosti : public SietTest {
  protected:
    void Priprav(const TZiadost& z) {
        if (!z.vHre) return;
        ZacniHruOdPeera(true);
        KlikNaPolicko(2, 2);
        ASSERT_EQ(OdPeera(), "/hra/2:2");
    }
};

} // namespace

TEST_F(Ziadosti, EnterOrSpaceInThePeersQuestionAnswersNo) {
    // Keys typed for the chat or for keyboard play land in the box that a request opens meanwhile.
    for (const TZiadost& z : ZIADOSTI) {
        for (const Qt::Key klaves : {Qt::Key_Return, Qt::Key_Space}) {
            SCOPED_TRACE(std::string(z.nazov) + (klaves == Qt::Key_Return ? ", Enter" : ", Space"));
            ASSERT_NO_FATAL_FAILURE(Priprav(z));
            const hlasky::Odpovedac skriptovany = hlasky::NastavOdpovedac({});
            hlasky::InstalujQtOkna();
            QString text;
            TNaBoxe naBoxe([&](QMessageBox* box) {
                text = box->text();
                if (QTest::qWaitFor([&] { return QApplication::activeWindow() == box; }))
                    ovladanie_test::Klaves(klaves);
                // A box the key did not close is closed here, so that the test goes on either way.
                if (box->isVisible()) box->reject();
            });
            PeerPosli(z.sprava);
            EXPECT_EQ(OdPeera(), z.nie);
            EXPECT_TRUE(naBoxe.Hotovo);
            EXPECT_EQ(text.toStdString(), z.otazka);
            hlasky::NastavOdpovedac(skriptovany);
            if (z.vHre) {
                EXPECT_EQ(Pocet(true), 1) << "the board was not wiped";
                hlasky.Odpovedz(true);
                Stlac(MainForm->ImageSkoncitHru);
                ASSERT_EQ(OdPeera(), "/hra/#");
            } else {
                EXPECT_FALSE(Hra->HraSa);
            }
        }
    }
}

TEST_F(Ziadosti, ARepeatedRequestWhileItsQuestionIsOpenIsDroppedAndAnsweredOnce) {
    // A hostile peer repeats the request while its question waits: no box opens inside the first
    // one, and the peer gets one answer.
    for (const TZiadost& z : ZIADOSTI) {
        SCOPED_TRACE(z.nazov);
        ASSERT_NO_FATAL_FAILURE(Priprav(z));
        hlasky.Zaznamy.clear();
        bool prebehlo = false;
        hlasky.KymJeOtvorena = [&](const SkriptovaneHlasky::Zaznam& zaznam) {
            if (prebehlo) return;
            prebehlo = true;
            for (int i = 0; i < 50; ++i) PeerPosli(z.sprava);
            // Everything sent before this line has been handled by the time it shows.
            EXPECT_TRUE(ZnackaOdPeera());
            EXPECT_EQ(zaznam.Druh, hlasky::Druh::CudziaOtazka);
        };
        hlasky.Odpovedz(true);
        PeerPosli(z.sprava);
        ASSERT_TRUE(Cakaj([&] { return prebehlo && hlasky.NezodpovedaneOtazky() == 0; }));
        hlasky.KymJeOtvorena = nullptr;
        EXPECT_EQ(hlasky.Texty(), Riadky{z.otazka}) << "one box";
        EXPECT_EQ(DoZnacky(), Riadky{z.ano}) << "one answer";
        EXPECT_TRUE(Hra->HraSa);
        hlasky.Odpovedz(true);
        Stlac(MainForm->ImageSkoncitHru);
        ASSERT_EQ(OdPeera(), "/hra/#");
        EXPECT_FALSE(Hra->HraSa);
    }
}

TEST_F(Ziadosti, ARefusalOfNoRequestOfOursShowsNothing) {
    // "+-" answers a request for a new board; one that answers nothing has nothing to report, and a
    // peer repeating it would stack a notice per message.
    ZacniHruOdPeera(true);
    hlasky.Zaznamy.clear();
    for (int i = 0; i < 20; ++i) PeerPosli("+-");
    ASSERT_TRUE(ZnackaOdPeera());
    EXPECT_TRUE(hlasky.Zaznamy.empty());

    // A refusal of our own request is reported, once.
    hlasky.Odpovedz(true);
    Stlac(MainForm->ImageNovaPlocha);
    ASSERT_EQ(OdPeera(), "/hra/+");
    for (int i = 0; i < 20; ++i) PeerPosli("+-");
    ASSERT_TRUE(ZnackaOdPeera());
    EXPECT_EQ(hlasky.Texty(), (Riadky{texty::NOVA_PLOCHA_SIET, "Peter nechce novú plochu."}));
    EXPECT_FALSE(ChcemNovuPlochu);
}
