#ifndef _ModelAlgo_PolyAccumulatorHelper_HeaderFile
#define _ModelAlgo_PolyAccumulatorHelper_HeaderFile

#include <ModelData_BaseObject.hxx>
#include <ModelData_Part.hxx>
#include <Base_TransientHash.hxx>
#include <X3DCore_X3DChildNode.hxx>

#include <NCollection_StdAllocator.hxx>

#include <functional>
#include <unordered_map>
#include <unordered_set>

namespace velto {

class Base_UTF16String;
class ModelData_Appearance;
class ModelData_SceneGraphElement;

namespace internal {

class X3DShape_Appearance;

//! Folds the polygonal geometry of a scene graph into one X3D node tree: a
//! part gives its representation's own group of shape nodes, an instance
//! with a transformation a Transform above its child's node, an assembly
//! (and the top of several roots) a Group of its children. On the way,
//! appearances become appearance nodes (one per model object), names become
//! DEF names of nodes and of their unnamed shapes, and property tables
//! become metadata.
//!
//! Appearances: the nearest one wins. A part's appearance is given to its
//! shapes that have none; an instance's appearance reaches the shapes below
//! it that still have none through copies of those shape nodes (geometry
//! shared), so that a part placed by instances of different appearances
//! shows each; ApplyDefaultAppearance gives what is left the default
//! material.
class VELTO_EXPORT ModelAlgo_PolyAccumulatorHelper
{
public:
    typedef opencascade::handle<X3DCore_X3DChildNode> NodeType;

    ModelAlgo_PolyAccumulatorHelper();

    static NodeType Create() { return NodeType(); }

    //! Once per distinct element, when it is left for the first time.
    void Update (const ModelData_SceneGraphElement& theElement, NodeType& theNode);

    //! Once per occurrence: adds the element's node to its parent's.
    static void UpdateParent (const ModelData_SceneGraphElement& theElement,
                              const NodeType& theNode,
                              const ModelData_SceneGraphElement& theParent,
                              NodeType& theParentNode,
                              bool theIsRoot,
                              int theRootCount);

    //! Gives the element's appearance to the shapes below the node that have
    //! none (for an instance, through copies of the shape nodes, see the
    //! class); an assembly or an element without appearance changes nothing.
    void ConvertAppearance (const ModelData_SceneGraphElement& theElement, NodeType& theNode);

    //! Gives the shapes below the node that are still without appearance the
    //! default material.
    void ApplyDefaultAppearance (const NodeType& theNode);

    //! Names the unnamed shapes below a grouping node (recursively); shapes
    //! that carry a proper name keep it. The groups walked under a proper
    //! name hold no unnamed shape after it, and are not walked again by
    //! this helper: the accumulation names a node once its children are all
    //! in, and adds none to it afterwards.
    void SetNamesByShapes (const Base_UTF16String& theName, NodeType theNode);

    //! "unspecified", and "unnamed" followed by exactly one character, are
    //! the placeholders of files that name nothing.
    bool IsIndentifyNoName (const Base_UTF16String& theName) const;

    //! The appearance node of a model appearance, made once per conversion.
    opencascade::handle<X3DShape_Appearance> AppearanceNode (const ModelData_Appearance& theAppearance);

    //! The process-wide appearance of elements that have none: the default
    //! material.
    static const ModelData_Appearance& DefaultAppearance();

private:
    typedef std::unordered_map<ModelData_BaseObject, opencascade::handle<X3DCore_X3DNode>, ModelData_BaseObjectHash,
                               std::equal_to<ModelData_BaseObject>,
                               NCollection_StdAllocator<std::pair<const ModelData_BaseObject, opencascade::handle<X3DCore_X3DNode> > > >
        CacheType;

    CacheType myCache;
    //! The groups whose shapes all carry a proper name.
    std::unordered_set<NodeType, Base_TransientHash, Base_TransientEqual> myNamedGroups;
};

//! The X3D group of the first non-empty polygonal representation of a part.
class VELTO_EXPORT ModelAlgo_PolyAccumulatorRepresentationVisitor : public ModelData_Part::VoidRepresentationVisitor
{
public:
    using ModelData_Part::VoidRepresentationVisitor::operator();
    void operator() (const ModelData_PolyRepresentation& theRep) override;

    const opencascade::handle<X3DCore_X3DChildNode>& Result() const { return myNode; }

private:
    opencascade::handle<X3DCore_X3DChildNode> myNode;
};

} // namespace internal
} // namespace velto

#endif
