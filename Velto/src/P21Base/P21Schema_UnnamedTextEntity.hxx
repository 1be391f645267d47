#ifndef _P21Schema_UnnamedTextEntity_HeaderFile
#define _P21Schema_UnnamedTextEntity_HeaderFile

#include <Base_String.hxx>
#include <P21Schema_BaseEntity.hxx>
#include <P21Schema_ValueEntity.hxx>

namespace velto {
namespace internal {

//! A string standing in a SELECT position without a type keyword; the value
//! is the text between the apostrophes as the file writes it.
class VELTO_EXPORT P21Schema_UnnamedTextEntity : public P21Schema_BaseEntity,
                                                 public P21Schema_ValueEntity<Base_String::StringType>
{
public:
    ~P21Schema_UnnamedTextEntity() override;

    void Accept (P21Base_EntityVisitor& theVisitor, bool theWithSupertypes) const override;
};

} // namespace internal
} // namespace velto

#endif
