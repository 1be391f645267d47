/*
 * Holds a text node's lines, spacing, justification and widths, with initial values that stand
 * until others are assigned.
 */
#ifndef _VRMLV1Schema_AsciiText_HeaderFile
#define _VRMLV1Schema_AsciiText_HeaderFile

#include <VRMLV1Schema_BaseEntity.hxx>
#include <Standard_Handle.hxx>
#include <VRMLV1RM_SFEnum.hxx>
#include <X3DBase_MFFloat.hxx>

#include <vector>

namespace velto {
namespace internal {

//! Text lines; read and kept, but not converted.
class VELTO_EXPORT VRMLV1Schema_AsciiText : public VRMLV1Schema_BaseEntity
{
public:
    ~VRMLV1Schema_AsciiText() override;

    void Accept (VRMLV1RM_EntityVisitor& theVisitor) const override;

    std::vector<StringType> string;
    float spacing { 1.f };
    VRMLV1RM_Justification justification { VRMLV1RM_Justification_LEFT };
    // Starts as a null handle, unlike the fields above with their ready values, so test it before
    // use.
    opencascade::handle<X3DBase_MFFloat> width;
};

} // namespace internal
} // namespace velto

#endif
