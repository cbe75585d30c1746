#include "mozog/Mozog.h"

#include "mozog/Relacia.h"

#include <optional>

namespace {

// The searching level behind the session. Its tables are made at the start of a game, and made
// again when INFO max_memory changes their bound later: a smaller table is quick to make.
class TMajstrovHladac final : public THladac {
  public:
    TVysledokHladania Hladaj(const TPozicia& Pozicia, bool Strana, const TLimitHladania& Limit,
                             std::size_t BajtovTabuliek, pravidla::TPravidlo Pravidlo, bool Cierny) override {
        if (!FMajster || BajtovTabuliek != FBajtov) Vytvor(BajtovTabuliek);
        if (Pravidlo != pravidla::TPravidlo::Renju || Cierny)
            return FMajster->NajdiTah(Pozicia, Strana, Limit, nullptr, Pravidlo);
        // Majster's renju forbids X: the brain playing white searches the board with the colours
        // swapped, as O.
        TPozicia obratena = Pozicia;
        for (TObsah& o : obratena.Policka)
            if (o == TObsah::Krizik) o = TObsah::Kruzok;
            else if (o == TObsah::Kruzok) o = TObsah::Krizik;
        return FMajster->NajdiTah(obratena, !Strana, Limit, nullptr, Pravidlo);
    }
    void NovaHra(std::size_t BajtovTabuliek) override {
        if (FMajster && BajtovTabuliek == FBajtov)
            FMajster->Vycisti();
        else
            Vytvor(BajtovTabuliek);
    }

  private:
    void Vytvor(std::size_t BajtovTabuliek) {
        FMajster.reset();
        FMajster.emplace(BajtovTabuliek);
        FBajtov = BajtovTabuliek;
    }

    std::optional<TMajster> FMajster;
    std::size_t FBajtov = 0;
};

} // namespace

int SpustiMozog(int Vstup, int Vystup) {
    TMajstrovHladac hladac;
    TRelacia relacia(hladac);
    TCitacRiadkov citac(Vstup);
    std::string riadok;
    std::vector<std::string> odpovede;
    while (citac.Citaj(riadok) == TStav::Hotovo) {
        odpovede.clear();
        const bool dalej = relacia.Spracuj(riadok, citac.PrilisDlhy(), THodiny::now(), odpovede);
        std::string text;
        for (const std::string& o : odpovede) text += o + '\n';
        if (ZapisVsetko(Vystup, text) != TStav::Hotovo) return 1;
        if (!dalej) return 0;
    }
    return 0;
}
