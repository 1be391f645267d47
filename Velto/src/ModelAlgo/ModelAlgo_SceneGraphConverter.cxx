/*
 * Converts a model or element to an OCCT shape or an X3D scene, builds model elements from shapes
 * and scenes, and gives parts the B-rep or polygons they lack. Going out, representations are
 * first touched through an applier, which may work in parallel, and then a single walk with an
 * accumulator puts the result together. Coming in, a recursive descent turns shapes or nodes into
 * parts, assemblies and instances, with a map that lives for one call so that repeated content
 * shares one element. The public methods are mostly thin fronts for the templates and recursive
 * functions of the unnamed namespace.
 */
#include <ModelAlgo_SceneGraphConverter.hxx>

#include <Algo_Transform.hxx>
#include <Base_OCCHelper.hxx>
#include <Base_ProgressStatus.hxx>
#include <Base_ShapeHash.hxx>
#include <ModelAlgo_BRepAccumulatorHelper.hxx>
#include <ModelAlgo_BRepMesherParameters.hxx>
#include <ModelAlgo_PolyAccumulatorHelper.hxx>
#include <ModelAlgo_SceneGraphAccumulator.hxx>
#include <ModelAlgo_ShapeCopy.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepFromPolyProvider.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PartImpl.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeFactory.hxx>
#include <ModelG_WriterHelper.hxx>
#include <ModelData_RepresentationMaskSelector.hxx>
#include <ModelData_RepresentationTouchVisitor.hxx>
#include <ModelData_RepresentationVisitorApplier.hxx>
#include <ModelData_SceneGraphElementAnyFilter.hxx>
#include <ModelData_SceneGraphElementFilterVisitor.hxx>
#include <ModelData_Transformation.hxx>
#include <Base_WriterParameters.hxx>
#include <X3DBase_Document.hxx>
#include <X3DBase_SceneGraph.hxx>
#include <X3DNavigation_Viewpoint.hxx>
#include <X3DGrouping_Switch.hxx>
#include <X3DGrouping_Transform.hxx>
#include <X3DNavigation_LOD.hxx>
#include <X3DShape_Shape.hxx>

#include <Base_ShapeHash.hxx>
#include <Base_TransientHash.hxx>

#include <Algo_Shape.hxx>
#include <BRep_Builder.hxx>
#include <NCollection_IncAllocator.hxx>
#include <NCollection_StdAllocator.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>

#include <unordered_map>
#include <vector>

namespace velto {
namespace internal {

namespace {

typedef ModelAlgo_SceneGraphAccumulator<TopoDS_Shape, ModelAlgo_BRepAccumulatorHelper,
                                        ModelAlgo_BRepAccumulatorRepresentationVisitor>
    ModelAlgo_SGC_BRepAccumulator;

//! The B-rep accumulator of the writers: a part without B-rep gives the
//! B-rep built from its polygons, held by the walk only.
class ModelAlgo_SGC_WriterBRepAccumulator : public ModelAlgo_SGC_BRepAccumulator
{
public:
    explicit ModelAlgo_SGC_WriterBRepAccumulator (const std::shared_ptr<ModelData_RepresentationSelector>& theMeshSelector)
        : ModelAlgo_SGC_BRepAccumulator (true), myMeshSelector (theMeshSelector)
    {}

