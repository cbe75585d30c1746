// The look of every window: the typeface, texts that fit their controls, controls inside their group
// boxes' frames, the windows' captions and the new-game dialog's geometry.

#include "OknaFixture.h"
#include "ui/NastaveniaHryUnit.h"
#include "ui/NastaveniaUnit.h"
#include "ui/OhreUnit.h"
#include "ui/siet/ChatUnit.h"
#include "ui/siet/PripojitUnit.h"
#include "ui/siet/SietovaHraUnit.h"
#include "ui/siet/VytvoritServerUnit.h"
#include "widgets/Aplikacia.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QWindow>
#include <map>
#include <sstream>

namespace {

std::string S(const QString& text) {
    return text.toStdString();
}

std::string Meno(const QWidget* w) {
    const QString text = w->accessibleName().isEmpty() ? w->objectName() : w->accessibleName();
    return S(QString::fromUtf8(w->metaObject()->className()) + " " + text);
}

// Parts of a compound control (a list's popup, a memo's scroll bars) are the compound's business.
bool JeCastZlozeneho(const QWidget* w, const QWidget* okno) {
    for (const QWidget* p = w->parentWidget(); p && p != okno; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractScrollArea*>(p)) return true;
    return false;
}

// A text that must show whole, and the room the control gives it.
struct Miera {
    QString Text;
    QSize Potrebne;
    QSize Miesto;
};

// QLineEdit keeps two pixels of its own left and right of the text, one above and below.
constexpr int OKRAJ_RIADKA_X = 2, OKRAJ_RIADKA_Y = 1;

// The texts of one control with the room for each, measured in the control's own font and style;
// an edit is also measured with the widest values it must show whole.
std::vector<Miera> Miery(QWidget* w, const std::vector<QString>& vzorky) {
    const QFontMetrics fm = w->fontMetrics();
    QStyle* styl = w->style();
    const auto riadok = [&](const QString& text) { return QSize(fm.horizontalAdvance(text), fm.height()); };
    std::vector<Miera> m;
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        QStyleOptionButton o;
        o.initFrom(b);
        o.text = b->text();
        QRect miesto;
        if (qobject_cast<QCheckBox*>(b))
            miesto = styl->subElementRect(QStyle::SE_CheckBoxContents, &o, b);
        else if (qobject_cast<QRadioButton*>(b))
            miesto = styl->subElementRect(QStyle::SE_RadioButtonContents, &o, b);
        else {
            const int okraj = styl->pixelMetric(QStyle::PM_ButtonMargin, &o, b);
            miesto = styl->subElementRect(QStyle::SE_PushButtonContents, &o, b).adjusted(okraj, 0, -okraj, 0);
        }
        m.push_back({b->text(), riadok(b->text()), miesto.size()});
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        // Lines below the first are a line's spacing apart.
        const QStringList riadky = l->text().split(QLatin1Char('\n'));
        QSize potrebne(0, fm.height() + (riadky.size() - 1) * fm.lineSpacing());
        for (const QString& r : riadky) potrebne.setWidth(qMax(potrebne.width(), fm.horizontalAdvance(r)));
        if (!l->text().isEmpty()) m.push_back({l->text(), potrebne, l->contentsRect().size()});
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        QStyleOptionFrame o;
        o.initFrom(e);
        o.lineWidth = styl->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e);
        const QRect miesto = styl->subElementRect(QStyle::SE_LineEditContents, &o, e)
                                 .adjusted(OKRAJ_RIADKA_X, OKRAJ_RIADKA_Y, -OKRAJ_RIADKA_X, -OKRAJ_RIADKA_Y);
        std::vector<QString> texty = vzorky;
        texty.push_back(e->text());
        for (const QString& t : texty) m.push_back({t, riadok(t), miesto.size()});
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        QStyleOptionComboBox o;
        o.initFrom(c);
        o.frame = c->hasFrame();
        const QRect miesto = styl->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c);
        for (int i = 0; i < c->count(); ++i)
            m.push_back({c->itemText(i), riadok(c->itemText(i)), miesto.size()});
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        // The caption stops before the frame's right edge.
        m.push_back(
            {g->title(), riadok(g->title()), QSize(g->width() - 2 * g->contentsRect().left(), g->height())});
    }
    return m;
}

