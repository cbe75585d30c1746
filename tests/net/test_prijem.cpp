// Cutting the received stream into whole messages: coalesced and split reads, the messages without
// padding, and whatever a hostile peer may send instead of messages.

#include "Pomocky.h"
#include "base/Nahoda.h"
#include "net/PrijemSprav.h"

#include <gtest/gtest.h>

#include <deque>

using namespace pomocky;
using Cas = TPrijemSprav::Cas;

namespace {

const TPrijemSprav::Cas T0 = std::chrono::steady_clock::time_point{} + std::chrono::hours(1);
constexpr auto USTALENIE = TPrijemSprav::USTALENIE;

// A read that took everything queued, with the peer's full segments Mss (and Druha) long.
TKoniecCitania Segment(uint32_t Mss = 1448, uint32_t Druha = 0) {
    return TKoniecCitania{true, {Mss, Druha}, USTALENIE};
}
// A read that left bytes queued, or one of whose segments nothing is known.
const TKoniecCitania NEZNAMY{};

class Prijem : public ::testing::Test {
  protected:
    Prijem() : kluce("heslo pre testy prijmu") { prijem.NastavZaciatky(kluce.Znacky); }

    // Everything ready at time t.
    std::vector<std::string> VyberVsetko(Cas t) {
        std::vector<std::string> out;
        while (prijem.Pripravena(t)) out.push_back(kluce.Rozbal(prijem.Vyber(t)));
        return out;
    }

    // A message with a random tag and a payload of Dlzka random bytes, sometimes holding a tag's text.
    std::string NahodnaSprava(std::size_t Dlzka) {
        static const char* znacky[] = {"/nck/", "/odp/", "/hra/", "/spr/", "/###/"};
        std::string s = znacky[nahoda::Random(5)] + NahodneBajty(Dlzka);
        if (Dlzka >= 5 && nahoda::Random(2) == 0)
            s.replace(5 + static_cast<std::size_t>(nahoda::Random(static_cast<int32_t>(Dlzka) - 4)), 5,
                      znacky[nahoda::Random(5)]);
        return s;
    }

    TKluce kluce;
    TPrijemSprav prijem;
};

} // namespace

TEST_F(Prijem, WhatTcpSaysOfTheReadDecidesWhetherAMessageMayGoOn) {
    // The text read ends with a whole group of a message without padding. It is whole at once when
    // the read ended where a segment ended and no message start lies a whole number of full
    // segments before that end; otherwise it waits for its rest until the read's waiting time.
    const std::string chat700 = "/spr/" + std::string(520, 'u');  // 700 characters, no padding
    const std::string chat1048 = "/spr/" + std::string(781, 'v'); // 1048 = 2 x 524 characters
    struct Pripad {
        const char* nazov;
        std::string sprava;
        TKoniecCitania koniec;
        bool hned;
    };
    const std::vector<Pripad> pripady = {
        {"padded move, nothing known", "/hra/1:2", NEZNAMY, true},
        {"padded long chat, nothing known", "/spr/" + std::string(1001, 'p'), NEZNAMY, true},
        {"unpadded move that ended a short segment", "/hra/12:3", Segment(524), true},
        {"unpadded chat shorter than a full segment", chat700, Segment(1448), true},
        {"unpadded chat longer than a full segment", chat700, Segment(536), true},
        {"unpadded chat of two full segments", chat1048, Segment(524), false},
        {"two full segments of the measured size", chat1048, Segment(1448, 524), false},
        {"unpadded move, bytes still queued", "/hra/12:3", NEZNAMY, false},
        {"unpadded move, segment sizes unknown", "/hra/12:3", Segment(0), false},
    };
    for (const Pripad& p : pripady) {
        const std::string wire = kluce.Zabal(p.sprava);
        ASSERT_EQ(wire.back() == '=', std::string_view(p.nazov).starts_with("padded")) << p.nazov;
        TPrijemSprav r;
        r.NastavZaciatky(kluce.Znacky);
        r.Pridaj(wire, T0, p.koniec);
        std::vector<std::string> out;
        if (p.hned) {
            EXPECT_FALSE(r.Termin().has_value()) << p.nazov;
            while (r.Pripravena(T0)) out.push_back(kluce.Rozbal(r.Vyber(T0)));
            EXPECT_EQ(out, std::vector<std::string>{p.sprava}) << p.nazov;
            continue;
        }
        const auto cakanie = std::max(p.koniec.CakanieNaZvysok, USTALENIE);
        EXPECT_FALSE(r.Pripravena(T0 + cakanie - 1ms)) << p.nazov;
        ASSERT_TRUE(r.Termin().has_value()) << p.nazov;
        EXPECT_EQ(*r.Termin(), T0 + cakanie) << p.nazov;
        while (r.Pripravena(T0 + cakanie)) out.push_back(kluce.Rozbal(r.Vyber(T0 + cakanie)));
        EXPECT_EQ(out, std::vector<std::string>{p.sprava}) << p.nazov;
        EXPECT_FALSE(r.Termin().has_value()) << p.nazov;
        EXPECT_EQ(r.Velkost(), 0u) << p.nazov;
    }
}

