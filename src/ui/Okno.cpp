#include "ui/Okno.h"

#include "ui/MainUnit.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TOkno::TOkno(QWidget* rodic, const char* nadpis, int sirka, int vyska)
    : QDialog(rodic, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(QString::fromUtf8(nadpis));
    setFixedSize(sirka, vyska);
    setFont(PismoTahoma(11, false));
}

int TOkno::ShowModal() {
    return exec();
}

void TOkno::Centruj() {
    if (!MainForm) return;
    const QRect hlavne = MainForm->frameGeometry();
    move(hlavne.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
}

void TOkno::showEvent(QShowEvent* udalost) {
    Centruj();
    QDialog::showEvent(udalost);
}

QFont PismoTahoma(int pixely, bool tucne) {
    // Where Tahoma is missing, the nearest narrow sans-serif face, so texts fit controls sized for it.
    QFont pismo;
    pismo.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed"),
                       QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                       QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")});
    pismo.setStyleHint(QFont::SansSerif);
    pismo.setPixelSize(pixely);
    pismo.setWeight(tucne ? QFont::Bold : QFont::Normal);
    return pismo;
}

QGroupBox* TOkno::NovaSkupina(const char* nadpis, const QRect& miesto) {
    auto* skupina = new QGroupBox(QString::fromUtf8(nadpis), this);
    skupina->setGeometry(miesto);
    QFont pismo = skupina->font();
    pismo.setBold(true);
    skupina->setFont(pismo);
    return skupina;
}

QPushButton* TOkno::NoveTlacidlo(QWidget* rodic, const char* text, const QRect& miesto) {
    auto* tlacidlo = new QPushButton(QString::fromUtf8(text), rodic);
    tlacidlo->setGeometry(miesto);
    tlacidlo->setAutoDefault(false);
    tlacidlo->setFont(font());
    return tlacidlo;
}

QLabel* TOkno::NovyStitok(QWidget* rodic, const char* text, const QPoint& miesto) {
    auto* stitok = new QLabel(QString::fromUtf8(text), rodic);
    stitok->move(miesto);
    stitok->setFont(font());
    stitok->adjustSize();
    return stitok;
}

QLineEdit* TOkno::NovyRiadok(QWidget* rodic, const char* nazov, int maxDlzka, const QRect& miesto) {
    auto* riadok = new QLineEdit(rodic);
    riadok->setGeometry(miesto);
    riadok->setMaxLength(maxDlzka);
    riadok->setAccessibleName(QString::fromUtf8(nazov));
    riadok->setFont(font());
    return riadok;
}

void ZameriaNaKoniec(QLineEdit* riadok) {
    riadok->setFocus();
    riadok->end(false);
}
