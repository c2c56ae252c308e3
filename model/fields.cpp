/*
 * Splits and builds the '~'-ended fields of the model file, and measures open files. NextField
 * walks a text with the cursor model.iFieldPos, which lives in the store and carries over between
 * calls, so a new text needs the cursor set back first.
 */
#include <sys/stat.h>

#include <algorithm>
#include <string>

#include "model/modelfile.h"
#include "model/store.h"

std::string_view NextField(std::string_view text) {
  const auto size = static_cast<int>(std::min<std::size_t>(text.size(), 0x7fffffff));
  int& pos = model.iFieldPos;
  if (pos < 0 || pos >= size) {
    pos = std::max(0, size);
    return {};
  }
  const std::size_t end = text.find('~', static_cast<std::size_t>(pos));
  const std::size_t stop = (end == std::string_view::npos) ? text.size() : end;
  const std::string_view field = text.substr(static_cast<std::size_t>(pos), stop - pos);
  // Steps past the '~': for "a~b~" the cursor goes 0, 2, 4, and from 4 on the field is empty.
  pos = static_cast<int>(std::min<std::size_t>(stop + 1, text.size()));
  return field;
}

void ReadMatrixFields(int rows, int cols, std::string_view text, CellMatrix& cells) {
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < cols; ++j) {
      const std::string_view field = NextField(text);
      // A field with no cell to go to is still consumed, which keeps the cursor right for whatever
      // is read next.
      if (i < cells.Rows() && j < cells.Cols()) cells(i, j) = field;
    }
  }
}

bool FieldWriter::Put(std::string_view text, std::string_view where) {
  // The first failure sticks, so badText_ and badWhere_ go on describing the first text refused.
  if (failed_) return false;
  if (text.find('~') != std::string_view::npos) {
    failed_ = true;
    badText_ = std::string(text);
    badWhere_ = std::string(where);
    return false;
  }
  content_.append(text);
  content_.push_back('~');
  return true;
}

int WriteMatrixFields(FieldWriter& file, int rows, int cols, const CellMatrix& cells,
                      std::string_view name) {
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < cols; ++j) {
      const bool inside = i < cells.Rows() && j < cells.Cols();
      const std::string_view text = inside ? cells(i, j).view() : std::string_view("0");
      // Tested ahead of Put so that the failure names the cell, as in "matrix A, row 1, column 2".
      if (text.find('~') != std::string_view::npos) {
        file.Put(text, std::string("matrix ") + std::string(name) + ", row " +
                           std::to_string(i + 1) + ", column " + std::to_string(j + 1));
        return 0;
      }
      if (!file.Put(text, name)) return 0;
    }
  }
  return 1;
}

long FileLength(std::FILE* file) {
  struct stat st {};
  // Pipes, devices and directories also give -1, since only a regular file has a meaningful length
  // here.
  if (!file || fstat(fileno(file), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  return static_cast<long>(st.st_size);
}
