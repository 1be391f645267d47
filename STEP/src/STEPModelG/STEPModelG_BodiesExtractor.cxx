#include <STEPModelG_BodiesExtractor.hxx>

#include <STEPModelG_ContextAnalyzer.hxx>
#include <STEPModelG_Helper.hxx>
#include <STEP_ReaderParameters.hxx>
#include <STEPG_Helper.hxx>

#include <STEPG_OwnLevelsVisitor.hxx>
#include <STEPG_WalkOnceVisitor.hxx>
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
#include <unordered_set>

namespace velto {
namespace internal {

namespace {

class STEPModelG_BodiesExtractor_Collector : public STEPG_OwnLevelsVisitor<STEPModelG_BodiesExtractor_Collector>
{
public:
    typedef STEPModelG_BodiesExtractor::BodyList   BodyList;
    typedef STEPModelG_BodiesExtractor::MappedList MappedList;

    STEPModelG_BodiesExtractor_Collector (BodyList& theBodies, BodyList& theFaceted, MappedList& theMapped)
        : myBodies (theBodies), myFaceted (theFaceted), myMapped (theMapped)
    {}

    using STEPG_OwnLevelsVisitor<STEPModelG_BodiesExtractor_Collector>::VisitEnter;

    //! Looks at every item of theRepresentation; theIsFaceted: a
    //! representation of faceted B-reps alone, a mesh of the shape.
    void Collect (const STEPSchema_Representation& theRepresentation, bool theIsFaceted)
    {
        myIsFaceted = theIsFaceted;
        for (const boost::intrusive_ptr<STEPSchema_RepresentationItem>& anItem : theRepresentation.items) {
            if (anItem) {
                SetEntity (anItem.get());
                anItem->Accept (*this, true);
            }
        }
    }

    bool VisitEnter (const STEPSchema_EdgeBasedWireframeModel& theItem) override { return add (myBodies, theItem); }
    bool VisitEnter (const STEPSchema_FaceBasedSurfaceModel& theItem) override { return add (myBodies, theItem); }
    bool VisitEnter (const STEPSchema_FacetedBrep& theItem) override { return add (myIsFaceted ? myFaceted : myFacetedBeside, theItem); }
    bool VisitEnter (const STEPSchema_GeometricSet& theItem) override { return add (myBodies, theItem); }
    bool VisitEnter (const STEPSchema_ManifoldSolidBrep& theItem) override { return add (myBodies, theItem); }
    bool VisitEnter (const STEPSchema_ShellBasedSurfaceModel& theItem) override { return add (myBodies, theItem); }

    bool VisitEnter (const STEPSchema_MappedItem& theItem) override
    {
        if (IsOwn (theItem)) {
            myMapped.emplace_back (const_cast<STEPSchema_MappedItem*> (&theItem));
        }
        return false;
    }

private:
    bool add (BodyList& theList, const STEPSchema_GeometricRepresentationItem& theItem)
    {
        if (IsOwn (theItem)) {
            theList.emplace_back (const_cast<STEPSchema_GeometricRepresentationItem*> (&theItem));
            myAll.push_back (theList.back());
        }
        return false;
    }

public:
    //! The bodies and faceted bodies, in the order found.
    BodyList myAll;
    //! The faceted B-reps of representations of other kinds (an advanced
    //! B-rep's, a shape representation's), in the order found.
    BodyList myFacetedBeside;

private:
    BodyList&   myBodies;
    BodyList&   myFaceted;
    MappedList& myMapped;
    bool        myIsFaceted = false;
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
class STEPModelG_ContextAnalyzer_Collector : public STEPG_WalkOnceVisitor<STEPModelG_ContextAnalyzer_Collector>
{
public:
    explicit STEPModelG_ContextAnalyzer_Collector (STEPModelG_ContextAnalyzer::Data& theData) : myData (theData) {}

