#include "ui/Okno.h"

#include "ui/MainUnit.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

TOkno::TOkno(QWidget* rodic, const char* nadpis, int sirka, int vyska)
    : QDialog(rodic, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(QString::fromUtf8(nadpis));
    setFixedSize(sirka, vyska);
    setFont(PismoTahoma(11, false));
}

int TOkno::ShowModal() {
    const int vysledok = exec();
    VratAktivitu(parentWidget());
    return vysledok;
}

void VratAktivitu(QWidget* okno) {
    const QWidget* aktivne = QApplication::activeWindow();
    if (okno && okno->isVisible() && (!aktivne || !aktivne->isVisible())) okno->activateWindow();
}

void CentrujNadHlavnymOknom(QWidget* okno) {
    if (!MainForm) return;
    const QRect hlavne = MainForm->frameGeometry();
    // Until a window has been shown its frame is unknown; the main window's is the best guess.
    auto okraje = [](const QWidget* w) {
        const QRect ram = w->frameGeometry(), vnutro = w->geometry();
        return QMargins(vnutro.left() - ram.left(), vnutro.top() - ram.top(), ram.right() - vnutro.right(),
                        ram.bottom() - vnutro.bottom());
    };
    const QMargins moje = okraje(okno).isNull() ? okraje(MainForm) : okraje(okno);
    QRect ciel = QRect({0, 0}, okno->size()).marginsAdded(moje);
    ciel.moveCenter(hlavne.center());
    if (QScreen* obrazovka = MainForm->screen()) {
        // Kept on the screen when the main window is near its edge.
        const QRect plocha = obrazovka->availableGeometry();
        ciel.moveLeft(
            qBound(plocha.left(), ciel.left(), qMax(plocha.left(), plocha.right() - ciel.width() + 1)));
        ciel.moveTop(
            qBound(plocha.top(), ciel.top(), qMax(plocha.top(), plocha.bottom() - ciel.height() + 1)));
    }
    okno->move(ciel.topLeft());
}

void TOkno::showEvent(QShowEvent* udalost) {
    CentrujNadHlavnymOknom(this);
    QDialog::showEvent(udalost);
}

QWidget* VnutroSkupiny(QGroupBox* skupina) {
    // The group box keeps its contents margins at its frame and caption; a layout without margins of
    // its own fills exactly the area inside them, also after the font or the style changes.
    auto* vnutro = new QWidget(skupina);
    // Only the caption is bold; everything else of the group's font is inherited.
    QFont netucne;
    netucne.setWeight(QFont::Normal);
    vnutro->setFont(netucne);
    auto* rozlozenie = new QVBoxLayout(skupina);
    rozlozenie->setContentsMargins(0, 0, 0, 0);
    rozlozenie->setSizeConstraint(QLayout::SetNoConstraint);
    rozlozenie->addWidget(vnutro);
    rozlozenie->activate();
    return vnutro;
}

QGroupBox* TOkno::NovaSkupina(const char* nadpis, const QRect& miesto) {
    auto* skupina = new QGroupBox(QString::fromUtf8(nadpis), this);
    skupina->setGeometry(miesto);
    skupina->setFont(PismoTahoma(11, true));
    return skupina;
}

QPushButton* TOkno::NoveTlacidlo(QWidget* rodic, const char* text, const QRect& miesto) {
    auto* tlacidlo = new QPushButton(QString::fromUtf8(text), rodic);
    tlacidlo->setGeometry(miesto);
    tlacidlo->setAutoDefault(false);
    return tlacidlo;
}

QLabel* TOkno::NovyStitok(QWidget* rodic, const char* text, const QPoint& miesto) {
    auto* stitok = new QLabel(QString::fromUtf8(text), rodic);
    stitok->move(miesto);
    stitok->adjustSize();
    return stitok;
}

QLineEdit* TOkno::NovyRiadok(QWidget* rodic, const char* nazov, int maxDlzka, const QRect& miesto) {
    auto* riadok = new QLineEdit(rodic);
    riadok->setGeometry(miesto);
    riadok->setMaxLength(maxDlzka);
    riadok->setAccessibleName(QString::fromUtf8(nazov));
    return riadok;
}

void ZameriaNaKoniec(QLineEdit* riadok) {
    riadok->setFocus();
    riadok->end(false);
}
