// Shared set-up of the Qt back-end tests: one offscreen QApplication for the whole program,
// screenshots, and a way to act on a window while a nested loop waits.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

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

// The visible top-level widget of class T that lies over the others of its class (none of
// them is owned by it), or nullptr.
template <class T>
T* TopLevel() {
  std::vector<T*> shown;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) shown.push_back(t);
  }
  for (T* candidate : shown) {
    const bool owns = std::any_of(shown.begin(), shown.end(), [candidate](T* other) {
      for (QWidget* p = other->parentWidget(); p; p = p->parentWidget()) {
        if (p == candidate) return true;
      }
      return false;
    });
    if (!owns) return candidate;
  }
  return nullptr;
}

// Ends the program with a failure if a test is still running after `seconds`: a script that
// failed inside a modal wait would otherwise leave the wait running for ever.
void StartWatchdog(int seconds = 30);
void StopWatchdog();

// Lets Qt handle what is pending (show, layout, paint events).
void Settle();

}  // namespace qttest
