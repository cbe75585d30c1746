#include "ui/MainUnit.h"

#include "core/Konstanty.h"
#include "render/TImage.h"

#include <QGuiApplication>
#include <QScreen>

TMainForm* MainForm = nullptr;

std::unique_ptr<THra> Hra;
std::array<TRozmery, 3> Rozmery;
TVelkost Predvolena = TVelkost::Stredna;
TRozmery AktualneR;
uint8_t TypHry = 0;
bool MojSymbol = true;
bool ChcemHrat = false;
bool ChcemNovuPlochu = false;
PodlaStrany<int32_t> Body;
std::string Nick;
std::string PortVytvorit = PREDVOLENY_PORT;
std::string PortPripojit = PREDVOLENY_PORT;
std::string IpAdresaPripojit;

void NastavRozmery() {
    Rozmery[0] = {20, 16, "malá"};
    Rozmery[1] = {30, 23, "stredná"};
    Rozmery[2] = {40, 28, "veľká"};
    Predvolena = TVelkost::Stredna;
}

TMainForm::TMainForm(QWidget* rodic) : QWidget(rodic) {
    setWindowTitle(QString::fromUtf8(NAZOV_HRY));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    ImagePlocha = new TImage(this);
    ImagePlocha->setGeometry(0, 0, 576, 456);
    setFixedSize(576, 454);
    FormCreate();
}

TMainForm::~TMainForm() { Hra.reset(); }

void TMainForm::FormCreate() {
    NastavRozmery();
    Hra = std::make_unique<THra>(&ImagePlocha->Platno);
}

void TMainForm::showEvent(QShowEvent* udalost) {
    QWidget::showEvent(udalost);
    if (!Ukazane) {
        Ukazane = true;
        FormShow();
    }
}

void TMainForm::FormShow() {
    const TRozmery& r = Rozmery[static_cast<size_t>(Predvolena)];
    NastavOkno(r.StvorcekyX, r.StvorcekyY);
    Hra->VykresliPozadie(AktualneR.StvorcekyX, AktualneR.StvorcekyY, VELKOST_STVORCA);
}

void TMainForm::Zmen(int32_t X, int32_t Y) {
    AktualneR.StvorcekyX = X;
    AktualneR.StvorcekyY = Y;
    setFixedSize(X * VELKOST_STVORCA, Y * VELKOST_STVORCA);
}

void TMainForm::NastavOkno(int32_t X, int32_t Y) {
    const bool ina = X != AktualneR.StvorcekyX || Y != AktualneR.StvorcekyY;
    Zmen(X, Y);
    if (ina) {
        if (QScreen* obrazovka = QGuiApplication::primaryScreen()) {
            QRect plocha = obrazovka->availableGeometry();
            QRect ram = frameGeometry();
            move(plocha.center() - QPoint(ram.width() / 2, ram.height() / 2));
        }
    }
}

void TMainForm::resizeEvent(QResizeEvent* udalost) {
    QWidget::resizeEvent(udalost);
    // The board image is two pixels taller than the client area; its surface follows the control.
    ImagePlocha->setGeometry(0, 0, width(), height() + 2);
    ImagePlocha->Platno.NastavVelkost(ImagePlocha->width(), ImagePlocha->height());
}
