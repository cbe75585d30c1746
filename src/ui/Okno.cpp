#include "ui/Okno.h"

#include "ui/MainUnit.h"

TOkno::TOkno(QWidget* rodic, const char* nadpis, int sirka, int vyska)
    : QDialog(rodic, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(QString::fromUtf8(nadpis));
    setFixedSize(sirka, vyska);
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
    QFont pismo;
    pismo.setFamilies(
        {QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    pismo.setPixelSize(pixely);
    pismo.setBold(tucne);
    return pismo;
}
