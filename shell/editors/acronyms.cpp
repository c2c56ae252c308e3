// The acronyms window: creation for the counts of the moment, the row plan, scrolling and
// painting.
#include "shell/editors/acronyms.h"

#include <algorithm>
#include <string>

#include "model/store.h"
#include "platform/canvas.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "shell/editors/acronyms_kinds.h"
#include "shell/editors/row_scroll.h"
#include "shell/mainwindow.h"
#include "shell/settings.h"

// The window procedure, the builders and the button row's procedure all work on this one instance,
// which is enough because a second window is never built while the first is open.
AcronymsWindowState acronymsWindow;

namespace {

// Heading rows of the blocks before the element counts of the blocks above are added.
constexpr std::array<int, kAcrKinds> kHeadingOffset = {5, 11, 17, 23, 30, 38};
constexpr int kHolderX = 20;
// Holders are created at this width, but the first WM_PAINT moves them to the narrower one below.
// That still holds the name edit, which ends at 100 + 300 = 400.
constexpr int kHolderWidth = 600;
constexpr int kMovedHolderWidth = 500;

std::size_t Index(int i) {
  return static_cast<std::size_t>(i);
}

int EditHeight() {
  return settings.cyChar + settings.cyRowPad;
}

HWND Child(std::string_view cls, std::string_view text, DWORD style, int x, int y, int width,
           int height, HWND parent, int id = 0) {
  return CreateWindow(cls, text, WS_CHILD | WS_VISIBLE | style, x, y, width, height, parent,
                      ChildId(id), mainWindow.hInst, nullptr);
}

// The holder is the parent of the buttons, so their WM_COMMAND messages go to it and not to the
// acronyms window, which ignores that message.
void CreateAcrOKRow(int row) {
  AcronymsWindowState& w = acronymsWindow;
  const int height = settings.cyButtonRow;
  w.hwndAcrOk = Child("AcrOKWinHolder", "", WS_BORDER | WS_CLIPCHILDREN, 0, row * w.cyAcrRow, 500,
                      height, w.hwndAcr);
  Child(BUTTON_CLASS, "OK", BS_DEFPUSHBUTTON, 0, 0, 60, height, w.hwndAcrOk, kAcrOk);
  Child(BUTTON_CLASS, "Cancel", BS_PUSHBUTTON, 60, 0, 60, height, w.hwndAcrOk, kAcrCancel);
  Child(EDIT_CLASS, "", ES_LEFT, 120, 0, 380, height, w.hwndAcrOk);
}

// A list may be missing or shorter than its element count; the edit then starts empty instead of
// reading past the end.
std::string_view SlotText(const auto* list, int i) {
  if (list == nullptr || Index(i) >= list->size()) return {};
  return (*list)[Index(i)].view();
}

// One block: per element a holder on its row with the acronym edit and (but for the periods)
// the name edit, each filled from its slot.
void BuildRows(int kind, int h0) {
  AcronymsWindowState& w = acronymsWindow;
  AcrBlockHandles& b = w.blocks[Index(kind)];
  const AcrKindInfo info = AcrKindOf(kind);
  for (int i = 0; i < b.nBuilt; ++i) {
    // These rows take no account of the scroll position. LayoutAcrWin shifts the holders by it
    // before each painting.
    const HWND holder = Child(info.holderClass, "", WS_CLIPSIBLINGS, kHolderX,
                              (h0 + 1 + i) * w.cyAcrRow, kHolderWidth, EditHeight(), w.hwndAcr);
    b.phHolder[Index(i)] = holder;
    const HWND acronym = Child(EDIT_CLASS, SlotText(info.acronyms, i), WS_BORDER | ES_LEFT, 0, 0,
                               95, EditHeight(), holder);
    // The edit accepts no more characters than the slot has room for, so typed text is not cut
    // when OK stores it.
    SendMessage(acronym, EM_LIMITTEXT, AcronymText::kLimit, 0);
    b.phAcronym[Index(i)] = acronym;
    // Without a names list phName has no slots, so the assignment below would write outside it.
    if (info.names == nullptr) continue;
    const HWND name = Child(EDIT_CLASS, SlotText(info.names, i), WS_BORDER | ES_LEFT, 100, 0, 300,
                            EditHeight(), holder);
    SendMessage(name, EM_LIMITTEXT, NameText::kLimit, 0);
    b.phName[Index(i)] = name;
  }
}

void ShowAndUpdate(HWND hwnd) {
  ShowWindow(hwnd, SW_SHOW);
  UpdateWindow(hwnd);
}

// Draws the headings pos rows higher than planned, to match the holders that LayoutAcrWin has just
// moved by the same pos, then shows the child windows.
void PaintAcrWin(HWND hwnd, int pos) {
  const AcronymsWindowState& w = acronymsWindow;
  PAINTSTRUCT ps;
  Canvas* canvas = BeginPaint(hwnd, &ps);
  for (int kind = 0; kind < kAcrKinds; ++kind) {
    const int h0 = AcrHeadingRow(kind);
    const bool stochastic = kind == kAcrParams || kind == kAcrObs;
    // Level 1720 is the deterministic one: the uncertain parameters and observation variables get
    // no headings there.
    if (!stochastic || model.iStochasticTerms != 1720) {
      canvas->TextOut({10, (h0 - 2 - pos) * w.cyAcrRow}, AcrKindOf(kind).title);
      canvas->TextOut({30, (h0 - pos) * w.cyAcrRow}, "Acronyms");
      if (kind != kAcrPeriods) canvas->TextOut({180, (h0 - pos) * w.cyAcrRow}, "Names");
    }
    const AcrBlockHandles& b = w.blocks[Index(kind)];
    for (const HWND h : b.phHolder) ShowAndUpdate(h);
    for (const HWND h : b.phAcronym) ShowAndUpdate(h);
    for (const HWND h : b.phName) ShowAndUpdate(h);
  }
  ShowAndUpdate(w.hwndAcrOk);
  EndPaint(hwnd, &ps);
}

void ScrollAcrWin(HWND hwnd, WPARAM wParam) {
  AcronymsWindowState& w = acronymsWindow;
  // A page is one row less than fits, so one row stays in view: a client height of 350 with rows
  // of 25 gives (350 - 25) / 25 = 13. A row height of 0 gives 0 instead of a division by zero.
  const int page = w.cyAcrRow > 0 ? (w.cyAcrClient - w.cyAcrRow) / w.cyAcrRow : 0;
  int pos = RowScrollTarget(wParam, w.iAcrScrollPos, page);
  pos = std::clamp(pos, 0, w.nAcrRows);
  if (pos == GetScrollPos(hwnd, SB_VERT)) return;
  w.iAcrScrollPos = static_cast<std::int16_t>(pos);
  SetScrollPos(hwnd, SB_VERT, pos, TRUE);
  // Nothing is moved here. The WM_PAINT that follows places the holders and headings from the
  // stored position.
  InvalidateRect(hwnd, nullptr, TRUE);
}

// Fixes the count of each block in nBuilt for the life of the window. Layout, painting and OK go
// by it and not by the model's counts, which may change while the window is open. A negative count
// becomes 0.
void AllocTables() {
  AcronymsWindowState& w = acronymsWindow;
  for (int kind = 0; kind < kAcrKinds; ++kind) {
    AcrBlockHandles& b = w.blocks[Index(kind)];
    const AcrKindInfo info = AcrKindOf(kind);
    b.nBuilt = std::max(info.count, 0);
    b.phHolder.assign(Index(b.nBuilt), HWND{});
    b.phAcronym.assign(Index(b.nBuilt), HWND{});
    b.phName.assign(info.names != nullptr ? Index(b.nBuilt) : 0, HWND{});
  }
}

}  // namespace

