/*
 * Turns a plain-text model source into the global model store and from there into a model file.
 * Parse first collects the text in a Source without touching the store; LoadExampleSource then
 * resets the store, sets sizes and option codes, allocates the lists and matrices, and fills them.
 * That order is needed because the filling steps check the given counts against the allocated
 * dimensions. Each step returns an empty string on success or a message, and the first message
 * ends the load, which can leave the store partly filled. MakeExampleFile adds the reading and
 * writing of files around this.
 */
#include "examples/generator/example_source.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <vector>

#include "matrix/numtext.h"
#include "model/matrix_names.h"
#include "model/modelfile.h"
#include "model/store.h"
#include "platform/headless.h"

namespace {

// Keyword lines split into words; the rest of a line after its first words kept whole for
// names.
std::vector<std::string_view> Words(std::string_view line) {
  // The words are views into the line, so they are valid only as long as the text behind it.
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (true) {
    at = line.find_first_not_of(" \t", at);
    if (at == std::string_view::npos) break;
    const std::size_t end = line.find_first_of(" \t", at);
    // For the last word end is npos, and substr cuts the oversized length at the end of the line.
    words.push_back(line.substr(at, end - at));
    if (end == std::string_view::npos) break;
    at = end;
  }
  return words;
}

// Returns what follows the first wordsToSkip words, trimmed at both ends but with inner blanks
// kept: skipping 2 in "state k Capital  stock" gives "Capital  stock". The result is empty when
// nothing follows, and skipping 0 words simply trims the line.
std::string_view RestAfter(std::string_view line, std::size_t wordsToSkip) {
  std::size_t at = 0;
  for (std::size_t k = 0; k < wordsToSkip; ++k) {
    // If no further word exists this gives npos, the next search then gives npos too, and the
    // check below returns an empty view.
    at = line.find_first_not_of(" \t", at);
    at = line.find_first_of(" \t", at);
    if (at == std::string_view::npos) return {};
  }
  at = line.find_first_not_of(" \t", at);
  if (at == std::string_view::npos) return {};
  std::string_view rest = line.substr(at);
  while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t')) rest.remove_suffix(1);
  return rest;
}

// The whole text must be one number that fits an int. A minus sign is accepted; an empty text, a
// leading plus, "12x" and an overflowing number are not.
bool IsInteger(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size();
}

// Gives 0 for text that does not start with a number and 12 for "12x", so callers test with
// IsInteger first where the difference matters.
int IntOf(std::string_view text) {
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// What the source says, collected before the store is sized.
struct LabelLine {
  // The 1-based source line, kept because the count and length checks that report it run only
  // after parsing.
  int line;
  std::string acronym;
  std::string name;
};
struct MatrixBlock {
  int line;
  std::string name;
  std::vector<std::vector<std::string>> rows;
};
struct Source {
  std::string name, acronym;
  // Kept as text because the store holds each size both as text and as a number. An empty entry
  // means the size was not given.
  std::array<std::string, 11> sizes;  // in the order of kSizeWords
  // Zero stands for a code that was not given, so 0 cannot be used as a code.
  std::array<int, 11> codes{};        // in the order of kCodeWords
  // These are views into the source text, unlike the strings around them, so the text must outlive
  // the Source.
  std::vector<std::string_view> randomSources;
  std::array<std::vector<LabelLine>, 5> labels;  // in the order of kListWords
  std::vector<std::string> periods;
  std::vector<MatrixBlock> matrices;
  std::string description;
};

// The positions tie each word to its entry in Source::sizes, to the slot table in SetSizes and to
// the numbered reads there. A new word has to be added in all of these at the same place.
constexpr std::array<std::string_view, 11> kSizeWords = {
    "n", "m", "l", "np", "ny", "nmc", "initial", "terminal", "lead", "iterations", "tolerance"};
// The order must match the table of option codes in SetCodes.
constexpr std::array<std::string_view, 11> kCodeWords = {
    "criterion", "system", "forward", "policy",     "z",     "w",
    "lambda",    "xdes",   "udes",    "stochastic", "source"};
// The order must match the pairs of lists in FillLists.
constexpr std::array<std::string_view, 5> kListWords = {"state", "control", "exogenous",
                                                        "parameter", "observation"};

// The position found serves as the index into the parallel arrays of Source; -1 means the word
// belongs to another group.
template <std::size_t N>
int IndexOf(const std::array<std::string_view, N>& words, std::string_view word) {
  for (std::size_t k = 0; k < N; ++k) {
    if (words[k] == word) return static_cast<int>(k);
  }
  return -1;
}

std::string At(int line, std::string_view what) {
  return "line " + std::to_string(line) + ": " + std::string(what);
}

// Paragraphs joined by an empty line, the lines of a paragraph by a blank, as the description
// window shows them (its edit wraps long lines itself).
std::string Paragraphs(const std::vector<std::string_view>& lines) {
  std::string text;
  // A break is held back until another line of text comes, so empty lines at the end add nothing
  // and several in a row make one break. The lines "a", "b", "", "", "c" give "a b", one empty
  // line, then "c".
  bool pendingBreak = false;
  for (const std::string_view raw : lines) {
    const std::string_view line = RestAfter(raw, 0);
    if (line.empty()) {
      // Empty lines before the first text do not count as a break.
      pendingBreak = !text.empty();
      continue;
    }
    if (pendingBreak) {
      text += "\r\n\r\n";
      pendingBreak = false;
    } else if (!text.empty()) {
      text += ' ';
    }
    text += line;
  }
  return text;
}

// Expands "v*k" into k cells v.
std::string ExpandRow(std::string_view line, std::vector<std::string>& row) {
  for (const std::string_view word : Words(line)) {
    // The last star separates the count, so a cell may itself contain one: "x*2*3" gives three
    // cells "x*2".
    const std::size_t star = word.rfind('*');
    if (star == std::string_view::npos) {
      row.emplace_back(word);
      continue;
    }
    const std::string_view count = word.substr(star + 1);
    // Refuses a missing value as in "*3", a missing or non-numeric count as in "5*", and a count
    // below 1.
    if (star == 0 || !IsInteger(count) || IntOf(count) < 1)
      return "\"" + std::string(word) + "\" is not a cell or \"value*count\"";
    for (int k = 0; k < IntOf(count); ++k) row.emplace_back(word.substr(0, star));
  }
  return {};
}

std::string Parse(std::string_view text, Source& source) {
  std::vector<std::string_view> lines;
  // The bound includes text.size() so that text after the last newline is still taken as a line. A
  // text ending in a newline therefore yields one more, empty line, and at then passes the size
  // and ends the loop.
  for (std::size_t at = 0; at <= text.size();) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    // Sources with Windows line ends parse the same way as those with plain newlines.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    at = end + 1;
  }
  // The matrix block now taking rows, or null outside a block. It points into source.matrices,
  // which could move its elements when it grows; no block is added while one is open, and the
  // pointer is taken afresh after each addition.
  MatrixBlock* open = nullptr;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const int number = static_cast<int>(k) + 1;
    const std::string_view line = lines[k];
    const auto words = Words(line);
    if (words.empty()) {
      // An empty line is what closes a matrix block.
      open = nullptr;
      continue;
    }
    // Comment lines are skipped before the block test, so they may stand between the rows of a
    // matrix without closing it.
    if (words[0].starts_with('#')) continue;
    // Inside a block every line is a row, even one starting with a keyword, so an empty line must
    // come before the next keyword line.
    if (open != nullptr) {
      std::vector<std::string> row;
      if (std::string bad = ExpandRow(line, row); !bad.empty()) return At(number, bad);
      open->rows.push_back(std::move(row));
      continue;
    }
    const std::string_view key = words[0];
    // Takes everything to the end of the text, lines starting with "#" included, so it has to be
    // the last entry. This is also the one place where parsing succeeds.
    if (key == "description") {
      source.description = Paragraphs(
          std::vector<std::string_view>(lines.begin() + static_cast<long>(k) + 1, lines.end()));
      return {};
    }
    if (key == "name" || key == "acronym") {
      (key == "name" ? source.name : source.acronym) = RestAfter(line, 1);
      continue;
    }
    if (const int list = IndexOf(kListWords, key); list >= 0) {
      // Only the acronym is required here; a missing name is found later by FillLists.
      if (words.size() < 2) return At(number, "an acronym is missing");
      source.labels[static_cast<std::size_t>(list)].push_back(
          {number, std::string(words[1]), std::string(RestAfter(line, 2))});
      continue;
    }
    if (key == "periods") {
      // Labels are appended, so a long list may be spread over several "periods" lines.
      source.periods.insert(source.periods.end(), words.begin() + 1, words.end());
      continue;
    }
    if (key == "random") {
      for (std::size_t w = 1; w < words.size(); ++w) source.randomSources.push_back(words[w]);
      continue;
    }
    if (key == "matrix") {
      if (words.size() != 2) return At(number, "\"matrix\" takes one matrix name");
      source.matrices.push_back({number, std::string(words[1]), {}});
      open = &source.matrices.back();
      continue;
    }
    // A line of sizes and option codes, each keyword followed by its value.
    if (words.size() % 2 != 0) return At(number, "a keyword of this line has no value");
    // Sizes and codes may be mixed on one line, as in "n 2 system 402", and a repeated keyword
    // replaces the earlier value. Codes are converted here, while sizes stay text until SetSizes
    // checks them.
    for (std::size_t w = 0; w < words.size(); w += 2) {
      const std::string_view word = words[w], value = words[w + 1];
      if (const int size = IndexOf(kSizeWords, word); size >= 0) {
        source.sizes[static_cast<std::size_t>(size)] = value;
      } else if (const int code = IndexOf(kCodeWords, word); code >= 0) {
        if (!IsInteger(value))
          return At(number, "the code of " + std::string(word) + " is not a number");
        source.codes[static_cast<std::size_t>(code)] = IntOf(value);
      } else {
        return At(number, "unknown keyword \"" + std::string(word) + "\"");
      }
    }
  }
  // Reached only when no "description" line ended the loop.
  return "the source has no description";
}

