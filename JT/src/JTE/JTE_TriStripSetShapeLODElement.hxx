#ifndef _JTE_TriStripSetShapeLODElement_HeaderFile
#define _JTE_TriStripSetShapeLODElement_HeaderFile

#include <JTE_VertexShapeLODElement.hxx>

namespace velto {
namespace internal {

//! A shape LOD of triangle strips.
class VELTO_EXPORT JTE_TriStripSetShapeLODElement : public JTE_VertexShapeLODElement
{
public:
    JTE_TriStripSetShapeLODElement() {}
    explicit JTE_TriStripSetShapeLODElement (int theObjectId) : JTE_VertexShapeLODElement (theObjectId) {}

    static const JTBase_GUID& GetTypeId();
    const JTBase_GUID&        TypeId() const override { return GetTypeId(); }

    DEFINE_STANDARD_RTTIEXT (JTE_TriStripSetShapeLODElement, JTE_VertexShapeLODElement)
};

} // namespace internal
} // namespace velto

#endif
