#include <STEPModelG_BodiesExtractor.hxx>

#include <STEPModelG_ContextAnalyzer.hxx>
#include <STEP_ReaderParameters.hxx>
#include <STEPG_Helper.hxx>
#include <STEPGGeom_Helper.hxx>

#include <STEPBase_VoidEntityVisitor.hxx>
#include <STEPSchema_AdvancedBrepShapeRepresentation.hxx>
#include <STEPSchema_EdgeBasedWireframeModel.hxx>
#include <STEPSchema_EdgeBasedWireframeShapeRepresentation.hxx>
#include <STEPSchema_FaceBasedSurfaceModel.hxx>
#include <STEPSchema_FacetedBrep.hxx>
#include <STEPSchema_FacetedBrepShapeRepresentation.hxx>
#include <STEPSchema_GeometricSet.hxx>
#include <STEPSchema_GeometricallyBoundedSurfaceShapeRepresentation.hxx>
#include <STEPSchema_GeometricallyBoundedWireframeShapeRepresentation.hxx>
#include <STEPSchema_GlobalUnitAssignedContext.hxx>
#include <STEPSchema_LengthUnit.hxx>
#include <STEPSchema_ManifoldSolidBrep.hxx>
#include <STEPSchema_ManifoldSurfaceShapeRepresentation.hxx>
#include <STEPSchema_MappedItem.hxx>
#include <STEPSchema_NonManifoldSurfaceShapeRepresentation.hxx>
#include <STEPSchema_PlaneAngleUnit.hxx>
#include <STEPSchema_RepresentationMap.hxx>
#include <STEPSchema_ShellBasedSurfaceModel.hxx>
#include <STEPSchema_UncertaintyMeasureWithUnit.hxx>
#include <STEPSchema_Unit.hxx>

