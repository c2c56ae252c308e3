/*
 * Drives edits, list boxes, scroll bars, a progress bar and a check box, and checks their state
 * and the notifications they send. Child controls sit under a visible parent whose window
 * procedure appends the code of each WM_COMMAND to g_codes. Tests clear that list just before the
 * step they watch, so earlier codes do not mix in. SendMessage stands for the program and the
 * `user` functions for a person at the window, and several checks rest on the two being notified
 * differently.
 */
#include <string>
#include <vector>

#include "platform/user.h"
#include "platform/window.h"
#include "tests/platform/headless_fixture.h"

namespace {

using ::testing::ElementsAre;

std::vector<WORD> g_codes;

// A parent that records its controls' notification codes.
LRESULT ParentProc(HWND hwnd, UINT m, WPARAM w, LPARAM l) {
  // WM_COMMAND carries the notification code in the high word of wParam. The control's id in the
  // low word is not kept, so the list alone does not tell which control sent a code.
  if (m == WM_COMMAND) g_codes.push_back(HIWORD(w));
  return DefWindowProc(hwnd, m, w, l);
}

class ControlsTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    g_codes.clear();
    WNDCLASS wc;
    wc.lpszClassName = "Parent";
    wc.lpfnWndProc = ParentProc;
    RegisterClass(wc);
    parent_ = CreateWindow("Parent", "p", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, HWND{}, HMENU{},
                           HINSTANCE{}, nullptr);
  }
  // Creates a visible child with empty text. The id matters only when a test has more than one
  // control under the parent.
  HWND Make(std::string_view cls, DWORD style, int id = 1) {
    return CreateWindow(cls, "", WS_CHILD | WS_VISIBLE | style, 0, 0, 50, 20, parent_, ChildId(id),
                        HINSTANCE{}, nullptr);
  }
  HWND parent_{};
};

TEST_F(ControlsTest, TypingHonoursTheLimitAndNotifiesUpdateThenChange) {
  struct Case {
    const char* name;
    DWORD style;
    std::size_t limit;
    std::vector<std::string> typed;
    std::string text;
    bool maxText;
  };
  const std::vector<Case> cases = {
      {"within the limit", 0, 8, {"abc", "de"}, "abcde", false},
      {"cut at the limit", 0, 8, {"abcdef", "ghijk"}, "abcdefgh", true},
      {"a single line stops at a line end", 0, 0, {"one\r\ntwo"}, "one", false},
      {"a multi-line edit keeps line ends", ES_MULTILINE, 0, {"one\r\ntwo"}, "one\r\ntwo", false},
  };
  for (const Case& c : cases) {
    const HWND e = Make(EDIT_CLASS, c.style);
    // A limit of 0 in the table means that no limit is sent and the edit keeps its default.
    if (c.limit) SendMessage(e, EM_LIMITTEXT, c.limit, 0);
    // Cleared after creation and the limit message, so the first two codes belong to the first
    // piece typed.
    g_codes.clear();
    for (const std::string& t : c.typed) EXPECT_TRUE(user::Type(e, t));
    EXPECT_EQ(GetWindowText(e), c.text) << c.name;
    EXPECT_EQ(g_codes[0], EN_UPDATE) << c.name;
    EXPECT_EQ(g_codes[1], EN_CHANGE) << c.name;
    // Only the piece that does not fit reports EN_MAXTEXT: "abcdef" takes 6 of 8 places, then
    // "ghijk" is cut to "gh". Stopping at a line end does not count as reaching the limit.
    EXPECT_EQ(std::count(g_codes.begin(), g_codes.end(), EN_MAXTEXT), c.maxText ? 1 : 0) << c.name;
    DestroyWindow(e);
  }
}

TEST_F(ControlsTest, SetTextNotifiesOnlyForSingleLineEdits) {
  const HWND single = Make(EDIT_CLASS, 0);
  const HWND multi = Make(EDIT_CLASS, ES_MULTILINE, 2);
  g_codes.clear();
  // The multi-line edit goes first, while the list is empty, so any code found would be its own.
  SetWindowText(multi, "scratch");
  EXPECT_TRUE(g_codes.empty());
  SetWindowText(single, "x");
  EXPECT_THAT(g_codes, ElementsAre(EN_UPDATE, EN_CHANGE));
}

