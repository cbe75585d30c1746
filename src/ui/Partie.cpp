#include "ui/Partie.h"

#include "base/Dialogy.h"
#include "base/Hlasky.h"
#include "base/Subory.h"
#include "net/SietUnit.h"
#include "partia/Pozicia.h"
#include "partia/Psq.h"
#include "settings/Doplnky.h"
#include "ui/Analyza.h"
#include "ui/HodinyHry.h"
#include "ui/Prekrytia.h"
#include "ui/MainUnit.h"
#include "ui/Ovladanie.h"
#include "ui/Prehravanie.h"
#include "ui/TextyPartie.h"

#include <QKeySequence>
#include <QString>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace partie {
namespace {

namespace t = texty_partie;

// Where the last file was chosen; the next dialog starts there.
std::string Priecinok = ".";
bool DoplnkyNeulozene = false;

std::string Meno(const std::string& cesta) {
    return std::filesystem::path(cesta).filename().string();
}

std::string Rozmer(int32_t stlpcov, int32_t riadkov) {
    return std::to_string(stlpcov) + t::KRAT + std::to_string(riadkov);
}

std::vector<partia::TRozmer> Plochy() {
    std::vector<partia::TRozmer> plochy;
    for (const TRozmery& r : Rozmery) plochy.push_back({r.StvorcekyX, r.StvorcekyY});
    return plochy;
}

// The players as a game's file names them.
std::string MenoHraca(bool strana) {
    if (TypHry == 3 && Pripojenie) {
        const std::string& nick = strana == MojSymbol ? Pripojenie->FNickMoj : Pripojenie->FNickProtihrac;
        if (!nick.empty()) return nick;
    }
    if (TypHry == 1) return strana == MojSymbol ? t::HRAC : t::POCITAC;
    return Hra->VratHraca(strana);
}

bool PlochaMaTahy() {
    const THra* h = prehravanie::Zobrazena();
    return h && !h->Tahy.empty();
}

std::string PopisChyby(const partia::TChyba& ch) {
    using D = partia::TChyba::TDruh;
    const std::string riadok = std::to_string(ch.Riadok), tah = std::to_string(ch.Tah);
    switch (ch.Druh) {
    case D::NieJePsq:
        return t::NIE_JE_PSQ;
    case D::Velkost: {
        std::string plochy;
        for (size_t i = 0; i < Rozmery.size(); ++i)
            plochy += (i == 0                    ? ""
                       : i + 1 == Rozmery.size() ? t::A
                                                 : ", ") +
                      Rozmer(Rozmery[i].StvorcekyX, Rozmery[i].StvorcekyY);
        return t::VELKOST_ZACIATOK + Rozmer(ch.Plocha.Stlpcov, ch.Plocha.Riadkov) + t::VELKOST_PLOCHY +
               plochy + t::BODKA;
    }
    case D::DlhyRiadok:
        return t::RIADOK + riadok + t::DLHY_RIADOK;
    case D::ZlyRiadok:
        return t::RIADOK + riadok + t::ZLY_RIADOK;
    case D::MimoPlochy:
        return t::TAH + tah + t::NA_RIADKU + riadok + t::MIMO_PLOCHY;
    case D::Obsadene:
        return t::TAH + tah + t::NA_RIADKU + riadok + t::OBSADENE;
    }
    return t::NIE_JE_PSQ;
}

std::string PopisChyby(const partia::TChybaPozicie& ch, int32_t stlpcov, int32_t riadkov) {
    using D = partia::TChybaPozicie::TDruh;
    const std::string tah =
        t::TAH + std::to_string(ch.Tah) + t::UVODZOVKY_ZACIATOK + ch.Zapis + t::UVODZOVKY_KONIEC;
    switch (ch.Druh) {
    case D::Prazdna:
        return t::PRAZDNA_POZICIA;
    case D::PrilisDlha:
        return t::DLHA_POZICIA;
    case D::ZlyZapis:
        return tah + t::ZLY_ZAPIS;
    case D::MimoPlochy:
        return tah + t::MIMO_PLOCHY_ZACIATOK + Rozmer(stlpcov, riadkov) + t::BODKA;
    case D::Obsadene:
        return tah + t::OBSADENE;
    }
    return t::PRAZDNA_POZICIA;
}

void UlozDoplnkyAObnov() {
    // Told once a run: the switch works all the same, it is only not remembered.
    if (!UlozDoplnky(SUBOR_S_DOPLNKAMI) && !DoplnkyNeulozene) {
        DoplnkyNeulozene = true;
        hlasky::Varovanie(t::NEULOZENE_DOPLNKY);
    }
    prekrytia::Obnov();
}

} // namespace

