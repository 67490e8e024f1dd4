// SPDX-License-Identifier: MIT
// Polygons filled by exact area coverage. Each edge adds, row by row, how
// much of every pixel it passes lies to its right, as differences along the
// row; a running sum along the row then gives each pixel's covered share
// (signed by the edges' direction, so a hole turning the other way cancels).
#include <algorithm>
#include <bit>
#include <cmath>
#include <new>
#include <utility>

#include "drawing/gdip_coverage_p.h"
#include "drawing/gdip_pixels_p.h"

namespace orbimeter {

namespace {

// Per-row differences of coverage over the polygons' box, kept all zero
// between fills: the blending pass clears what it reads. Each row also
// marks which chunks of columns its edges touched: between them the sum
// stays the same, so a band's inside and its hole are filled or skipped in
// runs rather than summed cell by cell.
// A large shape is done in stripes of rows, so that the memory kept for the
// next fill stays small.
struct TAccumulator {
  static constexpr std::size_t kCells = std::size_t{1} << 18;

  std::vector<float> Cells;
  std::vector<std::uint32_t> Coverages;  // one row's, as the sums give them
  std::vector<std::uint64_t> Touched;    // bit k: columns [k << Shift, (k + 1) << Shift)
  std::vector<int> First, Last;          // the touched columns themselves
  int Width = 0;
  int Shift = 0;
  int Top = 0;   // the stripe's first row, in the box
  int Rows = 0;  // and its number of rows

