#include "cli/standard_output.h"

#include <cstdio>
#include <iostream>

namespace quorvel::cli {

void WriteOut(std::string_view text)
{
    std::cout.flush();
    std::fwrite(text.data(), 1, text.size(), stdout);
}

}  // namespace quorvel::cli
