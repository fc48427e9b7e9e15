// libFuzzer target: any bytes as an ISYBAU file, loaded, checked, listed and every section parsed, the way
// the program loads a file (fields converted as they are taken) and the way a converted text is read.
#include "check/isybaucheck.h"
#include "record/haltungparser.h"
#include "record/isybautext.h"
#include "record/listing.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    const std::shared_ptr<const IsybauFile> file = IsybauFile::fromBytes(bytes);
    PrepareResult loaded;
    const Listing listing = buildListing(file->text(), file->bytes(), loaded);
    const HaltungParser parser(file);

    auto text = std::make_shared<std::string>(bytes);
    normaliseLineEnds(*text);
    const PrepareResult prepared = PrepareIsybauText(*text);
    // The check reads the file's own bytes as the converted text: the same findings, the same messages.
    const bool lineEndsConverted = IsybauLineEndsNeedConversion(bytes);
    const std::vector<Finding> findings = checkIsybauText(*text, lineEndsConverted);
    const std::vector<Finding> fromBytes = checkIsybauText(file->text(), lineEndsConverted, file->bytes());
    if (findings.size() != fromBytes.size())
        std::abort();
    for (std::size_t i = 0; i < findings.size(); ++i)
        if (findings[i].line < 1 || findings[i].message.empty() || findings[i].line != fromBytes[i].line ||
            findings[i].rule != fromBytes[i].rule || findings[i].message != fromBytes[i].message)
            std::abort();
    const Listing converted = buildListing(*text);
    const HaltungParser convertedParser(text);
    if (loaded.haltungCount != prepared.haltungCount || loaded.accepted != prepared.accepted ||
        listing.size() != converted.size())
        std::abort();

    HaltungRecord indexed, fromConverted, scanned;
    for (std::size_t i = 0; i < listing.size(); ++i) {
        if (listing.row(i) != converted.row(i))
            std::abort();
        const ParseRequest request = ParseRequest::forRow(listing.row(i), static_cast<long long>(i) + 1);
        const int found = parser.ParseHaltung(request, indexed);
        if (convertedParser.ParseHaltung(request, fromConverted) != found || !(indexed == fromConverted))
            std::abort();
        // The plain scan reads from the start for every section: compare on small inputs only.
        if (size < 20000) {
            const int foundByScan = parseHaltungByScan(*text, request, scanned);
            if (found != foundByScan || !(indexed == scanned))
                std::abort();
        }
    }
    return 0;
}