partia::TPartia ZaznamPlochy() {
    if (prehravanie::Aktivne()) return prehravanie::Zaznam();
    if (!Hra) return {};
    partia::TPartia p = prehravanie::ZaznamHry(*Hra);
    p.Hraci = {MenoHraca(p.ZacinaX), MenoHraca(!p.ZacinaX)};
    return p;
}

void Uloz() {
    const partia::TPartia p = ZaznamPlochy();
    if (p.Tahy.empty()) return;
    const std::optional<std::string> cesta = dialogy::VyberSubor(
        dialogy::Druh::Ulozit, (std::filesystem::path(Priecinok) / t::NAVRH_MENA).string());
    if (!cesta || cesta->empty()) return;
    Priecinok = std::filesystem::path(*cesta).parent_path().string();
    const std::string obsah = partia::ZapisPsq(p);
    bool prepisat = false;
    for (;;) {
        if (!prepisat && Existuje(*cesta)) {
            if (!hlasky::Otazka(t::PREPISAT_ZACIATOK + Meno(*cesta) + t::PREPISAT_KONIEC)) return;
            prepisat = true;
        }
        switch (ZapisNahradou(*cesta, obsah, 0666, prepisat)) {
        case TZapis::Zapisany:
            return;
        case TZapis::Existuje:
            // A file came under the name while the question was open: it is asked about too.
            prepisat = false;
            continue;
        case TZapis::Chyba:
            hlasky::Chyba(t::NEULOZENA + Meno(*cesta) + t::NEULOZENA_KONIEC);
            return;
        }
    }
}

void Otvor() {
    const std::optional<std::string> cesta = dialogy::VyberSubor(dialogy::Druh::Otvorit, Priecinok);
    if (!cesta || cesta->empty()) return;
    Priecinok = std::filesystem::path(*cesta).parent_path().string();
    std::string obsah;
    TPreco preco = TPreco::Necitatelny;
    switch (PrecitajSubor(*cesta, obsah, partia::NAJVACSI_SUBOR, &preco)) {
    case TCitanie::Precitany:
        break;
    case TCitanie::NieJe:
        hlasky::Chyba(std::string(t::NEOTVORENA) + t::NIE_JE);
        return;
    case TCitanie::Neprecitany:
        hlasky::Chyba(std::string(t::NEOTVORENA) + (preco == TPreco::NieJeSubor    ? t::NIE_JE_SUBOR
                                                    : preco == TPreco::PrilisVelky ? t::VELKY
                                                                                   : t::NECITATELNY));
        return;
    }
    const auto partia = partia::CitajPsq(obsah, Plochy());
    if (const auto* ch = std::get_if<partia::TChyba>(&partia)) {
        hlasky::Chyba(t::NEOTVORENA + PopisChyby(*ch));
        return;
    }
    prehravanie::Zacni(std::get<partia::TPartia>(partia));
}

void Prehraj() {
    if (prehravanie::Aktivne() || !Hra || Hra->Tahy.empty()) return;
    prehravanie::Zacni(ZaznamPlochy());
}

void KopirujPoziciu() {
    const THra* h = prehravanie::Zobrazena();
    if (!h || h->Tahy.empty()) return;
    std::vector<POINT> tahy;
    for (const THra::TTah& tah : h->Tahy) tahy.push_back({tah.X, tah.Y});
    dialogy::VlozDoSchranky(partia::ZapisPoziciu(tahy));
}

void VlozPoziciu() {
    const THra* h = prehravanie::Zobrazena();
    if (!h) return;
    const std::optional<std::string> text = dialogy::CitajSchranku();
    if (!text) {
        hlasky::Chyba(std::string(t::NEVLOZENA) + t::PRAZDNA_SCHRANKA);
        return;
    }
    const int32_t stlpcov = h->PocetStlpcov(), riadkov = h->PocetRiadkov();
    const auto pozicia = partia::CitajPoziciu(*text, stlpcov, riadkov);
    if (const auto* ch = std::get_if<partia::TChybaPozicie>(&pozicia)) {
        hlasky::Chyba(t::NEVLOZENA + PopisChyby(*ch, stlpcov, riadkov));
        return;
    }
    partia::TPartia p;
    p.Stlpcov = stlpcov;
    p.Riadkov = riadkov;
    for (const POINT& b : std::get<std::vector<POINT>>(pozicia))
        p.Tahy.push_back({b.X, b.Y, 0, std::nullopt});
    prehravanie::Zacni(std::move(p));
}

