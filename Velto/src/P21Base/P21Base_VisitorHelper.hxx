#ifndef _P21Base_VisitorHelper_HeaderFile
#define _P21Base_VisitorHelper_HeaderFile

#include <Base_Macro.hxx>

namespace velto {
namespace internal {

class P21Base_EntityVisitor;
class P21Schema_BaseSelect;

class VELTO_EXPORT P21Base_VisitorHelper
{
public:
    //! Visits the select's instance with its supertypes; nothing when unset.
    static void Apply (P21Base_EntityVisitor& theVisitor, const P21Schema_BaseSelect& theSelect);
};

} // namespace internal
} // namespace velto

#endif
