#include "ui/AddFishPages.h"

#include <cstddef>
#include <cstring>

// Both ends of the pictures, from AddFishPagesBlob.S.
extern "C" const std::uint8_t vantrel_addfish_pages[];
extern "C" const std::uint8_t vantrel_addfish_pages_end[];

namespace {

constexpr std::size_t kPageBytes = static_cast<std::size_t>(kFishPageWidth) * kFishPageHeight * 3;

}  // namespace

const std::uint8_t* AddFishPageRgb(int page) {
    const std::size_t size = static_cast<std::size_t>(vantrel_addfish_pages_end - vantrel_addfish_pages);
    if (page < 0 || page >= kFishPageCount || size != kFishPageCount * kPageBytes) return nullptr;
    return vantrel_addfish_pages + page * kPageBytes;
}

wxImage AddFishPageImage(int page) {
    const std::uint8_t* rgb = AddFishPageRgb(page);
    if (!rgb) return wxImage();
    wxImage image(kFishPageWidth, kFishPageHeight, false);
    std::memcpy(image.GetData(), rgb, kPageBytes);
    return image;
}