  void Reset(int width, int top, int rows) {
    Width = width;
    Top = top;
    Rows = rows;
    if (Cells.size() < static_cast<std::size_t>(width) * rows) Cells.resize(static_cast<std::size_t>(width) * rows);
    if (Coverages.size() < static_cast<std::size_t>(width)) Coverages.resize(static_cast<std::size_t>(width));
    Touched.assign(rows, 0);
    First.assign(rows, width);
    Last.assign(rows, 0);
    for (Shift = 3; (width - 1) >> Shift >= 64;) ++Shift;
  }
  float* Row(int row) { return Cells.data() + static_cast<std::size_t>(row) * Width; }
  void Touch(int row, int first, int last) {
    // Unsigned: the shift past bit 63 gives 0, and the difference still the run of bits.
    Touched[row] |= (std::uint64_t{2} << (last >> Shift)) - (std::uint64_t{1} << (first >> Shift));
    First[row] = std::min(First[row], first);
    Last[row] = std::max(Last[row], last);
  }
};

int Ceiling(double nonNegative) {
  const int whole = static_cast<int>(nonNegative);
  return whole + (whole < nonNegative);
}

// Adds one edge, in coordinates relative to the box's corner. Downward
// edges add, upward ones subtract.
void Accumulate(TAccumulator& acc, TDevicePoint a, TDevicePoint b) {
  if (a.Y == b.Y) return;
  double sign = 1;
  if (a.Y > b.Y) {
    std::swap(a, b);
    sign = -1;
  }
  const double dxdy = (b.X - a.X) / (b.Y - a.Y);
  // Coordinates here are never negative, so truncation is floor. Only the
  // stripe's rows.
  const int firstRow = std::max(static_cast<int>(a.Y), acc.Top);
  const int lastRow = std::min(Ceiling(b.Y) - 1, acc.Top + acc.Rows - 1);
  for (int row = firstRow; row <= lastRow; ++row) {
    const double top = std::max<double>(row, a.Y), bottom = std::min<double>(row + 1, b.Y);
    if (bottom <= top) continue;
    const double x0 = a.X + (top - a.Y) * dxdy, x1 = a.X + (bottom - a.Y) * dxdy;
    const double left = std::min(x0, x1), right = std::max(x0, x1);
    const double height = sign * (bottom - top);
    const int first = static_cast<int>(left);
    float* cells = acc.Row(row - acc.Top);
    if (right <= first + 1 || right - left < 1e-9) {
      // Within one column: its share right of the edge is that of the edge's middle.
      const double share = first + 1 - (left + right) / 2;
      cells[first] += static_cast<float>(height * share);
      cells[first + 1] += static_cast<float>(height * (1 - share));
      acc.Touch(row - acc.Top, first, first + 1);
      continue;
    }
    // Across several columns the share of each column right of the edge,
    // which runs evenly over [left, right]: a square ramp in the first and
    // last, an even step between. `now` is the share times the height.
    const int last = Ceiling(right);
    const double perSpan = height / (right - left);
    double before = perSpan * (first + 1 - left) * (first + 1 - left) / 2;
    cells[first] += static_cast<float>(before);
    for (int c = first + 1; c < last - 1; ++c) {
      const double now = perSpan * (c + 0.5 - left);
      cells[c] += static_cast<float>(now - before);
      before = now;
    }
    const double now = perSpan * ((last - left - 0.5) - (last - right) * (last - right) / 2);
    cells[last - 1] += static_cast<float>(now - before);
    cells[last] += static_cast<float>(height - now);
    acc.Touch(row - acc.Top, first, last);
  }
}

void BlendRun(std::uint32_t* pixels, int count, std::uint32_t source, std::uint32_t coverage) {
  if (coverage == 255 && source >> 24 == 255) std::fill_n(pixels, std::max(count, 0), source);
  else
    for (int i = 0; i < count; ++i) BlendCovered(pixels[i], source, coverage);
}

// A running sum of signed coverage as the 8-bit coverage of a pixel.
std::uint32_t Coverage(float sum) { return static_cast<std::uint32_t>(std::min(std::fabs(sum), 1.0f) * 255 + 0.5f); }

std::uint32_t Premultiplied(ARGB color) {
  const std::uint32_t alpha = color >> 24;
  return (TimesPixel(color, alpha) & 0x00FFFFFF) | alpha << 24;
}

}  // namespace

void TCoverageFill::AddPolygon(const TDevicePoint* points, std::size_t count) {
  try {
    FEdges.reserve(FEdges.size() + count);
  } catch (const std::bad_alloc&) {
    FUsable = false;
    return;
  }
  for (std::size_t i = 0; i < count; ++i) {
    const TDevicePoint p = points[i];
    FUsable = FUsable && std::isfinite(p.X) && std::isfinite(p.Y);
    const bool first = FEdges.empty();
    FMinX = first ? p.X : std::min(FMinX, p.X);
    FMaxX = first ? p.X : std::max(FMaxX, p.X);
    FMinY = first ? p.Y : std::min(FMinY, p.Y);
    FMaxY = first ? p.Y : std::max(FMaxY, p.Y);
    FEdges.push_back({p, points[(i + 1) % count]});
  }
}

bool TCoverageFill::Fill(const TCoverageTarget& target, ARGB color) const {
  if (FEdges.empty()) return true;
  if (!FUsable || FMinX < 0 || FMinY < 0 || FMaxX > target.Width || FMaxY > target.Height) return false;
  const int left = static_cast<int>(std::floor(FMinX)), top = static_cast<int>(std::floor(FMinY));
  const int width = static_cast<int>(std::ceil(FMaxX)) - left + 2;
  const int rows = std::max(static_cast<int>(std::ceil(FMaxY)) - top, 0);
  const int stripe = std::clamp(static_cast<int>(TAccumulator::kCells / static_cast<std::size_t>(width)), 1, rows);
  thread_local TAccumulator acc;
  const std::uint32_t source = Premultiplied(color);
  const int shown = target.Width - left;  // columns past it are off the surface
  for (int stripeTop = 0; stripeTop < rows; stripeTop += stripe) {
    const int stripeRows = std::min(stripe, rows - stripeTop);
    try {
      acc.Reset(width, stripeTop, stripeRows);
    } catch (const std::bad_alloc&) {
      // Only the first stripe allocates: nothing is drawn yet, and cairo
      // draws the shape in the little memory it needs.
      return false;
    }
    for (const TEdge& e : FEdges) Accumulate(acc, {e.From.X - left, e.From.Y - top}, {e.To.X - left, e.To.Y - top});
    for (int row = 0; row < stripeRows; ++row) {
      float* cells = acc.Row(row);
      auto* pixels = reinterpret_cast<std::uint32_t*>(target.Bits + static_cast<std::ptrdiff_t>(top + stripeTop + row) *
                                                                        target.Stride) +
                     left;
      float sum = 0;
      std::uint32_t coverage = 0;
      int c = 0;
      for (std::uint64_t touched = std::exchange(acc.Touched[row], 0); touched;) {
        const int chunk = std::countr_zero(touched), run = std::countr_one(touched >> chunk);
        touched &= run + chunk >= 64 ? 0 : ~std::uint64_t{0} << (run + chunk);
        // Up to the touched run, the sum stays what it was.
        const int start = std::max(chunk << acc.Shift, acc.First[row]);
        const int stop = std::min((chunk + run) << acc.Shift, acc.Last[row] + 1);
        if (coverage) BlendRun(pixels + c, std::min(start, shown) - std::min(c, shown), source, coverage);
        // The run's coverages first, then blended together.
        std::uint32_t* coverages = acc.Coverages.data();
        for (c = start; c < stop; ++c) {
          sum += std::exchange(cells[c], 0.0f);
          coverages[c - start] = Coverage(sum);
        }
        if (c == start) continue;  // nothing touched in it after all
        coverage = coverages[stop - start - 1];
        BlendCoverages(pixels + start, coverages, std::min(stop, shown) - start, source);
      }
      // Past the last touched column every outline has closed: nothing is covered.
    }
  }
  return true;
}

}  // namespace orbimeter