// Everything wrong with the visible controls of a window: a text wider or taller than its control,
// a control cut by the edge of the area it lies in, a face other than the one expected.
std::vector<std::string> Chyby(QWidget* okno, const QString& pismo,
                               const std::map<const QWidget*, std::vector<QString>>& vzorky) {
    std::vector<std::string> chyby;
    for (QWidget* w : okno->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(okno) || JeCastZlozeneho(w, okno)) continue;
        const auto najdene = vzorky.find(w);
        const std::vector<Miera> miery =
            Miery(w, najdene == vzorky.end() ? std::vector<QString>{} : najdene->second);
        if (miery.empty()) continue;
        std::ostringstream o;
        for (const Miera& m : miery)
            if (m.Potrebne.width() > m.Miesto.width() || m.Potrebne.height() > m.Miesto.height())
                o << " \"" << S(m.Text) << "\" needs " << m.Potrebne.width() << "x" << m.Potrebne.height()
                  << ", has " << m.Miesto.width() << "x" << m.Miesto.height() << ";";
        // The area a control lies in: its group box's inside or the window's client area.
        QWidget* rodic = w->parentWidget();
        const QRect oblast = rodic->rect();
        if (oblast.intersects(w->geometry()) && !oblast.contains(w->geometry()))
            o << " cut by the edge of its area;";
        if (QFontInfo(w->font()).family() != pismo)
            o << " set in " << S(QFontInfo(w->font()).family()) << ";";
        if (!o.str().empty()) chyby.push_back(S(okno->windowTitle()) + ": " + Meno(w) + o.str());
    }
    return chyby;
}

// Tahoma loaded from its package's folder, or missing, in which case the narrow face stands in.
class Vzhlad : public OknaTest, public ::testing::WithParamInterface<bool> {
  protected:
    bool Nahradne() const { return GetParam(); }
    void PripravPriecinok() override {
        if (!Nahradne()) {
            ASSERT_TRUE(QFontDatabase::hasFamily(QStringLiteral("Tahoma"))) << "fonts-wine is installed";
            return;
        }
        QFontDatabase::removeAllApplicationFonts();
        PripravAplikaciu(QStringLiteral("/niet"));
        if (QFontDatabase::hasFamily(QStringLiteral("Tahoma")))
            GTEST_SKIP() << "this system has a Tahoma of its own";
    }
    void TearDown() override {
        OknaTest::TearDown();
        if (Nahradne()) PripravAplikaciu();
    }
    QString Pismo() const {
        return Nahradne() ? QStringLiteral("DejaVu Sans Condensed") : QStringLiteral("Tahoma");
    }
};

TEST_P(Vzhlad, EveryTextFitsItsControlInEveryWindow) {
    const std::map<const QWidget*, std::vector<QString>> vzorky{
        {VytvoritServerForm->EditPort, {"65535"}},   {PripojitForm->EditPort, {"65535"}},
        {PripojitForm->EditIp, {"255.255.255.255"}}, {NastaveniaForm->EditCervena, {"255"}},
        {NastaveniaForm->EditZelena, {"255"}},       {NastaveniaForm->EditModra, {"255"}},
    };
    const auto over = [&](QWidget* okno) {
        okno->show();
        EXPECT_EQ(Chyby(okno, Pismo(), vzorky), std::vector<std::string>{}) << S(okno->windowTitle());
    };
    // The main window in the menu, and in a game of two players with its three labels.
    over(MainForm);
    ZacniHru(2, TVelkost::Stredna, true);
    ASSERT_TRUE(MainForm->LabelTah->isVisible());
    over(MainForm);
    for (QWidget* okno :
         std::initializer_list<QWidget*>{NastaveniaHryForm, NastaveniaForm, SietovaHraForm,
                                         VytvoritServerForm, PripojitForm, ChatForm, OhreForm})
        over(okno);
    // The connect dialog while connecting, with its message below the group.
    PripojitForm->setFixedHeight(TPripojitForm::VYSKA_PRIPAJANIE);
    over(PripojitForm);
    ChatForm->LabelPise->show();
    over(ChatForm);
}

TEST_P(Vzhlad, TextsAreSetInTheSizesOfTheirWindows) {
    const auto px = [](int tahoma) { return PismoTahoma(tahoma, false).pixelSize(); };
    for (QLabel* l : {MainForm->LabelTah, MainForm->LabelBodyX, MainForm->LabelBodyO}) {
        EXPECT_EQ(l->font().pixelSize(), px(15));
        EXPECT_TRUE(l->font().bold());
    }
    EXPECT_EQ(OhreForm->LabelNazov->font().pixelSize(), px(30));
    for (QWidget* okno : std::initializer_list<QWidget*>{NastaveniaHryForm, NastaveniaForm, SietovaHraForm,
                                                         VytvoritServerForm, PripojitForm, ChatForm})
        for (QWidget* w : okno->findChildren<QWidget*>()) {
            if (JeCastZlozeneho(w, okno)) continue;
            EXPECT_EQ(w->font().pixelSize(), px(11)) << S(okno->windowTitle()) << " " << Meno(w);
            EXPECT_EQ(w->font().bold(), qobject_cast<QGroupBox*>(w) != nullptr)
                << S(okno->windowTitle()) << " " << Meno(w);
        }
    EXPECT_EQ(QApplication::font().pixelSize(), px(11)) << "message boxes and the chat";
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), Pismo());
}

