/*
 * Turns the queries gathered from a command line into output, error text and an exit status.
 * answerQueries works in two passes: it first calls the answerer of each query's kind and keeps
 * the answers, so that one usage error can end the run with nothing written, then writes the kept
 * answers in order. namedBy and the two message builders do the matching and wording for an
 * option's argument, and answerList puts them together to pick a table.
 */
#include "command_line/answers.h"

#include <algorithm>

namespace tolvari::command_line {

namespace {

// The exit statuses of a refused value and of a usage error.
constexpr int kRefusedValue = 1;
constexpr int kUsageError = 2;

template <typename Field>
std::string joined(std::span<const Field> fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += '\t';
    line += fields[i];
  }
  return line;
}

// GNU's list of what an argument may be.
std::string validArguments(std::span<const std::string> candidates) {
  std::string text = "\nValid arguments are:";
  for (const std::string& candidate : candidates) text += "\n  - " + candidate;
  return text;
}

// A value as a refusal quotes it: on one line, a control character shown as
// "?".
std::string quoted(std::string_view value) {
  // The cast matters where char is signed: a byte of 0x80 or more would compare below a space, and
  // UTF-8 text would turn into question marks. A value of a, tab, b comes out as 'a?b'.
  std::string text = "'";
  for (const char c : value) text += (static_cast<unsigned char>(c) < ' ' || c == '\x7f') ? '?' : c;
  return text + "'";
}

std::string lowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

}  // namespace

Reply answerQueries(const Options& options, const Answerers& answerers, std::string_view programName) {
  std::vector<Answer> answers;
  std::size_t size = 0;
  for (const Query& query : options.queries) {
    answers.push_back(answerers[static_cast<std::size_t>(query.kind)](query.arguments));
    if (!answers.back().misuse.empty())
      return {"", refusalText(programName, answers.back().misuse), kUsageError};
    for (const AnswerLine& line : answers.back().lines) size += line.text.size() + 1;
  }
  Reply reply;
  // The text form's size, which the tab-separated one is near: the reply is
  // written once.
  reply.out.reserve(size + size / 4);
  std::span<const std::string_view> header;
  // Tells no header yet from an empty one: an answer without columns compares equal to the initial
  // header, and its header line would be skipped.
  bool headerWritten = false;
  for (std::size_t i = 0; i < answers.size(); ++i) {
    const Query& query = options.queries[i];
    const Answer& answer = answers[i];
    // The last argument is the one quoted, for --convert the NUMBER and not the CONVERSION. The
    // continue comes before the header check, so a refused answer leaves the current header as it
    // is.
    if (!answer.refusal.empty()) {
      reply.err +=
          std::string(programName) + ": " + quoted(query.arguments.back()) + ": " + answer.refusal + "\n";
      reply.status = kRefusedValue;
      continue;
    }
    if (options.tabSeparated && (!headerWritten || !std::ranges::equal(header, answer.header))) {
      header = answer.header;
      headerWritten = true;
      reply.out += joined(header) + "\n";
    }
    for (const AnswerLine& line : answer.lines) {
      reply.out += options.tabSeparated ? joined(std::span<const std::string>(line.fields)) : line.text;
      reply.out += '\n';
    }
  }
  return reply;
}

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::vector<std::size_t> namedBy(std::string_view given, std::span<const std::string> keys) {
  // Both lists are kept because an equal key hides the longer ones: with the keys 10, 10 and 100,
  // given 10 yields 0 and 1, while given 1 yields all three. An empty result means that no key
  // fits.
  std::vector<std::size_t> equal;
  std::vector<std::size_t> begun;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] == given) equal.push_back(i);
    if (!given.empty() && keys[i].starts_with(given)) begun.push_back(i);
  }
  return equal.empty() ? begun : equal;
}

std::string invalidArgument(std::string_view value, std::string_view option) {
  return "invalid argument '" + std::string(value) + "' for '--" + std::string(option) + "'";
}

std::string ambiguousArgument(std::string_view value, std::string_view option,
                              std::span<const std::string> candidates) {
  return "ambiguous argument '" + std::string(value) + "' for '--" + std::string(option) + "'" +
         validArguments(candidates);
}

Answer answerList(std::span<const std::string> arguments, std::span<const Listing> listings) {
  std::vector<std::string> names;
  for (const Listing& listing : listings) names.emplace_back(listing.name);
  // Only the argument is lowered, so a listing's name must be lower case to be found; the refusals
  // below quote the argument as typed.
  const std::vector<std::size_t> named = namedBy(lowerCase(arguments.front()), names);
  if (named.size() == 1) return listings[named.front()].list();
  // Naming none, every table is a valid argument; naming several, those.
  std::vector<std::string> candidates;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (named.empty() || std::ranges::find(named, i) != named.end())
      candidates.push_back("'" + names[i] + "'");
  }
  if (named.empty()) return misused(invalidArgument(arguments.front(), "list") + validArguments(candidates));
  return misused(ambiguousArgument(arguments.front(), "list", candidates));
}

}  // namespace tolvari::command_line