void PrepniCisla() {
    Doplnky.CislaTahov = !Doplnky.CislaTahov;
    UlozDoplnkyAObnov();
}

void PrepniPoslednyTah() {
    Doplnky.PoslednyTah = !Doplnky.PoslednyTah;
    UlozDoplnkyAObnov();
}

void Instaluj() {
    if (Hra)
        Hra->PoZmeneTahov = [] {
            hodiny_hry::PoZmeneTahov();
            analyza::Obnov();
            prekrytia::Obnov();
        };
    auto vzdy = [] { return true; };
    auto prehravanie = [] { return prehravanie::Aktivne(); };
    auto klaves = [](auto k) { return QKeySequence(k); };
    auto text = [](const char* t) { return QString::fromUtf8(t); };
    const QString partia = text(t::PONUKA_PARTIA);
    // clang-format off
    ovladanie::PridajPolozky({
        // text                            key                                   present       applies                                                   does
        {text(t::PREDOSLY),                klaves(Qt::Key_Left),                 prehravanie,  [] { return prehravanie::Krok() > 0; },                   [] { prehravanie::Na(prehravanie::Krok() - 1); }, {}, {}, false, klaves(Qt::Key_PageUp)},
        {text(t::DALSI),                   klaves(Qt::Key_Right),                prehravanie,  [] { return prehravanie::Krok() < prehravanie::Pocet(); }, [] { prehravanie::Na(prehravanie::Krok() + 1); }, {}, {}, false, klaves(Qt::Key_PageDown)},
        {text(t::NA_ZACIATOK),             klaves(Qt::Key_Home),                 prehravanie,  [] { return prehravanie::Krok() > 0; },                   [] { prehravanie::Na(0); }},
        {text(t::NA_KONIEC),               klaves(Qt::Key_End),                  prehravanie,  [] { return prehravanie::Krok() < prehravanie::Pocet(); }, [] { prehravanie::Na(prehravanie::Pocet()); }},
        {text(t::HRAT_PROTI_POCITACU),     {},                                   prehravanie,  prehravanie::MozePokracovat,                              [] { prehravanie::Pokracuj(1); }},
        {text(t::HRAT_VO_DVOJICI),         {},                                   prehravanie,  prehravanie::MozePokracovat,                              [] { prehravanie::Pokracuj(2); }},
        {text(t::UKONCIT_PREHRAVANIE),     klaves(Qt::Key_Escape),               prehravanie,  vzdy,                                                     prehravanie::Skonci},
        {text(t::ULOZIT),                  klaves(Qt::CTRL | Qt::SHIFT | Qt::Key_S), vzdy,     PlochaMaTahy,                                             Uloz, partia},
        {text(t::OTVORIT),                 klaves(Qt::CTRL | Qt::Key_O),         vzdy,         vzdy,                                                     Otvor, partia},
        {text(t::PREHRAT),                 {},                                   vzdy,         [] { return !prehravanie::Aktivne() && Hra && !Hra->Tahy.empty(); }, Prehraj, partia},
        {text(t::KOPIROVAT),               klaves(Qt::CTRL | Qt::Key_C),         vzdy,         PlochaMaTahy,                                             KopirujPoziciu, partia},
        {text(t::VLOZIT),                  klaves(Qt::CTRL | Qt::Key_V),         vzdy,         vzdy,                                                     VlozPoziciu, partia},
        {text(t::CISLA_TAHOV),             klaves(Qt::Key_N),                    vzdy,         vzdy,                                                     PrepniCisla, {}, [] { return Doplnky.CislaTahov; }},
        {text(t::POSLEDNY_TAH),            klaves(Qt::Key_L),                    vzdy,         vzdy,                                                     PrepniPoslednyTah, {}, [] { return Doplnky.PoslednyTah; }},
        {text(t::SURADNICE),               klaves(Qt::Key_K),                    vzdy,         vzdy,                                                     [] { Doplnky.Suradnice = !Doplnky.Suradnice; UlozDoplnkyAObnov(); }, {}, [] { return Doplnky.Suradnice; }},
    });
    // clang-format on
}

} // namespace partie