TEST_F(Prijem, TheWaitForTheRestFollowsTheRetransmissionTimeOut) {
    // A full segment may be followed by a lost one, resent after the time-out: the wait is the one
    // the read named, never shorter than USTALENIE.
    const std::string wire = kluce.Zabal("/spr/" + std::string(781, 'w')); // 1048 characters
    for (const auto cakanie : {100ms, 500ms, 2400ms}) {
        TPrijemSprav r;
        r.NastavZaciatky(kluce.Znacky);
        TKoniecCitania k = Segment(524);
        k.CakanieNaZvysok = cakanie;
        r.Pridaj(wire, T0, k);
        const auto ocakavane = std::max(cakanie, USTALENIE);
        ASSERT_TRUE(r.Termin().has_value());
        EXPECT_EQ(*r.Termin(), T0 + ocakavane);
        EXPECT_FALSE(r.Pripravena(T0 + ocakavane - 1ms));
        EXPECT_TRUE(r.Pripravena(T0 + ocakavane));
    }
}

TEST_F(Prijem, ClosedStreamEndsAWaitingMessageAtOnce) {
    const std::string dlha = "/spr/" + std::string(601, 'z'); // 808 characters, no padding
    prijem.Pridaj(kluce.Zabal(dlha), T0, Segment(404));
    EXPECT_FALSE(prijem.Pripravena(T0));
    prijem.UkonciPrud();
    EXPECT_EQ(VyberVsetko(T0), std::vector<std::string>{dlha});
    // A message cut inside a group is not taken for a whole one.
    prijem.Pridaj(kluce.Zabal("/spr/nedokoncena").substr(0, 9), T0, Segment());
    EXPECT_TRUE(VyberVsetko(T0 + 10 * USTALENIE).empty());
}

TEST_F(Prijem, CoalescedMessagesComeOutOneAtATime) {
    // Unpadded messages followed by another message end where the next one starts; the last one
    // ended the segment, so it is whole too.
    const std::vector<std::string> spravy = {"/hra/12:3", "/odp/",     "/###/",
                                             "/spr/abc",  "/nck/Jano", "/hra/1:23"};
    std::string spolu;
    for (const auto& s : spravy) spolu += kluce.Zabal(s);
    prijem.Pridaj(spolu, T0, Segment());
    EXPECT_EQ(VyberVsetko(T0), spravy);
}

TEST_F(Prijem, ALongMessageInPartsWaitsForItsRest) {
    // 1500 bytes: 2000 characters without padding, sent as one run. Its first part is a whole
    // number of full segments (cut between groups) or stops inside a group; the rest comes up to
    // 300 ms later and ends the run. Cut inside a group it waits however long the rest takes.
    const std::string sprava = "/spr/" + std::string(1495, 'x');
    const std::string wire = kluce.Zabal(sprava);
    ASSERT_EQ(wire.find('='), std::string::npos);
    for (std::size_t rez : {7u, 9u, 30u, 537u, 1398u, 1999u, 12u, 536u, 1004u, 1448u, 1996u}) {
        const TKoniecCitania koniec = rez % 4 == 0 ? Segment(static_cast<uint32_t>(rez)) : NEZNAMY;
        prijem.Pridaj(wire.substr(0, rez), T0, koniec);
        const Cas dalsia = T0 + 300ms;
        EXPECT_TRUE(VyberVsetko(dalsia - 1ms).empty()) << rez;
        if (rez % 4 != 0) {
            EXPECT_TRUE(VyberVsetko(T0 + 10 * USTALENIE).empty()) << rez;
        }
        // The last segment of the run is shorter than a full one.
        prijem.Pridaj(wire.substr(rez), dalsia, rez % 4 == 0 ? koniec : Segment(1448));
        EXPECT_EQ(VyberVsetko(dalsia), std::vector<std::string>{sprava}) << rez;
    }
}

