#pragma once

#include <array>

#include "catalogue/conversion_menu.h"

namespace tolvari {

// A conversion menu and the main-menu item that opens it.
struct CatalogueMenu {
  int item;
  const ConversionMenu& menu;
};

// The ten conversion menus in the order of their items: 1 to 9, then 13.
extern const std::array<CatalogueMenu, 10> kConversionMenus;

}  // namespace tolvari
