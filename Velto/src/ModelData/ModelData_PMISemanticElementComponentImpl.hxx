#ifndef _ModelData_PMISemanticElementComponentImpl_HeaderFile
#define _ModelData_PMISemanticElementComponentImpl_HeaderFile

#include <Base_Allocator.hxx>
#include <ModelData_BaseObjectImpl.hxx>
#include <ModelData_PMISemanticAttribute.hxx>

#include <vector>

namespace velto {

class ModelData_PMISemanticAttributeVisitor;
class ModelData_PMISemanticElementComponentVisitor;

namespace internal {

class VELTO_EXPORT ModelData_PMISemanticElementComponentImpl : public ModelData_BaseObjectImpl
{
public:
    typedef std::vector<ModelData_PMISemanticAttribute, Base_Allocator<ModelData_PMISemanticAttribute> >
        AttributeVector;

    //! Visits each attribute from the first to the end read at the start.
    virtual void Accept (ModelData_PMISemanticAttributeVisitor& theVisitor);

    //! Wraps this object in a handle of its own kind and visits it.
    virtual void Accept (ModelData_PMISemanticElementComponentVisitor& theVisitor) = 0;

    AttributeVector&       Attributes()       { return myAttributes; }
    const AttributeVector& Attributes() const { return myAttributes; }

protected:
    ModelData_PMISemanticElementComponentImpl() {}

private:
    AttributeVector myAttributes;
};

} // namespace internal
} // namespace velto

#endif
