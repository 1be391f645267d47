#include <STEPModelG_BRepRepresentationProvider.hxx>
#include <STEPModelG_PMIContext.hxx>
#include <STEPModelG_PolyRepresentationProvider.hxx>

#include <STEPModelG_SubshapeAttributeConverter.hxx>
#include <STEPG_FaultyShapesSaver.hxx>
#include <STEPG_GeneratorBuilder.hxx>
#include <STEP_ReaderParameters.hxx>

#include <STEPBase_UniqueEntityVisitor.hxx>
#include <STEPG_WalkOnceVisitor.hxx>
#include <STEPSchema_CompositeCurveSegment.hxx>
#include <STEPSchema_CurveBoundedSurface.hxx>
#include <STEPSchema_EdgeCurve.hxx>
#include <STEPSchema_FacetedBrep.hxx>
#include <STEPSchema_FaceBound.hxx>
#include <STEPSchema_FaceSurface.hxx>
#include <STEPSchema_GeometricSet.hxx>
#include <STEPSchema_ManifoldSolidBrep.hxx>
#include <STEPSchema_OrientedEdge.hxx>
#include <STEPSchema_Path.hxx>
#include <STEPSchema_Pcurve.hxx>
#include <STEPSchema_Surface.hxx>
#include <STEPSchema_SurfaceCurve.hxx>
#include <STEPSchema_VertexPoint.hxx>

#include <Algo_Edge.hxx>
#include <Algo_FixShape.hxx>
#include <Base_ConcurrentGeneratorApplier.hxx>
#include <Base_GeneratorV2.hxx>
#include <Base_Logger.hxx>
#include <Base_Settings.hxx>
#include <ModelData_BRepFromPolyProvider.hxx>
#include <ModelData_BRepRepresentation.hxx>

