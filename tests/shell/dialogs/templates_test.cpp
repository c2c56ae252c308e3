// The templates of the option and small dialogs: every control inside its dialog, no two
// controls on top of each other (group boxes frame others), ids unique, and every debug-print
// flag with a box of the right kind.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "matrix/debugflags.h"
#include "platform/resource.h"

namespace {

// Looks up a fixed list of dialog templates by name or number and checks the geometry and ids of
// their controls, then matches the boxes on the six debug-print pages with the flag table. Find
// turns a list entry into a template and Overlap judges a pair of control rectangles. The tests
// read template data and open no dialog.
struct Named {
  std::string name;
  int number;
};

const std::vector<Named>& Templates() {
  static const std::vector<Named> all = {
      {"DebugPrintOptions", 0},
      {"", 2030},
      {"", 2000},
      {"", 2010},
      {"", 2020},
      {"", 2040},
      {"STOCHASTIC_TERMS", 0},
      {"FUNCTIONAL_FORMS", 0},
      {"SOURCE_RANDOM", 0},
      {"METHOD", 0},
      {"METHOD_WO", 0},
      {"NAME", 0},
      {"OPTIONSMC", 0},
      {"PREFSEED", 0},
      {"CAUTION_EXP", 0},
      {"IMPORT_COLS", 0},
      {"ABOUTBOX", 0},
  };
  return all;
}

const DialogTemplate* Find(const Named& t) {
  // Number 0 selects the lookup by name, so a numbered entry can leave its name empty.
  return t.number != 0 ? FindDialogTemplate(t.number) : FindDialogTemplate(t.name);
}

bool Overlap(const RECT& a, const RECT& b) {
  // Here right and bottom hold a width and a height, so the far edge is left + right. The
  // comparisons are strict: a control at left 10 with width 50 ends at 60 and does not overlap a
  // neighbour that starts at 60.
  return a.left < b.left + b.right && b.left < a.left + a.right && a.top < b.top + b.bottom &&
         b.top < a.top + a.bottom;
}

TEST(DialogTemplates, ControlsLieInsideTheirDialogApartAndWithUniqueIds) {
  for (const Named& named : Templates()) {
    const DialogTemplate* tpl = Find(named);
    ASSERT_NE(tpl, nullptr) << named.name << named.number;
    SCOPED_TRACE(tpl->caption);
    std::set<int> ids;
    const auto& controls = tpl->controls;
    for (std::size_t i = 0; i < controls.size(); ++i) {
      const DialogControl& c = controls[i];
      SCOPED_TRACE(c.text + " " + std::to_string(c.id));
      EXPECT_GE(c.rect.left, 0);
      EXPECT_GE(c.rect.top, 0);
      EXPECT_LE(c.rect.left + c.rect.right, tpl->rect.right);
      EXPECT_LE(c.rect.top + c.rect.bottom, tpl->rect.bottom);
      // Several controls may share id -1; for other ids insert reports false on the second use.
      if (c.id != -1) {
        EXPECT_TRUE(ids.insert(c.id).second);
      }
      if (c.kind == ControlKind::GroupBox) continue;
      // Starting at i + 1 compares each pair once and no control with itself.
      for (std::size_t j = i + 1; j < controls.size(); ++j) {
        if (controls[j].kind == ControlKind::GroupBox) continue;
        EXPECT_FALSE(Overlap(c.rect, controls[j].rect)) << "with " << controls[j].text;
      }
    }
  }
}

TEST(DialogTemplates, EveryDebugFlagHasABoxOfItsDialogsKind) {
  const std::vector<std::pair<DebugFlagPage, const DialogTemplate*>> pages = {
      {DebugFlagPage::Qlp, FindDialogTemplate("DebugPrintOptions")},
      {DebugFlagPage::Summary, FindDialogTemplate(2030)},
      {DebugFlagPage::Inputs, FindDialogTemplate(2000)},
      {DebugFlagPage::Intermediates, FindDialogTemplate(2010)},
      {DebugFlagPage::Results, FindDialogTemplate(2020)},
      {DebugFlagPage::Averages, FindDialogTemplate(2040)},
  };
  for (const auto& [page, tpl] : pages) {
    ASSERT_NE(tpl, nullptr);
    SCOPED_TRACE(tpl->caption);
    // A box of the other kind is neither counted nor accepted as a flag's box.
    const ControlKind kind =
        page == DebugFlagPage::Qlp ? ControlKind::CheckBox : ControlKind::AutoCheckBox;
    int boxes = 0;
    for (const DialogControl& c : tpl->controls) boxes += c.kind == kind ? 1 : 0;
    int flags = 0;
    for (const DebugFlagControl& f : DebugFlagControls()) {
      if (f.page != page) continue;
      ++flags;
      bool found = false;
      for (const DialogControl& c : tpl->controls) found |= c.id == f.id && c.kind == kind;
      EXPECT_TRUE(found) << f.id;
    }
    // The search above misses a box that belongs to no flag; the equal counts catch it.
    EXPECT_EQ(boxes, flags);
  }
}

}  // namespace
