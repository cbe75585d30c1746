// The brain's session with a search that only records what it is asked: which position, which side,
// which deadline and how much memory; and what the session does with an answer it may not play.

#include "mozog/Relacia.h"

#include <gtest/gtest.h>

#include <cctype>

namespace {

using namespace std::chrono_literals;

class TZapisovac final : public THladac {
  public:
    TVysledokHladania Hladaj(const TPozicia& Pozicia, bool Strana, const TLimitHladania& Limit,
                             std::size_t BajtovTabuliek, pravidla::TPravidlo Pravidlo, bool Cierny) override {
        Pravidla.push_back(Pravidlo);
        Cierne.push_back(Cierny);
        Pozicie.push_back(Pozicia);
        Strany.push_back(Strana);
        Limity.push_back(Limit);
        Bajty.push_back(BajtovTabuliek);
        TVysledokHladania v;
        if (Odpoved) {
            v.Tah = *Odpoved;
            return v;
        }
        for (int32_t x = 0; x < Pozicia.VelX && !v.Tah; ++x)
            for (int32_t y = 0; y < Pozicia.VelY && !v.Tah; ++y)
                if (Pozicia.Na(x, y) == TObsah::Prazdne) v.Tah = POINT{x, y};
        return v;
    }
    void NovaHra(std::size_t BajtovTabuliek) override { NoveHry.push_back(BajtovTabuliek); }

    std::vector<TPozicia> Pozicie;
    std::vector<bool> Strany;
    std::vector<TLimitHladania> Limity;
    std::vector<std::size_t> Bajty;
    std::vector<pravidla::TPravidlo> Pravidla;
    std::vector<bool> Cierne;
    std::vector<std::size_t> NoveHry; // the tables' bound at each

