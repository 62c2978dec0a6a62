#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "command_line/command_line.h"

namespace tolvari::command_line {

// One line of an answer: as text, and as its fields in the tab-separated
// form.
struct AnswerLine {
  std::string text;
  std::vector<std::string> fields;
};

// What one query is answered with: its lines under the header of its
// columns; or a refusal of the value, in the screens' own words (status 1);
// or, where the query names nothing the program has, why (a usage error,
// status 2).
struct Answer {
  std::span<const std::string_view> header = {};
  std::vector<AnswerLine> lines = {};
  std::string refusal = {};
  std::string misuse = {};
};

inline Answer refused(std::string words) { return {.refusal = std::move(words)}; }
inline Answer misused(std::string reason) { return {.misuse = std::move(reason)}; }

// Answers a query of one kind from its arguments.
using Answerer = Answer (*)(std::span<const std::string> arguments);
// A program's answerer of each kind, by QueryKind; its option table asks
// only for the kinds it answers.
using Answerers = std::array<Answerer, kQueryKinds>;

// What the program writes for a command line, and its exit status.
struct Reply {
  std::string out;
  std::string err;
  int status = 0;
};

// The answers of the queries, in order: each line's text, or with --tsv its
// fields joined by tabs, a header line first wherever the columns change. A
// refused value is one line on standard error, "tolvari: 'abc': You must
// enter a number here", the others still answered, status 1. A query that
// names nothing is a usage error: its reason alone, status 2, nothing
// answered.
Reply answerQueries(const Options& options, const Answerers& answerers, std::string_view programName);

// A text of a table without the spaces that pad it.
std::string_view trimmed(std::string_view text);
// Which of the keys a key given names: the one equal to it (or each, where
// several are), else every one it begins.
std::vector<std::size_t> namedBy(std::string_view given, std::span<const std::string> keys);
// GNU's words for an argument of an option that names nothing, or several.
std::string invalidArgument(std::string_view value, std::string_view option);
std::string ambiguousArgument(std::string_view value, std::string_view option,
                              std::span<const std::string> candidates);

// The tables --list gives, by name, each with the answer that lists it.
struct Listing {
  std::string_view name;
  Answer (*list)();
};
// --list TABLE: the table the name (or its start, in any case) names.
Answer answerList(std::span<const std::string> arguments, std::span<const Listing> listings);

}  // namespace tolvari::command_line
