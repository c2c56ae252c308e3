/*
 * Runs the transformations that switch W, Lambda, x desired, u desired and Z between their forms,
 * and checks the option code, the matrices and the boxes shown. The tests build a small store, put
 * known text into the source matrix, queue the box answers and then run a command by menu id or by
 * direct call. The matrix of the old form must survive a change, so it is compared with a copy
 * taken before.
 */
#include <string>
#include <vector>

#include "shell/transforms/form.h"
#include "tests/shell/transform_fixture.h"

namespace {

class FormTransformTest : public TransformTest {};

// Store shape: n = m = l = 2 and periods 0..3 (P = 4, T = 3).
StoreShape Small() {
  StoreShape s;
  s.n = s.m = s.l = 2;
  // This code satisfies neither Noise nor Params of the fixture's table. np and ny keep their
  // default of 3.
  s.iStochasticTerms = 1720;
  return s;
}

TEST_F(FormTransformTest, ConstantToTimeVaryingCopiesTheColumnIntoEveryPeriod) {
  struct Case {
    const char* what;
    UINT id;
    OptionCode ModelStore::*code;
    OptionCode from, to;
    CellMatrix ModelStore::*constant;
    CellMatrix ModelStore::*varying;
    // Columns of the varying matrix for periods 0 to 3: 4 for W and x desired, which have one for
    // each period, and 3 for the others, which run over the shorter Horizon.
    int periods;
    const char* message;
  };
  using S = ModelStore;
  const Case cases[] = {
      {"W", 88, &S::iWForm, 412, 414, &S::lpszMatW, &S::lpszMatWT, 4,
       "Changed W from constant to time varying"},
      {"Lambda", 92, &S::iLambdaForm, 415, 416, &S::lpszMatLAMBDA, &S::lpszMatLAMBDAT, 3,
       "Changed Lambda from constant to time varying"},
      {"xdes", 96, &S::iXdesForm, 417, 418, &S::lpszMatXDES, &S::lpszMatXDEST, 4,
       "Changed x desired from constant to time varying"},
      {"udes", 98, &S::iUdesForm, 420, 421, &S::lpszMatUDES, &S::lpszMatUDEST, 3,
       "Changed u desired from constant to time varying"},
      {"z", 81, &S::iZForm, 410, 411, &S::lpszMatZ, &S::lpszMatZT, 3,
       "Changed Z from constant to time varying"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartCase();
    StoreShape shape = Small();
    shape.iWForm = 412;  // the defaults are the other constant forms
    BuildStore(shape);
    model.*c.code = c.from;
    CellMatrix& constant = model.*c.constant;
    constant = CellMatrix(2, 1);
    constant(0, 0) = "1.5";
    // Fifteen characters, to show that a longer text is copied uncut.
    constant(1, 0) = "123456789012345";
    // A copy, since constant refers to the live store and would change with it.
    const CellMatrix kept = constant;
    QueueBoxes({Done(c.message)});
    EXPECT_TRUE(CmdFormTransformation(c.id));
    EXPECT_EQ(model.*c.code, c.to);
    const CellMatrix& varying = model.*c.varying;
    ASSERT_TRUE(varying.HasShape(2, c.periods));
    for (int j = 0; j < c.periods; ++j) {
      EXPECT_EQ(varying(0, j), "1.5");
      EXPECT_EQ(varying(1, j), "123456789012345");
    }
    EXPECT_EQ(model.*c.constant, kept);  // the old form stays as it was
    // The command again, now from the wrong form: nothing happens.
    const CellMatrix now = varying;
    // No second box is queued, so EndCase would also report one shown here.
    EXPECT_FALSE(CmdFormTransformation(c.id));
    EXPECT_EQ(model.*c.code, c.to);
    EXPECT_EQ(model.*c.varying, now);
    EndCase();
  }
}

TEST_F(FormTransformTest, TimeVaryingToConstantTakesPeriodZeroAfterYes) {
  struct Case {
    const char* what;
    bool (*run)();
    UINT menuId;  // 0: reached only through the Functional Forms dialog
    OptionCode ModelStore::*code;
    OptionCode from, to;
    CellMatrix ModelStore::*varying;
    CellMatrix ModelStore::*constant;
    const char* question;
    const char* message;
  };
  using S = ModelStore;
  const Case cases[] = {
      {"W", WTimeVaryingToConstant, 90, &S::iWForm, 414, 412, &S::lpszMatWT, &S::lpszMatW,
       "Data in WT will be lost in this transformation. Proceed?",
       "Changed W from time varying to constant"},
      {"Lambda", LambdaTimeVaryingToConstant, 94, &S::iLambdaForm, 416, 415, &S::lpszMatLAMBDAT,
       &S::lpszMatLAMBDA,
       "Data in Lambda time-varying matrix will be lost in this transformation. Proceed?",
       "Changed Lambda from time varying to constant"},
      {"z", ZTimeVaryingToConstant, 0, &S::iZForm, 411, 410, &S::lpszMatZT, &S::lpszMatZ,
       "Data in ZT will be lost in this transformation. Proceed?",
       "Changed Z from time varying to constant"},
  };
  for (const Case& c : cases) {
    for (int answer : {IDYES, IDNO}) {
      for (bool viaMenu : {false, true}) {
        if (viaMenu && c.menuId == 0) continue;
        SCOPED_TRACE(std::string(c.what) + (answer == IDYES ? ", Yes" : ", No") +
                     (viaMenu ? ", menu" : ", dialog"));
        StartCase();
        BuildStore(Small());
        model.*c.code = c.from;
        CellMatrix& varying = model.*c.varying;
        varying = CellMatrix(2, 3);
        varying(0, 0) = "first";
        varying(1, 0) = "second";
        // The constant must come from column 0, so text in column 2 shows up a transformation that
        // reads the last column instead.
        varying(0, 2) = "edited later";
        const CellMatrix varyingBefore = varying;
        // Emptied, so that Exists at the end tells whether the transformation made the constant
        // matrix.
        model.*c.constant = CellMatrix();
        std::vector<ExpectedBox> boxes = {
            {c.question, "Warning!", MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2, answer}};
        // The report box comes only after Yes; after No a second box would be one too many.
        if (answer == IDYES) boxes.push_back(Done(c.message));
        QueueBoxes(boxes);
        bool changed = false;
        if (viaMenu) {
          changed = CmdFormTransformation(c.menuId);
        } else {
          model.*c.code = c.to;  // the dialog sets the new code before it calls
          changed = c.run();
        }
        EXPECT_EQ(changed, answer == IDYES);
        // The varying matrix stays in the store after either answer, although the question speaks
        // of lost data.
        EXPECT_EQ(model.*c.varying, varyingBefore);
        if (answer == IDYES) {
          EXPECT_EQ(model.*c.code, c.to);
          const CellMatrix& constant = model.*c.constant;
          ASSERT_TRUE(constant.HasShape(2, 1));
          EXPECT_EQ(constant(0, 0), "first");
          EXPECT_EQ(constant(1, 0), "second");
        } else {
          // After No the old code must be in place even by the dialog's path, where the new code
          // was already set, so the function itself has to restore it.
          EXPECT_EQ(model.*c.code, c.from);
          EXPECT_FALSE((model.*c.constant).Exists());
        }
        EndCase();
      }
    }
  }
}

TEST_F(FormTransformTest, WTerminalDifferentThereAndBack) {
  StoreShape shape = Small();
  shape.iWForm = 412;
  BuildStore(shape);
  model.lpszMatW(0, 0) = "0.25";
  const CellMatrix w = model.lpszMatW;
  QueueBoxes({Done("Changed W from constant to terminal different"),
              Done("Changed W from terminal different to constant")});
  EXPECT_TRUE(CmdFormTransformation(86));
  EXPECT_EQ(model.iWForm, 413);
  EXPECT_EQ(model.lpszMatWN, w);
  EXPECT_EQ(model.lpszMatW, w);
  // WN is changed so that the way back can be told apart: W must keep its own 0.25 and not take
  // the 9.
  model.lpszMatWN(0, 0) = "9";
  EXPECT_TRUE(WTerminalDifferentToConstant());
  EXPECT_EQ(model.iWForm, 412);
  EXPECT_EQ(model.lpszMatW, w);
  EXPECT_EQ(model.lpszMatWN(0, 0), "9");  // kept, unused
  CheckBoxes();
}

// Each menu command runs only from its own source form.
TEST_F(FormTransformTest, MenuCommandsOutsideTheirSourceFormDoNothing) {
  StoreShape shape = Small();
  shape.iWForm = 414;
  shape.iLambdaForm = 416;
  shape.iXdesForm = 418;
  shape.iUdesForm = 421;
  shape.iZForm = 411;
  BuildStore(shape);
  const ModelStore before = model;
  for (UINT id : {86u, 88u, 92u, 96u, 98u, 81u, 224u, 100u})
    EXPECT_FALSE(CmdFormTransformation(id));
  // Commands 90 and 94 start from the time-varying forms, so W and Lambda are set to constant to
  // put these two out of place as well.
  model.iWForm = 412;
  model.iLambdaForm = 415;
  EXPECT_FALSE(CmdFormTransformation(90));
  EXPECT_FALSE(CmdFormTransformation(94));
  EXPECT_EQ(model.lpszMatWT, before.lpszMatWT);
  EXPECT_EQ(model.lpszMatLAMBDAT, before.lpszMatLAMBDAT);
  // Nothing was queued, so this demands that no box was shown.
  CheckBoxes();
}

}  // namespace