    std::optional<std::optional<POINT>> Odpoved; // what it answers instead of the first empty cell
};

class Relacia : public testing::Test {
  protected:
    // The answers to Riadky, all received at T0.
    std::vector<std::string> Povedz(std::initializer_list<std::string> Riadky) {
        std::vector<std::string> vystup;
        for (const std::string& r : Riadky) FZije = FRelacia.Spracuj(r, false, T0, vystup);
        return vystup;
    }
    using TRiadky = std::vector<std::string>;
    const THodiny::time_point T0 = THodiny::now();
    TZapisovac FHladac;
    TRelacia FRelacia{FHladac};
    bool FZije = true;
};

TPozicia Plocha(uint8_t VelX, uint8_t VelY, std::initializer_list<std::tuple<int, int, TObsah>> Kamene) {
    TPozicia p(VelX, VelY);
    for (const auto& [x, y, o] : Kamene) p.Poloz(x, y, o);
    return p;
}

constexpr TObsah JA = TRelacia::VLASTNY, ON = TRelacia::SUPEROV, B = TObsah::Zablokovane;

// The search gets the time a manager allows, less the margin, and never more than a share of what is
// left of the match.
TEST_F(Relacia, TheSearchGetsTheTimeTheManagerAllowsLessAMargin) {
    const std::pair<std::vector<std::string>, std::chrono::milliseconds> pripady[] = {
        {{}, 870ms}, // a second without INFO
        {{"INFO timeout_turn 5000"}, 4470ms},
        {{"INFO timeout_turn 100"}, 60ms},
        {{"INFO timeout_turn 0"}, 10ms}, // as fast as it can: still a search of 10 ms
        {{"INFO timeout_turn 10000", "INFO timeout_match 30000"}, 1770ms}, // 30 s / 15
        {{"INFO timeout_turn 5000", "INFO timeout_match 180000", "INFO time_left 30000"}, 1770ms},
        {{"INFO timeout_turn 5000", "INFO timeout_match 180000", "INFO time_left -500"}, 10ms},
        {{"INFO timeout_turn 5000", "INFO timeout_match 0", "INFO time_left 10"}, 4470ms}, // no match limit
        {{"INFO timeout_turn 999999999999"}, 86400000ms - 30ms - 8640000ms},               // a day at most
    };
    for (const auto& [info, mysli] : pripady) {
        TZapisovac hladac;
        TRelacia relacia(hladac);
        std::vector<std::string> vystup;
        relacia.Spracuj("START 20", false, T0, vystup);
        for (const std::string& r : info) relacia.Spracuj(r, false, T0, vystup);
        relacia.Spracuj("BEGIN", false, T0, vystup);
        ASSERT_EQ(hladac.Limity.size(), 1u) << info.size();
        EXPECT_EQ(hladac.Limity[0].Koniec - T0, mysli) << (info.empty() ? "" : info.back());
        EXPECT_EQ(hladac.Limity[0].MaxUzlov, 0u);
        EXPECT_EQ(vystup, (TRiadky{"OK", "0,0"})) << "INFO has no answer";
    }
}

TEST_F(Relacia, TablesStayWithinMaxMemory) {
    const std::pair<const char*, std::size_t> pripady[] = {
        {"INFO max_memory 0", TMajster::PREDVOLENE_BAJTY},
        {"INFO max_memory 367001600", TMajster::PREDVOLENE_BAJTY},
        {"INFO max_memory 20971520", std::size_t{6} << 20}, // half of what the program leaves
        {"INFO max_memory 4194304", std::size_t{1} << 20},
    };
    for (const auto& [info, bajty] : pripady) {
        EXPECT_EQ(Povedz({info, "START 20", "BEGIN"}), (TRiadky{"OK", "0,0"})) << info;
        EXPECT_EQ(FHladac.NoveHry.back(), bajty) << info << ": the tables are made at the start";
        EXPECT_EQ(FHladac.Bajty.back(), bajty) << info;
    }
}

// The brain's stones are field 1 of BOARD and its side to move; the manager's are 2; 3 is a blocked
// cell. A TURN adds the manager's stone to the brain's own answers, a TAKEBACK removes either.
TEST_F(Relacia, TheSearchSeesTheBoardAsTheManagerDescribedIt) {
    EXPECT_EQ(Povedz({"RECTSTART 10,8", "BOARD", "2,3,1", "4,4,2", "5,5,3", "DONE"}), (TRiadky{"OK", "0,0"}));
    EXPECT_EQ(FHladac.Pozicie.back().Policka, Plocha(10, 8, {{2, 3, JA}, {4, 4, ON}, {5, 5, B}}).Policka);
    EXPECT_TRUE(FHladac.Strany.back());

    EXPECT_EQ(Povedz({"TURN 9,7"}), (TRiadky{"0,1"}));
    EXPECT_EQ(FHladac.Pozicie.back().Policka,
              Plocha(10, 8, {{0, 0, JA}, {2, 3, JA}, {4, 4, ON}, {5, 5, B}, {9, 7, ON}}).Policka);

    EXPECT_EQ(Povedz({"TAKEBACK 0,1", "TAKEBACK 9,7", "TAKEBACK 2,3", "TURN 9,6"}),
              (TRiadky{"OK", "OK", "OK", "0,1"}));
    EXPECT_EQ(FHladac.Pozicie.back().Policka,
              Plocha(10, 8, {{0, 0, JA}, {4, 4, ON}, {5, 5, B}, {9, 6, ON}}).Policka);

    EXPECT_EQ(Povedz({"PLAY 7,7", "TURN 7,6"}), (TRiadky{"7,7", "0,2"}));
    EXPECT_EQ(FHladac.Pozicie.back().Na(7, 7), JA);
}

// A faulty BOARD is answered ERROR at DONE, whatever the fault, and leaves the board as it was.
TEST_F(Relacia, AFaultyBoardChangesNothing) {
    ASSERT_EQ(Povedz({"START 10", "TURN 5,5"}), (TRiadky{"OK", "0,0"}));
    const TPozicia predtym = FHladac.Pozicie.back();
    const std::vector<std::string> chyby[] = {
        {"1,1,1", "1,1,2"},    // a stone twice
        {"1,1,1", "10,1,2"},   // off the board
        {"1,1,4"},             // no such field
        {"1,1,0"},             // nor this
        {"1,1"},               // no field
        {"BEGIN"},             // a command
        {"TURN 1,1", "1,2,1"}, // another one
    };
    for (const auto& chyba : chyby) {
        std::vector<std::string> vystup;
        FRelacia.Spracuj("BOARD", false, T0, vystup);
        for (const std::string& r : chyba) FRelacia.Spracuj(r, false, T0, vystup);
        EXPECT_TRUE(vystup.empty()) << chyba.front() << ": nothing before DONE";
        FRelacia.Spracuj("DONE", false, T0, vystup);
        ASSERT_EQ(vystup.size(), 1u) << chyba.front();
        EXPECT_EQ(vystup[0].rfind("ERROR BOARD not taken: ", 0), 0u) << vystup[0];
    }
    std::vector<std::string> vystup;
    FRelacia.Spracuj("BOARD", false, T0, vystup);
    FRelacia.Spracuj(std::string(100, '1'), true, T0, vystup); // a line cut at the bound
    FRelacia.Spracuj("DONE", false, T0, vystup);
    EXPECT_EQ(vystup, (TRiadky{"ERROR BOARD not taken: line too long in BOARD"}));

    EXPECT_EQ(Povedz({"BEGIN"}), (TRiadky{"0,1"}));
    TPozicia poTom = predtym;
    poTom.Poloz(0, 0, JA);
    EXPECT_EQ(FHladac.Pozicie.back().Policka, poTom.Policka);
}

// What the search answers is played only if it may be: otherwise ERROR, and the board is unchanged.
TEST_F(Relacia, AMoveTheSearchMayNotPlayIsNeverAnswered) {
    ASSERT_EQ(Povedz({"START 10", "TURN 5,5"}), (TRiadky{"OK", "0,0"}));
    for (const std::optional<POINT> zly :
         {std::optional<POINT>{}, std::optional<POINT>{POINT{5, 5}}, std::optional<POINT>{POINT{0, 0}},
          std::optional<POINT>{POINT{10, 0}}, std::optional<POINT>{POINT{-1, 3}}}) {
        FHladac.Odpoved = zly;
        EXPECT_EQ(Povedz({"BEGIN"}), (TRiadky{"ERROR the search found no move"}));
    }
    FHladac.Odpoved.reset();
    EXPECT_EQ(Povedz({"BEGIN"}), (TRiadky{"0,1"}));
    EXPECT_EQ(FHladac.Pozicie.back().PocetKamenov(), 2);
}

// The session's whole grammar against the protocol's model: every command, well formed or not, in
// each state of a session, answers exactly as many lines as the protocol gives it (MESSAGE and DEBUG
// are no answers, a manager passes them by), and of the kinds it allows. A line answered twice or not
// at all would put every later answer one line out of step, which the ABOUT (or, inside BOARD, the
// DONE) after it shows.
TEST(RelaciaGramatika, EveryCommandAnswersAsManyLinesAsTheProtocolGivesIt) {
    // The model: what a line's first word makes of it.
    enum TOdpovede { ZIADNA, TAH_ALEBO_CHYBA, OK_ALEBO_CHYBA, O_SEBE, NEZNAMY, CHYBA };
    const auto model = [](const std::string& Slovo, bool VPloche) {
        if (VPloche) return Slovo == "DONE" ? TAH_ALEBO_CHYBA : ZIADNA;
        if (Slovo == "INFO" || Slovo == "BOARD" || Slovo == "END" || Slovo == "YXSTOP") return ZIADNA;
        if (Slovo == "BEGIN" || Slovo == "TURN" || Slovo == "PLAY") return TAH_ALEBO_CHYBA;
        if (Slovo == "START" || Slovo == "RECTSTART" || Slovo == "RESTART" || Slovo == "TAKEBACK")
            return OK_ALEBO_CHYBA;
        if (Slovo == "ABOUT") return O_SEBE;
        if (Slovo == "DONE" || (!Slovo.empty() && std::isdigit(static_cast<unsigned char>(Slovo[0]))))
            return CHYBA;
        return NEZNAMY;
    };
    const auto druh = [](const std::string& Odpoved) {
        const TOdpoved o = ParsujOdpoved(Odpoved);
        if (o.Druh == TDruhOdpovede::Tah) return TAH_ALEBO_CHYBA;
        if (o.Druh == TDruhOdpovede::Ok) return OK_ALEBO_CHYBA;
        if (o.Druh == TDruhOdpovede::Unknown) return NEZNAMY;
        if (o.Druh == TDruhOdpovede::Error) return CHYBA;
        return Odpoved.rfind("name=\"Trelun\"", 0) == 0 ? O_SEBE : ZIADNA;
    };
    struct TStav {
        const char* Nazov;
        std::vector<std::string> Riadky;
        bool VPloche;
    };
    const TStav stavy[] = {
        {"before START", {}, false},
        {"in a game", {"START 20", "TURN 5,5", "TURN 6,6"}, false},
        {"inside BOARD before START", {"BOARD"}, true},
        {"inside BOARD in a game", {"START 20", "TURN 5,5", "BOARD", "1,1,1"}, true},
    };
    // Every command of the protocol and its extensions, well formed and not; (line, cut at the bound).
    const std::pair<std::string, bool> riadky[] = {
        {"START 20", false},
        {"START 4", false},
        {"START x", false},
        {"start 15", false},
        {"RECTSTART 20,15", false},
        {"RECTSTART 20", false},
        {"RESTART", false},
        {"RESTART 1", false},
        {"BEGIN", false},
        {"BEGIN 1", false},
        {"TURN 3,3", false},
        {"TURN 5,5", false},
        {"TURN 3", false},
        {"TURN 99,99", false},
        {"PLAY 4,4", false},
        {"PLAY x", false},
        {"TAKEBACK 6,6", false},
        {"TAKEBACK 9,9", false},
        {"TAKEBACK", false},
        {"BOARD", false},
        {"BOARD 1", false},
        {"DONE", false},
        {"DONE 1", false},
        {"1,1,1", false},
        {"2,2", false},
        {"ABOUT", false},
        {"ABOUT 1", false},
        {"YXSTOP", false},
        {"yxstop", false},
        {"YXSTOP 1", false},
        {"INFO timeout_turn 100", false},
        {"INFO timeout_turn -1", false},
        {"INFO timeout_turn x", false},
        {"INFO timeout_match 0", false},
        {"INFO time_left -3", false},
        {"INFO max_memory -5", false},
        {"INFO max_memory 99999999999999999999", false},
        {"INFO game_type 1", false},
        {"INFO rule 0", false},
        {"INFO rule 1", false},
        {"INFO rule 2", false},
        {"INFO rule 4", false},
        {"INFO rule abc", false},
        {"INFO thread_num 4", false},
        {"INFO thread_num -1", false},
        {"INFO evaluate 3,3", false},
        {"INFO folder /tmp", false},
        {"INFO some_new_key 1", false},
        {"INFO", false},
        {"info TIMEOUT_TURN 50", false},
        {"INFO timeout_turn " + std::string(100, '1'), true},
        {"START " + std::string(100, '1'), true},
        {std::string(100, 'x'), true},
        {"hello", false},
        {"SWAP2BOARD", false},
        {"END 1", false},
        {"END", false},
    };
    for (const TStav& stav : stavy)
        for (const auto& [riadok, dlhy] : riadky) {
            TZapisovac hladac;
            TRelacia relacia(hladac);
            const auto t0 = THodiny::now();
            std::vector<std::string> vystup;
            for (const std::string& r : stav.Riadky) relacia.Spracuj(r, false, t0, vystup);
            vystup.clear();
            const bool zije = relacia.Spracuj(riadok, dlhy, t0, vystup);
            std::string slovo = riadok.substr(0, riadok.find(' '));
            for (char& c : slovo) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            const TOdpovede cakane = model(slovo, stav.VPloche);
            const auto kde = std::string(stav.Nazov) + ": " + riadok.substr(0, 40);
            std::vector<std::string> odpovede;
            for (const std::string& o : vystup) {
                const TDruhOdpovede d = ParsujOdpoved(o).Druh;
                if (d != TDruhOdpovede::Message && d != TDruhOdpovede::Debug) odpovede.push_back(o);
            }
            EXPECT_EQ(zije, slovo != "END") << kde;
            if (!zije) {
                EXPECT_TRUE(vystup.empty()) << kde;
                continue;
            }
            ASSERT_EQ(odpovede.size(), cakane == ZIADNA ? 0u : 1u)
                << kde << " -> " << testing::PrintToString(vystup);
            if (!odpovede.empty()) {
                const TOdpovede d = druh(odpovede[0]);
                EXPECT_TRUE(d == cakane || (d == CHYBA && (cakane != NEZNAMY || dlhy)))
                    << kde << " -> " << odpovede[0];
            }
            // Still in step: the next command gets its own one answer.
            vystup.clear();
            const bool vPloche = relacia.CitaPlochu();
            relacia.Spracuj(vPloche ? "DONE" : "ABOUT", false, t0, vystup);
            ASSERT_EQ(vystup.size(), 1u) << kde << " then " << (vPloche ? "DONE" : "ABOUT");
            const TOdpovede potom = druh(vystup[0]);
            EXPECT_TRUE(vPloche ? potom == TAH_ALEBO_CHYBA || potom == CHYBA : potom == O_SEBE) << kde;
        }
}

// INFO thread_num is kept for the search; none, 0 or a negative value (which is reported and
// ignored) leave one thread.
TEST_F(Relacia, KeepsTheThreadsTheManagerAllows) {
    EXPECT_EQ(FRelacia.Vlakna(), 1);
    const std::pair<const char*, int64_t> pripady[] = {{"INFO thread_num 4", 4},
                                                       {"INFO thread_num -3", 4},
                                                       {"INFO thread_num 0", 1},
                                                       {"INFO THREAD_NUM 15", 15}};
    for (const auto& [riadok, vlakna] : pripady) {
        const std::vector<std::string> vystup = Povedz({riadok});
        EXPECT_EQ(FRelacia.Vlakna(), vlakna) << riadok;
        for (const std::string& o : vystup) EXPECT_EQ(o.rfind("MESSAGE ", 0), 0u) << riadok << ": " << o;
    }
}

TEST_F(Relacia, ANewGameForgetsAndEndEnds) {
    EXPECT_EQ(Povedz({"START 10", "BEGIN", "RESTART", "RECTSTART 12,10"}),
              (TRiadky{"OK", "0,0", "OK", "OK"}));
    EXPECT_EQ(FHladac.NoveHry.size(), 3u);
    EXPECT_TRUE(FZije);
    Povedz({"BOARD", "1,1,1", "END"});
    EXPECT_FALSE(FZije) << "END ends even between BOARD and DONE";
}

} // namespace

