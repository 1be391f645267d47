/*
 * Computes surface area, volume, centroid and the combined validation properties for shapes,
 * representations, triangle sets, scene graph elements and whole models. The numeric work is done
 * by ModelAlgo_ValidationPropertyHelper; the code here finds the geometry to give it.
 * Representations are reached through visitors. Over a scene graph, area and volume are summed
 * element by element with a memo, whereas centroid and combined properties first gather the placed
 * geometry into one shape or node. An area or volume of -1 means that no value was found.
 */
#include <ModelAlgo_ValidationProperty.hxx>

#include <Base_Allocator.hxx>
#include <ModelAlgo_BRepAccumulatorHelper.hxx>
#include <ModelAlgo_SceneGraphAccumulator.hxx>
#include <ModelAlgo_PolyAccumulatorHelper.hxx>
#include <ModelAlgo_SceneGraphAccumulatorHelper.hxx>
#include <ModelAlgo_ValidationPropertyData.hxx>
#include <ModelAlgo_ValidationPropertyHelper.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_ImplTool.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_PartImpl.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <ModelData_PolyShapeListImpl.hxx>
#include <ModelData_PolyVertexSetImpl.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_PropertyTableHelper.hxx>
#include <ModelData_RepresentationFilterVisitor.hxx>
#include <ModelData_RepresentationMaskSelector.hxx>
#include <ModelData_Shape.hxx>

#include <TopoDS_Shape.hxx>

#include <functional>
#include <unordered_map>
#include <vector>

namespace velto {

namespace {

typedef internal::ModelAlgo_ValidationPropertyHelper ModelAlgo_VP_Helper;

//! The X3D group that stores a polygonal representation's shapes.
const internal::X3DCore_X3DNode& ModelAlgo_VP_Node (const ModelData_PolyShapeList& theShapes)
{
    // The implementation and its group are dereferenced unchecked, so callers test the list with
    // IsNull() first.
    return *internal::ModelData_ImplTool::ImplOf<internal::ModelData_PolyShapeListImpl> (theShapes)->Group();
}

//! The first representation that yields a value (at least 0) sets it.
class ModelAlgo_VP_AreaVolumeVisitor : public ModelData_Part::RepresentationVisitor
{
public:
    // Starting at -1 keeps "nothing computed yet" apart from a true result of 0.
    explicit ModelAlgo_VP_AreaVolumeVisitor (bool theIsArea) : myIsArea (theIsArea), myValue (-1.) {}

    void operator() (const ModelData_BRepRepresentation& theRep) override
    {
        // A result of 0 counts as found and ends the search, while a negative one lets the next
        // representation try.
        if (myValue >= 0.) {
            return;
        }
        const ModelData_BodyList& aBodies = theRep.Get();
        if (!aBodies.IsNull()) {
            const TopoDS_Shape aShape = aBodies.ToOCC();
            myValue = myIsArea ? ModelAlgo_VP_Helper::ComputeSurfaceArea (aShape)
                               : ModelAlgo_VP_Helper::ComputeVolume (aShape);
        }
    }

    void operator() (const ModelData_PolyRepresentation& theRep) override
    {
        // Polygons are measured only if no representation visited earlier gave a value, so the two
        // kinds are never added together.
        if (myValue >= 0.) {
            return;
        }
        const ModelData_PolyShapeList& aShapes = theRep.Get();
        if (!aShapes.IsNull()) {
            const internal::X3DCore_X3DNode& aNode = ModelAlgo_VP_Node (aShapes);
            myValue = myIsArea ? ModelAlgo_VP_Helper::ComputeSurfaceArea (aNode) : ModelAlgo_VP_Helper::ComputeVolume (aNode);
        }
    }

