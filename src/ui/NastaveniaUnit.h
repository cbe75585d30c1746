#pragma once
// The settings dialog: drawing options, the two behaviour switches the main window reads, the
// background picture and a small mixer for the colours of X, O and the strike-through.

#include "base/Typy.h"

#include <QWidget>
#include <array>
#include <cstddef>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TImage;

class TNastaveniaForm : public QWidget {
    Q_OBJECT
  public:
    explicit TNastaveniaForm(QWidget* rodic = nullptr);

    QGroupBox* GroupBoxGrafika = nullptr;
    QCheckBox* CheckBoxAnimacie = nullptr;
    QCheckBox* CheckBoxKrivost = nullptr;
    QCheckBox* CheckBoxZobrazTah = nullptr;
    QCheckBox* CheckBoxVyhra = nullptr;
    QCheckBox* CheckBoxPozadie = nullptr;
    QComboBox* ComboBoxPozadie = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonPouzit = nullptr;
    QPushButton* ButtonZatvorit = nullptr;

    QGroupBox* GroupBoxFarby = nullptr;
    QCheckBox* CheckBoxFarebnost = nullptr;
    QLabel* LabelFarba = nullptr;
    TImage* ImageFarba = nullptr;
    QLabel* LabelCervena = nullptr;
    QLineEdit* EditCervena = nullptr;
    QLabel* LabelZelena = nullptr;
    QLineEdit* EditZelena = nullptr;
    QLabel* LabelModra = nullptr;
    QLineEdit* EditModra = nullptr;
    QLabel* LabelX = nullptr;
    TImage* ImageX = nullptr;
    QPushButton* ButtonX = nullptr;
    QLabel* LabelO = nullptr;
    TImage* ImageO = nullptr;
    QPushButton* ButtonO = nullptr;
    QLabel* LabelPresk = nullptr;
    TImage* ImagePresk = nullptr;
    QPushButton* ButtonPresk = nullptr;
    std::array<QFrame*, 6> Shapes{};

    // The component edits red, green, blue, and the swatches of X, O and the strike-through, each with
    // the button that hands the mixed colour to it.
    std::array<QLineEdit*, 3> Zlozky{};
    struct TVzorka {
        TImage* Image = nullptr;
        QPushButton* Button = nullptr;
    };
    std::array<TVzorka, 3> Vzorky{};

    // While false, edits change without repainting the preview (before the first showing, and while a
    // swatch's colour is being loaded into the three edits one by one).
    bool ZobrazPodlaRGB = false;

    void FormShow();
    void CheckBoxPozadieChange();
    void CheckBoxFarebnostChange();
    // Corrects the edit's text into 0..255 and repaints the preview.
    void EditZlozkaChange(QLineEdit* Edit);
    void EditCervenaChange() { EditZlozkaChange(EditCervena); }
    void EditZelenaChange() { EditZlozkaChange(EditZelena); }
    void EditModraChange() { EditZlozkaChange(EditModra); }
    void NacitajRGB(int32_t R, int32_t G, int32_t B);
    void NacitajFarbu(TFarba Farba);
    // Hands the mixed colour to swatch i (0 X, 1 O, 2 strike-through).
    void ButtonNastavitClick(size_t i);
    // Loads the colour under the mouse into the mixer when it is inside swatch i's outline.
    void ImageVzorkaMouseUp(size_t i, int x, int y);
    void PouzitNastavenia();
    void ButtonOKClick();
    void ButtonPouzitClick();
    void ButtonZatvoritClick();

    void setVisible(bool visible) override;

  protected:
    void showEvent(QShowEvent* udalost) override;

  private:
    TFarba FarbaZEditov() const;
};

extern TNastaveniaForm* NastaveniaForm;
