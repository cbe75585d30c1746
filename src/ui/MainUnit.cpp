#include "ui/MainUnit.h"

#include "ai/AIUnit.h"
#include "base/Hlasky.h"
#include "base/Konstanty.h"
#include "net/SietUnit.h"
#include "render/Obrazky.h"
#include "settings/CFGUnit.h"
#include "settings/Doplnky.h"
#include "ui/Analyza.h"
#include "ui/HodinyHry.h"
#include "ui/NastaveniaHryUnit.h"
#include "ui/NastaveniaUnit.h"
#include "ui/OhreUnit.h"
#include "ui/Okno.h"
#include "ui/Ovladanie.h"
#include "ui/Partie.h"
#include "ui/PomocHracovi.h"
#include "ui/Prehravanie.h"
#include "ui/Premyslanie.h"
#include "ui/PravidlaHry.h"
#include "ui/Prekrytia.h"
#include "ui/Pristupnost.h"
#include "ui/Super.h"
#include "ui/Swap2.h"
#include "ui/Texty.h"
#include "ui/siet/ChatUnit.h"
#include "ui/siet/PripojitUnit.h"
#include "ui/siet/SietovaHraUnit.h"
#include "ui/siet/VytvoritServerUnit.h"
#include "widgets/TImage.h"
#include "widgets/TTlacidlo.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <tuple>

TMainForm* MainForm = nullptr;

std::unique_ptr<THra> Hra;
std::unique_ptr<TTrelunAI> AI;
std::unique_ptr<TPripojenie> Pripojenie;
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

TTlacidlo* TlJedenHrac = nullptr;
TTlacidlo* TlDvajaHraci = nullptr;
TTlacidlo* TlSietovaHra = nullptr;
TTlacidlo* TlNastavenia = nullptr;
TTlacidlo* TlOhre = nullptr;
TTlacidlo* TlKoniec = nullptr;
TTlacidlo* TlChat = nullptr;
TTlacidlo* TlOdpojitSa = nullptr;
TTlacidlo* TlSpustitHru = nullptr;
TTlacidlo* TlNovaPlocha = nullptr;
TTlacidlo* TlSkoncitHru = nullptr;

