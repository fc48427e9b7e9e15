#include "workbook/xlsxpackagecheck.h"

#include "support/testplatform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

using Parts = std::vector<std::pair<std::string, std::string>>;

const std::string Types =
    "<?xml version=\"1.0\"?>\n<Types xmlns=\"x\"><Default Extension=\"xml\"/></Types>\n";
const std::string Book =
    "<?xml version=\"1.0\"?>\n<workbook><sheets><sheet name=\"Haltungen\"/></sheets></workbook>\n";
const std::string Sheet =
    "<?xml version=\"1.0\"?>\n<worksheet><sheetData><row r=\"1\"/></sheetData></worksheet>\n";

// Packs the parts with python's zipfile, an independent writer of the format; `stored` leaves them
// uncompressed.
bool pack(const fs::path& file, const Parts& parts, bool stored = false) {
    const fs::path script = file.string() + ".py";
    std::ofstream out(script);
    out << "import zipfile, sys\n"
        << "z = zipfile.ZipFile(sys.argv[1], 'w', zipfile." << (stored ? "ZIP_STORED" : "ZIP_DEFLATED")
        << ")\n";
    for (const auto& [name, content] : parts) {
        out << "z.writestr('" << name << "', bytes([";
        for (const unsigned char c : content)
            out << static_cast<int>(c) << ",";
        out << "]))\n";
    }
    out << "z.close()\n";
    out.close();
    return runCommand("python3 '" + script.string() + "' '" + file.string() + "'").status == 0;
}

TEST(XlsxPackageCheck, AcceptsOnlyAPackageWhosePartsAreWhole) {
    if (!hasPosixShell() || runCommand("python3 -c 'import zipfile'").status != 0)
        GTEST_SKIP() << "python3 packs the test packages through a POSIX shell";
    const fs::path dir =
        fs::temp_directory_path() / ("telmora_package_" + std::to_string(currentProcessId()));
    fs::create_directories(dir);
    const std::string cut = Sheet.substr(0, Sheet.size() - 14); // without "</worksheet>\n"
    struct Case {
        const char* name;
        Parts parts;
        bool stored;
        bool complete;
    };
    const Case cases[] = {
        {"whole",
         {{"[Content_Types].xml", Types}, {"xl/workbook.xml", Book}, {"xl/worksheets/sheet1.xml", Sheet}},
         false,
         true},
        {"whole, stored", {{"[Content_Types].xml", Types}, {"xl/workbook.xml", Book}}, true, true},
        {"root without content",
         {{"[Content_Types].xml", Types},
          {"xl/workbook.xml", Book},
          {"xl/sharedStrings.xml", "<?xml version=\"1.0\"?>\n<sst count=\"0\"/>\n"}},
         false,
         true},
        {"sheet cut short",
         {{"[Content_Types].xml", Types}, {"xl/workbook.xml", Book}, {"xl/worksheets/sheet1.xml", cut}},
         false,
         false},
        {"sheet cut short, stored",
         {{"[Content_Types].xml", Types}, {"xl/workbook.xml", Book}, {"xl/worksheets/sheet1.xml", cut}},
         true,
         false},
        {"empty part",
         {{"[Content_Types].xml", Types}, {"xl/workbook.xml", Book}, {"xl/styles.xml", ""}},
         false,
         false},
        {"no workbook", {{"[Content_Types].xml", Types}, {"xl/worksheets/sheet1.xml", Sheet}}, false, false},
    };
    for (const Case& c : cases) {
        const fs::path file = dir / "mappe.xlsx";
        ASSERT_TRUE(pack(file, c.parts, c.stored)) << c.name;
        EXPECT_EQ(isCompleteXlsxPackage(file.string()), c.complete) << c.name;
    }

    // The file itself cut short, at its end and in its middle.
    const fs::path whole = dir / "ganz.xlsx";
    const fs::path file = dir / "mappe.xlsx";
    ASSERT_TRUE(pack(whole, cases[0].parts));
    const auto size = fs::file_size(whole);
    for (const auto length : {size - 1, size / 2, decltype(size){0}}) {
        fs::copy_file(whole, file, fs::copy_options::overwrite_existing);
        fs::resize_file(file, length);
        EXPECT_FALSE(isCompleteXlsxPackage(file.string())) << length << " of " << size << " bytes";
    }
    EXPECT_FALSE(isCompleteXlsxPackage((dir / "fehlt.xlsx").string()));
    fs::remove_all(dir);
}

} // namespace
