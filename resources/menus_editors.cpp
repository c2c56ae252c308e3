// The menu bars of the editing windows: the grid editor ("TRANSPORT"), the acronyms window
// ("ACRONYMS") and the description window ("DESCRIPTION").
#include <string>

#include "platform/messages.h"
#include "platform/resource.h"

namespace {

MenuItemTemplate Item(std::string text, UINT id, UINT flags = 0) {
  return {.text = std::move(text), .id = id, .flags = flags};
}

const ResourceRegistration registration{[] {
  RegisterMenuTemplate(
      {.name = "TRANSPORT",
       .items = {{.text = "Edit",
                  .flags = MF_POPUP,
                  .children = {Item("Cut", 1200), Item("Copy", 1202), Item("Paste", 1204)}}}});
  RegisterMenuTemplate({.name = "ACRONYMS", .items = {Item("Help", 129)}});
  RegisterMenuTemplate({.name = "DESCRIPTION",
                        .items = {{.text = "&Edit",
                                   .flags = MF_POPUP,
                                   .children = {Item("Cut", 1200), Item("Copy", 1202),
                                                Item("Paste", 1204), Item("Delete", 1206)}},
                                  Item("&Help", 1208)}});
}};

}  // namespace
