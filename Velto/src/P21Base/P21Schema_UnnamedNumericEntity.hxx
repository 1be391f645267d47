#ifndef _P21Schema_UnnamedNumericEntity_HeaderFile
#define _P21Schema_UnnamedNumericEntity_HeaderFile

#include <P21Schema_BaseEntity.hxx>
#include <P21Schema_ValueEntity.hxx>

namespace velto {
namespace internal {

//! A real standing in a SELECT position without a type keyword.
class VELTO_EXPORT P21Schema_UnnamedNumericEntity : public P21Schema_BaseEntity,
                                                    public P21Schema_ValueEntity<double>
{
public:
    ~P21Schema_UnnamedNumericEntity() override;

    void Accept (P21Base_EntityVisitor& theVisitor, bool theWithSupertypes) const override;
};

} // namespace internal
} // namespace velto

#endif
