// Conversions run from the main menu, checked on the entry row the user sees.

#include <gtest/gtest.h>

#include <string>

#include "support/headless_tolvari.h"
#include "support/screen_text.h"

namespace tolvari {
namespace {

using testing::cellsText;

// Drives the whole program with typed lines and compares what it leaves on screen with text
// spelled out in tables. Each ConversionCase passes through expectConversion, which starts a new
// app, types two menu choices and a number, and holds row 21 against the row expectedEntryRow
// builds. The first three tests differ only in their tables: ordinary values, results around the
// field's limit, and factors applied in one exact step. The last test compares two runs with each
// other, one stopped after a conversion and one that then types a number past the menu's end.
struct ConversionCase {
  // Typed at the main menu to open a conversion menu; a string because it goes in as keystrokes.
  const char* mainChoice;
  const char* choice;
  // Typed exactly as written, since the expected row repeats it character for character: "-0" must
  // stay "-0" beside a result of 0.00000.
  const char* entry;
  // Leading blanks count, because they place the text within the row and the comparison is cell by
  // cell.
  const char* prompt;
  // Some labels end in a blank and some do not. The longest have 19 characters, which with a
  // 19-character field fill columns 40 to 77 exactly.
  const char* resultLabel;
  // Always 19 characters: room for a sign, 12 integer digits, the point and five decimals, padded
  // on the left. A minus stands directly before the first digit, as in "           -0.00056".
  const char* field;
};

// Row 21 from column 5 to 77 after a conversion: the prompt and the typed
// number from column 5, the label and the field from column 40.
std::string expectedEntryRow(const ConversionCase& c) {
  // Columns 5 to 77 inclusive make 73 cells; those that nothing is written to must be blank on the
  // screen as well.
  std::string row(73, ' ');
  const std::string typed = std::string(c.prompt) + c.entry;
  row.replace(0, typed.size(), typed);
  const std::string result = std::string(c.resultLabel) + c.field;
  // Offset 35 is column 40 less the starting column 5. The result has to be laid down after the
  // typed text: a 17-character prompt with a 19-character entry, such as "  No. of Gallons:" with
  // -219999999999.99999, takes 36 cells, so the label's first character covers the entry's last
  // digit.
  row.replace(35, result.size(), result);
  return row;
}

// Returns nothing because ASSERT_FALSE needs a void function. A fatal failure leaves only this
// call, so the caller's loop still goes on to its other cases.
void expectConversion(const ConversionCase& c) {
  // A new app for each case keeps one conversion's screen from passing for the next one's.
  testing::HeadlessTolvari app;
  // Order matters: the first line is read by the main menu, the second by the conversion menu and
  // the third by the number prompt.
  app.keys.line(c.mainChoice).line(c.choice).line(c.entry);
  // The script ends while the menu waits for the next choice.
  ASSERT_FALSE(app.runFromMainMenu());
  // Row 19 is where the menu takes its choice, so the cursor there shows that the program has left
  // the entry on row 21 and come back to the menu.
  EXPECT_EQ(app.screen.cursorRow(), 19);
  EXPECT_EQ(cellsText(app.screen, 21, 5, 73), expectedEntryRow(c))
      << "menu " << c.mainChoice << " choice " << c.choice << " with " << c.entry;
}

// Truncation goes toward zero at both signs: 1 yard is 0.000568... miles and shows 0.00056, and -1
// yard shows -0.00056, not -0.00057. A result cut to nothing loses its minus, as -0.00001 yards
// does. Where an offset follows, the cut comes first: 37.77777 Celsius x 1.8 is 67.999986, cut to
// 67.99998, and adding 32 gives 99.99998.
TEST(Conversions, WorkedValuesTruncatedNeverRounded) {
  // Like-named rows of different menus may use different factors, so their results must not be
  // made to agree: 1000 grammes give 35.27396 ounces in menu 3 (/ 28.349523125) but 35.27336 in
  // menu 4 (/ 28.35).
  const ConversionCase cases[] = {
      {"1", "1", "1", "Number of Yards:", "Number of Miles: ", "            0.00056"},
      {"1", "2", "1", "Number of Miles:", "Number of Yards: ", "         1760.00000"},
      {"1", "10", "100", " Number of Miles:", "No. of Naut.Miles: ", "           86.95652"},
      {"1", "28", "100", " No. of Cu.Foot:", "Perchs(Masonry): ", "            4.04203"},
      {"1", "28", "24.74", " No. of Cu.Foot:", "Perchs(Masonry): ", "            1.00000"},
      {"1", "33", "1728", " No. of Cu.Inchs:", "  No. of Gallons: ", "            7.48051"},
      {"1", "34", "1", "  No. of Cu.Foot:", "  No. of Gallons: ", "            7.48000"},
      {"1", "30", "112", "Number of Pounds:", "Hundredweight(CWT):", "            1.00000"},
      {"1", "31", "20", "No.Hundredweights:", "   Number of Tons: ", "            1.00000"},
      {"1", "1", "-1", "Number of Yards:", "Number of Miles: ", "           -0.00056"},
      {"1", "1", "-0.00001", "Number of Yards:", "Number of Miles: ", "            0.00000"},
      {"1", "2", "-0", "Number of Miles:", "Number of Yards: ", "            0.00000"},
      {"2", "1", "15", "No. Millimetres:", "No. Centimetres: ", "            1.50000"},
      {"2", "1", "0.00009", "No. Millimetres:", "No. Centimetres: ", "            0.00000"},
      {"2", "6", "1234.5678", " No. of Grammes:", "No. Kilogrammes: ", "            1.23456"},
      {"2", "9", "1.5", "  No. of Litres:", "Cu. Centimetres: ", "         1500.00000"},
      {"2", "10", "1", "Cu. Centimetres:", "  No. of LItres: ", "            0.00100"},
      {"3", "1", "1", "Number of Inchs:", "No. Centimetres: ", "            2.54000"},
      {"3", "2", "1", "No. Centimetres:", "Number of Inchs: ", "            0.39370"},
      {"3", "2", "-1", "No. Centimetres:", "Number of Inchs: ", "           -0.39370"},
      {"3", "3", "1", "Number of Inchs:", "No. Millimetres: ", "           25.40000"},
      {"3", "4", "25.4", "No. Millimetres:", "Number of Inchs: ", "            1.00000"},
      {"3", "16", "1", "  No. of Gallons:", "Number of Litres: ", "            4.54545"},
      {"3", "15", "1", "Number of Litres:", "Number of Gallons:", "            0.22000"},
      {"3", "25", "1000", " No. of Grammes:", " No. of Oz. Av.: ", "           35.27396"},
      {"3", "26", "1", " No. of Oz. Av.:", " No. of Grammes: ", "           28.35000"},
      {"3", "20", "1", "No. of Cu. Inchs:", " Cu. Centimetres: ", "           16.38706"},
      {"3", "27", "1", "No. Barleycorns:", "Number of Inchs: ", "            0.33333"},
      {"4", "1", "437.5", "  No. of Grains:", "  Number of Oz.: ", "            1.00000"},
      {"4", "1", "1", "  No. of Grains:", "  Number of Oz.: ", "            0.00228"},
      {"4", "2", "1", "  No. of Ounces:", "  No. of Grains: ", "          437.50000"},
      {"4", "5", "112", "Number of Pounds:", "  Hundredweights: ", "            1.12000"},
      {"4", "6", "196", "Number of Pounds:", "Number of Barrels:", "            1.00000"},
      {"4", "8", "2240", "  No. of Pounds:", "No. of Long Tons:", "            1.00000"},
      {"4", "9", "100", "Number of Acres:", "No. of Hectares: ", "           40.46856"},
      {"4", "10", "41", "No. of Hectares:", "Number of Acres: ", "          101.31100"},
      {"4", "12", "1", "  No. of Gallons:", "Number of Litres: ", "            3.78500"},
      {"4", "20", "1000", "  No. of Grammes:", "No. of Ounces AV: ", "           35.27336"},
      {"4", "13", "1", "No. of Grains AV:", "Number of Grammes:", "            0.06500"},
      {"5", "1", "1", "Number of Gills:", "Number of Pints: ", "            0.25000"},
      {"5", "7", "31.5", "  No. of Gallons:", "  No. of Barrels: ", "            1.00000"},
      {"5", "8", "1", " No. of Barrels:", " No. of Gallons: ", "           31.50000"},
      {"6", "9", "1", " No. of Bushels:", "No. of Cu. Inchs:", "         2150.42000"},
      {"6", "10", "1", "No. of Cu. Inch:", " No. of Bushels: ", "            0.00046"},
      {"6", "10", "2150.42", "No. of Cu. Inch:", " No. of Bushels: ", "            1.00000"},
      {"7", "1", "20", "Number of Grain:", " No. of Scruple: ", "            1.00000"},
      {"7", "1", "1", "Number of Grain:", " No. of Scruple: ", "            0.05000"},
      {"7", "7", "1", "Number of Ounces:", "Number of Pounds: ", "            0.08333"},
      {"7", "8", "1", "Number of Pounds:", "Number of Ounces: ", "           12.00000"},
      {"8", "1", "1", "  No. of Minims:", " No. of Drachms: ", "            0.01666"},
      {"8", "2", "1", "  No. of Drachms:", "   No. of Minims: ", "           60.00000"},
      {"8", "5", "1", "No. of Fl.Ounces:", " Number of Pints: ", "            0.06250"},
      {"9", "1", "1", "Number of Grain:", "No.Pennyweights: ", "            0.04166"},
      {"9", "7", "480", "Number of Grains:", "Number of Ounces: ", "            1.00000"},
      {"9", "7", "1", "Number of Grains:", "Number of Ounces: ", "            0.00208"},
      {"9", "8", "1", "Number of Ounces:", "Number of Grains: ", "          480.00000"},
      {"13", "1", "212", "Deg. Fahrenheit:", "   Deg. Celsius: ", "          100.00000"},
      {"13", "1", "100", "Deg. Fahrenheit:", "   Deg. Celsius: ", "           37.77777"},
      {"13", "1", "-40", "Deg. Fahrenheit:", "   Deg. Celsius: ", "          -40.00000"},
      {"13", "1", "0", "Deg. Fahrenheit:", "   Deg. Celsius: ", "          -17.77777"},
      {"13", "2", "100", "    Deg. Celsius:", " Deg. Fahrenheit: ", "          212.00000"},
      {"13", "2", "37.77777", "    Deg. Celsius:", " Deg. Fahrenheit: ", "           99.99998"},
      {"13", "3", "212", " Deg. Fahrenheit:", "     Deg. Kelvin: ", "          373.15000"},
      {"13", "3", "100", " Deg. Fahrenheit:", "     Deg. Kelvin: ", "          310.92777"},
      {"13", "4", "0", "  Degrees Kelvin:", " Deg. Fahrenheit: ", "         -459.67000"},
      {"13", "4", "273.15", "  Degrees Kelvin:", " Deg. Fahrenheit: ", "           32.00000"},
      {"13", "5", "0", " Degrees Celsius:", "  Degrees Kelvin: ", "          273.15000"},
      {"13", "6", "0", "  Degrees Kelvin:", " Degrees Celsius: ", "         -273.15000"},
  };
  for (const ConversionCase& c : cases) expectConversion(c);
}

// The field shows 12 integer digits; a result of 10^12 or more in magnitude
// says so instead of showing a wrapped or cut-off number.
TEST(Conversions, ResultsTooLargeForTheFieldOnBothSidesOfTheLimit) {
  // Three blanks bring the message to the 19 characters of a number, so it covers the field
  // completely.
  constexpr const char* kTooLarge = "   Result too large";
  // Most cases come in pairs one entry step (0.00001) apart, the last that fits and the first that
  // does not. For Kelvin to Fahrenheit, 555555555810.92777 less 273.15, times 1.8, is
  // 999999999967.999986; cut to .99998 and with 32 added it just fits. One step more gives
  // 999999999968.000004, cut to a whole 968, and adding 32 reaches 10^12.
  const ConversionCase cases[] = {
      // Multiplying: metres to yards, x 1.09.
      {"3", "5", "917431192660.55045", "Number of Metres:", "Number of Yards: ", " 999999999999.99999"},
      {"3", "5", "917431192660.55046", "Number of Metres:", "Number of Yards: ", kTooLarge},
      // Dividing: imperial gallons to litres, / 0.22.
      {"3", "16", "219999999999.99999", "  No. of Gallons:", "Number of Litres: ", " 999999999999.99995"},
      {"3", "16", "220000000000", "  No. of Gallons:", "Number of Litres: ", kTooLarge},
      {"3", "16", "-219999999999.99999", "  No. of Gallons:", "Number of Litres: ", "-999999999999.99995"},
      {"3", "16", "-220000000000", "  No. of Gallons:", "Number of Litres: ", kTooLarge},
      // Temperature, one step: Celsius to Kelvin and Kelvin to Celsius.
      {"13", "5", "999999999726.84999", " Degrees Celsius:", "  Degrees Kelvin: ", " 999999999999.99999"},
      {"13", "5", "999999999726.85", " Degrees Celsius:", "  Degrees Kelvin: ", kTooLarge},
      {"13", "6", "-999999999726.84999", "  Degrees Kelvin:", " Degrees Celsius: ", "-999999999999.99999"},
      {"13", "6", "-999999999726.85", "  Degrees Kelvin:", " Degrees Celsius: ", kTooLarge},
      // Temperature, three steps: Kelvin to Fahrenheit.
      {"13", "4", "555555555810.92777", "  Degrees Kelvin:", " Deg. Fahrenheit: ", " 999999999999.99998"},
      {"13", "4", "555555555810.92778", "  Degrees Kelvin:", " Deg. Fahrenheit: ", kTooLarge},
      // Miles to yards: 999999999999 x 1760 would wrap to -388729423703.76205,
      // and 1000000000 x 1760 would lose its leading 1.
      {"1", "2", "568181818.18181", "Number of Miles:", "Number of Yards: ", " 999999999999.98560"},
      {"1", "2", "568181818.18182", "Number of Miles:", "Number of Yards: ", kTooLarge},
      {"1", "2", "1000000000", "Number of Miles:", "Number of Yards: ", kTooLarge},
      {"1", "2", "999999999999", "Number of Miles:", "Number of Yards: ", kTooLarge},
      {"1", "2", "-999999999999.99999", "Number of Miles:", "Number of Yards: ", kTooLarge},
  };
  for (const ConversionCase& c : cases) expectConversion(c);
}

// The factors that were more than half a percent off give the true value
// truncated toward zero, at both signs, at fractions and up to the limit;
// where five decimals cannot hold the factor, in one exact step.
TEST(Conversions, MendedFactorsGiveTheTrueValueTruncated) {
  // Written out instead of using the program's kResultTooLarge, so a change in the wording or
  // padding the user sees fails here.
  constexpr const char* kTooLarge = "   Result too large";
  // Five decimals would cut 0.016387064 to 0.01638 and turn 1000 cubic inches into 16.38000
  // litres; the exact step gives 16.38706. Rows whose result is smaller than the entry cannot
  // reach the limit, so they are tried at the largest entry, 999999999999.99999, and must still
  // show a number.
  const ConversionCase cases[] = {
      // Inches to millimetres, x 25.4.
      {"3", "3", "0.25", "Number of Inchs:", "No. Millimetres: ", "            6.35000"},
      {"3", "3", "-0.00001", "Number of Inchs:", "No. Millimetres: ", "           -0.00025"},
      {"3", "3", "39370078740.15748", "Number of Inchs:", "No. Millimetres: ", " 999999999999.99999"},
      {"3", "3", "39370078740.15749", "Number of Inchs:", "No. Millimetres: ", kTooLarge},
      {"3", "3", "-39370078740.15748", "Number of Inchs:", "No. Millimetres: ", "-999999999999.99999"},
      {"3", "3", "-39370078740.15749", "Number of Inchs:", "No. Millimetres: ", kTooLarge},
      // Millimetres to inches, / 25.4.
      {"3", "4", "1", "No. Millimetres:", "Number of Inchs: ", "            0.03937"},
      {"3", "4", "-0.00001", "No. Millimetres:", "Number of Inchs: ", "            0.00000"},
      {"3", "4", "999999999999.99999", "No. Millimetres:", "Number of Inchs: ", "  39370078740.15747"},
      // Cubic centimetres to cubic inches, / 16.387064.
      {"3", "19", "1000", "  Cu.Centimetres:", "No. of Cu. Inchs: ", "           61.02374"},
      {"3", "19", "-1", "  Cu.Centimetres:", "No. of Cu. Inchs: ", "           -0.06102"},
      {"3", "19", "999999999999.99999", "  Cu.Centimetres:", "No. of Cu. Inchs: ", "  61023744094.73228"},
      // Cubic inches to cubic centimetres, x 16.387064.
      {"3", "20", "-0.25", "No. of Cu. Inchs:", " Cu. Centimetres: ", "           -4.09676"},
      {"3", "20", "61023744094.73228", "No. of Cu. Inchs:", " Cu. Centimetres: ", " 999999999999.99993"},
      {"3", "20", "61023744094.73229", "No. of Cu. Inchs:", " Cu. Centimetres: ", kTooLarge},
      {"3", "20", "-61023744094.73229", "No. of Cu. Inchs:", " Cu. Centimetres: ", kTooLarge},
      // Cubic inches to litres, x 0.016387064.
      {"3", "21", "1000", "No. of Cu.Inchs:", "   No. of Litres:", "           16.38706"},
      {"3", "21", "-12.34567", "No. of Cu.Inchs:", "   No. of Litres:", "           -0.20230"},
      {"3", "21", "999999999999.99999", "No. of Cu.Inchs:", "   No. of Litres:", "  16387063999.99999"},
      // Grains to grammes, x 0.06479891.
      {"3", "24", "1", "  No. of Grains:", " No. of Grammes: ", "            0.06479"},
      {"3", "24", "1000", "  No. of Grains:", " No. of Grammes: ", "           64.79891"},
      {"3", "24", "-999999999999.99999", "  No. of Grains:", " No. of Grammes: ", " -64798909999.99999"},
      // Grammes to ounces, / 28.349523125.
      {"3", "25", "28.34952", " No. of Grammes:", " No. of Oz. Av.: ", "            0.99999"},
      {"3", "25", "-1", " No. of Grammes:", " No. of Oz. Av.: ", "           -0.03527"},
      {"3", "25", "999999999999.99999", " No. of Grammes:", " No. of Oz. Av.: ", "  35273961949.58041"},
      // Acres to hectares, x 0.40468564224.
      {"4", "9", "-0.25", "Number of Acres:", "No. of Hectares: ", "           -0.10117"},
      {"4", "9", "999999999999.99999", "Number of Acres:", "No. of Hectares: ", " 404685642239.99999"},
  };
  for (const ConversionCase& c : cases) expectConversion(c);
}

// Each menu's rows end with its last option: the next number is no choice,
// and like any unmatched choice it leaves the last conversion on view.
TEST(Conversions, TheNumberAfterEachMenusLastOptionOnlyRedraws) {
  // Adding or removing a row at a menu's end changes both numbers here, and kReferences in
  // units_reference_test.cpp must follow too.
  const struct {
    const char* mainChoice;
    const char* last;
    // One more than last; it must match no row of the menu.
    const char* next;
  } menus[] = {{"1", "36", "37"}, {"2", "10", "11"}, {"3", "28", "29"}, {"4", "20", "21"}, {"5", "12", "13"},
               {"6", "10", "11"}, {"7", "8", "9"},   {"8", "5", "6"},   {"9", "8", "9"},   {"13", "6", "7"}};
  for (const auto& m : menus) {
    // The reference run: it stops right after the conversion, and its entry row is what the second
    // run has to keep.
    testing::HeadlessTolvari converted;
    converted.keys.line(m.mainChoice).line(m.last).line("1");
    // Unlike in expectConversion, a failure here ends the whole test, and the remaining menus go
    // unchecked.
    ASSERT_FALSE(converted.runFromMainMenu());
    // The full 80 columns, so a stray change outside the prompt and result fields is caught as
    // well.
    const std::string entryRow = cellsText(converted.screen, 21, 0, 80);
    // The prompt's colon, the typed 1 and a blank prove that a conversion took place. Without this
    // check, two rows that were both empty would compare equal below.
    EXPECT_NE(entryRow.find(":1 "), std::string::npos) << "menu " << m.mainChoice;

    // A second app replays the same lines from the start, so the extra choice is the only
    // difference between the two runs.
    testing::HeadlessTolvari redrawn;
    redrawn.keys.line(m.mainChoice).line(m.last).line("1").line(m.next);
    ASSERT_FALSE(redrawn.runFromMainMenu());
    EXPECT_EQ(cellsText(redrawn.screen, 21, 0, 80), entryRow) << "menu " << m.mainChoice;
    // The closing blank pins the end of the number: "?37 " would not match a longer number
    // beginning with 37.
    const std::string typed = std::string("?") + m.next + " ";
    // Shows that the extra choice was read and is still on view at the choice prompt. The row
    // comparison alone would also pass if that line had never been taken.
    EXPECT_EQ(cellsText(redrawn.screen, 19, 55, static_cast<int>(typed.size())), typed)
        << "menu " << m.mainChoice;
  }
}

}  // namespace
}  // namespace tolvari
