#pragma once
// A fresh set of the program's windows for every test, in a temporary working directory, with the
// message boxes, the file dialogs and the clipboard scripted and animation off so drawing costs
// nothing.

#include "SkriptovaneDialogy.h"
#include "SkriptovaneHlasky.h"
#include "ui/MainUnit.h"
#include "widgets/TImage.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>

class OknaTest : public ::testing::Test {
  public:
    // The node budget of every search of the computer's in the windows' tests, and the beginner's seed.
    static constexpr uint64_t UZLY_HLADANIA = 3000;
    static constexpr uint64_t ZARODOK_ZACIATOCNIKA = 22;

  protected:
    void SetUp() override;
    void TearDown() override;
    // Runs in the empty working directory before the windows are made and the settings file is read.
    virtual void PripravPriecinok() {}

    // A left click in the middle of a board cell.
    void KlikNaPolicko(int stlpec, int riadok);
    // A click on a picture button.
    static void Stlac(TImage* tlacidlo);
    // Runs akcia once the next modal dialog's event loop is running, then returns to the caller.
    static void KymJeModalne(std::function<void()> akcia);
    // Starts a local game through the menu and the new-game dialog.
    void ZacniHru(uint8_t typHry, TVelkost velkost, bool novaPlochaPoVyhre);
    // The accessible names of the visible picture buttons.
    static std::set<std::string> ViditelneTlacidla();
    static int Pocet(bool strana);

    SkriptovaneHlasky hlasky;
    SkriptovaneDialogy dialogy;
    QTemporaryDir priecinok;
    QString povodny;
};
