#pragma once
// The main window: the board, the picture-button menu, and the global state of a running game.

#include "base/Typy.h"
#include "core/HraUnit.h"

#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <string>

class QLabel;
class QSocketNotifier;
class QTimer;
class TImage;
class TPripojenie;
class TTlacidlo;
class TTrelunAI;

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

    TImage* ImageSpustitHru = nullptr;
    TImage* ImageSkoncitHru = nullptr;
    TImage* ImageNovaPlocha = nullptr;
    TImage* ImageOdpojitSa = nullptr;
    TImage* ImageKoniec = nullptr;
    TImage* ImageOhre = nullptr;
    TImage* ImageNastavenia = nullptr;
    TImage* ImageChat = nullptr;
    TImage* ImageSietovaHra = nullptr;
    TImage* ImageJedenHrac = nullptr;
    TImage* ImageDvajaHraci = nullptr;
    TImage* ImagePlocha = nullptr;
    QLabel* LabelTah = nullptr;
    QLabel* LabelBodyO = nullptr;
    QLabel* LabelBodyX = nullptr;
    // Shown while the computer thinks longer than a moment.
    QLabel* LabelPremysla = nullptr;
    // The step of the swap2 opening, or what the computer chose in it.
    QLabel* LabelOtvorenie = nullptr;
    QTimer* Timer1 = nullptr;

    void FormCreate();
    void FormShow();
    // False when the close was cancelled.
    bool FormClose();
    void FormResize();

    void ImagePlochaMouseDown(int X, int Y);
    void ImageNovaPlochaClick();
    void ImageSkoncitHruClick();
    void ImageSpustitHruClick();
    void ImageOdpojitSaClick();
    void ImageJedenHracClick();
    void ImageDvajaHraciClick();
    void ImageSietovaHraClick();
    void ImageNastaveniaClick();
    void ImageOhreClick();
    void ImageChatClick();
    void ImageKoniecClick();
    // The receive step of a network game; it and its scheduling live with the game's reactions to
    // the peer's messages, in ui/siet/ProtokolHry.cpp.
    void Timer1Timer();

  protected:
    void showEvent(QShowEvent* udalost) override;
    void resizeEvent(QResizeEvent* udalost) override;
    void closeEvent(QCloseEvent* udalost) override;

  private:
    bool Ukazane = false;
    // Watches the data socket, so a step runs as soon as the peer's bytes arrive, not at the next tick.
    QSocketNotifier* CitanieSoketu = nullptr;
    bool KrokCaka = false; // a step is posted and has not started yet
    // Runs a step when a message that may still go on becomes final, between the timer's ticks.
    QTimer* TerminSpravy = nullptr;
    // Posts one receive step; the timer and the notifier only call this.
    void NaplanujKrok();
    void SledujSoket();
    void ZrusSledovanieSoketu();
};

extern TMainForm* MainForm;

// The running state, shared by the controller, the menu, the network windows and the settings file.
extern std::unique_ptr<THra> Hra;
extern std::unique_ptr<TTrelunAI> AI;
extern std::unique_ptr<TPripojenie> Pripojenie;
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

extern TTlacidlo* TlJedenHrac;
extern TTlacidlo* TlDvajaHraci;
extern TTlacidlo* TlSietovaHra;
extern TTlacidlo* TlNastavenia;
extern TTlacidlo* TlOhre;
extern TTlacidlo* TlKoniec;
extern TTlacidlo* TlChat;
extern TTlacidlo* TlOdpojitSa;
extern TTlacidlo* TlSpustitHru;
extern TTlacidlo* TlNovaPlocha;
extern TTlacidlo* TlSkoncitHru;

// Board sizes and the window.
void NastavRozmery();
void NastavOkno(int32_t X, int32_t Y);
// Sizes the window to a board of X x Y that is not the game's (a replayed one), AktualneR unchanged;
// centred again when its size changes.
void UkazPlochu(int32_t X, int32_t Y);
void NacitajTlacidla();
void ZobrazTlacidlaMenu();
void ZobrazTlacidlaMenuSiet();
void ZobrazTlacidlaHry();

// The game controller.
// An empty board of the current size: at every start and end of a game and for every new board.
void NovaPrazdnaPlocha();
// The answer to a question about the game on the board, put by otazka (hlasky::Otazka, or
// hlasky::CudziaOtazka for the peer's requests). Receive steps go on behind its box: the peer may end
// the game, start another, give a new board or leave. An answer given after any of that is about a
// game that is gone: it is dropped (none), and neither Yes nor No may act.
std::optional<bool> OtazkaKHre(bool (*otazka)(const std::string&), const std::string& text);
// Yes to a question about the game, given while that game is still the one on the board.
bool AnoKHre(const std::string& text);
// SuperOtvori false: the computer's opponent is left for the caller to make, once the board holds the
// moves it goes on from.
void SpustiHru(TVelkost Velkost, bool ModHry, bool SuperOtvori = true);
void SkonciHru();
void PriratajBod();
void VynulujBody();
void ZobrazBody();
void SkryBody();
void ZobrazTah();
void SkryTah();
// The computer's move P is played: it scores a five like the person's, and a finished board is
// rubbed out of the computer's memory.
void OdpovedPocitaca(POINT P);

// Creates every window of the program in its fixed order, the main window first.
void VytvorOkna();
// Releases the windows again (tests build a fresh set for every case).
void ZrusOkna();