namespace {

// The window as designed; anchored controls keep their distance to the right and bottom edges.
constexpr int NAVRH_SIRKA = 576;
constexpr int NAVRH_VYSKA = 454;

// The eleven picture buttons, in the order their button objects are made.
struct TPopisTlacidla {
    TImage* TMainForm::*Ovladac;
    TTlacidlo** Objekt;
    const char* Obrazok;
    const char* ObrazokHover;
    const char* Slovo;
    const char* Klaves;  // the shortcut that presses it
    bool HoverPriPohybe; // the hover picture follows mouse movement, else mouse entry
    QRect Navrh;
    bool Vpravo, Dole;
    bool Viditelne;
    void (TMainForm::*Klik)();
};

// clang-format off
const TPopisTlacidla TLACIDLA[] = {
    // control                     object         normal         hover              word           key       on move  design             right  bottom visible click
    {&TMainForm::ImageJedenHrac,  &TlJedenHrac,  "jeden_hrac",  "jeden_hrac_nad",  "Jeden hráč",  "Ctrl+1", true,  {16, 12, 106, 34},   false, false, true,  &TMainForm::ImageJedenHracClick},
    {&TMainForm::ImageDvajaHraci, &TlDvajaHraci, "dvaja_hraci", "dvaja_hraci_nad", "Dvaja hráči", "Ctrl+2", true,  {160, 12, 130, 34},  false, false, true,  &TMainForm::ImageDvajaHraciClick},
    {&TMainForm::ImageSietovaHra, &TlSietovaHra, "sietova_hra", "sietova_hra_nad", "Sieťová hra", "Ctrl+3", true,  {320, 12, 112, 36},  false, false, true,  &TMainForm::ImageSietovaHraClick},
    {&TMainForm::ImageNastavenia, &TlNastavenia, "nastavenia",  "nastavenia_nad",  "Nastavenia",  "Ctrl+,", true,  {248, 414, 122, 42}, true,  true,  true,  &TMainForm::ImageNastaveniaClick},
    {&TMainForm::ImageOhre,       &TlOhre,       "o_hre",       "o_hre_nad",       "O hre",       "F1",     true,  {392, 414, 72, 42},  true,  true,  true,  &TMainForm::ImageOhreClick},
    {&TMainForm::ImageKoniec,     &TlKoniec,     "koniec",      "koniec_nad",      "Koniec",      "Ctrl+Q", false, {480, 414, 90, 42},  true,  true,  true,  &TMainForm::ImageKoniecClick},
    {&TMainForm::ImageChat,       &TlChat,       "chat",        "chat_nad",        "Chat",        "Ctrl+T", false, {264, 414, 58, 40},  true,  true,  false, &TMainForm::ImageChatClick},
    {&TMainForm::ImageOdpojitSa,  &TlOdpojitSa,  "odpojit_sa",  "odpojit_sa_nad",  "Odpojiť sa",  "Ctrl+D", false, {344, 414, 120, 42}, true,  true,  false, &TMainForm::ImageOdpojitSaClick},
    {&TMainForm::ImageSpustitHru, &TlSpustitHru, "spustit_hru", "spustit_hru_nad", "Spustiť hru", "Ctrl+S", false, {16, 12, 108, 34},   false, false, false, &TMainForm::ImageSpustitHruClick},
    {&TMainForm::ImageNovaPlocha, &TlNovaPlocha, "nova_plocha", "nova_plocha_nad", "Nová plocha", "Ctrl+N", false, {16, 12, 106, 34},   false, false, false, &TMainForm::ImageNovaPlochaClick},
    {&TMainForm::ImageSkoncitHru, &TlSkoncitHru, "skoncit_hru", "skoncit_hru_nad", "Skončiť hru", "Ctrl+W", false, {176, 12, 114, 34},  false, false, false, &TMainForm::ImageSkoncitHruClick},
};
// clang-format on

struct TPopisStitku {
    QLabel* TMainForm::*Ovladac;
    const char* Text;
    QRect Navrh;
    bool Vpravo, Dole;
};

const TPopisStitku STITKY[] = {
    {&TMainForm::LabelBodyX, "X: 0", {16, 404, 29, 18}, false, true},
    {&TMainForm::LabelBodyO, "O: 0", {16, 423, 31, 18}, false, true},
    {&TMainForm::LabelTah, "Na ťahu je X", {465, 18, 93, 18}, true, false},
    // Beside the score and the clocks, below the game's state, clear of the game's buttons even on
    // the small board.
    {&TMainForm::LabelPremysla, texty::PREMYSLA, {134, 423, 170, 18}, false, true},
    // Above the score, the whole width of the smallest board.
    {&TMainForm::LabelOtvorenie, swap2::TRI_VY, {16, 377, 460, 18}, false, true},
};

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// The two behaviour settings live in the settings dialog; without it they count as ticked.
bool ZobrazovatTah() {
    return !NastaveniaForm || NastaveniaForm->CheckBoxZobrazTah->isChecked();
}
bool OznamovatVyhru() {
    return !NastaveniaForm || NastaveniaForm->CheckBoxVyhra->isChecked();
}

void NastavFarbuTextu(QLabel* stitok, TFarba farba) {
    QPalette paleta = stitok->palette();
    paleta.setColor(QPalette::WindowText, NaQColor(farba));
    stitok->setPalette(paleta);
}

const TRozmery& RozmeryPodla(TVelkost v) {
    return Rozmery[static_cast<size_t>(v)];
}

// Plays the computer's answer, which must be a cell of the board.
uint8_t ZahrajPocitac(POINT P) {
    return Hra->UrobTah(NaBajt(P.X, "stlpec"), NaBajt(P.Y, "riadok"));
}

// A click outside the grid (the board image reaches two pixels below the window) plays nothing.
bool NaPloche(int X, int Y) {
    return X >= 0 && Y >= 0 && X < Hra->PocetStlpcov() && Y < Hra->PocetRiadkov();
}

// Counts the empty boards drawn, so that an answer given behind a box can tell whether the game it
// was asked about is still the one on the board.
unsigned ZmenyHry = 0;

} // namespace

