/*
 * Builds transform attributes that start as the identity and hands them to visitors. Both
 * constructors call SetIdentity, because Matrix has no initialiser and would otherwise hold
 * indeterminate values.
 */
#include <JTE_GeometricTransformAttributeElement.hxx>

#include <JTDS_LSGGraphElementVisitor.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTE_GeometricTransformAttributeElement, velto::internal::JTE_BaseAttributeData)

namespace velto {
namespace internal {

const JTBase_GUID& JTE_GeometricTransformAttributeElement::GetTypeId()
{
    static const JTBase_GUID THE_ID ("10dd1083-2ac8-11d1-9b6b-0080c7bb5997");
    return THE_ID;
}

JTE_GeometricTransformAttributeElement::JTE_GeometricTransformAttributeElement()
{
    SetIdentity();
}

JTE_GeometricTransformAttributeElement::JTE_GeometricTransformAttributeElement (int theObjectId)
    : JTE_BaseAttributeData (theObjectId)
{
    SetIdentity();
}

void JTE_GeometricTransformAttributeElement::SetIdentity()
{
    for (int i = 0; i < 16; ++i) {
        // The diagonal of a 4 x 4 matrix lies at entries 0, 5, 10 and 15, and stays there when the
        // order is reversed.
        Matrix[i] = (i % 5 == 0) ? 1.0 : 0.0;
    }
}

void JTE_GeometricTransformAttributeElement::Accept (JTDS_LSGGraphElementVisitor& theVisitor) const
{
    theVisitor (*this);
}

} // namespace internal
} // namespace velto
