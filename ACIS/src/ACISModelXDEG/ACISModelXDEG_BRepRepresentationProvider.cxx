#include <ACISModelXDEG_BRepRepresentationProvider.hxx>

#include <ACISAttr_AttributeHelper.hxx>
#include <ACISBase_Attrib.hxx>
#include <ACISBase_CombinedEntityVisitor.hxx>
#include <ACISBase_EntityVisitorHelper.hxx>
#include <ACISBase_Model.hxx>
#include <ACISGTopo_GeneratorHelper.hxx>
#include <ACISTopo_Edge.hxx>
#include <ACISTopo_Face.hxx>
#include <ACISTopo_Vertex.hxx>

#include <Algo_Edge.hxx>
#include <Algo_FixShape.hxx>
#include <Base_ConcurrentGeneratorApplier.hxx>
#include <Base_GeneratorV2.hxx>
#include <Base_Logger.hxx>
#include <Base_ProgressScope.hxx>
#include <ModelData_AppearanceRepository.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelG_ReaderHelper.hxx>

#include <BRep_Builder.hxx>
#include <BRep_CurveRepresentation.hxx>
#include <BRep_GCurve.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_Tool.hxx>
#include <BRepTools_ReShape.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <OSD.hxx>
#include <Precision.hxx>
#include <ShapeAnalysis_Edge.hxx>
#include <ShapeExtend_Status.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_HShape.hxx>

#include <algorithm>
#include <exception>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/partitioner.h>
#include <tbb/task_arena.h>
#include <tbb/task_group.h>

namespace velto {
namespace internal {

namespace {

typedef Base_ConcurrentGeneratorApplier<opencascade::handle<Standard_Transient>> ACISModelXDEG_Applier;

//! The vertices, edges and faces of a body, for converting them group by
//! group in parallel before the body itself.
class ACISModelXDEG_BodySorter : public ACISBase_CombinedEntityVisitor
{
public:
    ACISModelXDEG_BodySorter() : myGroups (3) {}

    using ACISBase_CombinedEntityVisitor::VisitEnter;

    bool VisitEnter (const ACISTopo_Vertex& theEntity) override
    {
        myGroups[0].emplace_back (&theEntity);
        return false;
    }
    bool VisitEnter (const ACISTopo_Edge& theEntity) override
    {
        myGroups[1].emplace_back (&theEntity);
        return true;
    }
    bool VisitEnter (const ACISTopo_Face& theEntity) override
    {
        myGroups[2].emplace_back (&theEntity);
        return true;
    }
    bool DoVisit (const ACISTopo_TopoEntity&) override { return true; }
    bool DoVisit (const ACISBase_Entity&) override { return false; }
    bool DoVisit (const ACISGeom_GeomEntity&) override { return false; }

    ACISModelXDEG_Applier::GroupsType myGroups;
};

//! Carries the names, colours and properties of a body's entities to the
//! shapes they became.
class ACISModelXDEG_SubshapeAttributeConverter : public ACISBase_CombinedEntityVisitor
{
public:
    ACISModelXDEG_SubshapeAttributeConverter (const ACISBase_Entity*                        theRoot,
                                              const Base_GeneratorV2&                       theGenerator,
                                              const opencascade::handle<BRepTools_ReShape>& theHistory,
                                              ModelData_BRepRepresentation&                 theRep,
                                              ModelData_AppearanceRepository&               theRepository)
        : myRoot (theRoot), myGenerator (theGenerator), myHistory (theHistory), myRep (theRep), myRepository (theRepository)
    {}

