/*
 * Defines the fixed code catalogue CodeTable and looks rows up by code. Each row holds a group
 * (SCH observations, PRO profiles, MAT materials), a kind, a class, a code, a text and up to two
 * units. A lazily built PreparedCatalogue holds each row's text and units padded to fixed widths,
 * and buckets the observation rows by the first character of their code. The padded accessors and
 * lookupObservationCode read it through prepared(), while the material and profile lookups scan
 * CodeTable directly. Padded values are indexed by a row's position in CodeTable, so they work
 * only on rows of that array.
 */
#include "record/codetable.h"

#include <vector>

// Texts are Windows-1252, written as octal escapes. The typos of the catalogue are its own and stay.
const std::array<CodeTableRow, CodeTableSize> CodeTable = {{
    {"SCH", "z", "1", "UC", "Undichte Rohrverbindung", "", ""},
    {"SCH", "z", "1", "UW", "Undichte Rohrwandung", "", ""},
    {"SCH", "z", "1", "UA", "Undichte Schacht-/Bauwerksanbindung", "", ""},
    {"SCH", "z", "2", "H-", "Hindernis, allgemein", "%", "%"},
    {"SCH", "z", "2", "HDS", "Sedimentation, Sand", "%", "%"},
    {"SCH", "z", "2", "HDG", "Sedimentation, Ger\366ll", "%", "%"},
    {"SCH", "z", "2", "HF", "Verfestigte Ablagerungen", "%", "%"},
    {"SCH", "z", "2", "HG", "Einragende Dichtung", "cm", "%"},
    {"SCH", "z", "2", "HI", "Inkrustation", "%", "%"},
    {"SCH", "z", "2", "HE", "Einragendes Hindernis", "cm", "%"},
    {"SCH", "z", "2", "HK", "Einragende Klinker", "cm", "%"},
    {"SCH", "z", "2", "HS", "Einragende Scherbe", "cm", "%"},
    {"SCH", "z", "2", "HP", "Wurzeleinwuchs", "%", "%"},
    {"SCH", "z", "2", "HZ", "Kreuzende Fremdleitung/Kabel", "cm", "%"},
    {"SCH", "z", "3", "LV", "Vertikaler Versatz", "cm", "%"},
    {"SCH", "z", "3", "LH", "Horizontaler Versatz", "cm", "%"},
    {"SCH", "z", "3", "LB", "Ausbiegung", "cm", "%"},
    {"SCH", "z", "3", "LL", "Axialverschiebung", "cm", "%"},
    {"SCH", "z", "4", "V-", "Mech.Verschlei\337, allgemein", "", "%"},
    {"SCH", "z", "4", "VC", "Mech.Verschlei\337 an der Rohrverbindung", "", "%"},
    {"SCH", "z", "5", "C-", "Innenkorrosion", "", "%"},
    {"SCH", "z", "5", "CC", "Innenkorrosion an der Rohrverbindung", "", "%"},
    {"SCH", "z", "5", "CM", "Korrosion des Fugenm\366rtels", "", "%"},
    {"SCH", "z", "5", "CO", "Au\337enkorrosion", "", "%"},
    {"SCH", "z", "6", "D-", "Deformation biegeweicher Rohre", "mm", "%"},
    {"SCH", "z", "6", "DR", "Deformation infolge von Ri\337bildung", "mm", "%"},
    {"SCH", "z", "7", "RC", "Ri\337 im Verbindungsbereich", "cm", "mm"},
    {"SCH", "z", "7", "RL", "L\344ngsri\337", "cm", "mm"},
    {"SCH", "z", "7", "RQ", "Querri\337", "cm", "mm"},
    {"SCH", "z", "7", "RX", "Risse, von einem Punkt ausgehend", "", "mm"},
    {"SCH", "z", "7", "RS", "Scherbenbildung", "", "mm"},
    {"SCH", "z", "8", "BA", "Fehl.Rohrst\374ck am Schacht/Bauwerksanschl.", "", "cm2"},
    {"SCH", "z", "8", "BC", "Fehl.Rohrst\374ck im Verbindungsbereich", "", "cm2"},
    {"SCH", "z", "8", "BS", "Fehlende Scherbe (Steinzeug)", "", "cm2"},
    {"SCH", "z", "8", "BW", "Loch (alle Materialien)", "", "cm2"},
    {"SCH", "z", "8", "BK", "Fehlende Klinker", "", "cm2"},
    {"SCH", "z", "8", "BR", "Rohrbruch ohne Deformation", "", "cm2"},
    {"SCH", "z", "8", "BT", "Einsturz", "", "cm2"},
    {"SCH", "z", "9", "A-", "Abzweig", "", ""},
    {"SCH", "z", "9", "AN", "Abzweig nicht fachgerecht eingebaut", "", ""},
    {"SCH", "z", "9", "A-D", "Abzweig verstopft", "", "%"},
    {"SCH", "z", "9", "AU", "Abzweig verschlossen", "", ""},
    {"SCH", "z", "9", "AR", "Risse im Abzweig", "cm", "mm"},
    {"SCH", "z", "9", "AP", "Wurzeleinwuchs durch den Abzweig", "", "%"},
    {"SCH", "z", "a10", "S-", "Stutzen", "", ""},
    {"SCH", "z", "a10", "SE", "Stutzen, einragend", "cm", "%"},
    {"SCH", "z", "a10", "SN", "Stutzen nicht fachgerecht eingebaut", "", ""},
    {"SCH", "z", "a10", "SO", "Stutzen au\337en vorsitzend", "", "%"},
    {"SCH", "z", "a10", "S-D", "Stutzen verstopft", "", "%"},
    {"SCH", "z", "a10", "SU", "Stutzen verschlossen", "", ""},
    {"SCH", "z", "a10", "SR", "Risse im Stutzen (Stutzenbereich)", "cm", "mm"},
    {"SCH", "z", "a10", "SP-", "Wurzeleinwuchs durch den Stutzen", "", "%"},
    {"SCH", "z", "a10", "SPB", "Wurzeleinwuchs durch den Stutzen", "", "%"},
    {"SCH", "z", "a10", "SPE", "Wurzeleinwuchs durch den Stutzen", "", "%"},
    {"SCH", "z", "a10", "SPF", "Wurzeleinwuchs durch den Stutzen", "", "%"},
    {"SCH", "z", "a10", "SPM", "Wurzeleinwuchs durch den Stutzen", "", "%"},
    {"SCH", "z", "b11", "W--S", "Wasserr\374ckstau, Stauh\366he", "cm", ""},
    {"SCH", "z", "b11", "W--F", "Fremdwasserzulauf", "", ""},
    {"SCH", "z", "b11", "W--G", "Grundwasserinfiitration", "", ""},
    {"SCH", "z", "b11", "WN", "Reparaturstelte, nicht fachger.ausgef.", "", ""},
    {"SCH", "z", "c12", "F-", "Fehlanschl\374sse", "", ""},
    {"SCH", "s", "", "HA", "Haltungsanfang", "", ""},
    {"SCH", "s", "", "EH", "Haltungsende", "", ""},
    {"SCH", "s", "", "HL", "Haltungsl\344nge", "m", ""},
    {"SCH", "s", "", "PA", "Rohranfang", "", ""},
    {"SCH", "s", "", "PE", "Rohrende", "", ""},
    {"SCH", "s", "", "GE", "Gegenseite erreicht", "", ""},
    {"SCH", "s", "", "GEN", "Gegenseite nicht erreicht", "", ""},
    {"SCH", "s", "", "IG", "Inspektion erfolgt von der Gegenseite", "", ""},
    {"SCH", "s", "", "IGN", "Inspektion von der Gegenseite n. m\366glich", "", ""},
    {"SCH", "s", "", "IAB", "Abbruch der Inspektion", "", ""},
    {"SCH", "s", "", "IR", "Inspektion erst n. Kanalreinigung m\366glich", "", ""},
    {"SCH", "s", "", "IS", "Inspektion erfolgt zu einem sp\344t.Zeitpunkt", "", ""},
    {"SCH", "s", "", "IA", "AG verzichtet a.weit.Untersuchung", "", ""},
    {"SCH", "s", "", "SV", "Verdeckter Schacht", "", ""},
    {"SCH", "s", "", "SB", "Schacht durch Fahrzeug/Gegenstand blockiert", "", ""},
    {"SCH", "s", "", "SP", "Schacht nicht im Plan eingetragen", "", ""},
    {"SCH", "s", "", "SZ", "Zwischenschacht", "", ""},
    {"SCH", "s", "", "SNA", "Schacht nicht anfahrbar", "", ""},
    {"SCH", "s", "", "TVR", "Kamera rutscht", "", ""},
    {"SCH", "s", "", "TVN", "Kamera nicht einsetzbar", "", ""},
    {"SCH", "s", "", "TVS", "Kamera kann nicht weiter (Stop)", "", ""},
    {"SCH", "s", "", "TVUW", "Kamera unter Wasser, keine Sicht", "", ""},
    {"SCH", "s", "", "TVSD", "Schlechte Bildqualit\344t,Dampfbildung", "", ""},
    {"SCH", "s", "", "WA", "Wie Aufnahme Nr. nnn", "", ""},
    {"SCH", "s", "", "QVG", "geometrische Querschnittsver\344nd", "", ""},
    {"SCH", "s", "", "QVN", "Nennweitenver\344nderung", "", ""},
    {"SCH", "s", "", "WV", "Werkstoffver\344nderung", "", ""},
    {"SCH", "s", "", "EMN", "genaue Einmessung nicht m\366glich", "", ""},
    {"SCH", "s", "", "GST", "gew\374nschte Station erreicht", "", ""},
    {"SCH", "s", "", "FSB", "festgestellter Schaden behoben", "", ""},
    {"SCH", "s", "", "FOTO", "Einzelaufnahme angefertigt", "", ""},
    {"SCH", "s", "", "OK", "Keine M\344ngel", "", ""},
    {"SCH", "s", "", "PL", "Baul\344nge der Rohre", "", ""},
    {"SCH", "s", "", "II", "\334bern. freier Texte in DB", "", ""},
    {"SCH", "s", "", "K", "Kr\374mmer, Bogen", "", ""},
    {"PRO", "", "", "0", "Kreisprofil", "", ""},
    {"PRO", "", "", "1", "Eiprofil (H/B = 3/2)", "", ""},
    {"PRO", "", "", "2", "Maulprofil (H/B = 1,66/2)", "", ""},
    {"PRO", "", "", "3", "Rechteckprofil geschl.", "", ""},
    {"PRO", "", "", "4", "doppelwandiges Profil", "", ""},
    {"MAT", "", "", "AZ", "Asbestzement", "", ""},
    {"MAT", "", "", "B", "Beton", "", ""},
    {"MAT", "", "", "CNS", "Edelstahl", "", ""},
    {"MAT", "", "", "FZ", "Faserzement", "", ""},
    {"MAT", "", "", "GFK", "Glasfaserverst.Kunststoff", "", ""},
    {"MAT", "", "", "GG", "Graugu\337", "", ""},
    {"MAT", "", "", "GGG", "duktiler Gu\337", "", ""},
    {"MAT", "", "", "ST", "Stahl", "", ""},
    {"MAT", "", "", "MA", "Mauerwerk", "", ""},
    {"MAT", "", "", "OB", "Ortbeton", "", ""},
    {"MAT", "", "", "P", "Porosit", "", ""},
    {"MAT", "", "", "PC", "Polymerbeton", "", ""},
    {"MAT", "", "", "PCC", "Polymermodifiz.Zementbeton", "", ""},
    {"MAT", "", "", "PEHD", "Polyethylen hohe Dichte", "", ""},
    {"MAT", "", "", "PH", "Polyesterharz", "", ""},
    {"MAT", "", "", "PHB", "Polyesterharzbeton", "", ""},
    {"MAT", "", "", "PP", "Polypropylen", "", ""},
    {"MAT", "", "", "PVC", "Polyvinylchlorid", "", ""},
    {"MAT", "", "", "PVCU", "Polyvinylchlorid hart", "", ""},
    {"MAT", "", "", "SPB", "Spannbeton", "", ""},
    {"MAT", "", "", "SB", "Stahlbeton", "", ""},
    {"MAT", "", "", "STZ", "Steinzeug", "", ""},
    {"MAT", "", "", "MIX", "Unterschiedl.Werkstoffe", "", ""},
}};

