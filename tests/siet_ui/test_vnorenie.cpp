// Boxes opened by the receive loop do not stop it: while a question or notice of the network game is
// open (the scripted responder runs a nested event loop, as a modal box does), the peer's further
// messages are handled, in order, once each; an answer given after the game ended acts on nothing.

#include "SietFixture.h"
#include "ui/NastaveniaHryUnit.h"
#include "ui/Texty.h"
#include "ui/siet/ChatUnit.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <tuple>

namespace {

using Riadky = std::vector<std::string>;

// What opens the box, and what the peer does while it is open.
enum class Spustac { Start, NovaPlocha, BodPeera, Odmietnutie };
enum class Prichod { Chat, Pisem, Odpojenie, PadPeera };

struct Pripad {
    Spustac spustac;
    Prichod prichod;
};

std::string Nazov(const ::testing::TestParamInfo<Pripad>& info) {
    static const char* spustace[] = {"Start", "NovaPlocha", "BodPeera", "Odmietnutie"};
    static const char* prichody[] = {"Chat", "Pisem", "Odpojenie", "PadPeera"};
    return std::string(spustace[static_cast<int>(info.param.spustac)]) + "_" +
           prichody[static_cast<int>(info.param.prichod)];
}

const Riadky CHATY = {" <Peter>: prvá", " <Peter>: druhá", " <Peter>: tretia"};

class VnoreneTiky : public SietTest, public ::testing::WithParamInterface<Pripad> {
  protected:
    // Brings the game to where the trigger makes sense; returns the text of the box it opens.
    std::string Priprav(Spustac s) {
        switch (s) {
        case Spustac::Start:
            return "Peter chce začať hrať. Chcete aj vy?";
        case Spustac::NovaPlocha:
            ZacniHruOdPeera(true);
            KlikNaPolicko(2, 2);
            EXPECT_EQ(OdPeera(), "/hra/2:2");
            return "Peter chce začať kresliť na novú plochu. Chcete aj vy?";
        case Spustac::BodPeera:
            ZacniHruOdPeera(true);
            for (int i = 0; i < 4; ++i) {
                KlikNaPolicko(i, 5);
                EXPECT_EQ(OdPeera(), "/hra/" + std::to_string(i) + ":5");
                PeerPosli(std::to_string(i) + ":9");
                EXPECT_TRUE(Cakaj([&] { return Pocet(false) == i + 1; }));
            }
            KlikNaPolicko(20, 20);
            EXPECT_EQ(OdPeera(), "/hra/20:20");
            return "Vášmu protihráčovi bol prirátaný jeden bod.";
        case Spustac::Odmietnutie:
            ZacniHruOdPeera(true);
            hlasky.Odpovedz(true);
            Stlac(MainForm->ImageNovaPlocha);
            EXPECT_EQ(OdPeera(), "/hra/+");
            return "Peter nechce novú plochu.";
        }
        return {};
    }

    void Spusti(Spustac s) {
        static const char* akcie[] = {"*11", "+", "4:9", "+-"};
        if (s == Spustac::Start || s == Spustac::NovaPlocha) hlasky.Odpovedz(true);
        PeerPosli(akcie[static_cast<int>(s)]);
    }

    // The peer acts while the box is open; true when its effect showed before the box closed.
    bool Prisiel(Prichod p) {
        switch (p) {
        case Prichod::Chat:
            for (const char* t : {"prvá", "druhá", "tretia"}) peer->OdosliChat(t);
            return Cakaj([&] { return ChatyNaKonci(); });
        case Prichod::Pisem:
            ChatForm->LabelPise->hide();
            peer->OdosliPisem();
            return Cakaj([] { return ChatForm->LabelPise->isVisible(); });
        case Prichod::Odpojenie:
            PeerPosliText("/odp/");
            return Cakaj([&] { return TypHry == 0 && hlasky.BolaText("Peter sa odpojil."); });
        case Prichod::PadPeera:
            peer.reset();
            return Cakaj([&] { return TypHry == 0 && hlasky.BolaText(texty::CHYBA_SPOJENIA); });
        }
        return false;
    }

