#include "ui/PomocHracovi.h"

#include "ai/AIUnit.h"
#include "ai/Rada.h"
#include "base/Konstanty.h"
#include "ui/MainUnit.h"
#include "ui/Prehravanie.h"
#include "widgets/TImage.h"

#include <QPointer>
#include <QTimer>
#include <vector>

namespace {

// A replayed board shown in the game's place is nothing to help with.
bool LokalnaHra() {
    return (TypHry == 1 || TypHry == 2) && Hra && Hra->HraSa && !prehravanie::Aktivne();
}

} // namespace

QRect OblastPolicka(POINT b) {
    // A cell's left and top grid lines are its own first pixels; the right and bottom ones are the
    // neighbours' first, one pixel more.
    return QRect(b.X * VELKOST_STVORCA, b.Y * VELKOST_STVORCA, VELKOST_STVORCA + 1, VELKOST_STVORCA + 1);
}

bool MozeVratitTah() {
    if (!LokalnaHra() || !Hra->MozeVratit()) return false;
    if (TypHry == 2) return true;
    if (!AI) return false;
    for (size_t i = Hra->PoslednaPatka; i < Hra->Tahy.size(); ++i)
        if (Hra->Tahy[i].Strana == MojSymbol) return true;
    return false;
}

void VratTahHraca() {
    if (!MozeVratitTah()) return;
    if (TypHry == 2) {
        Hra->VratTah();
        ZobrazTah();
        return;
    }
    // Back to the person's move, taking the computer's answer with it (there is none when the board
    // was full).
    bool strana;
    do {
        strana = Hra->Tahy.back().Strana;
        Hra->VratTah();
    } while (strana != MojSymbol);
    AI->VratTah();
}

std::optional<POINT> Rada() {
    if (!LokalnaHra() || (TypHry == 1 && Hra->NaTahu != MojSymbol)) return std::nullopt;
    std::vector<TKamen> kamene;
    kamene.reserve(Hra->Tahy.size());
    for (const THra::TTah& t : Hra->Tahy) kamene.push_back({t.X, t.Y, t.Strana});
    return PoradTah(NaBajt(Hra->PocetStlpcov(), "stlpce"), NaBajt(Hra->PocetRiadkov(), "riadky"), kamene,
                    Hra->NaTahu);
}

QTimer* CasovacRady() {
    static QPointer<QTimer> casovac;
    if (!casovac) {
        casovac = new QTimer(MainForm);
        casovac->setObjectName(QStringLiteral("CasovacRady"));
        casovac->setSingleShot(true);
        casovac->setInterval(TRVANIE_RADY_MS);
        QObject::connect(casovac, &QTimer::timeout, MainForm,
                         [] { MainForm->ImagePlocha->NastavZnacku(ZNACKA_RADA, std::nullopt); });
    }
    return casovac;
}

void PoradTahHraca() {
    const std::optional<POINT> rada = Rada();
    if (!rada) return;
    TImage::TZnacka znacka;
    znacka.Oblast = OblastPolicka(*rada);
    znacka.Farba = QColor(0, 140, 0);
    znacka.Hrubka = 3;
    znacka.Vypln = QColor(0, 200, 0, 90);
    // The next move draws on the picture, which takes the hint away.
    znacka.LenDoZmeny = true;
    MainForm->ImagePlocha->NastavZnacku(ZNACKA_RADA, znacka);
    CasovacRady()->start();
}
