// The chat window: sending with Enter or the button, line breaks, typing markers and the label.

#include "SietFixture.h"
#include "Zdroje.h"
#include "ui/siet/ChatUnit.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

namespace {
using Riadky = std::vector<std::string>;

QString Vstup() {
    return ChatForm->MemoSprava->toPlainText();
}
} // namespace

TEST_F(SietTest, EnterSendsOnceAndLeavesTheInputEmpty) {
    ChatForm->MemoSprava->setFocus();
    QTest::keyClicks(ChatForm->MemoSprava, QStringLiteral("ahoj"));
    EXPECT_TRUE(Cakaj([&] {
        ObsluzPeera();
        return peer->Pise();
    }));
    EXPECT_EQ(DoZnacky(), Riadky{}) << "typing markers never come out as messages";
    peer->Pise();
    QTest::keyClick(ChatForm->MemoSprava, Qt::Key_Return);
    EXPECT_EQ(OdPeera(), "/spr/ahoj");
    EXPECT_TRUE(Vstup().isEmpty()) << Vstup().toStdString();
    EXPECT_EQ(ChatRiadky().back(), " <Jana>: ahoj");
    // Neither the clearing nor the line break of Enter counted as typing.
    EXPECT_EQ(DoZnacky(), Riadky{});
    EXPECT_FALSE(peer->Pise());
}

