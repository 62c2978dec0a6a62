#include "support/terminfo_database.h"

#include <fstream>
#include <set>
#include <sstream>

#include "support/command_output.h"

namespace tolvari::testing {

namespace {

// A capability's value as infocmp writes it, unescaped.
std::string unescape(std::string_view text) {
  static const std::map<char, char> kNamed = {{'n', '\n'}, {'l', '\n'}, {'r', '\r'}, {'t', '\t'},
                                              {'b', '\b'}, {'f', '\f'}, {'s', ' '}};
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '^' && i + 1 < text.size()) {
      out += static_cast<char>(text[++i] == '?' ? 0x7f : text[i] & 0x1f);
    } else if (c == '\\' && i + 1 < text.size()) {
      const char e = text[++i];
      if (e == 'E' || e == 'e') {
        out += '\x1b';
      } else if (e >= '0' && e <= '7') {
        int value = 0;
        for (int digits = 0; digits < 3 && i < text.size() && text[i] >= '0' && text[i] <= '7'; ++digits)
          value = value * 8 + (text[i++] - '0');
        --i;
        out += static_cast<char>(value == 0 ? 0x80 : value);
      } else {
        const auto found = kNamed.find(e);
        out += found != kNamed.end() ? found->second : e;
      }
    } else {
      out += c;
    }
  }
  return out;
}

// The control sequences and control characters of the output, each once.
std::set<std::string> sequencesOf(std::string_view output) {
  std::set<std::string> found;
  for (std::size_t i = 0; i < output.size(); ++i) {
    const auto c = static_cast<unsigned char>(output[i]);
    if (c == 0x1b && i + 1 < output.size() && output[i + 1] == '[') {
      std::size_t end = i + 2;
      while (end < output.size() && (output[end] < 0x40 || output[end] > 0x7e)) ++end;
      found.emplace(output.substr(i, end + 1 - i));
      i = end;
    } else if (c == 0x1b) {
      std::size_t end = i + 1;
      while (end < output.size() && output[end] >= 0x20 && output[end] <= 0x2f) ++end;
      found.emplace(output.substr(i, end + 1 - i));
      i = end;
    } else if (c < 0x20 || c == 0x7f) {
      found.emplace(1, output[i]);
    }
  }
  return found;
}

// The parameters a sequence leaves out, as ECMA-48 gives them: 1 for the
// moves and inserting ("ESC [ C" is "ESC [ 1 C", "ESC [ @" is "ESC [ 1 @",
// "ESC [ 5 H" is "ESC [ 5 ; 1 H"), 0 for erasing ("ESC [ J" is "ESC [ 0 J").
std::string withDefaults(std::string_view sequence) {
  if (sequence.size() < 3 || sequence.substr(0, 2) != "\x1b[") return std::string(sequence);
  const char final = sequence.back();
  std::string parameters(sequence.substr(2, sequence.size() - 3));
  if (std::string_view("ABCDGXbd@").find(final) != std::string_view::npos && parameters.empty()) {
    parameters = "1";
  } else if (std::string_view("JK").find(final) != std::string_view::npos && parameters.empty()) {
    parameters = "0";
  } else if (final == 'H' || final == 'f') {
    const std::size_t semicolon = parameters.find(';');
    const std::string row = parameters.substr(0, semicolon);
    const std::string column = semicolon == std::string::npos ? "" : parameters.substr(semicolon + 1);
    parameters = (row.empty() ? "1" : row) + ";" + (column.empty() ? "1" : column);
  }
  return "\x1b[" + parameters + final;
}

std::string shown(std::string_view sequence) {
  std::string text;
  for (const char c : sequence) {
    if (c == '\x1b') {
      text += "ESC";
    } else if (static_cast<unsigned char>(c) < 0x20) {
      text += "^" + std::string(1, static_cast<char>(c + '@'));
    } else {
      text += c;
    }
  }
  return text;
}

}  // namespace

std::vector<std::string> terminfoNames() {
  std::vector<std::string> names;
  std::istringstream listing(printed("toe -a 2>/dev/null"));
  std::set<std::string> seen;
  for (std::string line; std::getline(listing, line);) {
    std::string name = line.substr(0, line.find('\t'));
    while (!name.empty() && name.back() == ' ') name.pop_back();
    if (!name.empty() && name.rfind("-->", 0) != 0 && seen.insert(name).second) names.push_back(name);
  }
  return names;
}

