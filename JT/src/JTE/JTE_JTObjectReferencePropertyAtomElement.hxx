/*
 * Property atom that stores the id of another object as a plain number.
 */
#ifndef _JTE_JTObjectReferencePropertyAtomElement_HeaderFile
#define _JTE_JTObjectReferencePropertyAtomElement_HeaderFile

#include <JTE_BasePropertyAtomData.hxx>

namespace velto {
namespace internal {

//! A reference to another object by id.
class VELTO_EXPORT JTE_JTObjectReferencePropertyAtomElement : public JTE_BasePropertyAtomData
{
public:
    JTE_JTObjectReferencePropertyAtomElement() {}
    explicit JTE_JTObjectReferencePropertyAtomElement (int theObjectId) : JTE_BasePropertyAtomData (theObjectId) {}

    static const JTBase_GUID& GetTypeId();
    const JTBase_GUID&        TypeId() const override { return GetTypeId(); }
    int BaseType() const override { return 6; }

    DEFINE_STANDARD_RTTIEXT (JTE_JTObjectReferencePropertyAtomElement, JTE_BasePropertyAtomData)

public:
    // A bare int, not a JTBase_ElementRef: this class adds no resolving step, so whoever uses the
    // id has to look the object up. It is 0 until assigned.
    int ReferencedObjectId = 0;
};

} // namespace internal
} // namespace velto

#endif
