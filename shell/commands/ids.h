// The menu command ids of the main window ("MainMenu").
#pragma once

#include "platform/types.h"

namespace cmd {
// File.
inline constexpr UINT kNew = 21;
inline constexpr UINT kOpen = 22;
// The two imports sit among the File numbers, but RunFileCommand does not name them: they reach
// RunSideFormatCommand through its default case.
inline constexpr UINT kImportQlp = 23;
inline constexpr UINT kImportPelk = 24;
inline constexpr UINT kSave = 25;
inline constexpr UINT kSaveAs = 26;
inline constexpr UINT kPrint = 27;
// Drops the whole model; removing the selected text in the edit window is kDelete, which sends
// WM_CLEAR.
inline constexpr UINT kClear = 28;
inline constexpr UINT kExit = 29;
// The exports take the same route as the imports. Their numbers lie far from 21 to 29, so a range
// test on those would miss them.
inline constexpr UINT kExportQlp = 160;
inline constexpr UINT kExportPelk = 165;
// Both bounds are ids themselves, which makes six: (2840 - 2800) / 8 + 1.
inline constexpr UINT kFirstImportMatrix = 2800;  // 2800 .. 2840 in steps of 8
inline constexpr UINT kLastImportMatrix = 2840;
// A number inside these bounds need not name an example: RunExampleCommand looks the id up in the
// example table and returns false when no entry carries it.
inline constexpr UINT kFirstExample = 3600;  // 3600 .. 3836 in steps of 4
inline constexpr UINT kLastExample = 3836;
// Edit.
inline constexpr UINT kUndo = 40;
inline constexpr UINT kCut = 41;
inline constexpr UINT kCopy = 42;
inline constexpr UINT kPaste = 43;
inline constexpr UINT kDelete = 44;
inline constexpr UINT kSelectAll = 45;
// Specification.
inline constexpr UINT kName = 51;
inline constexpr UINT kDescription = 52;
inline constexpr UINT kStochasticTerms = 53;
inline constexpr UINT kFunctionalForms = 54;
inline constexpr UINT kSourceRandom = 55;
inline constexpr UINT kOptionsMc = 57;
// Data.
inline constexpr UINT kSize = 65;
inline constexpr UINT kAcronyms = 70;
inline constexpr UINT kSystemEquations = 71;
inline constexpr UINT kCriterion = 75;
inline constexpr UINT kAdditiveNoise = 76;
inline constexpr UINT kParamUncertainty = 77;
inline constexpr UINT kMeasError = 78;
inline constexpr UINT kHandcraftedRule = 79;
inline constexpr UINT kPolicyToParam = 80;
// Solve.
inline constexpr UINT kSolveQlp = 133;
inline constexpr UINT kSolveQlpPrint = 134;
inline constexpr UINT kSolveOlf = 135;
inline constexpr UINT kSolveOlfPrint = 136;
inline constexpr UINT kCompare = 137;
inline constexpr UINT kComparePrint = 138;
// Each kDbg id below is its kUpd partner plus 5, as 140 and 145 or 143 and 148. RunSolveCommand
// lists every one by name, so nothing there depends on that distance.
inline constexpr UINT kUpdDeterministic = 140;
inline constexpr UINT kUpdStochWoUp = 141;
inline constexpr UINT kUpdStochWithUp = 142;
inline constexpr UINT kUpdStochMeasError = 143;
inline constexpr UINT kDbgDeterministic = 145;
inline constexpr UINT kDbgStochWoUp = 146;
inline constexpr UINT kDbgStochWithUp = 147;
inline constexpr UINT kDbgStochMeasError = 148;
inline constexpr UINT kHeadingUpdating = 205;
inline constexpr UINT kHeadingUpdatingPrint = 210;
// Results.
inline constexpr UINT kPlotSingle = 150;
inline constexpr UINT kPlotScenarios = 154;
inline constexpr UINT kDisplay = 156;
// Answered by RunOtherCommand itself, while the two plot ids and kDisplay go to RunResultsCommand.
inline constexpr UINT kResultsPrint = 158;
// Transformations: 81 .. 123 and the headings 224 .. 226.
inline constexpr UINT kFirstTransformation = 81;
inline constexpr UINT kLastTransformation = 123;
inline constexpr UINT kHeadingFunctionalForm = 224;
inline constexpr UINT kHeadingStochasticTerms = 225;
inline constexpr UINT kHeadingSize = 226;
// Preferences.
inline constexpr UINT kPrefResults = 167;
inline constexpr UINT kWarningMessages = 168;
inline constexpr UINT kCautionExperiment = 169;
inline constexpr UINT kImportCols = 2900;
inline constexpr UINT kDebugImportedMatrices = 2908;
inline constexpr UINT kSeed = 2912;
inline constexpr UINT kAskScenario = 2916;
// Character and Help.
inline constexpr UINT kFont = 170;
inline constexpr UINT kHelp = 180;
inline constexpr UINT kAbout = 190;
}  // namespace cmd
