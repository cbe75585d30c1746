// The network game's reactions to the peer's messages: the receive step of the main window and the
// game actions it hands on.
#include "base/Hlasky.h"
#include "base/Konstanty.h"
#include "net/Protokol.h"
#include "net/SietUnit.h"
#include "ui/MainUnit.h"
#include "ui/NastaveniaHryUnit.h"
#include "ui/Texty.h"
#include "ui/siet/ChatUnit.h"

#include <QLabel>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <optional>

// The network receive loop. A step (Timer1Timer) handles at most one message. Neither the timer nor
// the socket notifier runs a step inside its own handler: both only post it (NaplanujKrok). Qt fires
// no timer again while that timer's handler is on the stack, but a posted step is not a timer's
// handler, so while a box opened by one step runs its nested event loop, the next timeout or readable
// socket posts and runs the next step inside it. That is how steps nest; after every box the
// connection, and the game the answer acts on, are checked again before anything is sent.

namespace {

void ZacniSietovuHru(const std::string& G) {
    SpustiHru(static_cast<TVelkost>(G[1] - '0'), G[2] == '1');
    PridajSpravu(texty::HRA_SA_ZACALA, "");
}

void NovaPlochaSiet() {
    if (!Hra->HraSa && Hra->ModHry) {
        Hra->SpustiHru(true);
        ZobrazTah();
    }
    NovaPrazdnaPlocha();
    Hra->VygumujPlochu();
}

// The peer's request whose question is open, one flag for each kind. A peer repeating the request
// while its question waits would open a box per message, each inside the last: a repeat is dropped,
// and the open question answers the peer once.
bool OtazkaHratOtvorena = false;
bool OtazkaPlochyOtvorena = false;

// Asks the peer's request: none when the same question is open already (the repeat is dropped) or
// when the game changed before the answer came. No is the box's default: a key pressed for the chat
// or the board while it opened does not accept it.
std::optional<bool> OpytajSaRaz(bool& otvorena, const std::string& text) {
    if (otvorena) return std::nullopt;
    otvorena = true;
    // Closed again however the question ends.
    struct TZavri {
        bool& Priznak;
        ~TZavri() { Priznak = false; }
    } zavri{otvorena};
    return OtazkaKHre(hlasky::CudziaOtazka, text);
}

// Handles one game action; false when the step ends here, without the link check.
bool HernaAkcia(const std::string& G) {
    if (G.empty()) return true;
    const std::string protihrac = Pripojenie->FNickProtihrac;
    switch (G[0]) {
    case '*':
        if (OtazkaHratOtvorena) break;
        if (!PlatnyStart(G)) {
            ChcemHrat = false;
            Pripojenie->OdosliHra("#");
        } else if (ChcemHrat) {
            ZacniSietovuHru(G);
            ChcemHrat = false;
            ZobrazTah();
        } else {
            const std::optional<bool> ano = OpytajSaRaz(OtazkaHratOtvorena, protihrac + texty::CHCE_HRAT);
            if (!ano) return true;
            if (*ano) {
                Pripojenie->OdosliHra(G.substr(0, 3));
                ZacniSietovuHru(G);
                if (NastaveniaHryForm) NastaveniaHryForm->close();
                ZobrazTah();
            } else {
                Pripojenie->OdosliHra("#");
            }
        }
        break;
    case '#':
        SkonciHru();
        if (!ChcemHrat) {
            Body[MojSymbol] += 1;
            ZobrazBody();
        }
        PridajSpravu(protihrac + texty::ZRUSIL_HRU, "");
        ChcemHrat = false;
        SkryTah();
        break;
    case '+':
        if (G.size() > 1 && G[1] == '-') {
            // A refusal that answers no request of ours has nothing to report.
            if (!ChcemNovuPlochu) return true;
            ChcemNovuPlochu = false;
            hlasky::Informacia(protihrac + texty::NECHCE_PLOCHU);
            return false;
        }
        if (ChcemNovuPlochu) {
            NovaPlochaSiet();
            ChcemNovuPlochu = false;
        } else {
            const std::optional<bool> ano = OpytajSaRaz(OtazkaPlochyOtvorena, protihrac + texty::CHCE_PLOCHU);
            if (!ano) return true;
            if (*ano) {
                NovaPlochaSiet();
                Pripojenie->OdosliHra("+");
            } else {
                Pripojenie->OdosliHra("+-");
            }
        }
        break;
    default: {
        if (!Hra->HraSa) return true;
        // A move that is not "column:row" on this board changes nothing.
        const std::optional<int32_t> Y = NajdiTahY(G);
        const std::optional<int32_t> X = NajdiTahX(G);
        if (!X || !Y || *X >= Hra->PocetStlpcov() || *Y >= Hra->PocetRiadkov()) return true;
        const uint8_t R = Hra->UrobTah(*X, *Y);
        ZobrazTah();
        if (R == 2) {
            PriratajBod();
            if (Hra->ModHry) SkryTah();
        }
        break;
    }
    }
    return true;
}

// The connection ended: no more steps, back to the main menu.
void UkonciSietovuHru() {
    MainForm->Timer1->stop();
    if (Pripojenie) Pripojenie->Odpoj();
    Pripojenie.reset();
    SkonciHru();
    ZobrazTlacidlaMenu();
    TypHry = 0;
}

} // namespace

