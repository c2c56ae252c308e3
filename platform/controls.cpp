// The built-in control classes: button (push, check, radio, group box), edit, static, list box,
// scroll bar and progress bar. Their state lives in the window table; every change is
// reported to the back end.
#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/backend.h"
#include "platform/window_table.h"

namespace winlayer {
namespace {

// The limits EditLimit falls back on while ctl.limit is zero.
constexpr std::size_t kSingleLineLimit = 30000;
constexpr std::size_t kMultiLineLimit = 0x7FFFFFFE;

void Changed(HWND hwnd, WindowChange c) {
  Notify(hwnd, static_cast<int>(c));
}

// The type is one value within the masked bits, not a set of flags, so compare it with == and do
// not test single bits.
DWORD ButtonType(const Window& w) {
  return w.style & BS_TYPEMASK;
}
bool IsCheckable(DWORD type) {
  return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_RADIOBUTTON ||
         type == BS_AUTORADIOBUTTON;
}

void SetCheck(HWND hwnd, int check) {
  Window* w = Find(hwnd);
  // An unchanged state is not reported, so clearing a whole radio group notifies the back end just
  // about the buttons that really change.
  if (!w || !IsCheckable(ButtonType(*w)) || w->ctl.check == check) return;
  w->ctl.check = check;
  Changed(hwnd, WindowChange::Check);
}

// The automatic radio buttons grouped with `button`: its siblings from the nearest WS_GROUP
// control at or before it up to the next WS_GROUP control.
std::vector<HWND> RadioGroup(HWND button) {
  Window* w = Find(button);
  Window* p = w ? Find(w->parent) : nullptr;
  // Without a parent there are no siblings; ClickButton still checks the button itself.
  if (!p) return {};
  const auto& sib = p->children;
  const auto at = std::find(sib.begin(), sib.end(), button);
  auto first = at;
  // Walks back to a WS_GROUP control or to the first child. With children A (WS_GROUP), B, C, D
  // (WS_GROUP) and button C, it stops at A; the loop below then looks at A, B and C and ends at D.
  while (first != sib.begin()) {
    Window* f = Find(*first);
    if (f && (f->style & WS_GROUP)) break;
    --first;
  }
  std::vector<HWND> group;
  for (auto it = first; it != sib.end(); ++it) {
    Window* c = Find(*it);
    if (!c) continue;
    // The starting control may carry WS_GROUP itself, so it must not end its own group.
    if (it != first && (c->style & WS_GROUP)) break;
    if (SameName(c->className, BUTTON_CLASS) && ButtonType(*c) == BS_AUTORADIOBUTTON)
      group.push_back(*it);
  }
  return group;
}

std::size_t EditLimit(const Window& w) {
  if (w.ctl.limit) return w.ctl.limit;
  return (w.style & ES_MULTILINE) ? kMultiLineLimit : kSingleLineLimit;
}

// Brings both offsets inside the text and in order. Selected and EditReplaceSelection rely on
// this: substr and replace throw for a start past the end, and the length is an unsigned
// difference.
void ClampSelection(Window& w) {
  const std::size_t n = w.text.size();
  w.ctl.selStart = std::min(w.ctl.selStart, n);
  w.ctl.selEnd = std::min(w.ctl.selEnd, n);
  if (w.ctl.selStart > w.ctl.selEnd) std::swap(w.ctl.selStart, w.ctl.selEnd);
}

std::string Selected(const Window& w) {
  return w.text.substr(w.ctl.selStart, w.ctl.selEnd - w.ctl.selStart);
}

// Tells the back end first, then sends EN_UPDATE and EN_CHANGE. Text, selection and undo state
// must be final before this call, since the receivers may read them.
void EditChanged(HWND hwnd) {
  Changed(hwnd, WindowChange::Text);
  SendCommand(hwnd, EN_UPDATE);
  SendCommand(hwnd, EN_CHANGE);
}

// Exchanges the current text and selection with the saved ones. If "ab" was typed on to "abc", the
// first call gives "ab" and the second "abc" again. Returns FALSE when nothing is saved or the
// edit is read-only.
LRESULT EditUndoNow(HWND hwnd) {
  Window* w = Find(hwnd);
  if (!w || !w->ctl.undo || (w->style & ES_READONLY)) return FALSE;
  // Undo is its own undo, as users of a one-level undo expect.
  EditUndo redo{w->text, w->ctl.selStart, w->ctl.selEnd};
  w->text = w->ctl.undo->text;
  w->ctl.selStart = w->ctl.undo->selStart;
  w->ctl.selEnd = w->ctl.undo->selEnd;
  // Must come after the three reads above, as it overwrites the saved state they take from.
  w->ctl.undo = std::move(redo);
  ClampSelection(*w);
  EditChanged(hwnd);
  return TRUE;
}

int ListCount(const Window& w) {
  return static_cast<int>(w.ctl.items.size());
}
bool MultiSel(const Window& w) {
  return (w.style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
}

int ListInsert(HWND hwnd, int index, std::string text) {
  Window* w = Find(hwnd);
  if (!w) return static_cast<int>(LB_ERR);
  auto& items = w->ctl.items;
  // An index outside the list, such as -1, means append.
  if (index < 0 || index > ListCount(*w)) index = ListCount(*w);
  items.insert(items.begin() + index, std::move(text));
  // `selected` runs parallel to `items`; both must grow and shrink at the same index.
  w->ctl.selected.insert(w->ctl.selected.begin() + index, false);
  // Keeps curSel on the same string: with curSel 2, inserting at 1 or 2 makes it 3. No selection
  // (-1) is below each valid index and stays.
  if (w->ctl.curSel >= index) ++w->ctl.curSel;
  Changed(hwnd, WindowChange::ListItems);
  return index;
}

// Compares without regard to case and places equal strings after the existing ones: adding "APPLE"
// to "apple", "Pear" gives 1. The binary search needs the items to be in this order already.
int SortedPosition(const Window& w, const std::string& text) {
  const auto less = [](const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
      return std::tolower(static_cast<unsigned char>(x)) <
             std::tolower(static_cast<unsigned char>(y));
    });
  };
  return static_cast<int>(std::upper_bound(w.ctl.items.begin(), w.ctl.items.end(), text, less) -
                          w.ctl.items.begin());
}

}  // namespace

