#include <STEPModelWG_BRepRepresentationConverter.hxx>

#include <Base_LoggerOrder.hxx>
#include <Base_ProgressScope.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelG_WriterHelper.hxx>
#include <TopoDS_Edge.hxx>
#include <STEPModelWG_Helper.hxx>
#include <STEPModelWG_PartConverterContext.hxx>
#include <STEPSchema_AdvancedBrepShapeRepresentation.hxx>
#include <STEPSchema_Axis2Placement3d.hxx>
#include <STEPSchema_RepresentationContext.hxx>
#include <STEPSchema_CombinedRepresentationContext.hxx>
#include <STEPSchema_EdgeBasedWireframeModel.hxx>
#include <STEPSchema_EdgeBasedWireframeShapeRepresentation.hxx>
#include <STEPSchema_FaceBasedSurfaceModel.hxx>
#include <STEPSchema_GeometricSet.hxx>
#include <STEPSchema_GeometricallyBoundedSurfaceShapeRepresentation.hxx>
#include <STEPSchema_GlobalUncertaintyAssignedContext.hxx>
#include <STEPSchema_LengthMeasureEntity.hxx>
#include <STEPSchema_ManifoldSolidBrep.hxx>
#include <STEPSchema_ManifoldSurfaceShapeRepresentation.hxx>
#include <STEPSchema_NonManifoldSurfaceShapeRepresentation.hxx>
#include <STEPSchema_ShapeRepresentationRelationship.hxx>
#include <STEPSchema_ShellBasedSurfaceModel.hxx>
#include <STEPSchema_UncertaintyMeasureWithUnit.hxx>
#include <STEPWGGeom_Helper.hxx>
#include <STEPWGTopo_BodyConverter.hxx>
#include <STEP_WriterParameters.hxx>

#include <ShapeAnalysis_ShapeTolerance.hxx>
#include <BRep_Tool.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <ShapeAnalysis_Edge.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <tbb/blocked_range.h>

#include <tbb/parallel_for.h>

#include <algorithm>
#include <array>
#include <vector>

