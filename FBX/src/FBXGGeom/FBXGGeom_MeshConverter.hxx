#ifndef _FBXGGeom_MeshConverter_HeaderFile
#define _FBXGGeom_MeshConverter_HeaderFile

#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_XYZ.hxx>

#include <string>
#include <vector>

namespace velto {
namespace internal {

class FBXBase_LayerElement;
class FBXBase_Mesh;

//! An FBX mesh as a triangle set: control points scaled by the accumulated
//! scale and the length factor, polygons split into fans, and layer
//! element 0 of normals (not scaled), materials (per-polygon colours, when
//! the element lists two materials or more) and texture coordinates.
//!
//! The model takes only clean lists: polygons of fewer than three corners
//! are left out of every list, and an element that does not give one valid
//! value per polygon corner is not added (one WARNING per mesh names the
//! elements left out and why).
class VELTO_EXPORT FBXGGeom_MeshConverter
{
public:
    //! Null when the mesh has no control point or no polygon of three corners.
    static ModelData_IndexedTriangleSet Convert (const FBXBase_Mesh&  theMesh,
                                                 const ModelData_XYZ& theScale,
                                                 double               theFactor);

    //! One index into the element's values per corner of the mesh (all
    //! polygons, corners in order), for values 0 .. theValueCount - 1.
    //! False, with the reason, when the element's mapping and arrays do not
    //! give that (mapped by edge, an index array too short for its places,
    //! an index outside the values); true with an empty list for an element
    //! that maps nothing (eNone).
    static bool CornerIndices (const FBXBase_LayerElement& theElement,
                               const FBXBase_Mesh&         theMesh,
                               size_t                      theValueCount,
                               std::vector<int>&           theIndices,
                               std::string&                theReason);
};

} // namespace internal
} // namespace velto

#endif