// Updates the automatic types first and sends BN_CLICKED last, so a handler that asks for the
// check state gets the new one. For the other types no state changes here, just the notification
// goes out. Whether the button is enabled is left to the caller, as BM_CLICK does.
void ClickButton(HWND button) {
  Window* w = Find(button);
  if (!w || !SameName(w->className, BUTTON_CLASS)) return;
  const DWORD type = ButtonType(*w);
  if (type == BS_GROUPBOX) return;
  if (type == BS_AUTOCHECKBOX) SetCheck(button, w->ctl.check ? 0 : 1);
  if (type == BS_AUTORADIOBUTTON) {
    // The others are cleared before this one is checked, so the back end is not told of the new
    // choice while an old one still stands.
    for (HWND other : RadioGroup(button))
      if (other != button) SetCheck(other, 0);
    SetCheck(button, 1);
  }
  SendCommand(button, BN_CLICKED);
}

// Paste, cut, clear and EM_REPLACESEL all pass through here, so the read-only style and the length
// limit apply to each of them. Cut and clear pass an empty text, which deletes the selection.
void EditReplaceSelection(HWND edit, std::string_view typed, bool keepUndo) {
  Window* w = Find(edit);
  if (!w || (w->style & ES_READONLY)) return;
  ClampSelection(*w);
  std::string text(typed);
  if (!(w->style & ES_MULTILINE)) {
    // A single-line edit takes the text up to the first line break: "a\r\nb" inserts "a".
    const auto eol = text.find_first_of("\r\n");
    if (eol != std::string::npos) text.resize(eol);
  }
  // The selected part will be replaced and so does not count against the limit. With 10
  // characters, 4 of them selected, and a limit of 8, kept is 6 and room is 2, so "abc" is cut to
  // "ab".
  const std::size_t kept = w->text.size() - (w->ctl.selEnd - w->ctl.selStart);
  // The text can already exceed the limit, because WM_SETTEXT ignores it; the test stops the
  // unsigned subtraction from wrapping to a huge room.
  const std::size_t room = EditLimit(*w) > kept ? EditLimit(*w) - kept : 0;
  const bool cut = text.size() > room;
  if (cut) text.resize(room);
  // Nothing to insert and nothing to delete: the saved undo state survives and no change is
  // reported, but a text cut down to nothing still sends EN_MAXTEXT.
  if (text.empty() && w->ctl.selStart == w->ctl.selEnd) {
    if (cut) SendCommand(edit, EN_MAXTEXT);
    return;
  }
  if (keepUndo) w->ctl.undo = EditUndo{w->text, w->ctl.selStart, w->ctl.selEnd};
  w->text.replace(w->ctl.selStart, w->ctl.selEnd - w->ctl.selStart, text);
  // Leaves an empty selection behind the inserted text: a start of 2 and 3 new characters put both
  // ends at 5.
  w->ctl.selStart = w->ctl.selEnd = w->ctl.selStart + text.size();
  EditChanged(edit);
  if (cut) SendCommand(edit, EN_MAXTEXT);
}