void NovaPrazdnaPlocha() {
    ++ZmenyHry;
    // A board keeps the rule it was laid out with; a rule chosen meanwhile waits for this.
    Hra->Pravidlo = pravidla_hry::PravidloNovejPlochy();
    Hra->VykresliPozadie(AktualneR.StvorcekyX, AktualneR.StvorcekyY, VELKOST_STVORCA);
    swap2::NovaPlocha();
    pravidla_hry::ObnovStitok();
}

std::optional<bool> OtazkaKHre(bool (*otazka)(const std::string&), const std::string& text) {
    const auto stav = [] { return std::tuple(ZmenyHry, TypHry, Pripojenie.get()); };
    const auto pred = stav();
    const bool ano = otazka(text);
    if (stav() != pred) return std::nullopt;
    return ano;
}

bool AnoKHre(const std::string& text) {
    return OtazkaKHre(hlasky::Otazka, text).value_or(false);
}

// ---------------------------------------------------------------------------------------------
// Board sizes, the window and the menu

void NastavRozmery() {
    Rozmery[static_cast<size_t>(TVelkost::Mala)] = {20, 16, "malá"};
    Rozmery[static_cast<size_t>(TVelkost::Stredna)] = {30, 23, "stredná"};
    Rozmery[static_cast<size_t>(TVelkost::Velka)] = {40, 28, "veľká"};
    Predvolena = TVelkost::Stredna;
}

static void Zmen(int32_t X, int32_t Y) {
    AktualneR.StvorcekyX = X;
    AktualneR.StvorcekyY = Y;
    MainForm->setFixedSize(X * VELKOST_STVORCA, Y * VELKOST_STVORCA);
}

static void Vycentruj() {
    if (QScreen* obrazovka = MainForm->screen()) {
        const QRect plocha = obrazovka->availableGeometry();
        const QRect ram = MainForm->frameGeometry();
        MainForm->move(plocha.center() - QPoint(ram.width() / 2, ram.height() / 2));
    }
}

void NastavOkno(int32_t X, int32_t Y) {
    const bool ina = X != AktualneR.StvorcekyX || Y != AktualneR.StvorcekyY;
    Zmen(X, Y);
    if (ina) Vycentruj();
}

void UkazPlochu(int32_t X, int32_t Y) {
    const QSize velkost(X * VELKOST_STVORCA, Y * VELKOST_STVORCA);
    if (MainForm->size() == velkost) return;
    MainForm->setFixedSize(velkost);
    Vycentruj();
}

void NacitajTlacidla() {
    for (const TPopisTlacidla& t : TLACIDLA)
        *t.Objekt = new TTlacidlo(MainForm->*t.Ovladac, t.Obrazok, t.ObrazokHover);
}

void ZobrazTlacidlaMenu() {
    TMainForm& f = *MainForm;
    for (TImage* i : {f.ImageJedenHrac, f.ImageDvajaHraci, f.ImageSietovaHra}) i->show();
    for (TImage* i : {f.ImageNovaPlocha, f.ImageSkoncitHru}) i->hide();
    for (TImage* i : {f.ImageNastavenia, f.ImageOhre}) i->show();
    if (TypHry == 3) {
        for (TImage* i : {f.ImageSpustitHru, f.ImageChat, f.ImageOdpojitSa}) i->hide();
        if (ChatForm) ChatForm->close();
        // A new-game dialog opened for this network game has nothing left to start.
        if (NastaveniaHryForm) NastaveniaHryForm->close();
        Pripojenie.reset();
    }
    SkryBody();
    SkryTah();
    ovladanie::SkonciHru();
}

