#pragma once

#include <string>

namespace game {

// One offer of the rewards screen. The screen reads only the id, title, description and
// price; the rest keeps the shape of a store product.
struct AppProductData {
    AppProductData(std::string id, std::string title, std::string description,
                   std::string currenySymbol, double priceValue, std::string price,
                   std::string currencyCode = "US")
        : id(std::move(id)), currenySymbol(std::move(currenySymbol)), priceValue(priceValue),
          title(std::move(title)), description(std::move(description)), price(std::move(price)),
          currencyCode(std::move(currencyCode)) {}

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
