#pragma once
// A picture button: an image control that shows its normal picture, and the hover picture while
// the mouse is over it. The window decides visibility and handles the clicks; this only swaps.

#include <string>

class TImage;

class TTlacidlo {
  public:
    // Takes both pictures from the store by name (an unknown name throws std::out_of_range), gives
    // the control the normal picture's size and shows the normal picture. A picture is decoded
    // when it is first shown: the normal one when the control is, the hover one at the first hover.
    TTlacidlo(TImage* I, const std::string& Obr, const std::string& ObrH);
    TTlacidlo(const TTlacidlo&) = delete;
    TTlacidlo& operator=(const TTlacidlo&) = delete;

    // Shows the hover picture, unless it is already shown.
    void Hover();
    // Shows the normal picture, unless it is already shown.
    void Left();

    TImage* Image;       // not owned: the window owns its controls
    std::string Obrazok; // the names of the pictures in the store
    std::string ObrazokHover;

  private:
    bool UkazujeHover = false;
};
