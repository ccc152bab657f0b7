#pragma once

#include <CLI/CLI.hpp>

#include "core/entry/key_filter.h"

namespace quorvel::cli {

// An option value must be text the window's box would take, key by key (digits only, a decimal
// number, ...); otherwise it is a usage error. A list may also hold commas and blanks between values.
CLI::Validator TypedAs(KeyMode mode, const std::string& what, bool list = false);

}  // namespace quorvel::cli