TEST_F(SietTest, ShiftOrCtrlEnterPutsALineBreakIntoTheMessage) {
    QTest::keyClicks(ChatForm->MemoSprava, QStringLiteral("a"));
    QTest::keyClick(ChatForm->MemoSprava, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(ChatForm->MemoSprava, QStringLiteral("b"));
    QTest::keyClick(ChatForm->MemoSprava, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClicks(ChatForm->MemoSprava, QStringLiteral("c"));
    EXPECT_EQ(Vstup(), QStringLiteral("a\nb\nc"));
    ChatForm->ButtonOdoslat->click();
    EXPECT_EQ(OdPeera(), "/spr/a\nb\nc");
}

TEST_F(SietTest, EmptyInputSendsNothingAndTheNextChangeSendsNoMarker) {
    QTest::keyClick(ChatForm->MemoSprava, Qt::Key_Return);
    EXPECT_TRUE(Vstup().isEmpty());
    QTest::keyClicks(ChatForm->MemoSprava, QStringLiteral("x"));
    EXPECT_EQ(DoZnacky(), Riadky{});
    EXPECT_FALSE(peer->Pise());
    QTest::keyClicks(ChatForm->MemoSprava, QStringLiteral("y"));
    EXPECT_TRUE(Cakaj([&] {
        ObsluzPeera();
        return peer->Pise();
    }));
}

TEST_F(SietTest, InputTakesAtMostAThousandCharacters) {
    ChatForm->MemoSprava->setPlainText(QString(1005, QLatin1Char('w')));
    EXPECT_EQ(Vstup().size(), 1000);
    ChatForm->ButtonOdoslat->click();
    EXPECT_EQ(OdPeera(), "/spr/" + std::string(1000, 'w'));
}

TEST_F(SietTest, TheLimitCountsCharactersAndCutsOnlyWhatOverflowed) {
    const QString smajlik = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 units, one character
    auto vloz = [](const QString& text) { ChatForm->MemoSprava->insertPlainText(text); };
    auto pise = [&] {
        return Cakaj([&] {
            ObsluzPeera();
            return peer->Pise();
        });
    };
    // A paste that overflows is cut between characters and still counts as typing.
    vloz(smajlik.repeated(1001));
    EXPECT_EQ(Vstup(), smajlik.repeated(1000));
    EXPECT_TRUE(pise()) << "the overflowing paste sent no typing marker";
    ChatForm->ButtonOdoslat->click();
    std::string smajliky;
    for (int i = 0; i < 1000; ++i) smajliky += "\xF0\x9F\x98\x80";
    EXPECT_EQ(OdPeera(), "/spr/" + smajliky);

    // One unit of room left is not half a character.
    ChatForm->MemoSprava->setPlainText(QString(999, QLatin1Char('a')));
    ChatForm->MemoSprava->moveCursor(QTextCursor::End);
    vloz(smajlik + smajlik);
    EXPECT_EQ(Vstup(), QString(999, QLatin1Char('a')) + smajlik);

    // Pasted between two words: both stay, the paste gives way.
    ChatForm->MemoSprava->setPlainText(QStringLiteral("abcdef"));
    QTextCursor kurzor = ChatForm->MemoSprava->textCursor();
    kurzor.setPosition(3);
    ChatForm->MemoSprava->setTextCursor(kurzor);
    vloz(QString(1000, QLatin1Char('x')));
    EXPECT_EQ(Vstup(), QStringLiteral("abc") + QString(994, QLatin1Char('x')) + QStringLiteral("def"));
    EXPECT_EQ(ChatForm->MemoSprava->textCursor().position(), 997);

    // At the limit a typed character changes nothing and sends nothing.
    EXPECT_TRUE(pise());
    EXPECT_EQ(DoZnacky(), Riadky{});
    peer->Pise();
    QTest::keyClicks(ChatForm->MemoSprava, QStringLiteral("z"));
    EXPECT_EQ(Vstup().size(), 1000);
    EXPECT_EQ(DoZnacky(), Riadky{});
    EXPECT_FALSE(peer->Pise());
}

TEST_F(SietTest, TypingLabelShowsForASecondAfterTheLastMarker) {
    EXPECT_TRUE(ChatForm->LabelPise->isHidden());
    peer->OdosliPisem();
    ASSERT_TRUE(Cakaj([] { return ChatForm->LabelPise->isVisible(); }));
    EXPECT_TRUE(ChatForm->Timer1->isActive());
    EXPECT_EQ(ChatForm->Timer1->interval(), 1000);
    ASSERT_TRUE(Cakaj([] { return ChatForm->LabelPise->isHidden(); }, 2500));
    EXPECT_FALSE(ChatForm->Timer1->isActive());

    peer->OdosliPisem();
    ASSERT_TRUE(Cakaj([] { return ChatForm->LabelPise->isVisible(); }));
    // Only the chat line may hide it now, however slowly that line comes on a loaded machine.
    ChatForm->Timer1->setInterval(60000);
    peer->OdosliChat("hotovo");
    ASSERT_TRUE(Cakaj([&] { return !ChatRiadky().empty() && ChatRiadky().back() == " <Peter>: hotovo"; }));
    EXPECT_TRUE(ChatForm->LabelPise->isHidden()) << "a chat message hides it at once";
}

TEST_F(SietTest, AfterTheLinkIsGoneSendingAddsNothing) {
    peer.reset();
    ASSERT_TRUE(Cakaj([] { return TypHry == 0; }));
    const size_t riadkov = ChatRiadky().size();
    ChatForm->MemoSprava->setPlainText(QStringLiteral("halo"));
    ChatForm->ButtonOdoslat->click();
    EXPECT_EQ(ChatRiadky().size(), riadkov);
}

TEST_F(OknaTest, AFloodOfLongChatLinesKeepsTheNewestLinesAndMemoryFlat) {
    // What a flooding peer's long chat lines do to the history, line by line as they arrive. Lines of
    // 4 KB, the longest a peer's own chat input makes; longer ones only make the test slower.
    std::string slova;
    while (slova.size() < 4 * 1024) slova += "záplava ";
    int cislo = 0;
    auto pridaj = [&](int pocet) {
        for (int i = 0; i < pocet; ++i) PridajSpravu(std::to_string(cislo++) + " " + slova, "Peter");
        QCoreApplication::processEvents();
    };
    pridaj(TChatForm::MAX_RIADKOV_HISTORIE + 100);
    const std::size_t plna = PamatVPouziti();
    // Without a bound these would hold another 8 MB or more.
    pridaj(TChatForm::MAX_RIADKOV_HISTORIE / 2);
    const std::size_t potom = PamatVPouziti();
    EXPECT_LT(potom, plna + 2 * 1024 * 1024) << plna << " bytes in use before, " << potom << " after";

    const QTextDocument* historia = ChatForm->MemoHistoria->document();
    ASSERT_EQ(historia->blockCount(), TChatForm::MAX_RIADKOV_HISTORIE);
    const auto zaciatok = [](const QTextBlock& b) { return b.text().section(QLatin1Char(' '), 2, 2); };
    EXPECT_EQ(zaciatok(historia->firstBlock()), QString::number(cislo - TChatForm::MAX_RIADKOV_HISTORIE));
    EXPECT_EQ(zaciatok(historia->lastBlock()), QString::number(cislo - 1));
}

TEST(Chat, TimeStampHasTwoDigitHours) {
    const std::string cas = CasSpravy();
    ASSERT_GE(cas.size(), 8u);
    EXPECT_EQ(cas[2], ':') << cas;
}