    // True for surface area, false for volume.
    bool   myIsArea;
    double myValue;
};

//! Sums an area or a volume bottom-up over a scene graph: each distinct
//! element is computed once and counted once per occurrence.
class ModelAlgo_VP_AreaVolumeAccumulator : public ModelData_Model::ElementVisitor
{
public:
    // theUseStored accepts values already in the property tables instead of computing them;
    // theStore writes the results there. The mask selector admits representations of any kind.
    ModelAlgo_VP_AreaVolumeAccumulator (bool theIsArea, bool theUseStored, bool theStore)
        : myIsArea (theIsArea),
          myUseStored (theUseStored),
          myStore (theStore),
          mySelector (std::make_shared<ModelData_RepresentationMaskSelector> (ModelData_RM_Any))
    {
        // A bottom entry standing for no element, so that the root also has a parent to add its
        // value to in Leave().
        myStack.emplace_back (ModelData_SceneGraphElement(), -1.);
    }

    // Read after the walk, when only the bottom entry is left. It is still -1 unless something
    // below gave a value above 0.
    double Result() const { return myStack.front().second; }

    // Leave() runs whatever Enter() answered, since Enter() pushes an entry in every case. For a
    // known part that entry already holds its value and the representations are not visited.
    void operator() (const ModelData_Part& thePart) override
    {
        if (Enter (thePart)) {
            ModelAlgo_VP_AreaVolumeVisitor                                     aVisitor (myIsArea);
            internal::ModelAlgo_SceneGraphAccumulatorHelper::ForcedFlushFilter aFilter (true);
            internal::ModelData_RepresentationFilterVisitor                    aFilterVisitor (aVisitor, aFilter);
            thePart.Impl()->Accept (aFilterVisitor, mySelector, nullptr);
            myStack.back().second = aVisitor.myValue;
        }
        Leave();
    }
    // Entering pushes and leaving pops even when Enter() returns false, so the stack stays
    // balanced only if VisitLeave follows every VisitEnter.
    bool VisitEnter (const ModelData_Assembly& theAssembly) override { return Enter (theAssembly); }
    void VisitLeave (const ModelData_Assembly&) override { Leave(); }
    bool VisitEnter (const ModelData_Instance& theInstance) override { return Enter (theInstance); }
    void VisitLeave (const ModelData_Instance&) override { Leave(); }

private:
    // Pushes an entry for the element and tells whether its content must still be visited. The
    // memo is asked first, then the stored property, and only then is the element opened. A part
    // of area 6 placed four times is computed once; the other three visits take 6 from the memo
    // and the parent reaches 24.
    bool Enter (const ModelData_SceneGraphElement& theElement)
    {
        const auto aFound = myMemo.find (theElement);
        // An element remembered with -1 is found too, so one without geometry is not searched
        // again.
        if (aFound != myMemo.end()) {
            myStack.emplace_back (theElement, aFound->second);
            return false;
        }
        double aStored = -1.;
        // A stored value on an assembly stands for everything under it: the children are not
        // visited, and so get no values of their own from this visit.
        if (myUseStored
            && (myIsArea ? internal::ModelData_PropertyTableHelper::HasSurfaceAreaProperty (theElement, aStored)
                         : internal::ModelData_PropertyTableHelper::HasVolumeProperty (theElement, aStored))) {
            myStack.emplace_back (theElement, aStored);
            return false;
        }
        // The -1 is the starting total, which children replace or add to as they leave.
        myStack.emplace_back (theElement, -1.);
        return true;
    }

