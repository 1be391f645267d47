/*
 * Translates between JT line-type codes and the model's line types, in two Convert overloads that
 * have to be kept in step, and supplies the element's type id and visitor call.
 */
#include <JTE_LinestyleAttributeElement.hxx>

#include <JTDS_LSGGraphElementVisitor.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTE_LinestyleAttributeElement, velto::internal::JTE_BaseAttributeData)

namespace velto {
namespace internal {

const JTBase_GUID& JTE_LinestyleAttributeElement::GetTypeId()
{
    static const JTBase_GUID THE_ID ("10dd10c4-2ac8-11d1-9b6b-0080c7bb5997");
    return THE_ID;
}

ModelData_LineProperties::LineType JTE_LinestyleAttributeElement::Convert (unsigned char theCode)
{
    switch (theCode) {
        case 1: return ModelData_LineProperties::Dashed;
        case 2: return ModelData_LineProperties::Dotted;
        case 3: return ModelData_LineProperties::DashedDotted;
        case 4: return ModelData_LineProperties::DashDotDot;
        case 6: return ModelData_LineProperties::CenterLine;
        // Codes without a case end here, so 0, 5 and 200 all give Solid.
        default: return ModelData_LineProperties::Solid;
    }
}

// Inverse of the other overload for the five listed types: code 3 becomes DashedDotted and returns
// as 3. Solid falls to the default 0, so a code 5 comes back as 0.
unsigned char JTE_LinestyleAttributeElement::Convert (ModelData_LineProperties::LineType theType)
{
    switch (theType) {
        case ModelData_LineProperties::Dashed:       return 1;
        case ModelData_LineProperties::Dotted:       return 2;
        case ModelData_LineProperties::DashedDotted: return 3;
        case ModelData_LineProperties::DashDotDot:   return 4;
        case ModelData_LineProperties::CenterLine:   return 6;
        default:                                     return 0;
    }
}

void JTE_LinestyleAttributeElement::Accept (JTDS_LSGGraphElementVisitor& theVisitor) const
{
    theVisitor (*this);
}

} // namespace internal
} // namespace velto
