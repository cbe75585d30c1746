// The protocol's lines as another program may write them: commands to a brain, a brain's answers,
// and the cutting of a byte stream into bounded lines.

#include "mozog/Prikazy.h"
#include "mozog/Riadky.h"

#include <gtest/gtest.h>

namespace {

using D = TDruhPrikazu;

TPrikaz Prikaz(D Druh, std::array<int32_t, 3> Cisla = {}) {
    TPrikaz p;
    p.Druh = Druh;
    p.Cisla = Cisla;
    return p;
}

TPrikaz Info(std::string Kluc, std::string Text, int64_t Hodnota = 0) {
    TPrikaz p;
    p.Druh = D::Info;
    p.Kluc = std::move(Kluc);
    p.Text = std::move(Text);
    p.Hodnota = Hodnota;
    return p;
}

TPrikaz Neznamy(std::string Slovo) {
    TPrikaz p;
    p.Text = std::move(Slovo);
    return p;
}

TEST(Prikazy, CommandsAreReadByKeywordInAnyCaseWithTheirNumbers) {
    const std::pair<std::string, TPrikaz> pripady[] = {
        {"START 20", Prikaz(D::Start, {20})},
        {"start 20", Prikaz(D::Start, {20})},
        {"  START\t 20  ", Prikaz(D::Start, {20})},
        {"RECTSTART 30,23", Prikaz(D::RectStart, {30, 23})},
        {"RECTSTART 30 , 23", Prikaz(D::RectStart, {30, 23})},
        {"TURN 0,0", Prikaz(D::Turn, {0, 0})},
        {"TURN 999999999,7", Prikaz(D::Turn, {999999999, 7})}, // whether it is on the board is the session's
        {"TAKEBACK 3,4", Prikaz(D::Takeback, {3, 4})},
        {"PLAY 1,2", Prikaz(D::Play, {1, 2})},
        {"BEGIN", Prikaz(D::Begin)},
        {"BOARD", Prikaz(D::Board)},
        {"DONE", Prikaz(D::Done)},
        {"RESTART", Prikaz(D::Restart)},
        {"END", Prikaz(D::End)},
        {"About", Prikaz(D::About)},
        {"10,11,2", Prikaz(D::Policko, {10, 11, 2})},
        {" 10 , 11 , 2 ", Prikaz(D::Policko, {10, 11, 2})},
        {"INFO timeout_turn 5000", Info("timeout_turn", "5000", 5000)},
        {"INFO TIMEOUT_TURN 5000", Info("timeout_turn", "5000", 5000)},
        {"INFO time_left -250", Info("time_left", "-250", -250)},
        {"INFO max_memory +83886080", Info("max_memory", "83886080", 83886080)},
        {"INFO folder C:\\brains\\a b", Info("folder", "C:\\brains\\a b")},
        {"INFO evaluate 5,5", Info("evaluate", "5,5")},
        {"INFO something_new 1 2 3", Info("something_new", "1 2 3")},
        {"INFO folder", Info("folder", "")},
        {"HELLO 1,2", Neznamy("HELLO")},
        {"TURN10,10", Neznamy("TURN10,10")},
        {std::string("\x01\xff\x00x", 4), Neznamy("\xff x")}, // control bytes are never echoed
    };
    for (const auto& [riadok, cakany] : pripady) {
        const TPrikaz p = ParsujPrikaz(riadok);
        EXPECT_EQ(p, cakany) << riadok;
        if (p.Druh != D::Neznamy) {
            EXPECT_EQ(ParsujPrikaz(ZapisPrikaz(p)), p) << riadok << " written as " << ZapisPrikaz(p);
        }
    }
}

TEST(Prikazy, ParametersThatDoNotParseMakeAFaultyCommand) {
    for (const char* riadok : {"START",
                               "START x",
                               "START 20,20",
                               "START -1",
                               "START 1234567890",
                               "RECTSTART 30",
                               "RECTSTART 30,",
                               "RECTSTART ,23",
                               "RECTSTART 30,23,1",
                               "TURN 1",
                               "TURN 1,2,3",
                               "TURN a,b",
                               "TURN 1;2",
                               "TURN 1.5,2",
                               "TAKEBACK",
                               "BEGIN now",
                               "DONE 1",
                               "END please",
                               "10,10",
                               "10,10,1,1",
                               "10,x,1",
                               "INFO",
                               "INFO timeout_turn",
                               "INFO timeout_turn 5s",
                               "INFO rule 1234567890123456789",
                               "INFO time_left --5"}) {
        const TPrikaz p = ParsujPrikaz(riadok);
        EXPECT_EQ(p.Druh, D::Zly) << riadok;
        EXPECT_FALSE(p.Text.empty()) << riadok;
    }
}

TEST(Prikazy, AnswersAreMovesOrAKeywordWithText) {
    using A = TDruhOdpovede;
    const std::pair<std::string, TOdpoved> pripady[] = {
        {"10,10", {A::Tah, {10, 10}, ""}},
        {" 3 , 4 ", {A::Tah, {3, 4}, ""}},
        {"OK", {A::Ok, {}, ""}},
        {"ok", {A::Ok, {}, ""}},
        {"OK - everything is good", {A::Ok, {}, "- everything is good"}},
        {"ERROR unsupported size", {A::Error, {}, "unsupported size"}},
        {"UNKNOWN", {A::Unknown, {}, ""}},
        {"MESSAGE depth 12  value +3", {A::Message, {}, "depth 12  value +3"}},
        {"DEBUG x", {A::Debug, {}, "x"}},
        {"SUGGEST 5,6", {A::Suggest, {5, 6}, ""}},
        {"SUGGEST", {A::Nezmysel, {}, ""}},
        {"10,10,1", {A::Nezmysel, {}, ""}},
        {"10", {A::Nezmysel, {}, ""}},
        {"-1,5", {A::Nezmysel, {}, ""}},
        {"1.5,2", {A::Nezmysel, {}, ""}},
        {"10,10 please", {A::Nezmysel, {}, ""}},
        {"OKAY", {A::Nezmysel, {}, ""}},
        {"name=\"x\"", {A::Nezmysel, {}, ""}},
    };
    for (const auto& [riadok, cakana] : pripady) {
        const TOdpoved o = ParsujOdpoved(riadok);
        EXPECT_EQ(o, cakana) << riadok;
        if (o.Druh != A::Nezmysel) {
            EXPECT_EQ(ParsujOdpoved(ZapisOdpoved(o)), o) << riadok << " written as " << ZapisOdpoved(o);
        }
    }
}

// A text in an answer never starts a line of its own, and is bounded.
TEST(Prikazy, WrittenAnswersAreOneBoundedLine) {
    EXPECT_EQ(ZapisOdpoved({TDruhOdpovede::Error, {}, "bad\r\nOK\x7f"}), "ERROR bad  OK");
    const std::string dlhy = ZapisOdpoved({TDruhOdpovede::Message, {}, std::string(5000, 'x')});
    EXPECT_EQ(dlhy, "MESSAGE " + std::string(MAX_TEXT_ODPOVEDE, 'x'));
    EXPECT_EQ(ZapisOdpoved({TDruhOdpovede::Ok, {}, "   "}), "OK");
}

struct TDelenie {
    std::vector<std::string> Kusy;                    // as reads deliver them
    std::vector<std::pair<std::string, bool>> Riadky; // and whether each was cut
    std::string Zvysok;                               // without an end when the stream ends
};

TEST(DelicRiadkov, CutsAtEveryLineEndSkipsEmptyLinesAndBoundsLongOnes) {
    const TDelenie pripady[] = {
        {{"A\r\nB\nC\rD"}, {{"A", false}, {"B", false}, {"C", false}}, "D"},
        {{"A\r", "\nB\n"}, {{"A", false}, {"B", false}}, ""},
        {{"\r\n\r\n\n\nA\n\n"}, {{"A", false}}, ""},
        {{"abcdefghij\nxy\n"}, {{"abcd", true}, {"xy", false}}, ""},
        {{"abcd\n"}, {{"abcd", false}}, ""},
        {{"abc", "defg", "hij", "klm\r\nxy"}, {{"abcd", true}}, "xy"},
        {{"abcdefgh"}, {{"abcd", true}}, ""},
        {{"ab", "cd"}, {}, "abcd"},
    };
    for (const TDelenie& p : pripady) {
        TDelicRiadkov delic(4);
        std::vector<std::pair<std::string, bool>> riadky;
        std::string r;
        bool dlhy = false;
        for (const std::string& kus : p.Kusy) {
            delic.Pridaj(kus);
            while (delic.Dalsi(r, dlhy)) riadky.emplace_back(r, dlhy);
        }
        EXPECT_EQ(riadky, p.Riadky) << p.Kusy.front();
        std::string zvysok;
        if (delic.Zvysok(r, dlhy)) zvysok = r;
        EXPECT_EQ(zvysok, p.Zvysok) << p.Kusy.front();
    }
}

} // namespace