    bool DoVisit (const ACISTopo_TopoEntity& theEntity) override
    {
        if (&theEntity == myRoot) {
            return true;
        }
        const opencascade::handle<ACISBase_Entity> anEntity (const_cast<ACISTopo_TopoEntity*> (&theEntity));
        const opencascade::handle<ACISBase_Attrib> aNameAttribute = ACISAttr_AttributeHelper::FindNameAttribute (anEntity);
        Base_UTF16String                           aName;
        if (!aNameAttribute.IsNull()) {
            ACISAttr_AttributeHelper::ConvertNameAttribute (aNameAttribute, aName);
        }
        const opencascade::handle<ACISBase_Attrib> aColorAttribute = ACISAttr_AttributeHelper::FindColorAttribute (anEntity);
        ModelData_Color                            aColor (0.0f, 0.0f, 0.0f, 1.0f);
        const bool hasColor = !aColorAttribute.IsNull() && ACISAttr_AttributeHelper::ConvertColorAttribute (aColorAttribute, aColor);
        ModelData_PropertyTable aTable;
        ACISAttr_AttributeHelper::ConvertProperties (aTable, anEntity, aNameAttribute, aColorAttribute);
        ModelG_ReaderHelper::SetSubshapeAttributes (anEntity, myGenerator, myHistory, myRep, aName.ToExtendedString(), myRepository,
                                                    hasColor ? &aColor : nullptr, aTable, nullptr);
        return true;
    }

private:
    const ACISBase_Entity*                 myRoot;
    const Base_GeneratorV2&                myGenerator;
    opencascade::handle<BRepTools_ReShape> myHistory;
    ModelData_BRepRepresentation&          myRep;
    ModelData_AppearanceRepository&        myRepository;
};

//! Converts the vertices, then the edges, then the faces, each group in
//! parallel, so that the body's conversion finds them done. Every worker
//! arms the kernel's signal guard for itself: it catches nothing on a TBB
//! thread otherwise.
void ACISModelXDEG_PreConvert (Base_GeneratorV2& theGenerator, const ACISModelXDEG_Applier::GroupsType& theGroups)
{
    size_t aTotal = 0;
    for (const ACISModelXDEG_Applier::GroupType& aGroup : theGroups) {
        aTotal += aGroup.size();
    }
    if (aTotal == 0) {
        return;
    }
    Base_ProgressScope aScope (theGenerator.ProgressStatus(), -1.f);
    aScope.SetRange (0.f, static_cast<float> (aTotal));
    for (const ACISModelXDEG_Applier::GroupType& aGroup : theGroups) {
        Base_ProgressScope aGroupScope (aScope, static_cast<float> (aGroup.size()));
        if (aGroup.empty()) {
            continue;
        }
        Base_ProgressScope aLoopScope (theGenerator.ProgressStatus(), -1.f);
        aLoopScope.SetRange (0.f, static_cast<float> (aGroup.size()));
        // The sources report in the group's order, as on one thread.
        Base_LoggerOrder anOrder (aGroup.size());
        const ACISModelXDEG_Applier::Functor aFunctor (aGroup, theGenerator, &anOrder);
        tbb::task_group_context              aContext;
        tbb::this_task_arena::isolate ([&] {
            tbb::parallel_for (
                tbb::blocked_range<size_t> (0, aGroup.size(), 1),
                [&aFunctor] (const tbb::blocked_range<size_t>& theRange) {
                    OSD::SetThreadLocalSignal (OSD::SignalMode(), false);
                    aFunctor (theRange);
                },
                tbb::simple_partitioner(), aContext);
        });
    }
}

//! The deviation of written pcurves from their edges' curves up to which
//! they are kept as written.
constexpr double THE_MAX_WRITTEN_DEVIATION = 1e-3;

//! The deviation of the pcurves of theEdge from its 3D curve, measured as
//! healing measures an edge flagged same-parameter, which it is left; -1
//! when none came from the file, when the measure fails or exceeds theBound
//! (healing then fits the pcurves again).
double ACISModelXDEG_WrittenDeviation (const TopoDS_Edge& theEdge, double theBound)
{
    if (BRep_Tool::SameParameter (theEdge) || !BRep_Tool::SameRange (theEdge)) {
        return -1.;
    }
    const BRep_TEdge* aTEdge    = static_cast<const BRep_TEdge*> (theEdge.TShape().get());
    bool              hasCurves = false;
    for (BRep_ListIteratorOfListOfCurveRepresentation anIt (aTEdge->Curves()); anIt.More(); anIt.Next()) {
        hasCurves = hasCurves || anIt.Value()->IsCurveOnSurface();
    }
    if (!hasCurves) {
        return -1.;
    }
    BRep_Builder aBuilder;
    aBuilder.SameParameter (theEdge, Standard_True);
    ShapeAnalysis_Edge anAnalysis;
    double             aDeviation = 0.;
    anAnalysis.CheckSameParameter (theEdge, aDeviation);
    if (anAnalysis.Status (ShapeExtend_FAIL) || !(aDeviation <= theBound)) {
        aBuilder.SameParameter (theEdge, Standard_False);
        return -1.;
    }
    return aDeviation;
}

//! Ends theEdge at theEnds of its curve, and each pcurve where it meets
//! the curve's new ends, as the edge would have been made had it been ended
//! at its vertices from the start; healing fits it again.
void ACISModelXDEG_EndAtVertices (const TopoDS_Edge& theEdge, const opencascade::handle<Geom_Curve>& theCurve,
                                  const Algo_Edge::Range& theEnds)
{
    BRep_Builder aBuilder;
    aBuilder.Range (theEdge, theEnds[0], theEnds[1], Standard_True);
    const Algo_Edge::EndPoints aPoints = { theCurve->Value (theEnds[0]), theCurve->Value (theEnds[1]) };
    bool                       isSameRange = true;
    BRep_TEdge*                aTEdge      = static_cast<BRep_TEdge*> (theEdge.TShape().get());
    for (BRep_ListIteratorOfListOfCurveRepresentation anIt (aTEdge->ChangeCurves()); anIt.More(); anIt.Next()) {
        BRep_GCurve* aGCurve = dynamic_cast<BRep_GCurve*> (anIt.Value().get());
        if (!aGCurve || !aGCurve->IsCurveOnSurface()) {
            continue;
        }
        Algo_Edge::Range                  aRange = { aGCurve->First(), aGCurve->Last() }, aDeviations = { 0., 0. };
        opencascade::handle<Geom2d_Curve> aResult;
        if (Algo_Edge::ComputeCurveRange (aPoints, aGCurve->PCurve(), aGCurve->Surface(), aRange, Precision::Confusion(), aRange, aDeviations,
                                          aResult)
            && aResult == aGCurve->PCurve()) {
            aGCurve->SetRange (aRange[0], aRange[1]);
        }
        isSameRange = isSameRange && aGCurve->First() == theEnds[0] && aGCurve->Last() == theEnds[1];
    }
    aBuilder.SameRange (theEdge, isSameRange);
    aBuilder.SameParameter (theEdge, Standard_False);
}

//! Keeps the boundaries as the file gives them before healing sees them.
//! SAT carries no edge tolerance: an edge whose pcurves all came from the
//! file is flagged same-parameter and widened to their deviation from its
//! 3D curve (within theBound). Flagged off, healing fits pcurves of its
//! own to the 3D curve, nearer to it than the written ones but bounding
//! the face elsewhere: small spline faces came back up to 7e-5 off their
//! area. The edge keeps its written range where its vertices lie off the
//! curve's ends by no more than that deviation (the written boundary
//! reaches them), and they are widened to the gap; a vertex further off
//! ends the edge at its projection onto the curve.
void ACISModelXDEG_KeepWrittenBoundaries (const TopoDS_Shape& theShape, double theBound)
{
    TopTools_IndexedMapOfShape anEdges;
    TopExp::MapShapes (theShape, TopAbs_EDGE, anEdges);
    BRep_Builder aBuilder;
    for (int i = 1; i <= anEdges.Extent(); ++i) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anEdges (i));
        if (BRep_Tool::Degenerated (anEdge)) {
            continue;
        }
        const double aDeviation = ACISModelXDEG_WrittenDeviation (anEdge, theBound);
        const double aTolerance = std::max (aDeviation, BRep_Tool::Tolerance (anEdge));
        Algo_Edge::Range aRange = { 0., 0. };
        TopoDS_Vertex    aVertices[2];
        TopExp::Vertices (anEdge, aVertices[0], aVertices[1]);
        const opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (anEdge, aRange[0], aRange[1]);
        double                                aGaps[2] = { 0., 0. };
        if (!aCurve.IsNull() && !aVertices[0].IsNull() && !aVertices[1].IsNull()) {
            for (int j = 0; j < 2; ++j) {
                aGaps[j] = BRep_Tool::Pnt (aVertices[j]).Distance (aCurve->Value (aRange[j]));
            }
        }
        // The deviation is sampled at the ends too: a pcurve ending at the
        // vertex gives it the gap up to rounding.
        if (std::max (aGaps[0], aGaps[1]) > aTolerance + Precision::Confusion()) {
            const Algo_Edge::EndPoints aPoints = { BRep_Tool::Pnt (aVertices[0]), BRep_Tool::Pnt (aVertices[1]) };
            Algo_Edge::Range           anEnds  = aRange;
            if (Algo_Edge::ComputeCurveRange (aPoints, aCurve, aRange, Precision::Confusion(), anEnds) && anEnds != aRange) {
                ACISModelXDEG_EndAtVertices (anEdge, aCurve, anEnds);
                continue;
            }
        }
        if (aDeviation > BRep_Tool::Tolerance (anEdge)) {
            aBuilder.UpdateEdge (anEdge, aDeviation);
        }
        // With the kernel's own margin over a measured gap: healing moves
        // a curve's end by a rounding, and a vertex exactly as wide as the
        // gap then fell short of it (by 1e-12 on a 5.4e-6 gap) and was
        // found invalid.
        for (int j = 0; j < 2; ++j) {
            if (!aVertices[j].IsNull()) {
                aBuilder.UpdateVertex (aVertices[j], 1.000001 * std::max (aDeviation, aGaps[j]));
            }
        }
    }
}

} // namespace