    // The peer's chat lines end the history, in the order sent.
    bool ChatyNaKonci() const {
        const Riadky r = ChatRiadky();
        return r.size() >= CHATY.size() && std::equal(CHATY.rbegin(), CHATY.rend(), r.rbegin());
    }
};

} // namespace

TEST_P(VnoreneTiky, PeerMessagesAreHandledWhileABoxOfTheReceiveLoopIsOpen) {
    const Pripad p = GetParam();
    const std::string box = Priprav(p.spustac);
    ASSERT_FALSE(HasFailure());
    const size_t pred = hlasky.Zaznamy.size();
    bool otvorena = false, pocasOtvorenej = false;
    hlasky.KymJeOtvorena = [&](const SkriptovaneHlasky::Zaznam& z) {
        if (z.Text != box || otvorena) return;
        otvorena = true;
        pocasOtvorenej = Prisiel(p.prichod);
    };
    Spusti(p.spustac);
    ASSERT_TRUE(Cakaj([&] { return otvorena && hlasky.NezodpovedaneOtazky() == 0; }));
    EXPECT_TRUE(pocasOtvorenej) << "nothing from the peer was handled while \"" << box << "\" was open";

    const Riadky vsetky = hlasky.Texty();
    const Riadky boxy(vsetky.begin() + static_cast<long>(pred), vsetky.end());
    const bool koniec = p.prichod == Prichod::Odpojenie || p.prichod == Prichod::PadPeera;
    if (koniec) {
        // The end shows once, nested in the box; the answer given afterwards acts on nothing.
        const std::string oznam =
            p.prichod == Prichod::Odpojenie ? "Peter sa odpojil." : texty::CHYBA_SPOJENIA;
        EXPECT_EQ(boxy, (Riadky{box, oznam}));
        EXPECT_EQ(TypHry, 0);
        EXPECT_EQ(Pripojenie, nullptr);
        EXPECT_FALSE(Hra->HraSa) << "nothing starts after the game has ended";
        EXPECT_EQ(ViditelneTlacidla(), (std::set<std::string>{"Jeden hráč", "Dvaja hráči", "Sieťová hra",
                                                              "Nastavenia", "O hre", "Koniec"}));
        if (peer) {
            EXPECT_EQ(DoKoncaSpojenia(), Riadky{}) << "nothing is sent after the game has ended";
        }
        return;
    }
    EXPECT_EQ(boxy, Riadky{box});
    if (p.prichod == Prichod::Chat) {
        // Each line once, in the order sent.
        for (const std::string& riadok : CHATY) {
            const Riadky r = ChatRiadky();
            EXPECT_EQ(std::count(r.begin(), r.end(), riadok), 1) << riadok;
        }
    }
    // The answer still does what it says.
    switch (p.spustac) {
    case Spustac::Start:
        EXPECT_EQ(OdPeera(), "/hra/*11");
        EXPECT_TRUE(Hra->HraSa);
        break;
    case Spustac::NovaPlocha:
        EXPECT_EQ(OdPeera(), "/hra/+");
        EXPECT_EQ(Pocet(true) + Pocet(false), 0);
        break;
    case Spustac::BodPeera:
        EXPECT_EQ(Body[false], 1);
        EXPECT_FALSE(Hra->HraSa);
        break;
    case Spustac::Odmietnutie:
        EXPECT_FALSE(ChcemNovuPlochu);
        break;
    }
    EXPECT_EQ(TypHry, 3);
}

