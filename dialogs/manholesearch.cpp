#include "dialogs/manholesearch.h"

#include "app/messageboxes.h"
#include "record/listing.h"

namespace {

bool fieldBeginsWith(std::string_view field, std::string_view searchText) noexcept {
    return field.size() >= searchText.size() && field.substr(0, searchText.size()) == searchText;
}

} // namespace

bool manholeMatches(std::string_view listingRow, std::string_view searchText) noexcept {
    return fieldBeginsWith(listingField(listingRow, isybau::ListedASchacht.row()), searchText) ||
           fieldBeginsWith(listingField(listingRow, isybau::ListedESchacht.row()), searchText);
}

SearchEnd runManholeSearch(std::string_view searchText, SearchGrid& grid, MessageBoxes& boxes) {
    if (searchText.empty())
        return SearchEnd::NoText;
    bool found = false;
    for (int row = 0; row < grid.searchRowCount(); ++row) {
        if (!manholeMatches(grid.searchRowText(row), searchText))
            continue;
        grid.selectSearchRow(row);
        found = true;
        if (boxes.show(FoundMessage, FoundCaption, MessageButtons::OkCancel) == MessageAnswer::Cancel)
            return SearchEnd::Cancelled;
    }
    if (!found) {
        boxes.show(NotFoundMessage, SearchEndCaption, MessageButtons::Ok);
        return SearchEnd::NotFound;
    }
    boxes.show(NoFurtherMessage, SearchEndCaption, MessageButtons::Ok);
    return SearchEnd::NoFurtherFound;
}
