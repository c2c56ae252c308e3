// The main window's menu bar "MainMenu". Commands that the program does not offer yet are
// grayed here; the main window grays the model commands itself while no model is open.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/messages.h"
#include "platform/resource.h"
#include "resources/example_library.h"

namespace {

using Items = std::vector<MenuItemTemplate>;

// With flags left at 0 the item is enabled and unchecked. In the text a tab starts the shortcut
// column; naming a shortcut there does not make the key work.
MenuItemTemplate Item(std::string text, UINT id, UINT flags = 0) {
  return {.text = std::move(text), .id = id, .flags = flags};
}
// The item is shown but cannot be chosen, and so sends no command. It keeps its id, by which it
// can be enabled later.
MenuItemTemplate Grayed(std::string text, UINT id) {
  return Item(std::move(text), id, MF_GRAYED);
}
MenuItemTemplate Separator() {
  return {.flags = MF_SEPARATOR};
}
// Adds MF_POPUP itself, so callers pass only extra flags such as MF_GRAYED or MF_HELP. A popup
// gets no id, because choosing it opens its children.
MenuItemTemplate Popup(std::string text, Items children, UINT flags = 0) {
  return {.text = std::move(text), .flags = MF_POPUP | flags, .children = std::move(children)};
}

// A grouping popup: one popup per group, each listing the examples whose `column` names it.
MenuItemTemplate Grouping(std::string text, std::string_view ExampleEntry::*column,
                          const std::vector<std::string_view>& groups) {
  Items popups;
  for (const std::string_view group : groups) {
    Items examples;
    for (const ExampleEntry& e : kExampleLibrary) {
      // The member pointer selects which field is searched, which lets one function build all five
      // groupings. A row that names two groups gets an item in both: 3652 has "Param Uncer, Meas
      // Error" and appears under each with the same id.
      if (InExampleGroup(e.*column, group)) examples.push_back(Item(std::string(e.subject), e.id));
    }
    // Added even when no row matched, so a group that the table does not use shows as a popup
    // without items. The group's name serves as both title and search key.
    popups.push_back(Popup(std::string(group), std::move(examples)));
  }
  return Popup(std::move(text), std::move(popups));
}

// The authors' popups in the order the table first names them.
std::vector<std::string_view> Authors() {
  std::vector<std::string_view> authors;
  for (const ExampleEntry& e : kExampleLibrary) {
    // The empty test keeps row 3660, which has no author, from making a popup without a title. The
    // linear search drops repeats yet keeps first-seen order, so the present table gives the
    // single entry "Pelki examples".
    if (!e.author.empty() && std::ranges::find(authors, e.author) == authors.end())
      authors.push_back(e.author);
  }
  return authors;
}

// Only the authors are gathered from the rows; the other four lists are written out, which fixes
// their order, and each name must match the table's spelling exactly. A new country therefore
// needs a name in the list here as well as a row. An example can turn up several times: 3724 is
// listed under its author, Japan, USA, Deterministic and Multicountry.
MenuItemTemplate ExamplesPopup() {
  return Popup(
      "Examples",
      {
          Grouping("By Author", &ExampleEntry::author, Authors()),
          Grouping("By Country", &ExampleEntry::country,
                   {"Argentina", "Australia", "Ecuador", "India", "Japan", "Korea", "Mexico",
                    "Taiwan", "USA"}),
          Grouping("By Functional Form", &ExampleEntry::form,
                   {"Forward Variables", "Policy-to-Parameter"}),
          Grouping("By Stochastic Terms", &ExampleEntry::stochastic,
                   {"Deterministic", "Additive Noise", "Param Uncer", "Meas Error"}),
          Grouping("By Subject", &ExampleEntry::topic,
                   {"Environment", "Finance", "Growth", "Income Distribution",
                    "Intellect Prop Rights", "Policy Effects on Parameters", "Multicountry"}),
      });
}

// "Import: Matrices" is grayed as a popup and so are its six items, so enabling the popup alone
// would let it open but leave nothing in it to choose.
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

// Graying the nine items rather than the popup lets the user open it and read the list, though
// nothing in it can be chosen until its id is enabled.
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

// Each debug entry has the id of its plain counterpart plus 5: 140 to 143 become 145 to 148, and
// 205 becomes 210. The two "Parameter Updating" lines look like headings over the indented
// entries, but they are ordinary enabled items that send their own ids.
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

// 150 and 154 are the values of idPlotSingleRun and idPlotScenarios in results/plot_commands.h,
// repeated here as plain numbers, so a change there must be made here as well.
MenuItemTemplate ResultsMenu() {
  return Popup("Results", {
                              Grayed("Plot: Single Run", 150),
                              Grayed("Plot: Scenarios", 154),
                              Item("Display", 156),
                              Item("Print", 158),
                          });
}

// Leading spaces, not nesting, set the entries under their headings. The headings 224, 225 and 226
// are the only enabled items. Ids do not follow the order on screen (98 is followed by 81), so
// none can be worked out from a position.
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

// MF_CHECKED only sets the mark that the menu starts with. Windows does not toggle it on a click,
// so the code that handles 2908 and 168 has to set the mark whenever the setting changes.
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

// An object at namespace scope, so it is built without a call from elsewhere. The example table is
// constexpr and therefore ready before it, whatever the order of the files. No other file can name
// this object, so a linker that takes only referenced members from a static library would leave
// the menu out.
const ResourceRegistration registration{[] {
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
