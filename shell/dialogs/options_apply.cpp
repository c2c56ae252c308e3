// The changes of form and stochastic terms that a model options dialog's OK carries out: each
// group whose code differs from the one recorded at opening runs its transformation, or is
// refused with a box and gets its recorded code back.
#include <span>
#include <string_view>

#include "model/store.h"
#include "platform/messagebox.h"
#include "shell/dialogs/options.h"
#include "shell/transforms/form.h"
#include "shell/transforms/stochastic.h"

namespace {

// One change old -> new of a group: a transformation, or the text of its refusal. A change
// that no step names has no transformation either and is put back without a box.
struct FormStep {
  OptionCode from;
  OptionCode to;
  // Null marks a refused change, whose text is then in refusal. A transformation takes no
  // arguments: it finds the new code already in the model, set by the click.
  bool (*transform)();
  std::string_view refusal;
};

constexpr std::string_view kFormCaption = "Transformation";
constexpr std::string_view kLevelCaption = "Transformation not yet implemented!";

// Both directions are refused here, as in the next three tables, so OK puts these four codes back
// whenever they differ and these groups never report a change.
constexpr FormStep kCriterion[] = {
    {400, 401, nullptr, "Not yet implemented! - Criterion from Tracking to Quadratic Form"},
    {401, 400, nullptr, "Not yet implemented! - Criterion from Quadratic Form to Tracking"},
};
constexpr FormStep kSystem[] = {
    {402, 403, nullptr, "Not yet implemented! - System equations from Regular to Tarsel Form"},
    {403, 402, nullptr, "Not yet implemented! - System equations from Tarsel to Regular Form"},
};
constexpr FormStep kForward[] = {
    {404, 405, nullptr, "Not yet implemented! - Forward variables from No to Yes"},
    {405, 404, nullptr, "Not yet implemented! - Forward variables from Yes to No"},
};
constexpr FormStep kPolicy[] = {
    {406, 407, nullptr, "Not yet implemented! - Policy Parameter from No to Yes"},
    {407, 406, nullptr, "Not yet implemented! - Policy Parameter from Yes to No"},
};
// All six changes among the three codes are listed, and four have a transformation. From 413 to
// 414 the user goes through 412, with an OK for each step, since ApplyGroup carries out one step
// per call.
constexpr FormStep kW[] = {
    {412, 413, WConstantToTerminalDifferent, {}},
    {412, 414, WConstantToTimeVarying, {}},
    {413, 412, WTerminalDifferentToConstant, {}},
    {413, 414, nullptr,
     "Not yet implemented! - W terminal different to W \t\t\t\t\r time-varying.  Use instead W "
     "term diff to W constant \t\t\t\t\r and then W constant to W time-varying."},
    {414, 412, WTimeVaryingToConstant, {}},
    {414, 413, nullptr, "Not yet implemented! - W time-varying to W terminal different"},
};
constexpr FormStep kLambda[] = {
    {415, 416, LambdaConstantToTimeVarying, {}},
    {416, 415, LambdaTimeVaryingToConstant, {}},
};
// Only the way from constant to time-varying exists: 417 to 418 runs, 418 to 417 is refused. The U
// table below works the same way with 420 and 421.
constexpr FormStep kXdes[] = {
    {418, 417, nullptr, "Not yet implemented! - X desired from time-varying to constant."},
    {417, 418, XdesConstantToTimeVarying, {}},
};
constexpr FormStep kUdes[] = {
    {421, 420, nullptr, "Not yet implemented! - U desired from time-varying to constant."},
    {420, 421, UdesConstantToTimeVarying, {}},
};
constexpr FormStep kZ[] = {
    {410, 411, ZConstantToTimeVarying, {}},
    {411, 410, ZTimeVaryingToConstant, {}},
};

constexpr std::string_view kAskParams =
    "In the following dialog enter only the number of uncertain parameters and Monte Carlo runs.";
constexpr std::string_view kAskParamsCaption = "Set number of uncertain parameters!";
constexpr std::string_view kAskObs =
    "In the following dialog enter only the number of observation variables.";
constexpr std::string_view kAskObsCaption = "Set number of observation variables!";

// A level change: its transformation (after the counts are asked for, when it brings new
// ones), or the text of its refusal.
struct LevelStep {
  OptionCode from;
  OptionCode to;
  bool (*transform)();
  // Empty for a change that needs no new counts; ApplyLevel tests this field to decide whether to
  // open the Size dialog.
  std::string_view ask;
  std::string_view askCaption;
  std::string_view refusal;
};

// All twelve changes among the four codes are listed, and five have a transformation. Upward, 1720
// leads to 1722 or 1724, 1722 to 1724, and 1724 to 1728. Downward, only 1728 to 1720 runs. Getting
// from 1720 to 1728 therefore takes two OKs, with 1724 in between.
constexpr LevelStep kLevels[] = {
    {1720, 1722, StochDeterministicToAdditiveNoise, {}, {}, {}},
    {1720, 1724, StochDeterministicToParamUncertainty, kAskParams, kAskParamsCaption, {}},
    {1720,
     1728,
     nullptr,
     {},
     {},
     "The transformation of the stochastic terms specification\t\t\t\t\r from deterministic to "
     "stochastic with measurement error\t\t\t\t\r is not yet implemented.  Rather do this a step "
     "at\t\t\t\t\r a time from deterministic to stoch with uncer parameters\t\t\t\t\r and then "
     "from stoch with uncer para to stoch with\t\t\t\t\r measurment error."},
    {1722,
     1720,
     nullptr,
     {},
     {},
     "The transformation of the stochastic terms specification\t\t\t\t\r from stochastic with "
     "additive noise to deterministic\t\t\t\t\r is not yet implemented."},
    {1722, 1724, StochAdditiveNoiseToParamUncertainty, kAskParams, kAskParamsCaption, {}},
    {1722,
     1728,
     nullptr,
     {},
     {},
     "The transformation of the stochastic terms specification\t\t\t\t\r from stoch with additive "
     "noise to stochastic with measurement error\t\t\t\t\r is not yet implemented.  Rather do this "
     "a step at\t\t\t\t\r a time from stoch with additive noise to stoch with uncer "
     "parameters\t\t\t\t\r and then from stoch with uncer para to stoch with\t\t\t\t\r measurment "
     "error."},
    {1724,
     1720,
     nullptr,
     {},
     {},
     "The transformation of the stochastic terms specification\t\t\t\t\r from stochastic with "
     "uncertain parameters to deterministic\t\t\t\t\r is not yet implemented."},
    {1724,
     1722,
     nullptr,
     {},
     {},
     "The transformation of the stochastic terms specification\t\t\t\t\r from stochastic with "
     "uncertain para to stoch w add noise\t\t\t\t\r is not yet implemented."},
    {1724, 1728, StochParamUncertaintyToMeasError, kAskObs, kAskObsCaption, {}},
    {1728, 1720, StochMeasErrorToDeterministic, {}, {}, {}},
    {1728,
     1722,
     nullptr,
     {},
     {},
     "The transformation of the stochastic terms specification\t\t\t\t\r from stochastic with "
     "measurement error to stochastic\t\t\t\t\r with additive noise terms is not yet "
     "implemented."},
    {1728,
     1724,
     nullptr,
     {},
     {},
     "The transformation of the stochastic terms specification\t\t\t\t\r from stochastic with "
     "measurement error to stochastic\t\t\t\t\r with uncertain parameters is not yet "
     "implemented."},
};

// The parameter code refers to the field in the model, so the assignment undoes the click there.
// The radio button keeps showing the refused choice until the dialog closes, soon after
// ApplyFormChanges returns.
void Refuse(std::string_view text, std::string_view caption, OptionCode& code, OptionCode old) {
  MessageBox(HWND{}, text, caption, MB_OK);
  code = old;
}

// Looks up the pair of recorded and current code; the first matching row settles the group. With
// old 412 and code 414, the second row of kW runs WConstantToTimeVarying and its answer is
// returned. With old 413 and code 414, the box appears, code becomes 413 again and the result is
// false.
bool ApplyGroup(OptionCode& code, OptionCode old, std::span<const FormStep> steps) {
  if (code == old) return false;
  for (const FormStep& s : steps) {
    if (s.from != old || s.to != code) continue;
    if (s.transform != nullptr) return s.transform();
    Refuse(s.refusal, kFormCaption, code, old);
    return false;
  }
  // Reached when no row has the pair, for example when old is 0, which starts no row. Putting the
  // code back keeps it from naming a form that the stored matrices were not brought to.
  code = old;
  return false;
}

// Works like ApplyGroup, except that a step can need counts first. From 1724 to 1728, the kAskObs
// text is shown, the Size dialog opens, and only then does StochParamUncertaintyToMeasError run.
bool ApplyLevel(HWND hwndOwner, OptionCode& code, OptionCode old) {
  if (code == old) return false;
  for (const LevelStep& s : kLevels) {
    if (s.from != old || s.to != code) continue;
    if (s.transform == nullptr) {
      Refuse(s.refusal, kLevelCaption, code, old);
      return false;
    }
    if (!s.ask.empty()) {
      MessageBox(HWND{}, s.ask, s.askCaption, MB_OK);
      if (modelOptions.sizeDialog) modelOptions.sizeDialog(hwndOwner);
    }
    return s.transform();
  }
  code = old;
  return false;
}

}  // namespace