void ZobrazTlacidlaMenuSiet() {
    TMainForm& f = *MainForm;
    for (TImage* i : {f.ImageJedenHrac, f.ImageDvajaHraci, f.ImageSietovaHra}) i->hide();
    f.ImageSpustitHru->show();
    for (TImage* i : {f.ImageSkoncitHru, f.ImageNovaPlocha}) i->hide();
    for (TImage* i : {f.ImageChat, f.ImageOdpojitSa}) i->show();
    for (TImage* i : {f.ImageNastavenia, f.ImageOhre}) i->hide();
    SkryTah();
    ovladanie::SkonciHru();
}

void ZobrazTlacidlaHry() {
    TMainForm& f = *MainForm;
    for (TImage* i : {f.ImageJedenHrac, f.ImageDvajaHraci, f.ImageSietovaHra}) i->hide();
    for (TImage* i : {f.ImageSkoncitHru, f.ImageNovaPlocha}) i->show();
    for (TImage* i : {f.ImageNastavenia, f.ImageOhre}) i->hide();
    if (TypHry == 3) f.ImageSpustitHru->hide();
    ZobrazBody();
    ZobrazTah();
    ovladanie::ZacniHru();
    prekrytia::Obnov();
}

// ---------------------------------------------------------------------------------------------
// The game controller

void SpustiHru(TVelkost Velkost, bool ModHry, bool SuperOtvori) {
    prehravanie::Skonci();
    if (TypHry != 3) VynulujBody();
    if (TypHry == 1) MojSymbol = Doplnky.HramZaX;
    if (TypHry == 3) {
        ChcemHrat = false;
        ChcemNovuPlochu = false;
    }
    if (NastaveniaForm) NastaveniaForm->close();
    swap2::NovaHra();
    NastavOkno(RozmeryPodla(Velkost).StvorcekyX, RozmeryPodla(Velkost).StvorcekyY);
    Hra->SpustiHru(ModHry);
    NovaPrazdnaPlocha();
    ZobrazTlacidlaHry();
    if (TypHry == 1 && SuperOtvori) super::ZacniHru();
}

void SkonciHru() {
    prehravanie::Skonci();
    NastavOkno(RozmeryPodla(Predvolena).StvorcekyX, RozmeryPodla(Predvolena).StvorcekyY);
    Hra->SkonciHru();
    NovaPrazdnaPlocha();
    if (TypHry == 1) super::SkonciHru();
    if (TypHry == 3)
        ZobrazTlacidlaMenuSiet();
    else
        ZobrazTlacidlaMenu();
}

void PriratajBod() {
    const bool strana = !Hra->NaTahu;
    Body[strana] += 1;
    ZobrazBody();
    if (!OznamovatVyhru()) return;
    if (TypHry == 2)
        hlasky::Informacia(texty::BOD_HRACOVI_ZACIATOK + Hra->VratHraca(strana) + texty::BOD_HRACOVI_KONIEC);
    else if (strana == MojSymbol)
        hlasky::Informacia(texty::BOD_VAM);
    else
        hlasky::Informacia(texty::BOD_PROTIHRACOVI);
}

void OdpovedPocitaca(POINT P) {
    const uint8_t W = ZahrajPocitac(P);
    if (W == 2) {
        PriratajBod();
        if (Hra->ModHry) super::VygumujPlochu();
    }
}

void VynulujBody() {
    Body[true] = 0;
    Body[false] = 0;
}

void ZobrazBody() {
    TMainForm& f = *MainForm;
    const bool farebne = Hra->VratFarebnost();
    NastavFarbuTextu(f.LabelBodyX, farebne ? Hra->VratFarbu(true) : 0);
    NastavFarbuTextu(f.LabelBodyO, farebne ? Hra->VratFarbu(false) : 0);
    if (TypHry == 3 && Pripojenie) {
        const std::string& hracX = MojSymbol ? Pripojenie->FNickMoj : Pripojenie->FNickProtihrac;
        const std::string& hracO = MojSymbol ? Pripojenie->FNickProtihrac : Pripojenie->FNickMoj;
        f.LabelBodyX->setText(Q(hracX + ": " + std::to_string(Body[true])));
        f.LabelBodyO->setText(Q(hracO + ": " + std::to_string(Body[false])));
    } else {
        f.LabelBodyX->setText(Q("X: " + std::to_string(Body[true])));
        f.LabelBodyO->setText(Q("O: " + std::to_string(Body[false])));
    }
    for (QLabel* l : {f.LabelBodyX, f.LabelBodyO}) {
        l->adjustSize();
        l->show();
    }
    pravidla_hry::ObnovStitok();
}