// Refuses a text that is too long instead of cutting it, and then leaves the slot as it was. The
// caller's word for the item goes into the message.
template <std::size_t Limit>
std::string Put(FixedText<Limit>& slot, std::string_view text, std::string_view what) {
  if (text.size() > Limit || text.find('~') != std::string_view::npos)
    return std::string(what) + " \"" + std::string(text) + "\" is longer than " +
           std::to_string(Limit) + " characters or holds \"~\"";
  slot = text;
  return {};
}

std::string SetSizes(const Source& source) {
  ModelStore& s = model;
  std::array<SizeText*, 11> texts = {&s.szN,
                                     &s.szM,
                                     &s.szL,
                                     &s.szNp,
                                     &s.szNy,
                                     &s.szNmc,
                                     &s.szInitialPeriod,
                                     &s.szTerminalPeriod,
                                     &s.szMaxLead,
                                     &s.szIterLimit,
                                     &s.szTolerance};
  for (std::size_t k = 0; k < texts.size(); ++k) {
    const std::string& text = source.sizes[k];
    if (text.empty()) return "the size \"" + std::string(kSizeWords[k]) + "\" is not given";
    // The last entry, the tolerance, is exempt because it is a real number, read by AtofC below.
    if (k + 1 < texts.size() && !IsInteger(text))
      return "the size \"" + std::string(kSizeWords[k]) + "\" is not a whole number";
    if (std::string bad = Put(*texts[k], text, kSizeWords[k]); !bad.empty()) return bad;
  }
  s.n = IntOf(source.sizes[0]);
  s.m = IntOf(source.sizes[1]);
  s.l = IntOf(source.sizes[2]);
  s.np = IntOf(source.sizes[3]);
  s.nSizeObservations = IntOf(source.sizes[4]);
  s.nmc = IntOf(source.sizes[5]);
  s.nInitialPeriod = IntOf(source.sizes[6]);
  s.nTerminalPeriod = IntOf(source.sizes[7]);
  s.nMaxLead = IntOf(source.sizes[8]);
  s.nIterLimit = IntOf(source.sizes[9]);
  s.dTolerance = AtofC(source.sizes[10]);
  // Both end periods count: 0 to 7 gives 8 periods and nt = 7. These values are derived, so the
  // source has no keywords for them.
  s.nPeriods = s.nTerminalPeriod - s.nInitialPeriod + 1;
  s.nt = s.nPeriods - 1;
  s.szPeriods = std::to_string(s.nPeriods);
  s.szNt = std::to_string(s.nt);
  // Checked here because LoadExampleSource allocates from these sizes soon after this function
  // returns.
  if (!ModelSizesAllocatable(s.n, s.m, s.l, s.np, s.nSizeObservations, s.nPeriods))
    return "the sizes cannot be allocated";
  return {};
}

