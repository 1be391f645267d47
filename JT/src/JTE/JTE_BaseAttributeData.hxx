/*
 * Holds the flag fields common to attributes and reports base type 3 for them. The member
 * initialisers serve both constructors, so a new attribute starts with StateFlags 8 and the other
 * two fields 0.
 */
#ifndef _JTE_BaseAttributeData_HeaderFile
#define _JTE_BaseAttributeData_HeaderFile

#include <JTE_GraphElement.hxx>

namespace velto {
namespace internal {

//! The state every attribute carries.
class VELTO_EXPORT JTE_BaseAttributeData : public JTE_GraphElement
{
public:
    JTE_BaseAttributeData() {}
    explicit JTE_BaseAttributeData (int theObjectId) : JTE_GraphElement (theObjectId) {}

    int BaseType() const override { return 3; }

    DEFINE_STANDARD_RTTIEXT (JTE_BaseAttributeData, JTE_GraphElement)

public:
    unsigned char StateFlags        = 8;
    unsigned int  FieldInhibitFlags = 0;
    unsigned int  FieldFinalFlags   = 0;
};

} // namespace internal
} // namespace velto

#endif