    // Closes the top entry: its value goes to the parent, then into the memo and, if asked for,
    // into the element's properties. The order of the walk guarantees that all children have added
    // their share by now.
    void Leave()
    {
        // Copied, not referenced, because pop_back() destroys the entry.
        const std::pair<ModelData_SceneGraphElement, double> anEntry = myStack.back();
        myStack.pop_back();
        double& aParent = myStack.back().second;
        // Children without a value carry -1 and must not lower the sum.
        if (anEntry.second > 0.) {
            // The first value replaces the -1 instead of being added to it: children of 5 and 7
            // take the parent from -1 to 5 to 12, where plain adding would end at 11.
            aParent = aParent <= 0. ? anEntry.second : aParent + anEntry.second;
        }
        // A repeated occurrence adds to its parent above but is neither remembered nor stored a
        // second time.
        if (myMemo.find (anEntry.first) != myMemo.end()) {
            return;
        }
        myMemo.emplace (anEntry.first, anEntry.second);
        if (myStore) {
            ModelData_SceneGraphElement anElement = anEntry.first;
            ModelData_PropertyTable aTable = anElement.Properties();
            // A table is made only for an element that has none, so existing properties are kept.
            if (aTable.IsNull()) {
                aTable = ModelData_PropertyTable (ModelData_BaseObject::initialized());
                anElement.AddProperties (aTable);
            }
            aTable.Add (myIsArea ? ModelData_PropertyTable::SurfaceAreaPropertyName()
                                 : ModelData_PropertyTable::VolumePropertyName(),
                        anEntry.second);
        }
    }

    bool myIsArea;
    bool myUseStored;
    bool myStore;
    std::shared_ptr<ModelData_RepresentationSelector>                             mySelector;
    // The path from the root to the current element, each entry with its running total; the bottom
    // entry belongs to no element.
    std::vector<std::pair<ModelData_SceneGraphElement, double> >                  myStack;
    // Finished values by element, filled only on leaving, when a total is complete.
    std::unordered_map<ModelData_SceneGraphElement, double, ModelData_BaseObjectHash> myMemo;
};

// Serves elements and models alike, as both offer Accept. The accumulator lives for one call, so
// nothing remembered carries over to the next except what theStore wrote.
template <typename TRoot>
double ModelAlgo_VP_AreaOrVolume (const TRoot& theRoot, bool theIsArea, bool theUseStored, bool theStore)
{
    ModelAlgo_VP_AreaVolumeAccumulator anAccumulator (theIsArea, theUseStored, theStore);
    theRoot.Accept (anAccumulator);
    return anAccumulator.Result();
}

typedef internal::ModelAlgo_SceneGraphAccumulator<TopoDS_Shape, internal::ModelAlgo_BRepAccumulatorHelper,
                                                  internal::ModelAlgo_BRepAccumulatorRepresentationVisitor>
    ModelAlgo_VP_BRepAccumulator;

// Gathers the B-rep geometry below the root into one shape with the placements applied. The result
// is null when there is none, which callers have to allow for.
template <typename TRoot>
TopoDS_Shape ModelAlgo_VP_PlacedBRep (const TRoot& theRoot)
{
    ModelAlgo_VP_BRepAccumulator anAccumulator (true);
    theRoot.Accept (anAccumulator);
    return anAccumulator.Result();
}

//! All properties of the first representation that gives geometry.
class ModelAlgo_VPCalculator : public ModelData_Part::RepresentationVisitor
{
public:
    void operator() (const ModelData_BRepRepresentation& theRep) override
    {
        const ModelData_BodyList& aBodies = theRep.Get();
        if (!aBodies.IsNull()) {
            myIsDone = ModelAlgo_VP_Helper::ComputeVPData (aBodies.ToOCC(), myData, true);
        }
    }

    void operator() (const ModelData_PolyRepresentation& theRep) override
    {
        const ModelData_PolyShapeList& aShapes = theRep.Get();
        if (!aShapes.IsNull()) {
            myIsDone = ModelAlgo_VP_Helper::ComputeVPData (ModelAlgo_VP_Node (aShapes), myData);
        }
    }

