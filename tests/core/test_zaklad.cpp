// The shared helpers: byte range checks, colours, the generator and the message-box module.

#include "SkriptovaneHlasky.h"
#include "base/Nahoda.h"
#include "base/Typy.h"
#include "base/Utf8.h"

#include <gtest/gtest.h>
#include <set>

TEST(Zaklad, ByteValuesAreCheckedNotClamped) {
    EXPECT_EQ(NaBajt(0, "x"), 0);
    EXPECT_EQ(NaBajt(255, "x"), 255);
    EXPECT_THROW(NaBajt(256, "x"), std::out_of_range);
    EXPECT_THROW(NaBajt(-1, "x"), std::out_of_range);
}

TEST(Zaklad, ColourComponents) {
    EXPECT_EQ(RGB(255, 0, 0), 255u);
    EXPECT_EQ(RGB(0, 0, 255), 16711680u);
    EXPECT_EQ(RGB(255, 255, 0), 65535u);
    const TFarba f = RGB(12, 34, 56);
    EXPECT_EQ(Cervena(f), 12u);
    EXPECT_EQ(Zelena(f), 34u);
    EXPECT_EQ(Modra(f), 56u);
}

TEST(Zaklad, SeededGeneratorRepeatsAndStaysInRange) {
    nahoda::Nasej(42);
    std::vector<int32_t> prva;
    for (int i = 0; i < 50; ++i) prva.push_back(nahoda::Random(10));
    nahoda::Nasej(42);
    std::set<int32_t> videne;
    for (int i = 0; i < 50; ++i) {
        const int32_t h = nahoda::Random(10);
        EXPECT_EQ(h, prva[i]);
        videne.insert(h);
    }
    EXPECT_EQ(*videne.begin(), 0);
    EXPECT_EQ(*videne.rbegin(), 9);
    EXPECT_EQ(nahoda::Random(1), 0);
}

TEST(Zaklad, ARecordingKeepsWhatWasDrawnAndChangesNothing) {
    nahoda::Nasej(7);
    std::vector<int32_t> bez;
    for (int i = 0; i < 20; ++i) bez.push_back(nahoda::Random(i % 2 ? 10 : 2));
    nahoda::Nasej(7);
    std::vector<int32_t> zaznam, dane;
    {
        const nahoda::TNahravka nahravka(zaznam);
        for (int i = 0; i < 10; ++i) dane.push_back(nahoda::Random(i % 2 ? 10 : 2));
        EXPECT_EQ(nahoda::Random(1), 0) << "an empty range draws nothing";
    }
    for (int i = 10; i < 20; ++i) dane.push_back(nahoda::Random(i % 2 ? 10 : 2));
    EXPECT_EQ(dane, bez) << "the generator gives what it would have given";
    EXPECT_EQ(zaznam, std::vector<int32_t>(bez.begin(), bez.begin() + 10)) << "only while recording";
}

TEST(Zaklad, APlaybackGivesTheRecordAndDrawsOnlyWhereItFailsTheRange) {
    const std::vector<int32_t> zaznam = {1, 0, 9, 4};
    {
        const nahoda::TPrehravka prehravka(zaznam);
        EXPECT_EQ(nahoda::Random(2), 1);
        EXPECT_EQ(nahoda::Random(2), 0);
        EXPECT_EQ(nahoda::Random(10), 9);
        EXPECT_FALSE(prehravka.Presna()) << "one value still unasked";
        EXPECT_EQ(nahoda::Random(10), 4);
        EXPECT_TRUE(prehravka.Presna());
    }
    {
        // A value outside the range asked for: the generator answers it and everything after it.
        nahoda::Nasej(3);
        const int32_t prva = nahoda::Random(2), druha = nahoda::Random(10);
        nahoda::Nasej(3);
        const std::vector<int32_t> pokazeny = {1, 9, 4};
        const nahoda::TPrehravka prehravka(pokazeny);
        EXPECT_EQ(nahoda::Random(2), 1);
        std::vector<int32_t> znova;
        {
            const nahoda::TNahravka nahravka(znova);
            EXPECT_EQ(nahoda::Random(2), prva) << "9 does not fit 0..1";
            EXPECT_EQ(nahoda::Random(10), druha) << "the rest of the record is not misread";
        }
        EXPECT_EQ(znova, (std::vector<int32_t>{prva, druha})) << "a recording keeps what was given";
        EXPECT_FALSE(prehravka.Presna());
    }
    nahoda::Nasej(5);
    const int32_t volne = nahoda::Random(1000);
    nahoda::Nasej(5);
    EXPECT_EQ(nahoda::Random(1000), volne) << "no playback once it is gone";
}

TEST(Zaklad, MessageBoxesReachTheInstalledResponder) {
    SkriptovaneHlasky hlasky;
    hlasky.Odpovedz(false);
    hlasky.Odpovedz(true);
    EXPECT_FALSE(hlasky::Otazka("Prvá?"));
    EXPECT_TRUE(hlasky::Otazka("Druhá?"));
    hlasky::Informacia("Info");
    hlasky::Chyba("Chyba");
    ASSERT_EQ(hlasky.Zaznamy.size(), 4u);
    EXPECT_EQ(hlasky.Zaznamy[0], (SkriptovaneHlasky::Zaznam{hlasky::Druh::Otazka, "Prvá?"}));
    EXPECT_EQ(hlasky.Zaznamy[2].Druh, hlasky::Druh::Informacia);
    EXPECT_EQ(hlasky.Zaznamy[3].Druh, hlasky::Druh::Chyba);
}

TEST(Zaklad, CuttingByCharactersKeepsWholeUtf8Characters) {
    struct Pripad {
        std::string text;
        size_t znakov;
        std::string vysledok;
    };
    const Pripad pripady[] = {
        {"Ľubomír", 3, "Ľub"},
        {"ťahy", 1, "ť"},
        {"abc", 10, "abc"},
        {"", 2, ""},
        {"žžž", 0, ""},
        {"a\xF0\x9F\x98\x80z", 2, "a\xF0\x9F\x98\x80"},
        {"\x80\x80x", 1, "\x80\x80"}, // stray continuation bytes stay with the character before them
    };
    for (const Pripad& p : pripady) EXPECT_EQ(OrezNaZnaky(p.text, p.znakov), p.vysledok) << p.text;
}
