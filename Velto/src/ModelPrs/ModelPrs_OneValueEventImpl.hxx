/*
 * Carries one value of a chosen type inside an event implementation, without the event kind that
 * ModelPrs_OneValueChangedEvent takes.
 */
#ifndef _ModelPrs_OneValueEventImpl_HeaderFile
#define _ModelPrs_OneValueEventImpl_HeaderFile

#include <ModelPrs_Event.hxx>

namespace velto {
namespace internal {

template <typename T>
class ModelPrs_OneValueEventImpl : public ModelPrs_EventImpl
{
public:
    explicit ModelPrs_OneValueEventImpl (const T& theValue) : myValue (theValue) {}

    // The reference points into this event, so it must not outlive it.
    const T& Value() const { return myValue; }

private:
    T myValue;
};

} // namespace internal
} // namespace velto

#endif
