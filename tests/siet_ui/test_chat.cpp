// The chat window: sending with Enter or the button, line breaks, typing markers and the label.

#include "SietFixture.h"
#include "ui/siet/ChatUnit.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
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
