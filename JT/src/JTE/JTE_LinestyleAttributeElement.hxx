#ifndef _JTE_LinestyleAttributeElement_HeaderFile
#define _JTE_LinestyleAttributeElement_HeaderFile

#include <JTE_BaseAttributeData.hxx>
#include <ModelData_LineProperties.hxx>

namespace velto {
namespace internal {

//! A line style: the JT line-type code and the width.
class VELTO_EXPORT JTE_LinestyleAttributeElement : public JTE_BaseAttributeData
{
public:
    static const JTBase_GUID& GetTypeId();
    const JTBase_GUID&        TypeId() const override { return GetTypeId(); }
    JTE_LinestyleAttributeElement() {}
    //! Width 1.
    explicit JTE_LinestyleAttributeElement (int theObjectId) : JTE_BaseAttributeData (theObjectId), LineWidth (1.f) {}

    //! JT code 1..6 to the model's line type; anything else is solid.
    static ModelData_LineProperties::LineType Convert (unsigned char theCode);

    //! The model's line type to a JT code; unmapped types give 0.
    static unsigned char Convert (ModelData_LineProperties::LineType theType);

    void Accept (JTDS_LSGGraphElementVisitor& theVisitor) const override;

    DEFINE_STANDARD_RTTIEXT (JTE_LinestyleAttributeElement, JTE_BaseAttributeData)

public:
    unsigned char DataFlags = 0;
    float         LineWidth = 0.f;
};

} // namespace internal
} // namespace velto

#endif
