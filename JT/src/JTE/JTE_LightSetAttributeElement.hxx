/*
 * Attribute that refers to its lights through a list of element references instead of storing
 * light values itself.
 */
#ifndef _JTE_LightSetAttributeElement_HeaderFile
#define _JTE_LightSetAttributeElement_HeaderFile

#include <JTE_BaseAttributeData.hxx>

namespace velto {
namespace internal {

//! The lights in effect.
class VELTO_EXPORT JTE_LightSetAttributeElement : public JTE_BaseAttributeData
{
public:
    JTE_LightSetAttributeElement() {}
    explicit JTE_LightSetAttributeElement (int theObjectId) : JTE_BaseAttributeData (theObjectId) {}

    static const JTBase_GUID& GetTypeId();
    const JTBase_GUID&        TypeId() const override { return GetTypeId(); }
    void ResolveReferences (const std::shared_ptr<JTBase_Model>& theModel) override;
    void ClearReferences() override;
    void Accept (JTDS_LSGGraphElementVisitor& theVisitor) const override;

    DEFINE_STANDARD_RTTIEXT (JTE_LightSetAttributeElement, JTE_BaseAttributeData)

public:
    // Both reference overrides work on this list. Code that needs the light elements has to run
    // after ResolveReferences and before ClearReferences.
    JTBase_ElementRefs Lights;
};

} // namespace internal
} // namespace velto

#endif