// Needs the nBuilt values that AllocTables sets. With 3 states and 2 controls the heading of the
// exogenous block is at 17 + 3 + 2 = 22, and its first element is on row 23.
int AcrHeadingRow(int kind) {
  int row = kHeadingOffset[Index(kind)];
  for (int k = 0; k < kind; ++k) row += acronymsWindow.blocks[Index(k)].nBuilt;
  return row;
}

void OpenAcronymsWindow() {
  AcronymsWindowState& w = acronymsWindow;
  if (w.hwndAcr != HWND{} && IsWindow(w.hwndAcr)) {
    ShowWindow(w.hwndAcr, SW_SHOW);
    BringWindowToTop(w.hwndAcr);
    SetActiveWindow(w.hwndAcr);
    return;
  }
  // WM_CREATE is handled before this call returns, so the row height and the block tables are
  // ready when BuildAcrWin uses them.
  CreateAcrWin();
  if (w.hwndAcr == HWND{}) return;
  BuildAcrWin();
  ShowWindow(w.hwndAcr, SW_SHOW);
  UpdateWindow(w.hwndAcr);
  InvalidateRect(mainWindow.hwndMain, nullptr, TRUE);
}

void CreateAcrWin() {
  const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX |
                      WS_VSCROLL | WS_HSCROLL | WS_CLIPCHILDREN;
  acronymsWindow.hwndAcr = CreateWindow("AcrWin", "Variable Acronyms and Names", style, 60, 52, 500,
                                        350, HWND{}, HMENU{}, mainWindow.hInst, nullptr);
}

