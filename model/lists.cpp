#include "model/lists.h"

int BlankAcronyms(int count, AcronymList& list) {
  return BlankStringList(count, list);
}

// A new name is one blank and a NUL, like every slot added later, so that every reader of
// names sees a proper text.
int BlankNames(int count, NameList& list) {
  return BlankStringList(count, list);
}
