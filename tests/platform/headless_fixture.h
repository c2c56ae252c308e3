// A fixture for tests that drive the window layer headless: it starts from a fresh layer and
// fails the test when something went against the script (an unexpected box, dialog or file
// dialog, a dialog left open, an unreachable window) or a queued script was never used.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/canvas_recording.h"
#include "platform/filedialog_headless.h"
#include "platform/headless.h"
#include "platform/metrics.h"

class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetAll(); }
  void TearDown() override {
    EXPECT_THAT(headless::Failures(), ::testing::IsEmpty());
    EXPECT_EQ(headless::PendingScripts(), 0) << "queued scripts were never used";
    EXPECT_EQ(headless::UnexpectedFileDialogCount(), 0);
    EXPECT_EQ(headless::PendingFileDialogs(), 0) << "queued file dialogs were never shown";
    ResetAll();
  }
  static void ResetAll() {
    headless::Reset();
    headless::ResetFileDialogs();
    headless::ResetWindowCanvases();
    ResetMetrics();
  }
};
