/*
 * Turns the parts, assemblies and instances of a model into JT nodes held by one or more model
 * builders. For each element the caller asks Map for a counterpart, then hands that same handle
 * back to operator() or VisitEnter, and to VisitLeave on the way out. The stacks of builders,
 * nodes and instances describe the current place in the walk, so the calls have to follow the
 * nesting of the model. Results of the part conversion come in through a map of part targets,
 * which this class only reads.
 */
#ifndef _JTModelXDEWG_SceneGraphConverter_HeaderFile
#define _JTModelXDEWG_SceneGraphConverter_HeaderFile

#include <JTModelXDEWG_LayerConverter.hxx>
#include <JTWGTopo_ModelBuilder.hxx>
#include <JTWGTopo_PartTarget.hxx>
#include <JT_WriterParameters.hxx>

#include <ModelData_Assembly.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PropertyTable.hxx>

#include <Standard_Transient.hxx>

#include <boost/shared_ptr.hpp>
#include <tbb/concurrent_hash_map.h>

#include <deque>
#include <unordered_map>
#include <vector>

namespace velto {
namespace internal {

//! Parts by identity, for the concurrent map of part targets.
struct JTModelXDEWG_PartHashCompare
{
    // Hashes the address that Impl() returns, so two ModelData_Part values that refer to one part
    // give the same key, while two separate parts with equal content stay apart.
    static size_t hash (const ModelData_Part& thePart) { return std::hash<const void*>() (thePart.Impl()); }
    // Compares the same address that hash uses. The map needs equal keys to have equal hashes, so
    // the two functions must be changed together.
    static bool   equal (const ModelData_Part& theLeft, const ModelData_Part& theRight) { return theLeft.Impl() == theRight.Impl(); }
};

// The map type allows insertion from several threads at once. Its values are handles, so an entry
// keeps its part target alive.
typedef tbb::concurrent_hash_map<ModelData_Part, opencascade::handle<JTWGTopo_PartTarget>, JTModelXDEWG_PartHashCompare> JTModelXDEWG_PartTargetMap;

//! A part or assembly that went into a file of its own: its partition node
//! where it was first met, the builder of its own model and its node there.
class VELTO_EXPORT JTModelXDEWG_SceneGraphConverter_PartitionTarget : public Standard_Transient
{
public:
    JTModelXDEWG_SceneGraphConverter_PartitionTarget (const opencascade::handle<JTE_PartitionNodeElement>& thePartition,
                                                      const boost::shared_ptr<JTWGTopo_ModelBuilder>&      theBuilder,
                                                      const opencascade::handle<JTE_GroupNodeElement>&     theNode)
        : Partition (thePartition), Builder (theBuilder), Node (theNode)
    {}

    // The run-time type information lets a handle to Standard_Transient, which is what Map returns
    // and the visit methods receive, be cast back down to this class.
    DEFINE_STANDARD_RTTI_INLINE (JTModelXDEWG_SceneGraphConverter_PartitionTarget, Standard_Transient)

public:
    opencascade::handle<JTE_PartitionNodeElement> Partition;
    // Ownership is shared: the same builder can be on the converter's stack and in a target, and
    // it lives until the last holder lets go.
    boost::shared_ptr<JTWGTopo_ModelBuilder>      Builder;
    opencascade::handle<JTE_GroupNodeElement>     Node;
};

//! Builds the JT scene graph of a model into a stack of builders, one per
//! output file: the file splitter of the options decides which parts and
//! assemblies go into files of their own. Runs on one thread, after every
//! part was converted.
class VELTO_EXPORT JTModelXDEWG_SceneGraphConverter
{
public:
    struct StackData
    {
        // Depth is not a parameter: every entry starts at 0, and a different value has to be set
        // afterwards.
        StackData (const opencascade::handle<JTE_BaseNodeElement>& theNode, bool theIsAssembly, bool theIsModelRoot)
            : Node (theNode), Depth (0), IsAssembly (theIsAssembly), IsModelRoot (theIsModelRoot)
        {}

        // Tests for the exact type id, so a node whose class has another id does not count, even
        // if derived from the partition node. A null node gives false instead of being
        // dereferenced.
        bool IsPartition() const { return !Node.IsNull() && Node->TypeId() == JTE_PartitionNodeElement::GetTypeId(); }

        opencascade::handle<JTE_BaseNodeElement> Node;
        int                                      Depth;
        bool                                     IsAssembly;
        bool                                     IsModelRoot;
    };

    //! The maker of a part's or an assembly's node.
    class Creator
    {
    public:
        virtual ~Creator() {}
        // Lets MapPartOrAssembly follow one procedure for both kinds of element, with the given
        // Creator deciding which group node is made.
        virtual opencascade::handle<JTE_GroupNodeElement> Create (JTWGTopo_ModelBuilder& theBuilder, const TCollection_ExtendedString& theName) const = 0;
    };