std::string compiledEntry(std::string_view term) {
  if (term.empty()) return {};
  for (const char* folder : {"/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo"}) {
    std::ifstream file(std::string(folder) + "/" + term[0] + "/" + std::string(term), std::ios::binary);
    if (!file) continue;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
  }
  return {};
}

DeclaredSequences::DeclaredSequences(std::string term) : term_(std::move(term)) {
  std::istringstream listing(printed("infocmp -1 -x '" + term_ + "' 2>/dev/null"));
  for (std::string line; std::getline(listing, line);) {
    if (line.empty() || line[0] != '\t') continue;
    line = line.substr(1);
    if (!line.empty() && line.back() == ',') line.pop_back();
    const std::size_t equals = line.find('=');
    if (equals != std::string::npos) {
      capabilities_[line.substr(0, equals)] = unescape(line.substr(equals + 1));
    } else if (line.find_first_of("#@") == std::string::npos) {
      flags_.insert(line);
    }
  }
  for (const auto& [name, value] : capabilities_) {
    if (value.find("%?") != std::string::npos) continue;  // conditionals: setaf and the like, asked of tput
    // The single sequences: each starts at an ESC or is one control character.
    std::vector<std::string> pieces;
    for (const char c : value) {
      const auto byte = static_cast<unsigned char>(c);
      if (byte == 0x1b || pieces.empty()) pieces.emplace_back();
      if (byte < 0x20 && byte != 0x1b) {
        pieces.emplace_back(1, c);
        pieces.emplace_back();
        continue;
      }
      pieces.back() += c;
    }
    for (const std::string& piece : pieces) {
      Pattern pattern;
      for (std::size_t i = 0; i < piece.size(); ++i) {
        if (piece.compare(i, 2, "$<") == 0) {  // padding: a delay, not a byte
          i = piece.find('>', i);
          if (i == std::string::npos) break;
          continue;
        }
        if (piece[i] == '%' && i + 1 < piece.size() && piece[i + 1] == '%') {
          pattern.push_back({Token::kByte, '%'});
          ++i;
        } else if (piece[i] == '%' && i + 1 < piece.size() && piece[i + 1] == 'i') {
          ++i;
        } else if (piece[i] == '%' && i + 1 < piece.size()) {
          // Up to the code that outputs: d (with a width or not) or c.
          std::size_t j = i + 1;
          while (j < piece.size() && piece[j] != 'd' && piece[j] != 'c') ++j;
          pattern.push_back({j < piece.size() && piece[j] == 'c' ? Token::kAnyByte : Token::kNumber, 0});
          i = j;
        } else {
          pattern.push_back({Token::kByte, piece[i]});
        }
      }
      if (pattern.empty()) continue;
      const char last = pattern.back().kind == Token::kByte ? pattern.back().byte : '\0';
      patterns_[last].push_back(std::move(pattern));
    }
  }
}

bool DeclaredSequences::matches(const Pattern& pattern, std::size_t at, std::string_view text,
                                std::size_t from) {
  if (at == pattern.size()) return from == text.size();
  const Token& token = pattern[at];
  if (token.kind == Token::kNumber) {
    std::size_t end = from;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') {
      ++end;
      if (matches(pattern, at + 1, text, end)) return true;
    }
    return false;
  }
  if (from == text.size() || (token.kind == Token::kByte && text[from] != token.byte)) return false;
  return matches(pattern, at + 1, text, from + 1);
}

bool DeclaredSequences::declares(std::string_view sequence) const {
  const std::string defaulted = withDefaults(sequence);
  for (const char last : {sequence.back(), '\0'}) {
    const auto found = patterns_.find(last);
    if (found == patterns_.end()) continue;
    for (const Pattern& pattern : found->second) {
      if (matches(pattern, 0, sequence, 0) || matches(pattern, 0, defaulted, 0)) return true;
    }
  }
  return false;
}

