#ifndef _FBXModelWG_LineSetConverter_HeaderFile
#define _FBXModelWG_LineSetConverter_HeaderFile

#include <ModelData_PolyLineSet.hxx>

namespace velto {
namespace internal {

class FBXBase_Line;
class FBXBase_Model;

//! A polyline set as an FBX line: the points of all polylines in order as
//! control points (in written units), each polyline one segment of the
//! point index list, its last point marked as the segment's end.
class VELTO_EXPORT FBXModelWG_LineSetConverter
{
public:
    //! Null for a set without a polyline of two points.
    static FBXBase_Line* Convert (const ModelData_PolyLineSet& theSet, double theCoefficient, FBXBase_Model& theScene);
};

} // namespace internal
} // namespace velto

#endif
