#include "ui/Ovladanie.h"

#include "base/Konstanty.h"
#include "ui/MainUnit.h"
#include "ui/PomocHracovi.h"
#include "ui/Prehravanie.h"
#include "widgets/TImage.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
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

class TOvladanie : public QObject {
  public:
    explicit TOvladanie(TMainForm* okno);
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

    // The cursor on the board and the frame of a focused button, shown while the keyboard is in use.
    void ObnovZnacky();
    // A replayed board is not the game's: the cursor and its keys rest while it is shown.
    bool HraBezi() const {
        return TypHry != 0 && Hra && (Hra->HraSa || Hra->ModHry) && !prehravanie::Aktivne();
    }
    // A key the board's cursor takes, which then is no shortcut (replay steps with the same keys).
    bool KlavesKurzora(const QKeyEvent& k) const;
    bool KlavesPlochy(const QKeyEvent& k);
    void UkazPonuku(const QPoint& globalne);
    // Every entry acts through here, from its shortcut or from the menu.
    static void Vykonaj(const TPolozka& p);
    QPoint StredKurzora() const;
    // Its shortcut, whether the menu has been opened or not.
    void PridajKlaves(const TPolozka& p);

    TMainForm* Okno;
    TImage* Plocha;
    // The picture buttons in reading order: the top row, then the bottom row, each from the left.
    std::vector<TImage*> Tlacidla;
    // The board's own entries, the features' entries, then the picture buttons'; a separator stands
    // between the groups.
    std::vector<TPolozka> Polozky;
    size_t KoniecVlastnych = 0;
    size_t KoniecDoplnkov = 0;
    // Made when first opened: the first picture does not wait for it.
    QMenu* Ponuka = nullptr;
    POINT Kurzor;
    // The mouse was used on the window since the last key (or no key yet): the cursor and the focus
    // frame stay out of its way.
    bool MysPouzita = true;
};

QPointer<TOvladanie> ovladanie;

TOvladanie::TOvladanie(TMainForm* okno) : QObject(okno), Okno(okno), Plocha(okno->ImagePlocha) {
    for (TImage* i : okno->findChildren<TImage*>(Qt::FindDirectChildrenOnly))
        if (i->property("tlacidlo").toBool()) Tlacidla.push_back(i);
    std::stable_sort(Tlacidla.begin(), Tlacidla.end(), [](const TImage* a, const TImage* b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });

    Plocha->setFocusPolicy(Qt::NoFocus);
    // The window itself sees the keys that no control takes, Tab among them when nothing has focus.
    okno->installEventFilter(this);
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
                       [] { return true; }, MozePoradit, PoradTahHraca});
    KoniecVlastnych = KoniecDoplnkov = Polozky.size();
    for (TImage* i : Tlacidla) {
        auto viditelne = [i] { return i->isVisible(); };
        Polozky.push_back({i->accessibleName(), QKeySequence(i->property("klaves").toString()), viditelne,
                           viditelne, [i] { emit i->Click(); }});
    }
    for (const TPolozka& p : Polozky) PridajKlaves(p);
}

void TOvladanie::PridajKlaves(const TPolozka& p) {
    if (p.Klaves.isEmpty()) return;
    // The shortcuts work anywhere in the window.
    QAction* a = new QAction(p.Text, Okno);
    a->setShortcuts(p.DalsiKlaves.isEmpty() ? QList<QKeySequence>{p.Klaves}
                                            : QList<QKeySequence>{p.Klaves, p.DalsiKlaves});
    connect(a, &QAction::triggered, this, [p] { Vykonaj(p); });
    Okno->addAction(a);
}

void TOvladanie::Vykonaj(const TPolozka& p) {
    // Behind a modal dialog or box nothing of the main window may act, whatever brings the entry
    // here: the game being set up, or the question being answered, would be overtaken.
    if (QApplication::activeModalWidget()) return;
    // The menu was filled when it opened; a receive step may have changed the game since.
    if (p.Pritomna() && p.Plati()) p.Urob();
}

QPoint TOvladanie::StredKurzora() const {
    return Plocha->mapToGlobal(OblastPolicka(Kurzor).center());
}

