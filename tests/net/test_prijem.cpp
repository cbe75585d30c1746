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

TEST_F(Prijem, PaddedAndUnpaddedMessagesOneByOne) {
    // 8 bytes is padded and ends at once; 9 bytes is not padded and ends when nothing follows.
    prijem.Pridaj(kluce.Zabal("/hra/1:2"), T0);
    EXPECT_EQ(VyberVsetko(T0), std::vector<std::string>{"/hra/1:2"});
    prijem.Pridaj(kluce.Zabal("/hra/12:3"), T0);
    EXPECT_FALSE(prijem.Pripravena(T0 + USTALENIE - 1ms));
    ASSERT_TRUE(prijem.Termin().has_value());
    EXPECT_EQ(*prijem.Termin(), T0 + USTALENIE);
    EXPECT_EQ(VyberVsetko(T0 + USTALENIE), std::vector<std::string>{"/hra/12:3"});
    EXPECT_FALSE(prijem.Termin().has_value());
    EXPECT_EQ(prijem.Velkost(), 0u);
}

TEST_F(Prijem, ClosedStreamEndsAWaitingMessageAtOnce) {
    prijem.Pridaj(kluce.Zabal("/hra/12:3"), T0);
    EXPECT_FALSE(prijem.Pripravena(T0));
    prijem.UkonciPrud();
    EXPECT_EQ(VyberVsetko(T0), std::vector<std::string>{"/hra/12:3"});
    // A message cut inside a group is not taken for a whole one.
    prijem.Pridaj(kluce.Zabal("/spr/nedokoncena").substr(0, 9), T0);
    EXPECT_TRUE(VyberVsetko(T0 + 10 * USTALENIE).empty());
}

TEST_F(Prijem, CoalescedMessagesComeOutOneAtATime) {
    // Unpadded messages followed by another message end where the next one starts.
    const std::vector<std::string> spravy = {"/hra/12:3", "/odp/",     "/###/",
                                             "/spr/abc",  "/nck/Jano", "/hra/1:23"};
    std::string spolu;
    for (const auto& s : spravy) spolu += kluce.Zabal(s);
    prijem.Pridaj(spolu, T0);
    std::vector<std::string> hned = VyberVsetko(T0);
    // The last one has no padding and waits until nothing more comes.
    EXPECT_EQ(hned, std::vector<std::string>(spravy.begin(), spravy.end() - 1));
    EXPECT_EQ(VyberVsetko(T0 + USTALENIE), std::vector<std::string>{"/hra/1:23"});
}

TEST_F(Prijem, SplitMessageWaitsForItsRest) {
    const std::string sprava = "/spr/" + std::string(40, 'x'); // 45 bytes: 60 characters, no padding
    const std::string wire = kluce.Zabal(sprava);
    ASSERT_EQ(wire.find('='), std::string::npos);
    for (std::size_t rez : {1u, 6u, 7u, 8u, 9u, 30u, 32u, 59u}) {
        prijem.Pridaj(wire.substr(0, rez), T0);
        EXPECT_TRUE(VyberVsetko(T0 + 20ms).empty()) << rez;
        // Stopped inside a group: never taken for a whole message, however long the rest takes.
        if (rez % 4 != 0) {
            EXPECT_TRUE(VyberVsetko(T0 + 10 * USTALENIE).empty()) << rez;
        }
        prijem.Pridaj(wire.substr(rez), T0 + 30ms);
        EXPECT_TRUE(VyberVsetko(T0 + 40ms).empty()) << rez;
        EXPECT_EQ(VyberVsetko(T0 + 30ms + USTALENIE), std::vector<std::string>{sprava}) << rez;
    }
}

TEST_F(Prijem, RandomStreamsCutAnywhereGiveBackEveryMessage) {
    // Many messages of random lengths (some a full 1000-character chat in four-byte characters),
    // joined and cut into random reads that arrive faster than the settling time.
    nahoda::Nasej(7);
    for (int kolo = 0; kolo < 20; ++kolo) {
        std::vector<std::string> spravy;
        std::string prud;
        for (int i = 0; i < 60; ++i) {
            const std::size_t dlzka =
                nahoda::Random(10) == 0 ? 4000 : static_cast<std::size_t>(nahoda::Random(40));
            spravy.push_back(NahodnaSprava(dlzka));
            prud += kluce.Zabal(spravy.back());
        }
        std::vector<std::string> prijate;
        Cas t = T0;
        for (std::size_t od = 0; od < prud.size();) {
            const std::size_t kus = 1 + static_cast<std::size_t>(nahoda::Random(700));
            prijem.Pridaj(prud.substr(od, kus), t);
            od += kus;
            t += 5ms;
            for (auto& s : VyberVsetko(t)) prijate.push_back(s);
        }
        for (auto& s : VyberVsetko(t + USTALENIE)) prijate.push_back(s);
        ASSERT_EQ(prijate.size(), spravy.size()) << "kolo " << kolo;
        for (std::size_t i = 0; i < spravy.size(); ++i)
            ASSERT_TRUE(prijate[i] == spravy[i])
                << "kolo " << kolo << ", sprava " << i << " z " << spravy.size() << ", dlzka "
                << prijate[i].size() << " namiesto " << spravy[i].size();
        EXPECT_EQ(prijem.Velkost(), 0u);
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
