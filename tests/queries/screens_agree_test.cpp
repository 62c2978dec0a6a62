// The answers from the shell against the screens: every conversion row, the
// Roman and drill cases of the screens' tests, every thread and every gauge,
// asked both ways. Each answer must say exactly what the headless screen
// shows for the same keys, so the two cannot drift apart.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/conversion_menus.h"
#include "command_line/answers.h"
#include "drill_answers/drill_answers.h"
#include "drill_screen/drill_screen.h"
#include "queries/tolvari_answers.h"
#include "support/drill_cases.h"
#include "support/headless_tolvari.h"
#include "support/roman_cases.h"
#include "support/screen_text.h"
#include "support/scripted_device.h"
#include "tables/thread_table.h"
#include "tables/wire_gauge_table.h"

namespace tolvari {
namespace {

using command_line::Reply;
using testing::cellsText;
using testing::HeadlessTolvari;

// A program's command line answered as the program answers it.
struct Asker {
  std::string_view program;
  std::span<const command_line::Option> options;
  const command_line::Answerers& answerers;

  Reply ask(const std::vector<std::string>& arguments) const {
    std::vector<const char*> pointers;
    for (const std::string& argument : arguments) pointers.push_back(argument.c_str());
    return command_line::answerQueries(command_line::parseArguments(pointers, options), answerers, program);
  }
};

const Asker kTolvari{"tolvari", command_line::kTolvariOptions, kTolvariAnswerers};
const Asker kDrillProgram{"drlsize", command_line::kDrillProgramOptions, kDrillProgramAnswerers};

std::string unpadded(std::string_view text) { return std::string(command_line::trimmed(text)); }

// What the answer must be for what the screen shows: its line, or the
// screen's refusal on standard error with status 1.
Reply answering(std::string_view line) { return {std::string(line) + "\n", "", 0}; }
Reply refusing(std::string_view program, std::string_view value, std::string_view words) {
  return {"", std::string(program) + ": '" + std::string(value) + "': " + std::string(words) + "\n", 1};
}

void expectReply(const Reply& actual, const Reply& expected, const std::string& what) {
  EXPECT_EQ(actual.out, expected.out) << what;
  EXPECT_EQ(actual.err, expected.err) << what;
  EXPECT_EQ(actual.status, expected.status) << what;
}

// The top left corner of a box drawn at the row and column.
bool boxAt(const TextScreen& screen, int row, int column) {
  return cellsText(screen, row, column, 1) == "\xDA";
}

TEST(ScreensAgree, EveryConversionRowWithEveryKindOfEntry) {
  const char* const entries[] = {"1",
                                 "-1",
                                 "0.5",
                                 "-0.00001",
                                 "12.34567",
                                 "-98765.4321",
                                 "1000000",
                                 "123456789.12345",
                                 "999999999999.99999",
                                 "-999999999999.99999",
                                 "abc",
                                 "",
                                 "5.",
                                 " 1"};
  for (const CatalogueMenu& menu : kConversionMenus) {
    for (const Conversion& row : menu.menu.rows) {
      const std::string name = std::to_string(menu.item) + "." + std::string(row.choice);
      for (const char* entry : entries) {
        HeadlessTolvari app;
        app.keys.line(std::to_string(menu.item)).line(row.choice).line(entry);
        ASSERT_FALSE(app.runFromMainMenu());
        // A refused number shows the box, its words on its second row; a
        // result follows the label on the entry row.
        const Reply shown = boxAt(app.screen, 12, 20)
                                ? refusing("tolvari", entry, unpadded(cellsText(app.screen, 13, 21, 34)))
                                : answering(unpadded(cellsText(
                                      app.screen, 21, 40 + static_cast<int>(row.resultLabel.size()), 19)));
        expectReply(kTolvari.ask({"--convert", name, entry}), shown, name + " with \"" + entry + '"');
      }
    }
  }
}

// The query reads a value in the direction its form says (a number begins
// with a digit or "-"), so the screen is asked the same way: every entry of
// the screen's cases, through the menu's choice for that direction.
TEST(ScreensAgree, RomanNumeralsBothWays) {
  for (const testing::RomanCase& c : testing::romanCases()) {
    const bool number = !c.entry.empty() && (c.entry[0] == '-' || (c.entry[0] >= '0' && c.entry[0] <= '9'));
    HeadlessTolvari app;
    app.keys.line("14").line(number ? "2" : "1").line(c.entry);
    ASSERT_FALSE(app.runFromMainMenu());
    std::string words;
    for (int boxRow = 12; boxRow <= 15; ++boxRow) {
      words += (words.empty() ? "" : " ") + unpadded(cellsText(app.screen, boxRow, 21, 34));
    }
    const Reply shown = boxAt(app.screen, 11, 20) ? refusing("tolvari", c.entry, words)
                                                  : answering(unpadded(cellsText(app.screen, 21, 57, 21)));
    expectReply(kTolvari.ask({"--roman", c.entry}), shown, '"' + c.entry + '"');
  }
}

// What the drill program shows for a typed size, as the answer's lines: the
// headings, each drill's size (after "Decimal: __") and designation (after
// "Drill size: __"), or its refusal.
Reply drillScreen(std::string_view program, const std::string& line) {
  ScreenCells cells;
  TextScreen screen(cells);
  testing::ScriptedDevice keys;
  Console console(screen, keys);
  keys.line(line);
  try {
    runDrillProgram(console);
  } catch (const testing::ScriptEnded&) {
  }
  const auto drill = [&](int row) {
    return unpadded(cellsText(screen, row, 41, 8)) + " " + unpadded(cellsText(screen, row + 1, 45, 15));
  };
  // The cursor waits for a key after a result, or for the next size.
  switch (screen.cursorRow()) {
    case 16:
      return answering(unpadded(cellsText(screen, 11, 22, 35)) + " " + drill(12));
    case 19:
      return answering(unpadded(cellsText(screen, 11, 27, 28)) + " " + drill(12) + "\n" +
                       unpadded(cellsText(screen, 15, 30, 32)) + " " + drill(16));
    default:
      return refusing(program, line, unpadded(cellsText(screen, 11, 27, 25)));
  }
}

TEST(ScreensAgree, TheDrillCasesInBothPrograms) {
  std::vector<std::string> lines;
  for (const auto& c : testing::kExactDrillCases) lines.emplace_back(c.line);
  for (const auto& c : testing::kPairDrillCases) lines.emplace_back(c.line);
  for (const char* line : testing::kRefusedDrillLines) lines.emplace_back(line);
  for (const std::string& line : lines) {
    for (const Asker* asker : {&kTolvari, &kDrillProgram}) {
      expectReply(asker->ask({"--drill", line}), drillScreen(asker->program, line),
                  std::string(asker->program) + " \"" + line + '"');
    }
  }
}

constexpr Attribute kBar = makeAttribute(kYellow, kBlue);

// The screen row of a viewer's highlight bar among its lines.
int barRow(const TextScreen& screen, int firstRow, int lines, int column, int width) {
  for (int row = firstRow; row < firstRow + lines; ++row) {
    if (testing::allCellsHave(screen, row, column, width, kBar)) return row;
  }
  return -1;
}

std::string withoutTrailingSpaces(const std::string& text) {
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

// Each thread under the viewer's bar, named by what the bar shows.
TEST(ScreensAgree, EveryThreadAsTheViewerShowsIt) {
  const std::vector<std::string> listed = [] {
    std::vector<std::string> lines;
    const std::string out = kTolvari.ask({"--list", "threads"}).out;
    for (std::size_t at = 0; at < out.size();) {
      const std::size_t end = out.find('\n', at);
      lines.push_back(out.substr(at, end - at));
      at = end + 1;
    }
    return lines;
  }();
  ASSERT_EQ(listed.size(), kThreadTable.size());
  for (std::size_t n = 0; n < kThreadTable.size(); ++n) {
    HeadlessTolvari app;
    app.keys.line("10");
    for (std::size_t k = 0; k < n; ++k) app.keys.press({testing::kDown});
    ASSERT_FALSE(app.runFromMainMenu());
    const int row = barRow(app.screen, 14, 5, 19, 44);
    ASSERT_NE(row, -1) << "thread " << n + 1;
    const std::string shown = withoutTrailingSpaces(cellsText(app.screen, row, 19, 44));
    EXPECT_EQ(listed[n], shown) << "thread " << n + 1;
    const std::string name = unpadded(shown.substr(0, 9));
    expectReply(kTolvari.ask({"--thread", name}), answering(shown), "thread " + std::to_string(n + 1));
    // The columns are what two spaces or more part on the row.
    const std::string columns = unpadded(shown);
    std::string fields;
    for (std::size_t start = 0; start != std::string::npos;) {
      const std::size_t end = columns.find("  ", start);
      fields += (fields.empty() ? "" : "\t") + columns.substr(start, end - start);
      start = end == std::string::npos ? end : columns.find_first_not_of(' ', end);
    }
    const Reply separated = kTolvari.ask({"--tsv", "--thread", name});
    EXPECT_EQ(separated.out.substr(separated.out.find('\n') + 1), fields + "\n") << "thread " << name;
  }
}

// Each gauge's diameters as the space bar shows them, against the
// tab-separated answer (the text form's widths are the table's).
TEST(ScreensAgree, EveryGaugeAsTheViewerShowsIt) {
  for (std::size_t n = 0; n < kWireGaugeTable.size(); ++n) {
    HeadlessTolvari app;
    app.keys.line("11");
    for (std::size_t k = 0; k < n; ++k) app.keys.press({testing::kDown});
    app.keys.press({Key{' ', false}});
    ASSERT_FALSE(app.runFromMainMenu());
    const int row = barRow(app.screen, 11, 7, 19, 3);
    ASSERT_NE(row, -1) << "gauge " << n + 1;
    const std::string gauge = unpadded(cellsText(app.screen, row, 19, 3));
    std::string fields = gauge;
    for (int standard = 0; standard < 6; ++standard)
      fields += "\t" + unpadded(cellsText(app.screen, 11 + standard, 64, 11));
    const Reply reply = kTolvari.ask({"--tsv", "--gauge", gauge});
    EXPECT_EQ(reply.out.substr(reply.out.find('\n') + 1), fields + "\n") << "gauge " << gauge;
  }
}

}  // namespace
}  // namespace tolvari