void BuildAcrWin() {
  CreateAcrOKRow(0);
  for (int kind = 0; kind < kAcrKinds; ++kind) BuildRows(kind, AcrHeadingRow(kind));
}

// Only the holders are moved; the edits are their children and go along. At pos 4 the first state
// goes from row 6 to row 2. The button row is left out and so stays at the top.
void LayoutAcrWin(int pos) {
  const AcronymsWindowState& w = acronymsWindow;
  for (int kind = 0; kind < kAcrKinds; ++kind) {
    const int h0 = AcrHeadingRow(kind);
    const AcrBlockHandles& b = w.blocks[Index(kind)];
    for (int i = 0; i < b.nBuilt; ++i) {
      MoveWindow(b.phHolder[Index(i)], kHolderX, (h0 + 1 + i - pos) * w.cyAcrRow, kMovedHolderWidth,
                 EditHeight(), TRUE);
    }
  }
}

LRESULT AcrWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  AcronymsWindowState& w = acronymsWindow;
  switch (message) {
    case WM_CREATE: {
      w.cyAcrRow = settings.cyRowSpacing;
      const ModelStore& s = model;
      // The last element lies on row 38 plus all the counts, so the extra 50 keeps it within the
      // scroll range with 12 rows to spare.
      w.nAcrRows = s.n + s.m + s.l + s.nPeriods + s.np + s.nSizeObservations + 50;
      SetScrollRange(hwnd, SB_VERT, 0, w.nAcrRows, FALSE);
      // The position left by an earlier window may lie beyond the range of a model that has become
      // smaller.
      w.iAcrScrollPos = static_cast<std::int16_t>(std::clamp<int>(w.iAcrScrollPos, 0, w.nAcrRows));
      SetScrollPos(hwnd, SB_VERT, w.iAcrScrollPos, TRUE);
      AllocTables();
      return 0;
    }
    case WM_SIZE:
      w.cyAcrClient = HIWORD(static_cast<WPARAM>(lParam));
      return 0;
    case WM_PAINT:
      LayoutAcrWin(w.iAcrScrollPos);
      PaintAcrWin(hwnd, w.iAcrScrollPos);
      return 0;
    case WM_VSCROLL:
      ScrollAcrWin(hwnd, wParam);
      return 0;
    case WM_LBUTTONDOWN:
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_LBUTTONUP:
    case WM_COMMAND:
      return 0;
    case WM_CLOSE:
      DestroyWindow(hwnd);
      return 0;
    case WM_DESTROY:
      // Forgetting the handles lets the next opening build a new window. The scroll position is
      // deliberately not among the fields reset.
      if (w.hwndAcr == hwnd) {
        w.hwndAcr = HWND{};
        w.hwndAcrOk = HWND{};
        w.blocks = {};
      }
      return 0;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}
