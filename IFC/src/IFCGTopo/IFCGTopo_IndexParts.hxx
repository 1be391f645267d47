#ifndef _IFCGTopo_IndexParts_HeaderFile
#define _IFCGTopo_IndexParts_HeaderFile

#include <Base_Macro.hxx>

#include <cstddef>
#include <vector>

namespace velto {
namespace internal {

//! The indices 0 to n - 1 (of faces, of pieces) joined into parts, each
//! part named by one of its indices, its root: the faces of a body joined
//! through the edges they share, into the shells or solids they make.
class VELTO_EXPORT IFCGTopo_IndexParts
{
public:
    //! theSize indices, each a part of its own.
    explicit IFCGTopo_IndexParts (size_t theSize);

    //! The root of theIndex's part.
    size_t Root (size_t theIndex);

    //! The parts of theIndex and theOther joined, the root of theOther's
    //! the root of both; false where they were one part already.
    bool Join (size_t theIndex, size_t theOther);

private:
    std::vector<size_t> myParents;
};

} // namespace internal
} // namespace velto

#endif