TEST_F(ControlsTest, UndoClipboardAndSelection) {
  const HWND e = Make(EDIT_CLASS, ES_MULTILINE);
  EXPECT_FALSE(SendMessage(e, EM_CANUNDO, 0, 0)) << "nothing to undo at first";
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
  SendMessage(e, WM_PASTE, 0, 0);
  EXPECT_EQ(GetWindowText(e), "") << "pasting an empty clipboard does nothing";

  user::Type(e, "hello world");
  EXPECT_TRUE(SendMessage(e, EM_CANUNDO, 0, 0));
  // The end of a selection is exclusive: 0 to 5 covers "hello" and leaves the blank in place.
  SendMessage(e, EM_SETSEL, 0, 5);
  SendMessage(e, WM_CUT, 0, 0);
  EXPECT_EQ(GetWindowText(e), " world");
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
  EXPECT_EQ(GetClipboardText(), "hello");
  SendMessage(e, WM_UNDO, 0, 0);
  EXPECT_EQ(GetWindowText(e), "hello world");
  // There is one level of undo, and undoing swaps it: the first undo brings "hello" back, the
  // second cuts it again. The steps below go on from " world".
  SendMessage(e, WM_UNDO, 0, 0);
  EXPECT_EQ(GetWindowText(e), " world") << "undo undoes itself";

  SendMessage(e, EM_SETSEL, 0, -1);  // select all
  // Preset to a value that is neither expected result, so an output left unwritten shows up. The
  // end of 6 is the length of " world".
  DWORD start = 9, end = 9;
  SendMessage(e, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, 6u);
  SendMessage(e, WM_COPY, 0, 0);
  EXPECT_EQ(GetClipboardText(), " world");
  // WM_CLEAR deletes the selection without touching the clipboard, so the copied " world" is still
  // there to be pasted twice.
  SendMessage(e, WM_CLEAR, 0, 0);
  EXPECT_EQ(GetWindowText(e), "");
  SendMessage(e, WM_PASTE, 0, 0);
  SendMessage(e, WM_PASTE, 0, 0);
  EXPECT_EQ(GetWindowText(e), " world world");

  SetWindowText(e, "fresh");
  EXPECT_FALSE(SendMessage(e, EM_CANUNDO, 0, 0)) << "new text empties the undo";
}

TEST_F(ControlsTest, ListBoxOperations) {
  const HWND list = Make(LISTBOX_CLASS, LBS_NOTIFY);
  for (const char* s : {"x1", "x2", "x3"})
    SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
  EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 3);
  EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), LB_ERR) << "nothing selected at first";

  struct Case {
    int select;
    LRESULT result;
    LRESULT current;
  };
  // The rows run in order on one list with entries 0 to 2. Index -1 removes the selection and
  // returns LB_ERR although nothing went wrong. Index 3 is just past the end: it also returns
  // LB_ERR and drops the selection of entry 0 made by the row before.
  for (const Case& c : std::vector<Case>{{1, 1, 1},
                                         {2, 2, 2},
                                         {-1, LB_ERR, LB_ERR},
                                         {0, 0, 0},
                                         {3, LB_ERR, LB_ERR},
                                         {7, LB_ERR, LB_ERR}}) {
    EXPECT_EQ(SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(c.select), 0), c.result)
        << c.select;
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), c.current) << c.select;
  }

  char text[8];
  // Returns the length without the terminating NUL, so "x3" gives 2 but fills three bytes of the
  // buffer.
  EXPECT_EQ(SendMessage(list, LB_GETTEXT, 2, reinterpret_cast<LPARAM>(text)), 2);
  EXPECT_STREQ(text, "x3");
  EXPECT_EQ(SendMessage(list, LB_GETTEXTLEN, 5, 0), LB_ERR);
  SendMessage(list, LB_SETCURSEL, 2, 0);
  // Deleting returns the number of entries left. The selected "x3" moves from index 2 to 1, and
  // the selection moves with it.
  EXPECT_EQ(SendMessage(list, LB_DELETESTRING, 0, 0), 2);
  EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 1) << "the selection follows its entry";

  g_codes.clear();
  SendMessage(list, LB_SETCURSEL, 0, 0);
  EXPECT_TRUE(g_codes.empty()) << "a program's selection is not notified";
  EXPECT_TRUE(user::SelectListItem(list, 1));
  EXPECT_THAT(g_codes, ElementsAre(LBN_SELCHANGE));

  SendMessage(list, LB_RESETCONTENT, 0, 0);
  EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 0);
  EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), LB_ERR);
}

TEST_F(ControlsTest, MultiSelectionListBox) {
  const HWND list = Make(LISTBOX_CLASS, LBS_MULTIPLESEL);
  for (const char* s : {"a", "b", "c", "d"})
    SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
  EXPECT_EQ(SendMessage(list, LB_SETCURSEL, 1, 0), LB_ERR) << "single-selection message";
  // LB_SETSEL takes the state in wParam and the index in lParam, the reverse of what LB_SETCURSEL
  // suggests.
  SendMessage(list, LB_SETSEL, TRUE, 1);
  SendMessage(list, LB_SETSEL, TRUE, 3);
  user::SelectListItem(list, 0);
  // The selection goes from 1 and 3 to 0, 1 and 3 with the first click, and to 0 and 1 with this
  // one.
  user::SelectListItem(list, 3);  // a second click deselects
  EXPECT_EQ(SendMessage(list, LB_GETSELCOUNT, 0, 0), 2);
  int items[4] = {-1, -1, -1, -1};
  EXPECT_EQ(SendMessage(list, LB_GETSELITEMS, 4, reinterpret_cast<LPARAM>(items)), 2);
  EXPECT_EQ(items[0], 0);
  EXPECT_EQ(items[1], 1);
  // Index -1 addresses all entries at once.
  SendMessage(list, LB_SETSEL, FALSE, -1);
  EXPECT_EQ(SendMessage(list, LB_GETSELCOUNT, 0, 0), 0);
}

