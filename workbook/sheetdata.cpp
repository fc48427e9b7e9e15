#include "workbook/sheetdata.h"

#include <algorithm>
#include <bit>
#include <map>
#include <utility>

namespace {

const ColumnInfo DefaultColumn;

auto columnLess = [](const Cell& cell, int column) { return cell.column < column; };

} // namespace

double Cell::number() const {
    return std::bit_cast<double>(payload);
}

std::uint64_t Cell::numberBits(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

SheetData::SheetData(std::string name) : m_name(std::move(name)) {}

std::vector<SheetData::Row>::const_iterator SheetData::firstRowFrom(int row) const {
    // The common cases first: rows are written from the top down, cell by cell.
    if (m_rows.empty() || m_rows.back().index < row)
        return m_rows.end();
    if (m_rows.back().index == row)
        return m_rows.end() - 1;
    return std::lower_bound(m_rows.begin(), m_rows.end(), row,
                            [](const Row& r, int index) { return r.index < index; });
}

std::vector<SheetData::Row>::iterator SheetData::firstRowFrom(int row) {
    return m_rows.begin() + (std::as_const(*this).firstRowFrom(row) - m_rows.cbegin());
}

const std::vector<Cell>& SheetData::row(int row) const {
    static const std::vector<Cell> none;
    const auto it = firstRowFrom(row);
    return it != m_rows.end() && it->index == row ? it->cells : none;
}

void SheetData::forEachRow(int first, int end,
                           const std::function<void(int row, const std::vector<Cell>&)>& visit) const {
    for (auto it = firstRowFrom(first); it != m_rows.end() && it->index < end; ++it)
        visit(it->index, it->cells);
}

const Cell* SheetData::find(int row, int column) const {
    const auto& cells = this->row(row);
    const auto it = std::lower_bound(cells.begin(), cells.end(), column, columnLess);
    return it != cells.end() && it->column == column ? &*it : nullptr;
}

Cell& SheetData::touch(int row, int column) {
    auto rowIt = firstRowFrom(row);
    if (rowIt == m_rows.end() || rowIt->index != row)
        rowIt = m_rows.insert(rowIt, Row{row, {}});
    auto& cells = rowIt->cells;
    if (cells.empty() && m_lastRowSize > 0)
        cells.reserve(m_lastRowSize); // rows tend to be as wide as the one before
    Cell fresh;
    fresh.column = static_cast<std::uint16_t>(column);
    fresh.style = this->column(column).style;
    if (cells.empty() || cells.back().column < column) {
        cells.push_back(fresh);
        m_lastRowSize = std::max(m_lastRowSize, cells.size());
        return cells.back();
    }
    const auto it = std::lower_bound(cells.begin(), cells.end(), column, columnLess);
    if (it != cells.end() && it->column == column)
        return *it;
    m_lastRowSize = std::max(m_lastRowSize, cells.size() + 1);
    return *cells.insert(it, fresh);
}

int SheetData::columnCount() const noexcept {
    int count = static_cast<int>(m_columns.size());
    for (const Row& r : m_rows)
        if (!r.cells.empty())
            count = std::max(count, r.cells.back().column + 1);
    return count;
}

const ColumnInfo& SheetData::column(int column) const {
    return column < static_cast<int>(m_columns.size()) ? m_columns[static_cast<std::size_t>(column)]
                                                       : DefaultColumn;
}

void SheetData::setColumnWidth(int column, double width) {
    if (column >= static_cast<int>(m_columns.size()))
        m_columns.resize(static_cast<std::size_t>(column) + 1);
    m_columns[static_cast<std::size_t>(column)].width = width;
}

void SheetData::restyle(const CellRect& rect, const std::function<std::uint16_t(std::uint16_t)>& change) {
    std::map<std::uint16_t, std::uint16_t> changed; // the change is the same for every cell of a style
    const auto apply = [&](std::uint16_t style) {
        const auto it = changed.find(style);
        if (it != changed.end())
            return it->second;
        const std::uint16_t result = change(style);
        changed.emplace(style, result);
        return result;
    };
    if (rect.entireColumns()) {
        if (rect.right > static_cast<int>(m_columns.size()))
            m_columns.resize(static_cast<std::size_t>(rect.right));
        for (int c = rect.left; c <= rect.right; ++c)
            m_columns[static_cast<std::size_t>(c - 1)].style =
                apply(m_columns[static_cast<std::size_t>(c - 1)].style);
        forEachCell(rect, [&](int, Cell& cell) { cell.style = apply(cell.style); });
        return;
    }
    for (int r = rect.top; r <= rect.bottom; ++r)
        for (int c = rect.left; c <= rect.right; ++c) {
            Cell& cell = touch(r - 1, c - 1);
            cell.style = apply(cell.style);
        }
}

void SheetData::forEachCell(const CellRect& rect, const std::function<void(int row, Cell&)>& visit) {
    for (auto r = firstRowFrom(rect.top - 1); r != m_rows.end() && r->index <= rect.bottom - 1; ++r) {
        auto it = std::lower_bound(r->cells.begin(), r->cells.end(), rect.left - 1, columnLess);
        for (; it != r->cells.end() && it->column <= rect.right - 1; ++it)
            visit(r->index, *it);
    }
}

std::uint32_t SheetData::addFormula(std::string formula) {
    m_formulas.push_back(std::move(formula));
    return static_cast<std::uint32_t>(m_formulas.size() - 1);
}

void SheetData::visitCells(const CellRect& rect, const std::function<void(const Cell&)>& visit) const {
    for (auto r = firstRowFrom(rect.top - 1); r != m_rows.end() && r->index <= rect.bottom - 1; ++r) {
        auto it = std::lower_bound(r->cells.begin(), r->cells.end(), rect.left - 1, columnLess);
        for (; it != r->cells.end() && it->column <= rect.right - 1; ++it)
            visit(*it);
    }
}
