#ifndef _ModelData_RepresentationImpl_HeaderFile
#define _ModelData_RepresentationImpl_HeaderFile

#include <ModelData_BaseObjectImpl.hxx>
#include <ModelData_Part.hxx>

namespace velto {

class Base_ProgressStatus;

namespace internal {

//! Implementation base of the representations.
class VELTO_EXPORT ModelData_RepresentationImpl : public ModelData_BaseObjectImpl
{
public:
    //! Calls the visitor's operation of this kind with a handle to this object.
    virtual void Accept (ModelData_Part::RepresentationVisitor& theVisitor) = 0;

    //! Runs the pending providers, reporting progress to the status.
    virtual void FlushProviders (velto::Base_ProgressStatus& theStatus) = 0;

    //! True while providers are pending (a snapshot; takes no lock).
    virtual bool HasProviders() const = 0;

    //! Runs the pending providers, as the public Get() does.
    virtual void Load() = 0;
};

} // namespace internal
} // namespace velto

#endif
