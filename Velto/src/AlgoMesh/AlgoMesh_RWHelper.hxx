#ifndef _AlgoMesh_RWHelper_HeaderFile
#define _AlgoMesh_RWHelper_HeaderFile

#include <AlgoMesh_QuadTree.hxx>

#include <iosfwd>

namespace velto {
namespace internal {

//! Text formatting and parsing of the quad tree dump: collections, points
//! and cells. A newline precedes the 1st, 33rd, 65th ... element of a
//! collection. Parsing never reserves by a count read from the stream, and a
//! count larger than the bytes left in a seekable stream is refused at once.
class VELTO_EXPORT AlgoMesh_RWHelper
{
public:
    //! Newline before every element whose position is a multiple of 32.
    static void LineBreak (std::ostream& theStream, size_t thePosition);

    //! The entry count, the entries (value, index) and the closing newline.
    static void FormatCollection (std::ostream& theStream, const AlgoMesh_QuadTree::IsoIndexMap& theMap);
    //! The entry count and the entries (u index, v index, point), then a newline.
    static void FormatCollection (std::ostream& theStream, const AlgoMesh_QuadTree::PointIndexMap& theMap);
    //! Four unsigned numbers, each followed by a space, then a newline.
    static void FormatArray (std::ostream& theStream, const std::array<AlgoMesh_QuadTree::Index, 4>& theArray);

    //! False when the count is 0, does not fit the stream, or a read fails.
    static bool ParseCollection (std::istream& theStream, AlgoMesh_QuadTree::PointList& thePoints);
    static bool ParseCollection (std::istream& theStream, AlgoMesh_QuadTree::CellList& theCells);
    static bool ParseCollection (std::istream&                                                             theStream,
                                 std::vector<std::pair<double, AlgoMesh_QuadTree::IsoIndex>>&              theEntries);
    static bool ParseCollection (std::istream&                                                             theStream,
                                 std::vector<std::pair<AlgoMesh_QuadTree::IsoPair, AlgoMesh_QuadTree::Index>>& theEntries);
    //! Inserts the entries read unless their value is a key already.
    static bool ParseMap (std::istream& theStream, AlgoMesh_QuadTree::IsoIndexMap& theMap);

    //! False when theCount elements of at least theMinBytes each cannot be in
    //! what is left of the stream (a stream that cannot tell passes).
    static bool CountFits (std::istream& theStream, uint64_t theCount, size_t theMinBytes);
};

std::ostream& operator<< (std::ostream& theStream, const AlgoMesh_QuadTree::Cell& theCell);
std::ostream& operator<< (std::ostream& theStream, const AlgoMesh_QuadTree::Point& thePoint);
std::istream& operator>> (std::istream& theStream, AlgoMesh_QuadTree::Cell& theCell);
std::istream& operator>> (std::istream& theStream, AlgoMesh_QuadTree::Point& thePoint);

} // namespace internal
} // namespace velto

#endif