void SkryBody() {
    MainForm->LabelBodyX->hide();
    MainForm->LabelBodyO->hide();
    pravidla_hry::ObnovStitok();
}

void ZobrazTah() {
    const bool mojTah = TypHry == 3 && Hra->NaTahu == MojSymbol;
    if (!(TypHry == 2 || mojTah) || !ZobrazovatTah()) return;
    QLabel* l = MainForm->LabelTah;
    if (l->isHidden()) l->show();
    NastavFarbuTextu(l, Hra->VratFarebnost() ? Hra->VratFarbu(Hra->NaTahu) : 0);
    l->setText(TypHry == 2 ? Q(std::string("Na ťahu je ") + Hra->VratSymbol(Hra->NaTahu)) : Q("Ste na ťahu"));
    l->adjustSize();
}

void SkryTah() {
    if (ZobrazovatTah()) MainForm->LabelTah->hide();
}

// ---------------------------------------------------------------------------------------------
// The window

TMainForm::TMainForm(QWidget* rodic) : QWidget(rodic) {
    pristupnost::InstalujTlacidla();
    setWindowTitle(QString::fromUtf8(NAZOV_HRY));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(NAVRH_SIRKA, NAVRH_VYSKA);

    ImagePlocha = new TImage(this);
    ImagePlocha->setGeometry(0, 0, 576, 456);
    ImagePlocha->setAccessibleName(QString::fromUtf8("Hracia plocha"));
    // The right button opens the board's context menu instead of playing.
    connect(ImagePlocha, &TImage::MouseDown, this, [this](Qt::MouseButton tlacidlo, int x, int y) {
        if (tlacidlo != Qt::RightButton) ImagePlochaMouseDown(x, y);
    });

    const QFont pismo = PismoTahoma(15, true);
    for (const TPopisStitku& s : STITKY) {
        QLabel* l = new QLabel(QString::fromUtf8(s.Text), this);
        l->setFont(pismo);
        l->setGeometry(s.Navrh);
        l->hide();
        this->*s.Ovladac = l;
    }

    for (const TPopisTlacidla& t : TLACIDLA) {
        TImage* i = new TImage(this);
        i->setGeometry(t.Navrh);
        i->setProperty("tlacidlo", true);
        i->setAccessibleName(QString::fromUtf8(t.Slovo));
        i->setProperty("klaves", QString::fromLatin1(t.Klaves));
        i->setCursor(Qt::PointingHandCursor);
        i->setVisible(t.Viditelne);
        this->*t.Ovladac = i;
        TTlacidlo** objekt = t.Objekt;
        auto hover = [objekt] {
            if (*objekt) (*objekt)->Hover();
        };
        if (t.HoverPriPohybe)
            connect(i, &TImage::MouseMove, this, hover);
        else
            connect(i, &TImage::MouseEnter, this, hover);
        connect(i, &TImage::MouseLeave, this, [objekt] {
            if (*objekt) (*objekt)->Left();
        });
        connect(i, &TImage::Click, this, t.Klik);
    }
    // Everything lies on the board: it is the bottom of the stack.
    ImagePlocha->lower();

    Timer1 = new QTimer(this);
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &TMainForm::NaplanujKrok);
    TerminSpravy = new QTimer(this);
    TerminSpravy->setSingleShot(true);
    TerminSpravy->setTimerType(Qt::PreciseTimer);
    connect(TerminSpravy, &QTimer::timeout, this, &TMainForm::NaplanujKrok);

    MainForm = this;
    ovladanie::Instaluj(this);
    super::PridajPolozky();
    hodiny_hry::PridajPolozky();
    analyza::PridajPolozky();
    pravidla_hry::PridajPolozky();
    swap2::PridajPolozky();
    FormCreate();
    partie::Instaluj();
}

