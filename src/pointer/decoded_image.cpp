#include "pointer/decoded_image.h"

#include "pointer/hot_spot_text.h"

namespace {

enum class Blocks : std::uint8_t { kRead, kNone, kRefused };

// The reading as blocks: kNone when the image is of another size or its
// blocks are not of one kind, to be read 1:1.
Blocks readBlocks(const DecodedImage& image, ImagePointerReader& blocks) {
  if (!blocks.begin(image.width, image.height)) {
    return Blocks::kNone;
  }
  for (std::uint16_t y = 0; y < image.height; ++y) {
    if (!blocks.addRow(image.row(image.pixels, y))) {
      return blocks.notBlocks() ? Blocks::kNone : Blocks::kRefused;
    }
  }
  return blocks.finish() ? Blocks::kRead : Blocks::kRefused;
}

bool readOneToOne(const DecodedImage& image, const ImageOptions& options, CursorValues& values,
                  PngRead& read, PngProblem& problem) {
  std::int32_t hotSpot[2] = {0, 0};
  if (image.entryHotSpot != nullptr) {
    hotSpot[0] = image.entryHotSpot->x;
    hotSpot[1] = image.entryHotSpot->y;
  } else if (image.hotSpot.found) {
    std::int16_t text[2];
    if (readImageHotSpotPair(image.hotSpot.text, image.hotSpot.length, text) !=
        HotSpotText::kRead) {
      return problem.set(kHotSpotTextRule, static_cast<std::int16_t>(-kLargestImageSide),
                         kLargestImageSide);
    }
    hotSpot[0] = text[0];
    hotSpot[1] = text[1];
  }
  PixelKind kinds[kLargestImageSide];
  ColourRule colours(options.nearest);
  PointerShape shape(values);
  shape.begin(image.width, image.height, hotSpot[0], hotSpot[1], options.crop);
  for (std::uint16_t y = 0; y < image.height; ++y) {
    if (!colours.kindsOf(image.row(image.pixels, y), image.width, y, kinds)) {
      return problem.set("%s", colours.problem());
    }
    shape.measureRow(y, kinds);
  }
  if (!shape.chooseWindow()) {
    return problem.set("%s", shape.problem());
  }
  // The rows again, their colours known to be of the kinds.
  ColourRule again(options.nearest);
  for (std::uint16_t y = 0; y < image.height; ++y) {
    if (shape.needsRow(y)) {
      again.kindsOf(image.row(image.pixels, y), image.width, y, kinds);
      shape.takeRow(y, kinds);
    }
  }
  read.cutPixels = shape.finish();
  read.nearestPixels = colours.nearestCount();
  return true;
}

}  // namespace

bool checkImageSize(std::uint32_t width, std::uint32_t height, PngProblem& problem) {
  return (width >= 1 && width <= kLargestImageSide && height >= 1 && height <= kLargestImageSide) ||
         problem.set("the image is %lu x %lu pixels; a pointer's image is at most %d x %d", width,
                     height, kLargestImageSide, kLargestImageSide);
}

bool readDecodedImage(const DecodedImage& image, const ImageOptions& options, CursorValues& values,
                      PngRead& read, PngProblem& problem) {
  read = {image.hotSpot.found, 0, 0};
  if (image.entryHotSpot != nullptr) {
    return readOneToOne(image, options, values, read, problem);
  }
  ImagePointerReader blocks(values, options.nearest);
  switch (readBlocks(image, blocks)) {
    case Blocks::kRead:
      break;
    case Blocks::kNone:
      return readOneToOne(image, options, values, read, problem);
    case Blocks::kRefused:
      return problem.set("%s", blocks.problem());
  }
  read.nearestPixels = blocks.nearestCount();
  if (image.hotSpot.found && readHotSpotPair(image.hotSpot.text, image.hotSpot.length,
                                             values.hotSpot) != HotSpotText::kRead) {
    return problem.set(kHotSpotTextRule, kHotSpotMin, kHotSpotMax);
  }
  return true;
}
