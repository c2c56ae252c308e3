// The model file: a flat run of fields, each ended by "~", whose meaning comes from its place
// and from the sizes and option codes read before it. The reader takes every version from 310
// on; the writer writes version 321.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "model/cellmatrix.h"
#include "model/fixedtext.h"

inline constexpr std::string_view szProgramVersion = "321";
// Files of this length or more get a warning before they are read.
inline constexpr long kLargeModelFileBytes = 128000;

// Reads the model file at `path` into the store. Returns 1 when it was read, 0 when it cannot
// be opened or read, when its first field is not a version number (it is no model file), or
// when its sizes cannot be allocated (the store is then unchanged).
int ReadModelFile(std::string_view path);
// The same from the bytes of a file (everything after the file was read into memory).
int ReadModelText(std::string_view bytes);

// Writes the store to `path` as version 321. The file is written beside the target under a
// temporary name and renamed over it when complete, so on any failure the old file is intact.
// Returns 1 when written; 0 when the file could not be written, or when the save is refused
// (a text holding "~", a matrix the options call for missing) after a box that says why.
int WriteModelFile(std::string_view path);

// Copies the next field of `text` (from model.iFieldPos up to its "~" or the end of the text)
// into `destination`, cut to its room, and moves model.iFieldPos past the "~".
std::string_view NextField(std::string_view text);
template <std::size_t Limit>
void ReadField(FixedText<Limit>& destination, std::string_view text) {
  destination = NextField(text);
}
// Reads rows x cols fields row-major into the cells; a field outside the matrix (an older,
// wider layout, or an absent matrix) is consumed and dropped.
void ReadMatrixFields(int rows, int cols, std::string_view text, CellMatrix& cells);

// The fields of a file being composed. A text holding "~" would split into two fields and shift
// every later one, so the first such text stops the composition and is remembered.
class FieldWriter {
 public:
  // Appends `text` and "~"; false (nothing appended) once a text held "~". `where` names the
  // text for the refusal message.
  bool Put(std::string_view text, std::string_view where);
  bool Failed() const { return failed_; }
  const std::string& Content() const { return content_; }
  const std::string& BadText() const { return badText_; }
  const std::string& BadWhere() const { return badWhere_; }

 private:
  std::string content_;
  bool failed_ = false;
  std::string badText_;
  std::string badWhere_;
};

// Appends the first rows x cols cells row-major, each as its text and "~" (a cell outside the
// matrix as "0"); `name` names the matrix in a refusal. 0 when a cell holds "~", else 1.
int WriteMatrixFields(FieldWriter& file, int rows, int cols, const CellMatrix& cells,
                      std::string_view name);

// The file's length in bytes (-1 when unknown); its read position is left where it was.
long FileLength(std::FILE* file);
