#include <P21Base_VisitorHelper.hxx>

#include <P21Schema_BaseSelect.hxx>

namespace velto {
namespace internal {

void P21Base_VisitorHelper::Apply (P21Base_EntityVisitor& theVisitor, const P21Schema_BaseSelect& theSelect)
{
    if (theSelect.myEntity) {
        theSelect.myEntity->Accept (theVisitor, true);
    }
}

} // namespace internal
} // namespace velto
