/*
 * Writes and reads the parts of a quad tree dump as numbers separated by white space. A collection
 * is its count followed by its records, and the parsers share one template that checks the count
 * before it calls a reader for each element. The stream operators define the field order of a cell
 * and of a point, so each writer and its reader have to change together. Line breaks are only
 * layout for the readers, since formatted extraction skips them.
 */
#include <AlgoMesh_RWHelper.hxx>

#include <istream>
#include <ostream>

namespace velto {
namespace internal {

void AlgoMesh_RWHelper::LineBreak (std::ostream& theStream, size_t thePosition)
{
    if (thePosition % 32 == 0) {
        theStream << '\n';
    }
}

void AlgoMesh_RWHelper::FormatCollection (std::ostream& theStream, const AlgoMesh_QuadTree::IsoIndexMap& theMap)
{
    theStream << theMap.size();
    size_t k = 0;
    for (const auto& anEntry : theMap) {
        // Position 0 also breaks the line, and this newline is what separates the count from the
        // first number. Without it a count of 3 and a value of 1.5 would run together as 31.5.
        LineBreak (theStream, k++);
        // The value is written with the precision the stream has at the time; with the default six
        // digits 0.123456789 becomes 0.123457.
        theStream << anEntry.first << ' ' << anEntry.second << "  ";
    }
    theStream << '\n';
}

void AlgoMesh_RWHelper::FormatCollection (std::ostream& theStream, const AlgoMesh_QuadTree::PointIndexMap& theMap)
{
    theStream << theMap.size();
    size_t k = 0;
    for (const auto& anEntry : theMap) {
        LineBreak (theStream, k++);
        theStream << anEntry.first.first << ' ' << anEntry.first.second << "  " << anEntry.second << "  ";
    }
    theStream << '\n';
}

void AlgoMesh_RWHelper::FormatArray (std::ostream& theStream, const std::array<AlgoMesh_QuadTree::Index, 4>& theArray)
{
    for (AlgoMesh_QuadTree::Index anIndex : theArray) {
        theStream << anIndex << ' ';
    }
    theStream << '\n';
}

bool AlgoMesh_RWHelper::CountFits (std::istream& theStream, uint64_t theCount, size_t theMinBytes)
{
    const std::istream::pos_type aHere = theStream.tellg();
    if (aHere == std::istream::pos_type (-1)) {
        // At the end of the stream tellg itself sets failbit. Only that bit is dropped, eofbit and
        // badbit stay, and the reads of the elements decide the outcome.
        theStream.clear (theStream.rdstate() & ~std::ios::failbit);
        return true;
    }
    theStream.seekg (0, std::ios::end);
    const std::istream::pos_type anEnd = theStream.tellg();
    theStream.seekg (aHere);
    if (anEnd == std::istream::pos_type (-1) || !theStream) {
        // The end could not be found, so the state is reset and the old position restored before
        // the count is let through.
        theStream.clear();
        theStream.seekg (aHere);
        return true;
    }
    const uint64_t aLeft = static_cast<uint64_t> (anEnd - aHere);
    // Dividing the bytes avoids the overflow that multiplying a huge count could cause. With 25
    // bytes left and 12 per element, 2 elements pass and 3 do not. theMinBytes must not be 0.
    return theCount <= aLeft / theMinBytes;
}

namespace {
// Reads the count of a collection and each element with theRead.
template <typename Read>
bool AlgoMesh_RWHelper_Parse (std::istream& theStream, size_t theMinBytes, Read theRead)
{
    uint64_t aCount = 0;
    // The order of the tests matters: the stream is measured only after a count other than 0 has
    // been read. The dump of an empty map, a lone 0, therefore gives false.
    if (!(theStream >> aCount) || aCount == 0 || !AlgoMesh_RWHelper::CountFits (theStream, aCount, theMinBytes)) {
        return false;
    }
    for (uint64_t i = 0; i < aCount; ++i) {
        // Elements stored before the failing one stay in the caller's container.
        if (!theRead()) {
            return false;
        }
    }
    return !theStream.fail();
}
} // namespace

bool AlgoMesh_RWHelper::ParseCollection (std::istream& theStream, AlgoMesh_QuadTree::PointList& thePoints)
{
    // A point record is six numbers, each followed by at least one blank.
    return AlgoMesh_RWHelper_Parse (theStream, 12, [&] {
        AlgoMesh_QuadTree::Point aPoint;
        if (!(theStream >> aPoint)) {
            return false;
        }
        thePoints.push_back (aPoint);
        return true;
    });
}

bool AlgoMesh_RWHelper::ParseCollection (std::istream& theStream, AlgoMesh_QuadTree::CellList& theCells)
{
    // A cell record is ten numbers, each at least one digit and one separator, hence 20 bytes.
    return AlgoMesh_RWHelper_Parse (theStream, 20, [&] {
        AlgoMesh_QuadTree::Cell aCell;
        if (!(theStream >> aCell)) {
            return false;
        }
        theCells.push_back (aCell);
        return true;
    });
}

bool AlgoMesh_RWHelper::ParseCollection (std::istream&                                                theStream,
                                         std::vector<std::pair<double, AlgoMesh_QuadTree::IsoIndex>>& theEntries)
{
    // Two numbers with their separators take at least 4 bytes.
    return AlgoMesh_RWHelper_Parse (theStream, 4, [&] {
        double                      aValue = 0.;
        AlgoMesh_QuadTree::IsoIndex anIndex = 0;
        if (!(theStream >> aValue >> anIndex)) {
            return false;
        }
        theEntries.emplace_back (aValue, anIndex);
        return true;
    });
}

bool AlgoMesh_RWHelper::ParseCollection (
    std::istream&                                                                  theStream,
    std::vector<std::pair<AlgoMesh_QuadTree::IsoPair, AlgoMesh_QuadTree::Index>>& theEntries)
{
    // Two iso indices and a point index with their separators take at least 6 bytes.
    return AlgoMesh_RWHelper_Parse (theStream, 6, [&] {
        AlgoMesh_QuadTree::IsoPair anIsos;
        AlgoMesh_QuadTree::Index   aPoint = 0;
        if (!(theStream >> anIsos.first >> anIsos.second >> aPoint)) {
            return false;
        }
        theEntries.emplace_back (anIsos, aPoint);
        return true;
    });
}

bool AlgoMesh_RWHelper::ParseMap (std::istream& theStream, AlgoMesh_QuadTree::IsoIndexMap& theMap)
{
    std::vector<std::pair<double, AlgoMesh_QuadTree::IsoIndex>> anEntries;
    const bool                                                   aResult = ParseCollection (theStream, anEntries);
    // This runs after a failed parse too, so theMap can hold the leading entries although the
    // result is false.
    for (const auto& anEntry : anEntries) {
        theMap.emplace (anEntry.first, anEntry.second);
    }
    return aResult;
}

std::ostream& operator<< (std::ostream& theStream, const AlgoMesh_QuadTree::Cell& theCell)
{
    AlgoMesh_RWHelper::FormatArray (theStream, theCell.corners);
    theStream << theCell.children[0] << ' ' << theCell.children[1] << " \n";
    // The casts write the enumerations as plain numbers, which the reader takes back through
    // uint16_t.
    theStream << theCell.Level() << ' ' << static_cast<int> (theCell.Split()) << ' '
              << static_cast<int> (theCell.Relation()) << ' ' << theCell.reserved << '\n';
    return theStream;
}

std::ostream& operator<< (std::ostream& theStream, const AlgoMesh_QuadTree::Point& thePoint)
{
    theStream << thePoint.isos.first << ' ' << thePoint.isos.second << " \n";
    for (AlgoMesh_QuadTree::Index aCell : thePoint.quadrants) {
        theStream << aCell << ' ';
    }
    theStream << '\n';
    return theStream;
}

std::istream& operator>> (std::istream& theStream, AlgoMesh_QuadTree::Cell& theCell)
{
    uint16_t aLevel = 0, aSplit = 0, aRelation = 0;
    theStream >> theCell.corners[0] >> theCell.corners[1] >> theCell.corners[2] >> theCell.corners[3]
        >> theCell.children[0] >> theCell.children[1] >> aLevel >> aSplit >> aRelation >> theCell.reserved;
    // The packed field is cleared, then filled through the setters. The masks keep a level within
    // 0..31 and the other two within 0..3: a level of 35 is stored as 3.
    theCell.bits = 0;
    theCell.SetLevel (aLevel & 0x1F);
    theCell.SetSplit (static_cast<AlgoMesh_QuadTree::SplitType> (aSplit & 0x3));
    theCell.SetRelation (static_cast<CellRelationType> (aRelation & 0x3));
    return theStream;
}

std::istream& operator>> (std::istream& theStream, AlgoMesh_QuadTree::Point& thePoint)
{
    theStream >> thePoint.isos.first >> thePoint.isos.second >> thePoint.quadrants[0] >> thePoint.quadrants[1]
        >> thePoint.quadrants[2] >> thePoint.quadrants[3];
    return theStream;
}

} // namespace internal
} // namespace velto
