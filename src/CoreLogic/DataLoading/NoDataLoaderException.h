// Raised for a provider that lacks a data loader: "<provider> does not contain <loader>.".
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace TW::RH::CoreLogic::DataLoading {

class NoDataLoaderException : public std::runtime_error {
 public:
  NoDataLoaderException(std::string_view provider, std::string_view loader)
      : std::runtime_error(std::string(provider) + " does not contain " + std::string(loader) + ".") {}
};

}  // namespace TW::RH::CoreLogic::DataLoading
