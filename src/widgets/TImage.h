#pragma once
// An image control: shows a picture that keeps what is drawn on it and reports the mouse.

#include "render/TPlatno.h"

#include <QColor>
#include <QString>
#include <QWidget>
#include <map>
#include <optional>
#include <string>

class QPainter;

class TImage : public QWidget {
    Q_OBJECT
  public:
    explicit TImage(QWidget* rodic = nullptr);
    ~TImage() override;

    TPlatno Platno;
    // Shows another surface in place of Platno, or Platno again with none. Platno keeps whatever is
    // drawn on it meanwhile; the other surface's changes repaint the control as Platno's do.
    void ZobrazPlatno(TPlatno* Ine);
    TPlatno& Zobrazene() { return Ine ? *Ine : Platno; }
    // Shows a copy of a picture (the surface takes its size; the control keeps its own).
    void Zobraz(const QImage& obrazok);
    // Shows the store's picture of that name: at once if the control is visible, else when it is
    // first shown, so that a picture nobody sees is never decoded.
    void ZobrazObrazok(const std::string& meno);

    // A mark shown over the picture and never drawn into it (a keyboard cursor, a hint, focus, a
    // move's number): a frame Hrubka pixels wide just inside Oblast (none with Hrubka 0), filled with
    // Vypln unless that is transparent, and a text in its middle.
    struct TZnacka {
        QRect Oblast;
        QColor Farba;
        int Hrubka = 2;
        Qt::PenStyle Ciara = Qt::SolidLine;
        QColor Vypln = Qt::transparent;
        // Gone as soon as anything is drawn on the picture (a hint outlives no move).
        bool LenDoZmeny = false;
        // The frame and the fill are the ellipse inscribed in Oblast.
        bool Elipsa = false;
        // Bold (unless told otherwise), VelkostPisma pixels high, in Farba with a halo of Obrys (none
        // when transparent), so that it reads over any drawing beneath; placed in Oblast as
        // Zarovnanie says.
        QString Text;
        int VelkostPisma = 10;
        QColor Obrys = QColor(255, 255, 255, 230);
        Qt::Alignment Zarovnanie = Qt::AlignCenter;
        bool Tucne = true;
        friend bool operator==(const TZnacka&, const TZnacka&) = default;
    };
    // Shows the mark under a key of the caller's choosing, in place of the one it had; none removes it.
    void NastavZnacku(int Kluc, const std::optional<TZnacka>& Znacka);
    std::optional<TZnacka> Znacka(int Kluc) const;

  signals:
    void MouseDown(Qt::MouseButton tlacidlo, int x, int y);
    void MouseUp(Qt::MouseButton tlacidlo, int x, int y);
    void MouseMove(int x, int y);
    void MouseEnter();
    void MouseLeave();
    void Click();

  protected:
    void showEvent(QShowEvent* udalost) override;
    void paintEvent(QPaintEvent* udalost) override;
    void mousePressEvent(QMouseEvent* udalost) override;
    void mouseReleaseEvent(QMouseEvent* udalost) override;
    void mouseMoveEvent(QMouseEvent* udalost) override;
    void enterEvent(QEnterEvent* udalost) override;
    void leaveEvent(QEvent* udalost) override;
    void hideEvent(QHideEvent* udalost) override;
    void moveEvent(QMoveEvent* udalost) override;

  private:
    void KresliZnacku(QPainter& p, const TZnacka& z) const;
    // Repaints the control for every change of the surface.
    void Sleduj(TPlatno& platno);
    // Device pixels to a pixel on the control's screen, rounded up.
    int PomerObrazovky() const;
    // Reports MouseLeave once when the pointer was over the control.
    void Opusti();
    void ZmazZnackyDoZmeny();

    bool Stlacene = false;
    std::string CakajuciObrazok; // the store's picture to show when the control is shown
    bool PodMysou = false;
    std::map<int, TZnacka> Znacky;
    TPlatno* Ine = nullptr;
};
