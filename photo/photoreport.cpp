/*
 * Prints a section's photo pages: each page takes the next PhotosPerPage entries of m_slots, and
 * each entry gets an equal share of the layout's GraphicRect. A slot's caption is written first,
 * then its image file is looked up and drawn into an inset box. When the lookup or the drawing
 * fails, the problem text is written inside a frame instead.
 */
#include "photo/photoreport.h"

#include "graphic/canvas.h"
#include "graphic/drawingrules.h"
#include "graphic/printlayout.h"
#include "photo/photoindex.h"
#include "photo/sectionphotos.h"
#include "record/haltungrecord.h"

#include <filesystem>
#include <system_error>

namespace {

constexpr Rgb Black{0, 0, 0};
constexpr Rgb White{255, 255, 255};

// In units of the layout, from the top of a photo's half of GraphicRect.
constexpr double CaptionTop = 0.3;
constexpr double PictureTop = 0.9;
constexpr double PictureBottomGap = 0.3;
constexpr double SideGap = 0.5;

// Outlines the rectangle with the current pen, corner to corner and back to the start, so the
// problem text sits inside an empty box.
void Frame(Canvas& canvas, int left, int top, int right, int bottom) {
    canvas.moveTo(left, top);
    canvas.lineTo(right, top);
    canvas.lineTo(right, bottom);
    canvas.lineTo(left, bottom);
    canvas.lineTo(left, top);
}

} // namespace

PhotoReport::PhotoReport(const HaltungRecord& record, const PhotoIndex& index)
    : m_record(record), m_index(index), m_slots(PhotoSlots(record)) {}

int PhotoReport::pageCount() const {
    // Rounds up: 5 slots give (5 + 1) / 2 = 3 pages, and no slots give 0.
    return static_cast<int>((m_slots.size() + PhotosPerPage - 1) / PhotosPerPage);
}

void PhotoReport::printPage(Canvas& canvas, const PrintLayout& layout, int page) const {
    const PrintRect& area = layout.GraphicRect;
    const int half = (area.bottom - area.top) / PhotosPerPage;
    for (int k = 0; k < PhotosPerPage; ++k) {
        // Computed in long long so page * PhotosPerPage cannot overflow int. A negative page, or a
        // slot past the end, prints nothing more.
        const long long i = static_cast<long long>(page) * PhotosPerPage + k;
        if (page < 0 || i >= static_cast<long long>(m_slots.size()))
            break;
        const int top = area.top + k * half;
        printPhoto(canvas, layout, m_slots[static_cast<std::size_t>(i)], top, top + half);
    }
}

void PhotoReport::printPhoto(Canvas& canvas, const PrintLayout& layout, int slot, int top, int bottom) const {
    const PrintRect& area = layout.GraphicRect;
    canvas.setBrush(White);
    canvas.setPen(Black, 1);
    canvas.setTextColour(Black);
    canvas.setFont(CanvasFont{"Arial", 9.0, 0, false});
    canvas.textOut(layout.x(area.left, SideGap), layout.y(top, CaptionTop), PhotoCaption(m_record, slot));

    const int left = layout.x(area.left, SideGap);
    const int right = layout.x(area.right, -SideGap);
    const int boxTop = layout.y(top, PictureTop);
    const int boxBottom = layout.y(bottom, -PictureBottomGap);
    const std::string_view name = Observations(m_record)[static_cast<std::size_t>(slot)].bilddatei.view();
    const PhotoLookup lookup = m_index.find(name);
    std::string problem = PhotoProblemText(lookup, name);
    // Drawing is tried only for a found file. A failed draw replaces the lookup's problem text
    // with one chosen by whether the file still exists.
    if (lookup.found() &&
        !canvas.drawImage(left, boxTop, right, boxBottom, lookup.path, PhotoPrintDotsPerInch)) {
        // Gone since the folder was read, or there but no picture.
        std::error_code error;
        problem =
            std::filesystem::exists(lookup.path, error) ? PhotoUnreadableText(name) : PhotoNotFoundText(name);
    }
    if (problem.empty())
        return;
    Frame(canvas, left, boxTop, right, boxBottom);
    canvas.textOut(layout.x(left, SideGap), (boxTop + boxBottom) / 2, problem);
}
