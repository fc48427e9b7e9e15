#pragma once

#include "graphic/printsectiongraphic.h"

#include <vector>

class PhotoIndex;
struct HaltungRecord;

// The resolution at which the photo pages embed their pictures: enough for print, small files.
inline constexpr int PhotoPrintDotsPerInch = 300;
// Photos on one page of the report.
inline constexpr int PhotosPerPage = 2;

// The photo pages of a section's printout: after its graphic pages, two of its photos per page, each
// with its caption line above and the picture scaled into its half of the page. A photo that is not
// found, or cannot be read, gets a framed box with the reason in its place. The record and the index
// must outlive the report.
class PhotoReport final : public AppendedPages {
public:
    PhotoReport(const HaltungRecord& record, const PhotoIndex& index);

    int pageCount() const override;
    void printPage(Canvas& canvas, const PrintLayout& layout, int page) const override;

private:
    void printPhoto(Canvas& canvas, const PrintLayout& layout, int slot, int top, int bottom) const;

    const HaltungRecord& m_record;
    const PhotoIndex& m_index;
    std::vector<int> m_slots;
};