void TOvladanie::ObnovZnacky() {
    QWidget* fokus = Okno->focusWidget();
    for (TImage* i : Tlacidla) {
        std::optional<TImage::TZnacka> ram;
        if (i == fokus && !MysPouzita) {
            ram.emplace();
            ram->Oblast = i->rect();
            ram->Farba = Qt::black;
            ram->Hrubka = 1;
            ram->Ciara = Qt::DotLine;
        }
        i->NastavZnacku(ZNACKA_FOKUS, ram);
    }

    const int32_t stlpcov = Hra ? Hra->PocetStlpcov() : 0;
    const int32_t riadkov = Hra ? Hra->PocetRiadkov() : 0;
    // The window's own focus, whether or not the desktop has activated the window again since a
    // dialog closed: keys reach the board either way.
    const bool vidno = fokus == Plocha && !MysPouzita && HraBezi() && stlpcov > 0 && riadkov > 0;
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

bool TOvladanie::KlavesKurzora(const QKeyEvent& k) const {
    if (!HraBezi() || (k.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    switch (k.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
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
        ObnovZnacky();
        return true;
    }
    // Stops at the edges.
    novy.X = std::clamp(novy.X, 0, Hra->PocetStlpcov() - 1);
    novy.Y = std::clamp(novy.Y, 0, Hra->PocetRiadkov() - 1);
    Kurzor = novy;
    ObnovZnacky();
    if (hrat)
        Okno->ImagePlochaMouseDown(Kurzor.X * VELKOST_STVORCA + VELKOST_STVORCA / 2,
                                   Kurzor.Y * VELKOST_STVORCA + VELKOST_STVORCA / 2);
    return true;
}

void TOvladanie::UkazPonuku(const QPoint& globalne) {
    if (!Ponuka) Ponuka = new QMenu(Okno);
    if (Ponuka->isVisible()) return;
    Ponuka->clear();
    // Submenus and radio groups of the last showing go with the menu's entries.
    for (QObject* o : Ponuka->children())
        if (qobject_cast<QMenu*>(o) || qobject_cast<QActionGroup*>(o)) o->deleteLater();
    std::vector<std::pair<QString, QMenu*>> podponuky;
    for (size_t n = 0; n < Polozky.size(); ++n) {
        const TPolozka& p = Polozky[n];
        if ((n == KoniecVlastnych || n == KoniecDoplnkov) && !Ponuka->isEmpty()) Ponuka->addSeparator();
        if (!p.Pritomna()) continue;
        QMenu* kam = Ponuka;
        if (!p.Podponuka.isEmpty()) {
            auto i = std::find_if(podponuky.begin(), podponuky.end(),
                                  [&](const auto& pp) { return pp.first == p.Podponuka; });
            if (i == podponuky.end()) {
                QMenu* nova = Ponuka->addMenu(p.Podponuka);
                podponuky.emplace_back(p.Podponuka, nova);
                i = std::prev(podponuky.end());
            }
            kam = i->second;
        }
        QAction* a = kam->addAction(p.Text);
        a->setShortcut(p.Klaves);
        a->setShortcutVisibleInContextMenu(true);
        a->setEnabled(p.Plati());
        if (p.Zaskrtnuta) {
            a->setCheckable(true);
            a->setChecked(p.Zaskrtnuta());
            if (p.Volba) {
                QActionGroup* skupina = kam->findChild<QActionGroup*>(QString(), Qt::FindDirectChildrenOnly);
                if (!skupina) skupina = new QActionGroup(kam);
                a->setActionGroup(skupina);
            }
        }
        connect(a, &QAction::triggered, this, [p] { Vykonaj(p); });
    }
    Ponuka->popup(globalne);
}

bool TOvladanie::eventFilter(QObject* objekt, QEvent* udalost) {
    switch (udalost->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
        if (!MysPouzita) {
            MysPouzita = true;
            ObnovZnacky();
        }
        return false;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        ObnovZnacky();
        return false;
    case QEvent::ShortcutOverride:
        // Accepted, the key goes to the board rather than to a shortcut of the same key.
        if (objekt == Plocha && KlavesKurzora(*static_cast<QKeyEvent*>(udalost))) {
            udalost->accept();
            return true;
        }
        return false;
    case QEvent::KeyPress: {
        const QKeyEvent& k = *static_cast<QKeyEvent*>(udalost);
        const bool tab = k.key() == Qt::Key_Tab || k.key() == Qt::Key_Backtab;
        if (objekt == Plocha && !tab) return KlavesPlochy(k);
        if (MysPouzita) {
            MysPouzita = false;
            ObnovZnacky();
            // After the mouse, the first Tab only shows where the focus stands, as the first key on
            // the board does; Tab goes on from there.
            if (tab && objekt != Okno) return true;
        }
        if (objekt == Plocha || objekt == Okno || tab) return false;
        TImage* tlacidlo = static_cast<TImage*>(objekt);
        const bool stlac = k.key() == Qt::Key_Space || k.key() == Qt::Key_Return || k.key() == Qt::Key_Enter;
        if (!stlac || (k.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        if (!k.isAutoRepeat() && tlacidlo->isVisible()) emit tlacidlo->Click();
        return true;
    }
    case QEvent::ContextMenu: {
        if (objekt != Plocha) return false;
        const auto& m = *static_cast<QContextMenuEvent*>(udalost);
        UkazPonuku(m.reason() == QContextMenuEvent::Keyboard ? StredKurzora() : m.globalPos());
        return true;
    }
    default:
        return false;
    }
}

} // namespace

void Instaluj(TMainForm* okno) {
    ovladanie = new TOvladanie(okno);
}

void PridajPolozky(std::vector<TPolozka> polozky) {
    if (!ovladanie) return;
    TOvladanie& o = *ovladanie;
    for (const TPolozka& p : polozky) o.PridajKlaves(p);
    o.Polozky.insert(o.Polozky.begin() + static_cast<std::ptrdiff_t>(o.KoniecDoplnkov), polozky.begin(),
                     polozky.end());
    o.KoniecDoplnkov += polozky.size();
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
    ovladanie->ObnovZnacky();
}

void SkonciHru() {
    if (!ovladanie) return;
    TImage* plocha = ovladanie->Plocha;
    plocha->setFocusPolicy(Qt::NoFocus);
    if (ovladanie->Okno->focusWidget() == plocha) plocha->clearFocus();
    ovladanie->ObnovZnacky();
}

void ObnovZnacky() {
    if (ovladanie) ovladanie->ObnovZnacky();
}

std::optional<POINT> Kurzor() {
    if (!ovladanie) return std::nullopt;
    const auto znacka = ovladanie->Plocha->Znacka(ZNACKA_KURZOR);
    if (!znacka) return std::nullopt;
    return ovladanie->Kurzor;
}

} // namespace ovladanie
