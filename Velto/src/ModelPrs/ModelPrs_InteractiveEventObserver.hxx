#ifndef _ModelPrs_InteractiveEventObserver_HeaderFile
#define _ModelPrs_InteractiveEventObserver_HeaderFile

#include <Base_HandledObject.hxx>
#include <ModelPrs_InteractiveEvent.hxx>

namespace velto {
namespace internal {

//! Receives the interactive events of one type. Reference counted: the
//! notifier keeps a registered observer alive.
class VELTO_EXPORT ModelPrs_InteractiveEventObserver : public Base_HandledObject
{
public:
    explicit ModelPrs_InteractiveEventObserver (int theAcceptedType) : myAcceptedType (theAcceptedType) {}
    ~ModelPrs_InteractiveEventObserver() override;

    virtual void Notify (const ModelPrs_InteractiveEvent& theEvent) = 0;

    bool IsAccept (int theType) const { return theType == myAcceptedType; }

    int AcceptedType() const { return myAcceptedType; }

private:
    int myAcceptedType;
};

} // namespace internal
} // namespace velto

#endif
