#ifndef _ModelPrs_InteractiveEvent_HeaderFile
#define _ModelPrs_InteractiveEvent_HeaderFile

#include <Base_Macro.hxx>

namespace velto {
namespace internal {

//! A change that a scene back-end announces to its observers: 1 selection
//! changed, 2 scene changed. Events that carry a value derive from it.
class VELTO_EXPORT ModelPrs_InteractiveEvent
{
public:
    explicit ModelPrs_InteractiveEvent (int theTypeId) : myTypeId (theTypeId) {}

    int TypeId() const { return myTypeId; }

private:
    int myTypeId;
};

} // namespace internal
} // namespace velto

#endif
