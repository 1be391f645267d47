#ifndef _ModelData_PMIOutlineImpl_HeaderFile
#define _ModelData_PMIOutlineImpl_HeaderFile

#include <Base_HandledObject.hxx>

namespace velto {

class ModelData_PMIOutlineVisitor;

namespace internal {

class VELTO_EXPORT ModelData_PMIOutlineImpl : public Base_HandledObject
{
public:
    //! Wraps this object in a handle of its own kind and visits it.
    virtual void Accept (ModelData_PMIOutlineVisitor& theVisitor) = 0;

protected:
    ModelData_PMIOutlineImpl() {}
};

} // namespace internal
} // namespace velto

#endif
