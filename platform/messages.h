// Message numbers, notification codes, styles and flags of the window layer. The values are
// the layer's own; only their names and meanings are shared with the program's procedures.
#pragma once

#include "platform/types.h"

// Window messages.
inline constexpr UINT WM_NULL = 0x0000;
inline constexpr UINT WM_CREATE = 0x0001;  // lParam: CREATESTRUCT*; -1 fails the creation
inline constexpr UINT WM_DESTROY = 0x0002;
inline constexpr UINT WM_MOVE = 0x0003;  // lParam: MAKELPARAM(x, y) of the client origin
inline constexpr UINT WM_SIZE = 0x0005;  // wParam: SIZE_*; lParam: MAKELPARAM(cx, cy) of the client
inline constexpr UINT WM_ACTIVATE = 0x0006;   // wParam: WA_INACTIVE / WA_ACTIVE
inline constexpr UINT WM_SETFOCUS = 0x0007;   // wParam: window that lost the focus
inline constexpr UINT WM_KILLFOCUS = 0x0008;  // wParam: window that receives the focus
inline constexpr UINT WM_ENABLE = 0x000A;     // wParam: TRUE when enabled
inline constexpr UINT WM_SETTEXT = 0x000C;    // lParam: const char* (NUL-terminated)
inline constexpr UINT WM_GETTEXT = 0x000D;    // wParam: buffer size; lParam: char*
inline constexpr UINT WM_GETTEXTLENGTH = 0x000E;
inline constexpr UINT WM_PAINT = 0x000F;
inline constexpr UINT WM_CLOSE = 0x0010;
inline constexpr UINT WM_QUERYENDSESSION = 0x0011;  // return TRUE to let the session end
inline constexpr UINT WM_QUIT = 0x0012;
inline constexpr UINT WM_ERASEBKGND = 0x0014;
inline constexpr UINT WM_SHOWWINDOW = 0x0018;  // wParam: TRUE when shown
inline constexpr UINT WM_ENDSESSION = 0x0016;  // wParam: TRUE when the session ends
inline constexpr UINT WM_NOTIFY = 0x004E;      // lParam: NMHDR*
inline constexpr UINT WM_KEYDOWN = 0x0100;     // wParam: VK_*
inline constexpr UINT WM_CHAR = 0x0102;        // wParam: the character
inline constexpr UINT WM_INITDIALOG =
    0x0110;                                 // wParam: first focusable control; lParam: init value
inline constexpr UINT WM_COMMAND = 0x0111;  // wParam: MAKEWPARAM(id, code); lParam: control
inline constexpr UINT WM_HSCROLL = 0x0114;  // wParam: MAKEWPARAM(SB_*, pos); lParam: bar control
inline constexpr UINT WM_VSCROLL = 0x0115;
inline constexpr UINT WM_INITMENU = 0x0116;       // wParam: the menu bar
inline constexpr UINT WM_INITMENUPOPUP = 0x0117;  // wParam: popup; lParam: MAKELPARAM(index, 0)
inline constexpr UINT WM_LBUTTONDOWN = 0x0201;    // lParam: MAKELPARAM(x, y)
inline constexpr UINT WM_LBUTTONUP = 0x0202;
inline constexpr UINT WM_CUT = 0x0300;
inline constexpr UINT WM_COPY = 0x0301;
inline constexpr UINT WM_PASTE = 0x0302;
inline constexpr UINT WM_CLEAR = 0x0303;
inline constexpr UINT WM_UNDO = 0x0304;
// First number free for a program's own messages.
inline constexpr UINT WM_USER = 0x1000;

// WM_SIZE kinds.
inline constexpr WPARAM SIZE_RESTORED = 0;
inline constexpr WPARAM SIZE_MINIMIZED = 1;
inline constexpr WPARAM SIZE_MAXIMIZED = 2;

// WM_ACTIVATE states.
inline constexpr WPARAM WA_INACTIVE = 0;
inline constexpr WPARAM WA_ACTIVE = 1;

// Keys (WM_KEYDOWN).
inline constexpr WPARAM VK_RETURN = 0x0D;
inline constexpr WPARAM VK_ESCAPE = 0x1B;
inline constexpr WPARAM VK_TAB = 0x09;