TEST_F(Prijem, JoinedStreamCutBetweenFullSegmentsLosesNothing) {
    // A peer's stack that holds writes back sends typing markers, moves and chat lines of every
    // length as one run of full segments: the cuts fall anywhere between two groups, inside short
    // messages too, and each segment is its own read up to 300 ms after the one before. Every
    // message must come out whole and unchanged, and once the run's short last segment is read the
    // last message shows at once.
    nahoda::Nasej(5);
    std::vector<std::string> spravy;
    for (int i = 0; i < 60; ++i) {
        spravy.push_back("/###/");
        spravy.push_back("/hra/" + std::to_string(i % 40) + ":" + std::to_string(i * 7 % 28));
        spravy.push_back("/spr/" + std::string(static_cast<std::size_t>(i * 37 % 400 + 1), 'c'));
        if (i % 7 == 0) spravy.push_back("/spr/" + std::string(static_cast<std::size_t>(i * 13 % 1000), 'd'));
    }
    std::string prud;
    for (const auto& s : spravy) prud += kluce.Zabal(s);
    for (const uint32_t mss : {88u, 100u, 524u, 536u, 1448u}) {
        for (std::size_t posun = 0; posun < 24; posun += 4) {
            // The run starts posun characters into the first message's place: one message of that
            // many characters less, so the cuts fall in other places.
            std::vector<std::string> ocakavane = spravy;
            std::string run = prud;
            if (posun > 0) {
                ocakavane.insert(ocakavane.begin(), "/hra/" + std::string(posun / 4 * 3 + 4, '7'));
                run = kluce.Zabal(ocakavane.front()) + prud;
            }
            TPrijemSprav r;
            r.NastavZaciatky(kluce.Znacky);
            std::vector<std::string> out;
            Cas t = T0;
            std::size_t od = 0;
            for (; od < run.size(); od += mss) {
                r.Pridaj(std::string_view(run).substr(od, mss), t, Segment(mss));
                while (r.Pripravena(t)) out.push_back(kluce.Rozbal(r.Vyber(t)));
                t += std::chrono::milliseconds(nahoda::Random(301));
            }
            if (run.size() % mss != 0) {
                EXPECT_FALSE(r.Termin().has_value()) << "mss " << mss << ", posun " << posun;
            }
            t += 10 * USTALENIE;
            while (r.Pripravena(t)) out.push_back(kluce.Rozbal(r.Vyber(t)));
            ASSERT_EQ(out.size(), ocakavane.size()) << "mss " << mss << ", posun " << posun;
            for (std::size_t i = 0; i < out.size(); ++i)
                ASSERT_EQ(out[i], ocakavane[i]) << "mss " << mss << ", posun " << posun << ", sprava " << i;
        }
    }
}

