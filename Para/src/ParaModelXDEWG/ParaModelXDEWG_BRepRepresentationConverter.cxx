#include <ParaModelXDEWG_BRepRepresentationConverter.hxx>

#include <Algo_Shape.hxx>

#include <AlgoTolerance_EdgeEnds.hxx>
#include <Base_Allocator.hxx>
#include <Base_ProgressScope.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelG_WriterHelper.hxx>
#include <ModelData_ShapeFactory.hxx>
#include <ParaSchema_BODY.hxx>
#include <ParaWGTopo_BodyConverter.hxx>
#include <ParaWGTopo_GeneratorContext.hxx>
#include <ParaWGTopo_SharedGeneratorContext.hxx>
#include <Para_WriterParameters.hxx>
#include <ParaWG_ParallelFor.hxx>

#include <BRepGProp.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <TopAbs.hxx>
#include <Base_Logger.hxx>
#include <NCollection_IndexedDataMap.hxx>
#include <TColStd_HArray1OfTransient.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TCollection_AsciiString.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <memory>
#include <set>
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
};

//! The uses of an edge by the faces of a body: face index (from 0) and the
//! edge's orientation in it.
typedef std::vector<std::pair<int, TopAbs_Orientation>> EdgeUses;

//! How the faces of a body are written when some run the same way along
//! an edge they share (an XT loop cannot take the edge's side twice): the
//! faces to turn over, and the groups of faces (indices from 1) that still
//! disagree after turning, to be written as sheets of their own.
struct Agreement
{
    std::vector<char>             myTurned; //!< per face (from 0); empty when every edge agrees as the faces are
    std::vector<std::vector<int>> myGroups; //!< empty when the turned faces agree
};

//! Turns faces so that they agree: a walk over the edges that two faces
//! share turns each face it reaches to run the edge against the face it
//! came from; each region of the walk keeps the orientation most of its
//! faces have. The uses of theEdges and theFaceEdges are turned with them.
std::vector<char> TurnToAgree (NCollection_IndexedDataMap<TopoDS_Shape, EdgeUses, TopTools_ShapeMapHasher>& theEdges,
                               std::vector<std::vector<std::pair<int, TopAbs_Orientation>>>&         theFaceEdges)
{
    const size_t      aNbFaces = theFaceEdges.size();
    std::vector<char> aTurned (aNbFaces, 0), aReached (aNbFaces, 0);
    std::vector<int>  aRegion;
    for (size_t aSeed = 0; aSeed < aNbFaces; ++aSeed) {
        if (aReached[aSeed]) {
            continue;
        }
        aReached[aSeed] = 1;
        aRegion.assign (1, static_cast<int> (aSeed));
        size_t aNbTurned = 0;
        for (size_t aNext = 0; aNext < aRegion.size(); ++aNext) {
            const int aFace = aRegion[aNext];
            for (const auto& aUse : theFaceEdges[static_cast<size_t> (aFace)]) {
                const EdgeUses& aUses = theEdges (aUse.first);
                if (aUses.size() != 2 || aUses[0].first == aUses[1].first) {
                    continue;
                }
                const auto& anOther = aUses[0].first == aFace ? aUses[1] : aUses[0];
                if (aReached[static_cast<size_t> (anOther.first)]) {
                    continue;
                }
                // The neighbour turns when it runs the edge as this face now does.
                const bool isSame = (anOther.second == aUse.second) != (aTurned[static_cast<size_t> (aFace)] != 0);
                aReached[static_cast<size_t> (anOther.first)] = 1;
                aTurned[static_cast<size_t> (anOther.first)]  = isSame ? 1 : 0;
                aNbTurned += isSame ? 1 : 0;
                aRegion.push_back (anOther.first);
            }
        }
        if (2 * aNbTurned > aRegion.size()) {
            for (const int aFace : aRegion) {
                aTurned[static_cast<size_t> (aFace)] = aTurned[static_cast<size_t> (aFace)] ? 0 : 1;
            }
        }
    }
    for (int i = 1; i <= theEdges.Extent(); ++i) {
        for (auto& aUse : theEdges.ChangeFromIndex (i)) {
            if (aTurned[static_cast<size_t> (aUse.first)]) {
                aUse.second = TopAbs::Reverse (aUse.second);
            }
        }
    }
    for (size_t i = 0; i < aNbFaces; ++i) {
        if (aTurned[i]) {
            for (auto& aUse : theFaceEdges[i]) {
                aUse.second = TopAbs::Reverse (aUse.second);
            }
        }
    }
    return aTurned;
}

