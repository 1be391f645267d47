#ifndef _JTBase_Element_HeaderFile
#define _JTBase_Element_HeaderFile

#include <JTBase_GUID.hxx>

#include <Base_EntityRef.hxx>

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

#include <memory>
#include <vector>

namespace velto {
namespace internal {

class JTBase_Model;
class JTDS_LSG;

//! An element of a JT data segment: a scene-graph node or attribute, a
//! property atom, a shape LOD and so on. Elements refer to each other by
//! object id within their logical scene graph segment.
class VELTO_EXPORT JTBase_Element : public Standard_Transient
{
public:
    JTBase_Element() : myObjectId (-1) {}
    explicit JTBase_Element (int theObjectId) : myObjectId (theObjectId) {}

    int  ObjectId() const { return myObjectId; }
    void SetObjectId (int theObjectId) { myObjectId = theObjectId; }

    //! The element type GUID.
    virtual const JTBase_GUID& TypeId() const = 0;

    //! The object base type written after the type GUID (0..9; -1 for an
    //! unrecognized element, -2 for the end-of-elements marker).
    virtual int BaseType() const = 0;

    //! False: the element parser moves to the element's end after the
    //! driver has read, whatever it consumed.
    virtual bool IsParsingSupported() const { return true; }

    //! Turns the stored object ids into elements once the file is read.
    virtual void ResolveReferences (const std::shared_ptr<JTBase_Model>& theModel) {}

    //! Drops the handles to other elements.
    virtual void ClearReferences() {}

    //! Run after the element is read.
    virtual void Check() const {}

    DEFINE_STANDARD_RTTIEXT (JTBase_Element, Standard_Transient)

private:
    int myObjectId;
};

typedef Base_EntityRef<JTBase_Element, int> JTBase_ElementRef;
typedef std::vector<JTBase_ElementRef>      JTBase_ElementRefs;

//! Each reference takes the element the segment holds under its object id
//! (none when no element has it); the stored id becomes 0. A reference that
//! already holds an element stays as it is.
VELTO_EXPORT void ResolveReferences (JTBase_ElementRefs& theRefs, const JTDS_LSG& theLSG);
VELTO_EXPORT void ResolveReferences (JTBase_ElementRef& theRef, const JTDS_LSG& theLSG);

//! The same against the scene graph segment of a model (nothing without one).
VELTO_EXPORT void ResolveReferences (JTBase_ElementRefs& theRefs, const std::shared_ptr<JTBase_Model>& theModel);
VELTO_EXPORT void ResolveReferences (JTBase_ElementRef& theRef, const std::shared_ptr<JTBase_Model>& theModel);

//! Releases the referenced elements (the ids stay 0): a hostile file may
//! make elements refer to each other in a ring, which counted references
//! alone would never free.
VELTO_EXPORT void ClearReferences (JTBase_ElementRefs& theRefs);

} // namespace internal
} // namespace velto

#endif
