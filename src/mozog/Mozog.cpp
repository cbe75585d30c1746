#include "mozog/Mozog.h"

#include "mozog/Relacia.h"

#include <optional>

namespace {

// The searching level behind the session; its tables are made when first needed, so that an INFO
// max_memory after START still sizes them, and made again when the bound changes.
class TMajstrovHladac final : public THladac {
  public:
    TVysledokHladania Hladaj(const TPozicia& Pozicia, bool Strana, const TLimitHladania& Limit,
                             std::size_t BajtovTabuliek) override {
        if (!FMajster || BajtovTabuliek != FBajtov) {
            FMajster.reset();
            FMajster.emplace(BajtovTabuliek);
            FBajtov = BajtovTabuliek;
        }
        return FMajster->NajdiTah(Pozicia, Strana, Limit);
    }
    void NovaHra() override {
        if (FMajster) FMajster->Vycisti();
    }

  private:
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