namespace {

// Cuts to width, then pads with spaces to exactly width characters: padded("m", 3) becomes "m  "
// and padded("ABCD", 3) becomes "ABC".
std::string padded(std::string_view s, std::size_t width) {
    std::string out(s.substr(0, width));
    out.resize(width, ' ');
    return out;
}

// Only a to z change. Bytes outside ASCII, such as Windows-1252 letters, pass unchanged, and no
// locale is involved.
char upperAscii(char c) noexcept { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

} // namespace

// Lays the row out in fixed columns, 70 characters in all: group 3, space, kind 1, space, then
// class 4 and code 8 with no space between them, text 45, space, and the two units at 3 each.
std::string CodeTableRow::line() const {
    std::string l = padded(group, 3) + " " + padded(kind, 1) + " " + padded(klass, 4) + padded(code, 8) +
                    padded(text, 45) + " " + padded(unit1, 3) + padded(unit2, 3);
    return l;
}

namespace {

// Padded texts and units, and the observation rows by the first character of their code, made once.
struct PreparedCatalogue {
    // Indexed like CodeTable: entry i is row i's field already padded, so the accessors hand out
    // views into strings that last as long as the program.
    std::array<std::string, CodeTableSize> text;
    std::array<std::string, CodeTableSize> unit1;
    std::array<std::string, CodeTableSize> unit2;
    // One bucket per byte value, holding the SCH rows that have a non-empty code, in table order.
    // That order decides ties in lookupObservationCode.
    std::array<std::vector<const CodeTableRow*>, 256> observationsByFirst;

