#ifndef _JTE_GeometricTransformAttributeElement_HeaderFile
#define _JTE_GeometricTransformAttributeElement_HeaderFile

#include <JTE_BaseAttributeData.hxx>

namespace velto {
namespace internal {

//! A transform. Entry i holds element 15 - i of the row-major JT matrix: entries 15, 14, 13 are the first column of the rotation, entries 3, 2, 1 the translation.
class VELTO_EXPORT JTE_GeometricTransformAttributeElement : public JTE_BaseAttributeData
{
public:
    static const JTBase_GUID& GetTypeId();
    const JTBase_GUID&        TypeId() const override { return GetTypeId(); }
    JTE_GeometricTransformAttributeElement();
    explicit JTE_GeometricTransformAttributeElement (int theObjectId);

    void SetIdentity();

    void Accept (JTDS_LSGGraphElementVisitor& theVisitor) const override;

    DEFINE_STANDARD_RTTIEXT (JTE_GeometricTransformAttributeElement, JTE_BaseAttributeData)

public:
    double Matrix[16];
};

} // namespace internal
} // namespace velto

#endif
