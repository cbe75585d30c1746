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

TEST_F(Prijem, ShortMessagesAreWholeAtOnceLongUnpaddedOnesSettle) {
    // Padded or shorter than a segment: ready as soon as it ends the text. Long without padding: it
    // may be the first segment of a longer message, so it waits until nothing more has come.
    struct Pripad {
        const char* nazov;
        std::string sprava;
        bool vyplnena, hned;
    };
    const std::vector<Pripad> pripady = {
        {"padded move", "/hra/1:2", true, true},
        {"unpadded move", "/hra/12:3", false, true},
        {"unpadded nickname of 20 four-byte characters", "/nck/" + std::string(77, 'n') + "ab", false, true},
        {"long padded chat", "/spr/" + std::string(1001, 'p'), true, true},
        {"long unpadded chat", "/spr/" + std::string(520, 'u'), false, false},
    };
    for (const Pripad& p : pripady) {
        const std::string wire = kluce.Zabal(p.sprava);
        ASSERT_EQ(wire.back() == '=', p.vyplnena) << p.nazov;
        prijem.Pridaj(wire, T0);
        if (p.hned) {
            EXPECT_FALSE(prijem.Termin().has_value()) << p.nazov;
            EXPECT_EQ(VyberVsetko(T0), std::vector<std::string>{p.sprava}) << p.nazov;
            continue;
        }
        EXPECT_FALSE(prijem.Pripravena(T0 + USTALENIE - 1ms)) << p.nazov;
        ASSERT_TRUE(prijem.Termin().has_value()) << p.nazov;
        EXPECT_EQ(*prijem.Termin(), T0 + USTALENIE) << p.nazov;
        EXPECT_EQ(VyberVsetko(T0 + USTALENIE), std::vector<std::string>{p.sprava}) << p.nazov;
        EXPECT_FALSE(prijem.Termin().has_value()) << p.nazov;
    }
    EXPECT_EQ(prijem.Velkost(), 0u);
}

TEST_F(Prijem, ClosedStreamEndsAWaitingMessageAtOnce) {
    const std::string dlha = "/spr/" + std::string(601, 'z'); // 808 characters, no padding
    prijem.Pridaj(kluce.Zabal(dlha), T0);
    EXPECT_FALSE(prijem.Pripravena(T0));
    prijem.UkonciPrud();
    EXPECT_EQ(VyberVsetko(T0), std::vector<std::string>{dlha});
    // A message cut inside a group is not taken for a whole one.
    prijem.Pridaj(kluce.Zabal("/spr/nedokoncena").substr(0, 9), T0);
    EXPECT_TRUE(VyberVsetko(T0 + 10 * USTALENIE).empty());
}

TEST_F(Prijem, CoalescedMessagesComeOutOneAtATime) {
    // Unpadded messages followed by another message end where the next one starts; the last one is
    // short, so it is whole too.
    const std::vector<std::string> spravy = {"/hra/12:3", "/odp/",     "/###/",
                                             "/spr/abc",  "/nck/Jano", "/hra/1:23"};
    std::string spolu;
    for (const auto& s : spravy) spolu += kluce.Zabal(s);
    prijem.Pridaj(spolu, T0);
    EXPECT_EQ(VyberVsetko(T0), spravy);
}

TEST_F(Prijem, ALongMessageInPartsWaitsForItsRest) {
    // 1500 bytes: 2000 characters without padding. Its parts come up to 300 ms apart; cut inside a
    // group it waits however long the rest takes, cut between groups at least for USTALENIE.
    const std::string sprava = "/spr/" + std::string(1495, 'x');
    const std::string wire = kluce.Zabal(sprava);
    ASSERT_EQ(wire.find('='), std::string::npos);
    for (std::size_t rez : {7u, 9u, 30u, 537u, 1398u, 1448u, 1999u, 536u, 1000u, 1400u, 1996u}) {
        prijem.Pridaj(wire.substr(0, rez), T0);
        const Cas dalsia = T0 + 300ms;
        EXPECT_TRUE(VyberVsetko(dalsia - 1ms).empty()) << rez;
        if (rez % 4 != 0) {
            EXPECT_TRUE(VyberVsetko(T0 + 10 * USTALENIE).empty()) << rez;
        }
        prijem.Pridaj(wire.substr(rez), dalsia);
        EXPECT_TRUE(VyberVsetko(dalsia + USTALENIE - 1ms).empty()) << rez;
        EXPECT_EQ(VyberVsetko(dalsia + USTALENIE), std::vector<std::string>{sprava}) << rez;
    }
}

