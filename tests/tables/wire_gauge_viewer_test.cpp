/*
 * Drives the wire gauge viewer with scripted keys and checks its list, its conversions and its
 * exit. The space bar copies the diameters of the gauge under the bar to the right of the labels,
 * where they stay until another space replaces them. The key cases therefore compare just those
 * cells, while the entry test compares the whole screen with a picture built over the main menu.
 */
#include "tables/wire_gauge_viewer.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "console/cp437.h"
#include "support/headless_tolvari.h"
#include "support/key_sequence.h"
#include "support/main_menu_picture.h"
#include "support/screen_text.h"
#include "support/viewer_entry.h"
#include "tables/wire_gauge_table.h"

namespace tolvari {
namespace {

using testing::cellsText;
using testing::HeadlessTolvari;
using testing::kDown;
using testing::kEnter;
using testing::KeySequence;
using testing::operator+;
using testing::kUp;
using testing::repeat;
using testing::ScreenPicture;
using testing::typed;

constexpr Attribute kText = makeAttribute(kYellow, kLightGrey);
constexpr Attribute kBar = makeAttribute(kYellow, kBlue);
constexpr Key kSpace = typed(' ');

using Diameters = std::array<std::string_view, kGaugeStandards>;

// Columns 63-74 of rows 11-16: blank, or one blank and the six diameters,
// all in yellow on light grey.
void expectValues(const TextScreen& screen, const Diameters* shown, const char* what) {
  // Each standard has a screen row of its own, in the order of the diameters array: index 0 is on
  // row 11, index 5 on row 16.
  for (int i = 0; i < 6; ++i) {
    const int row = 11 + i;
    std::string want(12, ' ');
    // Replacing as many characters as the value has keeps the text 12 long. For ".49  " the result
    // is one blank, the value with its padding, then six more blanks, so leftovers of an older
    // value would be noticed.
    if (shown != nullptr) want.replace(1, (*shown)[i].size(), (*shown)[i]);
    EXPECT_EQ(cellsText(screen, row, 63, 12), want) << what << ", screen row " << row;
    EXPECT_TRUE(testing::allCellsHave(screen, row, 63, 12, kText)) << what << ", screen row " << row;
  }
}

// A null pointer in a case means that no diameters may show. Positions count from 1 and the bar
// starts on the first gauge: two Downs and a space give gauge 3, and fifteen more Downs and a
// space give gauge 18. Sixty Downs stop at gauge 47, the last.
TEST(WireGaugeViewer, TheSpaceBarShowsDiametersThatStayWhileTheBarMoves) {
  const Diameters gauge1 = {" N/A   ", " N/A", ".49  ", " N/A", " N/A ", " N/A"};
  const Diameters gauge3 = {" N/A   ", " N/A", ".4305", ".005", ".432 ", " N/A"};
  const Diameters gauge18 = {".090742", ".120", ".1205", ".026", ".116 ", ".188"};
  const Diameters gauge47 = {".003144", " N/A", ".0070", " N/A", ".0048", ".097"};
  const struct {
    const char* what;
    KeySequence keys;
    const Diameters* shown;
  } cases[] = {
      {"entry", {}, nullptr},
      {"moving without the space bar", repeat(kDown, 5) + repeat(kUp, 2), nullptr},
      {"space at entry", {kSpace}, &gauge1},
      {"the bar moves on", KeySequence{kSpace} + repeat(kDown, 2), &gauge1},
      {"a second space", KeySequence{kSpace} + repeat(kDown, 2) + KeySequence{kSpace}, &gauge3},
      {"replacing shorter values",
       repeat(kDown, 2) + KeySequence{kSpace} + repeat(kDown, 15) + KeySequence{kSpace}, &gauge18},
      {"the last gauge, then up", repeat(kDown, 60) + KeySequence{kSpace} + repeat(kUp, 5), &gauge47},
      {"other keys keep them", KeySequence{kSpace} + testing::kUnknownKeys, &gauge1},
  };
  // Each case gets a new application, so no diameters or bar position carry over from the case
  // before.
  for (const auto& c : cases) {
    HeadlessTolvari app;
    testing::pressEach(app.keys, c.keys);
    EXPECT_FALSE(app.runFromItem(11)) << c.what;
    expectValues(app.screen, c.shown, c.what);
  }
}

TEST(WireGaugeViewer, EnterLeavesForTheMainMenu) {
  // Leaving must work at entry, with diameters showing, and with the list scrolled to gauge 31.
  // The exhausted keys prove that the viewer read as far as Enter.
  for (const KeySequence& before : {KeySequence{}, KeySequence{kSpace}, repeat(kDown, 30)}) {
    HeadlessTolvari app;
    testing::pressEach(app.keys, before + KeySequence{kEnter});
    EXPECT_EQ(viewWireGauges(app.console), Leave::kMainMenu);
    EXPECT_TRUE(app.keys.exhausted());
  }
}

// The viewer as it must look right after entry from the main menu.
ScreenPicture entryPicture(const TextScreen& under) {
  // The menu's picture has to come first, because the writes below replace parts of it: the
  // subtitle on row 2 and columns 5-74 of rows 6-19.
  ScreenPicture p = testing::mainMenuPicture(under);
  p.write(2, 26, " Standard Wire Gauge sizes", kText);
  p.write(6, 5, "          Use up and down arrow keys to choose wire gauge             ", kText);
  p.write(7, 5, "                 Press SPACEBAR for conversions                       ", kText);
  p.fill(8, 5, 70, ' ', kText);
  p.fill(9, 5, 70, ' ', kText);
  p.write(10, 5, "            ┌──────┐                                                  "_cp437, kText);
  // The labels on these six rows end in column 62. The 12 blanks after them are columns 63-74, the
  // cells expectValues reads, and they must be empty at entry.
  p.write(11, 5, "            │      │           American or Brown & Sharpe:            "_cp437, kText);
  p.write(12, 5, "  Press     │      │       Birmingham or Stubbs Iron wire:            "_cp437, kText);
  p.write(13, 5, "  Enter     │      │        Washburn & Moen or Steel wire:            "_cp437, kText);
  p.write(14, 5, "   for      │      │      American S & W Co.'s Music wire:            "_cp437, kText);
  p.write(15, 5, "  Main      │      │                        Imperial wire:            "_cp437, kText);
  p.write(16, 5, "  Menu      │      │                    Stubbs Steel wire:            "_cp437, kText);
  p.write(17, 5, "            │      │                                                  "_cp437, kText);
  p.write(18, 5, "            └──────┘                                                  "_cp437, kText);
  p.fill(19, 5, 70, ' ', kText);
  // The seven visible designations go inside the frame, one column from its left side, after the
  // frame's rows have been written; the other order would blank them.
  p.write(11, 19, "7/0", kBar);
  p.write(12, 19, "6/0", kText);
  p.write(13, 19, "5/0", kText);
  p.write(14, 19, "4/0", kText);
  p.write(15, 19, "3/0", kText);
  p.write(16, 19, "2/0", kText);
  p.write(17, 19, "1/0", kText);
  return p;
}

// Every entry starts at gauge one with no values, whatever was shown the time
// before.
TEST(WireGaugeViewer, EveryEntryDrawsOverTheMainMenuFromGaugeOneWithNoValues) {
  // Before leaving, the bar is on gauge 21 with its diameters shown, so a second entry that kept
  // either the position or the values would differ from the picture.
  testing::expectEveryEntryShows("11", repeat(kDown, 20) + KeySequence{kSpace}, entryPicture);
}

}  // namespace
}  // namespace tolvari
