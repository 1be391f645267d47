/*
 * Turns a model, or a single element of it, into a tree of scene nodes in two passes. A converter
 * first walks the source on one thread, makes the structural nodes and records which of them stand
 * for which part. The second pass builds a template for each distinct part through a
 * representation visitor and hangs copies of it under the recorded nodes. The walk has to be
 * finished before the second pass starts, because the part tasks read the recorded lists without
 * locking. The public factory class only forwards to its implementation object.
 */
#include <ModelPrs_SceneNodeFactory.hxx>

#include <ModelPrs_GeometryFactoryImpl.hxx>
#include <ModelPrs_SceneNodeFactoryImpl.hxx>
#include <ModelPrs_SceneNodeFactoryParametersImpl.hxx>
#include <ModelPrs_SceneNodeImpl.hxx>

#include <Base_Settings.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PartImpl.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <ModelData_PolyVertexSet.hxx>
#include <ModelData_RepresentationImpl.hxx>
#include <ModelData_RepresentationMaskSelector.hxx>
#include <ModelData_BRepRepresentationImpl.hxx>
#include <ModelData_PolyRepresentationImpl.hxx>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include <unordered_map>
#include <vector>

namespace velto {
namespace internal {

namespace {

//! Builds the template node of a part from the first representation it is given.
class ModelPrs_SceneNodeFactory_RepVisitor : public ModelData_Part::RepresentationVisitor
{
public:
    // The visitor keeps a reference to the factory, so it must not outlive it; here it is a local
    // variable of the calling function or task.
    explicit ModelPrs_SceneNodeFactory_RepVisitor (const ModelPrs_SceneNodeFactoryImpl& theFactory)
        : myFactory (theFactory), myIsDone (false)
    {}

    void operator() (const ModelData_BRepRepresentation& theRep) override
    {
        // A separate flag marks the first representation as taken, so later ones are ignored and
        // not meshed for nothing. If no representation arrives at all, myNode stays null, and
        // callers use that to detect a part with nothing to show.
        if (!myIsDone) {
            myIsDone = true;
            myNode   = myFactory.RepresentationNode (theRep);
        }
    }

    void operator() (const ModelData_PolyRepresentation& theRep) override
    {
        if (!myIsDone) {
            myIsDone = true;
            myNode   = myFactory.RepresentationNode (theRep);
        }
    }

    ModelPrs_SceneNode myNode;

private:
    const ModelPrs_SceneNodeFactoryImpl& myFactory;
    bool                                 myIsDone;
};

// Maps a part to its structural nodes; a part placed three times has one key and a list of three
// nodes.
typedef std::unordered_map<ModelData_Part, std::vector<ModelPrs_SceneNode>, ModelData_BaseObjectHash> ModelPrs_PartOccurrences;

//! One node per assembly, instance and part occurrence, in visiting order.
class ModelPrs_SceneNodeFactory_Converter : public ModelData_Model::ElementVisitor
{
public:
    // Adds the node to the tree and files it under its part. An empty list means the part is met
    // for the first time, and only then does it enter myParts: three occurrences give three nodes
    // in the list but one entry in myParts, hence one template.
    void operator() (const ModelData_Part& thePart) override
    {
        ModelPrs_SceneNode aNode = NewNode (thePart);
        std::vector<ModelPrs_SceneNode>& anOccurrences = myOccurrences[thePart];
        if (anOccurrences.empty()) {
            myParts.push_back (thePart);
        }
        anOccurrences.push_back (aNode);
    }

    bool VisitEnter (const ModelData_Assembly& theAssembly) override
    {
        // NewNode runs before the push because it attaches the new node to whatever is on top of
        // the stack, which must still be the parent. Each push here is undone by the matching
        // VisitLeave.
        myStack.push_back (NewNode (theAssembly));
        return true;
    }

    void VisitLeave (const ModelData_Assembly&) override { myStack.pop_back(); }

    bool VisitEnter (const ModelData_Instance& theInstance) override
    {
        ModelPrs_SceneNode aNode = NewNode (theInstance);
        if (theInstance.HasTransformation()) {
            aNode.SetTransformation (theInstance.Transformation()); // the identity sets nothing
        }
        myStack.push_back (aNode);
        return true;
    }

    void VisitLeave (const ModelData_Instance&) override { myStack.pop_back(); }