namespace velto {
namespace internal {

namespace STEPModelWG_BRepRepresentationConverterLocal {

typedef STEPWGTopo_BodyConverter::ItemList ItemList;

//! 0 solids, 1 shell-based models, 2 face-based models, 3 wireframes,
//! 4 point sets; -1 for anything else.
int KindOf (const STEPSchema_RepresentationItem* theItem)
{
    if (dynamic_cast<const STEPSchema_ManifoldSolidBrep*> (theItem)) {
        return 0;
    }
    if (dynamic_cast<const STEPSchema_ShellBasedSurfaceModel*> (theItem)) {
        return 1;
    }
    if (dynamic_cast<const STEPSchema_FaceBasedSurfaceModel*> (theItem)) {
        return 2;
    }
    if (dynamic_cast<const STEPSchema_EdgeBasedWireframeModel*> (theItem)) {
        return 3;
    }
    if (dynamic_cast<const STEPSchema_GeometricSet*> (theItem)) {
        return 4;
    }
    return -1;
}

boost::intrusive_ptr<STEPSchema_ShapeRepresentation> MakeRepresentation (int theKind)
{
    switch (theKind) {
        case 0:  return make_intrusive<STEPSchema_AdvancedBrepShapeRepresentation>();
        case 1:  return make_intrusive<STEPSchema_ManifoldSurfaceShapeRepresentation>();
        case 2:  return make_intrusive<STEPSchema_NonManifoldSurfaceShapeRepresentation>();
        case 3:  return make_intrusive<STEPSchema_EdgeBasedWireframeShapeRepresentation>();
        default: return make_intrusive<STEPSchema_GeometricallyBoundedSurfaceShapeRepresentation>();
    }
}

//! The share of an edge's length up to which its curve lying off its
//! face-side curve is a tolerance: farther, the curves disagree (an edge of
//! 9 mm 2.9 mm off), and a file healed to that would lose whole features.
constexpr double THE_OFF_SHARE = 1e-3;

//! The uncertainty the file states for theBodies: their largest tolerance,
//! or, where an edge's curve lies farther from its face-side curve, that
//! distance, as the kernel measures it, within THE_OFF_SHARE of the edge.
//! Readers heal to the file's uncertainty and drop a p-curve that ends
//! farther from the edge's curve: a model whose edges state 1e-7 and lie up
//! to 14 um off came back 5 % larger, a face of 1,707 mm2 with no area.
double Uncertainty (const ModelData_BodyList& theBodies)
{
    const TopoDS_Shape         aShape = theBodies.ToOCC();
    TopTools_IndexedMapOfShape aMap;
    TopExp::MapShapes (aShape, TopAbs_FACE, aMap);
    std::vector<double> anOff (static_cast<size_t> (aMap.Extent()), 0.);
    tbb::parallel_for (tbb::blocked_range<int> (0, aMap.Extent()), [&] (const tbb::blocked_range<int>& theRange) {
        for (int i = theRange.begin(); i != theRange.end(); ++i) {
            const TopoDS_Face& aFace = TopoDS::Face (aMap (i + 1));
            for (TopExp_Explorer anEdges (aFace, TopAbs_EDGE); anEdges.More(); anEdges.Next()) {
                const TopoDS_Edge& anEdge = TopoDS::Edge (anEdges.Current());
                double             aDeviation = 0.;
                try {
                    OCC_CATCH_SIGNALS
                    if (BRep_Tool::Degenerated (anEdge) || !ShapeAnalysis_Edge().CheckSameParameter (anEdge, aFace, aDeviation, 23)
                        || aDeviation <= anOff[static_cast<size_t> (i)]) {
                        continue;
                    }
                    GProp_GProps aLength;
                    BRepGProp::LinearProperties (anEdge, aLength);
                    if (aDeviation <= THE_OFF_SHARE * aLength.Mass()) {
                        anOff[static_cast<size_t> (i)] = aDeviation;
                    }
                } catch (const Standard_Failure&) {
                }
            }
        }
    });
    double aTolerance = ShapeAnalysis_ShapeTolerance().Tolerance (aShape, 1, TopAbs_SHAPE);
    for (const double aDeviation : anOff) {
        aTolerance = std::max (aTolerance, aDeviation);
    }
    return aTolerance;
}

} // namespace STEPModelWG_BRepRepresentationConverterLocal

// =======================================================================
STEPModelWG_BRepRepresentationConverter::STEPModelWG_BRepRepresentationConverter (
    const Base_ProgressStatus&                               theStatus,
    const std::shared_ptr<STEPModelWG_PartConverterContext>& theContext)
: STEPModelWG_BaseRepresentationConverter (theStatus, theContext)
{}

STEPModelWG_BRepRepresentationConverter::~STEPModelWG_BRepRepresentationConverter() {}

// =======================================================================
boost::intrusive_ptr<STEPSchema_ShapeRepresentation> STEPModelWG_BRepRepresentationConverter::operator() (
    const ModelData_BRepRepresentation& theRepresentation)
{
    namespace L = STEPModelWG_BRepRepresentationConverterLocal;
    if (theRepresentation.IsNull()) {
        return nullptr;
    }
    // The bodies a reader left to convert on demand break off with an
    // interrupted write, which Get() would run to its end.
    if (!ModelG_WriterHelper::ConvertOnDemand (theRepresentation, myStatus)) {
        return nullptr;
    }
    const ModelData_BodyList& aBodies = theRepresentation.Get();
    const size_t              aNb     = aBodies.Size();
    if (aNb == 0) {
        return nullptr;
    }
    Base_ProgressScope aScope (myStatus, -1.f);
    aScope.SetRange (0.f, static_cast<float> (aNb));

    // The uncertainty the file states for these bodies, known before their
    // faces are written: a face narrower than it keeps its p-curves.
    myContext->Uncertainty = STEPModelWG_BRepRepresentationConverterLocal::Uncertainty (aBodies);

    std::vector<L::ItemList> aPerBody (aNb);
    auto aBodyStep = [&] (size_t theIndex) {
        Base_ProgressScope    aBodyScope (aScope, 1.f);
        const ModelData_Body& aBody = aBodies.Element (theIndex);
        if (aBody.IsNull()) {
            return;
        }
        STEPWGTopo_BodyConverter aConverter (myStatus, aBody, theRepresentation, myContext);
        aConverter.Convert();
        aPerBody[theIndex] = std::move (aConverter.Items());
    };
    if (aNb > 1 && myContext->Parameters->myConcurrency) {
        // The bodies report in their order, as they do on one thread.
        Base_LoggerOrder        anOrder (aNb);
        tbb::task_group_context aGroup;
        tbb::parallel_for (
          size_t (0), aNb, size_t (1),
          [&] (size_t theIndex) {
              const Base_LoggerOrder::Slot aSlot (anOrder, theIndex);
              aBodyStep (theIndex);
          },
          tbb::simple_partitioner(), aGroup);
    } else {
        for (size_t i = 0; i < aNb; ++i) {
            aBodyStep (i);
        }
    }

    // A face whose edges end a share of its size off their vertices has no
    // boundary the written curves fix: readers heal smaller gaps within the
    // uncertainty the file states, and close such a loop where they may.
    if (!myStatus.WasCanceled()) {
        ModelG_WriterHelper::ReportEdgeEnds (aBodies, "STEP writer", ModelG_WriterHelper::PartText (myContext->PartName.ToExtendedString()),
                                             [] (const TopoDS_Edge&) { return true; }, myContext->RWInfo.get());
    }

    std::array<STEPSchema_List<boost::intrusive_ptr<STEPSchema_RepresentationItem>>, 5> aKinds;
    for (const L::ItemList& aList : aPerBody) {
        for (const L::ItemList::value_type& anItem : aList) {
            const int aKind = L::KindOf (anItem.get());
            if (aKind >= 0) {
                aKinds[static_cast<size_t> (aKind)].push_back (anItem);
            }
        }
    }
    int aNbKinds = 0, aLastKind = -1;
    for (int k = 0; k < 5; ++k) {
        if (!aKinds[static_cast<size_t> (k)].empty()) {
            ++aNbKinds;
            aLastKind = k;
        }
    }
    if (aNbKinds == 0) {
        return nullptr;
    }
    UpdateContextToTolerance();

    if (aNbKinds == 1) {
        boost::intrusive_ptr<STEPSchema_ShapeRepresentation> aRep = L::MakeRepresentation (aLastKind);
        aRep->items = std::move (aKinds[static_cast<size_t> (aLastKind)]);
        aRep->items.push_back (STEPWGGeom_Helper::DefaultAxis (false));
        aRep->context_of_items = myContext->RepresentationContext;
        return aRep;
    }
    // Bodies of several kinds share one plain shape representation. In
    // representations of their own, related to a common one, readers take
    // them for alternative forms of one shape and keep only the best kind
    // (or, as OCCT does, make a product of each).
    boost::intrusive_ptr<STEPSchema_ShapeRepresentation> aMain =
        STEPModelWG_Helper::CreateSimpleRepresentation (myContext->RepresentationContext);
    STEPSchema_List<boost::intrusive_ptr<STEPSchema_RepresentationItem>> anItems;
    for (auto& aKind : aKinds) {
        anItems.insert (anItems.end(), aKind.begin(), aKind.end());
    }
    anItems.insert (anItems.end(), aMain->items.begin(), aMain->items.end());
    aMain->items = std::move (anItems);
    return aMain;
}

// =======================================================================
void STEPModelWG_BRepRepresentationConverter::UpdateContextToTolerance()
{
    const double aTolerance = myContext->Uncertainty;
    STEPSchema_CombinedRepresentationContext* aContext =
        dynamic_cast<STEPSchema_CombinedRepresentationContext*> (myContext->RepresentationContext.get());
    if (!aContext) {
        return;
    }
    for (const auto& aPart : aContext->Parts()) {
        STEPSchema_GlobalUncertaintyAssignedContext* anUncertainty =
            dynamic_cast<STEPSchema_GlobalUncertaintyAssignedContext*> (aPart.get());
        if (!anUncertainty || anUncertainty->uncertainty.empty()) {
            continue;
        }
        boost::intrusive_ptr<STEPSchema_LengthMeasureEntity> aValue = make_intrusive<STEPSchema_LengthMeasureEntity>();
        aValue->myValue = aTolerance / myContext->Parameters->UnitCoef();
        anUncertainty->uncertainty.front()->value_component.myEntity = aValue;
        return;
    }
}

} // namespace internal
} // namespace velto
