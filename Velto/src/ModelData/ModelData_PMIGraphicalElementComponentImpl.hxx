#ifndef _ModelData_PMIGraphicalElementComponentImpl_HeaderFile
#define _ModelData_PMIGraphicalElementComponentImpl_HeaderFile

#include <Base_HandledObject.hxx>

namespace velto {

class ModelData_PMIGraphicalElementComponentVisitor;

namespace internal {

class VELTO_EXPORT ModelData_PMIGraphicalElementComponentImpl : public Base_HandledObject
{
public:
    //! Wraps this object in a handle of its own kind and visits it.
    virtual void Accept (ModelData_PMIGraphicalElementComponentVisitor& theVisitor) = 0;

protected:
    ModelData_PMIGraphicalElementComponentImpl() {}
};

} // namespace internal
} // namespace velto

#endif
