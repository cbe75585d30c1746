#include "widgets/Aplikacia.h"

#include "base/Konstanty.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QProxyStyle>
#include <QStyleFactory>
#include <optional>

namespace {

const char* const TAHOMA = "Tahoma";
const char* const SUBORY_TAHOMY[] = {"tahoma.ttf", "tahomabd.ttf"};

// The controls have fixed sizes, made for check boxes whose text starts 17 pixels from their left
// edge. Fusion is used whatever the desktop's style, so that they look and fit alike everywhere; its
// 14-pixel box with a 3-pixel gap puts the text there.
constexpr int MEDZERA_ZA_POLICKOM = 3;

class TStyl : public QProxyStyle {
  public:
    TStyl() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    int pixelMetric(PixelMetric metrika, const QStyleOption* volba, const QWidget* ovladac) const override {
        if (metrika == PM_CheckBoxLabelSpacing || metrika == PM_RadioButtonLabelSpacing)
            return MEDZERA_ZA_POLICKOM;
        return QProxyStyle::pixelMetric(metrika, volba, ovladac);
    }
};

// Whether Tahoma is there. Each question to the font database runs fontconfig's whole substitution
// again, millions of instructions, and every control with text needs the answer (asked each time, it
// was a third of the start-up): so it is known once per change of the fonts loaded here.
std::optional<bool> TahomaJe;

bool MameTahomu() {
    if (!TahomaJe) TahomaJe = QFontDatabase::hasFamily(QString::fromUtf8(TAHOMA));
    return *TahomaJe;
}

} // namespace

bool NacitajPisma(const QString& priecinok) {
    bool vsetky = true, tahoma = false;
    for (const char* subor : SUBORY_TAHOMY) {
        const int id = QFontDatabase::addApplicationFont(QDir(priecinok).filePath(QString::fromUtf8(subor)));
        vsetky = vsetky && id >= 0;
        tahoma = tahoma || (id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(QString::fromUtf8(TAHOMA)));
    }
    // A face loaded here answers at once; without one only fontconfig knows of a Tahoma of the system.
    TahomaJe = tahoma ? std::optional(true) : std::nullopt;
    return vsetky;
}

QFont PismoTahoma(int pixely, bool tucne) {
    QFont pismo;
    if (MameTahomu()) {
        pismo.setFamilies({QString::fromUtf8(TAHOMA)});
        pismo.setPixelSize(pixely);
    } else {
        // DejaVu Sans Condensed, the nearest to Tahoma, sets a text about a tenth wider.
        pismo.setFamilies({QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Liberation Sans Narrow"),
                           QStringLiteral("DejaVu Sans")});
        pismo.setPixelSize(qMax(1, pixely * 10 / 11));
    }
    pismo.setStyleHint(QFont::SansSerif);
    pismo.setWeight(tucne ? QFont::Bold : QFont::Normal);
    return pismo;
}

void PripravAplikaciu(const QString& priecinokPisiem) {
    // The name stands in for the display name wherever Qt asks for one. A display name of its own
    // would be put after every other window's caption in the title bar ("Chat — Trelun").
    QApplication::setApplicationName(QString::fromUtf8(NAZOV_HRY));
    // Lets the desktop match the windows with the installed desktop entry and its icon.
    QApplication::setDesktopFileName(QStringLiteral("sk.trelun.Trelun"));
    QApplication::setStyle(new TStyl);
    NacitajPisma(priecinokPisiem);
    QApplication::setFont(PismoTahoma(11, false));
}