std::string SetCodes(const Source& source) {
  ModelStore& s = model;
  const std::array<OptionCode*, 11> codes = {&s.iCriterionForm,   &s.iSystemForm,  &s.iForwardVars,
                                             &s.iPolicyToParam,   &s.iZForm,       &s.iWForm,
                                             &s.iLambdaForm,      &s.iXdesForm,    &s.iUdesForm,
                                             &s.iStochasticTerms, &s.iRandomSource};
  for (std::size_t k = 0; k < codes.size(); ++k) {
    if (source.codes[k] == 0) return "the code \"" + std::string(kCodeWords[k]) + "\" is not given";
    *codes[k] = static_cast<OptionCode>(source.codes[k]);
  }
  // The four flags follow from the one stochastic code, so at most one is set: 1724 sets only
  // bParamUncertainty, and a code not listed here clears all four.
  s.bDeterministic = s.iStochasticTerms == 1720;
  s.bAdditiveNoise = s.iStochasticTerms == 1722;
  s.bParamUncertainty = s.iStochasticTerms == 1724;
  s.bMeasError = s.iStochasticTerms == 1728;
  s.iOption450 = 450;
  s.iOption452 = 452;
  const std::array<std::pair<std::string_view, CheckFlag*>, 6> flags = {{
      {"theta0", &s.bRandomTheta0},
      {"theta0diff", &s.bTheta0Different},
      {"x0", &s.bRandomX0},
      {"system", &s.bNoiseSystemEq},
      {"measurement", &s.bNoiseMeasEq},
      {"parameters", &s.bNoiseParamEq},
  }};
  for (const std::string_view word : source.randomSources) {
    bool known = false;
    for (const auto& [name, flag] : flags) {
      // Words only switch flags on; a flag the source does not name keeps its value from the reset
      // store.
      if (name == word) *flag = 1, known = true;
    }
    if (!known) return "unknown source of random terms \"" + std::string(word) + "\"";
  }
  // The results layout of a freshly started program.
  s.bResultsOut = 1;
  s.bPeriodsAsRows = 1;
  s.bResultsShowOpt = 1;
  s.iPeriodsAs = 3450;
  return {};
}

