#ifndef _FBXModelWG_ITSConverter_HeaderFile
#define _FBXModelWG_ITSConverter_HeaderFile

#include <ModelData_IndexedTriangleSet.hxx>

namespace velto {
namespace internal {

class FBXBase_Mesh;
class FBXBase_Model;

//! A triangle set as an FBX mesh: control points in written units (divided
//! by the coefficient), one polygon per triangle, and the layer elements
//! that give back what the set holds:
//! - normals per corner: by control point when they are indexed like the
//!   coordinates and there is one per point, else by polygon corner through
//!   an index array; per face: by polygon;
//! - colours: one Phong material per distinct colour (its diffuse colour,
//!   its transparency factor 1 - alpha), the colour of each triangle's first
//!   corner chosen by polygon through an index array (the materials go onto
//!   the nodes that carry the mesh, in the order of the element's direct
//!   array);
//! - texture coordinates, a diffuse UV set with an empty name: by control
//!   point or by polygon corner, as the normals.
//! A set without colours gets no material element: the material of the
//! node is the mesh's.
class VELTO_EXPORT FBXModelWG_ITSConverter
{
public:
    //! Null (with a WARNING under theFormat, the format the scene is built
    //! for) for a set without triangles or whose indices leave its arrays.
    static FBXBase_Mesh* Convert (const ModelData_IndexedTriangleSet& theSet, double theCoefficient, FBXBase_Model& theScene,
                                  const char* theFormat);
};

} // namespace internal
} // namespace velto

#endif