TMainForm::~TMainForm() {
    // Before the controls go: the focus they give up on the way must reach no handler of theirs.
    ovladanie::Odinstaluj();
    Timer1->stop();
    analyza::Zrus();
    super::Ukonci();
    hodiny_hry::Zrus();
    prehravanie::Zrus();
    AI.reset();
    Pripojenie.reset();
    Hra.reset();
    for (const TPopisTlacidla& t : TLACIDLA) {
        delete *t.Objekt;
        *t.Objekt = nullptr;
    }
    if (MainForm == this) MainForm = nullptr;
}

void TMainForm::FormCreate() {
    NastavRozmery();
    Hra = std::make_unique<THra>(&ImagePlocha->Platno);
    AI.reset();
    Pripojenie.reset();
}

void TMainForm::showEvent(QShowEvent* udalost) {
    QWidget::showEvent(udalost);
    if (!Ukazane) {
        Ukazane = true;
        FormShow();
        // A desktop without a window manager activates no window by itself, and the keyboard's
        // shortcuts and focus need the window active.
        activateWindow();
    }
}

void TMainForm::FormShow() {
    TMiestaNastaveni miesta;
    miesta.Nick = &Nick;
    miesta.PortVytvorit = &PortVytvorit;
    miesta.IpAdresaPripojit = &IpAdresaPripojit;
    miesta.PortPripojit = &PortPripojit;
    miesta.Hra = Hra.get();
    miesta.VratZobrazTah = [] { return NastaveniaForm->CheckBoxZobrazTah->isChecked(); };
    miesta.NastavZobrazTah = [](bool h) { NastaveniaForm->CheckBoxZobrazTah->setChecked(h); };
    miesta.VratVyhra = [] { return NastaveniaForm->CheckBoxVyhra->isChecked(); };
    miesta.NastavVyhra = [](bool h) { NastaveniaForm->CheckBoxVyhra->setChecked(h); };
    miesta.SukromnaSifra = &Sukromna_Sifra;
    NastavMiestaNastaveni(miesta);

    NacitajNastavenia(SUBOR_S_NASTAVENIAMI);
    NacitajDoplnky(SUBOR_S_DOPLNKAMI);
    NacitajTlacidla();
    NastavOkno(RozmeryPodla(Predvolena).StvorcekyX, RozmeryPodla(Predvolena).StvorcekyY);
    NovaPrazdnaPlocha();
}

bool TMainForm::FormClose() {
    if (Pripojenie) {
        if (!AnoKHre(texty::ZAVRIET_SPOJENIE)) return false;
        Timer1->stop();
        Pripojenie->OdosliOdpojit();
        Pripojenie.reset();
    }
    if (TypHry == 1 || TypHry == 2) {
        // The computer's answer waits while the question is open; when the game is closed it is not.
        const TZadrzanie zadrzanie;
        if (!AnoKHre(texty::ZAVRIET_HRU)) return false;
    }
    if (!UlozNastavenia(SUBOR_S_NASTAVENIAMI)) hlasky::Varovanie(texty::NEULOZENE_NASTAVENIA);
    return true;
}

void TMainForm::closeEvent(QCloseEvent* udalost) {
    if (!FormClose()) {
        udalost->ignore();
        return;
    }
    udalost->accept();
    // The computer stops thinking, and another program playing it ends, before the window goes.
    super::Ukonci();
    QCoreApplication::quit();
}

void TMainForm::resizeEvent(QResizeEvent* udalost) {
    QWidget::resizeEvent(udalost);
    FormResize();
}