    // Takes one of three ways: a part whose bodies are all writable goes to the base accumulator,
    // a part with some unwritable bodies gives a shape of the remaining ones, and a part without
    // B-rep gives one made from its polygons. The last two bypass the base operator, so they make
    // the DoVisitEnter() and DoVisitLeave() calls themselves.
    void operator() (const ModelData_Part& thePart) override
    {
        const ModelData_BRepRepresentation anOwn = thePart.BRepRepresentation();
        if (!anOwn.IsNull()) {
            // A body that holds nothing a writer can write is left out, as
            // the export tells it.
            const ModelData_BodyList& aBodies = anOwn.Get();
            std::vector<TopoDS_Shape> aWritable;
            // A null body list skips the loop and is passed to the base accumulator by the test
            // below, which must check for null before it asks for the size.
            for (size_t i = 0; !aBodies.IsNull() && i < aBodies.Size(); ++i) {
                const TopoDS_Shape aBody = aBodies.Element (i);
                if (Algo_Shape::HasWritableContent (aBody)) {
                    aWritable.push_back (aBody);
                }
            }
            // Equal counts mean that nothing was left out. With 3 bodies of which 3 are writable
            // the base does the work; with 2 of 3 the shape is built here.
            if (aBodies.IsNull() || aWritable.size() == aBodies.Size()) {
                ModelAlgo_SGC_BRepAccumulator::operator() (thePart);
                return;
            }
            if (DoVisitEnter (thePart)) {
                // Stays null when no body is writable. One body is stored as it is, without a
                // compound around it; two or more are put into a new compound.
                TopoDS_Shape aShape;
                if (aWritable.size() == 1) {
                    aShape = aWritable.front();
                } else if (!aWritable.empty()) {
                    TopoDS_Compound aCompound;
                    BRep_Builder().MakeCompound (aCompound);
                    for (const TopoDS_Shape& aBody : aWritable) {
                        BRep_Builder().Add (aCompound, aBody);
                    }
                    aShape = aCompound;
                }
                // The top stack entry carries the part's shape to the accumulator, so it has to be
                // set between DoVisitEnter() and DoVisitLeave().
                myStack.top().second = aShape;
            }
            DoVisitLeave();
            return;
        }
        if (DoVisitEnter (thePart)) {
            // The representation is a local object and is not added to the part, so writing leaves
            // the model as it was. CreateBRepForPoly() is the method that makes the same B-rep
            // permanent.
            const ModelData_BRepRepresentation aBRep = ModelAlgo_SceneGraphConverter::BRepForWriting (thePart, myMeshSelector);
            if (!aBRep.IsNull()) {
                ModelAlgo_BRepAccumulatorRepresentationVisitor aVisitor;
                aVisitor (aBRep);
                myStack.top().second = aVisitor.Result();
            }
        }
        DoVisitLeave();
    }

private:
    std::shared_ptr<ModelData_RepresentationSelector> myMeshSelector;
};

// Works in two passes over the same filter. The first touches the B-rep representations, and only
// this pass is given theParallel and theStatus; the second walks the graph once more and
// accumulates the shape. A null theMeshSelector picks the plain accumulator, and then this code
// builds no B-rep from polygons.
template <typename TRoot>
TopoDS_Shape ModelAlgo_SGC_ToShape (const TRoot& theRoot,
                                    const ModelData_SceneGraphElementFilter& theFilter,
                                    velto::Base_ProgressStatus& theStatus,
                                    bool theParallel,
                                    const std::shared_ptr<ModelData_RepresentationSelector>& theMeshSelector = nullptr)
{
    ModelData_RepresentationTouchVisitor aTouch;
    ModelData_RepresentationVisitorApplier::Apply (theRoot, theFilter, aTouch,
                                                   std::make_shared<ModelData_RepresentationMaskSelector> (ModelData_RM_BRep),
                                                   theParallel, theStatus);
    std::unique_ptr<ModelAlgo_SGC_BRepAccumulator> anAccumulator (
        theMeshSelector ? new ModelAlgo_SGC_WriterBRepAccumulator (theMeshSelector) : new ModelAlgo_SGC_BRepAccumulator (true));
    // The visitor works on the accumulator by reference, so the result is read from the
    // accumulator after the walk, while both are still alive.
    ModelData_SceneGraphElementFilterVisitor aVisitor (*anAccumulator, theFilter);
    theRoot.Accept (aVisitor);
    return anAccumulator->Result();
}

typedef std::unordered_map<TopoDS_Shape, ModelData_SceneGraphElement, OrientedShapeMapHash, OrientedShapeMapEqual,
                           NCollection_StdAllocator<std::pair<const TopoDS_Shape, ModelData_SceneGraphElement> > >
    ModelAlgo_SGC_ShapeMap;

// Turns a shape into an element by recursion: a placement becomes an instance, a compound or
// compsolid becomes an assembly, and the rest becomes a part. theLeaf makes a compound one part
// instead of taking it apart. Example: a compound of 2 solids, 3 faces and 1 edge gives an
// assembly of 4 instances: one for each solid, one for the faces together and one for the edge.
ModelData_SceneGraphElement ModelAlgo_SGC_ShapeToElement (const TopoDS_Shape& theShape,
                                                         ModelAlgo_SGC_ShapeMap& theMap,
                                                         bool theCopy,
                                                         bool theLeaf)
{
    if (theShape.IsNull()) {
        return ModelData_SceneGraphElement();
    }
    // Must come before the map lookup, so that the map is keyed by the unplaced shape. One solid
    // placed at 4 non-identity locations gives 4 instances around a single part. theLeaf need not
    // be passed on: the compounds made below as leaves have no location, and a solid or vertex
    // becomes a part by its type alone.
    if (!Algo_Transform::IsIdentity (theShape.Location().Transformation())) {
        // A placed shape is an instance of the unplaced one, so that every
        // placement of one shape shares one element.
        const TopoDS_Shape anUnplaced = theShape.Located (Base_OCCHelper::IdentityLocation());
        const ModelData_SceneGraphElement aChild = ModelAlgo_SGC_ShapeToElement (anUnplaced, theMap, theCopy, false);
        if (aChild.IsNull()) {
            return aChild;
        }
        return ModelData_Instance (aChild, ModelData_Transformation (theShape.Location().Transformation()),
                                   Base_UTF16String());
    }
    const auto aFound = theMap.find (theShape);
    if (aFound != theMap.end()) {
        return aFound->second;
    }

    ModelData_SceneGraphElement anElement;
    const TopAbs_ShapeEnum aType = theShape.ShapeType();
    // The one place where a part is made and where theCopy takes effect. As the result goes into
    // the map, a shape met again under the same key is neither copied nor wrapped a second time.
    if ((aType != TopAbs_COMPOUND && aType != TopAbs_COMPSOLID) || theLeaf) {
        const TopoDS_Shape aGeometry = theCopy ? ModelAlgo_ShapeCopy::Copy (theShape) : theShape;
        anElement = ModelData_Part (ModelData_BRepRepresentation (aGeometry), Base_UTF16String());
    } else {
        std::vector<TopoDS_Shape> aLeaves, aGroups;
        BRep_Builder    aBuilder;
        TopoDS_Compound aSheets, aWires;
        // The two flags apply the orientation and the location of theShape to the children. The
        // value is a reference into the iterator and changes with Next(), so the vectors store
        // copies of the shape handle.
        for (TopoDS_Iterator anIt (theShape, true, true); anIt.More(); anIt.Next()) {
            const TopoDS_Shape& aChild = anIt.Value();
            switch (aChild.ShapeType()) {
                case TopAbs_COMPOUND:
                case TopAbs_COMPSOLID:
                    // An empty nested group is dropped, but the test looks one level down only: a
                    // group that holds nothing but an empty compound is kept and becomes an
                    // assembly without instances.
                    if (TopoDS_Iterator (aChild).More()) {
                        aGroups.push_back (aChild);
                    }
                    break;
                case TopAbs_SOLID:
                case TopAbs_VERTEX: aLeaves.push_back (aChild); break;
                case TopAbs_SHELL:
                case TopAbs_FACE:
                    // Loose shells and faces share one compound, made when the first of them is
                    // met, so that a compound of 6 faces becomes one part and not 6. Wires and
                    // edges are gathered in the same way in the default case, apart from the
                    // sheets.
                    if (aSheets.IsNull()) {
                        aBuilder.MakeCompound (aSheets);
                    }
                    aBuilder.Add (aSheets, aChild);
                    break;
                default:
                    if (aWires.IsNull()) {
                        aBuilder.MakeCompound (aWires);
                    }
                    aBuilder.Add (aWires, aChild);
                    break;
            }
        }
        if (!aSheets.IsNull()) {
            aLeaves.push_back (aSheets);
        }
        if (!aWires.IsNull()) {
            aLeaves.push_back (aWires);
        }
        // A compound with a single leaf is no level of its own: it takes the element of that leaf,
        // which is an instance if the leaf is a placed solid or vertex. An empty compound does not
        // come here, as it has no leaf, and gives an assembly without instances.
        if (aLeaves.size() == 1 && aGroups.empty()) {
            // theLeaf must be true here. A compound of sheets passed with false would be taken
            // apart, its faces gathered into a new compound of sheets, and the recursion would
            // never end.
            anElement = ModelAlgo_SGC_ShapeToElement (aLeaves.front(), theMap, theCopy, true);
        } else {
            ModelData_Assembly anAssembly ((ModelData_BaseObject::initialized()));
            // Instances are added in a fixed order, not in that of the source: solids and vertices
            // first, then the sheets, then the wires, then the nested groups.
            for (const TopoDS_Shape& aLeaf : aLeaves) {
                const ModelData_SceneGraphElement aChild = ModelAlgo_SGC_ShapeToElement (aLeaf, theMap, theCopy, true);
                if (!aChild.IsNull()) {
                    anAssembly.AddInstance (aChild, Base_UTF16String());
                }
            }
            for (const TopoDS_Shape& aGroup : aGroups) {
                const ModelData_SceneGraphElement aChild = ModelAlgo_SGC_ShapeToElement (aGroup, theMap, theCopy, false);
                if (!aChild.IsNull()) {
                    anAssembly.AddInstance (aChild, Base_UTF16String());
                }
            }
            anElement = anAssembly;
        }
    }
    // Stored only when the element is complete. The recursive calls above may have added entries
    // to the same map, so no iterator into it is kept across them.
    theMap.emplace (theShape, anElement);
    return anElement;
}

// Starts the recursion with an empty map. Sharing therefore reaches as far as one call: the same
// shape converted by two calls gives two separate elements.
ModelData_SceneGraphElement ModelAlgo_SGC_Convert (const TopoDS_Shape& theShape, bool theCopy)
{
    // The nodes of the map come from an incremental allocator, which gives its memory back as a
    // whole when the map and its allocator go, not entry by entry.
    ModelAlgo_SGC_ShapeMap aMap (0, OrientedShapeMapHash(), OrientedShapeMapEqual(),
                                 NCollection_StdAllocator<std::pair<const TopoDS_Shape, ModelData_SceneGraphElement> > (
                                     new NCollection_IncAllocator (24600)));
    return ModelAlgo_SGC_ShapeToElement (theShape, aMap, theCopy, false);
}

// Collects the parts first and changes them afterwards, so that no representation is added to a
// part while the graph is being walked. The template serves an element and a model alike.
template <typename TRoot>
void ModelAlgo_SGC_CreatePolyForParts (const TRoot& theRoot,
                                       const ModelData_SceneGraphElementFilter& theFilter, bool theForce,
                                       const ModelAlgo_BRepMesherParameters& theParameters,
                                       const Base_UTF16String& theName)
{
    ModelG_WriterHelper::NamedPartList aParts;
    ModelG_WriterHelper::AccumulateParts (theRoot, theFilter, aParts, true);
    for (ModelG_WriterHelper::NamedPart& aPart : aParts) {
        ModelAlgo_SceneGraphConverter::CreatePolyForBRep (aPart.first, theForce, theParameters, theName);
    }
}

typedef ModelAlgo_SceneGraphAccumulator<opencascade::handle<X3DCore_X3DChildNode>, ModelAlgo_PolyAccumulatorHelper,
                                        ModelAlgo_PolyAccumulatorRepresentationVisitor>
    ModelAlgo_SGC_PolyAccumulator;

typedef std::unordered_map<opencascade::handle<X3DCore_X3DNode>, ModelData_SceneGraphElement, Base_TransientHash,
                           Base_TransientEqual,
                           NCollection_StdAllocator<std::pair<const opencascade::handle<X3DCore_X3DNode>, ModelData_SceneGraphElement> > >
    ModelAlgo_SGC_NodeMap;

// Declared ahead because this function and ModelAlgo_SGC_GroupToElement() call each other.
ModelData_SceneGraphElement ModelAlgo_SGC_NodeToElement (const opencascade::handle<X3DCore_X3DNode>& theNode,
                                                        ModelAlgo_SGC_NodeMap& theMap,
                                                        bool theTransformAsGroup);

//! A part named theName with one polygonal representation holding the
//! given shape nodes; null when none of them converts.
ModelData_SceneGraphElement ModelAlgo_SGC_ShapesToPart (const std::vector<opencascade::handle<X3DShape_Shape> >& theShapes,
                                                       const Base_UTF16String& theName)
{
    // Starts out null and is still null after the loop if no shape gave a vertex set; that is how
    // a part without geometry is avoided. A shape that does not convert is skipped and does not
    // spoil the others.
    ModelData_PolyRepresentation aRep;
    for (const opencascade::handle<X3DShape_Shape>& aShape : theShapes) {
        const ModelData_PolyVertexSet aSet = ModelData_PolyShapeFactory::Create (aShape);
        if (!aSet.IsNull()) {
            aRep.Add (aSet);
        }
    }
    if (aRep.IsNull()) {
        return ModelData_SceneGraphElement();
    }
    return ModelData_Part (aRep, theName);
}

//! The DEF name of a node as a name of the model: none for the names the
//! writers make up for nodes that had none ("__12", "__3_1"), which are no
//! names a user gave.
Base_UTF16String ModelAlgo_SGC_Name (const X3DCore_X3DNode& theNode)
{
    const std::string aDef (theNode.DEF().Data());
    // The length is tested first, so that the three characters read after it exist. An underscore
    // further on counts as made up only with a digit behind it: "__3_1" gives no name, while
    // "__3_" and "__A" are kept as names. An empty DEF fails the length test and comes out as an
    // empty name.
    bool isMadeUp = aDef.size() > 2 && aDef[0] == '_' && aDef[1] == '_' && aDef[2] >= '0' && aDef[2] <= '9';
    for (size_t i = 2; isMadeUp && i < aDef.size(); ++i) {
        isMadeUp = (aDef[i] >= '0' && aDef[i] <= '9') || (aDef[i] == '_' && i + 1 < aDef.size() && aDef[i + 1] >= '0' && aDef[i + 1] <= '9');
    }
    return isMadeUp ? Base_UTF16String() : Base_UTF16String (theNode.DEF());
}

// A group without grouping children becomes one part that takes the group's name, with its shapes
// as vertex sets of one representation; the names of the shapes are not used then. With a grouping
// child it becomes an assembly in which each shape is a part of its own. Example: 3 shapes alone
// give one part, 3 shapes beside a subgroup give up to 4 instances.
ModelData_SceneGraphElement ModelAlgo_SGC_GroupToElement (const X3DGrouping_X3DGroupingNode& theGroup,
                                                         ModelAlgo_SGC_NodeMap& theMap)
{
    const Base_UTF16String aName = ModelAlgo_SGC_Name (theGroup);
    bool hasGroups = false;
    for (const X3DGrouping_X3DGroupingNode::ChildType& aChild : theGroup.Children()) {
        hasGroups = hasGroups || (!aChild.IsNull() && aChild->IsKind (STANDARD_TYPE (X3DGrouping_X3DGroupingNode)));
    }
    if (!hasGroups) {
        std::vector<opencascade::handle<X3DShape_Shape> > aShapes;
        for (const X3DGrouping_X3DGroupingNode::ChildType& aChild : theGroup.Children()) {
            // The cast gives a null handle for a child that is no shape, such as a viewpoint, and
            // the child is passed over.
            const opencascade::handle<X3DShape_Shape> aShape = opencascade::handle<X3DShape_Shape>::DownCast (aChild);
            if (!aShape.IsNull()) {
                aShapes.push_back (aShape);
            }
        }
        return ModelAlgo_SGC_ShapesToPart (aShapes, aName);
    }
    if (aName.IsEmpty() && theGroup.ChildrenSize() == 1) {
        // A group of no name around one node is no level of the model (the
        // root a writer wraps a scene in, read back): the node's element is
        // this group's, unless it is a placement, which needs a level.
        const ModelData_SceneGraphElement anOnly = ModelAlgo_SGC_NodeToElement (theGroup.Children().front(), theMap, false);
        if (anOnly.IsNull() || anOnly.TypeId() != ModelData_Instance::GetTypeId()) {
            return anOnly;
        }
    }
    ModelData_Assembly anAssembly (aName);
    // An only child that gave an instance above is converted again here. The content of a placed
    // Transform is found in theMap by then, so its geometry is not built twice.
    for (const X3DGrouping_X3DGroupingNode::ChildType& aChild : theGroup.Children()) {
        const ModelData_SceneGraphElement anElement = ModelAlgo_SGC_NodeToElement (aChild, theMap, false);
        if (!anElement.IsNull()) {
            anAssembly.AddInstance (anElement, Base_UTF16String());
        }
    }
    // A group in which nothing converted gives null instead of an empty assembly. The parent skips
    // null children in turn, so branches without geometry vanish up to the root.
    if (anAssembly.NumberOfInstances() == 0) {
        return ModelData_SceneGraphElement();
    }
    return anAssembly;
}

// Converts one node and remembers the result by its handle. theTransformAsGroup tells that the
// caller has already taken the matrix of a Transform, which is then handled as a plain group;
// without it the recursive call below would meet the same matrix again and not end.
ModelData_SceneGraphElement ModelAlgo_SGC_NodeToElement (const opencascade::handle<X3DCore_X3DNode>& theNode,
                                                        ModelAlgo_SGC_NodeMap& theMap,
                                                        bool theTransformAsGroup)
{
    if (theNode.IsNull()) {
        return ModelData_SceneGraphElement();
    }
    const X3DGrouping_Transform* aTransform = dynamic_cast<const X3DGrouping_Transform*> (theNode.get());
    if (aTransform != nullptr && !theTransformAsGroup) {
        gp_Trsf aTrsf;
        X3DGrouping_Transform::Convert (*aTransform, aTrsf);
        if (!Algo_Transform::IsIdentity (aTrsf)) {
            // Only the translation is a length, so it alone is scaled by the unit coefficient;
            // rotation and scale stay as they are. With a coefficient of 1000, a shift of 0.1
            // would become 100.
            aTrsf.SetTranslationPart (aTrsf.TranslationPart() * X3DBase_SceneGraph::UnitCoef());
            const ModelData_SceneGraphElement aChild = ModelAlgo_SGC_NodeToElement (theNode, theMap, true);
            if (aChild.IsNull()) {
                return aChild;
            }
            // Each Transform occurrence is an instance of its own.
            return ModelData_Instance (aChild, ModelData_Transformation (aTrsf), Base_UTF16String());
        }
    }
    // For a Transform the entry holds the content without the placement, which is why the matrix
    // is dealt with before the lookup. A null element is a valid entry too: a node that converts
    // to nothing is not tried again.
    const auto aFound = theMap.find (theNode);
    if (aFound != theMap.end()) {
        return aFound->second;
    }
    ModelData_SceneGraphElement anElement;
    // Switch and LOD are grouping nodes in X3D as well, so they have to be tested before the
    // general grouping case, which would take all their children instead of one.
    if (const X3DGrouping_Switch* aSwitch = dynamic_cast<const X3DGrouping_Switch*> (theNode.get())) {
        const int aChoice = aSwitch->WhichChoice();
        // A choice outside the children selects nothing and leaves the element null. With 3
        // children, 0 to 2 are converted, while -1 and 3 are not. The sign is tested before the
        // cast, which would turn -1 into a huge index.
        if (aChoice >= 0 && static_cast<size_t> (aChoice) < aSwitch->ChildrenSize()) {
            anElement = ModelAlgo_SGC_NodeToElement (*std::next (aSwitch->Children().begin(), aChoice), theMap, false);
        }
    } else if (const X3DNavigation_LOD* aLOD = dynamic_cast<const X3DNavigation_LOD*> (theNode.get())) {
        // X3D lists the levels of an LOD from the highest detail down, so the first child is the
        // finest one. The other levels are not converted.
        if (aLOD->ChildrenSize() > 0) {
            anElement = ModelAlgo_SGC_NodeToElement (aLOD->Children().front(), theMap, false);
        }
    } else if (const X3DGrouping_X3DGroupingNode* aGroup = dynamic_cast<const X3DGrouping_X3DGroupingNode*> (theNode.get())) {
        anElement = ModelAlgo_SGC_GroupToElement (*aGroup, theMap);
    } else if (theNode->IsKind (STANDARD_TYPE (X3DShape_Shape))) {
        anElement = ModelAlgo_SGC_ShapesToPart ({ opencascade::handle<X3DShape_Shape>::DownCast (theNode) },
                                                ModelAlgo_SGC_Name (*theNode));
    }
    // Nodes of other kinds, such as viewpoints or lights, match no branch and are stored with a
    // null element.
    theMap.emplace (theNode, anElement);
    return anElement;
}

// Counterpart of ModelAlgo_SGC_CreatePolyForParts() for the other direction, with the same split
// into collecting the parts and then changing them.
template <typename TRoot>
void ModelAlgo_SGC_CreateBRepForParts (const TRoot& theRoot,
                                       const ModelData_SceneGraphElementFilter& theFilter,
                                       const std::shared_ptr<ModelData_RepresentationSelector>& theSelector,
                                       const Base_UTF16String& theName)
{
    ModelG_WriterHelper::NamedPartList aParts;
    ModelG_WriterHelper::AccumulateParts (theRoot, theFilter, aParts, true);
    for (ModelG_WriterHelper::NamedPart& aPart : aParts) {
        ModelAlgo_SceneGraphConverter::CreateBRepForPoly (aPart.first, theSelector, theName);
    }
}

} // namespace

TopoDS_Shape ModelAlgo_SceneGraphConverter::ConvertToShape (const ModelData_SceneGraphElement& theElement,
                                                            const ModelData_SceneGraphElementFilter& theFilter,
                                                            velto::Base_ProgressStatus& theStatus,
                                                            bool theParallel)
{
    return ModelAlgo_SGC_ToShape (theElement, theFilter, theStatus, theParallel);
}

TopoDS_Shape ModelAlgo_SceneGraphConverter::ConvertToShape (const ModelData_Model& theModel,
                                                            const ModelData_SceneGraphElementFilter& theFilter,
                                                            velto::Base_ProgressStatus& theStatus,
                                                            bool theParallel)
{
    return ModelAlgo_SGC_ToShape (theModel, theFilter, theStatus, theParallel);
}

// The variant for writers: theMeshSelector names the polygons that stand in where a part has no
// B-rep. With a null selector it gives the same result as the overload without one.
TopoDS_Shape ModelAlgo_SceneGraphConverter::ConvertToShape (const ModelData_Model& theModel,
                                                            const ModelData_SceneGraphElementFilter& theFilter,
                                                            const std::shared_ptr<ModelData_RepresentationSelector>& theMeshSelector,
                                                            velto::Base_ProgressStatus& theStatus,
                                                            bool theParallel)
{
    return ModelAlgo_SGC_ToShape (theModel, theFilter, theStatus, theParallel, theMeshSelector);
}

// Takes the whole model. The progress status is local, so a caller who needs to see it has to use
// an overload that takes one.
TopoDS_Shape ModelAlgo_SceneGraphConverter::ConvertToShape (const ModelData_Model& theModel, bool theParallel)
{
    velto::Base_ProgressStatus aStatus;
    return ModelAlgo_SGC_ToShape (theModel, ModelData_SceneGraphElementAnyFilter(), aStatus, theParallel);
}

// Returns the element that was added, or null for a null shape, in which case the assembly is not
// changed.
ModelData_SceneGraphElement ModelAlgo_SceneGraphConverter::AddShape (const TopoDS_Shape& theShape,
                                                                     ModelData_Assembly& theAssembly,
                                                                     bool theCopy)
{
    const ModelData_SceneGraphElement anElement = ModelAlgo_SGC_Convert (theShape, theCopy);
    if (!anElement.IsNull()) {
        theAssembly.AddInstance (anElement, Base_UTF16String());
    }
    return anElement;
}

// For a shape with a non-identity location the new root is an instance around the unplaced
// content, not the part or assembly itself.
ModelData_SceneGraphElement ModelAlgo_SceneGraphConverter::AddShape (const TopoDS_Shape& theShape,
                                                                     ModelData_Model& theModel,
                                                                     bool theCopy)
{
    const ModelData_SceneGraphElement anElement = ModelAlgo_SGC_Convert (theShape, theCopy);
    if (!anElement.IsNull()) {
        theModel.AddRoot (anElement);
    }
    return anElement;
}

// Does nothing for a null part, a part without B-rep, or, unless forced, a part that already has
// polygons. Forcing does not remove the polygons that are there: the new representation is added
// beside them.
void ModelAlgo_SceneGraphConverter::CreatePolyForBRep (ModelData_Part& thePart, bool theForce,
                                                       const ModelAlgo_BRepMesherParameters& theParameters,
                                                       const Base_UTF16String& theName)
{
    if (thePart.IsNull() || (!theForce && !thePart.PolyRepresentation (ModelData_RM_Poly).IsNull())) {
        return;
    }
    const ModelData_BRepRepresentation aBRep = thePart.BRepRepresentation();
    if (aBRep.IsNull()) {
        return;
    }
    ModelData_PolyRepresentation aPoly (aBRep, theParameters, false);
    aPoly.SetName (theName);
    thePart.AddRepresentation (aPoly);
}

void ModelAlgo_SceneGraphConverter::CreatePolyForBRep (const ModelData_SceneGraphElement& theElement,
                                                       const ModelData_SceneGraphElementFilter& theFilter, bool theForce,
                                                       const ModelAlgo_BRepMesherParameters& theParameters,
                                                       const Base_UTF16String& theName)
{
    ModelAlgo_SGC_CreatePolyForParts (theElement, theFilter, theForce, theParameters, theName);
}

void ModelAlgo_SceneGraphConverter::CreatePolyForBRep (const ModelData_Model& theModel,
                                                       const ModelData_SceneGraphElementFilter& theFilter, bool theForce,
                                                       const ModelAlgo_BRepMesherParameters& theParameters,
                                                       const Base_UTF16String& theName)
{
    ModelAlgo_SGC_CreatePolyForParts (theModel, theFilter, theForce, theParameters, theName);
}


// Returns a null pointer when the walk gives no root node, so callers have to test the result.
// Although theModel is const, its parts may gain polygonal representations here, and these stay in
// the model after the call.
std::shared_ptr<X3DBase_SceneGraph> ModelAlgo_SceneGraphConverter::ConvertToPoly (
    const ModelData_Model& theModel,
    const ModelData_SceneGraphElementFilter& theFilter,
    velto::Base_ProgressStatus& theStatus,
    bool theParallel,
    const std::shared_ptr<ModelData_RepresentationSelector>& theSelector)
{
    // Has to run before the touch and the walk, as both work on the polygons it adds. Without
    // force, a part that has polygons is left alone, whether or not theSelector would pick them.
    CreatePolyForBRep (theModel, theFilter, false,
                       ModelAlgo_BRepMesherParameters (ModelAlgo_BRepMesherParameters::Fine, true), Base_UTF16String());
    ModelData_RepresentationTouchVisitor aTouch;
    ModelData_RepresentationVisitorApplier::Apply (theModel, theFilter, aTouch, theSelector, theParallel, theStatus);

    ModelAlgo_SGC_PolyAccumulator anAccumulator (true);
    // The walk must use the selector that was given to the touch pass, so that it picks the same
    // representations that were prepared there.
    anAccumulator.SetSelector (theSelector);
    ModelData_SceneGraphElementFilterVisitor aVisitor (anAccumulator, theFilter);
    theModel.Accept (aVisitor);
    const opencascade::handle<X3DCore_X3DChildNode> aRoot = anAccumulator.Result();
    if (aRoot.IsNull()) {
        return std::shared_ptr<X3DBase_SceneGraph>();
    }
    anAccumulator.GetHelper().ApplyDefaultAppearance (aRoot);
    const std::shared_ptr<X3DBase_SceneGraph> aScene = std::make_shared<X3DBase_SceneGraph>();
    aScene->Root()->AddChildren (aRoot);
    return aScene;
}

std::shared_ptr<X3DBase_SceneGraph> ModelAlgo_SceneGraphConverter::ConvertToPoly (
    const ModelData_Model& theModel,
    bool theParallel,
    const std::shared_ptr<ModelData_RepresentationSelector>& theSelector)
{
    velto::Base_ProgressStatus aStatus;
    return ConvertToPoly (theModel, ModelData_SceneGraphElementAnyFilter(), aStatus, theParallel, theSelector);
}

// Selects by the general polygon mask, the same one CreatePolyForBRep() uses to see whether a part
// has polygons already.
std::shared_ptr<X3DBase_SceneGraph> ModelAlgo_SceneGraphConverter::ConvertToPoly (const ModelData_Model& theModel, bool theParallel)
{
    return ConvertToPoly (theModel, theParallel, std::make_shared<ModelData_RepresentationMaskSelector> (ModelData_RM_Poly));
}

// Takes the selector and the concurrency setting from the writer parameters. A model without a
// convertible root gives a null handle, not an empty document.
opencascade::handle<X3DBase_Document> ModelAlgo_SceneGraphConverter::ConvertToPolyDocument (
    const ModelData_Model& theModel,
    const ModelData_SceneGraphElementFilter& theFilter,
    velto::Base_ProgressStatus& theStatus,
    const Base_WriterParametersImpl& theParameters,
    bool theSaveViewpoint)
{
    const std::shared_ptr<X3DBase_SceneGraph> aScene = ConvertToPoly (
        theModel, theFilter, theStatus, theParameters.myConcurrency, theParameters.myRepresentationSelector);
    if (!aScene) {
        return opencascade::handle<X3DBase_Document>();
    }
    if (theSaveViewpoint && !aScene->Root().IsNull()) {
        const opencascade::handle<X3DNavigation_Viewpoint> aViewpoint = new X3DNavigation_Viewpoint();
        aViewpoint->SetDefaultSettings (theModel);
        // The viewpoint counts as a child of the root. If this scene goes through AddPoly(), the
        // viewpoint itself converts to null, but a root with one group beside it has 2 children
        // and so does not take the one-child shortcut of ModelAlgo_SGC_GroupToElement().
        aScene->Root()->AddChildren (aViewpoint);
    }
    return new X3DBase_Document (aScene);
}

// Adds at most one root, which stands for the whole scene. A null scene root or a scene without
// convertible shapes leaves the model unchanged.
void ModelAlgo_SceneGraphConverter::AddPoly (const X3DBase_SceneGraph& theScene, ModelData_Model& theModel)
{
    ModelAlgo_SGC_NodeMap aMap (0, Base_TransientHash(), Base_TransientEqual(),
                                ModelAlgo_SGC_NodeMap::allocator_type (new NCollection_IncAllocator (24600)));
    const ModelData_SceneGraphElement anElement = ModelAlgo_SGC_NodeToElement (theScene.Root(), aMap, false);
    if (!anElement.IsNull()) {
        theModel.AddRoot (anElement);
    }
}

// The part's own B-rep comes first and is returned as it is. Failing that, the representation
// picked by theSelector is used if it is polygonal; otherwise the result is null. The part is not
// changed.
ModelData_BRepRepresentation ModelAlgo_SceneGraphConverter::BRepForWriting (
    const ModelData_Part& thePart,
    const std::shared_ptr<ModelData_RepresentationSelector>& theSelector)
{
    if (thePart.IsNull()) {
        return ModelData_BRepRepresentation();
    }
    const ModelData_BRepRepresentation anOwn = thePart.BRepRepresentation();
    if (!anOwn.IsNull()) {
        return anOwn;
    }
    const ModelData_Representation aSource = thePart.Impl()->Representation (theSelector);
    // The type test is what makes the static_cast below valid, since the selector may pick a
    // representation of another kind.
    if (aSource.IsNull() || aSource.TypeId() != ModelData_PolyRepresentation::GetTypeId()) {
        return ModelData_BRepRepresentation();
    }
    ModelData_BRepRepresentation aBRep ((ModelData_BaseObject::initialized()));
    // Only attaches the provider, which keeps the polygons as the source; the B-rep is made from
    // them when the provider runs.
    aBRep.AddProvider (std::make_shared<ModelData_BRepFromPolyProvider> (static_cast<const ModelData_PolyRepresentation&> (aSource)));
    return aBRep;
}

void ModelAlgo_SceneGraphConverter::CreateBRepForPoly (ModelData_Part& thePart,
                                                       const std::shared_ptr<ModelData_RepresentationSelector>& theSelector,
                                                       const Base_UTF16String& theName)
{
    // The test for an own B-rep is needed although BRepForWriting() makes it too: that method
    // would return the existing one, which would then be renamed and added to the part again.
    if (thePart.IsNull() || !thePart.BRepRepresentation().IsNull()) {
        return;
    }
    ModelData_BRepRepresentation aBRep = BRepForWriting (thePart, theSelector);
    if (!aBRep.IsNull()) {
        aBRep.SetName (theName);
        thePart.AddRepresentation (aBRep);
    }
}

void ModelAlgo_SceneGraphConverter::CreateBRepForPoly (const ModelData_SceneGraphElement& theElement,
                                                       const ModelData_SceneGraphElementFilter& theFilter,
                                                       const std::shared_ptr<ModelData_RepresentationSelector>& theSelector,
                                                       const Base_UTF16String& theName)
{
    ModelAlgo_SGC_CreateBRepForParts (theElement, theFilter, theSelector, theName);
}

void ModelAlgo_SceneGraphConverter::CreateBRepForPoly (const ModelData_Model& theModel,
                                                       const ModelData_SceneGraphElementFilter& theFilter,
                                                       const std::shared_ptr<ModelData_RepresentationSelector>& theSelector,
                                                       const Base_UTF16String& theName)
{
    ModelAlgo_SGC_CreateBRepForParts (theModel, theFilter, theSelector, theName);
}

} // namespace internal
} // namespace velto
