#pragma once

#include <optional>

#include "economy/store/sale_popup.hpp"

namespace plosk {

struct PackLook {
  // A text key, or else a text as it stands.
  std::string title = "OFFER_TITLE";
  std::string titleText;
  std::string picture;
  // Behind the picture.
  Color stage = Color::Rgb(0x7a3fd0);
  int percentOff = 0;
  // Whose price is shown struck out.
  std::optional<StoreProductType> worth;
};

// The card that every pack is sold from: a picture, the goods of the popup's order, and the "Buy" button.
Node& BuildPackView(SalePopup& popup, const PackLook& look);

void AddOfferTemplates(Templates& templates);

}  // namespace plosk