    ModelAlgo_ValidationPropertyData myData;
    // Stays false, with myData at its defaults, when no representation has bodies or shapes.
    bool                             myIsDone = false;
};

typedef internal::ModelAlgo_SceneGraphAccumulator<opencascade::handle<internal::X3DCore_X3DChildNode>,
                                                  internal::ModelAlgo_PolyAccumulatorHelper,
                                                  internal::ModelAlgo_PolyAccumulatorRepresentationVisitor>
    ModelAlgo_VP_PolyAccumulator;

//! The properties of the placed B-rep geometry below the root, or, without
//! any, of its polygonal geometry.
template <typename TRoot>
bool ModelAlgo_VP_SceneGraphProperties (const TRoot& theRoot, ModelAlgo_ValidationPropertyData& theData)
{
    // B-rep geometry wins outright: once there is any, its result is returned even if it is a
    // failure, and polygons are not tried.
    const TopoDS_Shape aShape = ModelAlgo_VP_PlacedBRep (theRoot);
    if (!aShape.IsNull()) {
        return ModelAlgo_VP_Helper::ComputeVPData (aShape, theData, true);
    }
    ModelAlgo_VP_PolyAccumulator anAccumulator (true);
    theRoot.Accept (anAccumulator);
    // Neither kind of geometry was found; theData is left as the caller passed it.
    if (anAccumulator.Result().IsNull()) {
        return false;
    }
    return ModelAlgo_VP_Helper::ComputeVPData (*anAccumulator.Result(), theData);
}

// Writes the centroid of B-rep bodies straight into the caller's point, which must outlive the
// visitor. Without bodies the point is not touched, so the caller sets its starting value.
class ModelAlgo_VP_CentroidVisitor : public ModelData_Part::VoidRepresentationVisitor
{
public:
    explicit ModelAlgo_VP_CentroidVisitor (ModelData_Point& thePoint) : myPoint (thePoint) {}

    using ModelData_Part::VoidRepresentationVisitor::operator();
    // The using declaration above keeps the base's other overloads visible; this override alone
    // would hide them.
    void operator() (const ModelData_BRepRepresentation& theRep) override
    {
        const ModelData_BodyList& aBodies = theRep.Get();
        if (!aBodies.IsNull()) {
            ModelAlgo_VP_Helper::ComputeCentroid (aBodies.ToOCC(), myPoint);
        }
    }