TEST_F(Prijem, RandomStreamsInSegmentsGiveBackEveryMessage) {
    // Many messages of random lengths (some a full 1000-character chat in four-byte characters), each
    // written at once and carried in segments of one size; reads bring any number of whole segments
    // up to 300 ms apart, so a long message comes in parts and several messages come in one read.
    nahoda::Nasej(7);
    for (const std::size_t segment : {536u, 1398u, 1448u, 4096u}) {
        for (int kolo = 0; kolo < 5; ++kolo) {
            std::vector<std::string> spravy;
            std::vector<std::string> segmenty;
            for (int i = 0; i < 60; ++i) {
                const std::size_t dlzka =
                    nahoda::Random(10) == 0 ? 4000 : static_cast<std::size_t>(nahoda::Random(400));
                spravy.push_back(NahodnaSprava(dlzka));
                const std::string wire = kluce.Zabal(spravy.back());
                for (std::size_t od = 0; od < wire.size(); od += segment)
                    segmenty.push_back(wire.substr(od, segment));
            }
            std::vector<std::string> prijate;
            Cas t = T0;
            for (std::size_t i = 0; i < segmenty.size();) {
                std::string citanie;
                for (int n = 1 + nahoda::Random(3); n > 0 && i < segmenty.size(); --n)
                    citanie += segmenty[i++];
                prijem.Pridaj(citanie, t);
                for (auto& s : VyberVsetko(t)) prijate.push_back(s);
                t += std::chrono::milliseconds(1 + nahoda::Random(300));
            }
            for (auto& s : VyberVsetko(t + USTALENIE)) prijate.push_back(s);
            ASSERT_EQ(prijate.size(), spravy.size()) << "segment " << segment << ", kolo " << kolo;
            for (std::size_t i = 0; i < spravy.size(); ++i)
                ASSERT_TRUE(prijate[i] == spravy[i])
                    << "segment " << segment << ", kolo " << kolo << ", sprava " << i << ", dlzka "
                    << prijate[i].size() << " namiesto " << spravy[i].size();
            EXPECT_EQ(prijem.Velkost(), 0u);
        }
    }
}

TEST_F(Prijem, APartialStartAfterAMessageWaitsForItsRest) {
    const std::string dalsia = kluce.Zabal("/hra/7:7");
    prijem.Pridaj(kluce.Zabal("/hra/12:3") + dalsia.substr(0, 5), T0);
    EXPECT_FALSE(prijem.Pripravena(T0 + 10 * USTALENIE));
    prijem.Pridaj(dalsia.substr(5), T0 + 10ms);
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
        r.Pridaj(p.prud, T0);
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
        prijem.Pridaj(NahodneBajty(65536), T0);
        EXPECT_FALSE(prijem.Pripravena(T0 + USTALENIE));
        EXPECT_LT(prijem.Velkost(), 7u);
    }
    // A valid start and then Base64 for ever: dropped once longer than any message can be.
    prijem.Pridaj(kluce.Zabal("/spr/x").substr(0, 8), T0);
    for (int i = 0; i < 32; ++i) {
        prijem.Pridaj(std::string(65536, 'A'), T0);
        EXPECT_LE(prijem.Velkost(), TPrijemSprav::NAJDLHSIA_SPRAVA + 65536);
    }
    EXPECT_FALSE(prijem.Pripravena(T0));
    // A real message afterwards still comes through whole.
    prijem.Pridaj(kluce.Zabal("/hra/5:6"), T0);
    EXPECT_EQ(VyberVsetko(T0 + USTALENIE), std::vector<std::string>{"/hra/5:6"});
}

TEST_F(Prijem, TheLongestLegalChatFits) {
    std::string chat = "/spr/";
    for (int i = 0; i < 1000; ++i) chat += "\xF0\x9F\x98\x80"; // 1000 four-byte characters
    prijem.Pridaj(kluce.Zabal(chat) + kluce.Zabal("/odp/"), T0);
    EXPECT_EQ(VyberVsetko(T0), (std::vector<std::string>{chat, "/odp/"}));
}

TEST_F(Prijem, NothingIsAMessageBeforeTheKeyIsKnown) {
    TPrijemSprav r;
    r.Pridaj(kluce.Zabal("/hra/1:2"), T0);
    EXPECT_FALSE(r.Pripravena(T0 + USTALENIE));
    EXPECT_EQ(r.Vyber(T0 + USTALENIE), "");
}