    // Open assemblies and instances from the root down to the current position; the last one is
    // the parent of the next node.
    std::vector<ModelPrs_SceneNode> myStack;
    // Nodes made while the stack was empty, in visiting order.
    std::vector<ModelPrs_SceneNode> myRoots;
    ModelPrs_PartOccurrences        myOccurrences;
    // Distinct parts in the order of their first visit; the second pass indexes this list, whereas
    // the map has no stable order to split into ranges.
    std::vector<ModelData_Part>     myParts;

private:
    // Makes a node, gives it the element's own appearance if there is one, and links it under the
    // open parent or among the roots.
    ModelPrs_SceneNode NewNode (const ModelData_SceneGraphElement& theElement)
    {
        // The extra parentheses keep the line an object definition even if the inner name is a
        // type, where a single pair could be read as a function declaration. The argument asks for
        // a node with an implementation behind it, unlike the default constructor.
        ModelPrs_SceneNode aNode ((Base_PublicObject::initialized()));
        const ModelData_Appearance anAppearance = theElement.Appearance();
        if (!anAppearance.IsNull()) {
            aNode.SetAppearance (anAppearance);
        }
        if (myStack.empty()) {
            myRoots.push_back (aNode);
        } else {
            myStack.back().AddChildNode (aNode);
        }
        return aNode;
    }
};

//! A node sharing the geometry and appearance of a template node.
ModelPrs_SceneNode ModelPrs_SceneNodeFactory_Copy (const ModelPrs_SceneNode& theTemplate)
{
    // A copy is needed because a node has a single parent: adding the template itself under a
    // second occurrence would take it away from the first. Children, transformation and modes are
    // not copied, so the caller has to copy the children itself.
    ModelPrs_SceneNode aCopy ((Base_PublicObject::initialized()));
    aCopy.SetGeometry (theTemplate.Geometry());
    aCopy.SetAppearance (theTemplate.Appearance());
    return aCopy;
}

ModelPrs_SceneNode ModelPrs_SceneNodeFactory_Result (const std::vector<ModelPrs_SceneNode>& theRoots)
{
    if (theRoots.empty()) {
        return ModelPrs_SceneNode();
    }
    if (theRoots.size() == 1) {
        return theRoots.front();
    }
    ModelPrs_SceneNode aTop;
    // Iterates by value because the list is const; the copied handle still names the same root
    // node.
    for (ModelPrs_SceneNode aRoot : theRoots) {
        aTop.AddChildNode (aRoot);
    }
    return aTop;
}

}

// With decomposition the node is a bare group with one child per body, so five bodies give five
// children and no geometry on the group itself. Without it the whole representation becomes one
// geometry on this node. A representation with no bodies still yields a valid, childless node.
ModelPrs_SceneNode ModelPrs_SceneNodeFactoryImpl::RepresentationNode (const ModelData_BRepRepresentation& theRep) const
{
    ModelPrs_SceneNode aNode ((Base_PublicObject::initialized()));
    const ModelPrs_SceneNodeFactoryParametersImpl& aParameters = *myParameters.ParametersImpl();
    if (aParameters.myDecomposition) {
        Base_ProgressStatus aStatus;
        // Flushing comes before Get so that the body list is read after the providers have run.
        // The implementation pointer may be null, in which case there is nothing to flush.
        if (ModelData_BRepRepresentationImpl* anImpl = theRep.Impl()) {
            anImpl->FlushProviders (aStatus);
        }
        const ModelData_BodyList& aBodies = theRep.Get();
        for (size_t i = 0; i < aBodies.Size(); ++i) {
            ModelPrs_SceneNode aChild = Create (aBodies.Element (i), theRep);
            aNode.AddChildNode (aChild);
        }
    } else {
        aNode.SetGeometry (myGeometryFactory.Create (theRep, aParameters.myMesherParameters));
    }
    return aNode;
}

// Same scheme as for a B-rep, with one child per polygonal shape. No mesher parameters are passed,
// as the data is already polygonal.
ModelPrs_SceneNode ModelPrs_SceneNodeFactoryImpl::RepresentationNode (const ModelData_PolyRepresentation& theRep) const
{
    ModelPrs_SceneNode aNode ((Base_PublicObject::initialized()));
    if (myParameters.ParametersImpl()->myDecomposition) {
        Base_ProgressStatus aStatus;
        if (ModelData_PolyRepresentationImpl* anImpl = theRep.Impl()) {
            anImpl->FlushProviders (aStatus);
        }
        const ModelData_PolyShapeList aShapes = theRep.Get();
        for (size_t i = 0; i < aShapes.Size(); ++i) {
            ModelPrs_SceneNode aChild = Create (aShapes.Element (i));
            aNode.AddChildNode (aChild);
        }
    } else {
        aNode.SetGeometry (myGeometryFactory.Create (theRep));
    }
    return aNode;
}

// Accept calls back the visitor overload that matches the actual type of the representation, which
// leads to the right RepresentationNode. The result is null if neither overload is called.
ModelPrs_SceneNode ModelPrs_SceneNodeFactoryImpl::Create (const ModelData_Representation& theRep) const
{
    ModelPrs_SceneNodeFactory_RepVisitor aVisitor (*this);
    theRep.Accept (aVisitor);
    return aVisitor.myNode;
}

ModelPrs_SceneNode ModelPrs_SceneNodeFactoryImpl::Create (const ModelData_Body& theBody,
                                                          const ModelData_BRepRepresentation& theRep) const
{
    ModelPrs_SceneNode aNode ((Base_PublicObject::initialized()));
    aNode.SetGeometry (myGeometryFactory.Create (theBody, theRep, myParameters.MesherParameters()));
    // The representation is asked for the appearance of this one body, so bodies of the same part
    // can differ in colour once they are split into separate nodes.
    const ModelData_Appearance anAppearance = theRep.Appearance (theBody);
    if (!anAppearance.IsNull()) {
        aNode.SetAppearance (anAppearance);
    }
    return aNode;
}

ModelPrs_SceneNode ModelPrs_SceneNodeFactoryImpl::Create (const ModelData_PolyVertexSet& theSet) const
{
    ModelPrs_SceneNode aNode ((Base_PublicObject::initialized()));
    aNode.SetGeometry (myGeometryFactory.FactoryImpl()->Create (theSet));
    return aNode;
}

ModelPrs_SceneNode ModelPrs_SceneNodeFactoryImpl::Create (const ModelPrs_Measurement& theMeasurement) const
{
    ModelPrs_SceneNode aNode ((Base_PublicObject::initialized()));
    aNode.SetGeometry (myGeometryFactory.Create (theMeasurement));
    return aNode;
}

namespace {

//! Gives every occurrence of every distinct part its presentation nodes.
void ModelPrs_SceneNodeFactory_FeedPartNodes (const ModelPrs_SceneNodeFactoryImpl& theFactory,
                                              ModelPrs_SceneNodeFactory_Converter& theConverter)
{
    const std::vector<ModelData_Part>& aParts = theConverter.myParts;
    const ModelPrs_SceneNodeFactoryParametersImpl& aParameters = *theFactory.myParameters.ParametersImpl();
    // Copying the shared pointer keeps the selector alive for the whole pass, even if the
    // parameters are given another one meanwhile.
    const std::shared_ptr<ModelData_RepresentationSelector> aSelector = aParameters.mySelector;

    // Each task touches only its own part and that part's occurrence nodes,
    // so the tree, child order included, does not depend on scheduling.
    auto aPartStep = [&] (size_t theIndex) {
        const ModelData_Part& aPart = aParts[theIndex];
        // Each step has its own visitor, since its flag and node would otherwise be shared between
        // threads.
        ModelPrs_SceneNodeFactory_RepVisitor aVisitor (theFactory);
        // The cast gives null for a null selector as well as for a selector of another class. With
        // a null selector neither branch below runs, so the part gets no presentation.
        const ModelData_RepresentationMaskSelector* aMask =
            dynamic_cast<const ModelData_RepresentationMaskSelector*> (aSelector.get());
        // The default parameters create their selector with this same mask value, so they take
        // this direct path. Changing the number in one place only would send them through the
        // selector instead.
        if (aMask && aMask->Mask() == 113) {
            const ModelData_PolyRepresentation aRep = aPart.PolyRepresentation (static_cast<ModelData_RepresentationMask> (113));
            if (!aRep.IsNull()) {
                aVisitor (aRep);
            }
        } else if (aSelector) {
            static_cast<ModelData_PartImpl*> (aPart.Impl())->Accept (aVisitor, aSelector, nullptr);
        }
        const ModelPrs_SceneNode& aTemplate = aVisitor.myNode;
        if (aTemplate.IsNull()) {
            return;
        }
        // A reference into the template, valid while aVisitor lives. One level is enough, because
        // decomposition creates children but no grandchildren.
        const ModelPrs_SceneNodeImpl::ChildList& aChildren = aTemplate.NodeImpl()->Children();
        // The lookup uses at() because operator[] may insert, which would modify the map while
        // other tasks read it. The key is present, as a part enters myParts only together with its
        // first occurrence.
        for (ModelPrs_SceneNode anOccurrence : theConverter.myOccurrences.at (aPart)) {
            ModelPrs_SceneNode aRepNode = ModelPrs_SceneNodeFactory_Copy (aTemplate);
            anOccurrence.AddChildNode (aRepNode);
            // A template with three children and a part placed twice gives two group copies and
            // six child copies, all drawing on the geometries of that one template.
            for (const ModelPrs_SceneNode& aChild : aChildren) {
                ModelPrs_SceneNode aChildCopy = ModelPrs_SceneNodeFactory_Copy (aChild);
                aRepNode.AddChildNode (aChildCopy);
            }
        }
    };

    const size_t aCount = aParts.size();
    // With fewer than two parts there is nothing to share out, so the plain loop is used. If the
    // setting is absent, concurrency is taken as allowed.
    if (aCount >= 2 && Base_Settings::Default()->BoolValue (Base_Settings::Common_ConcurrentMode, true)) {
        // The grain size of 1 permits splitting down to single parts. The call returns only after
        // its tasks are done, which keeps the variables captured by reference valid.
        tbb::parallel_for (tbb::blocked_range<size_t> (0, aCount, 1), [&] (const tbb::blocked_range<size_t>& theRange) {
            for (size_t i = theRange.begin(); i != theRange.end(); ++i) {
                aPartStep (i);
            }
        });
    } else {
        for (size_t i = 0; i < aCount; ++i) {
            // Checked between parts, so a part already started is completed; the nodes of the
            // parts not reached stay in the tree without a presentation.
            if (aParameters.myStatus.WasCanceled()) {
                break;
            }
            aPartStep (i);
        }
    }
}

}

// The converter lives only for this call, yet the nodes survive it because the returned root holds
// its children.
ModelPrs_SceneNode ModelPrs_SceneNodeFactoryImpl::Create (const ModelData_Model& theModel) const
{
    ModelPrs_SceneNodeFactory_Converter aConverter;
    theModel.Accept (aConverter);
    ModelPrs_SceneNodeFactory_FeedPartNodes (*this, aConverter);
    return ModelPrs_SceneNodeFactory_Result (aConverter.myRoots);
}

ModelPrs_SceneNode ModelPrs_SceneNodeFactoryImpl::Create (const ModelData_SceneGraphElement& theElement) const
{
    ModelPrs_SceneNodeFactory_Converter aConverter;
    theElement.Accept (aConverter);
    ModelPrs_SceneNodeFactory_FeedPartNodes (*this, aConverter);
    return ModelPrs_SceneNodeFactory_Result (aConverter.myRoots);
}

} // namespace internal

using internal::ModelPrs_SceneNodeFactoryImpl;

ModelPrs_SceneNodeFactory::ModelPrs_SceneNodeFactory()
    : Base_PublicObject (new ModelPrs_SceneNodeFactoryImpl (ModelPrs_SceneNodeFactoryParameters()))
{}

ModelPrs_SceneNodeFactory::ModelPrs_SceneNodeFactory (const ModelPrs_SceneNodeFactoryParameters& theParameters)
    : Base_PublicObject (new ModelPrs_SceneNodeFactoryImpl (theParameters))
{}

// The cast relies on the constructors above, which install an object of exactly this type.
ModelPrs_SceneNodeFactoryImpl* ModelPrs_SceneNodeFactory::FactoryImpl() const
{
    return static_cast<ModelPrs_SceneNodeFactoryImpl*> (Impl());
}

const ModelPrs_SceneNodeFactoryParameters& ModelPrs_SceneNodeFactory::Parameters() const
{
    return FactoryImpl()->myParameters;
}

// Returns the factory's own parameters and not a copy, so a change made through the reference
// affects the next Create.
ModelPrs_SceneNodeFactoryParameters& ModelPrs_SceneNodeFactory::Parameters()
{
    return FactoryImpl()->myParameters;
}

ModelPrs_SceneNode ModelPrs_SceneNodeFactory::Create (const ModelData_Model& theModel) const
{
    return FactoryImpl()->Create (theModel);
}

ModelPrs_SceneNode ModelPrs_SceneNodeFactory::Create (const ModelData_SceneGraphElement& theElement) const
{
    return FactoryImpl()->Create (theElement);
}

ModelPrs_SceneNode ModelPrs_SceneNodeFactory::Create (const ModelData_Representation& theRep) const
{
    return FactoryImpl()->Create (theRep);
}

ModelPrs_SceneNode ModelPrs_SceneNodeFactory::Create (const ModelData_Body& theBody,
                                                      const ModelData_BRepRepresentation& theRep) const
{
    return FactoryImpl()->Create (theBody, theRep);
}

ModelPrs_SceneNode ModelPrs_SceneNodeFactory::Create (const ModelData_PolyVertexSet& theSet) const
{
    return FactoryImpl()->Create (theSet);
}

ModelPrs_SceneNode ModelPrs_SceneNodeFactory::Create (const ModelPrs_Measurement& theMeasurement) const
{
    return FactoryImpl()->Create (theMeasurement);
}

} // namespace velto
