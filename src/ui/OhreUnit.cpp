#include "ui/OhreUnit.h"

#include "base/Konstanty.h"
#include "ui/MainUnit.h"
#include "ui/Okno.h"

#include <QLabel>

TOhreForm* OhreForm = nullptr;

TOhreForm::TOhreForm(QWidget* rodic)
    : QWidget(rodic, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint) {
    setWindowTitle(QString::fromUtf8("O hre"));
    setFixedSize(259, 227);

    ImageIkona = new QLabel(this);
    ImageIkona->setGeometry(16, 16, 48, 48); // the icon is given when the box is shown
    ImageIkona->setAccessibleName(QString::fromUtf8("Ikona hry"));

    LabelNazov = new QLabel(QString::fromUtf8(NAZOV_HRY), this);
    LabelNazov->setFont(PismoTahoma(30, true));
    LabelNazov->setGeometry(80, 18, 170, 44);

    LabelText = new QLabel(QString::fromUtf8("Piškvorky na papieri: päť v rade vyhráva.\n"
                                             "Hrajte proti počítaču, vo dvojici\n"
                                             "pri jednom počítači alebo cez sieť\n"
                                             "so šifrovaným spojením a chatom.\n"
                                             "Server doma si sám otvorí port\n"
                                             "na routeri a ukáže adresu,\n"
                                             "ktorú má zadať váš protihráč.\n\n"
                                             "Verzia 1.0"),
                           this);
    LabelText->setFont(PismoTahoma(11, false));
    LabelText->setGeometry(16, 76, 235, 142);
    LabelText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TOhreForm::showEvent(QShowEvent* udalost) {
    CentrujNadHlavnymOknom(this);
    ImageIkona->setPixmap(windowIcon().pixmap(48, 48));
    QWidget::showEvent(udalost);
}