ACISModelXDEG_BRepRepresentationProvider::ACISModelXDEG_BRepRepresentationProvider (
    const std::shared_ptr<ACISBase_Model>&      theModel,
    const opencascade::handle<ACISBase_Entity>& theRoot,
    const TCollection_ExtendedString&           theName,
    const ACIS_ReaderParameters&                theParameters,
    const std::shared_ptr<Base_RWInfo>&         theRWInfo,
    ModelData_AppearanceRepository&             theRepository)
    : myRWInfo (theRWInfo),
      myName (theName),
      myUnitCoef (theParameters.Impl()->myLengthCoefficient),
      myModel (theModel),
      myRoot (theRoot),
      myParameters (theParameters),
      myRepository (theRepository)
{}

ACISModelXDEG_BRepRepresentationProvider::~ACISModelXDEG_BRepRepresentationProvider() {}

bool ACISModelXDEG_BRepRepresentationProvider::Read (const std::shared_ptr<ACISBase_Model>&      theModel,
                                                     const opencascade::handle<ACISBase_Entity>& theRoot,
                                                     const TCollection_ExtendedString&           theName,
                                                     const ACIS_ReaderParameters&                theParameters,
                                                     const double                                theUnitCoef,
                                                     Base_ProgressStatus&                        theStatus,
                                                     boost::shared_ptr<Base_GeneratorV2>&        theGenerator,
                                                     TopoDS_Shape&                               theShape,
                                                     opencascade::handle<BRepTools_ReShape>&     theHistory,
                                                     const std::shared_ptr<Base_ConversionErrors>& theErrors)
{
    Base_ProgressScope aScope (theStatus, -1.f);
    aScope.SetRange (0.f, 1.f);
    // The generator gets no read information: it would count every Fail
    // message of every sub-entity, and a reader counts failed roots only.
    theGenerator = ACISGTopo_GeneratorHelper::CreateGenerator (theName, theModel, theParameters, std::shared_ptr<Base_RWInfo>());
    theGenerator->ProgressStatus() = theStatus;
    theGenerator->Impl().myErrors  = theErrors;
    const Base_ReaderParametersImpl& anImpl = *theParameters.Impl();
    theGenerator->UnitCoef()                = theUnitCoef;
    if (anImpl.myConcurrency) {
        ACISModelXDEG_BodySorter aSorter;
        ACISBase_EntityVisitorHelper::ApplyWithUniqueVisitor (*theRoot, aSorter);
        ACISModelXDEG_PreConvert (*theGenerator, aSorter.myGroups);
    }
    opencascade::handle<Standard_Transient> aConverted;
    theShape.Nullify();
    theHistory.Nullify();
    if (theGenerator->Paste (theRoot, aConverted, true)) {
        if (const TopoDS_HShape* aHolder = dynamic_cast<const TopoDS_HShape*> (aConverted.get())) {
            theShape = aHolder->Shape();
        }
    }
    if (aConverted.IsNull()) {
        return false;
    }
    if (!theShape.IsNull()) {
        ACISModelXDEG_KeepWrittenBoundaries (theShape, THE_MAX_WRITTEN_DEVIATION);
    }
    if (anImpl.myApplyShapeHealing && !theShape.IsNull()) {
        const double aResolution = (theModel && !theModel->Header().IsNull()) ? theModel->Header()->absoluteTolerance : 1e-6;
        const double aTolerance  = anImpl.myLengthCoefficient * aResolution;
        // Healing that throws keeps the body as converted: a body is worth
        // more unhealed than lost.
        try {
            const TopoDS_Shape aHealed = FixShape (theShape, aTolerance > 0.0 ? aTolerance : 1e-7, aScope, theHistory);
            if (!aHealed.IsNull()) {
                theShape = aHealed;
            }
        } catch (const Standard_Failure& theFailure) {
            theHistory.Nullify();
            theGenerator->AddFailKeeping (theRoot, "Failed to heal body");
            VELTO_LOG_ERROR ("Healing failed, the body is kept as converted: " << theFailure.GetMessageString());
        } catch (const std::exception& theException) {
            theHistory.Nullify();
            theGenerator->AddFailKeeping (theRoot, "Failed to heal body");
            VELTO_LOG_ERROR ("Healing failed, the body is kept as converted: " << theException.what());
        }
    }
    return true;
}