TEST_F(Prijem, RandomRunsInSegmentsGiveBackEveryMessage) {
    // Messages of random lengths (some a full 1000-character chat in four-byte characters) written
    // one by one; the peer's stack sends several as one run (held back by Nagle's algorithm or a
    // full window) in full segments and a shorter last one. Reads bring any number of whole segments
    // up to 300 ms apart, and sometimes stop early with bytes still queued.
    nahoda::Nasej(7);
    for (const uint32_t mss : {88u, 524u, 536u, 1398u, 1448u, 4096u}) {
        for (int kolo = 0; kolo < 5; ++kolo) {
            std::vector<std::string> spravy;
            std::vector<std::string> segmenty;
            std::string beh;
            const auto ukonciBeh = [&] {
                for (std::size_t od = 0; od < beh.size(); od += mss) segmenty.push_back(beh.substr(od, mss));
                beh.clear();
            };
            for (int i = 0; i < 60; ++i) {
                const std::size_t dlzka =
                    nahoda::Random(10) == 0 ? 4000 : static_cast<std::size_t>(nahoda::Random(400));
                spravy.push_back(NahodnaSprava(dlzka));
                beh += kluce.Zabal(spravy.back());
                if (nahoda::Random(4) == 0) ukonciBeh();
            }
            ukonciBeh();
            std::vector<std::string> prijate;
            Cas t = T0;
            for (std::size_t i = 0; i < segmenty.size();) {
                std::string citanie;
                for (int n = 1 + nahoda::Random(3); n > 0 && i < segmenty.size(); --n) citanie += segmenty[i++];
                if (nahoda::Random(5) == 0 && citanie.size() > 1) {
                    // The read stopped at its limit: the rest is still queued and comes at once.
                    const std::size_t kus = 1 + static_cast<std::size_t>(
                                                    nahoda::Random(static_cast<int32_t>(citanie.size() - 1)));
                    prijem.Pridaj(std::string_view(citanie).substr(0, kus), t, NEZNAMY);
                    citanie.erase(0, kus);
                }
                prijem.Pridaj(citanie, t, Segment(mss));
                for (auto& s : VyberVsetko(t)) prijate.push_back(s);
                t += std::chrono::milliseconds(1 + nahoda::Random(300));
            }
            for (auto& s : VyberVsetko(t + USTALENIE)) prijate.push_back(s);
            ASSERT_EQ(prijate.size(), spravy.size()) << "mss " << mss << ", kolo " << kolo;
            for (std::size_t i = 0; i < spravy.size(); ++i)
                ASSERT_TRUE(prijate[i] == spravy[i])
                    << "mss " << mss << ", kolo " << kolo << ", sprava " << i << ", dlzka "
                    << prijate[i].size() << " namiesto " << spravy[i].size();
            EXPECT_EQ(prijem.Velkost(), 0u);
        }
    }
}

TEST_F(Prijem, APartialStartAfterAMessageWaitsForItsRest) {
    const std::string dalsia = kluce.Zabal("/hra/7:7");
    prijem.Pridaj(kluce.Zabal("/hra/12:3") + dalsia.substr(0, 5), T0, Segment());
    EXPECT_FALSE(prijem.Pripravena(T0 + 10 * USTALENIE));
    prijem.Pridaj(dalsia.substr(5), T0 + 10ms, Segment());
    EXPECT_EQ(VyberVsetko(T0 + 10ms), (std::vector<std::string>{"/hra/12:3", "/hra/7:7"}));
}

TEST_F(Prijem, WhatCannotBeAMessageIsDropped) {
    const std::string a = kluce.Zabal("/spr/prva"), b = kluce.Zabal("/hra/3:4");
    const std::string binarne = std::string("\x00\xff\x80 \r\n", 6) + "!!";
    const TKluce cudzie("ine heslo");
    struct Pripad {
        const char* nazov;
        std::string prud;
        std::vector<std::string> spravy;
    };
    const std::vector<Pripad> pripady = {
        {"garbage before", "nieco" + binarne + a, {"/spr/prva"}},
        {"garbage between", a + binarne + "QUJDRA==" + b, {"/spr/prva", "/hra/3:4"}},
        {"garbage after", a + binarne, {"/spr/prva"}},
        {"Base64 garbage after a padded message", b + "QUJDRA==QUJD", {"/hra/3:4"}},
        {"message under another key", cudzie.Zabal("/spr/cudzia") + b, {"/hra/3:4"}},
        {"misaligned start", "xyz" + a, {"/spr/prva"}},
        // Whole groups before a foreign character are what the peer sent of a message.
        {"foreign character inside a message",
         a.substr(0, 10) + "*" + a.substr(11) + b,
         {"/spr/p", "/hra/3:4"}},
    };
    for (const Pripad& p : pripady) {
        TPrijemSprav r;
        r.NastavZaciatky(kluce.Znacky);
        r.Pridaj(p.prud, T0, Segment());
        std::vector<std::string> out;
        while (r.Pripravena(T0 + USTALENIE)) out.push_back(kluce.Rozbal(r.Vyber(T0 + USTALENIE)));
        EXPECT_EQ(out, p.spravy) << p.nazov;
        EXPECT_EQ(r.Velkost(), 0u) << p.nazov;
    }
}

