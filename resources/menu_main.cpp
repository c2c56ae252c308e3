// The main window's menu bar "MainMenu". Commands that the program does not offer yet are
// grayed here; the main window grays the model commands itself while no model is open.
#include <string>
#include <string_view>
#include <vector>

#include "platform/messages.h"
#include "platform/resource.h"

namespace {

using Items = std::vector<MenuItemTemplate>;

// The text is taken by value and moved on, so a literal or a temporary string is not copied a
// second time. Flags of 0 give an enabled, unchecked command.
MenuItemTemplate Item(std::string text, UINT id, UINT flags = 0) {
  return {.text = std::move(text), .id = id, .flags = flags};
}
// The entry keeps its command id although it cannot be chosen, so code can still find it by that
// id and enable it.
MenuItemTemplate Grayed(std::string text, UINT id) {
  return Item(std::move(text), id, MF_GRAYED);
}
// Text and id keep their defaults, so a separator cannot be addressed by a command id.
MenuItemTemplate Separator() {
  return {.flags = MF_SEPARATOR};
}
// MF_POPUP is added here, so callers pass just the extra flags, such as MF_GRAYED or MF_HELP. A
// popup gets no command id; code that wants to change it has to reach it by position.
MenuItemTemplate Popup(std::string text, Items children, UINT flags = 0) {
  return {.text = std::move(text), .flags = MF_POPUP | flags, .children = std::move(children)};
}

// One example of the library: its id, subject and the groups that list it.
struct Example {
  // The command sent when the example is chosen. It is repeated under every group that lists the
  // example: 3724 appears four times, under Japan, USA, Deterministic and Multicountry. One
  // handler therefore serves all those entries, but an id does not identify a single place in the
  // menu.
  UINT id;
  // A view of a string literal, which lives as long as the program; do not fill it from a
  // temporary string. Grouping makes the owned copy that the menu item needs.
  std::string_view subject;
  // Each name must match, character for character, a name that ExamplesPopup passes to Grouping. A
  // misspelled one raises no error: the example is just left out of that group.
  std::vector<std::string_view> groups;
};

// A static inside the function is built on the first call, so the table is ready whenever
// registration runs during static initialization. A namespace-scope table would depend on being
// defined above the registration object.
const std::vector<Example>& ExampleTable() {
  // Row order is the order inside each popup: Finance lists 3660 before 3788. A new row needs an
  // id that no other command in the menu uses and at least one group name, or nothing will show
  // it.
  static const std::vector<Example> table = {
      {3600, "Two Controls: Meas Error", {"USA", "Meas Error"}},
      {3604, "Two Controls: Additive Noise", {"USA", "Additive Noise"}},
      {3608, "Two Controls: Deterministic", {"USA", "Deterministic"}},
      {3612, "Forw Vars: Deter", {"Forward Variables", "Deterministic"}},
      {3616, "Forw Vars: Stoch", {"Forward Variables", "Param Uncer"}},
      {3620, "Global Warming OLF", {"Param Uncer", "Environment"}},
      {3624, "Caution 10 Period", {"Param Uncer"}},
      {3628, "Caution 3 Period", {"Param Uncer"}},
      {3632, "One Control: Deterministic", {"USA", "Deterministic"}},
      {3636, "One Control: Additive Noise", {"USA", "Additive Noise"}},
      {3644, "One Control: Parameter Uncertainty", {"USA", "Param Uncer"}},
      {3648, "Ch 7 OLF", {"Param Uncer"}},
      {3652, "Ch 11 Meas Er", {"Param Uncer", "Meas Error"}},
      {3656, "One Control: Meas Error", {"Meas Error"}},
      {3660, "Save for College: Add Noise", {"Additive Noise", "Finance"}},
      {3664, "3 Controls", {"USA", "Deterministic"}},
      {3668, "QLP", {"USA", "Deterministic"}},
      {3672, "OLF", {"USA", "Param Uncer"}},
      {3676, "Monte Carlo", {"USA", "Param Uncer"}},
      {3684,
       "IS-LM Policy-to-Param 3 Per",
       {"Forward Variables", "Policy-to-Parameter", "Meas Error", "Policy Effects on Parameters"}},
      {3688,
       "IS-LM Policy-to-Param 10 Per",
       {"Forward Variables", "Policy-to-Parameter", "Meas Error", "Policy Effects on Parameters"}},
      {3692, "IS-LM Forward Variable", {"Forward Variables", "Param Uncer"}},
      {3696, "Model One", {"USA"}},
      {3704, "Korea: 32 Uncer Params", {"Korea", "Meas Error"}},
      {3708, "Korea: Liquidity Effect", {"Korea", "Forward Variables", "Param Uncer"}},
      {3712, "Macro: India", {"India", "Meas Error"}},
      {3716, "One Control", {"USA", "Deterministic"}},
      {3720, "U.S. Model", {"USA", "Deterministic"}},
      {3724, "U.S.-Japan", {"Japan", "USA", "Deterministic", "Multicountry"}},
      {3728, "Constant Penalties", {"USA", "Deterministic"}},
      {3732, "Time Var Penalties", {"USA", "Deterministic"}},
      {3736, "Ecuador", {"Ecuador", "Forward Variables", "Param Uncer", "Income Distribution"}},
      {3740, "Growth: India", {"India", "Deterministic", "Growth"}},
      {3744, "IS-LM", {"Australia", "Deterministic"}},
      {3756, "OLF: Argentina", {"Argentina", "Param Uncer"}},
      {3760, "Forward Variables: Deterministic", {"USA", "Forward Variables", "Deterministic"}},
      {3764, "Taiwan", {"Taiwan", "Income Distribution"}},
      {3768, "Intellect Prop 18 Coef", {"Meas Error", "Intellect Prop Rights"}},
      {3772, "Intellect Prop 6 Coef", {"Meas Error", "Intellect Prop Rights"}},
      {3776, "India", {"India", "Meas Error"}},
      {3780, "Simulation", {"USA", "Deterministic"}},
      {3784, "Deter: RE", {"USA", "Forward Variables", "Deterministic"}},
      {3788, "Student Fin: Deter", {"Finance"}},
      {3792, "Stu Fin: OLF 1 Coef", {"Param Uncer"}},
      {3796, "Stu Fin: OLF 5 Coef", {"Param Uncer"}},
      {3800, "Mexico-US", {"Mexico", "Param Uncer", "Multicountry"}},
      {3812, "Export to PELKPC", {"USA", "Param Uncer"}},
      {3824, "Deterministic", {"USA", "Deterministic"}},
      {3828, "Meas Error", {"USA", "Meas Error"}},
      {3836, "OLF w/o Update", {"USA", "Param Uncer"}},
  };
  return table;
}

// A grouping popup: one popup per group, each listing the examples that name the group.
MenuItemTemplate Grouping(std::string text, const std::vector<std::string_view>& groups) {
  // The popups follow the order of the groups argument, while the examples within each follow the
  // table.
  Items popups;
  for (const std::string_view group : groups) {
    Items examples;
    // The whole table is scanned again for each group. That makes 22 passes over a short table,
    // once at registration, for the 9 countries, 2 functional forms, 4 stochastic terms and 7
    // subjects.
    for (const Example& e : ExampleTable()) {
      for (const std::string_view g : e.groups) {
        // This compares the characters, not the addresses, so equal literals in different places
        // match. The loop does not stop at a match, so naming a group twice in one row would list
        // the example twice.
        if (g == group) examples.push_back(Item(std::string(e.subject), e.id));
      }
    }
    // A group that no row names still gets its popup, only an empty one.
    popups.push_back(Popup(std::string(group), std::move(examples)));
  }
  return Popup(std::move(text), std::move(popups));
}

// The result is three levels deep: Examples, then a way of grouping, then a group with its
// examples. An example need not occur under each grouping: 3624 names just "Param Uncer", so it is
// found under By Stochastic Terms and nowhere else. A new group name has to be added to one of
// these lists as well as to the table.
MenuItemTemplate ExamplesPopup() {
  return Popup("Examples",
               {
                   // No author is named for the examples yet: an empty popup offers nothing.
                   Popup("By Author", {}, MF_GRAYED),
                   Grouping("By Country", {"Argentina", "Australia", "Ecuador", "India", "Japan",
                                           "Korea", "Mexico", "Taiwan", "USA"}),
                   Grouping("By Functional Form", {"Forward Variables", "Policy-to-Parameter"}),
                   Grouping("By Stochastic Terms",
                            {"Deterministic", "Additive Noise", "Param Uncer", "Meas Error"}),
                   Grouping("By Subject", {"Environment", "Finance", "Growth",
                                           "Income Distribution", "Intellect Prop Rights",
                                           "Policy Effects on Parameters", "Multicountry"}),
               });
}

// In these captions "&" marks the letter that selects the entry from the keyboard. Import:
// Matrices is grayed twice, on the popup and on each of its entries; offering one of them means
// clearing both, since a grayed popup does not open.
MenuItemTemplate FileMenu() {
  return Popup("&File", {
                            ExamplesPopup(),
                            Item("&New", 21),
                            Item("&Open...", 22),
                            Popup("Import: Matrices",
                                  {
                                      Grayed("System Equations", 2800),
                                      Grayed("Criterion", 2808),
                                      Grayed("Additive Noise", 2816),
                                      Grayed("Parameter Uncertainty", 2824),
                                      Grayed("Measurement Error", 2832),
                                      Grayed("Handcrafted Feedback Rule", 2840),
                                  },
                                  MF_GRAYED),
                            Grayed("Import: QLP", 23),
                            Grayed("Import: PELK", 24),
                            Grayed("Export: QLP", 160),
                            Grayed("Export: PELK", 165),
                            Item("&Save", 25),
                            Item("Save &As...", 26),
                            Separator(),
                            Item("&Print...", 27),
                            Separator(),
                            Item("Clear", 28),
                            Item("E&xit", 29),
                        });
}

// The text after the tab is only displayed, in a column of its own. The keys themselves work
// through an accelerator table or the focused control, so changing a shortcut here does not change
// what the key does.
MenuItemTemplate EditMenu() {
  return Popup("&Edit", {
                            Item("&Undo\tCtrl+Z", 40),
                            Separator(),
                            Item("Cu&t\tCtrl+X", 41),
                            Item("&Copy\tCtrl+C", 42),
                            Item("&Paste\tCtrl+V", 43),
                            Item("De&lete\tDel", 44),
                            Separator(),
                            Item("&Select All", 45),
                        });
}

// Description is the one entry grayed here; the others start enabled.
MenuItemTemplate SpecificationMenu() {
  return Popup("Specification", {
                                    Item("Name", 51),
                                    Grayed("Description", 52),
                                    Item("Stochastic Terms", 53),
                                    Item("Functional Forms", 54),
                                    Item("Source of Random Terms", 55),
                                    Item("Options: Monte Carlo", 57),
                                });
}

// Each entry is grayed but the popup is not, so the menu opens and shows what exists. The entries
// need enabling by id before any of them can be chosen.
MenuItemTemplate DataMenu() {
  return Popup("Data", {
                           Grayed("&Size", 65),
                           Grayed("&Acronyms", 70),
                           Grayed("System &Equations ", 71),
                           Grayed("&Criterion Function", 75),
                           Grayed("Additive Noise Terms", 76),
                           Grayed("Parameter Uncertainty", 77),
                           Grayed("Measurement Error Terms", 78),
                           Grayed("&Handcrafted Feedback Rule", 79),
                           Grayed("Policy to Parameter Effect", 80),
                       });
}

// The indentation is plain leading spaces; the entries are not nested. 205 and 210 stand as
// headings for the four below them, yet they are ordinary enabled items that send their ids. Both
// blocks use the same four captions, so only the id tells them apart, and each debug id is 5 above
// its partner: 140 and 145, 143 and 148.
MenuItemTemplate SolveMenu() {
  return Popup("&Solve", {
                             Item("&QLP", 133),
                             Item("Q&LP: Print", 134),
                             Item("&OLF  (w/o update)", 135),
                             Item("OLF  (w/o update):  Print", 136),
                             Item("&Compare", 137),
                             Item("Co&mpare: Print", 138),
                             Separator(),
                             Item("Parameter Updating", 205),
                             Item("   Deterministic", 140),
                             Item("   Stochastic w/o Updating", 141),
                             Item("   Stochastic with Updating", 142),
                             Item("   Stochastic with Meas Error", 143),
                             Separator(),
                             Item("Parameter Updating w Debug Print", 210),
                             Item("   Deterministic", 145),
                             Item("   Stochastic w/o Updating", 146),
                             Item("   Stochastic with Updating", 147),
                             Item("   Stochastic with Meas Error", 148),
                         });
}

// The two plot commands are grayed, while Display and Print start enabled.
MenuItemTemplate ResultsMenu() {
  return Popup("Results", {
                              Grayed("Plot: Single Run", 150),
                              Grayed("Plot: Scenarios", 154),
                              Item("Display", 156),
                              Item("Print", 158),
                          });
}

// The unindented entries 224, 225 and 226 are enabled commands with ids of their own, not popups,
// and the indented ones beneath them are grayed. The ids do not rise with the position, as 81
// follows 98 and 115 follows 116, so do not treat a section as a range of ids.
MenuItemTemplate TransformationsMenu() {
  return Popup("Transformations",
               {
                   Item("Functional Form", 224),
                   Grayed("    W - Constant to Terminal Different", 86),
                   Grayed("    W - Constant to Time Varying", 88),
                   Grayed("    W - Time Varying to Constant", 90),
                   Grayed("    Lambda - Constant to Time Varying", 92),
                   Grayed("    Lambda - Time Varying to Constant", 94),
                   Grayed("    X Desired  - Constant to Time Varying", 96),
                   Grayed("    U Desired - Constant to Time Varying", 98),
                   Grayed("    Z - Constant toTime Varying", 81),
                   Item("Stochastic Terms", 225),
                   Grayed("    Deterministic to Stoch w Additive Noise", 100),
                   Grayed("    Deterministic to Stoch w Para Uncer", 102),
                   Grayed("    Stoch w Additive Noise to Stoch w Para Uncer", 103),
                   Grayed("    Stoch w Para Uncer to Stoch w Meas Error", 104),
                   Grayed("    Stoch w Meas Error to Deterministic", 106),
                   Item("Size", 226),
                   Grayed("    Add a State Variable", 108),
                   Grayed("    Add a Control Variable", 112),
                   Grayed("    Add an Exogenous Variable", 114),
                   Grayed("    Add an Uncertain Parameter", 116),
                   Grayed("    Add an Observation Variable", 115),
                   Grayed("    Change Terminal Period", 123),
                   Grayed("    Delete a State Variable", 121),
                   Grayed("    Delete a Control Variable", 118),
                   Grayed("    Delete an Exogenous Variable", 119),
                   Grayed("    Delete an Uncertain Parameter", 122),
                   Grayed("    Delete an Observation Variable", 120),
               });
}

// MF_CHECKED sets just the first state of the mark, here for 2908 and 168. Choosing an entry does
// not toggle it in Win32; the code that handles the command has to update the mark, and its own
// starting value should agree with the one given here.
MenuItemTemplate PreferencesMenu() {
  return Popup("&Preferences", {
                                   Item("&Results..", 167),
                                   Item("Import Matrix Columns", 2900),
                                   Item("Ask scenario question after solution?", 2916),
                                   Item("Debug Print for Imported Matrices", 2908, MF_CHECKED),
                                   Item("Warning Messages", 168, MF_CHECKED),
                                   Item("Caution Experiment ...", 169),
                                   Item("Seed for Monte Carlo Generator", 2912),
                               });
}

// The whole tree, including the example table, is built inside this lambda, so it uses nothing
// from other files' static objects beyond what registration itself needs.
const ResourceRegistration registration{[] {
  // The order of this list is the order on the menu bar. MF_HELP on the last popup asks Win32 to
  // set it at the right end of the bar.
  RegisterMenuTemplate(
      {.name = "MainMenu",
       .items = {
           FileMenu(),
           EditMenu(),
           SpecificationMenu(),
           DataMenu(),
           SolveMenu(),
           ResultsMenu(),
           TransformationsMenu(),
           PreferencesMenu(),
           Popup("&Character", {Item("&Font...", 170)}),
           Popup("&Help", {Item("&Help", 180), Item("&About Pelki..", 190)}, MF_HELP),
       }});
}};

}  // namespace
