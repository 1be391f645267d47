#ifndef _ModelData_PMISemanticAttributeImpl_HeaderFile
#define _ModelData_PMISemanticAttributeImpl_HeaderFile

#include <ModelData_BaseObjectImpl.hxx>

namespace velto {

class ModelData_PMISemanticAttributeVisitor;

namespace internal {

class VELTO_EXPORT ModelData_PMISemanticAttributeImpl : public ModelData_BaseObjectImpl
{
public:
    //! Wraps this object in a handle of its own kind and visits it.
    virtual void Accept (ModelData_PMISemanticAttributeVisitor& theVisitor) = 0;

protected:
    ModelData_PMISemanticAttributeImpl() {}
};

} // namespace internal
} // namespace velto

#endif
