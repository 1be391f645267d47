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

#include <tbb/parallel_for.h>

#include <array>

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
    myContext->Uncertainty = ShapeAnalysis_ShapeTolerance().Tolerance (aBodies.ToOCC(), 1, TopAbs_SHAPE);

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
    UpdateContextToTolerance (aBodies);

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
void STEPModelWG_BRepRepresentationConverter::UpdateContextToTolerance (const ModelData_BodyList& theBodies)
{
    ShapeAnalysis_ShapeTolerance anAnalysis;
    const double aTolerance = anAnalysis.Tolerance (theBodies.ToOCC(), 1, TopAbs_SHAPE);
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
