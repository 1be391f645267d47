#ifndef _P21RM_CombinedEntityDriver_HeaderFile
#define _P21RM_CombinedEntityDriver_HeaderFile

#include <P21RM_Driver.hxx>
#include <P21RM_ParserHelper.hxx>

namespace velto {
namespace internal {

//! Reader of a complex instance into the combined class T: the parts whose
//! keywords T covers fill the object itself, every other part becomes one of
//! its child entities. The schema declares, for each combined class, the set
//! of covered keywords as P21RM_GetBaseEntities (const T*).
template <typename T>
class P21RM_CombinedEntityDriver : public P21RM_Driver<T>
{
public:
    //! The supertypes flag does not apply: every part carries its own level.
    void Paste (boost::string_view&        theText,
                P21Schema_BaseEntity&      theEntity,
                const P21RM_ParserContext& theContext,
                bool) const override
    {
        T& aCombined = dynamic_cast<T&> (theEntity);
        P21RM_ParserHelper::ParseCombined (theText, aCombined, aCombined,
                                           P21RM_GetBaseEntities (static_cast<const T*> (nullptr)), theContext);
    }

    bool ReadsParts() const override { return true; }

    using P21RM_BaseDriver::Paste;
};

} // namespace internal
} // namespace velto

#endif
