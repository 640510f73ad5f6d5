/*
 * Reduces an image to a small palette and an index for each pixel. The opaque pixels start as one
 * box, which SplitLargestBox halves at the median until there are enough boxes or none can be
 * split. Average turns each box into a palette entry, and a second pass over the image gives each
 * opaque pixel its NearestIndex. A box holds one colour per pixel, repeats included, so frequent
 * colours pull the cuts and averages towards them.
 */
#include "ColourQuantizer.h"

#include <algorithm>
#include <array>

namespace {

using Colour = std::array<int, 3>;
using Box = std::vector<Colour>;

// The box must not be empty, as the extremes are dereferenced. On a tie the earlier channel stays.
int WidestChannel(const Box &box, int &range)
{
    int best = 0;
    range = -1;
    for (int channel = 0; channel < 3; ++channel) {
        const auto [low, high] = std::minmax_element(
            box.begin(), box.end(),
            [channel](const Colour &a, const Colour &b) { return a[channel] < b[channel]; });
        const int span = (*high)[channel] - (*low)[channel];
        if (span > range) {
            range = span;
            best = channel;
        }
    }
    return best;
}

// Splits the box whose colours spread furthest, weighted by how many pixels it holds.
bool SplitLargestBox(std::vector<Box> &boxes)
{
    // Starting from 0 with a strict comparison leaves out boxes of one repeated colour, whose
    // range is 0. If no box scores, bestBox keeps its past-the-end value and the splitting stops.
    long bestScore = 0;
    std::size_t bestBox = boxes.size();
    int bestChannel = 0;
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        if (boxes[index].size() < 2)
            continue;
        int range = 0;
        const int channel = WidestChannel(boxes[index], range);
        // A range of 100 over 50 pixels scores 5000 and goes before a range of 200 over 20 pixels,
        // 4000.
        const long score = static_cast<long>(range) * static_cast<long>(boxes[index].size());
        if (score > bestScore) {
            bestScore = score;
            bestBox = index;
            bestChannel = channel;
        }
    }
    if (bestBox == boxes.size())
        return false;
    Box &box = boxes[bestBox];
    // Equal values fall back to comparing the whole colour, so the order, and with it the cut,
    // does not depend on how std::sort treats ties.
    std::sort(box.begin(), box.end(), [bestChannel](const Colour &a, const Colour &b) {
        return a[bestChannel] != b[bestChannel] ? a[bestChannel] < b[bestChannel] : a < b;
    });
    // Five colours split into two and three. With at least two in the box neither half is empty,
    // which Average needs for its division.
    Box upper(box.begin() + static_cast<long>(box.size() / 2), box.end());
    box.resize(box.size() / 2);
    boxes.push_back(std::move(upper));
    return true;
}

QRgb Average(const Box &box)
{
    long sums[3] = {0, 0, 0};
    for (const Colour &colour : box)
        for (int channel = 0; channel < 3; ++channel)
            sums[channel] += colour[channel];
    const long count = static_cast<long>(box.size());
    // Half the count is added to round to the nearest: a sum of 5 over 2 pixels gives 3, not 2.
    return qRgb(static_cast<int>((sums[0] + count / 2) / count),
                static_cast<int>((sums[1] + count / 2) / count),
                static_cast<int>((sums[2] + count / 2) / count));
}

quint8 NearestIndex(const QList<QRgb> &palette, QRgb colour)
{
    int best = 0;
    long bestDistance = -1;
    for (int index = 0; index < palette.size(); ++index) {
        const long dr = qRed(palette[index]) - qRed(colour);
        const long dg = qGreen(palette[index]) - qGreen(colour);
        const long db = qBlue(palette[index]) - qBlue(colour);
        const long distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        // Only a smaller distance replaces the best, so of equal entries the first wins and the
        // black filling at the palette's end is not chosen over entry 0.
        if (bestDistance < 0 || distance < bestDistance) {
            bestDistance = distance;
            best = index;
        }
    }
    // The index has to fit in eight bits, so a palette may have at most 256 entries.
    return static_cast<quint8>(best);
}

} // namespace

IndexedImage QuantizeForMask(const QImage &image, int paletteSize)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    Box opaque;
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb pixel = argb.pixel(x, y);
            if (qAlpha(pixel) >= MaskAlphaThreshold)
                opaque.push_back({qRed(pixel), qGreen(pixel), qBlue(pixel)});
        }
    }
    std::vector<Box> boxes;
    if (!opaque.empty())
        boxes.push_back(std::move(opaque));
    // One entry is set aside for the black at index 0: a palette of 16 gets at most 15 boxes.
    while (static_cast<int>(boxes.size()) < paletteSize - 1 && SplitLargestBox(boxes)) {
    }

    IndexedImage indexed;
    indexed.width = argb.width();
    indexed.height = argb.height();
    indexed.palette.append(qRgb(0, 0, 0));
    for (const Box &box : boxes)
        indexed.palette.append(Average(box));
    while (indexed.palette.size() < paletteSize)
        indexed.palette.append(qRgb(0, 0, 0));
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb pixel = argb.pixel(x, y);
            // Index 0 is searched too, so black opaque pixels may share it.
            indexed.indices.push_back(qAlpha(pixel) >= MaskAlphaThreshold
                                          ? NearestIndex(indexed.palette, pixel)
                                          : quint8(0));
        }
    }
    return indexed;
}
