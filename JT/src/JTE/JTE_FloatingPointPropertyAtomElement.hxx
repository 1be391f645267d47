/*
 * Declares a property element that carries a single float on top of the base property data. The id
 * is the same whether asked of the class or through a base reference, since TypeId forwards to
 * GetTypeId.
 */
#ifndef _JTE_FloatingPointPropertyAtomElement_HeaderFile
#define _JTE_FloatingPointPropertyAtomElement_HeaderFile

#include <JTE_BasePropertyAtomData.hxx>

namespace velto {
namespace internal {

//! A float value.
class VELTO_EXPORT JTE_FloatingPointPropertyAtomElement : public JTE_BasePropertyAtomData
{
public:
    JTE_FloatingPointPropertyAtomElement() {}
    explicit JTE_FloatingPointPropertyAtomElement (int theObjectId) : JTE_BasePropertyAtomData (theObjectId) {}

    static const JTBase_GUID& GetTypeId();
    const JTBase_GUID&        TypeId() const override { return GetTypeId(); }

    DEFINE_STANDARD_RTTIEXT (JTE_FloatingPointPropertyAtomElement, JTE_BasePropertyAtomData)

public:
    float Value = 0.f;
};

} // namespace internal
} // namespace velto

#endif