std::string FillLists(const Source& source) {
  ModelStore& s = model;
  const std::array<std::pair<AcronymList*, NameList*>, 5> lists = {{
      {&s.lpszStateAcronyms, &s.lpszStateNames},
      {&s.lpszControlAcronyms, &s.lpszControlNames},
      {&s.lpszExogAcronyms, &s.lpszExogNames},
      {&s.lpszParamAcronyms, &s.lpszParamNames},
      {&s.lpszObsAcronyms, &s.lpszObsNames},
  }};
  // The slot counts come from the allocation, so this must run after AllocVarNamesAndResults. A
  // list with too few lines is refused just like one with too many.
  for (std::size_t k = 0; k < lists.size(); ++k) {
    const auto& given = source.labels[k];
    auto& [acronyms, names] = lists[k];
    if (given.size() != acronyms->size())
      return "there are " + std::to_string(given.size()) + " " + std::string(kListWords[k]) +
             " lines for " + std::to_string(acronyms->size()) + " slots";
    for (std::size_t e = 0; e < given.size(); ++e) {
      if (given[e].name.empty()) return At(given[e].line, "the name is missing");
      if (std::string bad = Put((*acronyms)[e], given[e].acronym, "the acronym"); !bad.empty())
        return At(given[e].line, bad);
      if (std::string bad = Put((*names)[e], given[e].name, "the name"); !bad.empty())
        return At(given[e].line, bad);
    }
  }
  // One label is needed for each period, both ends included, so periods 0 to 7 take eight labels.
  if (source.periods.size() != s.lpszPeriodLabels.size())
    return "there are " + std::to_string(source.periods.size()) + " period labels for " +
           std::to_string(s.nPeriods) + " periods";
  for (std::size_t k = 0; k < source.periods.size(); ++k) {
    if (std::string bad = Put(s.lpszPeriodLabels[k], source.periods[k], "the period label");
        !bad.empty())
      return bad;
  }
  return {};
}