void TMainForm::FormResize() {
    const int dx = width() - NAVRH_SIRKA;
    const int dy = height() - NAVRH_VYSKA;
    ImagePlocha->setGeometry(0, 0, NAVRH_SIRKA + dx, 456 + dy);
    // The board's picture is made when the window is first shown, at the size it is shown at, not
    // first at the design size.
    // A replayed board is shown on a surface of its own; the game's keeps its size meanwhile. A window
    // manager may still report a size the window no longer has (a replay left at once, a game started
    // right after one): the surface shown takes only the size the window is fixed at.
    if (Ukazane && size() == minimumSize())
        ImagePlocha->Zobrazene().NastavVelkost(ImagePlocha->width(), ImagePlocha->height());
    auto umiestni = [&](QWidget* w, const QRect& navrh, bool vpravo, bool dole) {
        w->move(navrh.x() + (vpravo ? dx : 0), navrh.y() + (dole ? dy : 0));
    };
    for (const TPopisTlacidla& t : TLACIDLA) umiestni(this->*t.Ovladac, t.Navrh, t.Vpravo, t.Dole);
    for (const TPopisStitku& s : STITKY) umiestni(this->*s.Ovladac, s.Navrh, s.Vpravo, s.Dole);
}

// ---------------------------------------------------------------------------------------------
// Handlers

void TMainForm::ImagePlochaMouseDown(int X, int Y) {
    // The board shown is not the game's: a line over it says how to go on or leave.
    if (prehravanie::Aktivne()) {
        prehravanie::UkazPokyn();
        return;
    }
    const uint8_t C = Hra->ZistiXP(X);
    const uint8_t R = Hra->ZistiYP(Y);
    if (!NaPloche(C, R)) return;
    switch (TypHry) {
    case 1:
        // While the computer thinks, the board is its.
        if (super::Premysla()) return;
        if (Hra->HraSa) {
            if (swap2::Klik(C, R)) return;
            // The computer's turn (it opens as X): its answer is on its way.
            if (Hra->NaTahu != MojSymbol || pravidla_hry::OdmietniTah(C, R)) return;
            const uint8_t V = Hra->UrobTah(C, R);
            if (V == 2) {
                PriratajBod();
                if (Hra->ModHry) {
                    super::VygumujPlochu();
                    return;
                }
            }
            if (V == 0) return;
            super::Odpovedz(POINT{C, R});
        } else if (Hra->ModHry) {
            Hra->SpustiHru(true);
            NovaPrazdnaPlocha();
            if (Hra->NaTahu != MojSymbol) super::Odpovedz(std::nullopt);
        }
        break;
    case 2:
        if (Hra->HraSa) {
            if (swap2::Klik(C, R) || pravidla_hry::OdmietniTah(C, R)) return;
            const uint8_t V = Hra->UrobTah(C, R);
            // A hint still sought is for the board before this move.
            if (V != 0) ZrusRadu();
            ZobrazTah();
            if (V == 2) {
                PriratajBod();
                if (Hra->ModHry) SkryTah();
            }
        } else if (Hra->ModHry) {
            Hra->SpustiHru(true);
            NovaPrazdnaPlocha();
            ZobrazTah();
        }
        break;
    case 3:
        if (!Pripojenie) return;
        if (Hra->HraSa && Hra->NaTahu == MojSymbol) {
            // An occupied cell plays nothing and sends nothing. A free one is sent before it is drawn:
            // drawing may be animated for half a second, and the peer need not wait for it.
            if (Hra->Mriezka[C][R].has_value()) return;
            Pripojenie->OdosliHra(std::to_string(C) + ":" + std::to_string(R));
            SkryTah();
            if (Hra->UrobTah(C, R) == 2) PriratajBod();
        } else if (!Hra->HraSa && Hra->ModHry && !ChcemNovuPlochu) {
            ChcemNovuPlochu = true;
            Pripojenie->OdosliHra("+");
        }
        break;
    default:
        break;
    }
}

