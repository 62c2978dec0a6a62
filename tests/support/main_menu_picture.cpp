/*
 * Builds the expected picture of the main menu for comparison with what a program draws. Both
 * functions start from the screen that was there before and write over it, so cells they do not
 * touch keep the earlier contents. The frame goes down first and the texts are laid inside it.
 */
#include "support/main_menu_picture.h"

#include <string>

#include "console/cp437.h"

namespace tolvari::testing {

ScreenPicture mainMenuFramePicture(const TextScreen& under) {
  ScreenPicture p(under);
  // The codes are used by position: 0-2 top edge, 3 side, 4 and 5 the ends of a divider, 6 and 7
  // the bottom corners.
  const auto g = "╔═╗║╠╣╚╝"_cp437;
  const auto line = [&](int row, char left, char fill, char right) {
    // 1 + 77 + 1 characters fill columns 0 to 78.
    p.write(row, 0, std::string(1, left) + std::string(77, fill) + std::string(1, right), kMenuFrame);
  };
  line(0, g.codes[0], g.codes[1], g.codes[2]);
  for (int r = 1; r < 23; ++r) line(r, g.codes[3], ' ', g.codes[3]);
  // The dividers replace side rows the loop has just drawn, so they must come after it.
  line(5, g.codes[4], g.codes[1], g.codes[5]);
  line(20, g.codes[4], g.codes[1], g.codes[5]);
  line(23, g.codes[6], g.codes[1], g.codes[7]);
  return p;
}

ScreenPicture mainMenuPicture(const TextScreen& under) {
  ScreenPicture p = mainMenuFramePicture(under);
  p.write(2, 35, "Main Menu", kMenuText);
  p.write(4, 5, kMainMenuSubtitle, kMenuText);
  p.write(7, 5, "1.Standard Math                     8.Apothecaries Liquid Measure", kMenuText);
  p.write(8, 5, "2.Metric                            9.Troy Weight", kMenuText);
  p.write(9, 5, "3.Standard-Metric conversions      10.Basic Thread & Tap Drill sizes", kMenuText);
  p.write(10, 5, "4.Aviordupois Weights & Measures   11.Standards for wire gauges", kMenuText);
  p.write(11, 5, "5.Liquid Measure-standard          12.Decimal & Drill size crossref.", kMenuText);
  p.write(12, 5, "6.Dry Measure-standard             13.Fahrenheit,Celsius,Kelvin conv.", kMenuText);
  p.write(13, 5, "7.Apothecaries Weight              14.Roman numerals to standard conv.", kMenuText);
  // The frame already left blanks here; this changes their attribute to the text's, which shows no
  // difference on the screen but counts in a comparison of attributes.
  p.fill(14, 5, 33, ' ', kMenuText);
  p.write(15, 23, "Number of choice or (Q) to quit", kMenuText);
  return p;
}

}  // namespace tolvari::testing
