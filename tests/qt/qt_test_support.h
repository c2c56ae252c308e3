// Shared set-up of the Qt back-end tests: one offscreen QApplication for the whole program,
// screenshots, and a way to act on a window while a nested loop waits.
#pragma once

#include <functional>
#include <string>

#include <QApplication>
#include <QWidget>

namespace qttest {

// The application, created on first use with the offscreen platform; the Qt back end is
// installed while a test runs (see QtTest below).
QApplication& App();

// Saves a picture of `widget` as <build>/screenshots/<name>.png and returns the path.
std::string SaveScreenshot(QWidget& widget, const std::string& name);

// Runs `action` from the event loop as soon as a nested loop is waiting (a box or a dialog).
void WhenIdle(std::function<void()> action);

// The top-level widget of class T that is visible and was created last, or nullptr.
template <class T>
T* TopLevel() {
  T* found = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) found = t;
  }
  return found;
}

// Lets Qt handle what is pending (show, layout, paint events).
void Settle();

}  // namespace qttest