namespace {

// INFO rule: exactly five and renju are played, alone or with play going on after a five; what the
// brain cannot play gets a MESSAGE, never an answer, and freestyle.
TEST_F(Relacia, InfoRuleChoosesTheRuleAndWhatCannotBePlayedGetsAMessage) {
    const std::tuple<const char*, pravidla::TPravidlo, bool> pripady[] = {
        {"INFO rule 0", pravidla::TPravidlo::Volne, false},
        {"INFO rule 1", pravidla::TPravidlo::Standard, false},
        {"INFO rule 2", pravidla::TPravidlo::Volne, false},
        {"INFO rule 3", pravidla::TPravidlo::Standard, false},
        {"INFO rule 4", pravidla::TPravidlo::Renju, false},
        {"INFO rule 6", pravidla::TPravidlo::Renju, false},
        {"INFO rule 5", pravidla::TPravidlo::Volne, true},
        {"INFO rule 8", pravidla::TPravidlo::Volne, true},
        {"INFO rule 12", pravidla::TPravidlo::Volne, true},
    };
    for (const auto& [info, pravidlo, sprava] : pripady) {
        TZapisovac hladac;
        TRelacia relacia(hladac);
        std::vector<std::string> vystup;
        relacia.Spracuj("START 15", false, T0, vystup);
        relacia.Spracuj("INFO rule 4", false, T0, vystup);
        relacia.Spracuj(info, false, T0, vystup);
        EXPECT_EQ(relacia.Pravidlo(), pravidlo) << info;
        ASSERT_EQ(vystup.size(), sprava ? 2u : 1u) << info;
        if (sprava) {
            EXPECT_EQ(vystup[1].rfind("MESSAGE ", 0), 0u) << vystup[1];
        }
        relacia.Spracuj("BEGIN", false, T0, vystup);
        ASSERT_EQ(hladac.Pravidla.size(), 1u);
        EXPECT_EQ(hladac.Pravidla[0], pravidlo) << info;
    }
}

// Under renju the side that opened is black: the brain after BEGIN, or after a BOARD with as many
// stones of each; a forbidden cell the search proposes gives way to the nearest allowed one.
TEST_F(Relacia, UnderRenjuTheBrainThatOpenedNeverPlaysAForbiddenCell) {
    EXPECT_EQ(Povedz({"START 15", "INFO rule 4", "BOARD", "3,4,1", "4,4,1", "5,2,1", "5,3,1", "10,10,2", "11,10,2",
                      "12,12,2", "13,13,2", "DONE"})
                  .size(),
              2u);
    EXPECT_TRUE(FHladac.Cierne.back());
    EXPECT_EQ(Povedz({"TAKEBACK 0,0"}), (TRiadky{"OK"}));
    FHladac.Odpoved = POINT{5, 4}; // two open threes for black
    const TRiadky odpoved = Povedz({"BOARD", "3,4,1", "4,4,1", "5,2,1", "5,3,1", "10,10,2", "11,10,2", "12,12,2",
                                    "13,13,2", "DONE"});
    ASSERT_EQ(odpoved.size(), 1u);
    EXPECT_NE(odpoved[0], "5,4");
    EXPECT_EQ(FRelacia.Plocha()->Na(5, 4), TObsah::Prazdne);
    // As white the same cell is the brain's to play.
    FHladac.Odpoved = POINT{5, 4};
    EXPECT_EQ(Povedz({"BOARD", "3,4,2", "4,4,2", "5,2,2", "5,3,2", "10,10,1", "11,10,1", "12,12,1", "DONE"}),
              (TRiadky{"5,4"}));
    EXPECT_FALSE(FHladac.Cierne.back());
}

} // namespace
