#ifndef _JTE_PropertyProxyMetaDataElement_HeaderFile
#define _JTE_PropertyProxyMetaDataElement_HeaderFile

#include <JTBase_Element.hxx>
#include <JTE_DatePropertyAtomElement.hxx>
#include <TCollection_ExtendedString.hxx>
#include <list>
#include <utility>
#include <variant>

namespace velto {
namespace internal {

//! Properties kept as one list of named, typed values (in meta data segments).
class VELTO_EXPORT JTE_PropertyProxyMetaDataElement : public JTBase_Element
{
public:
    JTE_PropertyProxyMetaDataElement() {}
    explicit JTE_PropertyProxyMetaDataElement (int theObjectId) : JTBase_Element (theObjectId) {}

    static const JTBase_GUID& GetTypeId();
    const JTBase_GUID&        TypeId() const override { return GetTypeId(); }
    int BaseType() const override { return 9; }

    //! No value (0), a text (1), an integer (2), a float (3), a date (4):
    //! the alternative's index is its type code in the file.
    typedef std::variant<char, TCollection_ExtendedString, int, float, JTE_DatePropertyAtomElement::Data_type> ValueType;
    typedef std::pair<TCollection_ExtendedString, ValueType> PropertyType;
    typedef std::list<PropertyType>                          PropertyList;

    DEFINE_STANDARD_RTTIEXT (JTE_PropertyProxyMetaDataElement, JTBase_Element)

public:
    PropertyList Properties;
};

} // namespace internal
} // namespace velto

#endif