//! Whether no edge is run the same way by the two faces that share it.
bool IsConsistent (const NCollection_IndexedDataMap<TopoDS_Shape, EdgeUses, TopTools_ShapeMapHasher>& theEdges)
{
    for (int i = 1; i <= theEdges.Extent(); ++i) {
        const EdgeUses& aUses = theEdges (i);
        if (aUses.size() == 2 && aUses[0].first != aUses[1].first && aUses[0].second == aUses[1].second) {
            return false;
        }
    }
    return true;
}

//! What a body whose faces run the same way along a shared edge needs: its
//! faces turned to agree, and where that cannot be (a Moebius band) the
//! groups of faces that agree: each face joins the group of a neighbour
//! unless one of its edges would then be run the same way twice. Empty
//! when every edge agrees as the faces are.
Agreement Agree (const TopTools_IndexedMapOfShape& theFaces)
{
    NCollection_IndexedDataMap<TopoDS_Shape, EdgeUses, TopTools_ShapeMapHasher> anEdges;
    std::vector<std::vector<std::pair<int, TopAbs_Orientation>>>                aFaceEdges (static_cast<size_t> (theFaces.Extent()));
    for (int i = 1; i <= theFaces.Extent(); ++i) {
        for (TopExp_Explorer anExp (theFaces (i), TopAbs_EDGE); anExp.More(); anExp.Next()) {
            const TopoDS_Edge&       anEdge       = TopoDS::Edge (anExp.Current());
            const TopAbs_Orientation anOrientation = anEdge.Orientation();
            if (BRep_Tool::Degenerated (anEdge) || (anOrientation != TopAbs_FORWARD && anOrientation != TopAbs_REVERSED)) {
                continue;
            }
            int anIndex = anEdges.FindIndex (anEdge);
            if (anIndex == 0) {
                anIndex = anEdges.Add (anEdge, EdgeUses());
            }
            anEdges.ChangeFromIndex (anIndex).emplace_back (i - 1, anOrientation);
            aFaceEdges[static_cast<size_t> (i - 1)].emplace_back (anIndex, anOrientation);
        }
    }
    Agreement anAgreement;
    if (IsConsistent (anEdges)) {
        return anAgreement;
    }
    anAgreement.myTurned = TurnToAgree (anEdges, aFaceEdges);
    if (IsConsistent (anEdges)) {
        return anAgreement;
    }
    const size_t                  aNbFaces = aFaceEdges.size();
    std::vector<int>              aGroupOf (aNbFaces, -1);
    std::vector<std::vector<int>> aGroups;
    for (size_t aSeed = 0; aSeed < aNbFaces; ++aSeed) {
        if (aGroupOf[aSeed] >= 0) {
            continue;
        }
        const int aGroup = static_cast<int> (aGroups.size());
        aGroups.emplace_back();
        // The sides of edges the group's faces take: an edge index by its
        // orientation.
        std::set<std::pair<int, int>> aTaken;
        std::vector<size_t>           aQueue (1, aSeed);
        aGroupOf[aSeed] = aGroup;
        for (size_t aNext = 0; aNext < aQueue.size(); ++aNext) {
            const size_t aFace = aQueue[aNext];
            aGroups.back().push_back (static_cast<int> (aFace) + 1);
            for (const auto& aUse : aFaceEdges[aFace]) {
                aTaken.insert ({ aUse.first, static_cast<int> (aUse.second) });
            }
            for (const auto& aUse : aFaceEdges[aFace]) {
                for (const auto& anOther : anEdges (aUse.first)) {
                    const size_t aCandidate = static_cast<size_t> (anOther.first);
                    if (aGroupOf[aCandidate] >= 0) {
                        continue;
                    }
                    bool isAgreeing = true;
                    for (const auto& aCandidateUse : aFaceEdges[aCandidate]) {
                        isAgreeing = isAgreeing && !aTaken.count ({ aCandidateUse.first, static_cast<int> (aCandidateUse.second) });
                    }
                    if (isAgreeing) {
                        aGroupOf[aCandidate] = aGroup;
                        aQueue.push_back (aCandidate);
                        for (const auto& aCandidateUse : aFaceEdges[aCandidate]) {
                            aTaken.insert ({ aCandidateUse.first, static_cast<int> (aCandidateUse.second) });
                        }
                    }
                }
            }
        }
        std::sort (aGroups.back().begin(), aGroups.back().end());
    }
    anAgreement.myGroups = std::move (aGroups);
    return anAgreement;
}

