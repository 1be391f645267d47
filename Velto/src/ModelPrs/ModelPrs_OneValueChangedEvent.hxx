#ifndef _ModelPrs_OneValueChangedEvent_HeaderFile
#define _ModelPrs_OneValueChangedEvent_HeaderFile

#include <ModelPrs_InteractiveEvent.hxx>

namespace velto {
namespace internal {

//! An interactive event of one kind that carries one value.
template <typename T, int Kind>
class ModelPrs_OneValueChangedEvent : public ModelPrs_InteractiveEvent
{
public:
    explicit ModelPrs_OneValueChangedEvent (const T& theValue) : ModelPrs_InteractiveEvent (Kind), myValue (theValue) {}

    const T& Value() const { return myValue; }

private:
    T myValue;
};

} // namespace internal
} // namespace velto

#endif
