#include <BRep_Reader_Private.hxx>

#include <Algo_FixShape.hxx>
#include <Base_BRepTextCheck.hxx>
#include <Base_Logger.hxx>
#include <Base_ProgressStatusAdapter.hxx>
#include <ModelData_MemoryInputStream.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_ModelImpl.hxx>
#include <ModelData_ShapeConverter.hxx>

#include <BRepCheck_Analyzer.hxx>
#include <BRepCheck_ListOfStatus.hxx>
#include <BRepCheck_Result.hxx>
#include <BRepTools.hxx>
#include <BRepTools_ShapeSet.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <istream>
#include <string>
#include <vector>

namespace velto {
namespace internal {

BRep_Reader_Private::BRep_Reader_Private()
{}

BRep_Reader_Private::~BRep_Reader_Private()
{}

namespace {

//! The most loops of a face that the kernel's checker judges: it weighs
//! every pair of them, and a plate of 25,600 holes took it minutes. A face
//! of more is taken as the file gives it.
const int THE_BRep_Reader_MaxJudgedLoops = 64;

//! Whether the kernel's checker finds fault with the loops of a face of
//! theShape that has a surface: with the face itself (wires turning the
//! same way, crossing or touching one another, a wire that cannot be
//! oriented) or with one of its wires in it (open, crossing itself). Faces
//! without a surface are meshes and have no loops to judge.
bool BRep_Reader_HasFaultyLoops (const TopoDS_Shape& theShape)
{
    const auto isFaulty = [] (const BRepCheck_ListOfStatus& theStatuses) {
        for (const BRepCheck_Status aStatus : theStatuses) {
            if (aStatus != BRepCheck_NoError) {
                return true;
            }
        }
        return false;
    };
    TopTools_IndexedMapOfShape aFaces;
    TopExp::MapShapes (theShape, TopAbs_FACE, aFaces);
    for (int i = 1; i <= aFaces.Extent(); ++i) {
        const TopoDS_Face& aFace = TopoDS::Face (aFaces (i));
        int                aNbLoops = 0;
        for (TopoDS_Iterator aWires (aFace); aWires.More() && aNbLoops <= THE_BRep_Reader_MaxJudgedLoops; aWires.Next()) {
            ++aNbLoops;
        }
        if (!BRep_Tool::IsGeometric (aFace) || aNbLoops > THE_BRep_Reader_MaxJudgedLoops) {
            continue;
        }
        const BRepCheck_Analyzer        anAnalyzer (aFace, Standard_False);
        const Handle (BRepCheck_Result) aResult = anAnalyzer.Result (aFace);
        if (aResult.IsNull()) {
            continue;
        }
        if (isFaulty (aResult->Status())) {
            return true;
        }
        for (TopoDS_Iterator aWires (aFace); aWires.More(); aWires.Next()) {
            const Handle (BRepCheck_Result) aWire = anAnalyzer.Result (aWires.Value());
            if (aWire.IsNull()) {
                continue;
            }
            for (aWire->InitContextIterator(); aWire->MoreShapeInContext(); aWire->NextShapeInContext()) {
                if (aWire->ContextualShape().IsSame (aFace) && isFaulty (aWire->StatusOnShape())) {
                    return true;
                }
            }
        }
    }
    return false;
}

//! Whether every face of theShape has a surface: healing takes no other.
bool BRep_Reader_HasSurfacesOnly (const TopoDS_Shape& theShape)
{
    for (TopExp_Explorer aFaces (theShape, TopAbs_FACE); aFaces.More(); aFaces.Next()) {
        if (!BRep_Tool::IsGeometric (TopoDS::Face (aFaces.Current()))) {
            return false;
        }
    }
    return true;
}

//! The bodies of theShape: the shapes in it that are no compound, each
//! once, as stored (no location, forward).
void BRep_Reader_Bodies (const TopoDS_Shape& theShape, TopTools_MapOfShape& theSeen, std::vector<TopoDS_Shape>& theBodies)
{
    const TopoDS_Shape aStored = theShape.Located (TopLoc_Location()).Oriented (TopAbs_FORWARD);
    if (!theSeen.Add (aStored)) {
        return;
    }
    if (theShape.ShapeType() != TopAbs_COMPOUND) {
        theBodies.push_back (aStored);
        return;
    }
    for (TopoDS_Iterator aChildren (aStored, Standard_False, Standard_False); aChildren.More(); aChildren.Next()) {
        BRep_Reader_Bodies (aChildren.Value(), theSeen, theBodies);
    }
}

} // namespace

TopoDS_Shape BRep_Reader_Private::Heal (const TopoDS_Shape& theShape) const
{
    // The file's shape is taken as the kernel that wrote it made it, but a
    // face whose loops the kernel's own checker refuses (a hole turning
    // with its outer loop, a loop through one vertex twice, loops that
    // touch) meshes wrong or to nothing, while the other B-rep readers heal
    // such a body and mesh it right. A body with such a face is healed as
    // they heal theirs; the other bodies stay as they are, byte for byte
    // through the writers.
    TopTools_MapOfShape       aSeen;
    std::vector<TopoDS_Shape> aBodies;
    BRep_Reader_Bodies (theShape, aSeen, aBodies);
    // A body placed more than once is stored once: its replacement is for
    // every place.
    opencascade::handle<BRepTools_ReShape> aReplaced = new BRepTools_ReShape();
    aReplaced->ModeConsiderLocation()               = Standard_True;
    size_t                                 aNbHealed = 0;
    Base_ProgressScope                     aScope (myProgressStatus, -1.f);
    aScope.SetRange (0.f, static_cast<float> (aBodies.size()));
    for (const TopoDS_Shape& aBody : aBodies) {
        Base_ProgressScope aBodyScope (aScope, 1.f);
        try {
            if (!BRep_Reader_HasFaultyLoops (aBody)) {
                continue;
            }
            // Healing takes faces with a surface only: beside faces without
            // one (meshes), the faulty faces are healed each alone.
            std::vector<TopoDS_Shape> aPieces;
            if (BRep_Reader_HasSurfacesOnly (aBody)) {
                aPieces.push_back (aBody);
            } else {
                TopTools_IndexedMapOfShape aFaces;
                TopExp::MapShapes (aBody, TopAbs_FACE, aFaces);
                for (int i = 1; i <= aFaces.Extent(); ++i) {
                    if (BRep_Tool::IsGeometric (TopoDS::Face (aFaces (i))) && BRep_Reader_HasFaultyLoops (aFaces (i))) {
                        aPieces.push_back (aFaces (i));
                    }
                }
            }
            for (const TopoDS_Shape& aPiece : aPieces) {
                opencascade::handle<BRepTools_ReShape> aHistory;
                const TopoDS_Shape aHealed = FixShape (aPiece, Precision::Confusion(), aBodyScope, aHistory);
                if (aHealed.IsNull()) {
                    // Cancelled.
                    return TopoDS_Shape();
                }
                aReplaced->Replace (aPiece, aHealed);
            }
            ++aNbHealed;
        } catch (const std::exception& anError) {
            // As the file gives it, the body is what it was before healing
            // was tried: the writers tell what they cannot write of it.
            VELTO_LOG_WARNING ("B-rep text: healing a body whose face loops are faulty failed (" << anError.what()
                                                                                               << "); the body is kept as read");
        } catch (const Standard_Failure& aFailure) {
            const char* aMessage = aFailure.GetMessageString();
            VELTO_LOG_WARNING ("B-rep text: healing a body whose face loops are faulty failed ("
                               << (aMessage && *aMessage ? aMessage : aFailure.DynamicType()->Name()) << "); the body is kept as read");
        }
    }
    if (aNbHealed > 0) {
        // The faces change from what the file gives, if only to what its
        // own kernel would accept: the user is told, not left to find out.
        VELTO_LOG_WARNING ("B-rep text: " << aNbHealed << " body(ies) with face loops the kernel's checker refuses"
                                          << " (a hole turning with its outer loop, a loop through one vertex twice,"
                                          << " loops that touch) were healed; their faces differ from the file's");
    }
    return aNbHealed > 0 ? aReplaced->Apply (theShape) : theShape;
}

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
    myShape = Heal (aShape);
    return !myShape.IsNull() && !myProgressStatus.WasCanceled();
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