std::string DeclaredSequences::tput(const std::string& capability, const std::string& argument) const {
  // What tput gives depends only on the capability's value: asked once for
  // every entry that shares it.
  static std::map<std::string, std::string> answers;
  const auto value = capabilities_.find(capability);
  const std::string key =
      (value != capabilities_.end() ? value->second : term_) + '\0' + capability + ' ' + argument;
  auto [place, added] = answers.try_emplace(key);
  if (added)
    place->second = printed("tput -T '" + term_ + "' " + capability + " " + argument + " 2>/dev/null");
  return place->second;
}

bool DeclaredSequences::declaresSgrGroup(const std::string& group) const {
  // What tput gives for each capability asked holds the group as an SGR of
  // its own.
  const auto given = [&](const std::string& capability, const std::string& argument) {
    return tput(capability, argument).find("\x1b[" + group + "m") != std::string::npos;
  };
  if (group.rfind("38;", 0) == 0 || group.rfind("48;", 0) == 0) {
    std::string argument;
    if (group.compare(3, 2, "5;") == 0) {
      argument = group.substr(5);
    } else {  // 2;r;g;b
      std::istringstream parts(group.substr(5));
      long rgb = 0;
      for (std::string part; std::getline(parts, part, ';');) rgb = rgb << 8 | std::stol(part);
      argument = std::to_string(rgb);
    }
    return given(group[0] == '3' ? "setaf" : "setab", argument);
  }
  if (group.empty() || group == "0") {
    // sgr0, or the end of standout or underline, as "ESC [ m" or "ESC [ 0
    // m", or with more groups after the 0 (an sgr0 that also selects the
    // primary font: "ESC [ 0 ; 10 m").
    for (const char* capability : {"sgr0", "rmso", "rmul"}) {
      const std::string answer = tput(capability, "");
      if (answer.find("\x1b[m") != std::string::npos || answer.find("\x1b[0m") != std::string::npos ||
          answer.find("\x1b[0;") != std::string::npos)
        return true;
    }
    return false;
  }
  if (group == "1") return given("bold", "");
  if (group == "7") return given("rev", "") || given("smso", "");
  // 30-37 and 90-97, 40-47 and 100-107: an ANSI colour through setaf or
  // setab, or the same colour by the PC's number (blue 1, red 4) through
  // setf or setb.
  const int n = std::stoi(group);
  const bool foreground = (n >= 30 && n <= 37) || (n >= 90 && n <= 97);
  const int ansi = n % 10 + (n >= 90 ? 8 : 0);
  const int pc = (ansi & 1) << 2 | (ansi & 2) | (ansi & 4) >> 2 | (ansi & 8);
  return given(foreground ? "setaf" : "setab", std::to_string(ansi)) ||
         given(foreground ? "setf" : "setb", std::to_string(pc));
}

std::string DeclaredSequences::undeclared(std::string_view output,
                                          const std::function<bool(const std::string&)>& allowed) const {
  std::string report;
  for (const std::string& sequence : sequencesOf(output)) {
    if (sequence.size() > 2 && sequence.compare(0, 2, "\x1b[") == 0 && sequence.back() == 'm') {
      // The parameter groups: a colour of 38 or 48 takes its selector and
      // values with it.
      std::vector<std::string> values;
      std::istringstream parameters(sequence.substr(2, sequence.size() - 3));
      for (std::string value; std::getline(parameters, value, ';');) values.push_back(value);
      if (values.empty()) values.emplace_back();
      for (std::size_t i = 0; i < values.size(); ++i) {
        std::string group = values[i];
        if ((group == "38" || group == "48") && i + 1 < values.size()) {
          const std::size_t count = values[i + 1] == "5" ? 2 : values[i + 1] == "2" ? 4 : 0;
          for (std::size_t k = 1; k <= count && i + 1 < values.size(); ++k) group += ";" + values[++i];
        }
        if (!declaresSgrGroup(group) && !allowed("\x1b[" + group))
          report += "SGR " + group + " (" + shown(sequence) + ")\n";
      }
      continue;
    }
    if (!declares(sequence) && !allowed(sequence)) report += shown(sequence) + "\n";
  }
  return report;
}

}  // namespace tolvari::testing