    using STEPG_WalkOnceVisitor<STEPModelG_ContextAnalyzer_Collector>::VisitEnter;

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
class STEPModelG_ContextAnalyzer_TargetSelector : public STEPG_WalkOnceVisitor<STEPModelG_ContextAnalyzer_TargetSelector>
{
public:
    STEPModelG_ContextAnalyzer_TargetSelector (double& theLength, double& theAngle) : myLength (theLength), myAngle (theAngle) {}

    using STEPG_WalkOnceVisitor<STEPModelG_ContextAnalyzer_TargetSelector>::VisitEnter;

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
                                     MappedList&                                  theMapped)
{
    std::pair<BodyList, BodyList>        aResult;
    STEPModelG_BodiesExtractor_Collector aCollector (aResult.first, aResult.second, theMapped);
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
    // The representations related to a product's main one are parts of one
    // shape (a solid beside surfaces and curves of their own: a hybrid
    // model), not choices among shapes: read automatically, a part gets them
    // all, as with every representation asked for. A preference for one type
    // picks the representations of that type, the others only while none
    // gives a body.
    const int aPreference = theParameters.myPreferredBRepRepresentationType;
    if (aPreference == 0 || aPreference == 1) {
        for (const STEPSchema_ShapeRepresentation* aRepresentation : anOthers) {
            aCollector.Collect (*aRepresentation, false);
        }
    } else {
        // Best rank first; equal ranks in group order.
        std::stable_sort (anOthers.begin(), anOthers.end(),
                          [aPreference] (const STEPSchema_ShapeRepresentation* theA, const STEPSchema_ShapeRepresentation* theB) {
                              return STEPModelG_BodiesExtractor_Rank (*theA, aPreference)
                                   < STEPModelG_BodiesExtractor_Rank (*theB, aPreference);
                          });
        // Mapped items found end the search as bodies do: they bring the
        // bodies of their representations.
        for (size_t i = 0; i < anOthers.size() && aResult.first.empty() && theMapped.empty();) {
            const int aRank = STEPModelG_BodiesExtractor_Rank (*anOthers[i], aPreference);
            for (; i < anOthers.size() && STEPModelG_BodiesExtractor_Rank (*anOthers[i], aPreference) == aRank; ++i) {
                aCollector.Collect (*anOthers[i], false);
            }
        }
    }
    for (const STEPSchema_ShapeRepresentation* aRepresentation : aFaceted) {
        aCollector.Collect (*aRepresentation, true);
    }
    // Bodies of polygon-bounded faces alone are meshes, as faceted B-reps
    // are: writers put open meshes into surface models, and such faces,
    // bounded by no edges, make no B-rep faces. When every body of the group
    // is a mesh, all become triangle sets, in the order found; beside B-rep
    // bodies they stay B-rep bodies, as a part's mesh stands for its B-rep
    // (writers would take the mesh alone).
    std::vector<STEPModelG_Helper::PolyFacet> aFacets;
    const auto anIsMesh = [&aFacets] (const boost::intrusive_ptr<STEPSchema_GeometricRepresentationItem>& theBody) {
        aFacets.clear();
        return theBody && STEPModelG_Helper::PolyFacets (*theBody, aFacets);
    };
    if (!aResult.first.empty() && std::all_of (aResult.first.begin(), aResult.first.end(), anIsMesh)) {
        aResult.first.clear();
        aResult.second = std::move (aCollector.myAll);
    } else if (!aResult.first.empty()) {
        // A faceted B-rep among the items of a B-rep representation is one
        // more solid of the shape, not a mesh that stands for it: as a mesh
        // beside the B-rep, writers of meshes would take it alone and
        // writers of B-reps the other solids alone. It joins the B-rep
        // bodies, in the order found.
        if (!aCollector.myFacetedBeside.empty()) {
            std::unordered_set<const void*> aMeshes;
            for (const auto& aMesh : aResult.second) {
                aMeshes.insert (aMesh.get());
            }
            aResult.first.clear();
            for (const auto& aBody : aCollector.myAll) {
                if (!aMeshes.count (aBody.get())) {
                    aResult.first.push_back (aBody);
                }
            }
        }
    } else {
        aResult.second = std::move (aCollector.myAll);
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