// Window styles.
inline constexpr DWORD WS_OVERLAPPED = 0x00000000;
inline constexpr DWORD WS_POPUP = 0x80000000;
inline constexpr DWORD WS_CHILD = 0x40000000;
inline constexpr DWORD WS_MINIMIZE = 0x20000000;
inline constexpr DWORD WS_VISIBLE = 0x10000000;
inline constexpr DWORD WS_DISABLED = 0x08000000;
inline constexpr DWORD WS_CLIPSIBLINGS = 0x04000000;
inline constexpr DWORD WS_CLIPCHILDREN = 0x02000000;
inline constexpr DWORD WS_MAXIMIZE = 0x01000000;
inline constexpr DWORD WS_BORDER = 0x00800000;
inline constexpr DWORD WS_DLGFRAME = 0x00400000;
inline constexpr DWORD WS_CAPTION = WS_BORDER | WS_DLGFRAME;
inline constexpr DWORD WS_VSCROLL = 0x00200000;
inline constexpr DWORD WS_HSCROLL = 0x00100000;
inline constexpr DWORD WS_SYSMENU = 0x00080000;
inline constexpr DWORD WS_THICKFRAME = 0x00040000;
inline constexpr DWORD WS_GROUP = 0x00020000;  // starts a group of controls (radio groups)
inline constexpr DWORD WS_TABSTOP = 0x00010000;
// The box styles share bits with WS_GROUP and WS_TABSTOP: those apply to controls only.
inline constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
inline constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;
inline constexpr DWORD WS_OVERLAPPEDWINDOW =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
inline constexpr DWORD WS_POPUPWINDOW = WS_POPUP | WS_BORDER | WS_SYSMENU;

// Dialog styles (template style word).
inline constexpr DWORD DS_MODALFRAME = 0x0080;
inline constexpr DWORD DS_SETFONT = 0x0040;
inline constexpr DWORD DS_CENTER = 0x0800;

// Class styles.
inline constexpr UINT CS_VREDRAW = 0x0001;
inline constexpr UINT CS_HREDRAW = 0x0002;

// Position meaning "let the layer choose".
inline constexpr int CW_USEDEFAULT = -0x8000;

// ShowWindow commands.
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_NORMAL = SW_SHOWNORMAL;
inline constexpr int SW_SHOWMINIMIZED = 2;
inline constexpr int SW_SHOWMAXIMIZED = 3;
inline constexpr int SW_SHOWNOACTIVATE = 4;
inline constexpr int SW_SHOW = 5;
inline constexpr int SW_MINIMIZE = 6;
inline constexpr int SW_RESTORE = 9;
inline constexpr int SW_SHOWDEFAULT = 10;

// Edit control: styles, messages, notifications.
inline constexpr DWORD ES_LEFT = 0x0000;
inline constexpr DWORD ES_CENTER = 0x0001;
inline constexpr DWORD ES_RIGHT = 0x0002;
inline constexpr DWORD ES_MULTILINE = 0x0004;
inline constexpr DWORD ES_AUTOVSCROLL = 0x0040;
inline constexpr DWORD ES_AUTOHSCROLL = 0x0080;
inline constexpr DWORD ES_NOHIDESEL = 0x0100;
inline constexpr DWORD ES_READONLY = 0x0800;
inline constexpr DWORD ES_WANTRETURN = 0x1000;

inline constexpr UINT EM_GETSEL = 0x00B0;      // wParam, lParam: DWORD* start, end (may be null)
inline constexpr UINT EM_SETSEL = 0x00B1;      // wParam start, lParam end; end -1 = to the end
inline constexpr UINT EM_REPLACESEL = 0x00C2;  // lParam: const char*
inline constexpr UINT EM_LIMITTEXT = 0x00C5;   // wParam: limit (0 = the layer's maximum)
inline constexpr UINT EM_SETLIMITTEXT = EM_LIMITTEXT;
inline constexpr UINT EM_GETLIMITTEXT = 0x00D5;
inline constexpr UINT EM_CANUNDO = 0x00C6;
inline constexpr UINT EM_UNDO = 0x00C7;
inline constexpr UINT EM_EMPTYUNDOBUFFER = 0x00CD;
inline constexpr UINT EM_GETLINECOUNT = 0x00BA;

