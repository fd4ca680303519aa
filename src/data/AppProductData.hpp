#pragma once

#include <string>

namespace game {

// One offer of the rewards screen. The screen reads only the id, title, description and
// price; the rest keeps the shape of a store product.
struct AppProductData {
    AppProductData(std::string productId, std::string productTitle, std::string productDescription,
                   std::string symbol, double value, std::string priceText, std::string code = "US")
        : id(std::move(productId)), currenySymbol(std::move(symbol)), priceValue(value),
          title(std::move(productTitle)), description(std::move(productDescription)),
          price(std::move(priceText)), currencyCode(std::move(code)) {}

    // The row's name in the list and the reward id granted.
    std::string id;
    std::string currenySymbol;
    double priceValue = 0;
    std::string title;
    std::string description;
    std::string price;
    std::string currencyCode;
};

} // namespace game