//! theBody with the faces of theTurned turned over: a sheet body as its
//! loose faces, a solid body as its solids of shells of its faces, turned
//! outward when they hold a negative volume.
TopoDS_Shape Turned (const ModelData_Body& theBody, const TopTools_IndexedMapOfShape& theFaces, const std::vector<char>& theTurned)
{
    BRep_Builder aBuilder;
    const auto   aFace = [&] (const TopoDS_Shape& theFace) {
        const int anIndex = theFaces.FindIndex (theFace);
        return anIndex > 0 && theTurned[static_cast<size_t> (anIndex - 1)] ? theFaces (anIndex).Reversed() : theFaces (anIndex);
    };
    TopoDS_Compound aCompound;
    aBuilder.MakeCompound (aCompound);
    if (theBody.BodyType() != ModelData_BT_Solid) {
        for (int i = 1; i <= theFaces.Extent(); ++i) {
            aBuilder.Add (aCompound, aFace (theFaces (i)));
        }
        return aCompound;
    }
    for (TopExp_Explorer aSolids (theBody, TopAbs_SOLID); aSolids.More(); aSolids.Next()) {
        TopoDS_Solid aSolid;
        aBuilder.MakeSolid (aSolid);
        for (TopExp_Explorer aShells (aSolids.Current(), TopAbs_SHELL); aShells.More(); aShells.Next()) {
            TopoDS_Shell aShell;
            aBuilder.MakeShell (aShell);
            TopTools_MapOfShape aTaken;
            for (TopExp_Explorer anExp (aShells.Current(), TopAbs_FACE); anExp.More(); anExp.Next()) {
                if (aTaken.Add (anExp.Current())) {
                    aBuilder.Add (aShell, aFace (anExp.Current()));
                }
            }
            aShell.Closed (BRep_Tool::IsClosed (aShell));
            aBuilder.Add (aSolid, aShell);
        }
        GProp_GProps aProps;
        BRepGProp::VolumeProperties (aSolid, aProps);
        aBuilder.Add (aCompound, aProps.Mass() < 0. ? aSolid.Reversed() : aSolid);
    }
    return aCompound;
}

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
//! per sheet. Each piece carries its source body's name and colour.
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
            const Agreement anAgreement = Agree (aFaces);
            const auto      aWritten    = [&] (int theFace) {
                return !anAgreement.myTurned.empty() && anAgreement.myTurned[static_cast<size_t> (theFace - 1)] ? aFaces (theFace).Reversed()
                                                                                                              : aFaces (theFace);
            };
            std::vector<std::pair<TopoDS_Shape, std::vector<int>>> aPieces;
            if (!anAgreement.myGroups.empty()) {
                VELTO_LOG_WARNING (theWriter << ": body " << (i + 1) << " of " << thePart
                                             << ": its faces run the same way along a shared edge however they are turned; it is written as "
                                             << anAgreement.myGroups.size() << " sheet bodies of faces that agree");
                if (theRWInfo) {
                    theRWInfo->myWarningCount.fetch_add (1);
                }
                BRep_Builder aBuilder;
                for (const std::vector<int>& aGroup : anAgreement.myGroups) {
                    TopoDS_Shell aShell;
                    aBuilder.MakeShell (aShell);
                    for (const int aFace : aGroup) {
                        aBuilder.Add (aShell, aWritten (aFace));
                    }
                    aPieces.emplace_back (aShell, aGroup);
                }
            } else if (!anAgreement.myTurned.empty()) {
                const TopoDS_Shape aTurned = Turned (aBody, aFaces, anAgreement.myTurned);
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

//! Relative area change beyond which a face is reported as not kept.
constexpr double THE_AREA_CHANGE = 1e-6;

//! An error for each face of theList whose vertices lie off the ends of
//! its edges' curves far enough to change its area (XT bounds an edge by
//! its vertices alone), a warning for each whose edges lie off it. An edge written without its curve (theCurveless)
//! is bounded by its face-side curves, which readers keep as written.
void ReportEdgeEnds (const ModelData_BodyList& theList, const std::string& theWriter, const std::string& thePart,
                     const TopTools_MapOfShape& theCurveless, Base_RWInfo* theRWInfo)
{
    const AlgoTolerance_EdgeEnds::EndedEdges anIsEnded = [&theCurveless] (const TopoDS_Edge& theEdge) {
        return !theCurveless.Contains (theEdge);
    };
    for (size_t i = 0; i < theList.Size(); ++i) {
        const TopoDS_Shape&      aShape = theList.Element (i);
        TopTools_MapOfShape      aTaken;
        std::vector<TopoDS_Face> aFaces;
        for (TopExp_Explorer anExp (aShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
            if (aTaken.Add (anExp.Current())) {
                aFaces.push_back (TopoDS::Face (anExp.Current()));
            }
        }
        const std::vector<double> aChanges = AlgoTolerance_EdgeEnds::Measure (aFaces, [&anIsEnded] (const TopoDS_Face& theFace) {
            return AlgoTolerance_EdgeEnds::AreaChange (theFace, anIsEnded);
        });
        const std::vector<double> anOffs = AlgoTolerance_EdgeEnds::Measure (aFaces, [&anIsEnded] (const TopoDS_Face& theFace) {
            return AlgoTolerance_EdgeEnds::OffSurface (theFace, anIsEnded);
        });
        for (size_t k = 0; k < aFaces.size(); ++k) {
            const TopoDS_Face& aFace   = aFaces[k];
            const double       aChange = aChanges[k];
            const size_t       anIndex = k + 1;
            // XT writes the surface and the edges as they are: a reader
            // bounds the face by edges that do not lie on it.
            if (anOffs[k] > 0.) {
                VELTO_LOG_WARNING (theWriter << ": face " << anIndex << " of body " << (i + 1) << " of " << thePart << ": its edges lie up to "
                                             << std::setprecision (3) << anOffs[k]
                                             << " off its surface, beyond their tolerance; it is written as it is and may read back with another boundary");
                if (theRWInfo) {
                    theRWInfo->myWarningCount.fetch_add (1);
                }
                continue;
            }
            if (std::abs (aChange) <= THE_AREA_CHANGE) {
                continue;
            }
            // The face read back is not the face written: lost content.
            VELTO_LOG_ERROR (theWriter << ": face " << anIndex << " of body " << (i + 1) << " of " << thePart << ": its edges end up to "
                                       << std::setprecision (3) << AlgoTolerance_EdgeEnds::Gap (aFace)
                                       << " off their vertices, where readers end them; its area changes by " << aChange * 100. << " %");
        }
    }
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
    TopTools_MapOfShape aCurvelessEdges;
    for (const std::vector<TopoDS_Edge>& anEdges : aCurveless) {
        for (const TopoDS_Edge& anEdge : anEdges) {
            aCurvelessEdges.Add (anEdge);
        }
    }
    L::ReportEdgeEnds (aList, aWriter, aPart, aCurvelessEdges, theRWInfo.get());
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
