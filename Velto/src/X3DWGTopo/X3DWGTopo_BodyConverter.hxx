#ifndef _X3DWGTopo_BodyConverter_HeaderFile
#define _X3DWGTopo_BodyConverter_HeaderFile

#include <ModelData_IndexedTriangleSet.hxx>
#include <VeltoHash.hxx>
#include <X3DWGTopo_FaceMeshProvider.hxx>

#include <TopoDS_Edge.hxx>

#include <unordered_map>

namespace velto {
class Base_ProgressStatus;
class ModelData_Body;
class ModelData_BRepRepresentation;
class ModelData_PolyLineSet;
class ModelAlgo_BRepMesherParameters;
class ModelData_PolyShapeList;

namespace internal {

//! Turns one meshed B-rep body into polygonal shapes: triangle sets for the
//! faces of solid and sheet bodies (one per face, or one per appearance),
//! polyline sets for the edges of wireframe bodies and a point set for the
//! vertices of acorn bodies, named and coloured from the representation.
class VELTO_EXPORT X3DWGTopo_BodyConverter
{
public:
    //! Face -> the triangle set made for it.
    typedef std::unordered_map<TopoDS_Face, ModelData_IndexedTriangleSet,
                               VeltoHash<TopoDS_Face>, VeltoEqual<TopoDS_Face>> FaceMeshMap;

    //! Appends the body's sets to theResult; a null body does nothing.
    static void Convert (const ModelData_Body& theBody,
                         const ModelData_BRepRepresentation& theRep,
                         const ModelAlgo_BRepMesherParameters& theParameters,
                         const X3DWGTopo_FaceMeshProvider& theProvider,
                         const Base_ProgressStatus& theStatus,
                         FaceMeshMap& theFaceMeshes,
                         ModelData_PolyShapeList& theResult);

    //! Appends the edge's stored discretisation (its 3D polygon, else its
    //! polygon on a triangulation) as one polyline; false when it has none.
    static bool ConvertToPolyline (const TopoDS_Edge& theEdge, ModelData_PolyLineSet& theSet);
};

} // namespace internal
} // namespace velto

#endif
