/*
 * Records drawing in two forms: ops_ logs each operation, even one that falls off the canvas,
 * while texts_ and lines_ keep just the items that are still showing. Text and lines join the
 * second form if their pixel box meets the canvas. Fills and copies first drop the items they hide
 * through Cover, and a copy then adds the source's items at their new place. Text boxes are sized
 * from the current metrics, so the result depends on no real font.
 */
#include "platform/canvas_recording.h"

#include <algorithm>

#include "platform/metrics.h"

namespace {

RECT TextBox(const TextRecord& t) {
  return {t.at.x, t.at.y, t.at.x + t.extent.cx, t.at.y + t.extent.cy};
}

// A line covers the pixels of its end points too, so a horizontal line has height 1.
RECT LineBox(const LineRecord& l) {
  return {std::min(l.from.x, l.to.x), std::min(l.from.y, l.to.y), std::max(l.from.x, l.to.x) + 1,
          std::max(l.from.y, l.to.y) + 1};
}

// Right and bottom are excluded, so boxes that just share an edge do not meet: a right of 10
// against a left of 10 fails 10 < 10.
bool Meets(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Inside(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
         inner.bottom <= outer.bottom;
}

// Boxes that do not meet would give left > right or top > bottom; Cover passes in items that
// already met the canvas when they were added.
RECT Intersection(const RECT& a, const RECT& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

POINT Moved(POINT p, int dx, int dy) {
  return {p.x + dx, p.y + dy};
}

// Characters, not bytes, so a UTF-8 text is as wide as it reads.
int CharacterCount(std::string_view text) {
  // UTF-8 continuation bytes have the top bits 10 and are skipped, so a two-byte "é" counts once.
  return int(std::count_if(text.begin(), text.end(),
                           [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

RecordingCanvas::RecordingCanvas(SIZE size) : size_(size) {}

SIZE RecordingCanvas::GetTextExtent(std::string_view text) const {
  const Metrics& m = CurrentMetrics();
  return {CharacterCount(text) * m.cxChar, m.cyChar};
}

const TextRecord* RecordingCanvas::FindText(std::string_view text) const {
  const auto it = std::find_if(texts_.begin(), texts_.end(),
                               [&](const TextRecord& t) { return t.text == text; });
  // The pointer leads into texts_, so the next drawing, fill, copy or Forget may invalidate it.
  return it == texts_.end() ? nullptr : &*it;
}

void RecordingCanvas::Forget() {
  ops_.clear();
  texts_.clear();
  lines_.clear();
}

void RecordingCanvas::DrawText(POINT device, std::string_view text) {
  TextRecord record{device, std::string(text), GetTextExtent(text)};
  // The log takes a copy first, because the record may be moved into texts_ on the next line.
  ops_.push_back(record);
  if (Meets(TextBox(record), {0, 0, size_.cx, size_.cy})) texts_.push_back(std::move(record));
}

void RecordingCanvas::DrawLine(POINT from, POINT to, const Pen& pen, int deviceWidth) {
  const LineRecord record{from, to, pen, deviceWidth};
  ops_.push_back(record);
  if (Meets(LineBox(record), {0, 0, size_.cx, size_.cy})) lines_.push_back(record);
}

void RecordingCanvas::FillDeviceRect(const RECT& device, COLORREF color) {
  ops_.push_back(FillRecord{device, color});
  Cover(device);
}

void RecordingCanvas::CopyFrom(const RECT& device, const Canvas& source, POINT sourceDevice) {
  // The log keeps a bare pointer to the source, which must not be followed once that canvas is
  // gone.
  ops_.push_back(BlitRecord{device, &source, sourceDevice});
  // A source of another canvas type has no records to bring over; the copy then just covers the
  // destination.
  const auto* recorded = dynamic_cast<const RecordingCanvas*>(&source);
  // Taken before covering, so a copy within one canvas reads what was there.
  const std::vector<TextRecord> texts = recorded ? recorded->texts_ : std::vector<TextRecord>{};
  const std::vector<LineRecord> lines = recorded ? recorded->lines_ : std::vector<LineRecord>{};
  Cover(device);
  const RECT from{sourceDevice.x, sourceDevice.y, sourceDevice.x + (device.right - device.left),
                  sourceDevice.y + (device.bottom - device.top)};
  const RECT visible{0, 0, size_.cx, size_.cy};
  // The shift from source to destination pixels: copying from x 5 to x 20 gives dx 15, so a text
  // at 7 lands at 22.
  const int dx = device.left - sourceDevice.x;
  const int dy = device.top - sourceDevice.y;
  for (const TextRecord& t : texts) {
    // An item that meets the copied rectangle only in part is brought over whole, not clipped.
    if (!Meets(TextBox(t), from)) continue;
    TextRecord moved = t;
    moved.at = Moved(t.at, dx, dy);
    if (Meets(TextBox(moved), visible)) texts_.push_back(std::move(moved));
  }
  for (const LineRecord& l : lines) {
    if (!Meets(LineBox(l), from)) continue;
    LineRecord moved = l;
    moved.from = Moved(l.from, dx, dy);
    moved.to = Moved(l.to, dx, dy);
    if (Meets(LineBox(moved), visible)) lines_.push_back(moved);
  }
}

// Only the part of an item on the canvas can be covered, so a clear removes text that runs
// past the edge too.
void RecordingCanvas::Cover(const RECT& device) {
  const RECT canvas{0, 0, size_.cx, size_.cy};
  // On a canvas 100 wide, a text box from 90 to 130 is cut to 90..100 and goes with a fill of
  // 0..100. An item covered in part stays in the list whole.
  const auto covered = [&](const RECT& box) { return Inside(Intersection(box, canvas), device); };
  std::erase_if(texts_, [&](const TextRecord& t) { return covered(TextBox(t)); });
  std::erase_if(lines_, [&](const LineRecord& l) { return covered(LineBox(l)); });
}
