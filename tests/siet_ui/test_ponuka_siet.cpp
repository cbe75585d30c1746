// The board's context menu, its shortcuts and keyboard play in a network game: no take-back at all,
// no hint, no analysis, a clock menu that says there is none, and a move played from the keyboard goes to the peer as a click's does.

#include "SietFixture.h"
#include "Vstup.h"
#include "settings/Doplnky.h"
#include "ui/Analyza.h"
#include "ui/Ovladanie.h"
#include "ui/Prekrytia.h"
#include "ui/PomocHracovi.h"

#include <QMenu>

using namespace ovladanie_test;
using Obsah = std::vector<TPolozka>;

TEST_F(SietTest, NetworkMenusHaveNoTakeBackAndNoHint) {
    ASSERT_TRUE(AktivujOkno());
    PravyKlikNaPolicko(5, 5);
    EXPECT_EQ(ObsahPonuky(), (Obsah{{"Poradiť ťah", "H", false},
                                    {"Hodiny", "", true},
                                    {"Analýza", "A", false},
                                    {"Pravidlá", "", true},
                                    {"Partia", "", true},
                                    {"Čísla ťahov", "N", true},
                                    {"Označiť posledný ťah", "L", true},
                                    {"Súradnice", "K", true},
                                    {"Spustiť hru", "Ctrl+S", true},
                                    {"Chat", "Ctrl+T", true},
                                    {"Odpojiť sa", "Ctrl+D", true},
                                    {"Koniec", "Ctrl+Q", true}}));
    Klaves(Qt::Key_Escape);

    ZacniHruOdPeera(true);
    PravyKlikNaPolicko(5, 5);
    EXPECT_EQ(ObsahPonuky(), (Obsah{{"Poradiť ťah", "H", false},
                                    {"Hodiny", "", true},
                                    {"Analýza", "A", false},
                                    {"Pravidlá", "", true},
                                    {"Partia", "", true},
                                    {"Čísla ťahov", "N", true},
                                    {"Označiť posledný ťah", "L", true},
                                    {"Súradnice", "K", true},
                                    {"Nová plocha", "Ctrl+N", true},
                                    {"Skončiť hru", "Ctrl+W", true},
                                    {"Chat", "Ctrl+T", true},
                                    {"Odpojiť sa", "Ctrl+D", true},
                                    {"Koniec", "Ctrl+Q", true}}));
    Klaves(Qt::Key_Escape);
    EXPECT_TRUE(Hra->Tahy.empty()) << "the right button plays nothing";

    // Enter plays at the cursor and the move goes to the peer.
    Klaves(Qt::Key_Right);
    Klaves(Qt::Key_Right);
    const POINT kurzor = *ovladanie::Kurzor();
    Klaves(Qt::Key_Return);
    EXPECT_EQ(OdPeera(), "/hra/" + std::to_string(kurzor.X) + ":" + std::to_string(kurzor.Y));
    // Neither shortcut does anything here, and nothing more is sent.
    Klaves(Qt::Key_Z, Qt::ControlModifier);
    Klaves(Qt::Key_H);
    EXPECT_EQ(Hra->Tahy.size(), 1u);
    EXPECT_EQ(Hra->Mriezka[kurzor.X][kurzor.Y], 1);
    EXPECT_EQ(MainForm->ImagePlocha->Znacka(ZNACKA_RADA), std::nullopt);
    // No analysis and no clocks, whatever the extras say.
    Klaves(Qt::Key_A);
    EXPECT_FALSE(analyza::Zapnuta());
    Doplnky.Hodiny = "5";
    prekrytia::Obnov();
    EXPECT_EQ(MainForm->ImagePlocha->Znacka(ZNACKA_HODINY), std::nullopt);
    EXPECT_EQ(DoZnacky(), std::vector<std::string>{});
}