    ModelData_Point& myPoint;
};

} // namespace

double ModelAlgo_ValidationProperty::ComputeSurfaceArea (const ModelData_Shape& theShape)
{
    // The null test comes before the cast, so the helper is not called for a null shape.
    return theShape.IsNull() ? -1. : ModelAlgo_VP_Helper::ComputeSurfaceArea (static_cast<const TopoDS_Shape&> (theShape));
}

double ModelAlgo_ValidationProperty::ComputeVolume (const ModelData_Shape& theShape)
{
    return theShape.IsNull() ? -1. : ModelAlgo_VP_Helper::ComputeVolume (static_cast<const TopoDS_Shape&> (theShape));
}

void ModelAlgo_ValidationProperty::ComputeCentroid (const ModelData_Shape& theShape, ModelData_Point& thePoint)
{
    // A null shape is passed on as an empty TopoDS_Shape, leaving it to the helper what thePoint
    // becomes.
    ModelAlgo_VP_Helper::ComputeCentroid (theShape.IsNull() ? TopoDS_Shape() : static_cast<const TopoDS_Shape&> (theShape),
                                          thePoint);
}

bool ModelAlgo_ValidationProperty::ComputeValidationProperties (const ModelData_Shape& theShape,
                                                                ModelAlgo_ValidationPropertyData& theData)
{
    return ModelAlgo_VP_Helper::ComputeVPData (
        theShape.IsNull() ? TopoDS_Shape() : static_cast<const TopoDS_Shape&> (theShape), theData, true);
}

double ModelAlgo_ValidationProperty::ComputeSurfaceArea (const ModelData_Representation& theRep)
{
    if (theRep.IsNull()) {
        return -1.;
    }
    ModelAlgo_VP_AreaVolumeVisitor aVisitor (true);
    theRep.Accept (aVisitor);
    // Still -1 when the representation held no geometry to measure.
    return aVisitor.myValue;
}

double ModelAlgo_ValidationProperty::ComputeVolume (const ModelData_Representation& theRep)
{
    if (theRep.IsNull()) {
        return -1.;
    }
    ModelAlgo_VP_AreaVolumeVisitor aVisitor (false);
    theRep.Accept (aVisitor);
    return aVisitor.myValue;
}

void ModelAlgo_ValidationProperty::ComputeCentroid (const ModelData_Representation& theRep, ModelData_Point& thePoint)
{
    // Puts the point at the centroid of default data first, so a representation without B-rep
    // bodies gives that and not whatever the caller had in thePoint.
    thePoint = ModelAlgo_ValidationPropertyData().Centroid();
    ModelAlgo_VP_CentroidVisitor aVisitor (thePoint);
    theRep.Accept (aVisitor);
}

bool ModelAlgo_ValidationProperty::ComputeValidationProperties (const ModelData_Representation& theRep,
                                                                ModelAlgo_ValidationPropertyData& theData)
{
    if (theRep.IsNull()) {
        return false;
    }
    ModelAlgo_VPCalculator aCalculator;
    theRep.Accept (aCalculator);
    // Copied even when the calculation did not succeed, so old contents of theData are replaced by
    // defaults. Only the null case above leaves theData alone.
    theData = aCalculator.myData;
    return aCalculator.myIsDone;
}

double ModelAlgo_ValidationProperty::ComputeSurfaceArea (const ModelData_IndexedTriangleSet& theSet)
{
    if (theSet.IsNull()) {
        return -1.;
    }
    // The handle keeps the X3D node alive while the helper measures it; a set that yields no node
    // counts as having no area.
    const opencascade::handle<internal::X3DCore_X3DChildNode> aNode =
        internal::ModelData_ImplTool::ImplOf<internal::ModelData_PolyVertexSetImpl> (theSet)->ToX3D();
    return aNode.IsNull() ? -1. : ModelAlgo_VP_Helper::ComputeSurfaceArea (*aNode);
}

double ModelAlgo_ValidationProperty::ComputeSurfaceArea (const ModelData_SceneGraphElement& theElement,
                                                         bool theUseStored,
                                                         bool theStore)
{
    return ModelAlgo_VP_AreaOrVolume (theElement, true, theUseStored, theStore);
}

double ModelAlgo_ValidationProperty::ComputeSurfaceArea (const ModelData_Model& theModel, bool theUseStored, bool theStore)
{
    return ModelAlgo_VP_AreaOrVolume (theModel, true, theUseStored, theStore);
}

double ModelAlgo_ValidationProperty::ComputeVolume (const ModelData_SceneGraphElement& theElement,
                                                    bool theUseStored,
                                                    bool theStore)
{
    return ModelAlgo_VP_AreaOrVolume (theElement, false, theUseStored, theStore);
}

double ModelAlgo_ValidationProperty::ComputeVolume (const ModelData_Model& theModel, bool theUseStored, bool theStore)
{
    return ModelAlgo_VP_AreaOrVolume (theModel, false, theUseStored, theStore);
}

void ModelAlgo_ValidationProperty::ComputeCentroid (const ModelData_SceneGraphElement& theElement, ModelData_Point& thePoint)
{
    // Centroids cannot be added up per element as areas can, because they depend on where each
    // occurrence is placed. The geometry is therefore joined with its placements first; polygonal
    // geometry is not considered here.
    ModelAlgo_VP_Helper::ComputeCentroid (ModelAlgo_VP_PlacedBRep (theElement), thePoint);
}

void ModelAlgo_ValidationProperty::ComputeCentroid (const ModelData_Model& theModel, ModelData_Point& thePoint)
{
    ModelAlgo_VP_Helper::ComputeCentroid (ModelAlgo_VP_PlacedBRep (theModel), thePoint);
}

bool ModelAlgo_ValidationProperty::ComputeValidationProperties (const ModelData_SceneGraphElement& theElement,
                                                                ModelAlgo_ValidationPropertyData& theData)
{
    return ModelAlgo_VP_SceneGraphProperties (theElement, theData);
}

bool ModelAlgo_ValidationProperty::ComputeValidationProperties (const ModelData_Model& theModel,
                                                                ModelAlgo_ValidationPropertyData& theData)
{
    return ModelAlgo_VP_SceneGraphProperties (theModel, theData);
}

} // namespace velto
