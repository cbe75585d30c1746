#include "ui/PomocHracovi.h"

#include "ai/Majster.h"
#include "base/Konstanty.h"
#include "ui/Analyza.h"
#include "ui/MainUnit.h"
#include "ui/Prehravanie.h"
#include "ui/Premyslanie.h"
#include "ui/Super.h"
#include "ui/Swap2.h"
#include "widgets/TImage.h"

#include <QPointer>
#include <QTimer>

namespace {

// A replayed board shown in the game's place is nothing to help with.
bool LokalnaHra() {
    return (TypHry == 1 || TypHry == 2) && Hra && Hra->HraSa && !prehravanie::Aktivne();
}

// The hint being sought (0: none).
uint64_t UlohaRady = 0;

void UkazRadu(POINT rada) {
    TImage::TZnacka znacka;
    znacka.Oblast = OblastPolicka(rada);
    znacka.Farba = QColor(0, 140, 0);
    znacka.Hrubka = 3;
    znacka.Vypln = QColor(0, 200, 0, 90);
    // The next move draws on the picture, which takes the hint away.
    znacka.LenDoZmeny = true;
    MainForm->ImagePlocha->NastavZnacku(ZNACKA_RADA, znacka);
    CasovacRady()->start();
}

} // namespace

QRect OblastPolicka(POINT b) {
    // A cell's left and top grid lines are its own first pixels; the right and bottom ones are the
    // neighbours' first, one pixel more.
    return QRect(b.X * VELKOST_STVORCA, b.Y * VELKOST_STVORCA, VELKOST_STVORCA + 1, VELKOST_STVORCA + 1);
}

bool MozeVratitTah() {
    if (!LokalnaHra() || !Hra->MozeVratit() || swap2::Prebieha()) return false;
    if (TypHry == 2) return true;
    if (!super::Existuje()) return false;
    for (size_t i = Hra->PoslednaPatka; i < Hra->Tahy.size(); ++i)
        if (Hra->Tahy[i].Strana == MojSymbol) return true;
    return false;
}

void VratTahHraca() {
    if (!MozeVratitTah()) return;
    ZrusRadu();
    if (TypHry == 2) {
        Hra->VratTah();
        ZobrazTah();
        return;
    }
    // The computer's answer to the move taken back is never played.
    super::ZrusPremyslanie();
    // Back to the person's move, taking the computer's answer with it (there is none when the board
    // was full, or while the computer thinks).
    bool strana;
    do {
        strana = Hra->Tahy.back().Strana;
        Hra->VratTah();
    } while (strana != MojSymbol);
    super::VratTah();
}

bool MozePoradit() {
    if (!LokalnaHra() || (TypHry == 1 && Hra->NaTahu != MojSymbol) || swap2::Prebieha()) return false;
    for (const auto& stlpec : Hra->Mriezka)
        for (const THra::TPolicko& p : stlpec)
            if (!p) return true;
    return false;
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
    if (!MozePoradit()) return;
    ZrusRadu();
    // The hint comes first on the thinking thread; the analysis goes on after it.
    analyza::Zastav();
    const uint64_t id =
        Premyslanie().Zacni([p = super::Snimka(), strana = Hra->NaTahu, hladaj = super::Hladanie(),
                             cas = super::Nastavenia.CasRady, pravidlo = Hra->Pravidlo](const std::atomic<bool>& zrus) {
            // The time runs from the start, making the table included. A table of its own, made
            // afresh: the hint depends on the position alone.
            const auto koniec = std::chrono::steady_clock::now() + cas;
            TMajster majster(super::BAJTY_RADY);
            const std::optional<POINT> rada = hladaj(majster, p, strana, koniec, zrus, pravidlo).Tah;
            return TPremyslanie::TVysledok([rada, p, strana] {
                UlohaRady = 0;
                // Moves, a take-back or another game since it was asked make it someone else's.
                if (!rada || !MozePoradit() || Hra->NaTahu != strana) return;
                const TPozicia teraz = super::Snimka();
                if (teraz.VelX != p.VelX || teraz.VelY != p.VelY || teraz.Policka != p.Policka) return;
                UkazRadu(*rada);
            });
        });
    if (Premyslanie().Caka(id)) UlohaRady = id;
    analyza::Obnov();
}

void ZrusRadu() {
    if (UlohaRady != 0) Premyslanie().Zrus(UlohaRady);
    UlohaRady = 0;
}
