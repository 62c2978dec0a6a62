#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "support/headless_tolvari.h"
#include "support/key_sequence.h"
#include "support/screen_text.h"

namespace tolvari::testing {

// Enters a table viewer from the main menu by its item, and again after
// leaving it by Enter once the keys have moved its bar (or done whatever else
// they do there): every entry must show exactly the viewer's entry picture,
// drawn over the main menu it keeps the frame and subtitle of.
inline void expectEveryEntryShows(std::string_view item, const KeySequence& beforeLeaving,
                                  ScreenPicture (*entryPicture)(const TextScreen& under)) {
  {
    HeadlessTolvari app;
    app.keys.line(item);
    EXPECT_FALSE(app.runFromMainMenu());
    EXPECT_EQ(describeDifferences(app.screen, entryPicture(app.screen).screen()), "") << "the first entry";
  }
  HeadlessTolvari app;
  app.keys.line(item);
  pressEach(app.keys, beforeLeaving + KeySequence{kEnter});
  app.keys.line(item);
  EXPECT_FALSE(app.runFromMainMenu());
  EXPECT_TRUE(app.keys.exhausted());
  EXPECT_EQ(describeDifferences(app.screen, entryPicture(app.screen).screen()), "") << "entering again";
}

}  // namespace tolvari::testing
