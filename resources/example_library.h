// The example library's one table: every example's menu command id, file, subject and the
// groups of the Examples popups that list it. The menus, the loader and the tests all read it.
#pragma once

#include <array>
#include <string_view>

#include "platform/types.h"

// One example. Each group field names the groups of one grouping popup, separated by ", "
// (empty: the example is in no group of that popup); `author` is its "By Author" popup.
struct ExampleEntry {
  // Grouping puts this id on the item in every popup that lists the example, so all those items
  // send the same command. The ids below ascend without a repeat and lie above 2916, the highest
  // other id in "MainMenu"; a new row needs an id that no other item there uses.
  UINT id;
  // In the rows below the name is "ex", the id and ".plk", as with 3600 and "ex3600.plk", so the
  // two change together.
  std::string_view fileName;
  // The text of the menu item. It is no key, so it may repeat the name of a group: 3824 is called
  // "Deterministic" and is also listed in the popup of that name.
  std::string_view subject;
  // Holds at most one name. Authors makes a popup of the whole field, while InExampleGroup
  // compares the pieces between separators, so a field of two names would give a popup that
  // matches no row. Row 3660 leaves it empty and is missing from "By Author".
  std::string_view author;
  // Each name must also be in the list that ExamplesPopup gives for this column, or no popup shows
  // the row for it. "Japan, USA" lists 3724 under both countries.
  std::string_view country;
  std::string_view form;
  std::string_view stochastic;
  // Feeds the popup titled "By Subject", while the field named subject supplies the item's text.
  std::string_view topic;
};

// The author popup of the collection written for this program.
inline constexpr std::string_view kExampleAuthor = "Pelki examples";

