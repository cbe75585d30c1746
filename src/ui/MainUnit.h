#pragma once
// The main window: the board, the picture-button menu, and the global state of a running game.

#include "core/HraUnit.h"
#include "core/Typy.h"

#include <QWidget>
#include <memory>
#include <string>

class TImage;

enum class TVelkost : uint8_t { Mala = 0, Stredna = 1, Velka = 2 };

struct TRozmery {
    int32_t StvorcekyX = 0;
    int32_t StvorcekyY = 0;
    std::string Nazov;
};

class TMainForm : public QWidget {
    Q_OBJECT
  public:
    explicit TMainForm(QWidget* rodic = nullptr);
    ~TMainForm() override;

    TImage* ImagePlocha;

    void FormCreate();
    void FormShow();
    void NastavOkno(int32_t X, int32_t Y);

  protected:
    void showEvent(QShowEvent* udalost) override;
    void resizeEvent(QResizeEvent* udalost) override;

  private:
    void Zmen(int32_t X, int32_t Y);
    bool Ukazane = false;
};

extern TMainForm* MainForm;

extern std::unique_ptr<THra> Hra;
extern std::array<TRozmery, 3> Rozmery;
extern TVelkost Predvolena;
extern TRozmery AktualneR;
extern uint8_t TypHry;
extern bool MojSymbol;
extern bool ChcemHrat;
extern bool ChcemNovuPlochu;
extern PodlaStrany<int32_t> Body;
extern std::string Nick;
extern std::string PortVytvorit;
extern std::string PortPripojit;
extern std::string IpAdresaPripojit;

void NastavRozmery();
