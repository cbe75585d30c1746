#include "ui/Ovladanie.h"

#include "base/Konstanty.h"
#include "ui/MainUnit.h"
#include "ui/PomocHracovi.h"
#include "widgets/TImage.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <algorithm>
#include <functional>
#include <vector>

namespace ovladanie {
namespace {

// One entry of the context menu, with its shortcut: the take-back, the hint or a picture button.
// An entry that is present but does not apply now is shown disabled.
struct TPolozka {
    QString Text;
    QKeySequence Klaves;
    std::function<bool()> Pritomna;
    std::function<bool()> Plati;
    std::function<void()> Urob;
};

class TOvladanie : public QObject {
  public:
    explicit TOvladanie(TMainForm* okno);
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

    void ObnovKurzor();
    bool HraBezi() const { return TypHry != 0 && Hra && (Hra->HraSa || Hra->ModHry); }
    bool KlavesPlochy(const QKeyEvent& k);
    void UkazPonuku(const QPoint& globalne);
    QPoint StredKurzora() const;

    TMainForm* Okno;
    TImage* Plocha;
    // The picture buttons in reading order: the top row, then the bottom row, each from the left.
    std::vector<TImage*> Tlacidla;
    std::vector<TPolozka> Polozky;
    QMenu* Ponuka;
    POINT Kurzor;
    // The mouse was used on the window since the last key: the cursor stays out of its way.
    bool MysPouzita = false;
};

QPointer<TOvladanie> ovladanie;

TOvladanie::TOvladanie(TMainForm* okno) : QObject(okno), Okno(okno), Plocha(okno->ImagePlocha) {
    for (TImage* i : okno->findChildren<TImage*>(Qt::FindDirectChildrenOnly))
        if (i->property("tlacidlo").toBool()) Tlacidla.push_back(i);
    std::stable_sort(Tlacidla.begin(), Tlacidla.end(), [](const TImage* a, const TImage* b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });

    Plocha->setFocusPolicy(Qt::NoFocus);
    Plocha->installEventFilter(this);
    QWidget* predosly = Plocha;
    for (TImage* i : Tlacidla) {
        i->setFocusPolicy(Qt::TabFocus);
        i->installEventFilter(this);
        QWidget::setTabOrder(predosly, i);
        predosly = i;
    }

    Polozky.push_back({QString::fromUtf8(VRATIT_TAH), QKeySequence(QString::fromLatin1(KLAVES_VRATIT)),
                       [] { return TypHry != 3; }, MozeVratitTah, VratTahHraca});
    Polozky.push_back({QString::fromUtf8(PORADIT_TAH), QKeySequence(QString::fromLatin1(KLAVES_PORADIT)),
                       [] { return true; }, [] { return Rada().has_value(); }, PoradTahHraca});
    for (TImage* i : Tlacidla) {
        auto viditelne = [i] { return i->isVisible(); };
        Polozky.push_back({i->accessibleName(), QKeySequence(i->property("klaves").toString()), viditelne,
                           viditelne, [i] { emit i->Click(); }});
    }
    // The shortcuts work anywhere in the window, whether the menu has been opened or not.
    for (const TPolozka& p : Polozky) {
        QAction* a = new QAction(p.Text, okno);
        a->setShortcut(p.Klaves);
        connect(a, &QAction::triggered, this, [p] {
            if (p.Pritomna() && p.Plati()) p.Urob();
        });
        okno->addAction(a);
    }
    Ponuka = new QMenu(okno);
}

QPoint TOvladanie::StredKurzora() const {
    return Plocha->mapToGlobal(OblastPolicka(Kurzor).center());
}

void TOvladanie::ObnovKurzor() {
    const int32_t stlpcov = Hra ? Hra->PocetStlpcov() : 0;
    const int32_t riadkov = Hra ? Hra->PocetRiadkov() : 0;
    // The window's own focus, whether or not the desktop has activated the window again since a
    // dialog closed: keys reach the board either way.
    const bool vidno =
        Okno->focusWidget() == Plocha && !MysPouzita && HraBezi() && stlpcov > 0 && riadkov > 0;
    if (!vidno) {
        Plocha->NastavZnacku(ZNACKA_KURZOR, std::nullopt);
        return;
    }
    Kurzor.X = std::clamp(Kurzor.X, 0, stlpcov - 1);
    Kurzor.Y = std::clamp(Kurzor.Y, 0, riadkov - 1);
    TImage::TZnacka znacka;
    znacka.Oblast = OblastPolicka(Kurzor);
    znacka.Farba = QColor(20, 20, 20);
    Plocha->NastavZnacku(ZNACKA_KURZOR, znacka);
}

bool TOvladanie::KlavesPlochy(const QKeyEvent& k) {
    if (!HraBezi()) return false;
    const Qt::KeyboardModifiers modifikatory = k.modifiers() & ~Qt::KeypadModifier;
    if (k.key() == Qt::Key_Menu || (k.key() == Qt::Key_F10 && modifikatory == Qt::ShiftModifier)) {
        UkazPonuku(StredKurzora());
        return true;
    }
    if (modifikatory != Qt::NoModifier) return false;
    POINT novy = Kurzor;
    bool hrat = false;
    switch (k.key()) {
    case Qt::Key_Left:
        --novy.X;
        break;
    case Qt::Key_Right:
        ++novy.X;
        break;
    case Qt::Key_Up:
        --novy.Y;
        break;
    case Qt::Key_Down:
        ++novy.Y;
        break;
    case Qt::Key_Home:
        novy.X = 0;
        break;
    case Qt::Key_End:
        novy.X = Hra->PocetStlpcov() - 1;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // A held key would play again wherever the cursor stands.
        if (k.isAutoRepeat()) return true;
        hrat = true;
        break;
    default:
        return false;
    }
    // After the mouse, the first key only shows where the cursor stands: nothing is played on a cell
    // the player has not seen.
    if (MysPouzita) {
        MysPouzita = false;
        ObnovKurzor();
        return true;
    }
    // Stops at the edges.
    novy.X = std::clamp(novy.X, 0, Hra->PocetStlpcov() - 1);
    novy.Y = std::clamp(novy.Y, 0, Hra->PocetRiadkov() - 1);
    Kurzor = novy;
    ObnovKurzor();
    if (hrat)
        Okno->ImagePlochaMouseDown(Kurzor.X * VELKOST_STVORCA + VELKOST_STVORCA / 2,
                                   Kurzor.Y * VELKOST_STVORCA + VELKOST_STVORCA / 2);
    return true;
}

void TOvladanie::UkazPonuku(const QPoint& globalne) {
    if (Ponuka->isVisible()) return;
    Ponuka->clear();
    for (size_t n = 0; n < Polozky.size(); ++n) {
        const TPolozka& p = Polozky[n];
        // The board's own entries first, then the buttons.
        if (n == 2) Ponuka->addSeparator();
        if (!p.Pritomna()) continue;
        QAction* a = Ponuka->addAction(p.Text);
        a->setShortcut(p.Klaves);
        a->setShortcutVisibleInContextMenu(true);
        a->setEnabled(p.Plati());
        const std::function<void()> urob = p.Urob;
        connect(a, &QAction::triggered, this, [urob] { urob(); });
    }
    Ponuka->popup(globalne);
}

bool TOvladanie::eventFilter(QObject* objekt, QEvent* udalost) {
    TImage* tlacidlo = objekt == Plocha ? nullptr : static_cast<TImage*>(objekt);
    switch (udalost->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
        if (!MysPouzita) {
            MysPouzita = true;
            ObnovKurzor();
        }
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        if (!tlacidlo) {
            const Qt::FocusReason dovod = static_cast<QFocusEvent*>(udalost)->reason();
            if (dovod == Qt::TabFocusReason || dovod == Qt::BacktabFocusReason) MysPouzita = false;
            ObnovKurzor();
        } else if (udalost->type() == QEvent::FocusIn) {
            TImage::TZnacka ram;
            ram.Oblast = tlacidlo->rect();
            ram.Farba = Qt::black;
            ram.Hrubka = 1;
            ram.Ciara = Qt::DotLine;
            tlacidlo->NastavZnacku(ZNACKA_FOKUS, ram);
        } else {
            tlacidlo->NastavZnacku(ZNACKA_FOKUS, std::nullopt);
        }
        break;
    case QEvent::KeyPress: {
        const QKeyEvent& k = *static_cast<QKeyEvent*>(udalost);
        if (!tlacidlo) return KlavesPlochy(k);
        const bool stlac = k.key() == Qt::Key_Space || k.key() == Qt::Key_Return || k.key() == Qt::Key_Enter;
        if (!stlac || (k.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        if (!k.isAutoRepeat() && tlacidlo->isVisible()) emit tlacidlo->Click();
        return true;
    }
    case QEvent::ContextMenu:
        if (tlacidlo) return false;
        {
            const auto& m = *static_cast<QContextMenuEvent*>(udalost);
            UkazPonuku(m.reason() == QContextMenuEvent::Keyboard ? StredKurzora() : m.globalPos());
        }
        return true;
    default:
        break;
    }
    return false;
}

} // namespace

void Instaluj(TMainForm* okno) {
    ovladanie = new TOvladanie(okno);
}

void Odinstaluj() {
    delete ovladanie.data();
}

void ZacniHru() {
    if (!ovladanie) return;
    TImage* plocha = ovladanie->Plocha;
    plocha->setFocusPolicy(Qt::StrongFocus);
    ovladanie->Kurzor = {Hra->PocetStlpcov() / 2, Hra->PocetRiadkov() / 2};
    plocha->setFocus(Qt::OtherFocusReason);
    ovladanie->ObnovKurzor();
}

void SkonciHru() {
    if (!ovladanie) return;
    TImage* plocha = ovladanie->Plocha;
    plocha->setFocusPolicy(Qt::NoFocus);
    if (ovladanie->Okno->focusWidget() == plocha) plocha->clearFocus();
    ovladanie->ObnovKurzor();
}

std::optional<POINT> Kurzor() {
    if (!ovladanie) return std::nullopt;
    const auto znacka = ovladanie->Plocha->Znacka(ZNACKA_KURZOR);
    if (!znacka) return std::nullopt;
    return ovladanie->Kurzor;
}

} // namespace ovladanie