INSTANTIATE_TEST_SUITE_P(
    , VnoreneTiky,
    ::testing::Values(Pripad{Spustac::Start, Prichod::Chat}, Pripad{Spustac::Start, Prichod::Pisem},
                      Pripad{Spustac::Start, Prichod::Odpojenie}, Pripad{Spustac::Start, Prichod::PadPeera},
                      Pripad{Spustac::NovaPlocha, Prichod::Chat},
                      Pripad{Spustac::NovaPlocha, Prichod::Odpojenie},
                      Pripad{Spustac::BodPeera, Prichod::Chat}, Pripad{Spustac::BodPeera, Prichod::PadPeera},
                      Pripad{Spustac::Odmietnutie, Prichod::Pisem},
                      Pripad{Spustac::Odmietnutie, Prichod::Odpojenie}),
    Nazov);

TEST_F(SietTest, NewGameDialogLeftOpenAcrossADisconnectionStartsNothing) {
    bool ukoncene = false;
    KymJeModalne([&] {
        ASSERT_TRUE(NastaveniaHryForm->isVisible());
        PeerPosliText("/odp/");
        ukoncene = Cakaj([] { return TypHry == 0; });
        // Whoever still sees the dialog presses its button.
        if (NastaveniaHryForm->isVisible()) NastaveniaHryForm->ButtonSpustit->click();
    });
    Stlac(MainForm->ImageSpustitHru);
    EXPECT_TRUE(ukoncene);
    EXPECT_FALSE(NastaveniaHryForm->isVisible());
    EXPECT_FALSE(Hra->HraSa);
    EXPECT_EQ(TypHry, 0);
    EXPECT_EQ(hlasky.Texty(), Riadky{"Peter sa odpojil."});
    EXPECT_EQ(ViditelneTlacidla(), (std::set<std::string>{"Jeden hráč", "Dvaja hráči", "Sieťová hra",
                                                          "Nastavenia", "O hre", "Koniec"}));
}

TEST_F(SietTest, AnAnswerAboutAGameThatEndedMeanwhileActsOnNothing) {
    // The peer asks for a new board, then ends the game while the question is open: the Yes given
    // afterwards neither restarts play on the emptied board nor sends an answer nobody waits for.
    ZacniHruOdPeera(true);
    KlikNaPolicko(2, 2);
    ASSERT_EQ(OdPeera(), "/hra/2:2");
    bool skoncila = false;
    hlasky.KymJeOtvorena = [&](const SkriptovaneHlasky::Zaznam& z) {
        if (z.Text != "Peter chce začať kresliť na novú plochu. Chcete aj vy?") return;
        PeerPosli("#");
        skoncila = Cakaj([] { return !Hra->HraSa; });
    };
    hlasky.Odpovedz(true);
    PeerPosli("+");
    ASSERT_TRUE(Cakaj([&] { return hlasky.NezodpovedaneOtazky() == 0; }));
    EXPECT_TRUE(skoncila);
    EXPECT_EQ(DoZnacky(), Riadky{});
    EXPECT_FALSE(Hra->HraSa);
    EXPECT_EQ(Body[true], 1) << "the peer ended the game: our side gains the point";
    EXPECT_EQ(TypHry, 3);
    EXPECT_EQ(ViditelneTlacidla(), (std::set<std::string>{"Spustiť hru", "Chat", "Odpojiť sa", "Koniec"}));
}

// --- an answer given after the game changed behind its question ------------------------------------

