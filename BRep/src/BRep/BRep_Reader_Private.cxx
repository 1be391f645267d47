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
#include <BRep_CurveRepresentation.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_TFace.hxx>
#include <Standard_Failure.hxx>

#include <istream>
#include <vector>

namespace velto {
namespace internal {

namespace {

//! The whole rest of the stream: the text is checked before the kernel's
//! reader gets it, and the reader then parses it in place.
bool BRep_Reader_Private_ReadAll (std::istream& theStream, std::vector<char>& theData)
{
    theData.clear();
    const std::istream::pos_type aStart = theStream.tellg();
    if (aStart != std::istream::pos_type (-1) && theStream.seekg (0, std::ios::end)) {
        const std::istream::pos_type anEnd = theStream.tellg();
        theStream.seekg (aStart);
        if (anEnd != std::istream::pos_type (-1) && anEnd >= aStart) {
            theData.reserve (static_cast<size_t> (anEnd - aStart));
        }
    }
    theStream.clear();
    char aChunk[65536];
    while (theStream.read (aChunk, sizeof (aChunk)) || theStream.gcount() > 0) {
        theData.insert (theData.end(), aChunk, aChunk + theStream.gcount());
    }
    return !theStream.bad();
}

//! Whether the kernel built every surface and curve the text names for
//! the shapes: geometry it cannot construct it leaves out without a word.
bool BRep_Reader_Private_IsComplete (const BRepTools_ShapeSet& theSet, const Base_BRepTextCheck::Result& theText)
{
    if (theSet.NbShapes() != static_cast<int> (theText.myShapes.size())) {
        return false;
    }
    for (int i = 1; i <= theSet.NbShapes(); ++i) {
        const Base_BRepTextCheck::ShapeRecord& aRecord = theText.myShapes[static_cast<size_t> (i - 1)];
        const TopoDS_Shape&                    aShape  = theSet.Shape (i);
        if (aRecord.mySurface) {
            const BRep_TFace* aFace = dynamic_cast<const BRep_TFace*> (aShape.TShape().get());
            if (!aFace || aFace->Surface().IsNull()) {
                VELTO_LOG_ERROR ("B-rep text: the surface of face " << i << " could not be built");
                return false;
            }
        }
        if (aRecord.myCurve3d || aRecord.myCurveOnSurf) {
            const BRep_TEdge* anEdge = dynamic_cast<const BRep_TEdge*> (aShape.TShape().get());
            bool              hasCurve3d = false, hasCurveOnSurf = false;
            if (anEdge) {
                for (BRep_ListIteratorOfListOfCurveRepresentation anIt (anEdge->Curves()); anIt.More(); anIt.Next()) {
                    hasCurve3d     = hasCurve3d || (anIt.Value()->IsCurve3D() && !anIt.Value()->Curve3D().IsNull());
                    hasCurveOnSurf = hasCurveOnSurf || anIt.Value()->IsCurveOnSurface();
                }
            }
            if ((aRecord.myCurve3d && !hasCurve3d) || (aRecord.myCurveOnSurf && !hasCurveOnSurf)) {
                VELTO_LOG_ERROR ("B-rep text: a curve of edge " << i << " could not be built");
                return false;
            }
        }
    }
    return true;
}

} // namespace

BRep_Reader_Private::BRep_Reader_Private()
{}

BRep_Reader_Private::~BRep_Reader_Private()
{}

bool BRep_Reader_Private::ReadFile (std::istream& theStream)
{
    myShape.Nullify();
    std::vector<char> aText;
    if (!BRep_Reader_Private_ReadAll (theStream, aText)) {
        VELTO_LOG_ERROR ("B-rep text: the stream could not be read");
        return false;
    }
    Base_BRepTextCheck::Result aCheck;
    if (!Base_BRepTextCheck::Check (aText.data(), aText.size(), true, aCheck)) {
        VELTO_LOG_ERROR (aCheck.myError.c_str());
        return false;
    }

    Base_ProgressStatusAdapter aProgress (myProgressStatus);
    ModelData_MemoryInputStream aStream (aText.data(), aText.size());
    TopoDS_Shape aShape;
    try {
        BRepTools_ShapeSet aSet ((BRep_Builder()));
        aSet.Read (aStream, aProgress.Start());
        if (myProgressStatus.WasCanceled()) {
            return false;
        }
        if (!BRep_Reader_Private_IsComplete (aSet, aCheck)) {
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
