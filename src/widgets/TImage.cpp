#include "widgets/TImage.h"

#include "render/Obrazky.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

TImage::TImage(QWidget* rodic) : QWidget(rodic) {
    setMouseTracking(true);
    Platno.NastavPomer(PomerObrazovky());
    // The surface starts as an opaque picture: nothing beneath needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    Sleduj(Platno);
}

TImage::~TImage() {
    ZobrazPlatno(nullptr);
}

void TImage::Sleduj(TPlatno& platno) {
    platno.PriZmene = [this](const QRect& oblast) {
        ZmazZnackyDoZmeny();
        update(oblast);
    };
    platno.PriPrekresleni = [this](const QRect& oblast) { repaint(oblast); };
}

void TImage::ZobrazPlatno(TPlatno* ine) {
    if (ine == &Platno) ine = nullptr;
    if (ine == Ine) return;
    if (Ine) {
        Ine->PriZmene = nullptr;
        Ine->PriPrekresleni = nullptr;
    }
    Ine = ine;
    if (Ine) Sleduj(*Ine);
    update();
}

void TImage::Zobraz(const QImage& obrazok) {
    CakajuciObrazok.clear();
    // Kept in a format that paints without conversion and takes drawing on the surface; the data
    // is shared until either side changes it.
    const bool priehladny = obrazok.hasAlphaChannel();
    Platno.Obraz =
        obrazok.convertToFormat(priehladny ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    Platno.Pomer = std::max(1, qRound(obrazok.devicePixelRatio()));
    // A transparent picture lets the controls beneath show through.
    setAttribute(Qt::WA_OpaquePaintEvent, !priehladny);
    update();
}

void TImage::NastavZnacku(int Kluc, const std::optional<TZnacka>& Znacka) {
    const auto stara = Znacky.find(Kluc);
    if (stara != Znacky.end()) {
        if (Znacka && *Znacka == stara->second) return;
        update(stara->second.Oblast);
        Znacky.erase(stara);
    }
    if (!Znacka) return;
    Znacky.emplace(Kluc, *Znacka);
    update(Znacka->Oblast);
}

std::optional<TImage::TZnacka> TImage::Znacka(int Kluc) const {
    const auto z = Znacky.find(Kluc);
    if (z == Znacky.end()) return std::nullopt;
    return z->second;
}

void TImage::ZmazZnackyDoZmeny() {
    for (auto z = Znacky.begin(); z != Znacky.end();) {
        if (z->second.LenDoZmeny) {
            update(z->second.Oblast);
            z = Znacky.erase(z);
        } else {
            ++z;
        }
    }
}

// The surface holds as many device pixels as the screen shows, rounded up: on a HiDPI screen it is
// drawn twice as fine, and pictures come drawn twice as fine, never scaled up.
int TImage::PomerObrazovky() const {
    return static_cast<int>(std::ceil(devicePixelRatioF()));
}

void TImage::ZobrazObrazok(const std::string& meno) {
    if (isVisible())
        Zobraz(obrazky::Nacitaj(meno, PomerObrazovky()));
    else
        CakajuciObrazok = meno;
}

void TImage::showEvent(QShowEvent* udalost) {
    QWidget::showEvent(udalost);
    // Before the first paint, so the picture's transparency decides what is painted beneath.
    if (!CakajuciObrazok.empty()) Zobraz(obrazky::Nacitaj(CakajuciObrazok, PomerObrazovky()));
}

void TImage::paintEvent(QPaintEvent* udalost) {
    QPainter p(this);
    const QRect oblast = udalost->rect();
    // The area in pixels, taken from the picture's device pixels.
    const TPlatno& platno = Zobrazene();
    const int pomer = platno.Pomer;
    p.drawImage(oblast, platno.Obraz, QRect(oblast.topLeft() * pomer, oblast.size() * pomer));
    if (testAttribute(Qt::WA_OpaquePaintEvent)) {
        // What the picture does not cover still has to be painted.
        const QRegion zvysok = QRegion(oblast) - QRegion(0, 0, platno.Sirka(), platno.Vyska());
        for (const QRect& r : zvysok) p.fillRect(r, palette().window());
    }
    for (const auto& par : Znacky)
        if (par.second.Oblast.intersects(oblast)) KresliZnacku(p, par.second);
}

void TImage::KresliZnacku(QPainter& p, const TZnacka& z) const {
    // The pen is centred on its path: inset by half its width, the frame stays inside Oblast.
    const qreal polovica = z.Hrubka / 2.0;
    const QRectF ram = QRectF(z.Oblast).adjusted(polovica, polovica, -polovica, -polovica);
    p.setPen(z.Hrubka > 0 ? QPen(z.Farba, z.Hrubka, z.Ciara) : QPen(Qt::NoPen));
    p.setBrush(z.Vypln);
    if (z.Elipsa) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.drawEllipse(ram);
        p.restore();
    } else if (z.Hrubka > 0 || z.Vypln.alpha() > 0) {
        p.drawRect(ram);
    }
    if (z.Text.isEmpty()) return;
    QFont pismo = font();
    pismo.setPixelSize(z.VelkostPisma);
    pismo.setBold(z.Tucne);
    QPainterPath text;
    text.addText(0, 0, pismo, z.Text);
    const QRectF rozmer = text.boundingRect();
    const QRectF oblast(z.Oblast);
    // The halo's width inside the area, so that an aligned text stays within it.
    const qreal okraj = z.Obrys.alpha() > 0 ? 2 : 0;
    QPointF posun = oblast.center() - rozmer.center();
    if (z.Zarovnanie & Qt::AlignLeft) posun.setX(oblast.left() + okraj - rozmer.left());
    if (z.Zarovnanie & Qt::AlignRight) posun.setX(oblast.right() - okraj - rozmer.right());
    if (z.Zarovnanie & Qt::AlignTop) posun.setY(oblast.top() + okraj - rozmer.top());
    if (z.Zarovnanie & Qt::AlignBottom) posun.setY(oblast.bottom() - okraj - rozmer.bottom());
    text.translate(posun);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (z.Obrys.alpha() > 0)
        p.strokePath(text, QPen(z.Obrys, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(text, z.Farba);
    p.restore();
}

void TImage::mousePressEvent(QMouseEvent* udalost) {
    Stlacene = true;
    const QPoint bod = udalost->position().toPoint();
    emit MouseDown(udalost->button(), bod.x(), bod.y());
}

void TImage::mouseReleaseEvent(QMouseEvent* udalost) {
    const QPoint bod = udalost->position().toPoint();
    emit MouseUp(udalost->button(), bod.x(), bod.y());
    const bool klik = Stlacene && rect().contains(bod);
    Stlacene = false;
    if (klik) emit Click();
}

void TImage::mouseMoveEvent(QMouseEvent* udalost) {
    const QPoint bod = udalost->position().toPoint();
    PodMysou = rect().contains(bod);
    emit MouseMove(bod.x(), bod.y());
}

void TImage::enterEvent(QEnterEvent*) {
    PodMysou = true;
    emit MouseEnter();
}
void TImage::leaveEvent(QEvent*) {
    PodMysou = false;
    emit MouseLeave();
}

void TImage::Opusti() {
    if (!PodMysou) return;
    PodMysou = false;
    emit MouseLeave();
}

// The toolkit reports no leave to a control hidden under the pointer, nor to one that its window
// carries away from the pointer, when the pointer is then outside the window: without these a
// picture button would show its hover picture the next time it appears.
void TImage::hideEvent(QHideEvent*) {
    Opusti();
}
void TImage::moveEvent(QMoveEvent*) {
    if (PodMysou && !rect().contains(mapFromGlobal(QCursor::pos()))) Opusti();
}