// Fills one allocated matrix from its block. The row count and the width of each row must match
// exactly, after "value*count" has been expanded. A second block for the same matrix overwrites
// the first.
std::string FillMatrix(const MatrixBlock& block) {
  const auto* named = std::find_if(kModelMatrixNames.begin(), kModelMatrixNames.end(),
                                   [&](const ModelMatrixName& m) { return m.name == block.name; });
  if (named == kModelMatrixNames.end()) return At(block.line, "no matrix is called " + block.name);
  // The name table holds pointers to members of the store, so one lookup serves every matrix
  // without a case for each.
  CellMatrix& cells = model.*(named->member);
  // Whether a matrix exists was settled by the allocation, so a block can have a known name and
  // still not belong to this model.
  if (!cells.Exists())
    return At(block.line, "the model's options call for no matrix " + block.name);
  if (static_cast<int>(block.rows.size()) != cells.Rows())
    return At(block.line, block.name + " has " + std::to_string(block.rows.size()) + " rows, not " +
                              std::to_string(cells.Rows()));
  for (int i = 0; i < cells.Rows(); ++i) {
    const auto& row = block.rows[static_cast<std::size_t>(i)];
    if (static_cast<int>(row.size()) != cells.Cols())
      return At(block.line + 1 + i, block.name + " row " + std::to_string(i + 1) + " has " +
                                        std::to_string(row.size()) + " cells, not " +
                                        std::to_string(cells.Cols()));
    for (int j = 0; j < cells.Cols(); ++j) {
      if (std::string bad = Put(cells(i, j), row[static_cast<std::size_t>(j)], "the cell");
          !bad.empty())
        return At(block.line + 1 + i, bad);
    }
  }
  return {};
}

}  // namespace

std::string LoadExampleSource(std::string_view text) {
  Source source;
  // Parsing comes before the reset, so a source with a syntax error leaves the current model
  // untouched.
  if (std::string bad = Parse(text, source); !bad.empty()) return bad;
  ResetModelStore();
  ModelStore& s = model;
  if (std::string bad = Put(s.szModelName, source.name, "the model name"); !bad.empty()) return bad;
  if (std::string bad = Put(s.szModelAcronym, source.acronym, "the model acronym"); !bad.empty())
    return bad;
  if (std::string bad = SetSizes(source); !bad.empty()) return bad;
  if (std::string bad = SetCodes(source); !bad.empty()) return bad;
  // The lists and matrices get their dimensions from the sizes and codes just stored, so both
  // allocations stand between setting those and filling any cells.
  AllocVarNamesAndResults();
  AllocModelMatrices();
  if (std::string bad = FillLists(source); !bad.empty()) return bad;
  for (const MatrixBlock& block : source.matrices) {
    if (std::string bad = FillMatrix(block); !bad.empty()) return bad;
  }
  // The same two rules as in Put, applied separately because the description has its own limit.
  if (source.description.size() > kDescriptionLimit ||
      source.description.find('~') != std::string::npos)
    return "the description is too long or holds \"~\"";
  s.lpszDescription = source.description;
  return {};
}

std::string MakeExampleFile(const std::string& sourcePath, const std::string& modelPath) {
  // Binary mode hands the bytes over unchanged; Parse removes the carriage returns itself.
  std::ifstream in(sourcePath, std::ios::binary);
  if (!in) return sourcePath + ": cannot be read";
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (std::string bad = LoadExampleSource(text); !bad.empty()) return sourcePath + ": " + bad;
  // WriteModelFile can report a refusal in a message box, so the number of boxes shown is noted
  // first and compared after the call. Boxes left from earlier work do not count then.
  const std::size_t boxes = headless::ShownBoxes().size();
  const int written = WriteModelFile(modelPath);
  // Tested before the return value, so that the writer's own explanation is passed on where there
  // is one.
  if (headless::ShownBoxes().size() != boxes)
    return sourcePath + ": the writer refused: " + headless::ShownBoxes().back().text;
  if (written != 1) return modelPath + ": cannot be written";
  return {};
}