TEST_F(ControlsTest, ScrollBarsClampAndUserScrollingSendsTheCodes) {
  const HWND w = CreateWindow("Parent", "s", WS_POPUP | WS_VISIBLE | WS_VSCROLL, 0, 0, 100, 100,
                              HWND{}, HMENU{}, HINSTANCE{}, nullptr);
  SetScrollRange(w, SB_VERT, 0, 13, FALSE);
  // SetScrollPos returns the previous position, here 0, and not the new one, which is clamped from
  // 20 to 13.
  EXPECT_EQ(SetScrollPos(w, SB_VERT, 20, TRUE), 0);
  EXPECT_EQ(GetScrollPos(w, SB_VERT), 13);
  // Narrowing the range pulls a position outside it back in, from 13 to 5.
  SetScrollRange(w, SB_VERT, 0, 5, FALSE);
  EXPECT_EQ(GetScrollPos(w, SB_VERT), 5);
  int lo = -1, hi = -1;
  GetScrollRange(w, SB_VERT, &lo, &hi);
  EXPECT_EQ(hi, 5);
  EXPECT_EQ(GetScrollPos(w, SB_HORZ), 0) << "the bars are separate";

  std::vector<std::pair<WORD, WORD>> seen;
  WNDCLASS wc;
  wc.lpszClassName = "Scroller";
  // The handler captures `seen`, so the class accepts a callable with state and not just a plain
  // function. It records the scroll code from the low word and the position from the high word.
  wc.lpfnWndProc = [&seen](HWND h, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
    if (m == WM_VSCROLL || m == WM_HSCROLL) seen.emplace_back(LOWORD(wp), HIWORD(wp));
    return DefWindowProc(h, m, wp, lp);
  };
  RegisterClass(wc);
  const HWND s = CreateWindow("Scroller", "", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, HWND{}, HMENU{},
                              HINSTANCE{}, nullptr);
  user::Scroll(s, SB_VERT, SB_LINEDOWN);
  // Only the thumb message carries a position, here 9; the line and page codes arrive with 0.
  user::Scroll(s, SB_VERT, SB_THUMBPOSITION, 9);
  user::Scroll(s, SB_HORZ, SB_PAGEUP);
  EXPECT_THAT(seen, ElementsAre(std::pair<WORD, WORD>{SB_LINEDOWN, 0},
                                std::pair<WORD, WORD>{SB_THUMBPOSITION, 9},
                                std::pair<WORD, WORD>{SB_PAGEUP, 0}));
}

TEST_F(ControlsTest, ProgressBarSteps) {
  const HWND bar = Make(PROGRESS_CLASS, WS_BORDER);
  // The low word is the minimum and the high word the maximum, so the bar runs from 0 to 5.
  SendMessage(bar, PBM_SETRANGE, 0, MAKELPARAM(0, 5));
  SendMessage(bar, PBM_SETSTEP, 1, 0);
  for (int i = 0; i < 3; ++i) SendMessage(bar, PBM_STEPIT, 0, 0);
  EXPECT_EQ(SendMessage(bar, PBM_GETPOS, 0, 0), 3);
  EXPECT_EQ(SendMessage(bar, PBM_GETRANGE, FALSE, 0), 5);
  // PBM_SETPOS returns the old position, 3 after the three steps.
  EXPECT_EQ(SendMessage(bar, PBM_SETPOS, 9, 0), 3);
  EXPECT_EQ(SendMessage(bar, PBM_GETPOS, 0, 0), 5) << "clamped to the range";
}

TEST_F(ControlsTest, DisabledOrHiddenControlsAreOutOfTheUsersReach) {
  const HWND b = Make(BUTTON_CLASS, BS_AUTOCHECKBOX);
  EnableWindow(b, FALSE);
  EXPECT_FALSE(user::Click(b));
  EnableWindow(b, TRUE);
  // Hiding the parent is enough: the button keeps its own visible style but can no longer be
  // clicked.
  ShowWindow(parent_, SW_HIDE);
  EXPECT_FALSE(user::Click(b));
  ShowWindow(parent_, SW_SHOW);
  g_codes.clear();
  EXPECT_TRUE(user::Click(b));
  // An auto check box changes its own state on a click, so the parent only has to receive
  // BN_CLICKED.
  EXPECT_EQ(SendMessage(b, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_THAT(g_codes, ElementsAre(BN_CLICKED));
}

}  // namespace