void TMainForm::ImageNovaPlochaClick() {
    // The game's board is what the button is about.
    prehravanie::Skonci();
    if (TypHry == 3) {
        if (!AnoKHre(texty::NOVA_PLOCHA_SIET)) return;
        if (!ChcemNovuPlochu) {
            ChcemNovuPlochu = true;
            Pripojenie->OdosliHra("+");
        } else {
            hlasky::Informacia(texty::NOVA_PLOCHA_UZ_ODOSLANA);
        }
    } else if (TypHry == 1 || TypHry == 2) {
        if (Hra->HraSa || !Hra->ModHry) {
            {
                // The computer's answer waits while the question is open; a new board drops it.
                const TZadrzanie zadrzanie;
                if (!AnoKHre(texty::NOVA_PLOCHA)) return;
            }
            NovaPrazdnaPlocha();
            Hra->VygumujPlochu();
            if (TypHry == 1) {
                super::VygumujPlochu();
                // Rubbed out while the computer thought: it is still to move, and opens the board.
                if (Hra->NaTahu != MojSymbol) super::Odpovedz(std::nullopt);
            }
        } else {
            Hra->SpustiHru(true);
            NovaPrazdnaPlocha();
            if (TypHry == 1 && Hra->NaTahu != MojSymbol) {
                super::VygumujPlochu();
                super::Odpovedz(std::nullopt);
            }
        }
    }
}

void TMainForm::ImageSkoncitHruClick() {
    if (TypHry == 3) {
        if (!AnoKHre(texty::SKONCIT_HRU_SIET)) return;
        if (Hra->HraSa) {
            Pripojenie->OdosliHra("#");
            Body[!MojSymbol] += 1;
            ZobrazBody();
        }
        ::SkonciHru();
    } else if (TypHry == 1 || TypHry == 2) {
        if (Hra->HraSa || !Hra->ModHry) {
            const TZadrzanie zadrzanie;
            if (!AnoKHre(texty::SKONCIT_HRU)) return;
        }
        ::SkonciHru();
        TypHry = 0;
    }
}

void TMainForm::ImageSpustitHruClick() {
    if (ChcemHrat) {
        hlasky::Informacia(texty::SPUSTIT_HRU_UZ_ODOSLANA);
        return;
    }
    NastaveniaHryForm->ShowModal();
}

void TMainForm::ImageOdpojitSaClick() {
    if (!AnoKHre(texty::ODPOJIT)) return;
    Timer1->stop();
    if (Pripojenie) {
        Pripojenie->OdosliOdpojit();
        Pripojenie.reset();
    }
    ::SkonciHru();
    ZobrazTlacidlaMenu();
    TypHry = 0;
}

void TMainForm::ImageJedenHracClick() {
    TypHry = 1;
    NastaveniaHryForm->ShowModal();
}

void TMainForm::ImageDvajaHraciClick() {
    TypHry = 2;
    NastaveniaHryForm->ShowModal();
}

void TMainForm::ImageSietovaHraClick() {
    SietovaHraForm->ShowModal();
}

void TMainForm::ImageNastaveniaClick() {
    NastaveniaForm->show();
    NastaveniaForm->raise();
    NastaveniaForm->activateWindow();
}

void TMainForm::ImageOhreClick() {
    OhreForm->show();
    OhreForm->raise();
}

void TMainForm::ImageChatClick() {
    if (ChatForm->isVisible())
        ChatForm->close();
    else
        ChatForm->show();
}

void TMainForm::ImageKoniecClick() {
    close();
}

// ---------------------------------------------------------------------------------------------

void VytvorOkna() {
    QApplication::setWindowIcon(obrazky::Ikona());
    new TMainForm();
    NastaveniaForm = new TNastaveniaForm(MainForm);
    NastaveniaHryForm = new TNastaveniaHryForm(MainForm);
    ChatForm = new TChatForm(MainForm);
    SietovaHraForm = new TSietovaHraForm(MainForm);
    VytvoritServerForm = new TVytvoritServerForm(MainForm);
    PripojitForm = new TPripojitForm(MainForm);
    OhreForm = new TOhreForm(MainForm);
}

void ZrusOkna() {
    delete MainForm;
    MainForm = nullptr;
    NastaveniaForm = nullptr;
    NastaveniaHryForm = nullptr;
    ChatForm = nullptr;
    SietovaHraForm = nullptr;
    VytvoritServerForm = nullptr;
    PripojitForm = nullptr;
    OhreForm = nullptr;
    TypHry = 0;
    MojSymbol = true;
    ChcemHrat = ChcemNovuPlochu = false;
    VynulujBody();
    AktualneR = TRozmery{};
    Doplnky = TDoplnky{};
}
