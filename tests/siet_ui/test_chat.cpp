// The chat window: sending with Enter or the button, line breaks, typing markers and the label.

#include "SietFixture.h"
#include "ui/siet/ChatUnit.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTimer>

namespace {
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
    EXPECT_EQ(prijate.size(), precitane) << "typing markers never come out as messages";
    Cakaj([] { return false; }, 300);
    ObsluzPeera();
    peer->Pise();
    QTest::keyClick(ChatForm->MemoSprava, Qt::Key_Return);
    EXPECT_EQ(OdPeera(), "/spr/ahoj");
    EXPECT_TRUE(Vstup().isEmpty()) << Vstup().toStdString();
    EXPECT_EQ(ChatRiadky().back(), " <Jana>: ahoj");
    // Neither the clearing nor the line break of Enter counted as typing.
    Cakaj([] { return false; }, 300);
    ObsluzPeera();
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
    Cakaj([] { return false; }, 300);
    ObsluzPeera();
    EXPECT_FALSE(peer->Pise());
    EXPECT_EQ(prijate.size(), precitane);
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
    QTest::keyClicks(ChatForm->MemoSprava, QStringLiteral("z"));
    EXPECT_EQ(Vstup().size(), 1000);
    Cakaj([] { return false; }, 300);
    ObsluzPeera();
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
    peer->OdosliChat("hotovo");
    ASSERT_TRUE(Cakaj([] { return ChatForm->LabelPise->isHidden(); }, 800))
        << "a chat message hides it at once";
    EXPECT_EQ(ChatRiadky().back(), " <Peter>: hotovo");
}

TEST_F(SietTest, AfterTheLinkIsGoneSendingAddsNothing) {
    peer.reset();
    ASSERT_TRUE(Cakaj([] { return TypHry == 0; }));
    const size_t riadkov = ChatRiadky().size();
    ChatForm->MemoSprava->setPlainText(QStringLiteral("halo"));
    ChatForm->ButtonOdoslat->click();
    EXPECT_EQ(ChatRiadky().size(), riadkov);
}

TEST(Chat, TimeStampHasTwoDigitHours) {
    const std::string cas = CasSpravy();
    ASSERT_GE(cas.size(), 8u);
    EXPECT_EQ(cas[2], ':') << cas;
}
