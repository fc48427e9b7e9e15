#include "record/haltungparser.h"
#include "record/isybaubuilder.h"
#include "record/isybautext.h"
#include "record/listing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace {

// The file as loaded (fields converted as they are taken, line ends converted only where needed) against
// the whole text converted first: the same count, acceptance, rows and records.
void expectSameAsConverted(const std::string& bytes, const std::shared_ptr<const IsybauFile>& file,
                           const std::string& trace) {
    SCOPED_TRACE(trace);
    PrepareResult loaded;
    const Listing listing = buildListing(file->text(), file->bytes(), loaded);

    auto text = std::make_shared<std::string>(bytes);
    normaliseLineEnds(*text);
    const PrepareResult prepared = PrepareIsybauText(*text);
    const Listing converted = buildListing(*text);
    ASSERT_EQ(loaded.haltungCount, prepared.haltungCount);
    ASSERT_EQ(loaded.accepted, prepared.accepted);
    ASSERT_EQ(listing.size(), converted.size());
    ASSERT_EQ(listing.lastUntDatum(), converted.lastUntDatum());

    const HaltungParser parser(file);
    const HaltungParser convertedParser(text);
    HaltungRecord a, b;
    for (std::size_t i = 0; i < listing.size() + 2; ++i) {
        const std::string_view row = i < listing.size() ? listing.row(i) : "";
        if (i < listing.size()) {
            ASSERT_EQ(row, converted.row(i)) << "row " << i;
        }
        for (long long number : {static_cast<long long>(i) + 1, 0LL}) {
            const ParseRequest request = ParseRequest::forRow(row, number);
            ASSERT_EQ(parser.ParseHaltung(request, a), convertedParser.ParseHaltung(request, b)) << "section " << i;
            ASSERT_TRUE(a == b) << "section " << i;
        }
    }
}

// Generated files, clean and broken, in the DOS code page with every kind of line end.
TEST(IsybauFile, LoadsAsTheConvertedTextOnGeneratedFiles) {
    std::mt19937 random(20261212);
    const char* records[] = {"HI 1", "HI 2", "HI 3", "HI 4", "HI 4", "HI 5", "H  ", "HI", "", "XI 3"};
    const char* lineEnds[] = {"\r\n", "\n", "\r"};
    static const char letters[] = "S1 2.AEHI\x81\x84\x8E\x94\x99\x9A\xE1\xF8\xB3\xC4\xDA\xFC\xDF\0";
    const std::string alphabet(letters, sizeof letters - 1);
    for (int file = 0; file < 120; ++file) {
        const bool broken = file % 2 == 1;
        std::string bytes = isybauHeader();
        const int lineCount = 10 + static_cast<int>(random() % 150);
        for (int i = 0; i < lineCount; ++i) {
            std::string line = records[random() % 10];
            const int extra = static_cast<int>(random() % (broken ? 95 : 76));
            for (int k = 0; k < extra; ++k)
                line += alphabet[random() % alphabet.size()];
            if (broken && random() % 7 == 0)
                line += random() % 2 ? "\n" : "\r"; // a stray line end byte
            // clean files keep one kind of line end, broken ones mix them
            bytes += line + lineEnds[broken ? random() % 3 : file / 2 % 3];
        }
        if (broken && random() % 2)
            bytes += "HI 2 without its line end";
        expectSameAsConverted(bytes, IsybauFile::fromBytes(bytes), "file " + std::to_string(file));
    }
}

TEST(IsybauFile, OpensAFileAsItsBytesAndConvertsOnlyLineEndsThatNeedIt) {
    const auto dir = std::filesystem::temp_directory_path() / "telmora_isybaufile_test";
    std::filesystem::create_directories(dir);
    const std::string crlf = isybauHeader() + hi2("B1", "M\x81hlenweg") + hi3({.a = "S\x8E", .e = "S2"}) +
                             hi4({.station = "1", .code = "II", .q1 = "a\nb"});
    std::string unix = crlf;
    for (std::size_t at = unix.find("\r\n"); at != std::string::npos; at = unix.find("\r\n", at))
        unix.erase(at, 1);
    for (const std::string& bytes : {crlf, unix, std::string()}) {
        const auto path = dir / "netz.h";
        std::ofstream(path, std::ios::binary) << bytes;
        auto file = std::make_shared<IsybauFile>();
        ASSERT_EQ(file->open(path).status, ReadStatus::Ok);
        std::string expected = bytes;
        normaliseLineEnds(expected);
        EXPECT_EQ(file->text(), expected);
        expectSameAsConverted(bytes, file, bytes.empty() ? "empty" : bytes == crlf ? "crlf" : "unix");
    }
    auto file = std::make_shared<IsybauFile>();
    EXPECT_EQ(file->open(dir / "fehlt.h").status, ReadStatus::Missing);
    EXPECT_EQ(file->open(dir).status, ReadStatus::NotAFile);
    std::filesystem::remove_all(dir);
}

} // namespace
