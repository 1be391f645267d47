/*
 * Property atom whose payload is one int, reachable as a public field and 0 until someone assigns
 * it.
 */
#ifndef _JTE_IntegerPropertyAtomElement_HeaderFile
#define _JTE_IntegerPropertyAtomElement_HeaderFile

#include <JTE_BasePropertyAtomData.hxx>

namespace velto {
namespace internal {

//! An integer value.
class VELTO_EXPORT JTE_IntegerPropertyAtomElement : public JTE_BasePropertyAtomData
{
public:
    JTE_IntegerPropertyAtomElement() {}
    // Passes the object id to the base and leaves Value at 0; explicit stops a bare int from
    // turning into an element.
    explicit JTE_IntegerPropertyAtomElement (int theObjectId) : JTE_BasePropertyAtomData (theObjectId) {}

    static const JTBase_GUID& GetTypeId();
    const JTBase_GUID&        TypeId() const override { return GetTypeId(); }

    DEFINE_STANDARD_RTTIEXT (JTE_IntegerPropertyAtomElement, JTE_BasePropertyAtomData)

public:
    int Value = 0;
};

} // namespace internal
} // namespace velto

#endif
