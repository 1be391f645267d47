#ifndef _Base_ShortPolygons_HeaderFile
#define _Base_ShortPolygons_HeaderFile

#include <Base_Macro.hxx>

#include <cstddef>
#include <string>

namespace velto {
namespace internal {

//! The polygons of fewer than three corners a mesh reader leaves out, and
//! the one message that tells them. A polygon of two corners is a loose
//! edge (Blender writes them so), of nothing to mesh. One of a single point
//! (one corner, or two on one point) no exporter writes: it is what an end
//! mark in the wrong place leaves of a polygon, a damaged list whose faces
//! there are lost.
class VELTO_EXPORT Base_ShortPolygons
{
public:
    //! Counts a polygon of theSize corners when it has fewer than three
    //! (and none when it has none), theFirst and theLast the points of its
    //! first and last corner.
    void Add (size_t theSize, int theFirst, int theLast);

    //! Whether any polygon was counted.
    bool IsAny() const { return myNbShort > 0; }

    //! Whether a polygon of a single point shows the list damaged: the
    //! message is then an ERROR, faces are lost; otherwise a WARNING.
    bool IsDamage() const { return myNbPoints > 0; }

    //! "N polygon(s) of fewer than 3 corners left out", then what a polygon
    //! of a single point shows; empty when none was counted.
    std::string Text() const;

private:
    size_t myNbShort  = 0;
    size_t myNbPoints = 0;
};

} // namespace internal
} // namespace velto

#endif