// clang-format off
inline constexpr std::array<ExampleEntry, 50> kExampleLibrary = {{
    {3600, "ex3600.plk", "Two Controls: Meas Error", kExampleAuthor, "USA", "", "Meas Error", ""},
    {3604, "ex3604.plk", "Two Controls: Additive Noise", kExampleAuthor, "USA", "", "Additive Noise", ""},
    {3608, "ex3608.plk", "Two Controls: Deterministic", kExampleAuthor, "USA", "", "Deterministic", ""},
    {3612, "ex3612.plk", "Forw Vars: Deter", kExampleAuthor, "", "Forward Variables", "Deterministic", ""},
    {3616, "ex3616.plk", "Forw Vars: Stoch", kExampleAuthor, "", "Forward Variables", "Param Uncer", ""},
    {3620, "ex3620.plk", "Global Warming OLF", kExampleAuthor, "", "", "Param Uncer", "Environment"},
    {3624, "ex3624.plk", "Caution 10 Period", kExampleAuthor, "", "", "Param Uncer", ""},
    {3628, "ex3628.plk", "Caution 3 Period", kExampleAuthor, "", "", "Param Uncer", ""},
    {3632, "ex3632.plk", "One Control: Deterministic", kExampleAuthor, "USA", "", "Deterministic", ""},
    {3636, "ex3636.plk", "One Control: Additive Noise", kExampleAuthor, "USA", "", "Additive Noise", ""},
    {3644, "ex3644.plk", "One Control: Parameter Uncertainty", kExampleAuthor, "USA", "", "Param Uncer", ""},
    {3648, "ex3648.plk", "Ch 7 OLF", kExampleAuthor, "", "", "Param Uncer", ""},
    {3652, "ex3652.plk", "Ch 11 Meas Er", kExampleAuthor, "", "", "Param Uncer, Meas Error", ""},
    {3656, "ex3656.plk", "One Control: Meas Error", kExampleAuthor, "", "", "Meas Error", ""},
    {3660, "ex3660.plk", "Save for College: Add Noise", "", "", "", "Additive Noise", "Finance"},
    {3664, "ex3664.plk", "3 Controls", kExampleAuthor, "USA", "", "Deterministic", ""},
    {3668, "ex3668.plk", "QLP", kExampleAuthor, "USA", "", "Deterministic", ""},
    {3672, "ex3672.plk", "OLF", kExampleAuthor, "USA", "", "Param Uncer", ""},
    {3676, "ex3676.plk", "Monte Carlo", kExampleAuthor, "USA", "", "Param Uncer", ""},
    {3684, "ex3684.plk", "IS-LM Policy-to-Param 3 Per", kExampleAuthor, "", "Forward Variables, Policy-to-Parameter", "Meas Error", "Policy Effects on Parameters"},
    {3688, "ex3688.plk", "IS-LM Policy-to-Param 10 Per", kExampleAuthor, "", "Forward Variables, Policy-to-Parameter", "Meas Error", "Policy Effects on Parameters"},
    {3692, "ex3692.plk", "IS-LM Forward Variable", kExampleAuthor, "", "Forward Variables", "Param Uncer", ""},
    {3696, "ex3696.plk", "Model One", kExampleAuthor, "USA", "", "", ""},
    {3704, "ex3704.plk", "Korea: 32 Uncer Params", kExampleAuthor, "Korea", "", "Meas Error", ""},
    {3708, "ex3708.plk", "Korea: Liquidity Effect", kExampleAuthor, "Korea", "Forward Variables", "Param Uncer", ""},
    {3712, "ex3712.plk", "Macro: India", kExampleAuthor, "India", "", "Meas Error", ""},
    {3716, "ex3716.plk", "One Control", kExampleAuthor, "USA", "", "Deterministic", ""},
    {3720, "ex3720.plk", "U.S. Model", kExampleAuthor, "USA", "", "Deterministic", ""},
    {3724, "ex3724.plk", "U.S.-Japan", kExampleAuthor, "Japan, USA", "", "Deterministic", "Multicountry"},
    {3728, "ex3728.plk", "Constant Penalties", kExampleAuthor, "USA", "", "Deterministic", ""},
    {3732, "ex3732.plk", "Time Var Penalties", kExampleAuthor, "USA", "", "Deterministic", ""},
    {3736, "ex3736.plk", "Ecuador", kExampleAuthor, "Ecuador", "Forward Variables", "Param Uncer", "Income Distribution"},
    {3740, "ex3740.plk", "Growth: India", kExampleAuthor, "India", "", "Deterministic", "Growth"},
    {3744, "ex3744.plk", "IS-LM", kExampleAuthor, "Australia", "", "Deterministic", ""},
    {3756, "ex3756.plk", "OLF: Argentina", kExampleAuthor, "Argentina", "", "Param Uncer", ""},
    {3760, "ex3760.plk", "Forward Variables: Deterministic", kExampleAuthor, "USA", "Forward Variables", "Deterministic", ""},
    {3764, "ex3764.plk", "Taiwan", kExampleAuthor, "Taiwan", "", "", "Income Distribution"},
    {3768, "ex3768.plk", "Intellect Prop 18 Coef", kExampleAuthor, "", "", "Meas Error", "Intellect Prop Rights"},
    {3772, "ex3772.plk", "Intellect Prop 6 Coef", kExampleAuthor, "", "", "Meas Error", "Intellect Prop Rights"},
    {3776, "ex3776.plk", "India", kExampleAuthor, "India", "", "Meas Error", ""},
    {3780, "ex3780.plk", "Simulation", kExampleAuthor, "USA", "", "Deterministic", ""},
    {3784, "ex3784.plk", "Deter: RE", kExampleAuthor, "USA", "Forward Variables", "Deterministic", ""},
    {3788, "ex3788.plk", "Student Fin: Deter", kExampleAuthor, "", "", "", "Finance"},
    {3792, "ex3792.plk", "Stu Fin: OLF 1 Coef", kExampleAuthor, "", "", "Param Uncer", ""},
    {3796, "ex3796.plk", "Stu Fin: OLF 5 Coef", kExampleAuthor, "", "", "Param Uncer", ""},
    {3800, "ex3800.plk", "Mexico-US", kExampleAuthor, "Mexico", "", "Param Uncer", "Multicountry"},
    {3812, "ex3812.plk", "Export to PELKPC", kExampleAuthor, "USA", "", "Param Uncer", ""},
    {3824, "ex3824.plk", "Deterministic", kExampleAuthor, "USA", "", "Deterministic", ""},
    {3828, "ex3828.plk", "Meas Error", kExampleAuthor, "USA", "", "Meas Error", ""},
    {3836, "ex3836.plk", "OLF w/o Update", kExampleAuthor, "USA", "", "Param Uncer", ""},
}};
// clang-format on

// Whether `group` is one of the ", "-separated groups of `groups`.
constexpr bool InExampleGroup(std::string_view groups, std::string_view group) {
  // An empty field skips the loop, so it is in no group, not even one with an empty name.
  while (!groups.empty()) {
    const std::size_t comma = groups.find(", ");
    // Compares a whole piece, including case and spaces, so "Meas" does not find "Meas Error". For
    // the last piece comma is npos, and substr then takes all that is left.
    if (groups.substr(0, comma) == group) return true;
    // Must come before the cut below: npos + 2 wraps round to 1, which would drop one character
    // and go on searching in the rest.
    if (comma == std::string_view::npos) break;
    // The 2 is the length of ", ". With "Japan, USA" comma is 5, so 7 characters go and "USA" is
    // left for the next round.
    groups.remove_prefix(comma + 2);
  }
  return false;
}
