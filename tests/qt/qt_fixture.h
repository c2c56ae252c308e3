// A test fixture with the Qt back end installed over a fresh window layer.
#pragma once

#include <gtest/gtest.h>

#include "platform/headless.h"
#include "platform/qt/qt_backend.h"
#include "tests/qt/qt_test_support.h"

class QtBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qttest::App();
    headless::Reset();
    qtbackend::InstallQtBackend();
    qttest::StartWatchdog();
  }
  void TearDown() override {
    qttest::StopWatchdog();
    qtbackend::UninstallQtBackend();
    EXPECT_TRUE(headless::Failures().empty());
    headless::Reset();
  }
};