namespace {

// A question of the main window about the running game, and what the peer does while it is open.
enum class Otazka { SkoncitHru, NovaPlocha, OdpojitSa, Zavriet };
enum class Zmena { KoniecANovaHra, NovaPlochaOdPeera };

using OtazkaAZmena = std::tuple<Otazka, Zmena>;

std::string NazovZmeny(const ::testing::TestParamInfo<OtazkaAZmena>& info) {
    static const char* otazky[] = {"SkoncitHru", "NovaPlocha", "OdpojitSa", "Zavriet"};
    static const char* zmeny[] = {"KoniecANovaHra", "NovaPlochaOdPeera"};
    return std::string(otazky[static_cast<int>(std::get<0>(info.param))]) + "_" +
           zmeny[static_cast<int>(std::get<1>(info.param))];
}

class OdpovedZaZmenou : public SietTest, public ::testing::WithParamInterface<OtazkaAZmena> {
  protected:
    static std::string Text(Otazka o) {
        switch (o) {
        case Otazka::SkoncitHru:
            return texty::SKONCIT_HRU_SIET;
        case Otazka::NovaPlocha:
            return texty::NOVA_PLOCHA_SIET;
        case Otazka::OdpojitSa:
            return texty::ODPOJIT;
        case Otazka::Zavriet:
            return texty::ZAVRIET_SPOJENIE;
        }
        return {};
    }
    static void Opytaj(Otazka o) {
        switch (o) {
        case Otazka::SkoncitHru:
            Stlac(MainForm->ImageSkoncitHru);
            break;
        case Otazka::NovaPlocha:
            Stlac(MainForm->ImageNovaPlocha);
            break;
        case Otazka::OdpojitSa:
            Stlac(MainForm->ImageOdpojitSa);
            break;
        case Otazka::Zavriet:
            MainForm->close();
            break;
        }
    }
    // The peer changes the game; the nested question it brings is answered Yes. True once done.
    bool Zmen(Zmena z) {
        hlasky.Odpovedz(true);
        switch (z) {
        case Zmena::KoniecANovaHra:
            PeerPosli("#");
            if (!Cakaj([] { return !Hra->HraSa; })) return false;
            PeerPosli("*11");
            return Cakaj([] { return Hra->HraSa; });
        case Zmena::NovaPlochaOdPeera:
            PeerPosli("+");
            return Cakaj([] { return Pocet(true) + Pocet(false) == 0; });
        }
        return false;
    }
};

} // namespace

TEST_P(OdpovedZaZmenou, AYesGivenAfterThePeerChangedTheGameActsOnNothing) {
    // The sequence of a player who pressed a button, left its question open and meanwhile agreed to
    // what the peer did: the Yes that finally closes the first question is about a game that is gone.
    const auto [kym, zmena] = GetParam();
    ZacniHruOdPeera(true);
    KlikNaPolicko(2, 2);
    ASSERT_EQ(OdPeera(), "/hra/2:2");
    const std::string otazka = Text(kym);
    bool otvorena = false, zmenena = false;
    hlasky.KymJeOtvorena = [&](const SkriptovaneHlasky::Zaznam& z) {
        if (z.Text != otazka || otvorena) return;
        otvorena = true;
        zmenena = Zmen(zmena);
    };
    hlasky.Odpovedz(true);
    Opytaj(kym);
    ASSERT_TRUE(otvorena);
    EXPECT_TRUE(zmenena);
    EXPECT_EQ(hlasky.NezodpovedaneOtazky(), 0u);

    // The peer hears only the answer to its own request, nothing of the first question.
    const Riadky odpoved = zmena == Zmena::KoniecANovaHra ? Riadky{"/hra/*11"} : Riadky{"/hra/+"};
    EXPECT_EQ(DoZnacky(), odpoved);
    EXPECT_TRUE(MainForm->isVisible());
    EXPECT_EQ(TypHry, 3);
    EXPECT_NE(Pripojenie, nullptr);
    EXPECT_TRUE(Hra->HraSa) << "the new game goes on";
    EXPECT_FALSE(ChcemNovuPlochu) << "no request of ours is pending";
    const int32_t bodPeera = 0, nasBod = zmena == Zmena::KoniecANovaHra ? 1 : 0;
    EXPECT_EQ(Body[!MojSymbol], bodPeera) << "the peer gains no point";
    EXPECT_EQ(Body[MojSymbol], nasBod);
}

INSTANTIATE_TEST_SUITE_P(, OdpovedZaZmenou,
                         ::testing::Combine(::testing::Values(Otazka::SkoncitHru, Otazka::NovaPlocha,
                                                              Otazka::OdpojitSa, Otazka::Zavriet),
                                            ::testing::Values(Zmena::KoniecANovaHra,
                                                              Zmena::NovaPlochaOdPeera)),
                         NazovZmeny);
