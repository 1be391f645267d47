/*
 * Runs through a representation's shapes, has the sets not yet in the cache made into meshes or
 * lines of the scene, and files the results in the cache. The scene's nodes later find their
 * geometry there, so this has to run before they are built.
 */
#include <FBXModelWG_PolyRepresentationConverter.hxx>

#include <FBXBase_Line.hxx>
#include <FBXBase_Mesh.hxx>
#include <FBXModelWG_ITSConverter.hxx>
#include <FBXModelWG_LineSetConverter.hxx>
#include <FBXModelWG_PolyConversionCache.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_PolyLineSet.hxx>
#include <ModelData_PolyShapeList.hxx>

namespace velto {
namespace internal {

void FBXModelWG_PolyRepresentationConverter::Convert (const ModelData_PolyRepresentation& theRepresentation,
                                                      FBXModelWG_PolyConversionCache&     theCache,
                                                      double                              theCoefficient,
                                                      FBXBase_Model&                      theScene,
                                                      const char*                         theFormat)
{
    if (theRepresentation.IsNull()) {
        return;
    }
    const ModelData_PolyShapeList& aShapes = theRepresentation.Get();
    for (size_t i = 0; i < aShapes.Size(); ++i) {
        const ModelData_PolyVertexSet& aShape = aShapes.Element (i);
        // A set shared by two representations comes by twice; the second time the cache already
        // holds it and no second mesh is made.
        if (aShape.IsNull() || theCache.Find (aShape)) {
            continue;
        }
        FBXBase_NodeAttribute* anAttribute = nullptr;
        // The casts rest on these exact type checks.
        if (aShape.TypeId() == ModelData_IndexedTriangleSet::GetTypeId()) {
            anAttribute = FBXModelWG_ITSConverter::Convert (static_cast<const ModelData_IndexedTriangleSet&> (aShape), theCoefficient, theScene,
                                                            theFormat);
        } else if (aShape.TypeId() == ModelData_PolyLineSet::GetTypeId()) {
            anAttribute = FBXModelWG_LineSetConverter::Convert (static_cast<const ModelData_PolyLineSet&> (aShape), theCoefficient, theScene);
        }
        // For another type the attribute is still null; Add refuses it, so Find goes on answering
        // null for that set.
        theCache.Add (aShape, anAttribute);
    }
}

} // namespace internal
} // namespace velto