bool ApplyFormChanges(HWND hwndOwner) {
  ModelStore& s = model;
  const ModelOptionsState& o = modelOptions;
  bool changed = false;
  // The operator |= evaluates its right side even when changed is already true; a short-circuiting
  // || would skip the groups after the first transformation. A refusal does not stop the later
  // groups either.
  changed |= ApplyGroup(s.iCriterionForm, o.iOldCriterionForm, kCriterion);
  changed |= ApplyGroup(s.iSystemForm, o.iOldSystemForm, kSystem);
  changed |= ApplyGroup(s.iForwardVars, o.iOldForwardVars, kForward);
  changed |= ApplyGroup(s.iPolicyToParam, o.iOldPolicyToParam, kPolicy);
  changed |= ApplyGroup(s.iWForm, o.iOldWForm, kW);
  changed |= ApplyGroup(s.iLambdaForm, o.iOldLambdaForm, kLambda);
  changed |= ApplyGroup(s.iXdesForm, o.iOldXdesForm, kXdes);
  changed |= ApplyGroup(s.iUdesForm, o.iOldUdesForm, kUdes);
  changed |= ApplyGroup(s.iZForm, o.iOldZForm, kZ);
  // The level comes last, so its transformation meets a model whose form changes have already been
  // carried out or put back.
  changed |= ApplyLevel(hwndOwner, s.iStochasticTerms, o.iOldStochasticTerms);
  return changed;
}
