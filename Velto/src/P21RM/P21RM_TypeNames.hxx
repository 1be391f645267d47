#ifndef _P21RM_TypeNames_HeaderFile
#define _P21RM_TypeNames_HeaderFile

#include <P21RM_ParserContext.hxx>

#include <string>

namespace velto {
namespace internal {

class P21RM_BaseDriver;
class P21Schema_BaseEntity;

//! How messages name the type of a record: its keyword, or for a complex
//! instance "a complex instance of B_SPLINE_CURVE". Entities do not know
//! their keyword; the driver that makes entities of the same class does,
//! and the class of each driver of a schema is worked out once, on the
//! first question. Safe from any thread.
class VELTO_EXPORT P21RM_TypeNames
{
public:
    //! The name of the type of the records theDriver reads; empty for a
    //! driver of none of theDrivers.
    static std::string OfDriver (const P21RM_BaseDriver* theDriver, const P21RM_DriverTable& theDrivers);

    //! The driver of theDrivers that makes entities of theEntity's class, or
    //! null.
    static const P21RM_BaseDriver* DriverOf (const P21Schema_BaseEntity& theEntity, const P21RM_DriverTable& theDrivers);

    //! The name of theEntity's type; empty when no driver makes its class.
    static std::string Of (const P21Schema_BaseEntity& theEntity, const P21RM_DriverTable& theDrivers)
    {
        return OfDriver (DriverOf (theEntity, theDrivers), theDrivers);
    }
};

} // namespace internal
} // namespace velto

#endif
