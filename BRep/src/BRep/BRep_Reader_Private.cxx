#include <BRep_Reader_Private.hxx>

#include <Base_BRepTextCheck.hxx>
#include <Base_Logger.hxx>
#include <Base_ProgressStatusAdapter.hxx>
#include <ModelData_MemoryInputStream.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_ModelImpl.hxx>
#include <ModelData_ShapeConverter.hxx>

#include <BRepTools.hxx>
#include <BRepTools_ShapeSet.hxx>
#include <BRep_Builder.hxx>
#include <Standard_Failure.hxx>

#include <istream>
#include <string>

namespace velto {
namespace internal {

BRep_Reader_Private::BRep_Reader_Private()
{}

BRep_Reader_Private::~BRep_Reader_Private()
{}

bool BRep_Reader_Private::ReadFile (std::istream& theStream)
{
    myShape.Nullify();
    // The text is checked before the kernel's reader gets it, and the reader
    // then parses it in place.
    std::string aCopy;
    size_t      aSize = 0;
    const char* aText = ModelData_MemoryInputStream::Rest (theStream, aCopy, aSize);
    if (!aText) {
        VELTO_LOG_ERROR ("B-rep text: the stream could not be read");
        return false;
    }
    Base_BRepTextCheck::Result aCheck;
    if (!Base_BRepTextCheck::Check (aText, aSize, true, aCheck)) {
        VELTO_LOG_ERROR (aCheck.myError.c_str());
        return false;
    }

    Base_ProgressStatusAdapter aProgress (myProgressStatus);
    ModelData_MemoryInputStream aStream (aText, aSize);
    TopoDS_Shape aShape;
    try {
        BRepTools_ShapeSet aSet ((BRep_Builder()));
        aSet.Read (aStream, aProgress.Start());
        if (myProgressStatus.WasCanceled()) {
            return false;
        }
        std::string anError;
        if (!Base_BRepTextCheck::IsComplete (aSet, aCheck, anError)) {
            VELTO_LOG_ERROR (anError.c_str());
            return false;
        }
        aSet.Read (aShape, aStream);
    } catch (const Standard_Failure& aFailure) {
        VELTO_LOG_ERROR ("B-rep text: " << aFailure.GetMessageString());
        return false;
    }
    if (aShape.IsNull() || myProgressStatus.WasCanceled()) {
        return false;
    }
    // Meshes of faces that have a surface are dropped (the kit makes its
    // own); a face without a surface keeps its mesh, which is all it has.
    BRepTools::Clean (aShape);
    myShape = aShape;
    return true;
}

bool BRep_Reader_Private::Transfer (ModelData_Model& theModel)
{
    if (myShape.IsNull() || myProgressStatus.WasCanceled()) {
        return false;
    }
    const size_t aNbRoots  = theModel.NumberOfRoots();
    const size_t aNbLayers = theModel.Impl()->Layers().size();
    const bool   isAdded   = !ModelData_ShapeConverter::Add (myShape, theModel, myParameters.BreakTopologySharing()).IsNull();
    if (isAdded && myProgressStatus.WasCanceled()) {
        // A cancelled transfer must not pass for a complete one.
        theModel.Impl()->Truncate (aNbRoots, aNbLayers);
        return false;
    }
    return isAdded;
}

} // namespace internal
} // namespace velto
