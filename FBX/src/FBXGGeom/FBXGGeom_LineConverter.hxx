#ifndef _FBXGGeom_LineConverter_HeaderFile
#define _FBXGGeom_LineConverter_HeaderFile

#include <ModelData_PolyLineSet.hxx>
#include <ModelData_XYZ.hxx>

namespace velto {
namespace internal {

class FBXBase_Line;

//! An FBX line as a polyline set: one polyline per segment of the line's
//! point index list (a segment ends at an index marked as an end point, the
//! last one at the end of the list), points scaled as mesh points. A line
//! without point indices is one polyline through its control points.
class VELTO_EXPORT FBXGGeom_LineConverter
{
public:
    //! Null when no segment has two points, or (with a WARNING) when an
    //! index names a missing control point.
    static ModelData_PolyLineSet Convert (const FBXBase_Line& theLine, const ModelData_XYZ& theScale, double theFactor);
};

} // namespace internal
} // namespace velto

#endif
