#ifndef _P21WM_DriverApplier_HeaderFile
#define _P21WM_DriverApplier_HeaderFile

#include <Base_String.hxx>
#include <P21Schema_BaseEntity.hxx>
#include <P21WM_FormatterContext.hxx>

namespace velto {
namespace internal {

//! Writes one entity as its keyword and parenthesised parameter list: with
//! theWithSupertypes an ordinary record (inherited attributes too), without
//! it a part of a complex instance (own attributes only).
class VELTO_EXPORT P21WM_DriverApplier
{
public:
    typedef Base_String::StringType StringType;

    virtual ~P21WM_DriverApplier();

    virtual void operator() (const P21Schema_BaseEntity&   theEntity,
                             StringType&                   theOut,
                             const P21WM_FormatterContext& theContext,
                             bool                          theWithSupertypes) const = 0;
};

} // namespace internal
} // namespace velto

#endif
