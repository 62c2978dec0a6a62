// How the queries name what they ask for: a conversion by its item and
// choice or by its label, a thread, a gauge; and what the lists say of each
// row.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "command_line/answers.h"
#include "queries/tolvari_answers.h"

namespace tolvari {
namespace {

using command_line::Reply;

Reply ask(const std::vector<std::string>& arguments) {
  std::vector<const char*> pointers;
  for (const std::string& argument : arguments) pointers.push_back(argument.c_str());
  return command_line::answerQueries(command_line::parseArguments(pointers, command_line::kTolvariOptions),
                                     kTolvariAnswerers, "tolvari");
}

// The answer's line in the tab-separated form, the header left out.
std::string columnsOf(const std::vector<std::string>& arguments) {
  std::vector<std::string> all = {"--tsv"};
  all.insert(all.end(), arguments.begin(), arguments.end());
  const std::string out = ask(all).out;
  const std::size_t header = out.find('\n');
  return header == std::string::npos ? "" : out.substr(header + 1);
}

constexpr const char* kTry = "\nTry 'tolvari --help' for more information.\n";

TEST(Names, AConversionByItsItemAndChoiceOrItsLabelInAnyCaseAndPunctuation) {
  const struct {
    const char* name;
    const char* row;  // the item, the choice and the label it names
  } named[] = {
      {"3.3", "3\t3\tInch-Millimetres"},
      {"inch-millimetres", "3\t3\tInch-Millimetres"},
      {"INCH MILLIMETRES", "3\t3\tInch-Millimetres"},
      {"inch_millimetres", "3\t3\tInch-Millimetres"},
      {"inch-mill", "3\t3\tInch-Millimetres"},  // the start of one label
      {"ounces av grams", "3\t26\tOunces Av'-grams"},
      {"Ounces Av.-Grammes", "4\t19\tOunces Av.-Grammes"},
      {"13.1", "13\t1\tFahrenheit - Celsius"},
      {"fahrenheit-celsius", "13\t1\tFahrenheit - Celsius"},
      {"1.36", "1\t36\tGallon-Pint"},
  };
  for (const auto& n : named) {
    const std::string line = columnsOf({"--convert", n.name, "0"});
    EXPECT_EQ(line.substr(0, line.find("\t0\t")), n.row) << n.name;
  }
  EXPECT_EQ(ask({"--tsv", "--convert", "inch-mill", "1"}).out,
            "menu\tchoice\tlabel\tentered\tresult\n3\t3\tInch-Millimetres\t1\t25.40000\n");
}

TEST(Names, AConversionNamedTwiceOrNotAtAllIsAUsageError) {
  // The same label in two menus, and the start of several labels.
  EXPECT_EQ(ask({"--convert", "gallons-litres", "1"}).err,
            "tolvari: ambiguous argument 'gallons-litres' for '--convert'\nValid arguments are:\n"
            "  - '3.16' Gallons-Litres\n  - '4.12' Gallons-Litres" +
                std::string(kTry));
  EXPECT_EQ(ask({"--convert", "inch", "1"}).err,
            "tolvari: ambiguous argument 'inch' for '--convert'\nValid arguments are:\n"
            "  - '3.1' Inch-Centimetres\n  - '3.3' Inch-Millimetres\n  - '3.28' Inch-Barleycorn" +
                std::string(kTry));
  for (const char* name :
       {"3.29", "14.1", "10.1", "03.3", "3.03", "3.", ".3", "furlongs-leagues", "", "--"}) {
    const Reply r = ask({"--convert", name, "1"});
    EXPECT_EQ(r.err, "tolvari: invalid argument '" + std::string(name) +
                         "' for '--convert'\nThe conversions are listed by 'tolvari --list conversions'." +
                         kTry)
        << name;
    EXPECT_EQ(r.status, 2) << name;
    EXPECT_EQ(r.out, "") << name;
  }
}

TEST(Names, AThreadAsTheTableWritesItInAnyCaseWithOrWithoutSpaces) {
  const struct {
    const char* name;
    const char* row;
  } named[] = {
      {"1/4-20", "1/4-20\t.2500\t.1850\tNo.7"},   {" 1/4 - 20 ", "1/4-20\t.2500\t.1850\tNo.7"},
      {"0-80", "0-80\t.0600\t.0438\t3/64"},       {".131-48", ".131-48\t.1310\t.1039\tNo.32"},
      {"10-24", "10-24\t.1900\t.1359\tNo.25"},    {"18-18", "18-18\t.2940\t.2218\tNo. B"},
      {"1 IN.-8", "1 IN.-8\t1.0000\t.8376\t7/8"}, {"1 in.-8", "1 IN.-8\t1.0000\t.8376\t7/8"},
      {"1in-8", "1 IN.-8\t1.0000\t.8376\t7/8"},   {"1-8", "1 IN.-8\t1.0000\t.8376\t7/8"},
      {"1-27", "1 IN.-27\t1.0000\t.9519\t31/32"},
  };
  for (const auto& n : named) EXPECT_EQ(columnsOf({"--thread", n.name}), std::string(n.row) + "\n") << n.name;
  // The misprint the table mended, a size without its threads per inch, and
  // threads that are not in the table.
  for (const char* name : {"0-30", "1/4", "1-9", "1/4-21", ""}) {
    EXPECT_EQ(ask({"--thread", name}).err, "tolvari: invalid argument '" + std::string(name) +
                                               "' for '--thread'\nThe threads are listed by 'tolvari --list "
                                               "threads'." +
                                               kTry)
        << name;
  }
}

TEST(Names, AGaugeByItsDesignation) {
  EXPECT_EQ(ask({"--gauge", "7/0"}).out, "7/0  N/A     N/A .49    N/A  N/A   N/A\n");
  EXPECT_EQ(ask({"--gauge", " 12 "}).out, "12  .080808 .109 .1055 .029 .104  .185\n");
  EXPECT_EQ(columnsOf({"--gauge", "40"}), "40\t.003144\tN/A\t.0070\tN/A\t.0048\t.097\n");
  for (const char* name : {"41", "0", "8/0", ""}) EXPECT_EQ(ask({"--gauge", name}).status, 2) << name;
}

// Each conversion's computation as the catalogue holds it, and how close its
// results are: the figures of the manual's ACCURACY section.
TEST(Lists, EveryConversionWithItsComputationAndAccuracy) {
  const std::string out = ask({"--tsv", "--list", "conversions"}).out;
  EXPECT_EQ(out.substr(0, out.find('\n')), "menu\tchoice\tlabel\tcomputation\taccuracy");
  const char* const rows[] = {
      "1\t1\tYards-Miles\tx / 1760\texact\n",
      "1\t10\tMiles-Nautical Miles\tx / 1.15\t+0.0678 %\n",
      "3\t19\tCu.Centimetres-Cu.Inch\tx / 16.387064\texact\n",
      "3\t21\tCu.Inch-Litres\tx * 0.016387064\texact\n",
      "3\t25\tGrams-Ounces\tx / 28.349523125\texact\n",
      "4\t9\tAcre-Hectare\tx * 0.40468564224\texact\n",
      "4\t16\tDry Quarts-Litres\tx / 0.91\t-0.2107 %\n",
      "13\t1\tFahrenheit - Celsius\t(x - 32) / 1.8\texact\n",
      "13\t3\tFahrenheit - Kelvin\t((x - 32) / 1.8) + 273.15\twithin 0.00001\n",
      "13\t6\tKelvin - Celsius\tx - 273.15\texact\n",
  };
  for (const char* row : rows) EXPECT_NE(out.find(std::string("\n") + row), std::string::npos) << row;
  // The 137 unit conversions and the 6 temperatures, under the header.
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1 + 137 + 6);
  // The text form lines the columns up.
  const std::string text = ask({"--list", "conv"}).out;
  EXPECT_EQ(text.substr(0, text.find('\n')),
            "1.1   Yards-Miles                x / 1760                   exact");
}

}  // namespace
}  // namespace tolvari
