/*
 * Turns a stored B-rep record into the bodies and attributes of a representation at the moment it
 * is asked for. The payload is decoded into a local shape storage, the root shapes are added
 * first, and the recorded subshapes are then looked up in the same storage to receive their names
 * and attributes. Null shapes are passed over one by one, while a failed decoding ends the work
 * before anything is added.
 */
#include <ModelData_FileModelBRepProvider.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelData_BRepRepresentationImpl.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_PMIData.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_Shape.hxx>
#include <ModelData_ShapeFactory.hxx>
#include <ModelData_ShapeStorage.hxx>

#include <Base_ConversionErrors.hxx>
#include <Base_Logger.hxx>

namespace velto {
namespace internal {

void ModelData_FileModelBRepProvider::Feed (ModelData_BRepRepresentation& theRep) const
{
    if (!myRecord.Data) {
        return;
    }
    const std::string& aBytes = myRecord.Data->Create();
    ModelData_ShapeStorage aStorage;
    if (!aStorage.Retrieve (aBytes.data(), aBytes.size(), 1) || aStorage.IsEmpty()) {
        // Kept with the representation too: the body is lost whoever asked
        // for it first, and those who ask later are to tell it.
        VELTO_LOG_CONVERSION_ERROR (theRep.Impl() ? theRep.Impl()->Errors().get() : nullptr,
                                    "B-rep representation " << myRecord.Index << " \"" << theRep.Name()
                                                            << "\": its shape data cannot be decoded; the representation stays empty");
        return;
    }
    for (const ModelData_ShapeStorage::RefType& aRoot : myRecord.Roots) {
        const TopoDS_Shape aShape = aStorage.Shape (aRoot);
        if (!aShape.IsNull()) {
            theRep.Add (aShape);
        }
    }
    for (const ModelData_FileModel::BRepRepresentation::Subshape& aSubshape : myRecord.Subshapes) {
        // Body lists are passed over before any lookup, so a name or attribute recorded on one is
        // not attached.
        if (aSubshape.Type == ModelData_ST_BodyList) {
            continue;
        }
        // Must come from the storage that gave the roots: a second decoding would yield separate
        // kernel shapes, not those added above.
        const TopoDS_Shape aKernelShape = aStorage.Shape (aSubshape.Ref);
        if (aKernelShape.IsNull()) {
            continue;
        }
        // A body is wrapped as a root shape; faces, edges and other subshapes take the general
        // factory call.
        const ModelData_Shape aShape = aSubshape.Type == ModelData_ST_Body ? ModelData_ShapeFactory::CreateRoot (aKernelShape)
                                                                          : ModelData_ShapeFactory::Create (aKernelShape);
        if (aShape.IsNull()) {
            continue;
        }
        if (!aSubshape.Name.IsEmpty()) {
            theRep.SetName (aShape, aSubshape.Name);
        }
        theRep.SetAppearance (aShape, aSubshape.Appearance);
        theRep.SetPropertyTable (aShape, aSubshape.PropertyTable);
        for (const ModelData_PMIData& aData : aSubshape.PMIData) {
            theRep.AddPMIData (aShape, aData);
        }
        for (const ModelData_Layer& aLayer : aSubshape.Layers) {
            theRep.AddToLayer (aShape, aLayer);
        }
    }
}

} // namespace internal
} // namespace velto