inline constexpr WORD EN_SETFOCUS = 0x0100;
inline constexpr WORD EN_KILLFOCUS = 0x0200;
inline constexpr WORD EN_CHANGE = 0x0300;
inline constexpr WORD EN_UPDATE = 0x0400;
inline constexpr WORD EN_ERRSPACE = 0x0500;
inline constexpr WORD EN_MAXTEXT = 0x0501;
inline constexpr WORD EN_HSCROLL = 0x0601;
inline constexpr WORD EN_VSCROLL = 0x0602;

// Button control: styles, messages, notifications, check states.
inline constexpr DWORD BS_PUSHBUTTON = 0x0000;
inline constexpr DWORD BS_DEFPUSHBUTTON = 0x0001;
inline constexpr DWORD BS_CHECKBOX = 0x0002;
inline constexpr DWORD BS_AUTOCHECKBOX = 0x0003;
inline constexpr DWORD BS_RADIOBUTTON = 0x0004;
inline constexpr DWORD BS_GROUPBOX = 0x0007;
inline constexpr DWORD BS_AUTORADIOBUTTON = 0x0009;
inline constexpr DWORD BS_TYPEMASK = 0x000F;

inline constexpr UINT BM_GETCHECK = 0x00F0;
inline constexpr UINT BM_SETCHECK = 0x00F1;  // wParam: BST_*
inline constexpr UINT BM_CLICK = 0x00F5;     // acts as a user's click
inline constexpr UINT BM_SETSTYLE = 0x00F4;  // wParam: new button type

inline constexpr WORD BN_CLICKED = 0;

inline constexpr WPARAM BST_UNCHECKED = 0;
inline constexpr WPARAM BST_CHECKED = 1;

// Static control styles.
inline constexpr DWORD SS_LEFT = 0x0000;
inline constexpr DWORD SS_CENTER = 0x0001;
inline constexpr DWORD SS_RIGHT = 0x0002;

// List box: styles, messages, notifications.
inline constexpr DWORD LBS_NOTIFY = 0x0001;
inline constexpr DWORD LBS_SORT = 0x0002;
inline constexpr DWORD LBS_MULTIPLESEL = 0x0008;
inline constexpr DWORD LBS_EXTENDEDSEL = 0x0800;
inline constexpr DWORD LBS_STANDARD = LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_BORDER;

inline constexpr UINT LB_ADDSTRING = 0x0180;     // lParam: const char*; returns the index
inline constexpr UINT LB_INSERTSTRING = 0x0181;  // wParam: index (-1 = end); lParam: const char*
inline constexpr UINT LB_DELETESTRING = 0x0182;  // wParam: index; returns the remaining count
inline constexpr UINT LB_RESETCONTENT = 0x0184;
inline constexpr UINT LB_SETSEL = 0x0185;     // multi-selection: wParam TRUE/FALSE, lParam index
inline constexpr UINT LB_SETCURSEL = 0x0186;  // wParam: index (-1 = none); LB_ERR when out of range
inline constexpr UINT LB_GETSEL = 0x0187;     // wParam: index
inline constexpr UINT LB_GETCURSEL = 0x0188;  // LB_ERR when nothing is selected
inline constexpr UINT LB_GETTEXT = 0x0189;    // wParam: index; lParam: char* (LB_GETTEXTLEN + 1)
inline constexpr UINT LB_GETTEXTLEN = 0x018A;
inline constexpr UINT LB_GETCOUNT = 0x018B;
inline constexpr UINT LB_GETSELCOUNT = 0x0190;
inline constexpr UINT LB_GETSELITEMS = 0x0191;  // wParam: capacity; lParam: int*; returns count

inline constexpr LRESULT LB_OKAY = 0;
inline constexpr LRESULT LB_ERR = -1;

inline constexpr WORD LBN_SELCHANGE = 1;
inline constexpr WORD LBN_DBLCLK = 2;
inline constexpr WORD LBN_SETFOCUS = 4;
inline constexpr WORD LBN_KILLFOCUS = 5;

