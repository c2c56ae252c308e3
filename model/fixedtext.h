// Text with a fixed room: at most Limit characters, always NUL-terminated. The model keeps every
// cell, label, name and field text in one of these, so a long text is cut to its room instead of
// running over the next slot.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>

template <std::size_t Limit>
class FixedText {
 public:
  static constexpr std::size_t kLimit = Limit;

  FixedText() = default;
  explicit FixedText(std::string_view text) { assign(text); }

  FixedText& operator=(std::string_view text) {
    assign(text);
    return *this;
  }

  // Keeps the first Limit characters, stopping early at a NUL; the rest of the room is cleared,
  // so two texts with the same characters compare equal.
  void assign(std::string_view text) {
    const std::size_t nul = text.find('\0');
    if (nul != std::string_view::npos) text = text.substr(0, nul);
    if (text.size() > Limit) text = text.substr(0, Limit);
    bytes_.fill('\0');
    if (!text.empty()) std::memcpy(bytes_.data(), text.data(), text.size());
  }

  std::string_view view() const { return {bytes_.data(), size()}; }
  std::string str() const { return std::string(view()); }
  const char* c_str() const { return bytes_.data(); }
  std::size_t size() const { return std::strlen(bytes_.data()); }
  bool empty() const { return bytes_[0] == '\0'; }

  bool operator==(std::string_view text) const { return view() == text; }
  friend bool operator==(const FixedText&, const FixedText&) = default;

  friend std::ostream& operator<<(std::ostream& out, const FixedText& t) {
    return out << '"' << t.view() << '"';
  }

 private:
  std::array<char, Limit + 1> bytes_{};
};

// The rooms of the model's texts.
using TextCell = FixedText<15>;     // one matrix element
using AcronymText = FixedText<8>;   // an acronym or period label
using NameText = FixedText<47>;     // a variable, parameter or model name
using SizeText = FixedText<11>;     // a size or the tolerance as typed
using OptionText = FixedText<19>;   // an option code or flag as stored in the model file
using VersionText = FixedText<11>;  // the model file's version field