void TMainForm::NaplanujKrok() {
    if (KrokCaka) return;
    KrokCaka = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            KrokCaka = false;
            // A step posted before the timer was stopped does not run after it.
            if (Timer1->isActive()) Timer1Timer();
        },
        Qt::QueuedConnection);
}

void TMainForm::SledujSoket() {
    const int soket = Pripojenie ? Pripojenie->DatovyDeskriptor() : -1;
    if (CitanieSoketu && CitanieSoketu->socket() == soket) {
        CitanieSoketu->setEnabled(true);
        return;
    }
    ZrusSledovanieSoketu();
    if (soket < 0) return;
    CitanieSoketu = new QSocketNotifier(soket, QSocketNotifier::Read, this);
    connect(CitanieSoketu, &QSocketNotifier::activated, this, [this] {
        // It would fire again for as long as bytes wait: it rests until a step has read them.
        CitanieSoketu->setEnabled(false);
        NaplanujKrok();
    });
    // A closed descriptor's number is soon another's: the watch ends before the socket closes.
    Pripojenie->PredZatvorenim = [this] { ZrusSledovanieSoketu(); };
}

void TMainForm::ZrusSledovanieSoketu() {
    delete CitanieSoketu;
    CitanieSoketu = nullptr;
}

void TMainForm::Timer1Timer() {
    if (!Pripojenie) return;
    SledujSoket();
    if (Pripojenie->MozeCitat(0)) {
        const std::string Buffer = Pripojenie->Prijat();
        // Another message may be waiting already: it gets its own step, nested if this one opens a box.
        if (Pripojenie->MozeCitat(0)) NaplanujKrok();
        if (Pripojenie->Pise() && ChatForm) {
            ChatForm->LabelPise->show();
            ChatForm->Timer1->stop();
            ChatForm->Timer1->start();
        }
        if (Buffer == "/odp/") {
            Timer1->stop();
            hlasky::Varovanie(Pripojenie->FNickProtihrac + texty::SA_ODPOJIL);
            if (Pripojenie) UkonciSietovuHru();
            return;
        }
        if (ZacinaNa(Buffer, TPripojenie::CNick)) {
            ChatForm->LabelPise->setText(
                QString::fromStdString(NickNaStitok(Pripojenie->FNickProtihrac) + texty::PISE));
            ChatForm->LabelPise->adjustSize();
            PridajSpravu(texty::NICK_PROTIHRACA + Pripojenie->FNickProtihrac, "");
            ZobrazBody();
        } else if (ZacinaNa(Buffer, TPripojenie::CHra)) {
            if (!HernaAkcia(Buffer.substr(TPripojenie::CHra.size()))) return;
        } else if (ZacinaNa(Buffer, TPripojenie::CSprava)) {
            PridajSpravu(Buffer.substr(TPripojenie::CSprava.size()), Pripojenie->FNickProtihrac);
            ChatForm->LabelPise->hide();
        }
    }
    if (Pripojenie && Pripojenie->ChybaSpojenia()) {
        UkonciSietovuHru();
        hlasky::Chyba(texty::CHYBA_SPOJENIA);
        return;
    }
    // A message that may still go on becomes final at its deadline, which no tick needs to meet.
    if (const auto termin = Pripojenie ? Pripojenie->TerminSpravy() : std::nullopt) {
        const auto zostava = std::chrono::ceil<std::chrono::milliseconds>(*termin - std::chrono::steady_clock::now());
        TerminSpravy->start(std::max<int>(0, static_cast<int>(zostava.count())));
    }
}