// Scroll bars: which bar, styles of the control, request codes.
inline constexpr int SB_HORZ = 0;
inline constexpr int SB_VERT = 1;
inline constexpr int SB_CTL = 2;

inline constexpr DWORD SBS_HORZ = 0x0000;
inline constexpr DWORD SBS_VERT = 0x0001;

inline constexpr WORD SB_LINEUP = 0;
inline constexpr WORD SB_LINELEFT = 0;
inline constexpr WORD SB_LINEDOWN = 1;
inline constexpr WORD SB_LINERIGHT = 1;
inline constexpr WORD SB_PAGEUP = 2;
inline constexpr WORD SB_PAGELEFT = 2;
inline constexpr WORD SB_PAGEDOWN = 3;
inline constexpr WORD SB_PAGERIGHT = 3;
inline constexpr WORD SB_THUMBPOSITION = 4;  // high word of wParam: where the thumb was dropped
inline constexpr WORD SB_THUMBTRACK = 5;     // high word of wParam: where the thumb is
inline constexpr WORD SB_TOP = 6;
inline constexpr WORD SB_LEFT = 6;
inline constexpr WORD SB_BOTTOM = 7;
inline constexpr WORD SB_RIGHT = 7;
inline constexpr WORD SB_ENDSCROLL = 8;

// Progress bar messages (class PROGRESS_CLASS).
inline constexpr UINT PBM_SETRANGE = WM_USER - 0x100 + 1;  // lParam: MAKELPARAM(low, high)
inline constexpr UINT PBM_SETPOS = WM_USER - 0x100 + 2;    // wParam: position; returns the old one
inline constexpr UINT PBM_DELTAPOS = WM_USER - 0x100 + 3;  // wParam: increment
inline constexpr UINT PBM_SETSTEP = WM_USER - 0x100 + 4;   // wParam: step; returns the old one
inline constexpr UINT PBM_STEPIT = WM_USER - 0x100 + 5;    // position += step, wrapping at the top
inline constexpr UINT PBM_GETPOS = WM_USER - 0x100 + 8;
inline constexpr UINT PBM_GETRANGE = WM_USER - 0x100 + 7;  // wParam TRUE: low bound, else high

// Dialog manager messages.
inline constexpr UINT DM_GETDEFID = WM_USER - 0x200 + 0;  // HIWORD DC_HASDEFID, LOWORD the id
inline constexpr UINT DM_SETDEFID = WM_USER - 0x200 + 1;  // wParam: id of the default button
inline constexpr WORD DC_HASDEFID = 0x534B;

// Menu item flags and states.
inline constexpr UINT MF_BYCOMMAND = 0x0000;
inline constexpr UINT MF_BYPOSITION = 0x0400;
inline constexpr UINT MF_ENABLED = 0x0000;
inline constexpr UINT MF_GRAYED = 0x0001;
inline constexpr UINT MF_DISABLED = 0x0002;
inline constexpr UINT MF_UNCHECKED = 0x0000;
inline constexpr UINT MF_CHECKED = 0x0008;
inline constexpr UINT MF_POPUP = 0x0010;
inline constexpr UINT MF_SEPARATOR = 0x0800;
inline constexpr UINT MF_HELP = 0x4000;  // placed at the right end of the menu bar
inline constexpr UINT MF_STRING = 0x0000;
// Result of the menu calls when the item does not exist.
inline constexpr UINT MENU_ITEM_MISSING = 0xFFFFFFFF;

// Clipboard formats.
inline constexpr UINT CF_TEXT = 1;

// Window data slots (GetWindowLongPtr / SetWindowLongPtr).
inline constexpr int GWLP_USERDATA = -21;
inline constexpr int GWLP_ID = -12;
inline constexpr int GWL_STYLE = -16;
inline constexpr int DWLP_MSGRESULT = 0;  // a dialog procedure's result value
inline constexpr int DWLP_USER = 16;      // a dialog's own value

// Standard command ids of dialogs and boxes live in platform/messagebox.h (IDOK, IDCANCEL ...).
