#pragma once

#include <cstddef>
#include <cstdint>

// The built-in resources of type "RCAD" linked into the program: looked up
// by their numeric id, returned as they are stored (scrambled).
namespace plat {

struct RcadResource {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
};

// The resource with `id`; data is null when the program has none.
RcadResource FindRcadResource(int id);

}  // namespace plat
