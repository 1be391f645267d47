#ifndef _ParaBase_Entity_HeaderFile
#define _ParaBase_Entity_HeaderFile

#include <Base_EntityRef.hxx>
#include <Base_IntrusiveTransient.hxx>
#include <ParaBase_Types.hxx>

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace velto {
namespace internal {

class ParaBase_Entity;
class ParaBase_EntityVisitor;
class ParaBase_Model;
class ParaBase_CloneMap;
class ParaBase_CloneList;

//! A reference from one XT node to another: the tag read from the file until
//! the model resolves it, then the node itself.
typedef Base_EntityRef<ParaBase_Entity, int> ParaBase_EntityRef;
typedef ParaBase_Vector<ParaBase_EntityRef>  ParaBase_EntityRefVector;

//! One record of an XT transmit file in memory. The node types derive from
//! it (directly or through the schema's bases) and implement its virtual
//! operations; the file layer knows no node type.
class VELTO_EXPORT ParaBase_Entity : public Standard_Transient
{
public:
    ParaBase_Entity() : myTag (0) {}

    //! The node's number in the file; 0 for a node not numbered yet.
    int  Tag() const { return myTag; }
    void SetTag (int theTag) { myTag = theTag; }
    int& ChangeTag() { return myTag; }

    //! How messages name a node: "XT node N", and with theType (its record
    //! type) "XT node N (TYPE)".
    static std::string MessageName (int theTag, const char* theType = nullptr);

    //! Whether the node type has a layout in the base schema 13006.
    virtual bool ExistsInBaseSchema() const = 0;

    //! Lets the visitor visit the node and what it leads to.
    virtual void Accept (ParaBase_EntityVisitor& theVisitor) const = 0;

    //! Turns the tags of the node's references into nodes of the model; false
    //! when a tag names no node (that reference is left empty).
    virtual bool ResolveReferences (const ParaBase_Model& theModel);

    //! Empties the node's references, so that nodes that refer to each other
    //! can be freed.
    virtual void ClearReferences();

    //! A new node of the same type with default fields and tag 0.
    virtual opencascade::handle<ParaBase_Entity> NewEmpty() const = 0;

    //! Copies the fields of a node of the same type; references are mapped to
    //! clones through the map, newly met nodes queued on the list.
    virtual void CopyFrom (const ParaBase_Entity& theSource, ParaBase_CloneMap& theMap, ParaBase_CloneList& theList);

    //! A copy of this node and of every node reachable from it, each copied
    //! once (cycles and shared nodes are kept). The clones have tag 0. A clone
    //! graph with cycles is freed only after ClearReferences of its nodes: when
    //! theClones is given, every clone is appended to it for that purpose.
    opencascade::handle<ParaBase_Entity> Clone (size_t theBucketHint = 0,
                                                std::vector<opencascade::handle<ParaBase_Entity> >* theClones = nullptr) const;

    //! Resolves one reference: tag 0 gives an empty reference (true), a tag
    //! that names no node of the model an empty one (false). The tag becomes 0.
    static bool ResolveReference (const ParaBase_Model& theModel, ParaBase_EntityRef& theRef);

    //! Every element, also after a failure; true when all resolved.
    static bool ResolveReference (const ParaBase_Model& theModel, ParaBase_EntityRef* theRefs, size_t theCount);
    static bool ResolveReference (const ParaBase_Model& theModel, ParaBase_EntityRefVector& theRefs);

    template <size_t N>
    static bool ResolveReference (const ParaBase_Model& theModel, std::array<ParaBase_EntityRef, N>& theRefs)
    {
        return ResolveReference (theModel, theRefs.data(), N);
    }

    //! Releases every element (no node, tag 0); the array keeps its length.
    static void ClearReference (ParaBase_EntityRef* theRefs, size_t theCount);
    static void ClearReference (ParaBase_EntityRefVector& theRefs);

    template <size_t N>
    static void ClearReference (std::array<ParaBase_EntityRef, N>& theRefs)
    {
        ClearReference (theRefs.data(), N);
    }

    DEFINE_STANDARD_RTTIEXT (ParaBase_Entity, Standard_Transient)

protected:
    int myTag;
};

} // namespace internal
} // namespace velto

#endif