void ACISModelXDEG_BRepRepresentationProvider::Feed (ModelData_BRepRepresentation& theRep, velto::Base_ProgressStatus& theStatus) const
{
    if (myRoot.IsNull()) {
        return;
    }
    boost::shared_ptr<Base_GeneratorV2>    aGenerator;
    TopoDS_Shape                           aShape;
    opencascade::handle<BRepTools_ReShape> aHistory;
    // What the conversion loses stays with the representation, for whoever
    // asks after the one that converted it.
    const internal::ModelData_BRepRepresentationImpl* aRepImpl = theRep.Impl();
    if (!Read (myModel, myRoot, myName, myParameters, myUnitCoef, theStatus, aGenerator, aShape, aHistory,
               aRepImpl ? aRepImpl->Errors() : std::shared_ptr<Base_ConversionErrors>())) {
        aGenerator->AddFail (myRoot, "Failed to convert a root entity");
        if (myRWInfo) {
            myRWInfo->myFailCount.fetch_add (1);
        }
        return;
    }
    ACISModelXDEG_SubshapeAttributeConverter anAttributes (myRoot.get(), *aGenerator, aHistory, theRep, myRepository);
    ACISBase_EntityVisitorHelper::ApplyWithUniqueVisitor (*myRoot, anAttributes);
    if (!aShape.IsNull()) {
        const opencascade::handle<ACISBase_Attrib> aNameAttribute  = ACISAttr_AttributeHelper::FindNameAttribute (myRoot);
        const opencascade::handle<ACISBase_Attrib> aColorAttribute = ACISAttr_AttributeHelper::FindColorAttribute (myRoot);
        ModelData_PropertyTable                    aTable;
        ACISAttr_AttributeHelper::ConvertProperties (aTable, myRoot, aNameAttribute, aColorAttribute);
        theRep.Add (aShape);
        theRep.SetPropertyTable (aShape, aTable);
    }
}

} // namespace internal
} // namespace velto