TEST_F(Prijem, HostileStreamsKeepTheBufferSmall) {
    nahoda::Nasej(11);
    // Random bytes: nothing is a message and nearly nothing is kept.
    for (int i = 0; i < 32; ++i) {
        prijem.Pridaj(NahodneBajty(65536), T0, Segment());
        EXPECT_FALSE(prijem.Pripravena(T0 + USTALENIE));
        EXPECT_LT(prijem.Velkost(), 7u);
    }
    // A valid start and then Base64 for ever: dropped once longer than any message can be.
    prijem.Pridaj(kluce.Zabal("/spr/x").substr(0, 8), T0, Segment());
    for (int i = 0; i < 32; ++i) {
        prijem.Pridaj(std::string(65536, 'A'), T0, Segment());
        EXPECT_LE(prijem.Velkost(), TPrijemSprav::NAJDLHSIA_SPRAVA + 65536);
    }
    EXPECT_FALSE(prijem.Pripravena(T0));
    // A real message afterwards still comes through whole.
    prijem.Pridaj(kluce.Zabal("/hra/5:6"), T0, Segment());
    EXPECT_EQ(VyberVsetko(T0 + USTALENIE), std::vector<std::string>{"/hra/5:6"});
}

TEST_F(Prijem, TheLongestLegalChatFits) {
    std::string chat = "/spr/";
    for (int i = 0; i < 1000; ++i) chat += "\xF0\x9F\x98\x80"; // 1000 four-byte characters
    prijem.Pridaj(kluce.Zabal(chat) + kluce.Zabal("/odp/"), T0, Segment());
    EXPECT_EQ(VyberVsetko(T0), (std::vector<std::string>{chat, "/odp/"}));
}

TEST_F(Prijem, AMessageOfTheLongestLengthIsDecidedByWhatFollowsIt) {
    // A chat as long as a message may be, or one group shorter, is followed by part of what may be
    // the next start. While undecided the buffer holds no more than NAJVIAC_NEROZHODNUTYCH, so its
    // reader can always read on; what comes next decides: the start's rest ends the chat, anything
    // else makes it longer than a message may be, and it is dropped as garbage.
    const std::size_t n = TPrijemSprav::NAJDLHSIA_SPRAVA;
    const std::string tah = kluce.Zabal("/hra/1:1");
    struct Pripad {
        const char* nazov;
        std::size_t dlzka; // of the chat's wire text
        std::string nasleduje; // after it in the same read
        std::string potom;     // the next read
        bool chatPrejde;
    };
    const std::vector<Pripad> pripady = {
        {"the longest, 4 characters of a start, its rest", n, tah.substr(0, 4), tah.substr(4), true},
        {"the longest, 6 characters of a start, its rest", n, tah.substr(0, 6), tah.substr(6), true},
        {"a group shorter, 6 characters of a start, its rest", n - 4, tah.substr(0, 6), tah.substr(6), true},
        {"the longest, 4 characters that are no start", n, "AAAA", tah, false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazov);
        const std::string chat = "/spr/" + std::string(p.dlzka / 4 * 3 - 5, 'c');
        ASSERT_EQ(kluce.Zabal(chat).size(), p.dlzka);
        TPrijemSprav r;
        r.NastavZaciatky(kluce.Znacky);
        r.Pridaj(kluce.Zabal(chat) + p.nasleduje, T0, Segment());
        EXPECT_FALSE(r.Pripravena(T0 + 10 * USTALENIE));
        EXPECT_LE(r.Velkost(), TPrijemSprav::NAJVIAC_NEROZHODNUTYCH);
        r.Pridaj(p.potom, T0 + 10ms, Segment());
        std::vector<std::string> out;
        while (r.Pripravena(T0 + 10ms)) out.push_back(kluce.Rozbal(r.Vyber(T0 + 10ms)));
        const std::vector<std::string> cakane =
            p.chatPrejde ? std::vector<std::string>{chat, "/hra/1:1"} : std::vector<std::string>{"/hra/1:1"};
        EXPECT_TRUE(out == cakane) << out.size() << " messages";
        EXPECT_EQ(r.Velkost(), 0u);
    }
}

TEST_F(Prijem, NothingIsAMessageBeforeTheKeyIsKnown) {
    TPrijemSprav r;
    r.Pridaj(kluce.Zabal("/hra/1:2"), T0, Segment());
    EXPECT_FALSE(r.Pripravena(T0 + USTALENIE));
    EXPECT_EQ(r.Vyber(T0 + USTALENIE), "");
}

