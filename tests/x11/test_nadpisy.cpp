// Every title bar reads exactly the window's caption: the title as the X server holds it for the
// window manager (_NET_WM_NAME, and WM_NAME for one without EWMH), read by xprop as a window manager
// would read it, not only what the window says its title is.

#include "OknaFixture.h"
#include "base/Hlasky.h"
#include "ui/NastaveniaHryUnit.h"
#include "ui/NastaveniaUnit.h"
#include "ui/OhreUnit.h"
#include "ui/QtHlasky.h"
#include "ui/siet/ChatUnit.h"
#include "ui/siet/PripojitUnit.h"
#include "ui/siet/SietovaHraUnit.h"
#include "ui/siet/VytvoritServerUnit.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

// One property of a window as the X server has it; empty while it has none.
QString Vlastnost(WId okno, const char* nazov) {
    QProcess xprop;
    QProcessEnvironment prostredie = QProcessEnvironment::systemEnvironment();
    prostredie.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    xprop.setProcessEnvironment(prostredie);
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(okno),
                                          QStringLiteral("-notype"), QString::fromLatin1(nazov)});
    if (!xprop.waitForFinished(10000) || xprop.exitCode() != 0) return {};
    // name = "text"
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^[^=]*= \"(.*)\"\\s*$"))
                                          .match(QString::fromUtf8(xprop.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1) : QString();
}

// The window's title as a window manager reads it, once the X server has it.
std::string Nadpis(QWidget* okno, const char* nazov) {
    okno->show();
    QString nadpis;
    const bool prisiel = QTest::qWaitFor(
        [&] {
            nadpis = Vlastnost(okno->winId(), nazov);
            return !nadpis.isEmpty();
        },
        10000);
    EXPECT_TRUE(prisiel) << okno->windowTitle().toStdString() << " has no " << nazov;
    return nadpis.toStdString();
}

} // namespace

TEST_F(OknaTest, EveryTitleBarReadsExactlyTheCaption) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "needs an X server (na_xvfb.sh)";
    struct Okno {
        QWidget* W;
        const char* Nadpis;
    };
    std::vector<Okno> okna{{MainForm, "Trelun"},
                           {NastaveniaForm, "Nastavenia"},
                           {NastaveniaHryForm, "Nastavenia hry"},
                           {ChatForm, "Chat"},
                           {SietovaHraForm, "Sieťová hra"},
                           {VytvoritServerForm, "Vytvoriť server"},
                           {PripojitForm, "Pripojiť sa"},
                           {OhreForm, "O hre"}};
    // The boxes as the windows show them, each kind.
    std::vector<std::unique_ptr<QMessageBox>> boxy;
    for (const hlasky::Druh druh : {hlasky::Druh::Otazka, hlasky::Druh::CudziaOtazka,
                                    hlasky::Druh::Informacia, hlasky::Druh::Varovanie, hlasky::Druh::Chyba}) {
        boxy.push_back(hlasky::VytvorOkno(druh, "Text"));
        okna.push_back({boxy.back().get(), "Trelun"});
    }
    for (const Okno& o : okna) {
        for (const char* vlastnost : {"_NET_WM_NAME", "WM_NAME"})
            EXPECT_EQ(Nadpis(o.W, vlastnost), o.Nadpis) << vlastnost;
        o.W->hide();
    }
}