LRESULT ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = Find(hwnd);
  if (!w) return 0;
  switch (message) {
    case BM_GETCHECK:
      return IsCheckable(ButtonType(*w)) ? w->ctl.check : 0;
    case BM_SETCHECK:
      // A value other than BST_CHECKED clears the button; there is no third state.
      SetCheck(hwnd, wParam == BST_CHECKED ? 1 : 0);
      return 0;
    case BM_CLICK:
      if (IsWindowEnabled(hwnd)) ClickButton(hwnd);
      return 0;
    case BM_SETSTYLE:
      // Replaces the type bits alone, so WS_GROUP and the other style bits survive.
      w->style = (w->style & ~BS_TYPEMASK) | (static_cast<DWORD>(wParam) & BS_TYPEMASK);
      Changed(hwnd, WindowChange::Style);
      return 0;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

LRESULT EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = Find(hwnd);
  if (!w) return 0;
  switch (message) {
    case WM_SETTEXT: {
      // The limit binds the user's typing only, not the program's text.
      w->text = lParam ? reinterpret_cast<const char*>(lParam) : "";
      w->ctl.selStart = w->ctl.selEnd = 0;
      w->ctl.undo.reset();
      // A single-line edit reports a programmatic change as well; a multi-line one does not.
      if (w->style & ES_MULTILINE)
        Changed(hwnd, WindowChange::Text);
      else
        EditChanged(hwnd);
      return TRUE;
    }
    case EM_LIMITTEXT:
      // Zero brings back the default limit. Text that is already longer is not cut.
      w->ctl.limit = static_cast<std::size_t>(wParam);
      return 0;
    case EM_GETLIMITTEXT:
      return static_cast<LRESULT>(EditLimit(*w));
    case EM_SETSEL: {
      // Read as signed so that -1 can be recognised. A negative start drops the selection and
      // leaves the caret at its end; a negative end means the end of the text. For 5 characters, 0
      // and -1 select 0..5, and 4 and 1 are swapped to 1..4.
      const auto start = static_cast<std::intptr_t>(wParam);
      const auto end = static_cast<std::intptr_t>(lParam);
      const std::size_t n = w->text.size();
      if (start < 0) {
        w->ctl.selStart = w->ctl.selEnd = std::min(w->ctl.selEnd, n);
      } else {
        w->ctl.selStart = static_cast<std::size_t>(start);
        w->ctl.selEnd = end < 0 ? n : static_cast<std::size_t>(end);
      }
      ClampSelection(*w);
      Changed(hwnd, WindowChange::EditSelection);
      return 0;
    }
    case EM_GETSEL: {
      ClampSelection(*w);
      // Either pointer may be null. The packed return value caps each offset at 0xFFFF, so larger
      // ones can be read through the pointers alone.
      if (wParam) *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(w->ctl.selStart);
      if (lParam) *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(w->ctl.selEnd);
      return MAKELONG(static_cast<unsigned>(std::min<std::size_t>(w->ctl.selStart, 0xFFFF)),
                      static_cast<unsigned>(std::min<std::size_t>(w->ctl.selEnd, 0xFFFF)));
    }
    case EM_REPLACESEL:
      EditReplaceSelection(hwnd, lParam ? reinterpret_cast<const char*>(lParam) : "", wParam != 0);
      return 0;
    case EM_CANUNDO:
      return w->ctl.undo ? TRUE : FALSE;
    case EM_UNDO:
    case WM_UNDO:
      return EditUndoNow(hwnd);
    case EM_EMPTYUNDOBUFFER:
      w->ctl.undo.reset();
      return 0;
    case EM_GETLINECOUNT:
      // Counts '\n' alone: an empty text is one line and "a\r\nb" is two.
      return 1 + std::count(w->text.begin(), w->text.end(), '\n');
    case WM_COPY:
      ClampSelection(*w);
      // An empty selection leaves the clipboard as it was.
      if (w->ctl.selStart != w->ctl.selEnd) SetClipboardText(Selected(*w));
      return 0;
    case WM_CUT:
      ClampSelection(*w);
      if (w->ctl.selStart == w->ctl.selEnd || (w->style & ES_READONLY)) return 0;
      // Copies before the replacement below removes the text.
      SetClipboardText(Selected(*w));
      EditReplaceSelection(hwnd, "", true);
      return 0;
    case WM_CLEAR:
      ClampSelection(*w);
      if (w->ctl.selStart != w->ctl.selEnd) EditReplaceSelection(hwnd, "", true);
      return 0;
    case WM_PASTE:
      if (IsClipboardFormatAvailable(CF_TEXT)) EditReplaceSelection(hwnd, GetClipboardText(), true);
      return 0;
    case WM_SETFOCUS:
      SendCommand(hwnd, EN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      SendCommand(hwnd, EN_KILLFOCUS);
      return 0;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

LRESULT StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProc(hwnd, message, wParam, lParam);
}

LRESULT ListBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = Find(hwnd);
  if (!w) return 0;
  // Goes through a signed type so that a -1 passed in wParam stays -1. For LB_SETSEL this is the
  // new state, not an index.
  const int index = static_cast<int>(static_cast<std::intptr_t>(wParam));
  const auto inRange = [&](int i) { return i >= 0 && i < ListCount(*w); };
  switch (message) {
    case LB_ADDSTRING: {
      std::string text = lParam ? reinterpret_cast<const char*>(lParam) : "";
      const int at = (w->style & LBS_SORT) ? SortedPosition(*w, text) : ListCount(*w);
      return ListInsert(hwnd, at, std::move(text));
    }
    case LB_INSERTSTRING:
      // Equal to the count is allowed and appends; a negative index passes this test and is
      // appended by ListInsert.
      if (index > ListCount(*w)) return LB_ERR;
      return ListInsert(hwnd, index, lParam ? reinterpret_cast<const char*>(lParam) : "");
    case LB_DELETESTRING:
      if (!inRange(index)) return LB_ERR;
      w->ctl.items.erase(w->ctl.items.begin() + index);
      w->ctl.selected.erase(w->ctl.selected.begin() + index);
      // Deleting the current item leaves none selected. Deleting an earlier one shifts curSel:
      // with 3 current, removing 1 makes it 2.
      if (w->ctl.curSel == index)
        w->ctl.curSel = -1;
      else if (w->ctl.curSel > index)
        --w->ctl.curSel;
      Changed(hwnd, WindowChange::ListItems);
      return ListCount(*w);
    case LB_RESETCONTENT:
      w->ctl.items.clear();
      w->ctl.selected.clear();
      w->ctl.curSel = -1;
      Changed(hwnd, WindowChange::ListItems);
      return 0;
    case LB_GETCOUNT:
      return ListCount(*w);
    case LB_GETTEXTLEN:
      return inRange(index) ? static_cast<LRESULT>(w->ctl.items[index].size()) : LB_ERR;
    case LB_GETTEXT: {
      if (!inRange(index) || !lParam) return LB_ERR;
      const std::string& s = w->ctl.items[index];
      char* out = reinterpret_cast<char*>(lParam);
      // Copies the terminating null too, so the caller's buffer needs one byte more than
      // LB_GETTEXTLEN returns.
      std::memcpy(out, s.c_str(), s.size() + 1);
      return static_cast<LRESULT>(s.size());
    }
    case LB_SETCURSEL:
      if (MultiSel(*w)) return LB_ERR;
      // An index outside the list leaves nothing selected.
      w->ctl.curSel = inRange(index) ? index : -1;
      Changed(hwnd, WindowChange::ListSelection);
      // An index of -1 therefore clears the selection and still returns LB_ERR.
      return inRange(index) ? index : LB_ERR;
    case LB_GETCURSEL:
      return w->ctl.curSel >= 0 ? w->ctl.curSel : LB_ERR;
    case LB_SETSEL: {
      if (!MultiSel(*w)) return LB_ERR;
      // Here the index is in lParam and wParam holds the new state. An index of -1 sets or clears
      // all items and leaves curSel alone.
      const int i = static_cast<int>(lParam);
      if (i == -1) {
        std::fill(w->ctl.selected.begin(), w->ctl.selected.end(), wParam != 0);
      } else {
        if (!inRange(i)) return LB_ERR;
        w->ctl.selected[i] = wParam != 0;
        w->ctl.curSel = i;
      }
      Changed(hwnd, WindowChange::ListSelection);
      return 0;
    }
    case LB_GETSEL:
      if (!inRange(index)) return LB_ERR;
      // Multiple selection lives in the `selected` flags, single selection in curSel.
      return MultiSel(*w) ? (w->ctl.selected[index] ? 1 : 0) : (w->ctl.curSel == index ? 1 : 0);
    case LB_GETSELCOUNT:
      if (!MultiSel(*w)) return LB_ERR;
      return std::count(w->ctl.selected.begin(), w->ctl.selected.end(), true);
    case LB_GETSELITEMS: {
      if (!MultiSel(*w) || !lParam) return LB_ERR;
      int* out = reinterpret_cast<int*>(lParam);
      int n = 0;
      // wParam is the capacity of the caller's array; selected items beyond it are left out, and
      // the return value counts those written.
      for (int i = 0; i < ListCount(*w) && n < static_cast<int>(wParam); ++i)
        if (w->ctl.selected[i]) out[n++] = i;
      return n;
    }
    case WM_SETFOCUS:
      if (w->style & LBS_NOTIFY) SendCommand(hwnd, LBN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      if (w->style & LBS_NOTIFY) SendCommand(hwnd, LBN_KILLFOCUS);
      return 0;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

LRESULT ScrollBarProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProc(hwnd, message, wParam, lParam);
}

LRESULT ProgressProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* w = Find(hwnd);
  if (!w) return 0;
  ControlState& c = w->ctl;
  const auto changed = [&] { Changed(hwnd, WindowChange::Progress); };
  switch (message) {
    case PBM_SETRANGE: {
      // Packs the old range before the lines below overwrite it.
      const LRESULT old =
          MAKELPARAM(static_cast<unsigned>(c.pbLow), static_cast<unsigned>(c.pbHigh));
      c.pbLow = LOWORD(static_cast<std::uintptr_t>(lParam));
      c.pbHigh = HIWORD(static_cast<std::uintptr_t>(lParam));
      // A shorter range pulls the position in: 80 becomes 50 when the range changes to 0..50.
      // std::clamp requires its low bound not to exceed the high one, so a reversed range is
      // treated as the single value pbLow.
      c.pbPos = std::clamp(c.pbPos, c.pbLow, std::max(c.pbLow, c.pbHigh));
      changed();
      return old;
    }
    case PBM_GETRANGE:
      return wParam ? c.pbLow : c.pbHigh;
    case PBM_SETSTEP:
      return std::exchange(c.pbStep, static_cast<int>(wParam));
    case PBM_SETPOS: {
      const int old = c.pbPos;
      c.pbPos = std::clamp(static_cast<int>(wParam), c.pbLow, std::max(c.pbLow, c.pbHigh));
      changed();
      return old;
    }
    case PBM_DELTAPOS: {
      const int old = c.pbPos;
      // The delta is signed, so the bar can move back; the result stops at the ends and does not
      // wrap as PBM_STEPIT does.
      c.pbPos = std::clamp(c.pbPos + static_cast<int>(static_cast<std::intptr_t>(wParam)), c.pbLow,
                           std::max(c.pbLow, c.pbHigh));
      changed();
      return old;
    }
    case PBM_STEPIT: {
      const int old = c.pbPos;
      // With range 0..100 and step 10, a position of 95 goes to 105 and wraps to 5, while 90 lands
      // on 100 and stays. The wrap needs pbHigh > pbLow, which also keeps the modulus from being
      // zero.
      c.pbPos += c.pbStep;
      // Past the top the bar starts over from the bottom.
      if (c.pbPos > c.pbHigh && c.pbHigh > c.pbLow)
        c.pbPos = c.pbLow + (c.pbPos - c.pbLow) % (c.pbHigh - c.pbLow);
      // Handles what the wrap does not: a negative step that falls below the bottom, and an empty
      // or reversed range.
      c.pbPos = std::clamp(c.pbPos, c.pbLow, std::max(c.pbLow, c.pbHigh));
      changed();
      return old;
    }
    case PBM_GETPOS:
      return c.pbPos;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace winlayer
