#ifndef _JTE_PMITableMetaDataElement_HeaderFile
#define _JTE_PMITableMetaDataElement_HeaderFile

#include <JTBase_Element.hxx>
#include <JTE_OpaqueBody.hxx>

namespace velto {
namespace internal {

//! The PMI manager of a file. Its body is kept as read.
class VELTO_EXPORT JTE_PMITableMetaDataElement : public JTBase_Element
{
public:
    JTE_PMITableMetaDataElement() {}
    explicit JTE_PMITableMetaDataElement (int theObjectId) : JTBase_Element (theObjectId) {}

    static const JTBase_GUID& GetTypeId();
    const JTBase_GUID&        TypeId() const override { return GetTypeId(); }
    int BaseType() const override { return 9; }
    bool IsParsingSupported() const override { return false; }

    DEFINE_STANDARD_RTTIEXT (JTE_PMITableMetaDataElement, JTBase_Element)

public:
    //! The body after the common part, kept as read.
    JTE_OpaqueBody Body;
};

} // namespace internal
} // namespace velto

#endif
