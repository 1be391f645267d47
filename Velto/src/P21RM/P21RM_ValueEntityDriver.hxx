#ifndef _P21RM_ValueEntityDriver_HeaderFile
#define _P21RM_ValueEntityDriver_HeaderFile

#include <P21RM_Driver.hxx>
#include <P21Schema_UnnamedNumericEntity.hxx>
#include <P21Schema_UnnamedTextEntity.hxx>

namespace velto {
namespace internal {

//! Reader of the one value of a value entity (a typed value such as
//! LENGTH_MEASURE(2.5), or an untyped value in a SELECT position). A schema
//! defines Paste for each of its typed-value classes.
template <typename T>
class P21RM_ValueEntityDriver : public P21RM_Driver<T>
{
public:
    void Paste (boost::string_view&        theText,
                P21Schema_BaseEntity&      theEntity,
                const P21RM_ParserContext& theContext,
                bool                       theWithSupertypes) const override;

    using P21RM_BaseDriver::Paste;
};

//! A real; "$" or "*" gives 0.0.
template <>
VELTO_EXPORT void P21RM_ValueEntityDriver<P21Schema_UnnamedNumericEntity>::Paste (
    boost::string_view&, P21Schema_BaseEntity&, const P21RM_ParserContext&, bool) const;

//! A string, kept as the file writes it; "$" or "*" leaves it empty.
template <>
VELTO_EXPORT void P21RM_ValueEntityDriver<P21Schema_UnnamedTextEntity>::Paste (
    boost::string_view&, P21Schema_BaseEntity&, const P21RM_ParserContext&, bool) const;

} // namespace internal
} // namespace velto

#endif