    PreparedCatalogue() {
        for (std::size_t i = 0; i < CodeTableSize; ++i) {
            const CodeTableRow& row = CodeTable[i];
            text[i] = padded(row.text, 45);
            unit1[i] = padded(row.unit1, 3);
            unit2[i] = padded(row.unit2, 3);
            // The first character is cast to unsigned char, so a byte above 127 picks a bucket
            // from 128 to 255 instead of a negative index.
            if (row.group == "SCH" && !row.code.empty())
                observationsByFirst[static_cast<unsigned char>(row.code[0])].push_back(&row);
        }
    }
};

// Built on the first call. C++ initialises a function-local static exactly once, even when threads
// call at the same time.
const PreparedCatalogue& prepared() {
    static const PreparedCatalogue catalogue;
    return catalogue;
}

// Meaningful only for a pointer into CodeTable, where row - data() is its index from 0 to
// CodeTableSize - 1.
std::size_t indexOf(const CodeTableRow* row) { return static_cast<std::size_t>(row - CodeTable.data()); }

} // namespace

// All three must be called on an element of CodeTable itself, not a copy, since the index comes
// from the row's address.
std::string_view CodeTableRow::paddedText() const noexcept { return prepared().text[indexOf(this)]; }
std::string_view CodeTableRow::paddedUnit1() const noexcept { return prepared().unit1[indexOf(this)]; }
std::string_view CodeTableRow::paddedUnit2() const noexcept { return prepared().unit2[indexOf(this)]; }

// Matches by prefix and case-sensitively. A row counts when its code, cut to four characters,
// starts the field, so "GEN 3" still finds GEN while "ge" finds nothing.
const CodeTableRow* lookupObservationCode(std::string_view kuerzel) noexcept {
    if (kuerzel.empty())
        return nullptr;
    // Of the rows whose code begins the field, the longest code is the field's own: GEN is "Gegenseite nicht
    // erreicht", although the shorter GE stands earlier in the catalogue.
    const CodeTableRow* best = nullptr;
    // Only rows sharing the field's first character are tried, in table order.
    for (const CodeTableRow* row : prepared().observationsByFirst[static_cast<unsigned char>(kuerzel[0])]) {
        const std::string_view code = row->code.substr(0, 4);
        // A code longer than the field cannot match, and a code no longer than the best so far
        // cannot win, so among equal lengths the earlier row stays. For the field "SP", the rows
        // SP- and SPB are skipped as too long, and the later row SP is taken.
        if (kuerzel.size() < code.size() || (best && code.size() <= best->code.size()))
            continue;
        std::size_t same = 1; // the first characters are equal by the table
        while (same < code.size() && kuerzel[same] == code[same])
            ++same;
        // Trace for "GEN": GE matches first and becomes best, then GEN is longer and matches, so
        // it replaces GE. GST is no longer than GEN and is skipped.
        if (same == code.size())
            best = row;
    }
    // Null when no code is a prefix of the field, including a field shorter than every candidate
    // code.
    return best;
}

// Compares four-character fields, so the match is exact after padding. "pvc" becomes "PVC " and
// finds PVC, while "P" finds only P. Characters after the fourth are ignored, so "PVCUX" finds
// PVCU.
const CodeTableRow* lookupMaterial(std::string_view materialCode) noexcept {
    char field[4] = {' ', ' ', ' ', ' '};
    // Both sides are upper-cased, so case never matters, and trailing spaces in the input match
    // the padding.
    for (std::size_t i = 0; i < 4 && i < materialCode.size(); ++i)
        field[i] = upperAscii(materialCode[i]);
    // A linear scan of the whole table: the first matching MAT row in table order is returned, and
    // null when none matches.
    for (const CodeTableRow& row : CodeTable) {
        if (row.group != "MAT")
            continue;
        bool same = true;
        for (std::size_t i = 0; i < 4 && same; ++i)
            same = upperAscii(i < row.code.size() ? row.code[i] : ' ') == field[i];
        if (same)
            return &row;
    }
    return nullptr;
}

// Only the first character is compared, so "12" finds the profile coded 1 and the rest of the
// field is ignored. An empty field finds nothing.
const CodeTableRow* lookupProfile(std::string_view profileCode) noexcept {
    if (profileCode.empty())
        return nullptr;
    for (const CodeTableRow& row : CodeTable)
        if (row.group == "PRO" && !row.code.empty() && row.code[0] == profileCode[0])
            return &row;
    return nullptr;
}