#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_HShape.hxx>
#include <TopoDS_Iterator.hxx>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/partitioner.h>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace velto {
namespace internal {

namespace {

//! The vertices, edges and faces below a body, each once, for converting
//! them group by group in parallel before the body itself. The walk enters
//! every entity once and leaves mapped items alone (a body's topology holds
//! none; a pcurve's representation may).
class STEPModelG_BRepRepresentationProvider_BodySorter
    : public STEPG_WalkOnceVisitor<STEPModelG_BRepRepresentationProvider_BodySorter>,
      public STEPBase_UniqueEntityVisitor
{
public:
    typedef Base_ConcurrentGeneratorApplier<boost::intrusive_ptr<Base_HandledObject>> Applier;

    STEPModelG_BRepRepresentationProvider_BodySorter() : myGroups (3) {}

    using STEPG_WalkOnceVisitor<STEPModelG_BRepRepresentationProvider_BodySorter>::VisitEnter;

    bool VisitEnter (const STEPSchema_MappedItem&) override { return false; }

    bool VisitEnter (const STEPSchema_VertexPoint& theEntity) override
    {
        record (0, theEntity);
        return false;
    }
    bool VisitEnter (const STEPSchema_EdgeCurve& theEntity) override { return record (1, theEntity); }
    bool VisitEnter (const STEPSchema_CompositeCurveSegment& theEntity) override
    {
        record (1, theEntity);
        return false;
    }
    bool VisitEnter (const STEPSchema_FaceSurface& theEntity) override
    {
        if (!record (2, theEntity)) {
            return false;
        }
        myFaces.push_back (&theEntity);
        return true;
    }

    //! Splits the faces into rounds converted one after another. A face adds
    //! its parameter curves to the edges it shares with other faces, and
    //! what an edge becomes depends on which face comes first: the range
    //! and parameters of the first curve shape those of the next, and the
    //! order of the curves is that of their writing. So no two faces of one
    //! round share an edge, and a face sharing an edge with an earlier one
    //! comes in a later round: each edge then gets its curves in the faces'
    //! order, as one thread converting them one by one gives them, whatever
    //! the number of threads and however they meet. The faces' surfaces and
    //! the parameter curves they take (with theWithPCurves) touch no edge:
    //! they are converted before, all at once, and the rounds are left the
    //! faces' own work.
    void SplitFaces (bool theWithPCurves)
    {
        if (myFaces.size() < 2) {
            return;
        }
        std::unordered_map<const STEPSchema_Edge*, size_t> aLastRound; // one past the round of the edge's last face
        std::vector<size_t>                                aRounds (myFaces.size(), 0);
        std::vector<const STEPSchema_Edge*>                anEdges;
        Applier::GroupType                                 aGeometry;
        size_t                                             aNbRounds = 0;
        for (size_t i = 0; i < myFaces.size(); ++i) {
            anEdges.clear();
            for (const boost::intrusive_ptr<STEPSchema_FaceBound>& aBound : myFaces[i]->bounds) {
                const STEPSchema_Path* aPath = aBound ? dynamic_cast<const STEPSchema_Path*> (aBound->bound.get()) : nullptr;
                if (!aPath) {
                    continue;
                }
                for (const boost::intrusive_ptr<STEPSchema_OrientedEdge>& anOriented : aPath->edge_list) {
                    // The kernel edge is that of the innermost element.
                    const STEPSchema_Edge* anEdge = anOriented.get();
                    for (size_t aDepth = 0; aDepth < 64; ++aDepth) {
                        const STEPSchema_OrientedEdge* anInner = dynamic_cast<const STEPSchema_OrientedEdge*> (anEdge);
                        if (!anInner || !anInner->edge_element) {
                            break;
                        }
                        anEdge = anInner->edge_element.get();
                    }
                    if (anEdge) {
                        anEdges.push_back (anEdge);
                    }
                    if (theWithPCurves && anOriented) {
                        recordPCurve (*anOriented, myFaces[i]->face_geometry.get(), aGeometry);
                    }
                }
            }
            // A curve-bounded surface converts into a face of its own, edges included.
            if (myFaces[i]->face_geometry && !dynamic_cast<const STEPSchema_CurveBoundedSurface*> (myFaces[i]->face_geometry.get())) {
                recordGeometry (*myFaces[i]->face_geometry, aGeometry);
            }
            size_t aRound = 0;
            for (const STEPSchema_Edge* anEdge : anEdges) {
                const auto aFound = aLastRound.find (anEdge);
                if (aFound != aLastRound.end()) {
                    aRound = std::max (aRound, aFound->second);
                }
            }
            for (const STEPSchema_Edge* anEdge : anEdges) {
                aLastRound[anEdge] = aRound + 1;
            }
            aRounds[i] = aRound;
            aNbRounds  = std::max (aNbRounds, aRound + 1);
        }
        Applier::GroupType aFaces;
        aFaces.swap (myGroups[2]);
        myGroups[2].swap (aGeometry);
        myGroups.resize (3 + aNbRounds);
        for (size_t i = 0; i < aFaces.size(); ++i) {
            myGroups[3 + aRounds[i]].push_back (aFaces[i]);
        }
    }

    Applier::GroupsType myGroups;

private:
    //! True (descend) only the first time: what is below was walked then.
    bool record (size_t theGroup, const STEPSchema_BaseEntity& theEntity)
    {
        if (!RecordAsVisited (theEntity)) {
            return false;
        }
        myGroups[theGroup].emplace_back (const_cast<STEPSchema_BaseEntity*> (&theEntity));
        return true;
    }

    //! The parameter curve the face driver takes for the oriented edge on
    //! theSurface: the first on it, searched backwards for a reversed use.
    void recordPCurve (const STEPSchema_OrientedEdge& theEdge, const STEPSchema_Surface* theSurface, Applier::GroupType& theGeometry)
    {
        const STEPSchema_EdgeCurve*    anEdgeCurve = dynamic_cast<const STEPSchema_EdgeCurve*> (theEdge.edge_element.get());
        const STEPSchema_SurfaceCurve* aCurve =
            anEdgeCurve ? dynamic_cast<const STEPSchema_SurfaceCurve*> (anEdgeCurve->edge_geometry.get()) : nullptr;
        if (!aCurve || !theSurface) {
            return;
        }
        const auto&  aList = aCurve->associated_geometry;
        const size_t aSize = aList.size();
        for (size_t i = 0; i < aSize; ++i) {
            const boost::intrusive_ptr<STEPSchema_Pcurve> aPCurve = aList[theEdge.orientation ? i : aSize - 1 - i].Pcurve();
            if (aPCurve && aPCurve->basis_surface.get() == theSurface) {
                recordGeometry (*aPCurve, theGeometry);
                return;
            }
        }
    }

    void recordGeometry (const STEPSchema_BaseEntity& theEntity, Applier::GroupType& theGeometry)
    {
        if (myGeometry.insert (&theEntity).second) {
            theGeometry.emplace_back (const_cast<STEPSchema_BaseEntity*> (&theEntity));
        }
    }

    std::vector<const STEPSchema_FaceSurface*>         myFaces;    //!< group 2, in its order
    std::unordered_set<const STEPSchema_BaseEntity*> myGeometry; //!< surfaces and parameter curves recorded
};

} // namespace

STEPModelG_BRepRepresentationProvider::STEPModelG_BRepRepresentationProvider (
    ModelData_ModelImpl&                               theModel,
    const std::shared_ptr<STEPModelG_StructuredModel>& theStructuredModel,
    const std::shared_ptr<STEPG_GeneratorBuilder>&     theBuilder,
    double                                             theTolerance)
    : STEPModelG_BaseRepresentationProvider (theModel, theStructuredModel, theBuilder->myParameters),
      myGeneratorBuilder (theBuilder),
      myTolerance (theTolerance)
{}

STEPModelG_BRepRepresentationProvider::~STEPModelG_BRepRepresentationProvider()
{}

STEPModelG_BRepRepresentationProvider::ConversionResult
STEPModelG_BRepRepresentationProvider::ConvertBody (size_t theIndex, const velto::Base_ProgressStatus& theStatus, Base_ProgressScope& theScope,
                                                    const std::shared_ptr<Base_ConversionErrors>& theErrors) const
{
    ConversionResult aResult;
    aResult.myGenerator                   = myGeneratorBuilder->Build();
    Base_GeneratorV2& aGen                = *aResult.myGenerator;
    aGen.ProgressStatus()                 = theStatus;
    aGen.Impl().myErrors                  = theErrors;
    const boost::intrusive_ptr<Base_HandledObject> aBody (myBodies[theIndex].get());
    if (dynamic_cast<const STEPSchema_FacetedBrep*> (myBodies[theIndex].get())) {
        // Faces bounded by polygon loops share no edges: converted one by
        // one they would not close the solid.
        STEPModelG_PolyRepresentationProvider aMesh (myModel, myStructuredModel, myParameters, myGeneratorBuilder->myLengthCoefficient);
        aMesh.myBodies.push_back (myBodies[theIndex]);
        aMesh.myApplyBodyColors = myApplyBodyColors;
        const ModelData_IndexedTriangleSet aSet = aMesh.ConvertBody (0, theStatus, theScope);
        const ModelData_Shape              aShape = ModelData_BRepFromPolyProvider::Convert (aSet);
        if (aShape.IsNull()) {
            aGen.AddFail (aBody, "Failed to translate body");
            return aResult;
        }
        aResult.myShape      = aShape;
        aResult.myAppearance = aSet.Appearance();
        aResult.myIsMesh     = true;
        return aResult;
    }
    if (myParameters->myConcurrency) {
        STEPModelG_BRepRepresentationProvider_BodySorter aSorter;
        myBodies[theIndex]->Accept (aSorter, true);
        aSorter.SplitFaces (myParameters->myReadPCurves);
        STEPModelG_BRepRepresentationProvider_BodySorter::Applier::ApplyConcurrentConversion (aGen, aSorter.myGroups);
    }
    opencascade::handle<Standard_Transient> aConverted;
    TopoDS_Shape                            aShape;
    if (aGen.Paste (aBody, aConverted, true)) {
        if (const TopoDS_HShape* aHolder = dynamic_cast<const TopoDS_HShape*> (aConverted.get())) {
            aShape = aHolder->Shape();
        }
    }
    if (aShape.IsNull()) {
        aGen.AddFail (aBody, "Failed to translate body");
        return aResult;
    }
    if (dynamic_cast<const STEPSchema_GeometricSet*> (myBodies[theIndex].get()) && aShape.ShapeType() == TopAbs_COMPOUND
        && !TopoDS_Iterator (aShape).More()) {
        // A geometric set whose every element was left out with a warning
        // (unbounded surfaces) holds nothing: no body, and nothing failed.
        return aResult;
    }
    if (myParameters->myApplyShapeHealing) {
        // Healing that throws keeps the body as converted: a body is worth
        // more unhealed than lost.
        try {
            // A vertex lies where the file puts it, which may be off its
            // curves' ends by its writer's precision and more: the repairs
            // are told they meet there. The body's vertices are its own.
            Algo_Edge::CoverCurveEnds (aShape, 1.);
            opencascade::handle<BRepTools_ReShape> aHistory;
            const TopoDS_Shape aHealed = FixShape (aShape, myTolerance, theScope, aHistory);
            if (!aHealed.IsNull()) {
                aShape             = aHealed;
                aResult.myReShape = aHistory;
            }
        } catch (const std::exception& anError) {
            aGen.AddFailKeeping (aBody, "Failed to heal body");
            VELTO_LOG_ERROR ("Healing failed, the body is kept as converted: " << anError.what());
        } catch (const Standard_Failure& aFailure) {
            aGen.AddFailKeeping (aBody, "Failed to heal body");
            VELTO_LOG_ERROR ("Healing failed, the body is kept as converted: " << aFailure.GetMessageString());
        }
    }
    if (dynamic_cast<const STEPSchema_ManifoldSolidBrep*> (myBodies[theIndex].get())) {
        // A closed shell that misses a face, which the healing could not
        // close, keeps its faces: the surface they are, bounding no volume,
        // which the user must know.
        for (TopExp_Explorer aShells (aShape, TopAbs_SHELL); aShells.More(); aShells.Next()) {
            if (!BRep_Tool::IsClosed (aShells.Current())) {
                aGen.AddWarning (aBody, "The closed shell of the body is read open: the faces that do not close are kept as open shells");
                break;
            }
        }
    }
    aResult.myShape = aShape;
    return aResult;
}

void STEPModelG_BRepRepresentationProvider::Feed (ModelData_BRepRepresentation& theRep, velto::Base_ProgressStatus& theStatus) const
{
    const size_t                  aCount = myBodies.size();
    std::vector<ConversionResult> aResults (aCount);
    // What the conversion loses stays with the representation, for whoever
    // asks after the one that converted it.
    const internal::ModelData_BRepRepresentationImpl* aRepImpl = theRep.Impl();
    const std::shared_ptr<Base_ConversionErrors>      anErrors = aRepImpl ? aRepImpl->Errors() : std::shared_ptr<Base_ConversionErrors>();
    Base_ProgressScope            aScope (theStatus, -1.f);
    aScope.SetRange (0.f, static_cast<float> (aCount));
    auto aConvert = [&] (size_t i) {
        if (theStatus.WasCanceled()) {
            return;
        }
        Base_ProgressScope aBodyScope (aScope, 1.f);
        aResults[i] = ConvertBody (i, theStatus, aBodyScope, anErrors);
    };
    ForEachBody (aCount, myParameters->myConcurrency, aConvert);
    if (const unsigned short* aFolder = Base_Settings::Default()->StringValue (Base_Settings::Common_FaultyShapeSaverDir, nullptr); aFolder && *aFolder) {
        STEPG_FaultyShapesSaver aSaver (myGeneratorBuilder->myLengthCoefficient, myGeneratorBuilder->myAngleCoefficient, myTolerance,
                                        Base_UTF16String (aFolder), myGeneratorBuilder->myMessageContext);
        for (const ConversionResult& aResult : aResults) {
            aSaver.Save (aResult.myGenerator);
        }
    }
    size_t aNbUncolouredCurves = 0;
    for (size_t i = 0; i < aCount; ++i) {
        if (aResults[i].myShape.IsNull()) {
            continue;
        }
        const ModelData_Shape aRoot = theRep.Add (aResults[i].myShape);
        if (aResults[i].myIsMesh) {
            // The attributes of its faces stand on facets that are no faces
            // of the solid: the body's colour alone is kept.
            if (!aResults[i].myAppearance.IsNull()) {
                theRep.SetAppearance (aRoot, aResults[i].myAppearance);
            }
            continue;
        }
        if (myParameters->myAdditionalFlag3) {
            if (myPMIContext) {
                myPMIContext->PrepareData();
            }
            STEPModelG_SubshapeAttributeConverter aConverter (theRep, aResults[i].myGenerator, aResults[i].myReShape, myModel,
                                                              *myStructuredModel, myPMIContext, myApplyBodyColors);
            myBodies[i]->Accept (aConverter, true);
            aNbUncolouredCurves += aConverter.NbUncolouredCurves();
        }
    }
    if (aNbUncolouredCurves > 0) {
        VELTO_LOG_WARNING ("STEP: the colours of " << aNbUncolouredCurves << " styled curve(s) are not read");
    }
}

} // namespace internal
} // namespace velto