INSTANTIATE_TEST_SUITE_P(Pisma, Vzhlad, ::testing::Values(false, true),
                         [](const auto& i) { return std::string(i.param ? "Nahradne" : "Tahoma"); });

// Positions inside a group box count from the inside of its frame, below its caption, so neither
// the frame nor the caption ever runs through a control.
TEST_F(OknaTest, ControlsOfAGroupLieInsideItsFrameAtTheirPositions) {
    for (QWidget* okno : std::initializer_list<QWidget*>{NastaveniaHryForm, NastaveniaForm, SietovaHraForm,
                                                         VytvoritServerForm, PripojitForm}) {
        okno->show();
        const auto skupiny = okno->findChildren<QGroupBox*>();
        ASSERT_FALSE(skupiny.isEmpty()) << S(okno->windowTitle());
        for (QGroupBox* g : skupiny) {
            const QRect vnutro = g->contentsRect();
            EXPECT_GE(vnutro.top(), g->fontMetrics().height()) << S(g->title()) << ": below the caption";
            EXPECT_GT(vnutro.left(), 0) << S(g->title());
            int ovladace = 0;
            for (QWidget* w : g->findChildren<QWidget*>()) {
                if (w->parentWidget() == g || JeCastZlozeneho(w, okno)) continue;
                ++ovladace;
                EXPECT_EQ(w->parentWidget()->geometry(), vnutro) << S(g->title()) << " " << Meno(w);
                EXPECT_TRUE(vnutro.contains(QRect(w->mapTo(g, QPoint(0, 0)), w->size())))
                    << S(g->title()) << " " << Meno(w);
            }
            EXPECT_GT(ovladace, 1) << S(g->title());
        }
    }
}

TEST_F(OknaTest, NewGameDialogHasItsDesignedGeometry) {
    TNastaveniaHryForm& f = *NastaveniaHryForm;
    f.show();
    EXPECT_EQ(f.size(), QSize(222, 170));
    EXPECT_EQ(f.GroupBoxNastavenia->geometry(), QRect(8, 8, 208, 120));
    EXPECT_EQ(f.GroupBoxNastavenia->title(), QString::fromUtf8(" Nastavenia hry "));
    EXPECT_EQ(f.CheckBoxTypHry->geometry(), QRect(22, 16, 169, 17));
    EXPECT_EQ(f.LabelVelkost->geometry(), QRect(22, 48, 108, 13));
    EXPECT_EQ(f.ComboBoxVelkost->geometry(), QRect(22, 64, 144, 21));
    EXPECT_EQ(f.ButtonSpustit->geometry(), QRect(72, 136, 75, 25));
    EXPECT_EQ(f.ComboBoxVelkost->view()->sizeHintForRow(0), 13) << "item height";
    f.ComboBoxVelkost->showPopup();
    for (int i = 0; i < f.ComboBoxVelkost->count(); ++i)
        EXPECT_EQ(f.ComboBoxVelkost->view()->visualRect(f.ComboBoxVelkost->model()->index(i, 0)).height(),
                  13);
    f.ComboBoxVelkost->hidePopup();
}

// The captions as the windows hold them, which screen readers report; the title bars as a window
// manager reads them are checked on an X server (tests/x11).
TEST_F(OknaTest, EveryWindowHasItsCaptionAndTheApplicationItsName) {
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("Trelun"));
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Trelun"));
    struct Okno {
        QWidget* W;
        const char* Nadpis;
    };
    for (const Okno& o : {Okno{MainForm, "Trelun"}, Okno{NastaveniaForm, "Nastavenia"},
                          Okno{NastaveniaHryForm, "Nastavenia hry"}, Okno{ChatForm, "Chat"},
                          Okno{SietovaHraForm, "Sieťová hra"}, Okno{VytvoritServerForm, "Vytvoriť server"},
                          Okno{PripojitForm, "Pripojiť sa"}, Okno{OhreForm, "O hre"}}) {
        o.W->show();
        EXPECT_EQ(o.W->windowTitle(), QString::fromUtf8(o.Nadpis));
        ASSERT_NE(o.W->windowHandle(), nullptr);
        EXPECT_EQ(o.W->windowHandle()->title(), QString::fromUtf8(o.Nadpis));
    }
}

} // namespace