    // theTargets and theMarks are kept by reference and must outlive the converter. theParameters
    // is copied, so later changes by the caller have no effect here.
    JTModelXDEWG_SceneGraphConverter (const boost::shared_ptr<JTWGTopo_ModelBuilder>& theBuilder,
                                      const JTModelXDEWG_PartTargetMap&               theTargets,
                                      const JTModelXDEWG_LayerMarks&                  theMarks,
                                      const JT_WriterParameters&                      theParameters);

    // A copy would have stacks of its own but share the builders and nodes they point to, so
    // copying is ruled out.
    JTModelXDEWG_SceneGraphConverter (const JTModelXDEWG_SceneGraphConverter&)            = delete;
    JTModelXDEWG_SceneGraphConverter& operator= (const JTModelXDEWG_SceneGraphConverter&) = delete;

    opencascade::handle<Standard_Transient> Map (const ModelData_Instance& theInstance);
    opencascade::handle<Standard_Transient> Map (const ModelData_Part& thePart);
    opencascade::handle<Standard_Transient> Map (const ModelData_Assembly& theAssembly);

    // theIsFirst is true when theCounterpart was made just before this call, and false when it was
    // taken from an earlier meeting with the same part.
    void operator() (const ModelData_Part& thePart, const opencascade::handle<Standard_Transient>& theCounterpart, bool theIsFirst);
    bool VisitEnter (const ModelData_Assembly& theAssembly, const opencascade::handle<Standard_Transient>& theCounterpart, bool theIsFirst);
    void VisitLeave (const ModelData_Assembly& theAssembly, const opencascade::handle<Standard_Transient>& theCounterpart);
    bool VisitEnter (const ModelData_Instance& theInstance, const opencascade::handle<Standard_Transient>& theCounterpart, bool theIsFirst);
    void VisitLeave (const ModelData_Instance& theInstance, const opencascade::handle<Standard_Transient>& theCounterpart);

    void ConvertAttributesAndProperties (const ModelData_SceneGraphElement& theElement, const JTE_BaseNodeElement& theNode, JTWGTopo_ModelBuilder& theBuilder);
    void ConvertProperties (const ModelData_PropertyTable& theTable, const JTE_BaseNodeElement& theNode, JTWGTopo_ModelBuilder& theBuilder);

private:
    void PushBuilder (const boost::shared_ptr<JTWGTopo_ModelBuilder>& theBuilder);
    void PopBuilder();
    void PushNode (const opencascade::handle<JTE_BaseNodeElement>& theNode, bool theIsAssembly);
    void PopNode();
    // Needs at least one builder on the stack, since back() on an empty deque is undefined.
    JTWGTopo_ModelBuilder& CurrentBuilder() { return *myBuilders.back(); }
    void ConnectToModel (const opencascade::handle<JTE_BaseNodeElement>& theNode);
    bool CanPartition() const;
    bool ToPartition (const ModelData_SceneGraphElement& theElement) const;
    TCollection_ExtendedString Name (const ModelData_SceneGraphElement& theElement, bool theUseInstanceName) const;
    opencascade::handle<JTE_PartitionNodeElement> FindInCurrentModel (const JTE_PartitionNodeElement& thePartition) const;
    void RegisterClone (const JTE_PartitionNodeElement& thePartition, const opencascade::handle<JTE_PartitionNodeElement>& theClone);
    opencascade::handle<Standard_Transient> MapPartOrAssembly (const ModelData_SceneGraphElement& theElement, const Creator& theCreator);
    void VisitEnterPartOrAssembly (const ModelData_SceneGraphElement& theElement, const opencascade::handle<Standard_Transient>& theCounterpart, bool theIsFirst);
    void VisitLeavePartOrAssembly();

private:
    std::deque<boost::shared_ptr<JTWGTopo_ModelBuilder> >                                         myBuilders;
    std::deque<StackData>                                                                        myNodes;
    // Plain pointers that own nothing: an instance must stay at its address for as long as it is
    // on this stack.
    std::deque<const ModelData_Instance*>                                                        myInstances;
    const JTModelXDEWG_PartTargetMap&                                                            myTargets;
    const JTModelXDEWG_LayerMarks&                                                               myMarks;
    JT_WriterParameters                                                                          myParameters;
    // The key is only an address and does not keep the original partition node alive, whereas the
    // handles in the vector do own the clones. One original can have several of them.
    std::unordered_map<const JTE_PartitionNodeElement*, std::vector<opencascade::handle<JTE_PartitionNodeElement> > > myClones;
};

} // namespace internal
} // namespace velto

#endif