#include <Base_Logger.hxx>

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace velto {
namespace internal {

namespace {

class STEPModelG_BodiesExtractor_Collector : public STEPBase_VoidEntityVisitor<true>
{
public:
    typedef STEPModelG_BodiesExtractor::BodyList      BodyList;
    typedef STEPModelG_BodiesExtractor::PlacementList PlacementList;

    STEPModelG_BodiesExtractor_Collector (BodyList& theBodies, BodyList& theFaceted, PlacementList& theBodyPlacements,
                                          PlacementList& theFacetedPlacements, double theLengthCoefficient)
        : myBodies (theBodies),
          myFaceted (theFaceted),
          myBodyPlacements (theBodyPlacements),
          myFacetedPlacements (theFacetedPlacements),
          myLengthCoefficient (theLengthCoefficient)
    {}

    using STEPBase_VoidEntityVisitor<true>::VisitEnter;

    bool VisitEnter (const STEPSchema_EdgeBasedWireframeModel& theItem) override { return add (myBodies, myBodyPlacements, theItem); }
    bool VisitEnter (const STEPSchema_FaceBasedSurfaceModel& theItem) override { return add (myBodies, myBodyPlacements, theItem); }
    bool VisitEnter (const STEPSchema_FacetedBrep& theItem) override { return add (myFaceted, myFacetedPlacements, theItem); }
    bool VisitEnter (const STEPSchema_GeometricSet& theItem) override { return add (myBodies, myBodyPlacements, theItem); }
    bool VisitEnter (const STEPSchema_ManifoldSolidBrep& theItem) override { return add (myBodies, myBodyPlacements, theItem); }
    bool VisitEnter (const STEPSchema_ShellBasedSurfaceModel& theItem) override { return add (myBodies, myBodyPlacements, theItem); }

    //! The bodies of a mapped representation are placed by the mapping, on
    //! top of the mappings above it.
    bool VisitEnter (const STEPSchema_MappedItem& theItem) override
    {
        const STEPSchema_Representation* aMapped = theItem.mapping_source ? theItem.mapping_source->mapped_representation.get() : nullptr;
        if (!aMapped) {
            return false;
        }
        if (std::find (myPath.begin(), myPath.end(), aMapped) != myPath.end()) {
            VELTO_LOG_WARNING ("STEP representation mapped into itself: the inner mapping is skipped");
            return false;
        }
        gp_Trsf aTrsf;
        bool    isScaled = false;
        if (!STEPGGeom_Helper::CreateTransformation (theItem, myLengthCoefficient, aTrsf, isScaled)) {
            VELTO_LOG_WARNING ("STEP mapped item with an unusable placement: its bodies are not moved");
            aTrsf = gp_Trsf();
        } else if (isScaled) {
            VELTO_LOG_WARNING ("STEP mapped item with a scaled transformation: the scale is not applied");
        }
        const gp_Trsf aSaved = myPlacement;
        myPlacement          = myPlacement * aTrsf;
        myPath.push_back (aMapped);
        aMapped->Accept (*this, true);
        myPath.pop_back();
        myPlacement = aSaved;
        return false;
    }

private:
    bool add (BodyList& theList, PlacementList& thePlacements, const STEPSchema_GeometricRepresentationItem& theItem)
    {
        theList.emplace_back (const_cast<STEPSchema_GeometricRepresentationItem*> (&theItem));
        thePlacements.push_back (myPlacement);
        return false;
    }

    BodyList&                                     myBodies;
    BodyList&                                     myFaceted;
    PlacementList&                                myBodyPlacements;
    PlacementList&                                myFacetedPlacements;
    double                                        myLengthCoefficient;
    gp_Trsf                                       myPlacement;
    std::vector<const STEPSchema_Representation*> myPath;
};

//! The rank of a representation by its exact type; lower is better.
int STEPModelG_BodiesExtractor_Rank (const STEPSchema_ShapeRepresentation& theRepresentation, int thePreference)
{
    const std::type_info& aType = typeid (theRepresentation);
    const std::type_info* aPreferred = nullptr;
    switch (thePreference) {
        case 3: aPreferred = &typeid (STEPSchema_ManifoldSurfaceShapeRepresentation); break;
        case 4: aPreferred = &typeid (STEPSchema_NonManifoldSurfaceShapeRepresentation); break;
        case 5: aPreferred = &typeid (STEPSchema_EdgeBasedWireframeShapeRepresentation); break;
        default: aPreferred = &typeid (STEPSchema_AdvancedBrepShapeRepresentation); break;
    }
    const std::type_info* const aRanks[] = { aPreferred,
                                             &typeid (STEPSchema_AdvancedBrepShapeRepresentation),
                                             &typeid (STEPSchema_ManifoldSurfaceShapeRepresentation),
                                             &typeid (STEPSchema_NonManifoldSurfaceShapeRepresentation),
                                             &typeid (STEPSchema_GeometricallyBoundedSurfaceShapeRepresentation),
                                             &typeid (STEPSchema_EdgeBasedWireframeShapeRepresentation),
                                             &typeid (STEPSchema_GeometricallyBoundedWireframeShapeRepresentation) };
    for (int i = 0; i < 7; ++i) {
        if (*aRanks[i] == aType) {
            return i;
        }
    }
    return 7;
}

//! Reads the units and the uncertainty of a context into a record.
class STEPModelG_ContextAnalyzer_Collector : public STEPBase_VoidEntityVisitor<true>
{
public:
    explicit STEPModelG_ContextAnalyzer_Collector (STEPModelG_ContextAnalyzer::Data& theData) : myData (theData) {}

    using STEPBase_VoidEntityVisitor<true>::VisitEnter;

    bool VisitEnter (const STEPSchema_GlobalUnitAssignedContext& theContext) override;
    bool VisitEnter (const STEPSchema_UncertaintyMeasureWithUnit& theMeasure) override
    {
        double aValue = 0.;
        if (STEPG_Helper::ExtractValue (theMeasure, aValue) && std::isfinite (aValue) && aValue > 0.) {
            myData.myTolerance = aValue;
        }
        return false;
    }

private:
    STEPModelG_ContextAnalyzer::Data& myData;
};

//! Tells whether a unit is a length or a plane-angle unit.
class STEPModelG_ContextAnalyzer_TargetSelector : public STEPBase_VoidEntityVisitor<true>
{
public:
    STEPModelG_ContextAnalyzer_TargetSelector (double& theLength, double& theAngle) : myLength (theLength), myAngle (theAngle) {}

    using STEPBase_VoidEntityVisitor<true>::VisitEnter;

    bool VisitEnter (const STEPSchema_LengthUnit&) override
    {
        if (!myTarget) {
            myTarget = &myLength;
        }
        return false;
    }
    bool VisitEnter (const STEPSchema_PlaneAngleUnit&) override
    {
        if (!myTarget) {
            myTarget = &myAngle;
        }
        return false;
    }

    double* myTarget = nullptr;

private:
    double& myLength;
    double& myAngle;
};

bool STEPModelG_ContextAnalyzer_Collector::VisitEnter (const STEPSchema_GlobalUnitAssignedContext& theContext)
{
    for (const STEPSchema_Unit& aUnit : theContext.units) {
        const STEPSchema_BaseEntity* anEntity = dynamic_cast<const STEPSchema_BaseEntity*> (aUnit.Entity().get());
        if (!anEntity) {
            continue;
        }
        STEPModelG_ContextAnalyzer_TargetSelector aSelector (myData.myLengthCoef, myData.myAngleCoef);
        anEntity->Accept (aSelector, true);
        if (aSelector.myTarget) {
            *aSelector.myTarget = STEPG_Helper::UnitCoefficient (aUnit);
        }
    }
    return false;
}

} // namespace

std::pair<STEPModelG_BodiesExtractor::BodyList, STEPModelG_BodiesExtractor::BodyList>
STEPModelG_BodiesExtractor::Extract (const STEPModelG_ProductShapeRepresentation& theGroup,
                                     const STEP_ReaderParametersImpl&             theParameters,
                                     double                                       theLengthCoefficient,
                                     std::pair<PlacementList, PlacementList>&     thePlacements)
{
    std::pair<BodyList, BodyList>        aResult;
    STEPModelG_BodiesExtractor_Collector aCollector (aResult.first, aResult.second, thePlacements.first, thePlacements.second,
                                                     theLengthCoefficient);
    std::vector<const STEPSchema_ShapeRepresentation*> aFaceted, anOthers;
    for (const boost::intrusive_ptr<STEPSchema_ShapeRepresentation>& aRepresentation : theGroup.myRepresentations) {
        if (!aRepresentation) {
            continue;
        }
        if (dynamic_cast<const STEPSchema_FacetedBrepShapeRepresentation*> (aRepresentation.get())) {
            aFaceted.push_back (aRepresentation.get());
        } else {
            anOthers.push_back (aRepresentation.get());
        }
    }
    const int aPreference = theParameters.myPreferredBRepRepresentationType;
    if (aPreference == 1) {
        for (const STEPSchema_ShapeRepresentation* aRepresentation : anOthers) {
            aRepresentation->Accept (aCollector, true);
        }
    } else {
        // Best rank first; equal ranks in group order.
        std::stable_sort (anOthers.begin(), anOthers.end(),
                          [aPreference] (const STEPSchema_ShapeRepresentation* theA, const STEPSchema_ShapeRepresentation* theB) {
                              return STEPModelG_BodiesExtractor_Rank (*theA, aPreference)
                                   < STEPModelG_BodiesExtractor_Rank (*theB, aPreference);
                          });
        for (size_t i = 0; i < anOthers.size() && aResult.first.empty();) {
            const int aRank = STEPModelG_BodiesExtractor_Rank (*anOthers[i], aPreference);
            for (; i < anOthers.size() && STEPModelG_BodiesExtractor_Rank (*anOthers[i], aPreference) == aRank; ++i) {
                anOthers[i]->Accept (aCollector, true);
            }
        }
    }
    for (const STEPSchema_ShapeRepresentation* aRepresentation : aFaceted) {
        aRepresentation->Accept (aCollector, true);
    }
    return aResult;
}

STEPModelG_ContextAnalyzer::Data STEPModelG_ContextAnalyzer::Analyze (const STEPSchema_RepresentationContext& theContext)
{
    Data                                 aData;
    STEPModelG_ContextAnalyzer_Collector aCollector (aData);
    theContext.Accept (aCollector, true);
    return aData;
}

} // namespace internal
} // namespace velto
