#include <ParaModelXDEWG_BRepRepresentationConverter.hxx>

#include <Algo_Shape.hxx>

#include <Base_Allocator.hxx>
#include <Base_ProgressScope.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelG_FaceAgreement.hxx>
#include <ModelG_WriterHelper.hxx>
#include <ModelData_ShapeFactory.hxx>
#include <ParaSchema_BODY.hxx>
#include <ParaWGTopo_BodyConverter.hxx>
#include <ParaWGTopo_GeneratorContext.hxx>
#include <ParaWGTopo_SharedGeneratorContext.hxx>
#include <Para_WriterParameters.hxx>
#include <ParaWG_ParallelFor.hxx>

#include <Base_Logger.hxx>
#include <TColStd_HArray1OfTransient.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TCollection_AsciiString.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace velto {
namespace internal {

namespace ParaModelXDEWG_BRepRepresentationConverterLocal {

//! One body to write and where its faces come from.
struct Written
{
    ModelData_Body   myBody;
    size_t           mySource; //!< index of the part's body, from 0
    std::vector<int> myFaces;  //!< for each of its faces the index in the source body (from 1); empty when the same
    size_t           myParted = 0; //!< edges of the source body no longer joined across its pieces
};

//! The sheets of a sheet body that holds more than one: a shell of XT is
//! one connected sheet, and an edge lies in one shell, so the body's
//! shells and loose faces are joined where they share an edge
//! (`ModelG_WriterHelper::ConnectedSheets`), each with the indices of its
//! faces among the body's. Empty for a body of one sheet.
std::vector<std::pair<TopoDS_Shape, std::vector<int>>> SheetsOf (const TopoDS_Shape& theBody, const TopTools_IndexedMapOfShape& theFaces)
{
    std::vector<std::pair<TopoDS_Shape, std::vector<int>>> aSheets;
    for (const TopoDS_Shape& aPiece : ModelG_WriterHelper::ConnectedSheets (theBody)) {
        TopTools_IndexedMapOfShape aFaces;
        TopExp::MapShapes (aPiece, TopAbs_FACE, aFaces);
        std::vector<int> anIndices;
        for (int i = 1; i <= aFaces.Extent(); ++i) {
            anIndices.push_back (theFaces.FindIndex (aFaces (i)));
        }
        aSheets.emplace_back (aPiece, anIndices);
    }
    if (aSheets.size() < 2) {
        aSheets.clear();
    }
    return aSheets;
}

//! The bodies to write: an acorn of several vertices becomes one body per
//! vertex, since an XT acorn holds one; a body whose faces disagree along
//! a shared edge gets faces turned to agree (a mesh's faceted shell, as
//! IFC gives it, runs its faces as they come), and where no turning makes
//! them agree becomes sheets of faces that agree, with a warning, so that
//! no face is left out; a sheet body of several sheets becomes one body
//! per sheet; a solid with inner faces on its closed shells (an edge of
//! three faces, which an XT solid cannot hold) becomes a solid of the
//! closed shells and a sheet body per sheet of the rest. Each piece
//! carries its source body's name and colour.
std::vector<Written> BodiesOf (const ModelData_BodyList& theList, const std::string& theWriter, const std::string& thePart,
                               Base_RWInfo* theRWInfo)
{
    std::vector<Written> aBodies;
    for (size_t i = 0; i < theList.Size(); ++i) {
        const ModelData_Body aBody = theList.Element (i);
        // A body that holds nothing a writer can write is left out, as the
        // export tells it.
        if (!Algo_Shape::HasWritableContent (aBody)) {
            continue;
        }
        if (aBody.BodyType() == ModelData_BT_Sheet || aBody.BodyType() == ModelData_BT_Solid) {
            TopTools_IndexedMapOfShape aFaces;
            TopExp::MapShapes (aBody, TopAbs_FACE, aFaces);
            TopoDS_Shape aBounds, aRest;
            size_t       aNbParted = 0;
            if (aBody.BodyType() == ModelData_BT_Solid && ModelG_WriterHelper::PartSolid (aBody, aBounds, aRest, aNbParted)) {
                std::vector<TopoDS_Shape> aParts (1, aBounds);
                for (const TopoDS_Shape& aSheet : ModelG_WriterHelper::ConnectedSheets (aRest)) {
                    aParts.push_back (aSheet);
                }
                for (const TopoDS_Shape& aPart : aParts) {
                    TopTools_IndexedMapOfShape aPartFaces;
                    TopExp::MapShapes (aPart, TopAbs_FACE, aPartFaces);
                    std::vector<int> anIndices;
                    for (int k = 1; k <= aPartFaces.Extent(); ++k) {
                        anIndices.push_back (aFaces.FindIndex (aPartFaces (k)));
                    }
                    aBodies.push_back ({ ModelData_Body::Create (ModelData_ShapeFactory::Create (aPart)), i, anIndices, aNbParted });
                    aNbParted = 0;
                }
                continue;
            }
            // Faces of one sheet of the source stay joined where XT can.
            const ModelG_FaceAgreement anAgreement (aFaces, ModelG_FaceAgreement::SheetsOf (aBody, aFaces));
            std::vector<std::pair<TopoDS_Shape, std::vector<int>>> aPieces;
            if (!anAgreement.Groups().empty()) {
                ModelG_FaceAgreement::TellSplit (theWriter, "body " + std::to_string (i + 1) + " of " + thePart, anAgreement.Groups().size(),
                                                 "sheet bodies", theRWInfo);
                for (const std::vector<int>& aGroup : anAgreement.Groups()) {
                    aPieces.emplace_back (anAgreement.Shell (aGroup), aGroup);
                }
            } else if (anAgreement.IsNeeded()) {
                const TopoDS_Shape aTurned = anAgreement.Turned (aBody, aBody.BodyType() == ModelData_BT_Solid);
                if (aBody.BodyType() == ModelData_BT_Sheet) {
                    aPieces = SheetsOf (aTurned, aFaces);
                }
                if (aPieces.empty()) {
                    std::vector<int> anAll (static_cast<size_t> (aFaces.Extent()));
                    for (int k = 1; k <= aFaces.Extent(); ++k) {
                        anAll[static_cast<size_t> (k - 1)] = k;
                    }
                    aPieces.emplace_back (aTurned, anAll);
                }
            } else if (aBody.BodyType() == ModelData_BT_Sheet) {
                aPieces = SheetsOf (aBody, aFaces);
            }
            if (!aPieces.empty()) {
                for (const auto& aPiece : aPieces) {
                    aBodies.push_back ({ ModelData_Body::Create (ModelData_ShapeFactory::Create (aPiece.first)), i, aPiece.second });
                }
                continue;
            }
        }
        if (aBody.BodyType() != ModelData_BT_Acorn) {
            aBodies.push_back ({ aBody, i, {} });
            continue;
        }
        std::vector<ModelData_Body> aVertices;
        TopTools_MapOfShape         aTaken;
        for (TopExp_Explorer anExp (aBody, TopAbs_VERTEX); anExp.More(); anExp.Next()) {
            if (aTaken.Add (anExp.Current())) {
                aVertices.push_back (ModelData_Body::Create (ModelData_ShapeFactory::Create (anExp.Current())));
            }
        }
        if (aVertices.size() > 1) {
            for (const ModelData_Body& aVertex : aVertices) {
                aBodies.push_back ({ aVertex, i, {} });
            }
        } else {
            aBodies.push_back ({ aBody, i, {} });
        }
    }
    return aBodies;
}

} // namespace ParaModelXDEWG_BRepRepresentationConverterLocal

void ParaModelXDEWG_BRepRepresentationConverter::Convert (const ModelData_BRepRepresentation&                         theRepresentation,
                                                          const TCollection_ExtendedString&                           theName,
                                                          const boost::shared_ptr<ParaWGTopo_SharedGeneratorContext>& theShared,
                                                          const std::shared_ptr<Base_RWInfo>&                         theRWInfo,
                                                          Base_ProgressStatus&                                        theStatus,
                                                          opencascade::handle<Standard_Transient>&                    theResult)
{
    namespace L = ParaModelXDEWG_BRepRepresentationConverterLocal;
    // The bodies a reader left to convert on demand break off with an
    // interrupted write, which Get() would run to its end.
    if (!ModelG_WriterHelper::ConvertOnDemand (theRepresentation, theStatus)) {
        return;
    }
    const ModelData_BodyList& aList = theRepresentation.Get();
    if (aList.IsNull() || aList.Size() == 0) {
        return;
    }
    const std::string                                    aWriter = theShared->Impl().myWriterName;
    const std::string                                    aPart   = ModelG_WriterHelper::PartText (theName);
    const std::vector<L::Written>                        aBodies = L::BodiesOf (aList, aWriter, aPart, theRWInfo.get());
    const size_t                                         aNbBodies = aBodies.size();
    if (aNbBodies == 0) {
        return;
    }
    std::vector<opencascade::handle<BODY>>               aResults (aNbBodies);
    std::vector<std::vector<ParaWGTopo_BodyConverter::LostFace>> aLost (aNbBodies);
    std::vector<std::vector<TopoDS_Edge>>                        aCurveless (aNbBodies);
    std::vector<std::string>                                     aFailures (aNbBodies);
    std::vector<int>                                             aManySided (aNbBodies, 0);
    // The shells of the faces of each body the writer split, for its pieces.
    std::vector<std::shared_ptr<const TopTools_IndexedDataMapOfShapeListOfShape>> aShellsOfFaces (aList.Size());
    for (const L::Written& aWritten : aBodies) {
        const ModelData_Body& aSource = aList.Element (aWritten.mySource);
        if (!aShellsOfFaces[aWritten.mySource] && !static_cast<const TopoDS_Shape&> (aSource).IsSame (aWritten.myBody)) {
            const std::shared_ptr<TopTools_IndexedDataMapOfShapeListOfShape> aMap =
                std::make_shared<TopTools_IndexedDataMapOfShapeListOfShape>();
            TopExp::MapShapesAndUniqueAncestors (aSource, TopAbs_FACE, TopAbs_SHELL, *aMap);
            aShellsOfFaces[aWritten.mySource] = aMap;
        }
    }
    Base_ProgressScope                                   aScope (theStatus, -1.f);
    aScope.SetRange (0.f, static_cast<float> (aNbBodies));
    const auto aConvert = [&] (size_t i) {
        Base_ProgressScope aBodyScope (aScope, 1.f);
        if (theStatus.WasCanceled()) {
            return;
        }
        const std::shared_ptr<ParaWGTopo_GeneratorContext> aContext = std::allocate_shared<ParaWGTopo_GeneratorContext> (
            Base_Allocator<ParaWGTopo_GeneratorContext>(), theShared, theRepresentation, aBodies[i].myBody);
        // A piece of a split body carries the body's name and colour.
        const ModelData_Body& aSource = aList.Element (aBodies[i].mySource);
        if (!static_cast<const TopoDS_Shape&> (aSource).IsSame (aBodies[i].myBody)) {
            aContext->myOwner              = aSource;
            aContext->myShellsOfOwnerFaces = aShellsOfFaces[aBodies[i].mySource];
        }
        ParaWGTopo_BodyConverter::Convert (aBodies[i].myBody, theName, aContext, theRWInfo, theStatus, aResults[i], &aLost[i], &aCurveless[i],
                                           &aFailures[i]);
        aManySided[i] = aContext->myManySided.Extent();
    };
    ParaWG_ParallelFor (aNbBodies, theShared->Impl().myConcurrency, aConvert);
    // Stopped: what was not converted is no loss to tell.
    if (theStatus.WasCanceled()) {
        return;
    }
    // A face the written body does not hold is lost content: named, at
    // ERROR, after the conversion's own messages on it.
    for (size_t i = 0; i < aNbBodies; ++i) {
        ModelG_WriterHelper::ReportLostBody (aWriter, aBodies[i].mySource + 1, aPart, aFailures[i], aLost[i], aBodies[i].myFaces);
    }
    // XT joins at most two faces on an edge: further faces on it go to
    // coincident edges of their own, which parts the faces there. A sheet
    // through such an edge and a solid touching itself along one alike.
    // The pieces of one split body are told as that body, once.
    std::vector<int> aManySidedOfSource (aList.Size(), 0);
    for (size_t i = 0; i < aNbBodies; ++i) {
        if (aFailures[i].empty() && !aResults[i].IsNull()) {
            aManySidedOfSource[aBodies[i].mySource] += aManySided[i];
        }
        aManySidedOfSource[aBodies[i].mySource] += static_cast<int> (aBodies[i].myParted);
    }
    for (size_t i = 0; i < aManySidedOfSource.size(); ++i) {
        const int aCount = aManySidedOfSource[i];
        if (aCount == 0) {
            continue;
        }
        VELTO_LOG_WARNING (aWriter << ": body " << (i + 1) << " of " << aPart << ": " << aCount << (aCount == 1 ? " edge is" : " edges are")
                                   << " shared by more than two faces, which the format cannot hold; each is written as separate edges, "
                                      "and the faces on it are no longer joined there");
        if (theRWInfo) {
            theRWInfo->myWarningCount.fetch_add (1);
        }
    }
    TopTools_MapOfShape aCurvelessEdges;
    for (const std::vector<TopoDS_Edge>& anEdges : aCurveless) {
        for (const TopoDS_Edge& anEdge : anEdges) {
            aCurvelessEdges.Add (anEdge);
        }
    }
    // An edge written without its curve is bounded by its face-side curves.
    ModelG_WriterHelper::ReportEdgeEnds (
      aList, aWriter, aPart, [&aCurvelessEdges] (const TopoDS_Edge& theEdge) { return aCurvelessEdges.Contains (theEdge); }, theRWInfo.get());
    if (aNbBodies == 1) {
        theResult = aResults.front();
        return;
    }
    const opencascade::handle<TColStd_HArray1OfTransient> anArray = new TColStd_HArray1OfTransient (1, static_cast<int> (aNbBodies));
    for (size_t i = 0; i < aNbBodies; ++i) {
        anArray->SetValue (static_cast<int> (i) + 1, aResults[i]);
    }
    theResult = anArray;
}

} // namespace internal
} // namespace velto
