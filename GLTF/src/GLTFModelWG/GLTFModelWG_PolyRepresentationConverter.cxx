/*
 * Walks the shapes of one representation and sends each to the converter for its type. The
 * geometry map is both input and output: sets found there are skipped, and newly written ones are
 * entered under their shape, so one map passed for many parts gives a shared set one copy in the
 * buffer.
 */
#include <GLTFModelWG_PolyRepresentationConverter.hxx>

#include <GLTFModelWG_GeometryMap.hxx>
#include <GLTFModelWG_ITSConverter.hxx>
#include <GLTFModelWG_LineSetConverter.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_PolyLineSet.hxx>
#include <ModelData_PolyShapeList.hxx>

namespace velto {
namespace internal {

void GLTFModelWG_PolyRepresentationConverter::Convert (const ModelData_PolyRepresentation& theRep,
                                                       GLTFModelWG_GeometryMap&            theMap,
                                                       GLTFBase_BufferBuilder&             theBuilder,
                                                       double                              theScale,
                                                       size_t&                             theNbNoArea)
{
    if (theRep.IsNull()) {
        return;
    }
    const ModelData_PolyShapeList& aShapes = theRep.Get();
    for (size_t i = 0; i < aShapes.Size(); ++i) {
        const ModelData_PolyVertexSet& aShape = aShapes.Element (i);
        if (aShape.IsNull()) {
            continue;
        }
        // The type test has to come first, as it is what makes the static_cast below valid.
        if (aShape.TypeId() == ModelData_IndexedTriangleSet::GetTypeId()) {
            if (theMap.Contains (aShape)) {
                continue;
            }
            const auto anIndices =
                GLTFModelWG_ITSConverter::Convert (static_cast<const ModelData_IndexedTriangleSet&> (aShape), theBuilder, theScale,
                                                   theNbNoArea);
            // A set that gave nothing is not recorded, so it is tried again if another part holds
            // it.
            if (anIndices) {
                theMap.Insert (aShape, anIndices);
            }
        } else if (aShape.TypeId() == ModelData_PolyLineSet::GetTypeId()) {
            // The result is dropped: polylines never reach the map.
            GLTFModelWG_LineSetConverter::Convert (static_cast<const ModelData_PolyLineSet&> (aShape), theBuilder, theScale);
        }
    }
}

} // namespace internal
} // namespace velto
