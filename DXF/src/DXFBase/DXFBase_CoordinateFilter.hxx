#ifndef _DXFBase_CoordinateFilter_HeaderFile
#define _DXFBase_CoordinateFilter_HeaderFile

#include <Base_Macro.hxx>

#include <cstddef>
#include <string>

namespace velto {
namespace internal {

//! Finds the faces and lines of a drawing with a corner the importer cannot
//! hold as a number: NaN or an infinity, or a value beyond the single
//! precision in which the importer holds corners (beyond a double for the
//! LWPOLYLINE points read in double precision), or one beyond any model's
//! size (Base_ModelSize) in the drawing's unit. One such corner makes the
//! importer's whole mesh of the layer not finite, or of no size a mesher or
//! writer can place, so that every face of the layer would be lost; without
//! the entity only the entity is.
class VELTO_EXPORT DXFBase_CoordinateFilter
{
public:
    //! True when entities are left out: theText is then the drawing without
    //! them, theCount their number and theFirst names the first (type,
    //! handle, line, group code and value). False, with theText untouched,
    //! when every corner can be held. Looks at the 3DFACE, LINE, 3DLINE,
    //! POLYLINE (its vertices: a polyline is left out whole, as its faces
    //! index them) and LWPOLYLINE entities of the ENTITIES and BLOCKS
    //! sections, group codes 10 to 13, 20 to 23 and 30 to 33.
    //! theMillimetres: millimetres per unit of the drawing.
    static bool Filter (const char* theData, size_t theSize, double theMillimetres, std::string& theText, size_t& theCount,
                        std::string& theFirst);
};

} // namespace internal
} // namespace velto

#endif
