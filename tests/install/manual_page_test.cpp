// What the front page and the manual say of the programs holds: the manual
// the README points at shows the version, the manual names the palette
// entries the 256-colour rendering gives its two chosen colours, its
// examples of queries answer as it says, and its table of kept factors is
// the catalogue's.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/conversion_menus.h"
#include "codec/terminal_traits.h"
#include "console/attribute.h"
#include "install/install_support.h"
#include "support/command_output.h"

namespace tolvari::testing {
namespace {

std::string contentsOf(const std::string& path) {
  std::ifstream in(path);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The README's "man -l PATH", PATH from the source folder; a page under
// build/release/ (which `make` builds) is read from this build instead.
TEST(ManualPage, TheReadmesPageShowsTheVersion) {
  const std::string readme = contentsOf(TOLVARI_SOURCE_FOLDER "/README.md");
  const std::size_t at = readme.find("`man -l ");
  ASSERT_NE(at, std::string::npos) << "the README names no page";
  const std::string path = readme.substr(at + 8, readme.find('`', at + 1) - at - 8);
  const std::string release = "build/release/";
  const std::string page = path.starts_with(release) ? TOLVARI_BUILD_FOLDER "/" + path.substr(release.size())
                                                     : TOLVARI_SOURCE_FOLDER "/" + path;
  const std::string text = contentsOf(page);
  ASSERT_FALSE(text.empty()) << page;
  EXPECT_EQ(text.find("@PROJECT_VERSION@"), std::string::npos) << path;
  EXPECT_NE(text.find(std::string("\"tolvari ") + kVersion + "\""), std::string::npos) << path;
}

// The 256-colour palette's colour cube, as every such terminal has it.
std::string cubeColour(int entry) {
  constexpr int kLevels[] = {0, 95, 135, 175, 215, 255};
  const int cube = entry - 16;
  char hex[7];
  std::snprintf(hex, sizeof hex, "%02x%02x%02x", kLevels[cube / 36], kLevels[cube / 6 % 6],
                kLevels[cube % 6]);
  return hex;
}

TEST(ManualPage, NamesThe256ColourEntriesChosenForContrast) {
  const std::string manual = contentsOf(TOLVARI_SOURCE_FOLDER "/man/tolvari.1");
  for (const int colour : {kLightGrey, kYellow}) {
    const std::string hex = cubeColour(codec::kPcColors[colour].palette256);
    EXPECT_NE(manual.find(hex), std::string::npos) << hex;
  }
}

// The lines of the manual's examples (.EX to .EE) in a section, as the page
// shows them.
std::vector<std::string> exampleLines(const std::string& manual, const std::string& section) {
  const std::size_t start = manual.find("\n.SH " + section + "\n");
  const std::size_t end = manual.find("\n.SH ", start + 1);
  std::vector<std::string> lines;
  std::istringstream in(manual.substr(start, end - start));
  bool inExample = false;
  for (std::string line; std::getline(in, line);) {
    if (line == ".EX" || line == ".EE") {
      inExample = line == ".EX";
      continue;
    }
    if (!inExample) continue;
    const std::pair<const char*, const char*> escapes[] = {
        {"\\-", "-"}, {"\\(aq", "'"}, {"\\(di", "/"}, {"\\(mu", "*"}, {"\\et", "\t"}};
    for (const auto& [escape, shown] : escapes) {
      for (std::size_t at; (at = line.find(escape)) != std::string::npos;)
        line.replace(at, std::string(escape).size(), shown);
    }
    lines.push_back(line);
  }
  return lines;
}

// Each "$ command" of the QUERIES section, run, prints the lines that follow
// it (standard output and error together).
TEST(ManualPage, TheQueriesExamplesAnswerAsShown) {
  const std::vector<std::string> lines =
      exampleLines(contentsOf(TOLVARI_SOURCE_FOLDER "/man/tolvari.1"), "QUERIES");
  int commands = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!lines[i].starts_with("$ ")) continue;
    std::string command = lines[i].substr(2);
    const std::string program = command.substr(0, command.find(' '));
    command.replace(0, program.size(),
                    programFolder() + (program == "drlsize" ? "/drlsize.ovl" : "/tolvari"));
    std::string expected;
    for (std::size_t j = i + 1; j < lines.size() && !lines[j].starts_with("$ "); ++j)
      expected += lines[j] + "\n";
    EXPECT_EQ(printed(command + " 2>&1"), expected) << lines[i];
    ++commands;
  }
  EXPECT_GE(commands, 5);
}

// The ACCURACY section's table of kept factors: each conversion whose factor
// is off, with the label, the factor the program uses (as its list of
// conversions writes it), the true factor and the error the catalogue
// states; and no other.
TEST(ManualPage, TheKeptFactorsAreTheCataloguesOwn) {
  std::map<std::string, std::string> computations;
  std::istringstream listed(printed(programFolder() + "/tolvari --tsv --list conversions"));
  for (std::string line; std::getline(listed, line);) {
    std::vector<std::string> fields;
    std::istringstream columns(line);
    for (std::string field; std::getline(columns, field, '\t');) fields.push_back(field);
    if (fields.size() == 5) computations[fields[0] + "." + fields[1]] = fields[3];
  }
  std::map<std::string, std::vector<std::string>> table;
  for (const std::string& line :
       exampleLines(contentsOf(TOLVARI_SOURCE_FOLDER "/man/tolvari.1"), "ACCURACY")) {
    if (line.empty() || line[0] < '0' || line[0] > '9') continue;
    // The item, then columns two spaces or more apart.
    const std::size_t space = line.find(' ');
    const std::string rest = line.substr(line.find_first_not_of(' ', space));
    std::vector<std::string> columns;
    for (std::size_t start = 0; start != std::string::npos;) {
      const std::size_t end = rest.find("  ", start);
      columns.push_back(rest.substr(start, end - start));
      start = end == std::string::npos ? end : rest.find_first_not_of(' ', end);
    }
    table[line.substr(0, space)] = columns;
  }
  std::size_t kept = 0;
  for (const CatalogueMenu& menu : kConversionMenus) {
    for (const Conversion& row : menu.menu.rows) {
      if (row.accuracy.kind != Accuracy::Kind::kFactorOff) continue;
      ++kept;
      const std::string item = std::to_string(menu.item) + "." + std::string(row.choice);
      ASSERT_TRUE(table.contains(item)) << item;
      const std::vector<std::string>& columns = table[item];
      ASSERT_EQ(columns.size(), 4u) << item;
      EXPECT_EQ(columns[0], row.label) << item;
      EXPECT_EQ("x " + columns[1], computations[item]) << item;
      EXPECT_EQ(columns[2], columns[1].substr(0, 2) + std::string(row.accuracy.trueFactor)) << item;
      EXPECT_EQ(columns[3], std::string(row.accuracy.error) + " %") << item;
    }
  }
  EXPECT_EQ(table.size(), kept);
}

}  // namespace
}  // namespace tolvari::testing
