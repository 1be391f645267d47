/*
 * Declares a property atom whose value is a piece of text.
 */
#ifndef _JTE_StringPropertyAtomElement_HeaderFile
#define _JTE_StringPropertyAtomElement_HeaderFile

#include <JTE_BasePropertyAtomData.hxx>
#include <TCollection_ExtendedString.hxx>

namespace velto {
namespace internal {

//! A text value.
class VELTO_EXPORT JTE_StringPropertyAtomElement : public JTE_BasePropertyAtomData
{
public:
    JTE_StringPropertyAtomElement() {}
    // The object id goes to the base class; Value starts as an empty string.
    explicit JTE_StringPropertyAtomElement (int theObjectId) : JTE_BasePropertyAtomData (theObjectId) {}

    static const JTBase_GUID& GetTypeId();
    const JTBase_GUID&        TypeId() const override { return GetTypeId(); }

    DEFINE_STANDARD_RTTIEXT (JTE_StringPropertyAtomElement, JTE_BasePropertyAtomData)

public:
    // Held as UTF-16 text, so characters outside ASCII are kept without conversion.
    TCollection_ExtendedString Value;
};

} // namespace internal
} // namespace velto

#endif
