#ifndef _P21RM_EntityDriver_HeaderFile
#define _P21RM_EntityDriver_HeaderFile

#include <P21RM_Driver.hxx>

namespace velto {
namespace internal {

//! Reader of an entity class T. A schema defines Paste for each of its
//! classes (reading the attributes of T, those of its supertypes first when
//! asked); drivers of supertypes are built on the stack where needed.
template <typename T>
class P21RM_EntityDriver : public P21RM_Driver<T>
{
public:
    void Paste (boost::string_view&        theText,
                P21Schema_BaseEntity&      theEntity,
                const P21RM_ParserContext& theContext,
                bool                       theWithSupertypes) const override;

    using P21RM_BaseDriver::Paste;
};

} // namespace internal
} // namespace velto

#endif
